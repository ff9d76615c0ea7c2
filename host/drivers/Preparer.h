#pragma once

#include <host/Driver.h>

#include <QEvent>

/// The preparer's own details, which a form's copy button makes its representative.
struct Preparer
{
    /// A form names one representative: this keeps the first of RepID, GroupID and business number, with its name, and blanks the
    /// other two. Throws a HostError when there is none.
    Preparer asRepresentative() const;
    QString fullName() const;
    QString groupIdWithoutG() const;

    CString repId{};
    CString firstName{};
    CString lastName{};
    CString groupId{};
    CString groupName{};
    CString businessNumber{};
    CString firmName{};
    CString address{};
    CString phone{};
};

/// Drives a form whose page asks for the preparer's details with a `Request`.
template <class Form, class Request> class PreparerDriver : public FormDriver<Form>
{
public:
    bool answer(const QEvent& request, QWidget*) override
    {
        if (request.type() != Request::eventType)
            return false;
        copyPreparer(m_preparer.asRepresentative());
        return true;
    }

protected:
    void supplyPreparer()
    {
        this->supply("preparerRepID", "Preparer's RepID", &m_preparer.repId);
        this->supply("preparerFirstName", "Preparer's first name", &m_preparer.firstName);
        this->supply("preparerLastName", "Preparer's last name", &m_preparer.lastName);
        this->supply("preparerGroupID", "Preparer's GroupID", &m_preparer.groupId);
        this->supply("preparerGroupName", "Preparer's group name", &m_preparer.groupName);
        this->supply("preparerBN", "Preparer's business number", &m_preparer.businessNumber);
        this->supply("preparerFirmName", "Preparer's firm name", &m_preparer.firmName);
    }

    /// Replaces all three rows of the representative, so that no earlier identifier is filed in the preparer's place.
    virtual void copyPreparer(const Preparer& preparer) = 0;

    /// As `copyInto`, but a blank text leaves the user's entry alone.
    void copyIfGiven(CStringField& field, const QString& text)
    {
        if (!text.trimmed().isEmpty())
            this->copyInto(field, text);
    }

    Preparer m_preparer;
};
