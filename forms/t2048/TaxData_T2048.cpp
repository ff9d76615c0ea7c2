#include <forms/t2048/TaxData_T2048.h>

#include <foundation/Amounts.h>
#include <framework/MyDataStream.h>
#include <framework/Netfile.h>
#include <framework/Numbers.h>

namespace {

constexpr double inclusionRate = 0.5; // lines 4 and 15

/// Nothing while all three columns are empty.
std::optional<double> sumOfColumns(const TaxData_T2048::Section& section)
{
    // Empty columns and columns that cancel out are different cases: 500 and -500 give a sum of 0,
    // which is written to the total, while three zeros give no sum at all.
    if (isZero(section.disposition1) && isZero(section.disposition2) && isZero(section.disposition3))
        return std::nullopt;
    return section.disposition1 + section.disposition2 + section.disposition3;
}

} // namespace

TaxData_T2048::TaxData_T2048() : CTaxData_Form(FORM_T2048) {}

int TaxData_T2048::Calculate01()
{
    CalculateToPart3Line22();
    CalculateChartA();
    calculateDeduction();
    calculateAllocation();
    CalculatePart5();
    return 0;
}

int TaxData_T2048::CalculateToPart3Line22()
{
    fld_line3_1 = fld_EleAmt_1 * fld_pcnt_1 / 100;                    // line 3
    fld_line5_1 = fld_line3_1 * inclusionRate;                        // line 5
    fld_CapitalGainsAvailableElection = fld_line5_1 - fld_Prior25395; // line 7

    fld_Line11 = fld_currentYearCapitalGains_1 + fld_reserveClaimed_1; // line 11
    fld_Line11_1 = fld_Line11;                                         // line 12
    fld_QBTCapitalGain = fld_Line11_1 - fld_reserveClaimed_2;          // line 14
    fld_Line16 = fld_QBTCapitalGain * inclusionRate;                   // line 16
    fld_Line17 = lesserOf(fld_from12700, fld_Line16);                  // line 17
    fld_from12700_1 = fld_from12700;                                   // line 19
    fld_Line17_1 = fld_Line17;                                         // line 20
    fld_Line21 = atLeastZero(fld_from12700_1 - fld_Line17_1);          // line 21
    fld_BeforeFrom21700 = atLeastZero(fld_25300 - fld_Line21);         // line 22
    return 0;
}

int TaxData_T2048::CalculateChartA()
{
    fld_From25300 = fld_25300;                                            // line 7
    fld_BeforeFrom21700_2 = fld_BeforeFrom21700;                          // line 8
    // Recovers the part of the losses that the other gains absorbed: 30,000 - 10,000 = 20,000 in
    // the same example.
    fld_PartA_Line9 = atLeastZero(fld_From25300 - fld_BeforeFrom21700_2); // line 9
    fld_PartA_InvestExp = fld_From22100Loss + fld_From12600Loss + fld_From12200Loss + fld_From25100 + fld_From22400 + fld_OtherExpClaimed +
                          fld_PartA_Line9; // line 10

    fld_from12700_2 = fld_from12700;                   // line 16
    fld_Line17_2 = fld_Line17;                         // line 17
    fld_PartA_Line18 = fld_from12700_2 - fld_Line17_2; // line 18
    fld_PartA_InvtestIncome = fld_AllInvestIncome + fld_From12600Income + fld_From12200Income + fld_PartA_OtherPropertyIncome +
                              fld_From13000 + fld_PartA_Line18; // line 19

    fld_PartA_NetInvestLosses = atLeastZero(fld_PartA_InvestExp - fld_PartA_InvtestIncome); // line 20
    return 0;
}

void TaxData_T2048::calculateDeduction()
{
    fld_NetInvestLoss = fld_PartA_NetInvestLosses;                                    // line 24
    fld_AfterNetInvestLoss = fld_BeforeFrom21700 + fld_From21700 + fld_NetInvestLoss; // line 25
    fld_Line26 = fld_Line17 - fld_AfterNetInvestLoss;                                 // line 26

    const double limit = lesserOf(fld_CapitalGainsAvailableElection, fld_Line26);
    fld_25395 = claimUpTo(limit, fld_overwrite_25395, fld_25395); // line 27
}

void TaxData_T2048::calculateAllocation()
{
    fld_Line28 = atLeastZero(lesserOf(fld_CapitalGainsAvailableElection, fld_Line17));    // line 28
    fld_25395_1 = fld_25395;                                                              // line 29
    fld_ReductionAmt = fld_Line28 - fld_25395_1;                                          // line 30
    fld_ReductionAmt_2 = fld_ReductionAmt;                                                // line 31
    fld_ClaimPart = lesserOf(fld_ClaimPart, fld_25395);                                   // line 32
    fld_GainsForDeduction = fld_ReductionAmt_2 + fld_ClaimPart;                           // line 33
    fld_BeforeFrom21700_1 = fld_BeforeFrom21700;                                          // line 34
    fld_Line35 = atLeastZero(fld_ReductionAmt - fld_BeforeFrom21700_1);                   // line 35
    fld_Line35_1 = fld_Line35;                                                            // line 36
    fld_From21700_1 = fld_From21700;                                                      // line 37
    fld_NetInvestLoss_1 = fld_NetInvestLoss;                                              // line 38
    fld_Line39 = fld_From21700_1 + fld_NetInvestLoss_1;                                   // line 39
    fld_Line40 = div(fld_Line35_1, fld_Line39, 0);                                        // line 40
    fld_From21700_2 = fld_From21700_1;                                                    // line 41
    fld_ABILReduction = isZero(fld_Line35) ? 0 : fld_Line40 * fld_From21700_2;            // line 42
    fld_NetInvestLossReduction = isZero(fld_Line35) ? 0 : fld_Line35 - fld_ABILReduction; // line 43
}

int TaxData_T2048::CalculatePart5()
{
    // Columns of 300 and 200 set the total to 500. Once they are emptied, 500 still equals
    // writtenSum and is reset to 0; a 700 typed afterwards matches nothing and is kept. writtenSum
    // must be updated last, since the comparison needs the sum of the previous run.
    for (Section& section : sections) {
        const std::optional<double> columns = sumOfColumns(section);
        if (columns)
            section.total = *columns;
        else if (section.writtenSum && isZero(section.total - *section.writtenSum))
            section.total = 0; // left over from the emptied columns; any other total was typed, and stays
        section.writtenSum = columns;
    }
    return 0;
}

void TaxData_T2048::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    for (const Section& section : sections)
        NETFILE_DOLLAR_FIELD_Func(section.lineCode, section.total, block);
}

void TaxData_T2048::ChangeToNewYearData(bool startAfresh)
{
    CTaxData_Form::ChangeToNewYearData(startAfresh);
    // Otherwise a total typed in the new year that happened to equal last year's sum would be
    // taken for a leftover and set to zero.
    for (Section& section : sections)
        section.writtenSum.reset();
}

// A host may empty the columns between loading and its first calculation, so the sums are recovered from the columns as loaded.
void TaxData_T2048::Serialize(unsigned int version, const CString& name, MyDataStream& stream)
{
    // The base class has to go first, because the sums below are taken from the columns it loads.
    CTaxData_Form::Serialize(version, name, stream);
    // Saving leaves writtenSum alone, and after a failed read the columns are not used, as they
    // may be incomplete.
    if (stream.IsLoading() && stream.status() == QDataStream::Ok) {
        for (Section& section : sections)
            section.writtenSum = sumOfColumns(section);
    }
}
