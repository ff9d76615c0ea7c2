/*
 * Supplies the T936 with the return's losses, expenses and income and with chart A's amounts from
 * Schedule 3 and Form T2048. All are fields of the form but one, and the base class does the
 * calculation.
 */
#pragma once

#include <forms/t936/TaxData_T936New.h>
#include <host/Driver.h>

class T936Driver : public FormDriver<TaxData_T936New>
{
public:
    T936Driver()
    {
        supply(m_form.fld_1, "Carrying charges and interest expenses (line 22100)");
        supply(m_form.fld_2, "Net rental losses (line 12600)");
        supply(m_form.fld_3, "Limited or non-active partnership losses (line 12200)");
        supply(m_form.fld_4, "Limited partnership losses of other years (line 25100)");
        /* The amount entered is already the half: expenses of 1,000 are given as 500. */
        supply(m_form.fld_5, "50% of exploration and development expenses (line 22400)");
        /* The one plain member in this list, so it needs its own key and a pointer. */
        supply("m_line25300Amount", "Net capital losses of other years (line 25300)", &m_form.m_line25300Amount);
        supply(m_form.fld_8, "Investment income (lines 12000 and 12100)");
        supply(m_form.fld_9, "Net rental income (line 12600)");
        supply(m_form.fld_10, "Limited or non-active partnership income (line 12200)");
        supply(m_form.fld_chartA_1, "Schedule 3, line 19900");
        supply(m_form.fld_chartA_2, "Schedule 3, line 10700");
        supply(m_form.fld_chartA_3, "Schedule 3, line 11000");
        supply(m_form.fld_chartA_4, "Schedule 3, line 12400");
        supply(m_form.fld_chartA_F17215, "Form T2048, line 17215");
        supply(m_form.fld_chartA_F17216, "Form T2048, line 17216");
        supply(m_form.fld_68130, "Code for line 68130");
    }
};
