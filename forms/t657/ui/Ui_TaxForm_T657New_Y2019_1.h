#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2019_1
{
    void setupUi(PageBuilder& page)
    {
        t657::FirstChartRows chart(page, 2019);
        chart.opening(
            "Year 2019 Part 1 - QFFP and QSBCS",
            {"Complete this part only if you are reporting a reserve in 2023 on dispositions of qualified farm or fishing property (QFFP) or qualified",
             "small business corporations shares (QSBCS) in 2019, or you are reporting an amount included in box 30 of a T3 slip for 2023",
             "and the footnotes area indicates that the property was disposed of in 2019."});
        chart.maximum("Maximum capital gains deduction for QFFP and/or QSBCS disposed of in 2019", "$433,456.00");
        chart.carriedIn();
        chart.previousDeductions("108");
        chart.availableTwice(
            "Capital gains deduction available for dispositions of QFFP and/or QSBCS (line 107 minus line 108; if negative, enter '0')",
            "109");
        chart.t2017Line6("110");
        chart.t2017Line12("Line 11 of Form T2017", "111");
        chart.reserves(
            "Line 110 plus line 111. Taxable capital gains from a reserve on QFFP and/or QSBCS disposed of in 2019 included in your income (if negative, enter '0')",
            "112");
        chart.box30("Amount included in box 30 of T3 slip for 2023, and the footnotes area indicates the property was disposed of in 2019",
                    "113");
        chart.taxableGains("Line 112 plus line 113", "114");
        chart.lesser("Enter the lesser of lines 109 and 114", "115");
        chart.carriedAgain(
            {"Enter the amount from the last line you completed of lines 38, 47, 55, 64, 72, 81, 89, 98 or 106, whichever line was the last",
             "on which an amount was calculated. If you did not complete parts 3a to 3i, enter'0'."},
            "116");
        chart.total({"Line 115 plus 116. Total amount of capital gains included in your income that is eligible for the",
                     "capital gain deduction."},
                    "=", "117");
        chart.limitedTotal("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount K above.", "", "117");
    }
};
