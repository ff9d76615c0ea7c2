/*
 * Drives the T1135: supplies the numbers of the four kinds of filer with the filing's status, and
 * writes the statement from two templates. These are loaded once with the driver, and each writing
 * works on a copy of them.
 */
#pragma once

#include <forms/t1135/TaxData_T1135New.h>
#include <host/Driver.h>
#include <host/XmlDocument.h>

class T1135Driver : public FormDriver<TaxData_T1135New>
{
public:
    T1135Driver()
    {
        supply(m_form.fld_SIN, "Social insurance number (for an individual)");
        supply(m_form.fld_BN1, "Business number, before \"RC\" (for a corporation)");
        supply(m_form.fld_trust_number, "Trust number (for a trust)");
        supply(m_form.fld_PN1, "Account number, before \"RZ\" (for a partnership)");
        supply(m_form.fld_FilingStatus, "Filing status", {"Not filed yet", "Filed successfully", "Amended", "Amended and re-filed"});
        supply(m_form.fld_ConfirmCode, "Confirmation code");
        // A plain member of the form and no field, hence the explicit key and pointer.
        supply("m_bFilingStatusEditable", "Unlock the filing status on page 3 when the form is next opened",
               &m_form.m_bFilingStatusEditable);
    }

protected:
    int writeXml(CString& document) override
    {
        // A copy, because the entry added below holds for this writing alone: the filer type may
        // have changed by the next one.
        TemplateVars vars = m_templates;
        // The form keeps an individual's name and number under every filer type, but an organization must not file them.
        if (m_form.isIndividual())
            vars["individual"] = {};
        CString content;
        const int result = m_form.getT1135XMLContent(content, vars);
        // The root uses the prefix t1135, so that must stay among the declared ones.
        document += xmlDocument("t1135:ForeignIncomeVerificationStatement", {"t1135", "ccms"}, content);
        return result;
    }

private:
    // Read while the driver is constructed, so a missing template throws a HostError then and not
    // first when the user files.
    const TemplateVars m_templates{{"t1135part2", hostTemplate("t1135part2")}, {"t1135part3", hostTemplate("t1135part3")}};
};
