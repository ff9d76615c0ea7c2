/*
 * Totals the expense rows, takes off reimbursements and limits the claim both by the ceiling and
 * by what other claimants leave of it, then applies the credit rate. Only the qualifying amount is
 * filed, not the credit.
 */
#include <forms/sch12/TaxData_Sch12_MultigHomeReno.h>

#include <foundation/Amounts.h>
#include <framework/Netfile.h>

namespace {

constexpr double maxPerRenovation = 50'000; // line 4
constexpr double creditRate = 0.145;        // line 9

} // namespace

TaxData_Sch12_MultigHomeReno::TaxData_Sch12_MultigHomeReno() : CTaxData_Form(FORM_SCH12) {}

int TaxData_Sch12_MultigHomeReno::Calculate01()
{
    fld_TotalAmount = sum(expenses, &Expense::amount);                                 // line 1
    fld_3 = lesserOf(atLeastZero(fld_TotalAmount - fld_Reimbursed), maxPerRenovation); // line 3
    fld_Avail = atLeastZero(maxPerRenovation - fld_OtherClaimed);                      // line 6
    fld_QualAmt = lesserOf(fld_3, fld_Avail);                                          // line 7
    fld_45354 = fld_QualAmt;                                                           // line 8
    fld_45355 = fld_45354 * creditRate;                                                // line 10
    return 0;
}

void TaxData_Sch12_MultigHomeReno::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(45354, fld_45354, block);
}
