#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2018_1
{
    void setupUi(PageBuilder& page)
    {
        t657::FirstChartRows chart(page, 2018);
        chart.opening(
            "Year 2018 Part 1 - QFFP and QSBCS",
            {"Complete this part if you are reporting a reserve in the tax year on dispositions of qualified farm or fishing property (QFFP) or qualified small business corporation shares (QSBCS) to your child in 2018."});
        chart.maximum("Maximum capital gains deduction for QFFP and/or QSBCS disposed of in 2018", "$424,126.00");
        chart.carriedIn();
        chart.previousDeductions("91", cells::inner);
        chart.available(
            "Capital gains deduction available for dispositions of QFFP and/or QSBCS in 2018 (line 90 minus line 91; if negative, enter '0')",
            "=>");
        chart.t2017Line6("93");
        chart.t2017Line12("Line 11 of Form T2017", "94");
        chart.reserves({"Line 93 plus line 94. Taxable capital gains from a", "reserve on QFFP and/or disposed of in",
                        "2018 included in your 2023 income", "(if negative, enter '0')"},
                       "95");
        chart.lesser("Enter the lesser of lines 92 and 95", "96");
        chart.carriedAgain(
            {"Enter the amount from the last line you completed of lines 38, 47, 55, 64, 72, 81 or 89. whichever line was the last on which",
             "an amount was calculated. If you did not complete parts 3a to 3g, enter '0'."},
            "97");
        chart.total(
            "Line 96 plus 97. Total amount of capital gains included in your income that is eligible for the capital gain deduction.", "=",
            "98");
        chart.limitedTotal("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount K above.", "", "127");
    }
};
