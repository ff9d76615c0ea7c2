#pragma once

#include <foundation/FormFields.h>

/// T2043, Return of Fuel Charge Proceeds to Farmers Tax Credit.
class ORVANE_EXPORT TaxData_T2043 : public CTaxData_Form
{
public:
    static constexpr double paymentRate = 0.00229;

    struct Province
    {
        const char* code;
        char letter;      ///< of its amounts in Parts 2 and 4
        int expensesLine; ///< Part 2
        int incomeLine;   ///< Part 3
        int wagesLine;    ///< Part 3
        const char* part4Field;
        int chartCAmount;    ///< where its Part 4 credit comes from
        int partnershipLine; ///< Part 5
    };

    static constexpr std::array designatedProvinces{
        Province{"ON", 'A', 67063, 67067, 67071, "fld_part4_4A", 7, 67079},
        Province{"MB", 'B', 67064, 67068, 67072, "fld_part4_4B", 8, 67080},
        Province{"SK", 'C', 67065, 67069, 67073, "fld_part4_4C", 9, 67081},
        Province{"AB", 'D', 67066, 67070, 67074, "fld_part4_4D", 10, 67082},
        Province{"NS", 'E', 67091, 67095, 67099, "fld_part4_NS", 11, 67103},
        Province{"PE", 'F', 67092, 67096, 67100, "fld_part4_PE", 12, 67104},
        Province{"NL", 'G', 67093, 67097, 67101, "fld_part4_NL", 13, 67105},
        Province{"NB", 'H', 67094, 67098, 67102, "fld_part4_NB", 14, 67106},
    };

    /// In the order of `designatedProvinces`.
    template <class Item = CFloatField> using PerProvince = std::array<Item, designatedProvinces.size()>;

    /// A province's row in Part 2.
    struct Claim : FieldRow
    {
        int lineCode;
        ROW_FIELD(expenses, "fld_%1", amount(lineCode));
        ROW_FIELD(credit, "fld_%1Credit", computed());
    };

    TaxData_T2043();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;
    /// Chart B and Part 4 keep their entries only while box 67062 is ticked.
    int Calculate01();

    FIELD(fld_b67062, tick()); // businesses in several provinces or territories

    // Part 1
    FIELD(fld_67061, amount(67061)); // total gross eligible farming expenses

    // Part 2, businesses in one designated province
    PerProvince<Claim> claims = onePer(designatedProvinces, [this](const Province& province) {
        return Claim{{*this, province.expensesLine}, province.expensesLine};
    });
    FIELD(fld_TotalFarmCredit, computed()); // amount 2I

    // Part 3, summary of Chart B
    PerProvince<> allocatedIncome = codedLines(&Province::incomeLine);
    PerProvince<> allocatedWages = codedLines(&Province::wagesLine);
    FIELD(fld_67075, amount(67075)); // total gross income
    FIELD(fld_67076, amount(67076)); // total salaries and wages

    // Part 4, businesses in more than one province or territory
    PerProvince<> multiProvinceCredits =
        onePer(designatedProvinces, [this](const Province& province) { return registered(province.part4Field, makers::amount()); });
    FIELD(fld_part4_total, computed()); // amount 4I

    // Part 5, total credit
    FIELD(fld_part5_5A, computed());
    FIELD(fld_part5_5B, computed());
    PerProvince<> partnershipCredits = codedLines(&Province::partnershipLine);
    FIELD(fld_part5_5C, computed());
    FIELD(fld_part5_5D, computed()); // for line 47556 of the return

    // Chart A, gross eligible farming expenses
    FIELD(fld_ChartA_line1, amount()); // total farming expenses
    FIELD(fld_ChartA_line2, amount()); // mandatory inventory adjustments
    FIELD(fld_ChartA_line3, amount()); // optional inventory adjustments
    FIELD(fld_ChartA_line4, amount()); // non-arm's length transactions
    FIELD(fld_ChartA_line5, computed());
    FIELD(fld_ChartA_line6, computed());

    // Chart B, allocation of the expenses to the provinces
    PerProvince<> provincialIncome = chartBRow(1, makers::amount);
    PerProvince<> totalIncome = chartBRow(2, makers::amount);
    PerProvince<CPercentField> incomeShare = chartBRow(3, makers::percent);
    PerProvince<> provincialWages = chartBRow(4, makers::amount);
    PerProvince<> totalWages = chartBRow(5, makers::amount);
    PerProvince<CPercentField> wagesShare = chartBRow(6, makers::percent);
    PerProvince<CPercentField> bothShares = chartBRow(7, makers::percent);
    PerProvince<CPercentField> expensesShare = chartBRow(8, makers::percent);
    PerProvince<> allocatedExpenses = chartBRow(9, makers::amount);

private:
    /// Amounts that are named after their line codes.
    PerProvince<> codedLines(int Province::*line)
    {
        return onePer(designatedProvinces, [&](const Province& province) {
            return registered("fld_" + std::to_string(province.*line), makers::amount(province.*line));
        });
    }

    template <class Field> PerProvince<Field> chartBRow(int row, Field (*maker)(int lineCode))
    {
        return onePer(designatedProvinces, [&](const Province& province) {
            return registered("fld_chartB_" + std::to_string(row) + '_' + province.code, maker(0));
        });
    }

    void clearMultiProvinceEntries();
    void calculateChartB();
};
