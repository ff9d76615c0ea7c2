#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2020_1
{
    void setupUi(PageBuilder& page)
    {
        t657::FirstChartRows chart(page, 2020);
        chart.opening(
            "Year 2020 Part 1 - QFFP and QSBCS",
            {"Complete this part only if you are reporting a reserve in 2023 on dispositions of qualified farm or fishing property (QFFP) or qualified",
             "small business corporations shares (QSBCS) in 2020, or you are reporting an amount included in box 30 of a T3 slip for 2023",
             "and the footnotes area indicates that the property was disposed of in 2020."});
        chart.maximum("Maximum capital gains deduction for QFFP and/or QSBCS disposed of in 2020", "$441,692.00");
        chart.carriedIn();
        chart.previousDeductions("129");
        chart.available({"Capital gains deduction available for dispositions of QFFP and/or QSBCS in 2020",
                         "(line 128 minus line 129; if negative, enter '0')"},
                        "=>");
        chart.t2017Line6("A");
        chart.t2017Line12("Line 11 of Form T2017", "B");
        chart.reserves({"Line A plus line B. Taxable capital gains from a", "reserve on QFFP and/or QSBCS disposed of in 2020",
                        "included in your income (if negative, enter '0')"},
                       "131");
        chart.box30("Amount included in box 30 of T3 slip for 2023, and the footnotes area indicates the property was disposed of in 2020",
                    "132");
        chart.taxableGains("Line 131 plus line 132", "133");
        chart.lesser("Enter the lesser of lines 130 and 133", "134");
        chart.carriedAgain(
            {"Enter the amount from the last line you completed of lines 38, 47, 55, 64, 72, 81, 89, 98, 106, 117 or 127, whichever line.",
             "was the last on which an amount was calculated. If you did not complete parts 3a to 3k, enter '0'."},
            "135");
        chart.total({"Line 134 plus 135. Total amount of capital gains included in your income that is eligible for the",
                     "capital gain deduction."},
                    "=", "136");
        chart.limitedTotal("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount K above.", "=", "136");
    }
};
