#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2016_1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        t657::FirstChartRows chart(page, 2016);
        chart.opening(
            "Year 2016 Part 1 - QFFP and QSBCS",
            {"Complete this part only if:",
             "Complete this part if you are reporting a reserve in tax year on dispositions of qualified farm or fishing property (QFFP) or qualified small",
             "business corporation shares (QSBCS) to your child in 2016."});
        chart.maximum("Maximum capital gains deduction for QFFP and/or QSBCS disposed of in 2016", "$412,088.00");
        chart.previousDeductions("D");
        chart.line(outer,
                   {"Capital gains deduction available for dispositions of QFFP and/or QSBCS disposed of in 2016 included",
                    "in your income (line C minus line D; if negative, enter '0')"},
                   result("fld_in2016_GainAvail"), "E");
        chart.note("Taxable capital gains arising from dispositions in 2016, of QFFP, and/or QSBCS included in tax year income:");
        chart.t2017Line6("F");
        chart.t2017Line12("Line 14 of Form T2017", "G");
        chart.reserves({"Line F plus line G. Taxable capital gains from a", "reserve on QFFP and/or QSBCS disposed of in 2016",
                        "included in tax year income (if negative, enter '0')"},
                       "F");
        chart.lesser("Enter the lesser of lines C and F", "G");
        chart.total("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount G above", "", "H");
    }
};
