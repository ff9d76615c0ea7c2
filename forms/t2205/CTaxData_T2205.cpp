/*
 * Splits the amounts received between the contributor and the taxpayer, first for RRSPs and SPPs,
 * then for RRIFs.
 */
#include <forms/t2205/CTaxData_T2205.h>

#include <foundation/Amounts.h>

namespace {

constexpr int taxYear = 2025;

} // namespace

CTaxData_T2205::CTaxData_T2205() : CTaxData_Form(FORM_T2205) {}

int CTaxData_T2205::CalculateEarningByWorkSheet()
{
    return 0;
}

int CTaxData_T2205::CalculateContributionByWorkSheet()
{
    return 0;
}

int CTaxData_T2205::Calculate01()
{
    fld_year = QString::number(taxYear);

    fld_3 = atLeastZero(fld_1 - fld_2); // line 3
    fld_6 = atLeastZero(fld_4 - fld_5); // line 6
    fld_7 = fld_1;                      // line 7
    fld_8 = lesserOf(fld_3, fld_6);     // line 8
    fld_9 = atLeastZero(fld_7 - fld_8); // line 9

    // The RRIF part must come second: fld_16 adds fld_8, so contributions already used up above
    // cannot be attributed to the spouse again. Differences stop at zero.
    fld_13 = atLeastZero(fld_11 - fld_12); // line 13
    fld_14 = fld_10 + fld_13;              // line 14
    fld_15 = fld_4;                        // line 15
    fld_16 = fld_5 + fld_8;                // line 16
    fld_17 = atLeastZero(fld_15 - fld_16); // line 17
    fld_19 = lesserOf(fld_14, fld_17);     // line 19
    fld_20 = atLeastZero(fld_18 - fld_19); // line 20
    return 0;
}
