/*
 * Drives the T1013: supplies the taxpayer's, the preparer's and the last filing's details, copies
 * the preparer into the online representative's rows when an EventT1013Sync asks for it, and
 * writes the submission. The form composes its content from templates that writeXml loads for it
 * at each call.
 */
#pragma once

#include <forms/t1013/TaxData_T1013New.h>
#include <framework/Events.h>
#include <host/XmlDocument.h>
#include <host/drivers/Preparer.h>

class T1013Driver : public PreparerDriver<TaxData_T1013New, EventT1013Sync>
{
public:
    T1013Driver()
    {
        supply(m_form.fld_ID, "Taxpayer's SIN, TTN or ITN");
        supply(m_form.fld_FirstName, "Taxpayer's first name");
        supply(m_form.fld_LastName, "Taxpayer's last name");
        supply(m_form.fld_HomePhone, "Taxpayer's home phone number");
        supplyPreparer();
        /* Address and phone come on top of the common details, since copyPreparer below has rows
           for both. */
        supply("preparerAddress", "Preparer's mailing address", &m_preparer.address);
        supply("preparerPhone", "Preparer's phone number", &m_preparer.phone);
        supply(m_form.fld_EfilerID, "EFILE number");
        supply(m_form.fld_FileStatus, "Status of the last filing");
        supply(m_form.fld_LatestFileDate, "Time of the last filing");
        supply(m_form.fld_ConfirmCode, "Confirmation code");
        supply(m_form.fld_ErrorCode, "Error code");
        /* Goes to keep instead of supply, and so has no label. */
        keep("m_hostText", &m_form.m_hostText);
    }

protected:
    void copyPreparer(const Preparer& preparer) override
    {
        copyInto(m_form.fld_Online_RepID, preparer.repId);
        /* First and last name have a row each here, so they are copied singly and not through
           fullName. */
        copyInto(m_form.fld_Online_Rep_FirstName, preparer.firstName);
        copyInto(m_form.fld_Online_Rep_LastName, preparer.lastName);
        copyInto(m_form.fld_Online_GroupID, preparer.groupId);
        copyInto(m_form.fld_Online_Rep_GroupName, preparer.groupName);
        copyInto(m_form.fld_Online_BusiNumber, preparer.businessNumber);
        copyInto(m_form.fld_Online_Rep_BusiName, preparer.firmName);
        /* Address and phone belong to no single kind of representative, so blank ones do not wipe
           what the user typed. */
        copyIfGiven(m_form.fld_AddrOfRep, preparer.address);
        copyIfGiven(m_form.fld_WorkPhone, preparer.phone);
    }

    int writeXml(CString& document) override
    {
        TemplateVars vars;
        /* Each name serves twice, as the resource's file name and as the key in vars: t1013part1
           is read from :/templates/t1013part1.xmt. A missing template throws here, before the form
           is asked for anything and before the document is touched. */
        for (const char* name : {"t1013part1", "t1013part2", "t1013partend"})
            vars[name] = hostTemplate(name).trimmed();
        CString content;
        const int result = m_form.getT1013XMLContent(content, vars);
        document += xmlDocument("tris:Submission", {"tris"}, content);
        return result;
    }
};
