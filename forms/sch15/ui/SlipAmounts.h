#pragma once

#include <foundation/PageBuilder.h>

/// The base of a page's structure with amounts that are copied from a T4FHSA slip. Once the page is bound, their tool tips say so.
class SlipAmounts
{
public:
    void afterBinding(CTaxData_Form&)
    {
        for (QWidget* edit : m_edits)
            edit->setToolTip("from T4FHSA tax slip");
    }

protected:
    Cell slipAmount(const QString& field)
    {
        return cells::amount(field).with([this](QWidget* edit) { m_edits.push_back(edit); });
    }

private:
    std::vector<QWidget*> m_edits;
};
