/*
 * Drives the T185 and writes its debit document. It builds on FilingDriver directly, so it has the
 * client's name and number but answers no signature requests.
 */
#pragma once

#include <forms/t185/TaxData_T185.h>
#include <host/XmlDocument.h>
#include <host/drivers/FilingDriver.h>

class T185Driver : public FilingDriver<TaxData_T185>
{
public:
    T185Driver()
    {
        supply(m_form.fld_TaxYearPrint, "Tax year to print");
        supply(m_form.fld_pad_code, "Submission result code");
        supply(m_form.fld_pad_msg, "Submission result message");
        supply(m_form.fld_pad_datetime, "Submission date");
        keep("m_strHostText1", &m_form.m_strHostText1);
        keep("m_strHostText2", &m_form.m_strHostText2);
    }

protected:
    /* The form adds its findings to the caller's list, judged for the filing mode in force. */
    void check(std::list<CString>& messages) override { m_form.ValidatePAD(filingMode, messages); }

    int writeXml(CString& document) override
    {
        CString debit;
        CString summary;
        const int result = m_form.getT185PadXMLContent(debit, summary);
        /* Without prefixes the root declares no namespace: the debit text stands between <T185>
           and </T185>. */
        document += xmlDocument("T185", {}, debit);
        return result;
    }
};
