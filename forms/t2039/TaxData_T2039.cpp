/*
 * Calculates, checks and writes out the air quality credit. Calculate01 works from the locations
 * to an expense total, limits it by the filer's share and applies the rate. Validate and
 * WriteNetfile read the stored results, so Calculate01 must run before them.
 */
#include <forms/t2039/TaxData_T2039.h>

#include <foundation/Amounts.h>
#include <foundation/Checks.h>
#include <framework/Netfile.h>

namespace {

constexpr double maxPerLocation = 10'000;
constexpr double expenseLimit = 50'000;
constexpr double creditRate = 0.25;

} // namespace

TaxData_T2039::TaxData_T2039() : CTaxData_Form(FORM_T2039) {}

int TaxData_T2039::Calculate01()
{
    // Part 1
    for (Location& location : locations) {
        // Assistance above the cost gives 0, not a negative expense. Expenditures of 14,000 less
        // 1,500 leave 12,500, cut to 10,000.
        location.netExpense = lesserOf(atLeastZero(location.expenditures - location.assistance), maxPerLocation); // column 4
        location.room = atLeastZero(maxPerLocation - location.claimedByOthers);                                   // column 6
        // Needs both values above: with 4,000 claimed by others, 6,000 of the 10,000 remains.
        location.remainingExpense = lesserOf(location.netExpense, location.room);                                 // column 7
    }
    fld_67085 = sum(locations, &Location::netExpense);
    fld_67087 = sum(locations, &Location::claimedByOthers);
    fld_67086 = sum(locations, &Location::remainingExpense);

    // Part 2
    fld_TotalExp = fld_67086;                         // A
    // The share is held as a number up to 100, hence the division: 40 times 500 is 20,000.
    fld_67088D = fld_67088 * (expenseLimit / 100);    // B
    fld_VentExp = lesserOf(fld_TotalExp, fld_67088D); // C
    fld_VentExp_1 = fld_VentExp;                      // C again
    fld_IndvCredit = fld_VentExp_1 * creditRate;      // D
    fld_AITC = fld_IndvCredit + fld_67090;            // E

    // Part 3
    fld_TotalPcnt = sum(entities, &Entity::share);
    return 0;
}

int TaxData_T2039::Validate(unsigned char, std::list<CString>& messages)
{
    Checks checks(messages);
    // Capping single locations doesn't cap their total: six at 10,000 reach 60,000.
    checks.reportIf(exceeds(fld_67085, expenseLimit), "The field 67085 cannot be greater $%.1f.", expenseLimit);
    checks.reportIf(exceeds(fld_67087, expenseLimit), "The field 67087 cannot be greater $%.1f.", expenseLimit);
    checks.reportIf(exceeds(fld_67088, 100), "The field 67088 cannot be greater 100.0.");
    return checks.count();
}

void TaxData_T2039::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(67085, fld_67085, block);
    NETFILE_DOLLAR_FIELD_Func(67086, fld_67086, block);
    NETFILE_DOLLAR_FIELD_Func(67087, fld_67087, block);
    NETFILE_DOLLARCENT_VALUE_Func(67088, fld_67088, block);
    NETFILE_DOLLARCENT_VALUE_Func(67090, fld_67090, block);
}
