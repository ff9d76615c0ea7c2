#pragma once

#include <forms/t2048/TaxData_T2048.h>
#include <host/Driver.h>

class T2048Driver : public FormDriver<TaxData_T2048>
{
public:
    T2048Driver()
    {
        supply(m_form.fld_from12700, "Taxable capital gains (line 12700)");
        supply(m_form.fld_25300, "Net capital losses of other years (line 25300)");
        supply(m_form.fld_From21700, "Allowable business investment loss (line 21700)");
        supply(m_form.fld_ClaimPart, "Claimed for this QBT or QCC (line 25395)");
    }

protected:
    /// The form remembers its sums to tell them from typed totals. With the entries put back, every total is a typed one.
    void runCalculation() override
    {
        for (TaxData_T2048::Section& section : m_form.sections)
            section.writtenSum.reset();
        FormDriver::runCalculation();
    }
};
