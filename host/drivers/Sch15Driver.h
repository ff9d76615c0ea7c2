#pragma once

#include <forms/sch15/TaxData_Sch15.h>
#include <host/Driver.h>

class Sch15Driver : public FormDriver<TaxData_Sch15>
{
public:
    // In whole years, of anyone: the form itself reports an age at which no one may hold the account.
    Sch15Driver() { supply("m_taxpayerAge", "Taxpayer's age", &m_form.m_taxpayerAge, Choices{0, 150}); }
};
