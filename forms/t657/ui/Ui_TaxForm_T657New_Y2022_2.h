#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2022_2
{
    void setupUi(PageBuilder& page)
    {
        t657::QffpChartRows chart(page, 2022);
        chart.opening("Year 2022 Part 2 - QFFP",
                      {"Complete this part only if:",
                       "- you disposed of qualified farm or fishing property (QFFP) in 2022, or you are reporting an amount included in",
                       "  box 30 of a T3 slip for 2023 and the footnotes area indicates that the QFFP was disposed of in 2022",
                       "- each of line 14, line 31, and  line 174 are all greater than or equal to line 168 of Part 3p"});
        chart.maximum("Maximum capital gains deduction for QFFP disposed of in 2022", "$500,000.00");
        chart.carriedIn();
        chart.previousDeductions("176");
        chart.available({"Capital gains deduction available for dispositions of QFFP disposed of in 2022 included in your",
                         "income (line 175 minus line 176; if negative, enter '0')"},
                        "=>");
        chart.reserves("178");
        chart.box30("Amount included in box 30 of T3 slip for 2023, and the footnotes area indicates the QFFP was disposed of in 2022",
                    "179");
        chart.taxableGains("Line 178 plus line 179", "180");
        chart.lesser("Enter the lesser of lines 177 and 180", "181");
        chart.carriedAgain("Enter the amount from line 174 of Part 3p", "182");
        chart.subtotal("Line 181 plus line 182.", "183");
        chart.total(
            "Enter the lesser of lines 180 or 183. Total amount of capital gains included in your income that is eligible for the capital gains deduction",
            "=", "184");
        chart.limitedTotal("Enter whichever is less: line 18 of Step 1, line 17 of Step 2 or amount L above.", "", "O");
    }
};
