/*
 * Supplies the T2205 with the taxpayer's number and leaves the rest to FormDriver.
 */
#pragma once

#include <forms/t2205/CTaxData_T2205.h>
#include <host/Driver.h>

class T2205Driver : public FormDriver<CTaxData_T2205>
{
public:
    T2205Driver() { supply(m_form.fld_SIN, "Taxpayer's social insurance number"); }
};
