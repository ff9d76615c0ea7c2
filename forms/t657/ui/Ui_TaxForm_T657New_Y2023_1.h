/*
 * Builds the 2023 chart for QFFP and QSBCS together, with the same row class and the same order of
 * calls as the combined 2022 chart. The two differ in their arguments: this one passes its own
 * caption for the amount carried in, and marks several rows with letters where the other uses line
 * numbers.
 */
#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2023_1
{
    void setupUi(PageBuilder& page)
    {
        t657::FirstChartRows chart(page, 2023, t657::leftmost);
        chart.opening(
            "Year 2023 Part 1 - QFFP and QSBCS",
            {"Complete this part only if you disposed of qualified farm or fishing property (QFFP) or qualified small business corporation shares(QSBCS) in 2023, or you are reporting an amount included in box 30 of a T3 slip for 2023 and the footnotes area indicates that",
             "the property was disposed of in 2023."});
        chart.maximum("Maximum capital gains deduction for QFFP and/or QSBCS disposed of in 2023", "$485,595.00");
        chart.carriedIn(
            "Enter the last amount that you calculated for 'Total amount of capital gains included in 2024 income eligible for the capital gains deduction' from 2015 to 2022.");
        chart.previousDeductions("D");
        /* The floor matters when earlier deductions exceed the maximum: 500,000 already claimed
           against 485,595 gives 0, not -14,405. */
        chart.available("Capital gains deduction available for dispositions of QFFP and/or QSBCS in 2023 (if negative, enter '0')", "E");
        chart.t2017Line6("A");
        chart.t2017Line12("Line 11 of Form T2017", "B");
        chart.reserves({"Line A plus line B. Taxable capital gains from a", "reserve on QFFP and/or QSBCS disposed of in 2022",
                        "included in your income (if negative, enter '0')"},
                       "169");
        chart.box30("Amount included in box 30 of T3 slip for 2023, and the footnotes area indicates the property was disposed of in 2022",
                    "170");
        chart.taxableGains("Line 169 plus line 170", "171");
        /* The lesser amount keeps the claim within both the deduction left and the gains reported:
           80,000 available and 25,000 of gains give 25,000. */
        chart.lesser("Enter the lesser of lines 168 and 171", "172");
        chart.carriedAgain("Enter amount B from above", "K");
        chart.note("If you did not complete parts 3a to 3o, enter '0'.");
        chart.total(
            "Line 172 plus 173. Total amount of capital gains included in your income that is eligible for the capital gain deduction.",
            "=", "174");
        chart.limitedTotal("Enter whichever is less: line 18 of Step 1, line 17 of Step 2 or amount M above.", "", "O");
    }
};
