/*
 * Calculates the T2038 in three steps, to line C, to line D and to the end, which must keep this
 * order. Only the last takes the supplied flag.
 */
#pragma once

#include <forms/t2038/TaxData_T2038New.h>
#include <host/Driver.h>

class T2038Driver : public FormDriver<TaxData_T2038New>
{
public:
    T2038Driver() { supply("amtApplies", "Alternative minimum tax applies", &m_amtApplies); }

protected:
    void runCalculation() override
    {
        m_form.CalculateToLineC();
        m_form.CalculateToLineD();
        m_form.CalculateToEnd(m_amtApplies);
    }

private:
    /* Counts as not applying until a value is supplied. */
    bool m_amtApplies = false;
};
