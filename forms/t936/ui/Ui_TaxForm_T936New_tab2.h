#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T936New_tab2
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        /* Opened with inner, since the lines use both that column and outer. */
        Lines loss = page.lines(inner);
        loss.heading("Part 3 - Cumulative net investment loss (CNIL)");
        loss.gap();
        /* A read-only copy of line A, so it is changed through the lines of Part 1. */
        loss.line(inner, "Total investment expenses claimed in tax year (from line A in Part 1)", result("fld_14"), "14");
        loss.line(inner,
                  {"Total investment expenses claimed in previous years (after 1987): Enter the amount from line 16 in",
                   "Part 3 of Form T936 for last tax year."},
                  sign("+"), amount("fld_15"), "15");
        loss.line(inner, "Cumulative investment expenses (total of lines 14 and 15)", sign("="), result("fld_16"), "=>");
        loss.line(inner, "Amount from line 17218 of Form T2048 for 2024 to 2025", sign("-"), amount("fld_FromT2048"), "17");
        loss.line(inner, "Cumulative investment expenses (line 16 minus line 17)", sign("="), result("fld_CumInvExp"), "=>",
                  secondView("fld_CumInvExp_1", "fld_CumInvExp"), "18");
        loss.line(inner, "Total investment income reported in tax year (from line B in Part 2)", result("fld_17"), "19");
        loss.line(
            inner,
            "Total investment income reported in previous years (after 1987): Enter the amount from line 19 in Part 3 of Form T936 for last tax year.",
            sign("+"), amount("fld_18"), "20");
        loss.line(inner, "Cumulative investment income (total of lines 19 and 20)", sign("="), result("fld_19"), "=>", sign("-"),
                  secondView("fld_19_1", "fld_19"), "21");
        loss.caption("Cumulative net investment loss (CNIL) to December 31 of tax year");
        loss.line(outer, "line 18 minus line 21 (if negative, enter '0')", sign("="), result("fld_c"), "C");
        loss.note("If you are claiming a capital gains deduction on your return, enter the amount from line C on line 28 of Form T657.");

        Lines chart = page.lines(inner);
        chart.heading("Chart A");
        chart.gap();
        chart.line(outer, "Enter the amount from line 19900 of Schedule 3", result("fld_chartA_1"), "1");
        chart.line(outer, "Amount from line 17215 of Form T2048", sign("-"), result("fld_chartA_F17215"), "2");
        chart.line(outer, "Line 1 minus line 2", sign("="), result("fld_chartA_line3"), "3");
        chart.line(inner, "Amount from line 10700 of Schedule 3", result("fld_chartA_2"), "4");
        chart.line(inner, "Amount from line 11000 of Schedule 3", sign("+"), result("fld_chartA_3"), "5");
        chart.line(inner, "Amount from line 12400 of Schedule 3", sign("+"), result("fld_chartA_4"), "6");
        chart.line(inner, "Add lines 4 to line 6", sign("="), result("fld_chartA_line7"), "7");
        chart.line(inner,
                   {"If you reported an amount on line 19200 of Schedule 3, enter the total of the amounts from",
                    "lines 30 and 33 on Form T2017."},
                   sign("-"), amount("fld_chartA_6"), "8");
        chart.line(inner, "Line 7 plus line 8", sign("="), result("fld_chartA_7"), "9");
        /* These three cells have no field behind them. The calculation takes its rate from a
           constant in the data class, so changing this text alone changes no amount. */
        chart.line(inner, label("Inclusion rate"), sign("X"), fixedText("50%"), "10");
        chart.line(inner, "Multiply line 9 by line 10", sign("="), result("fld_chartA_8"), "11");
        chart.line(inner, "Amount from line 17216 of Form T2048", sign("-"), result("fld_chartA_F17216"), "12");
        /* The subtotal is shown once where it is worked out and once where it is subtracted. A
           negative value is shown as such, since Calculate01 does not raise this line to zero. */
        chart.line(inner, "Line 11 minus line 12", sign("="), result("fld_chartA_line13"), "=>", sign("-"),
                   secondView("fld_chartA_line13_1", "fld_chartA_line13"), "13");
        chart.line(outer, "Line 3 minus line 13 (if negative, enter '0')", sign("="), result("fld_chartA_line14"), "14");
        chart.note("Line 1 minus line 8 (if negative, enter '0'). If the amount on this line is zero, do not complete");
        chart.note("lines 10 to 13, and enter '0' on line 14. If the amount on this line includes an amount from a");
        chart.note("T3 slip, complete lines 10 to 12 below. Otherwise, enter '0' on line 13.");
        chart.gap();
        /* Typed in by the user, but the calculation replaces a negative entry with 0. */
        chart.line(inner, "Enter the amount from box 21 of all T3 slips", code("68140"), amount("fld_68140"), "15");
        chart.line(inner, "Enter the amount from box 30 of all T3 slips", sign("-"), amount("fld_Box30T3Slip"), "16");
        /* The equals sign is part of the code's text, so the line needs no separate sign cell. */
        chart.line(inner, "Line 15 minus line 16", code("68150="), result("fld_68150"), "17");
        chart.line(inner, label("Inclusion rate"), sign("X"), fixedText("50%"), "18");
        chart.line(inner, "Multiply line 17 and 18", sign("="), result("fld_chartA_16"), "=>", sign("-"),
                   secondView("fld_chartA_16_1", "fld_chartA_16"), "19");
        chart.line(outer, underlined("Additional investment income (line 14 minus line 19; if negative, enter '0')").bold(), sign("="),
                   result("fld_chartA_17"), "20");
    }
};
