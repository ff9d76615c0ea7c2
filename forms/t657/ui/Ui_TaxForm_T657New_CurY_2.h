#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_CurY_2
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        t657::PeriodRows chart(page, "fld_QFFPLatest_", t657::leftmost);
        chart.opening("Year 2025 QFFP/QSBCS - Period 2",
                      {"Complete this part only if:", "- Complete this chart if you disposed of QFFP or QSBCS in Period 2 of 2025."});
        chart.maximum("Maximum capital gains deduction for QFFP disposed of in tax year", "$625,000.00");
        chart.carriedIn(
            "Enter the last amount that you calculated for 'Total amount of capital gains included in 2025 income eligible for the capital gains deduction' from 2016 to 2025. If you did not complete charts for 2016 to 2025, enter 0.",
            "prd2_C");
        chart.previousDeductions("Capital gains deductions from previous years (line 19 of chart 2)");
        chart.available({"Capital gains deduction available for dispositions of QFFP disposed of in tax year included in your",
                         "income (line 197 minus line 198; if negative, enter '0')"},
                        "E");
        chart.note("Taxable capital gains arising from dispositions in tax year, of QFFP included in your income:");
        chart.gain("Line 10700 of Schedule 3", result("fld_QFFPLatest_F10700S3"), "F");
        chart.gain("Line 11000 of Schedule 3", result("fld_QFFPLatest_F11000S3"), "G");
        chart.gain("Line 12400 of Schedule 3", result("fld_QFFPLatest_F12400S3"), "H");
        chart.gain("Line 6 of Form T2017", result("fld_QFFPLatest_T2017Line6"), "I");
        chart.gain("Line 12 of Form T2017", result("fld_QFFPLatest_T2017Line12"), "J");
        chart.line(t657::leftmost, "Add amounts F to J", sign("="), result("fld_QFFPLatest_TotalFtoH"), "K");
        chart.totalGains("203");
        chart.t2048Portion(
            "Portion of the amount from line 17216 of Form T2048 in respect of a QFFP or QSBCS disposed of in 2025 or disposed of in the 2025 fiscal period of the partnership but after June 24, 2024",
            "L");
        chart.reducedGains("Amount K minus amount L", "M");
        chart.lesser("Enter the lesser of lines E and M", "N");
        chart.carriedAgain("Enter the amount from line B above", "O");
        chart.total({"Line N plus line O. Total amount of capital gains included in your income that",
                     "is eligible for the capital gain deduction."},
                    "=", "P");
        chart.gap();

        chart.heading("Field 25400 of T1 - Capital Gain Deduction");
        chart.line(inner, underlined("Enter the claim for Field 25400 of T1").bold(), tick("fld_Overwrite_Final", "overwrite"),
                   amount("fld_CapGainDeduction_Final"));

        Lines chart2 = page.lines(innermost);
        chart2.heading("Chart 2 - Calculating lines 33, 40, 49, 57, 66, 74, 83, 91, 100, 108, 119, 129, 138,");
        chart2.heading("148, 157, 167, 176, 186 and 198 (capital gains deductions from previous years)");
        chart2.line(outer, "Total capital gains deductions claimed after 1984 and before 1988 (line 254 of your 1985 to 1987 returns)",
                    amount("fld_a"), "1");
        chart2.line(
            outer,
            "Capital gains deductions claimed in 1988 and 1989 excluding eligible capital property (line 254 of your 1988 and 1989 returns minus any amounts reported on lines 543 and 544 on Schedule 3 for 1988 and 1989; if negative, enter '0')",
            sign("+"), amount("fld_Chart2_2"), "2");
        chart2.line(outer, "", sign("="), result("fld_Chart2_3"), "3");
        chart2.line(innermost,
                    {"Adjustment of 1988 and 1989 capital gains deductions excluding eligible capital property", "Amount on line 2"},
                    result("fld_Chart2_2_1"), underlined("X 1/4 ="), sign("-"), result("fld_Chart2_4"), "4");
        chart2.line(outer, "", sign("="), result("fld_Chart2_5"), "5");
        chart2.line(outer,
                    {"Capital gains deductions claimed in 1988 and 1989 for eligible capital property (total of lines 254 of your 1988",
                     "and 1989 returns minus the amount on line b above; not to exceed the total of lines 543 and 544 on Schedule 3",
                     "for 1988 and 1989)"},
                    sign("+"), amount("fld_d"), "6");
        chart2.line(outer, "", sign("="), result("fld_Chart2_7"), "7");
        chart2.line(innermost, {"Adjustment of 1988 and 1989 capital gains deductions for eligible capital property", "Amount on line 6"},
                    result("fld_Chart2_6_1"), underlined("X 1/3 ="), sign("-"), result("fld_e"), "8");
        chart2.line(outer, "", sign("="), result("fld_Chart2_9"), "9");
        chart2.line(outer, "Total capital gains deductions claimed in 1990 to 1999 (line 254 of your returns for these years)", sign("+"),
                    amount("fld_f"), "10");
        chart2.line(outer, "", sign("="), result("fld_Chart2_11"), "11");
        chart2.line(innermost, {"Adjustment of 1990 to 1999 capital gains deductions (enter 1/3 of amount on line f)", "Amount on line 10"},
                    result("fld_Chart2_10_1"), underlined("X 1/3 ="), sign("-"), result("fld_g"), "g");
        chart2.line(outer, "", sign("="), result("fld_Chart2_13"), "13");
        chart2.line(outer, "Total capital gains deduction claimed in 2000 (line 254 of your 2000 return)", sign("+"), amount("fld_h"),
                    "14");
        chart2.line(outer, "", sign("="), result("fld_Chart2_15"), "15");
        chart2.line(innermost,
                    {richText("Adjustment of 2000 capital gains deduction. Amount from line h X  " +
                              codeInText("&nbsp;1 - (1 / (2 X IR*))&nbsp;") + " "),
                     "Amount on line 10"},
                    result("fld_Chart2_14_1"), sign("X"), amount("fld_Chart2_16_rate").decimals(4), "=", sign("-"), result("fld_i"), "16");
        chart2.line(outer, "", sign("="), result("fld_Chart2_17"), "17");
        chart2.line(outer, "Total capital gains deduction claimed in 2001 to 2022 (line 254 of your returns for these years)", sign("+"),
                    amount("fld_j"), "18");
        chart2.line(outer, "Total of lines a to j", sign("="), result("fld_Chart2_CapGainDedPriorYears"), "19");
    }
};
