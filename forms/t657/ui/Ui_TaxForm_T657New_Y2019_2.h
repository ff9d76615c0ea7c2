#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2019_2
{
    void setupUi(PageBuilder& page)
    {
        t657::QffpChartRows chart(page, 2019);
        chart.opening("Year 2019 Part 2 - QFFP",
                      {"Complete this part only if:",
                       "- you disposed of qualified farm or fishing property (QFFP) in 2019; or you are reporting an amount included in",
                       "  box 30 of a T3 slip for 2023 and the footnotes area indicates that the QFFP was disposed of in 2019",
                       "- each of line 14, line 31, and  line 117 are all greater than or equal to line 109 of Part 3j"});
        chart.maximum("Maximum capital gains deduction for QFFP disposed of in tax year", "$500,000.00");
        chart.carriedIn();
        chart.previousDeductions("119");
        chart.available({"Capital gains deduction available for dispositions of QFFP disposed of in tax year included in your",
                         "income (line 118 minus line 119; if negative, enter '0')"},
                        "=>");
        chart.reserves("121");
        chart.box30("Amount included in box 30 of T3 slip for 2023, and the footnotes area indicates the QFFP was disposed of in 2019",
                    "122");
        chart.taxableGains("Line 121 plus line 122", "123");
        chart.lesser("Enter the lesser of lines 120 and 123", "124");
        chart.carriedAgain("Enter the amount from line 117 of Part 3j", "125");
        chart.subtotal("Line 124 plus line 125.", "126");
        chart.total({"Enter the lesser of lines 123 and 126. Total amount of capital gains included in your income that",
                     "is eligible for the capital gains deduction"},
                    "", "127");
        chart.limitedTotal("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount J above.", "", "127");
    }
};
