#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_InstalmentCalc_tab2
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines(inner);
        lines.heading("CPP and EI payable on self-employment and other earnings");
        lines.line(inner, "Canada Pension Plan contributions payable on self-employment and other earnings (line 42100)", sign("+"),
                   result("fld_42100"), "23");
        lines.line(inner, "Employment insurance premiums payable on self-employment and other eligible earnings (line 42120)", sign("+"),
                   result("fld_42120"), "24");
        lines.line(outer, "Total amount due (add lines 22 to 24)", sign("="), result("fld_TotalOwing"), "25");
        lines.note(
            "If your net tax owing (line 22) is $3,000 or less ($1,800 or less if you live in Quebec), you do not have to pay tax by instalments.");

        /* Five columns: a narrow indent and four payment columns, which the three schedules share. */
        Grid payments = page.grid({20, 116, 116, 116, 116});
        payments.note("Instalment payments (if you are not a farmer or a fisher)");
        /* The literals 0 to 3 are the values of TaxData_InstalmentCalc::PayOption, so a change to
           that enum has to be made here as well. */
        payments.row(radio("fld_PayOption", 0, "Don't calculate instalment").rest());
        payments.gap();

        payments.row(radio("fld_PayOption", 1, "Instalment payments to be made on the following dates (line 25 divided by 4):").rest());
        payments.row(skip(), header("March 15"), header("June 15"), header("September 15"), header("December 15"));
        payments.row(skip(), result("fld_PayMarch15_1"), result("fld_PayIune15_1"), result("fld_PaySep15_1"), result("fld_PayDec15_1"));
        payments.gap();

        payments.row(radio("fld_PayOption", 2, "Instalment reminder for September and December").rest());
        payments.note(
            "If your reminder only states instalment payments for September and December 2024, you will need to make two payments for the whole year on the following dates: 75% of the total (line 25 multiplied by 75%) on September 15 and 25% (line 25 multiplied by 25%) on December 15.");
        payments.row(skip(3), header("September 15"), header("December 15"));
        payments.row(skip(3), result("fld_PaySep15_2"), result("fld_PayDec15_2"));
        payments.gap();

        payments.row(radio("fld_PayOption", 3, "Farmers and fishers").rest());
        payments.note("If you are a farmer or a fisher, you only have to make one instalment payment (line 25 multiplied by 66%):");
        payments.row(skip(4), header("December 31"));
        payments.row(skip(4), result("fld_PayDec15_3"));
    }
};
