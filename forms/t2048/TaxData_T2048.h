#pragma once

#include <foundation/FormFields.h>

#include <optional>

/// T2048, Capital Gains Deduction for Qualifying Business Transfers (QBT) or Qualifying Cooperative Conversions (QCC).
class ORVANE_EXPORT TaxData_T2048 : public CTaxData_Form
{
public:
    /// Part 5, sections A to G.
    static constexpr std::array reportedLines{17211, 17212, 17213, 17215, 17216, 17217, 17218};

    /// A section of Part 5. Several dispositions go into the columns; a single one may be typed as the total.
    struct Section : FieldRow
    {
        int lineCode;
        ROW_FIELD(disposition1, "fld_%1_Disposition1", amount());
        ROW_FIELD(disposition2, "fld_%1_Disposition2", amount());
        ROW_FIELD(disposition3, "fld_%1_Disposition3", amount());
        ROW_FIELD(total, "fld_%1", amount(lineCode));
        /// The sum last written to the total, which tells it from a typed total once the columns are emptied. Not stored.
        std::optional<double> writtenSum{};
    };

    TaxData_T2048();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void ChangeToNewYearData(bool startAfresh) override;
    void Serialize(unsigned int version, const CString& name, MyDataStream& stream) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;
    /// The whole calculation, the three stages below included.
    int Calculate01();
    int CalculateToPart3Line22();
    /// Reads lines 17 and 22 as they stand.
    int CalculateChartA();
    int CalculatePart5();

    // Part 1, the election
    FIELD(fld_qbt_1, text(10));    // business or trust number
    FIELD(fld_qbt_date_1, date()); // date of disposition

    // Part 2, maximum deduction for the elected amount
    FIELD(fld_EleAmt_1, amount()); // line 1, elected amount
    FIELD(fld_pcnt_1, percent());  // line 2, the filer's share
    FIELD(fld_line3_1, computed());
    FIELD(fld_line5_1, computed());
    FIELD(fld_Prior25395, amount());                      // line 6, claimed in prior years
    FIELD(fld_CapitalGainsAvailableElection, computed()); // line 7

    // Part 3, maximum deduction for capital gains in the year
    FIELD(fld_from12700, computed());               // line 8, taxable capital gains, from the host
    FIELD(fld_currentYearCapitalGains_1, amount()); // line 9
    FIELD(fld_reserveClaimed_1, amount());          // line 10, last year's reserve
    FIELD(fld_Line11, amount());
    FIELD(fld_Line11_1, computed());       // line 12
    FIELD(fld_reserveClaimed_2, amount()); // line 13, this year's reserve
    FIELD(fld_QBTCapitalGain, amount());   // line 14
    FIELD(fld_Line16, computed());
    FIELD(fld_Line17, computed());
    FIELD(fld_25300, computed(25300));  // line 18, net capital losses of other years, from the host
    FIELD(fld_from12700_1, computed()); // line 19
    FIELD(fld_Line17_1, computed());    // line 20
    FIELD(fld_Line21, computed());
    FIELD(fld_BeforeFrom21700, computed());    // line 22
    FIELD(fld_From21700, computed());          // line 23, allowable business investment loss (ABIL), from the host
    FIELD(fld_NetInvestLoss, amount());        // line 24
    FIELD(fld_AfterNetInvestLoss, computed()); // line 25
    FIELD(fld_Line26, computed());
    FIELD(fld_overwrite_25395, overwriteTick()); // lets a lower entry stand on line 27
    FIELD(fld_25395, amount(25395));             // line 27, eligible deduction

    // Part 4, allocation of amounts
    FIELD(fld_Line28, computed());
    FIELD(fld_25395_1, amount());             // line 29
    FIELD(fld_ReductionAmt, amount());        // line 30
    FIELD(fld_ReductionAmt_2, amount());      // line 31
    FIELD(fld_ClaimPart, computed());         // line 32, claimed on the return, from the host
    FIELD(fld_GainsForDeduction, computed()); // line 33
    FIELD(fld_BeforeFrom21700_1, computed()); // line 34
    FIELD(fld_Line35, computed());
    FIELD(fld_Line35_1, amount());        // line 36
    FIELD(fld_From21700_1, amount());     // line 37
    FIELD(fld_NetInvestLoss_1, amount()); // line 38
    FIELD(fld_Line39, computed());
    FIELD(fld_Line40, computed());                 // a ratio
    FIELD(fld_From21700_2, amount());              // line 41
    FIELD(fld_ABILReduction, computed());          // line 42
    FIELD(fld_NetInvestLossReduction, computed()); // line 43

    // Part 5, amounts to report
    std::array<Section, reportedLines.size()> sections = onePer(reportedLines, [this](int line) { return Section{{*this, line}, line}; });

    // Chart A, net investment loss of the year
    FIELD(fld_From22100Loss, amount());     // line 1, carrying charges
    FIELD(fld_From12600Loss, amount());     // line 2, rental losses
    FIELD(fld_From12200Loss, amount());     // line 3, partnership losses
    FIELD(fld_From25100, amount());         // line 4, partnership losses of other years
    FIELD(fld_From22400, amount());         // line 5, exploration and development expenses
    FIELD(fld_OtherExpClaimed, amount());   // line 6
    FIELD(fld_From25300, amount());         // line 7
    FIELD(fld_BeforeFrom21700_2, amount()); // line 8
    FIELD(fld_PartA_Line9, amount());
    FIELD(fld_PartA_InvestExp, amount());           // line 10
    FIELD(fld_AllInvestIncome, amount());           // line 11
    FIELD(fld_From12600Income, amount());           // line 12, rental income
    FIELD(fld_From12200Income, amount());           // line 13, partnership income
    FIELD(fld_PartA_OtherPropertyIncome, amount()); // line 14
    FIELD(fld_From13000, amount());                 // line 15, recovered exploration and development expenses
    FIELD(fld_from12700_2, amount());               // line 16
    FIELD(fld_Line17_2, amount());                  // line 17
    FIELD(fld_PartA_Line18, amount());
    FIELD(fld_PartA_InvtestIncome, amount());   // line 19
    FIELD(fld_PartA_NetInvestLosses, amount()); // line 20

private:
    void calculateDeduction();
    void calculateAllocation();
};
