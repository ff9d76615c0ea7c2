/*
 * Works out the cumulative net investment loss, passes the filed amounts on and carries the
 * running totals into the next year. Calculate01 runs Chart A first, because its result enters
 * both the expenses and the income of the year. Those totals then join the ones of earlier years.
 * The lines that the host fills must be set before the calculation.
 */
#include <forms/t936/TaxData_T936New.h>

#include <foundation/Amounts.h>
#include <framework/Netfile.h>

namespace {

constexpr double inclusionRate = 0.5;

} // namespace

TaxData_T936New::TaxData_T936New() : CTaxData_Form(FORM_T936) {}

int TaxData_T936New::Calculate01()
{
    // Lines 7 and 13 take the chart's last line, 20, although their captions speak of its line 14.
    calculateChartA();

    // Part 1
    fld_7 = lesserOf(fld_chartA_17, m_line25300Amount);               // line 7
    fld_a = fld_1 + fld_2 + fld_3 + fld_4 + fld_5 + fld_6808 + fld_7; // line A

    // Part 2
    fld_13 = fld_chartA_17;                                        // line 13
    fld_b = fld_8 + fld_9 + fld_10 + fld_6810 + fld_6811 + fld_13; // line B

    // Part 3
    fld_14 = fld_a;                                      // line 14
    fld_16 = fld_14 + fld_15;                            // line 16
    // Stops at zero before income is subtracted: 1,000 less 1,500 gives 0, not -500.
    fld_CumInvExp = atLeastZero(fld_16 - fld_FromT2048); // line 18
    fld_17 = fld_b;                                      // line 19
    fld_19 = fld_17 + fld_18;                            // line 21
    fld_c = atLeastZero(fld_CumInvExp - fld_19);         // line C
    return 0;
}

void TaxData_T936New::calculateChartA()
{
    fld_chartA_line3 = fld_chartA_1 - fld_chartA_F17215;                   // line 3
    fld_chartA_line7 = fld_chartA_2 + fld_chartA_3 + fld_chartA_4;         // line 7
    fld_chartA_7 = fld_chartA_line7 + fld_chartA_6;                        // line 9; line 8 is added, despite its "-"
    fld_chartA_8 = atLeastZero(fld_chartA_7 * inclusionRate);              // line 11
    fld_chartA_line13 = fld_chartA_8 - fld_chartA_F17216;                  // line 13
    fld_chartA_line14 = atLeastZero(fld_chartA_line3 - fld_chartA_line13); // line 14
    // Overwrites the entry itself, so a negative one is lost and is not filed.
    fld_68140 = atLeastZero(fld_68140);                                    // line 15
    fld_68150 = atLeastZero(fld_68140 - fld_Box30T3Slip);                  // line 17
    fld_chartA_16 = fld_68150 * inclusionRate;                             // line 19
    fld_chartA_17 = atLeastZero(fld_chartA_line14 - fld_chartA_16);        // line 20
}

void TaxData_T936New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(68080, fld_6808, block);
    NETFILE_DOLLAR_FIELD_Func(68100, fld_6810, block);
    NETFILE_DOLLAR_FIELD_Func(68110, fld_6811, block);
    if (!isZero(fld_68140)) {
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(68140, fld_68140, block);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(68150, fld_68150, block);
    }
}

bool TaxData_T936New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}

void TaxData_T936New::ChangeToNewYearData(bool startAfresh)
{
    // Read before the base class prepares the new year, which may change the fields.
    const double cumulativeExpenses = fld_16;
    const double cumulativeIncome = fld_19;
    CTaxData_Form::ChangeToNewYearData(startAfresh);
    if (!startAfresh) {
        fld_15 = cumulativeExpenses;
        fld_18 = cumulativeIncome;
    }
}
