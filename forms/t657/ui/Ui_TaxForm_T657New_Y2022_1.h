/*
 * Builds the 2022 chart that takes QFFP and QSBCS together. One chart object is set over the page,
 * and the calls then follow the chart's own order: the deduction still available, the year's
 * taxable gains, the lesser of the two, and the totals. No amount is worked out here, so the
 * formulas in the captions are text and must be kept in step with the calculation by hand.
 */
#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2022_1
{
    void setupUi(PageBuilder& page)
    {
        /* The year goes in as a number while the captions below spell 2022 out again, so both must
           change together if the chart is copied for another year. */
        t657::FirstChartRows chart(page, 2022, t657::leftmost);
        chart.opening(
            "Year 2022 Part 1 - QFFP and QSBCS",
            {"Complete this part only if you disposed of qualified farm or fishing property (QFFP) or qualified small business corporation shares",
             "(QSBCS) in 2022, or you are reporting an amount included in box 30 of a T3 slip for 2023 and the footnotes area indicates that",
             "the property was disposed of in 2022."});
        chart.maximum("Maximum capital gains deduction for QFFP and/or QSBCS disposed of in 2022", "$456,815.00");
        chart.carriedIn();
        chart.previousDeductions("167");
        chart.available(
            "Capital gains deduction available for dispositions of QFFP and/or QSBCS in 2022(line 166 minus line 167; if negative, enter '0')",
            "=>");
        chart.t2017Line6("A");
        chart.t2017Line12("Line 11 of Form T2017", "B");
        chart.reserves({"Line A plus line B. Taxable capital gains from a", "reserve on QFFP and/or QSBCS disposed of in 2022",
                        "included in your income (if negative, enter '0')"},
                       "169");
        chart.box30("Amount included in box 30 of T3 slip for 2023, and the footnotes area indicates the property was disposed of in 2022",
                    "170");
        chart.taxableGains("Line 169 plus line 170", "171");
        chart.lesser("Enter the lesser of lines 168 and 171", "172");
        chart.carriedAgain(
            {"Enter the amount from the last line you completed of lines 38, 47, 55, 64, 72, 81, 89, 98, 106, 117, 127, 136, 146, 155 or.",
             "165, whichever line was the last on which an amount was calculated."},
            "173");
        chart.note("If you did not complete parts 3a to 3o, enter '0'.");
        chart.total(
            "Line 172 plus 173. Total amount of capital gains included in your income that is eligible for the capital gain deduction.",
            "=", "174");
        chart.limitedTotal("Enter whichever is less: line 18 of Step 1, line 17 of Step 2 or amount L above.", "", "O");
    }
};
