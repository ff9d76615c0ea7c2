#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2021_1
{
    void setupUi(PageBuilder& page)
    {
        t657::FirstChartRows chart(page, 2021);
        chart.opening(
            "Year 2021 Part 1 - QFFP and QSBCS",
            {"Complete this part only if disposed of qualified farm or fishing property (QFFP) or qualified small business corporation shares",
             "(QSBCS) in 2021, or you are reporting an amount included in box 30 of a T3 slip for 2023 and the footnotes area indicates that",
             "the property was disposed of in 2021."});
        chart.maximum("Maximum capital gains deduction for QFFP and/or QSBCS disposed of in 2021", "$446,109.00");
        chart.carriedIn();
        chart.previousDeductions("148");
        chart.available({"Capital gains deduction available for dispositions of QFFP and/or QSBCS in 2021",
                         "(line 147 minus line 148; if negative, enter '0')"},
                        "=>");
        chart.t2017Line6("A");
        chart.t2017Line12("Line 11 of Form T2017", "B");
        chart.reserves({"Line A plus line B. Taxable capital gains from a", "reserve on QFFP and/or QSBCS disposed of in 2021",
                        "included in your income (if negative, enter '0')"},
                       "150");
        chart.box30("Amount included in box 30 of T3 slip for 2023, and the footnotes area indicates the property was disposed of in 2021",
                    "151");
        chart.taxableGains("Line 150 plus line 151", "152");
        chart.lesser("Enter the lesser of lines 149 and line 152", "153");
        chart.carriedAgain(
            {"Enter the amount from the last line you completed of lines 38, 47, 55, 64, 72, 81, 89, 98, 106, 117, 127, 136 or 146, whichever",
             "line was the last on which an amount was calculated. If you did not complete parts 3a to 3m, enter '0'."},
            "154");
        chart.total({"Line 153 plus 154. Total amount of capital gains included in your income that is eligible for the",
                     "capital gain deduction."},
                    "=", "155");
        chart.limitedTotal("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount L above.", "", "O");
    }
};
