/*
 * Supplies the T777S with the income and the carried amount, and takes unused work-space expenses
 * into the new year.
 */
#pragma once

#include <forms/t777s/TaxData_T777Covid19.h>
#include <host/Driver.h>

class T777SDriver : public FormDriver<TaxData_T777Covid19>
{
public:
    T777SDriver()
    {
        supply("m_employmentIncome", "Employment income (box 14 of the T4)", &m_form.m_employmentIncome);
        supply(m_form.fld_AmtCarried, "Work-space expenses carried forward (last year's line 18)");
    }

protected:
    void rollOver() override
    {
        const double leftOver = m_form.fld_Future; // line 18
        FormDriver::rollOver();
        m_form.fld_AmtCarried = leftOver; // line 13
    }
};
