/*
 * Makes the preparer the representative on an RC59X and writes the cancellation document. It
 * answers the same event type as RC59Driver, through the same base, but fills the rows of Part 4
 * and copies no phone.
 */
#pragma once

#include <forms/rc59x/TaxData_RC59X_e.h>
#include <framework/Events.h>
#include <host/XmlDocument.h>
#include <host/drivers/Preparer.h>

class RC59XDriver : public PreparerDriver<TaxData_RC59X_e, EventRC59ESync>
{
public:
    RC59XDriver()
    {
        supplyPreparer();
        supply(m_form.fld_approve_code, "Approval code");
    }

protected:
    void copyPreparer(const Preparer& preparer) override
    {
        copyInto(m_form.fld_Part4RepID, preparer.repId);
        copyInto(m_form.fld_Part4PersonName, preparer.fullName());
        /* This row takes the id without its leading letter: G12345 is entered as 12345. */
        copyInto(m_form.fld_Part4GroupID, preparer.groupIdWithoutG());
        copyInto(m_form.fld_Part4GroupName, preparer.groupName);
        copyInto(m_form.fld_Part4BN, preparer.businessNumber);
        copyInto(m_form.fld_Part4FirmName, preparer.firmName);
    }

    int writeXml(CString& document) override
    {
        CString content;
        const int result = m_form.getXMLContent(content);
        /* The root's own prefix, xscop, has to be in the list, or the document would use an
           undeclared namespace. */
        document += xmlDocument("xscop:businessConsentCancellation", {"xscop"}, content);
        return result;
    }
};
