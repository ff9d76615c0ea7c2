/*
 * Ties the T183 to the shared signing steps by its two event ids, and adds the return's amounts
 * and the printing and numbering options to what the base classes supply.
 */
#pragma once

#include <forms/t183/TaxData_T183New.h>
#include <host/drivers/FilingDriver.h>

class T183Driver : public SigningDriver<TaxData_T183New, EventByEventID::T183RequestSignature, EventByEventID::T183FetchSignature>
{
public:
    T183Driver()
    {
        supply(m_form.fld_150, "Total income (line 15000)");
        supply(m_form.fld_260, "Taxable income (line 26000)");
        supply(m_form.fld_350, "Federal non-refundable tax credits (line 35000)");
        supply(m_form.fld_485, "Balance owing (line 48500)");
        supply("m_bTaxYearPrintR", "Print \"R\" after the tax year", &m_form.m_bTaxYearPrintR);
        // Three digits, which fill the control number after the name's three letters.
        supply("m_nDCNSequence", "Sequence number for Auto DCN(3)", &m_form.m_nDCNSequence, Choices{0, 999});
        supply("m_strExemptEfilerNumber", "E-filer number exempt from all checks (empty for none)", &m_form.m_strExemptEfilerNumber);
        // These three go to keep and not to supply: they have no label to be shown by.
        keep("m_bHostFlag", &m_form.m_bHostFlag);
        keep("m_strHostText1", &m_form.m_strHostText1);
        keep("m_strHostText2", &m_form.m_strHostText2);
    }
};
