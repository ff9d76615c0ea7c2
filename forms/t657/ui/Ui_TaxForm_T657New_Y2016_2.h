#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2016_2
{
    void setupUi(PageBuilder& page)
    {
        t657::QffpChartRows chart(page, 2016);
        chart.opening(
            "Year 2016 Part 2 - QFFP",
            {"Complete this part only if:",
             "- you are reporting a reserve in tax year from the disposition of qualified farm or fishing property (QFFP) in 2016; and",
             "- each of line 14, line 31, and line 64 are all greater than or equal to line 58 of Part 3d."});
        chart.maximum("Maximum capital gains deduction for QFFP disposed in 2016", "$500,000.00");
        chart.carriedIn();
        chart.previousDeductions("D");
        chart.available({"Capital gains deduction available for QFFP disposed of in 2016 included in tax",
                         "year income (line 65 minus line 66; if negative, enter '0')"},
                        "E");
        chart.reserves("F");
        chart.lesser("Enter the lesser of lines 67 and 68", "69");
        chart.carriedAgain("Enter the amount B from above", "H");
        chart.subtotal("Line 69 plus line 70.", "I");
        chart.total({"Enter the lesser of lines 68 and 71. Total amount of capital gains included in your income that",
                     "is eligible for the capital gains deduction"},
                    "", "J");
        chart.limitedTotal("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount J above.", "", "K");
    }
};
