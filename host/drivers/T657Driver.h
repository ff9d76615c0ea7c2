/*
 * Supplies the T657 with the amounts it takes from other forms, schedules and slips. Those that
 * the form holds as plain members need a key and a pointer; those that have a field are supplied
 * by the field itself.
 */
#pragma once

#include <forms/t657/TaxData_T657New.h>
#include <host/Driver.h>

class T657Driver : public FormDriver<TaxData_T657New>
{
public:
    T657Driver()
    {
        supply("m_t2017Line6", "Line 6 of Form T2017", &m_form.m_t2017Line6);
        supply("m_t2017Line12", "Line 12 of Form T2017", &m_form.m_t2017Line12);
        supply("m_sch3Line10700", "Line 10700 of Schedule 3", &m_form.m_sch3Line10700);
        supply("m_sch3Line11000", "Line 11000 of Schedule 3", &m_form.m_sch3Line11000);
        supply("m_sch3Line12400", "Line 12400 of Schedule 3", &m_form.m_sch3Line12400);
        supply(m_form.fld_Line17215_FromT2048, "Line 17215 of Form T2048");
        supply(m_form.fld_Line17216_FromT2048, "Line 17216 of Form T2048");
        supply(m_form.fld_Line17217_FromT2048, "Line 17217 of Form T2048");
        /* The year 2024 has a chart for each of its two periods, so the slips' box 30 has to be
           entered split between them. */
        supply(m_form.chart2024Period1.box30, "Box 30 of T3 slips, Period 1 of 2024");
        supply(m_form.chart2024Period2.box30, "Box 30 of T3 slips, Period 2 of 2024");
    }
};
