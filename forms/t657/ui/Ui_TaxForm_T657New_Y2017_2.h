#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2017_2
{
    void setupUi(PageBuilder& page)
    {
        t657::QffpChartRows chart(page, 2017);
        chart.opening(
            "Year 2017 Part 2 - QFFP",
            {"Complete this part only if:", "- you disposed of qualified farm or fishing property (QFFP) to your child in 2017; and",
             "- each of line 14, line 31, and line 81 are all greater than or equal to line 75 of Part 3f."});
        chart.maximum("Maximum capital gains deduction for QFFP disposed in 2017", "$500,000.00");
        chart.carriedIn();
        chart.previousDeductions("83");
        chart.available({"Capital gains deduction available for QFFP disposed of in 2017 included in your",
                         "income (line 82 minus line 83; if negative, enter '0')"},
                        "=>");
        chart.reserves("85");
        chart.lesser("Enter the lesser of lines 84 and 85", "86");
        chart.carriedAgain("Enter the amount from line 81 of Part 3f", "87");
        chart.subtotal("Line 86 plus line 87.", "88");
        chart.total({"Enter the lesser of lines 85 and 88. Total amount of capital gains included in tax year income that",
                     "is eligible for the capital gains deduction"},
                    "", "89");
        chart.limitedTotal("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount J above.", "", "47");
    }
};
