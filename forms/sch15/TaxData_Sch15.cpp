/*
 * Calculates the year's FHSA limit, then the deduction it allows and the contributions left to
 * carry forward. Each printed line is stored in its own field, and later lines read those fields,
 * so statements must keep the order of the form. Validation compares the entries with one another,
 * mostly in the year a first account is opened, and filing sends the entries rather than the
 * limits.
 */
#include <forms/sch15/TaxData_Sch15.h>

#include <foundation/Amounts.h>
#include <foundation/Checks.h>
#include <framework/Netfile.h>

namespace {

constexpr double annualLimit = 8'000;    // lines 14 and 30
constexpr double lifetimeLimit = 40'000; // line 46
constexpr int youngestHolder = 18;
constexpr int oldestHolder = 71;

} // namespace

TaxData_Sch15::TaxData_Sch15() : CTaxData_Form(FORM_SCH15) {}

int TaxData_Sch15::Calculate01()
{
    calculateAnnualLimit();
    calculateDeduction();
    return 0;
}

void TaxData_Sch15::calculateAnnualLimit()
{
    fld_AfterF68940 = atLeastZero(fld_68935 - fld_68940);    // line 3
    fld_b4_F68945 = fld_AfterF68940 + fld_VarB;              // line 5
    fld_ln8 = lesserOf(fld_ln8, fld_ln7);                    // line 8
    fld_ln9 = fld_ln7 - fld_ln8;                             // line 9
    fld_ln10 = fld_68940;                                    // line 10
    fld_ln11 = fld_ln9 + fld_ln10;                           // line 11
    fld_ln12 = atLeastZero(fld_68945 - fld_ln11);            // line 12
    fld_ContriAvail = atLeastZero(fld_b4_F68945 - fld_ln12); // line 13

    fld_Line10 = annualLimit + fld_CaryFwd;            // line 16
    fld_ToFHSATotal = fld_ToFHSALastY + fld_68950;     // line 19
    fld_ToRRSPTotal = fld_ToRRSPLastY + fld_68955;     // line 22
    fld_NetToFHSA = fld_ToFHSATotal - fld_ToRRSPTotal; // line 23

    fld_NetToFHSA_1 = fld_NetToFHSA;                                         // line 24
    fld_ToFHSALastY_1 = fld_ToFHSALastY;                                     // line 25
    fld_ToRRSPLastY_1 = fld_ToRRSPLastY;                                     // line 26
    fld_NetToFHSALastY = atLeastZero(fld_ToFHSALastY_1 - fld_ToRRSPLastY_1); // line 27
    fld_ln29 = atLeastZero(fld_NetToFHSALastY - fld_ln28);                   // line 29
    fld_ln32 = annualLimit + fld_ln31;                                       // line 32
    fld_ln33 = lesserOf(fld_ln29, fld_ln32);                                 // line 33
    fld_AllowedToFHSALastY = fld_ln33 + fld_VarF;                            // line 35
    fld_Line22 = fld_NetToFHSA_1 - fld_AllowedToFHSALastY;                   // line 36

    fld_Line23 = fld_Line10;                               // line 37
    fld_Line24 = fld_Line22;                               // line 38
    fld_Line25 = atLeastZero(fld_Line23 - fld_Line24);     // line 39
    fld_FHSALimit = lesserOf(fld_ContriAvail, fld_Line25); // line 40
}

void TaxData_Sch15::calculateDeduction()
{
    fld_FHSALimit_1 = fld_FHSALimit;                                // line 41
    fld_Line29 = fld_FHSALimit_1 + fld_FHSALimitLastY;              // line 43
    fld_Line31 = fld_Line29 - fld_FHSADeductionLastY;               // line 45
    fld_from30 = fld_FHSADeductionLastY;                            // line 47
    fld_FHSALeftover = lifetimeLimit - fld_from30;                  // line 48
    fld_NetToFHSA_2 = fld_NetToFHSA_1;                              // line 49
    // Net transfers use lifetime room as earlier deductions do: 12,000 deducted and 13,000
    // transferred leave 15,000 of the 40,000.
    fld_FHSARoom = atLeastZero(fld_FHSALeftover - fld_NetToFHSA_2); // line 50
    fld_FHSAMaxDed = lesserOf(fld_Line31, fld_FHSARoom);            // line 51

    fld_Line39 = fld_AfterF68940;             // line 53
    fld_Line40 = fld_UnusedFHSA + fld_Line39; // line 54
    fld_68945_1 = fld_ln12;                   // line 55
    fld_Line42 = fld_Line40 - fld_68945_1;    // line 56

    fld_20805 = claimUpTo(fld_FHSAMaxDed, fld_20805_overwrite, fld_20805); // line 57
    fld_FHSAUnused = fld_Line42 - fld_20805;                               // line 58
}

int TaxData_Sch15::Validate(unsigned char, std::list<CString>& messages)
{
    Checks checks(messages);
    // Ages 18 and 71 both pass. The age starts at 0, so this reports until the host has set it.
    checks.reportIf(m_taxpayerAge < youngestHolder || m_taxpayerAge > oldestHolder,
                    "Schedule 15 is only valid for tax payer aged between 18 and 71.");
    // Only in an account's first year must this year's amounts explain one another.
    if (fld_68930) {
        checks.reportIf(!isZero(fld_68940) && isZero(fld_68960), "Field 68940 requires an amount in field 68960.");
        checks.reportIf(exceeds(fld_68940, fld_68935), "Field 68940 cannot be greater than field 68935.");
        checks.reportIf(exceeds(fld_68945, fld_68935), "Field 68945 cannot be greater than field 68935.");
        checks.reportIf(exceeds(fld_68955, fld_68950), "Field 68955 cannot be greater than field 68950.");
        // Either contributions or transfers in are enough to explain a withdrawal; only when both
        // are zero is it reported.
        checks.reportIf(!isZero(fld_68960) && isZero(fld_68935) && isZero(fld_68950),
                        "Field 68960 requires an entry in field 68935 and/or 68950.");
        checks.reportIf(fld_68965 && isZero(fld_68960), "Field 68965 requires an entry in field 68960.");
    }
    return checks.count();
}

void TaxData_Sch15::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    // An unticked box is left out of the filing, not written as 0.
    if (fld_68930)
        NETFILE_NUMERIC_VALUE_Func(68930, 1, block);
    NETFILE_DOLLAR_FIELD_Func(68935, fld_68935, block);
    NETFILE_DOLLAR_FIELD_Func(68940, fld_68940, block);
    NETFILE_DOLLAR_FIELD_Func(68945, fld_68945, block);
    NETFILE_DOLLAR_FIELD_Func(68950, fld_68950, block);
    NETFILE_DOLLAR_FIELD_Func(68955, fld_68955, block);
    NETFILE_DOLLAR_FIELD_Func(68960, fld_68960, block);
    if (fld_68965)
        NETFILE_NUMERIC_VALUE_Func(68965, 1, block);
}

void TaxData_Sch15::ChangeToNewYearData(bool startAfresh)
{
    // The base class goes first, so both boxes end up cleared whatever it does with them and
    // whatever startAfresh is.
    CTaxData_Form::ChangeToNewYearData(startAfresh);
    fld_68930 = false;
    fld_68965 = false;
}
