/*
 * Turns farming expenses into the fuel charge credit, checks the entries and writes the coded
 * lines of the return. Calculate01 works through Chart A, then Chart B, which needs amount 6, and
 * then the parts that summarise the charts. Validate and WriteNetfile read the stored results, so
 * they depend on a completed calculation. Box 67062 decides whether entries for several provinces
 * are kept and written.
 */
#include <forms/t2043/TaxData_T2043.h>

#include <foundation/Amounts.h>
#include <foundation/Checks.h>
#include <framework/Netfile.h>
#include <framework/Numbers.h>

namespace {

constexpr double leastEligibleExpenses = 25000;
constexpr double weightOfEachShare = 0.5; // Chart B, row 8

/// Rows 2 and 5 of Chart B repeat the business's total in the column of each province where it operates.
double businessTotal(const TaxData_T2043::PerProvince<>& row)
{
    // The largest column is taken because a sum would count a repeated total once per province:
    // 500,000 under both ON and MB gives 500,000, not 1,000,000. The row has one entry per
    // designated province and so is never empty, which the dereference relies on.
    return *std::ranges::max_element(row, {}, &CFloatField::value);
}

} // namespace

TaxData_T2043::TaxData_T2043() : CTaxData_Form(FORM_T2043) {}

int TaxData_T2043::Calculate01()
{
    fld_ChartA_line5 = fld_ChartA_line2 + fld_ChartA_line3 + fld_ChartA_line4; // Chart A, amount 5
    fld_ChartA_line6 = atLeastZero(fld_ChartA_line1 - fld_ChartA_line5);       // Chart A, amount 6

    // Has to come before Chart B and Part 4 are read, so that with the box unticked their shares
    // and totals are worked out from zeros and not from earlier entries.
    if (!fld_b67062)
        clearMultiProvinceEntries();
    calculateChartB();

    fld_67061 = fld_ChartA_line6; // Part 1

    for (Claim& claim : claims)
        claim.credit = claim.expenses * paymentRate;   // amounts 2A to 2H
    fld_TotalFarmCredit = sum(claims, &Claim::credit); // amount 2I

    allocatedIncome = provincialIncome;     // Part 3, from row 1
    allocatedWages = provincialWages;       // from row 4
    fld_67075 = businessTotal(totalIncome); // from row 2
    fld_67076 = businessTotal(totalWages);  // from row 5

    fld_part4_total = sum(multiProvinceCredits); // amount 4I

    fld_part5_5A = fld_TotalFarmCredit;                        // amount 5A
    fld_part5_5B = fld_part4_total;                            // amount 5B
    fld_part5_5C = sum(partnershipCredits);                    // line 5C
    fld_part5_5D = fld_part5_5A + fld_part5_5B + fld_part5_5C; // total credit
    return 0;
}

void TaxData_T2043::clearMultiProvinceEntries()
{
    // Lists entries only. The other rows of Chart B and the Part 3 fields are derived from these
    // later in the same calculation.
    for (PerProvince<>* entries : {&provincialIncome, &totalIncome, &provincialWages, &totalWages, &multiProvinceCredits}) {
        for (CFloatField& entry : *entries)
            entry = 0;
    }
}

void TaxData_T2043::calculateChartB()
{
    for (std::size_t column = 0; column < designatedProvinces.size(); ++column) {
        // Tests the business's totals, not the province's shares. Income of 200,000 out of 500,000
        // (40%) and wages of 30,000 out of 50,000 (60%) give 100 x 0.5 = 50% in row 8. A business
        // without wages has just the income share, which then counts in full.
        const bool hasBothShares = isPositive(totalIncome[column]) && isPositive(totalWages[column]);
        incomeShare[column] = div(provincialIncome[column], totalIncome[column], 0) * 100;    // row 3
        wagesShare[column] = div(provincialWages[column], totalWages[column], 0) * 100;       // row 6
        bothShares[column] = incomeShare[column] + wagesShare[column];                        // row 7
        expensesShare[column] = bothShares[column] * (hasBothShares ? weightOfEachShare : 1); // row 8
        allocatedExpenses[column] = expensesShare[column] * fld_ChartA_line6 / 100;           // row 9
    }
}

int TaxData_T2043::Validate(unsigned char, std::list<CString>& messages)
{
    constexpr const char* lessThanItsParts = "%s cannot be less than %s.";
    const bool claimsOwnCredit = !isZero(fld_part5_5A) || !isZero(fld_part5_5B);

    Checks checks(messages);
    checks.reportIf(fld_b67062, "If yes is answered to field 67062, you need to prepare a multi-jurisdiction return.");
    // Concerns amounts 5A and 5B alone, so a credit that comes only from partnerships raises no
    // message below the threshold.
    checks.reportIf(claimsOwnCredit && exceeds(leastEligibleExpenses, fld_67061),
                    "If Field 67061 is less than $25000.0, a credit amount on line 5A and 5B cannot be claimed.");
    checks.reportIf(exceeds(sum(claims, &Claim::expenses), fld_67061), lessThanItsParts, "Field 67061",
                    "the sum of Field 67063 to 67066, and 67091 to 67094");
    checks.reportIf(exceeds(sum(allocatedIncome), fld_67075), lessThanItsParts, "Field 67075",
                    "the sum of Field 67067 to 67070, and 67095 to 67098");
    checks.reportIf(exceeds(sum(allocatedWages), fld_67076), lessThanItsParts, "Field 67076",
                    "the sum of Field 67071 to 67074, and 67099 to 67102");
    return checks.count();
}

void TaxData_T2043::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(67061, fld_67061, block);
    if (fld_b67062)
        NETFILE_NUMERIC_VALUE_Func(67062, 1, block);
    for (const Claim& claim : claims)
        NETFILE_DOLLAR_FIELD_Func(claim.lineCode, claim.expenses, block);
    // Part 3 is written only with the box ticked, while the Part 2 expenses and the partnership
    // credits are written either way.
    if (fld_b67062) {
        for (const CFloatField& income : allocatedIncome)
            NETFILE_DOLLAR_FIELD_Func(income.lineCode, income, block);
        for (const CFloatField& wages : allocatedWages)
            NETFILE_DOLLAR_FIELD_Func(wages.lineCode, wages, block);
        NETFILE_DOLLAR_FIELD_Func(67075, fld_67075, block);
        NETFILE_DOLLAR_FIELD_Func(67076, fld_67076, block);
    }
    for (const CFloatField& credit : partnershipCredits)
        NETFILE_DOLLARCENT_VALUE_Func(credit.lineCode, credit, block);
}
