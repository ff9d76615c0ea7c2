/*
 * Lays out Parts 1 and 2 of the form, the year's investment expenses and income, as two blocks of
 * numbered lines. Nothing is computed here: the data class fills the read-only results by field
 * name, and the few amount cells take what the user types. The totals A and B go on to Part 3 on
 * the next page.
 */
#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T936New_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        /* No column is named, as the lines of this block stand in outer alone. */
        Lines expenses = page.lines();
        expenses.heading("Part 1 - Investment expenses claimed on your return");
        expenses.gap();
        /* The first line of a sum has no sign; the later ones show a plus, either in a sign cell
           or at the end of the code. */
        expenses.line(outer, "Carrying charges and interest expenses (from line 22100)", result("fld_1"), "1");
        expenses.line(outer, "Net rental losses (from line 12600)", sign("+"), result("fld_2"), "2");
        expenses.line(outer, "Limited or non-active partnership losses (from line 12200) other than allowable capital losses", sign("+"),
                      result("fld_3"), "3");
        expenses.line(outer, "Limited partnership losses of other years after 1985 (from line 25100) ", sign("+"), result("fld_4"), "4");
        expenses.line(outer, "50% of exploration and development expenses (from line 22400)", sign("+"), result("fld_5"), "5");
        /* An amount cell, because this line is typed in, unlike its neighbours. Its printed code
           is the one under which WriteNetfile passes the field on. */
        expenses.line(outer,
                      {"Any other investment expenses claimed in tax year to earn property income",
                       "(see the list of other investment expenses below)"},
                      code("68080+"), amount("fld_6808"), "6");
        /* The strings in braces are parts of one caption, which share a single amount box. */
        expenses.line(outer,
                      {"Additional investment expenses: If you did not complete Chart A on page 3 of this form, enter 0",
                       "Otherwise, enter the lesser of line 14 in Chart A or the amount you claimed on", "line 25300 of your return"},
                      sign("+"), result("fld_7"), "7");
        expenses.line(outer, underlined("Total investment expenses claimed in tax year (total of lines 1 to 7)").bold(), sign("="),
                      result("fld_a"), "A");

        Lines income = page.lines();
        income.heading("Part 2 - Investment income reported on your return");
        income.gap();
        income.line(outer, "Investment income (from lines 12000 and 12100) ", result("fld_8"), "8");
        income.line(outer, "Net rental income, including recaptured capital cost allowance (from line 12600)", sign("+"), result("fld_9"),
                    "9");
        income.line(outer, {"Net income from limited or non-active partnership (from line 12200) other than taxable", "capital gains"},
                    sign("+"), result("fld_10"), "10");
        income.line(outer,
                    {"Any other property income reported in tax year (see the list of other property income below),",
                     "including annuity payments taxable under paragraph 56(1)(d) minus the capital portion",
                     "deducted under paragraph 60(a)"},
                    code("68100+"), amount("fld_6810"), "11");
        /* Typed in as the half already taken: Calculate01 adds it to line B without applying a
           rate, so 400 recovered is entered as 200. */
        income.line(outer, "50% of income from the recovery of exploration and development expenses (from line 13000)", code("68110+"),
                    amount("fld_6811"), "12");
        income.line(outer,
                    {"Additional investment income: If you did not complete Chart A on the back of this form, enter '0'.",
                     "Otherwise, enter the amount from line 14 in Chart A"},
                    sign("+"), result("fld_13"), "13");
        income.line(outer, underlined("Total investment income reported in tax year (total of lines 8 to 13)").bold(), sign("="),
                    result("fld_b"), "B");
    }
};
