#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T2048_tab3
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines(innermost);
        lines.heading("Chart A - Net investment loss of the year");
        lines.caption("Investment expenses");
        lines.line(inner, "Carrying charges and interest expenses (line 22100)", amount("fld_From22100Loss"), "1");
        lines.line(inner, "Net rental losses (line 12600)", sign("+"), amount("fld_From12600Loss"), "2");
        lines.line(inner, "Limited or non-active partnership losses (line 12200) other than allowable capital losses", sign("+"),
                   amount("fld_From12200Loss"), "3");
        lines.line(inner, "Limited partnership losses of other years after 1985 (line 25100)", sign("+"), amount("fld_From25100"), "4");
        lines.line(inner, "50% of exploration and development expenses (line 22400)", sign("+"), amount("fld_From22400"), "5");
        lines.line(
            inner,
            "Any other investment expenses claimed in 2025 to earn property income (see the list of 'other investment expenses' on the next page)",
            sign("+"), amount("fld_OtherExpClaimed"), "6");
        lines.line(innermost, "Line 18 of Part 3", result("fld_From25300"), "7");
        lines.line(innermost, "Line 22 of Part 3", sign("-"), result("fld_BeforeFrom21700_2"), "8");
        lines.line(innermost, "Line 7 minus line 8 (if negative enter '0')", sign("="), result("fld_PartA_Line9"), "=>", sign("+"),
                   secondView("fld_PartA_Line9_1", "fld_PartA_Line9"), "9");
        lines.line(inner, "Investment expenses: add lines 1 to 6, and line 9", sign("="), result("fld_PartA_InvestExp"), "=>", sign("+"),
                   secondView("fld_PartA_InvestExp_1", "fld_PartA_InvestExp"), "10");
        lines.gap();

        lines.caption("Investment income");
        lines.line(inner, "Investment income (lines 12000 and 12100)", amount("fld_AllInvestIncome"), "11");
        lines.line(inner, "Net rental income, including recaptured capital cost allowance (line 12600)", sign("+"),
                   amount("fld_From12600Income"), "12");
        lines.line(inner, "Net income from limited or non-active partnership (line 12200) other than taxable capital gains", sign("+"),
                   amount("fld_From12200Income"), "13");
        lines.line(
            inner,
            "Any other property income reported in 2025 (see the list of 'other property income' on the next page) including annuity payments taxable under paragraph 56(1)(d) minus the capital portion deducted under paragraph 60(a)",
            sign("+"), amount("fld_PartA_OtherPropertyIncome"), "14");
        lines.line(inner, "50% of income from the recovery of exploration and development expenses (line 13000)", sign("+"),
                   amount("fld_From13000"), "15");
        lines.line(innermost, "Line 8 of Part 3", sign("+"), result("fld_from12700_2"), "16");
        lines.line(innermost, "Line 17 of Part 3", sign("-"), result("fld_Line17_2"), "17");
        lines.line(innermost, "Line 16 minus line 17", sign("-"), result("fld_PartA_Line18"), "=>", sign("+"),
                   secondView("fld_PartA_Line18_1", "fld_PartA_Line18"), "18");
        lines.line(inner, "Investment income: Add lines 11 to 15, and line 18", sign("="), result("fld_PartA_InvtestIncome"), "=>",
                   sign("-"), secondView("fld_PartA_InvtestIncome_1", "fld_PartA_InvtestIncome"), "19");
        lines.line(outer, "Line 10 minus lines 19 (if negative enter '0')", sign("="), result("fld_PartA_NetInvestLosses"), "20");
        lines.note("If you have more than one QBT or QCC, subtract the sum of all previous amounts from line 43 of Part 4.");
    }
};
