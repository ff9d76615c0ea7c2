/*
 * Builds the chart for dispositions in Period 2 of 2024. The rows first settle the deduction
 * available on line E, then gather the gains from Form T2017 and the T3 slip, take off the reserve
 * portion from Form T2048, and cap what is left by line E. The row class is given a field prefix
 * here instead of a year.
 */
#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_Y2024_2
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        t657::PeriodRows chart(page, "fld_in2024prd2_", t657::leftmost);
        chart.opening("Year 2024 QFFP/QSBCS - Period 2",
                      {"Complete this part only if:", "- Complete this chart if you disposed of QFFP or QSBCS in Period 2 of 2024."});
        chart.maximum("Maximum capital gains deduction for QFFP and/or QSBCS in 2024", "$625000.00");
        chart.carriedIn(
            "Enter the last amount that you calculated for 'Total amount of capital gains included in 2025 income eligible for the capital gains deduction' from 2016 to 2024. If you did not complete charts for 2016 to 2024, enter 0.");
        chart.previousDeductions("Capital gains deductions from previous years (line 19 of chart 2 on the last page)");
        chart.available(
            {"Capital gains deduction available for dispositions of QFFP and/or QSBCS ", "(line C minus D; if negative, enter '0')"}, "E");
        chart.note("Taxable capital gains arising from dispositions in tax year, of QFFP, and/or QSBCS included in your income:");
        /* The gain rows take full field names even where these begin with the chart's prefix. The
           T3 field below has the period at its end, so it could not be formed from that prefix. */
        chart.gain("Line 6 of Form T2017", result("fld_in2024prd2_T2017_LineB"), "F");
        chart.gain("Line 12 of Form T2017", result("fld_in2024prd2_T2017_LineD"), "G");
        chart.gain(
            "Amount included in box 30 of T3 slip for 2025, and the footnotes area indicates the property was disposed of in period 2 of 2024",
            result("fld_t3box30_in2024prd2"), "H");
        chart.totalGains("I");
        chart.t2048Portion(
            "Portion of the amount from line 17216 of Form T2048 in respect of a reserve for a property disposed of in Period 2 of 2024",
            "J");
        chart.reducedGains("Amount I minus amount J", "K");
        chart.lesser("Enter the lesser of lines E and K", "L");
        chart.carriedAgain("Enter amount B from above.", "M");
        chart.total(
            {"Total amount of capital gains included in your income that is eligible for the capital gain deduction.", "Line L plus M."},
            "=", "N");
        chart.gap();
        chart.limitedTotal("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount N above.", "", "O");
    }
};
