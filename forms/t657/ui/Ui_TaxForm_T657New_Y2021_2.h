#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2021_2
{
    void setupUi(PageBuilder& page)
    {
        t657::QffpChartRows chart(page, 2021);
        chart.opening("Year 2021 Part 2 - QFFP",
                      {"Complete this part only if:",
                       "- you disposed of qualified farm or fishing property (QFFP) in 2021, or you are reporting an amount included in",
                       "box  30 of a T3 slip for 2023 and the footnotes area indicates that the QFFP was disposed of in 2021",
                       "- each of line 14, line 31, and  line 155 are all greater than or equal to line 149 of Part 3n"});
        chart.maximum("Maximum capital gains deduction for QFFP disposed of in 2021", "$500,000.00");
        chart.carriedIn();
        chart.previousDeductions("157");
        chart.available({"Capital gains deduction available for dispositions of QFFP disposed of in 2021 included in your",
                         "income (line 156 minus line 157; if negative, enter '0')"},
                        "=>");
        chart.reserves("159");
        chart.box30("Amount included in box 30 of T3 slip for 2023, and the footnotes area indicates the QFFP was disposed of in 2021",
                    "160");
        chart.taxableGains("Line 159 plus line 160", "161");
        chart.lesser("Enter the lesser of lines 158 and 161", "162");
        chart.carriedAgain("Enter the amount from line 155 of Part 3n", "163");
        chart.subtotal("Line 162 plus line 163.", "164");
        chart.total({"Enter the lesser of lines 161 or 164. Total amount of capital gains included in your income that",
                     "is eligible for the capital gains deduction"},
                    "=", "165");
        chart.limitedTotal("Enter whichever is less: line 18 of Step 1, line 17 of Step 2 or amount M above.", "", "O");
    }
};
