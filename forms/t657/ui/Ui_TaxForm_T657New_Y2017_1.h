#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2017_1
{
    void setupUi(PageBuilder& page)
    {
        t657::FirstChartRows chart(page, 2017);
        chart.opening(
            "Year 2017 Part 1 - QFFP and QSBCS",
            {"Complete this part only if:",
             "Complete this part if you are reporting a reserve in tax year on dispositions of qualified farm or fishing property (QFFP) or qualified small",
             "business corporation shares (QSBCS) to your child in 2017."});
        chart.maximum("Maximum capital gains deduction for QFFP and/or QSBCS disposed of in 2017", "$417,858.00");
        chart.carriedIn();
        chart.previousDeductions("D");
        chart.available({"Capital gains deduction available for dispositions of QFFP and/or QSBCS disposed of in 2017 included",
                         "in tax year income (line 73 minus line 74; if negative, enter '0')"},
                        "E");
        chart.t2017Line6("76");
        chart.t2017Line12("Line 11 of Form T2017", "77");
        chart.reserves({"Line 76 plus line 77. Taxable capital gains from a", "reserve on QFFP and/or QSBCS disposed of in 2017",
                        "included in tax year income (if negative, enter '0')"},
                       "H");
        chart.lesser("Enter the lesser of lines 75 and 78", "I");
        chart.carriedAgain("Enter the amount B from above", "J");
        chart.total({"Line 79 plus line 80. Total amount of capital gains included in your income that is eligible for the",
                     "capital gain deduction."},
                    "", "K");
        chart.limitedTotal("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount K above.", "", "L");
    }
};
