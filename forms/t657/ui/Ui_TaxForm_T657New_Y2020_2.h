#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2020_2
{
    void setupUi(PageBuilder& page)
    {
        t657::QffpChartRows chart(page, 2020);
        chart.opening("Year 2020 Part 2 - QFFP",
                      {"Complete this part only if:",
                       "- you disposed of qualified farm or fishing property (QFFP) in 2020; or you are reporting an amount included in",
                       "  box 30 of a T3 slip for 2023 and the footnotes area indicates that the QFFP was disposed of in 2020",
                       "- each of line 14, line 31, and  line 136 are all greater than or equal to line 130 of Part 3l"});
        chart.maximum("Maximum capital gains deduction for QFFP disposed of in tax year", "$500,000.00");
        chart.carriedIn();
        chart.previousDeductions("138");
        chart.available({"Capital gains deduction available for dispositions of QFFP disposed of in 2020 included in your",
                         "income (line 137 minus line 138; if negative, enter '0')"},
                        "=>");
        chart.reserves("140");
        chart.box30("Amount included in box 30 of T3 slip for 2023, and the footnotes area indicates the QFFP was disposed of in 2020",
                    "141");
        chart.taxableGains("Line 140 plus line 141", "142");
        chart.lesser("Enter the lesser of lines 139 and 142", "143");
        chart.carriedAgain("Enter the amount from line 136 of Part 3l", "144");
        chart.subtotal("Line 143 plus line 144.", "145");
        chart.total({"Enter the lesser of lines 142 and 145. Total amount of capital gains included in your income that",
                     "is eligible for the capital gains deduction"},
                    "=", "146");
        chart.limitedTotal("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount J above.", "=", "136");
    }
};
