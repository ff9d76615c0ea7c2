#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2018_2
{
    void setupUi(PageBuilder& page)
    {
        t657::QffpChartRows chart(page, 2018);
        chart.opening("Year 2018 Part 2 - QFFP",
                      {"Complete this part only if:", "- you disposed of qualified farm or fishing property (QFFP) in 2018; and",
                       "- each of line 14, line 31, and  line 98 are all greater than or equal to line 92 of Part 3h"});
        chart.maximum("Maximum capital gains deduction for QFFP disposed of in tax year", "$500,000.00");
        chart.carriedIn();
        chart.previousDeductions("100");
        chart.availableTwice({"Capital gains deduction available for dispositions of QFFP disposed of in tax year included in your",
                              "income (line 99 minus line 100; if negative, enter '0')"},
                             "101");
        chart.reserves("102");
        chart.lesser("Enter the lesser of lines 101 and 102", "103");
        chart.carriedAgain("Enter the amount from line 98 of Part 3h", "104");
        chart.subtotal("Line 103 plus line 104.", "105");
        chart.total({"Enter the lesser of lines 102 and 105. Total amount of capital gains included in your income that",
                     "is eligible for the capital gains deduction"},
                    "", "106");
        chart.limitedTotal("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount J above.", "", "127");
    }
};
