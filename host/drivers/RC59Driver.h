/*
 * Makes the preparer the representative on an RC59 and writes the form's consent document. An
 * EventRC59ESync reaches the base's answer, which narrows the details to one identity and calls
 * copyPreparer here.
 */
#pragma once

#include <forms/rc59/TaxData_RC59_e.h>
#include <framework/Events.h>
#include <host/XmlDocument.h>
#include <host/drivers/Preparer.h>

class RC59Driver : public PreparerDriver<TaxData_RC59_e, EventRC59ESync>
{
public:
    RC59Driver()
    {
        supplyPreparer();
        /* The phone is supplied apart, because supplyPreparer leaves it to the forms that use it. */
        supply("preparerPhone", "Preparer's phone number", &m_preparer.phone);
        supply(m_form.fld_approve_code, "Approval code");
        supply(m_form.fld_FilingStatus, "Filing status");
    }

protected:
    void copyPreparer(const Preparer& preparer) override
    {
        copyInto(m_form.fld_Auth2RepID, preparer.repId);
        copyInto(m_form.fld_Auth2PersonName, preparer.fullName());
        /* The GroupID goes in as entered, with its G if it has one; RC59XDriver takes the letter
           off. */
        copyInto(m_form.fld_Auth2GroupID, preparer.groupId);
        copyInto(m_form.fld_Auth2GroupName, preparer.groupName);
        copyInto(m_form.fld_Auth2BN, preparer.businessNumber);
        copyInto(m_form.fld_Auth2FirmName, preparer.firmName);
        /* The phone is no identifier, so a blank one leaves the number on the form in place. */
        copyIfGiven(m_form.fld_RepPhone, preparer.phone);
    }

    int writeXml(CString& document) override
    {
        CString content;
        const int result = m_form.getXMLContent(content);
        document += xmlDocument("xscop:businessConsent", {"xscop"}, content);
        /* The document has been extended whatever this result is, so the caller has to look at the
           number. */
        return result;
    }
};
