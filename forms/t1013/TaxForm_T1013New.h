#pragma once

#include <foundation/Pages.h>

class ORVANE_EXPORT TaxForm_T1013New_tab1 : public BaseTaxPage
{
    Q_OBJECT
    PAGE_MEMBERS(TaxForm_T1013New_tab1)

private Q_SLOTS:
    /// Asks the host to fill in the representative.
    void on_btnCOPY_T1013_CONFIG1_clicked();

private:
    /// The parent given at construction receives the request, wherever the page has been put since.
    QPointer<QWidget> m_parentWidget = parentWidget();
};
