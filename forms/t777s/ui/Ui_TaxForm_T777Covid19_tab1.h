#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T777Covid19_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;
        /* Both uses join the address into a plain-text label, so it is shown but cannot be
           clicked. */
        const QString webAddress =
            "https://www.canada.ca/en/revenue-agency/services/tax/individuals/topics/about-your-tax-return/tax-return/completing-a-tax-return/deductions-credits-expenses/line-22900-other-employment-expenses/work-space-home-expenses.html";

        /* The block is opened with inner, the deepest column that its lines use; the second block
           needs innermost. */
        Lines claim = page.lines(inner);
        claim.heading("Statement of Employment Expenses for Working at Home Due to COVID-19");
        /* The two option rows are far apart but share a field name. Their buttons become
           fld_ws_method_0 and fld_ws_method_1 and join one group, so choosing one clears the
           other. */
        claim.row(radio("fld_ws_method", 0, "Option 1 - Temporary flat rate method").rest());
        claim.note("You may use this method to calculate your home office expenses if you worked more than 50% of the time from home for");
        claim.note("at least a month (four consecutive weeks) in tax year due to COVID-19. You can claim $2 for each day that you");
        claim.note("worked at home during that period, up to a maximum of $500.");
        claim.gap();
        /* Days are whole numbers, hence no decimals. By the printed terms, 250 days at $2 reach
           the $500 limit; the product and the limit are not worked out here. */
        claim.line(inner, "Total number of days you worked from home in tax year due to COVID-19", amount("fld_option1_days").decimals(0),
                   "X $2 =", code("9939"), result("fld_9939"));
        claim.note("Enter the result on line 22900 of your return (max. $500)");
        claim.gap();
        claim.row(radio("fld_ws_method", 1, "Option 2 - Detailed method").rest());
        claim.row(tick("fld_50Pcnt",
                       "Worked more than 50% of the time from home for a period of at least a month (four consecutive weeks) in tax year.")
                      .rest());
        /* The wrapping label counts a break after each slash and hyphen, so the long address does
           not force the grid as wide as itself. */
        claim.row(wrapped("The period can be longer than a month. For examples, go to " + webAddress).underTick().rest());
        claim.row(
            tick("fld_T2200S", "Have a completed and signed Form T2200 Short, Declaration of Conditions of Employment for Working").rest());
        /* This row continues the tick's caption above. underTick indents it by the width of the
           box and its spacing, so both parts start at the same edge. */
        claim.row(wrapped("at Home Due to COVID-19, from your employer").underTick().rest());
        claim.row(tick("fld_KeepDoc", "Kept all your supporting documents").rest());
        claim.line(outer, "Office supplies (postage, stationery, ink cartridge, etc.)", code("8810+"), amount("fld_8810"), "1");
        claim.line(inner, "Other expenses (please specify)", text("fld_9270_spec").span(2), code("9270+"), amount("fld_9270"), "2");
        claim.line(outer, "Add lines 1 and 2", sign("="), result("fld_after_9270"), "3");
        claim.line(outer, "Add work-space-in-the-home expenses (complete lines 6 to 17)", code("9945+"), result("fld_9945"), "4");
        claim.line(outer, "Total expenses: Add lines 3 and 4 (enter this amount on line 22900 of your return)", code("9368="),
                   result("fld_9368"), "5");

        Lines home = page.lines(innermost);
        home.heading("Calculation of work-space-in-the-home expenses");
        home.note("Only include the expenses you paid for the days you worked from home. For an online tool to help you");
        home.note("calculate the amount you can claim, go to " + webAddress);
        home.line(inner, "Electricity, heat, water, home internet access fees", amount("fld_home_1"), "6");
        home.line(inner, "Maintenance (cleaning supplies, light bulbs etc)", sign("+"), amount("fld_home_2"), "7");
        home.line(inner, "Home Insurance (commission employees only)", sign("+"), amount("fld_home_3"), "8");
        home.line(inner, "Property taxes (commission employees only)", sign("+"), amount("fld_home_4"), "9");
        home.line(innermost, "Other expenses (rent, etc.) (please specify)", text("fld_home_otherspec").span(2), sign("+"),
                  amount("fld_home_5"), "10");
        home.line(innermost, "Add lines 6 to 10", underlined("Subtotal").right().span(2), sign("="), result("fld_home_6"), "11");
        home.note("Enter your total employment-use-amount by two percentages");
        home.line(inner, underlined("Work space/Home space percentage %").right(), amount("fld_SpacePcnt").decimals(4), "%");
        home.line(inner, underlined("Work hours/total hours %").right(), amount("fld_TimePcnt").decimals(4), "%");
        home.line(outer, "Line 11 multiplied by the above two percentages", result("fld_EmpUseAmount"), "12");
        home.gap();
        home.line(outer, "Amount carried forward from previous year", sign("+"), result("fld_AmtCarried"), "13");
        home.line(inner, "Line 12 plus line 13", underlined("Subtotal").bold().span(2), sign("+"), result("fld_homeSubtotal"), "14");
        /* The income is an amount cell, so it can be typed in. The tick beside it is a field of
           its own, and nothing on the page ties the two. */
        home.line(innermost, "Enter your employment income (box 14 of T4)", tick("fld_ws_overwrite_11", "overwrite"), amount("fld_home_11"),
                  "15");
        home.line(inner,
                  {"Subtract the amount from line 3 and as any amount from line 20700 and line 21200",
                   "of your return that relates to this income"},
                  sign("-"), amount("fld_home_12"), "16");
        /* The second box repeats fld_IncAdjusted in the subtraction. It needs an object name of
           its own and is disabled, so the value has one source. */
        home.line(inner, "Subtotal: Line 15 minus line 16 (if negative, enter '0')", sign("="), result("fld_IncAdjusted"), "=>", sign("-"),
                  secondView("fld_IncAdjusted_1", "fld_IncAdjusted"), "17");
        home.gap();
        home.caption("Work-space-in-the-home expenses available to use in future years");
        home.line(outer, "(line 14 minus line 17; if negative, enter '0')", sign("="), result("fld_Future"), "18");
    }
};
