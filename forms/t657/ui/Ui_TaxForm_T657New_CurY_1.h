#pragma once

#include <forms/t657/ui/ChartRows.h>

struct Ui_TaxForm_T657New_CurY_1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        t657::PeriodRows chart(page, "fld_latest_", innermost);
        chart.opening("Year 2025 QFFP/QSBCS - Period 1",
                      {"Complete this part only if:", "- Complete this chart if you disposed of QFFP or QSBCS in Period 1 of 2025."});
        chart.maximum("Maximum capital gains deduction for QFFP and/or QSBCS in 2025", "$522145.00");
        chart.carriedIn(
            "Enter the last amount that you calculated for 'Total amount of capital gains included in 2025 income eligible for the capital gains deduction' from 2016 to 2024. If you did not complete charts for 2016 to 2024, enter 0.");
        chart.previousDeductions("Capital gains deductions from previous years (line 19 of chart 2 on the last page)");
        chart.available({"Capital gains deduction available for QFFP and/or QSBCS included in your 2025",
                         "income for a disposition that took place in Period 1 of 2024:", "(line C minus D; if negative, enter '0')"},
                        "E");
        chart.line(innermost, "Amount from box 55 of T3 slip indicating disposition occured in Period 1 of 2024",
                   amount("fld_latest_Box55T3"), "F");
        chart.gain("Amount from box 57 of T3 slip indicating disposition occured in Period 1 of 2024", amount("fld_latest_Box57T3"), "G");
        chart.gain("Amount from box 155 of a T5013 slip", amount("fld_latest_Box155T5013"), "H");
        chart.gain("Line 6 of Form T2017", result("fld_latest_T2017Line6"), "I");
        chart.gain("Line 12 of Form T2017", result("fld_latest_T2017Line12"), "J");
        chart.totalGains("K");
        chart.t2048Portion(
            "Portion of the amount from line 17216 of Form T2048 in respect of a QFFP or QSBCS disposed of in the 2025 fiscal period of the partnership but in Period 1 of 2024.",
            "L");
        chart.reducedGains("Amount K minus amount L", "M");
        chart.lesser("Enter the lesser of lines E and M", "N");
        chart.carriedAgain("Enter amount B from above.", "O");
        chart.total(
            {"Total amount of capital gains included in your income that is eligible for the capital gain deduction.", "Line N plus O."},
            "=", "P");
        chart.gap();
        chart.limitedTotal("Enter whichever is less: line 21 of Step 1, line 19 of Step 2 or amount P above.", "", "Q");
    }
};
