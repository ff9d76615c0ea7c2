/*
 * Lays out Parts A and B, which turn the year's expenditures into a refundable credit A and a
 * non-refundable credit F. The rows only place text and cells. A cell finds its value through the
 * field name given as a string, so that string must match the name declared in TaxData_T2038New.
 * The products and totals are calculated elsewhere, and Part D picks up A and F on the next page.
 */
#pragma once

#include <forms/t2038/TaxData_T2038New.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T2038New_tab1
{
    /* Rows appear in the order of these calls. The string at the end of a row is the number or
       letter by which other captions refer to it, so moving or renumbering a row means changing
       those captions too. */
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines(inner);
        lines.heading("Part A - Calculating the current year refundable ITC");
        lines.gap();
        lines.subheading("Scientific research and experimental development");
        /* The rate is a printed mark and multiplies nothing, so a new rate has to be changed in
           the calculation as well. By the caption, 10,000 of expenditures gives 1,500 as amount 1. */
        lines.line(
            inner,
            "ITC for qualified expenditures for SR&ED (amount from line 559 of Form T661 plus applicable amount from box 40* of your T3 slip, minus amounts from lines 67130 and 67135)",
            code("67120"), amount("fld_6712"), rate("x 0.15 ="), result("fld_6712_a"), "1");
        lines.line(inner, "80% of total contributions made to agricultural organizations for SR-ED", code("67130"), amount("fld_6715"),
                   rate("x 0.15 ="), result("fld_6715_a"), "2");
        /* This is already a credit and not an expenditure, so the row has no rate and the amount
           enters total A in full. */
        lines.line(outer, "ITC allocated from a partnership for SR-ED from boxes 186,187 and 189 of the T5013 slips", code("67135"),
                   amount("fld_6725"), "3");
        lines.subheading("Qualified property");
        lines.line(inner, {"ITC for total investments in qualified property (include applicable", "amount from box 41* of your T3 slip)"},
                   code("67140"), amount("fld_6714"), rate("x 0.10 ="), result("fld_6714_a"), "4");
        lines.line(outer, "Total current-year refundable credits (add amounts 1 to 4)", result("fld_a"), "A");
        lines.note("Enter amount A in column 2 in Part D");
        lines.gap();

        lines.heading("Part B - Calculating the current year non-refundable ITC");
        lines.gap();
        lines.subheading("Mineral exploration tax credit (METC)");
        lines.line(inner,
                   {"Total of your flow-through mining expenditures related to mineral",
                    "exploration tax credit (also referred to as renounced Canadian",
                    "exploration expenses) from the appropriate line in Part IV of",
                    "Form T1229, Statement of resource expenses and depletion allowance"},
                   amount("fld_ws_6717_from_T1229"));
        lines.line(inner, "Other amounts", sign("+"), amount("fld_ws_6717_other"));
        /* The row has no caption of its own, so describedAs supplies a name for both results. */
        lines.line(inner, "", code("67170"), result("fld_6717").describedAs("Line 67170"), rate("X 0.15 ="),
                   result("fld_67170_a").describedAs("Amount B"), "B");
        lines.subheading("Criticla mineral exploration tax credit (CMETC)");
        lines.line(inner,
                   {"Total of your flow-through mining expenditures related to critical",
                    "mineral exploration tax credit (also referred to as renounced",
                    "Canadian exploration expenses) from the appropriate line in Part IV",
                    "of Form 1229, Statement of resource expenses and depletion allowance"},
                   amount("fld_ws_67175_from_T1229"));
        lines.line(inner, "Other amounts", sign("+"), amount("fld_ws_67175_other"));
        lines.line(inner, "", code("67175"), result("fld_67175").describedAs("Line 67175"), rate("X 0.30 ="),
                   result("fld_67175_a").describedAs("Amount C"), "C");

        /* The three widths belong to the columns SIN or name, trade and salary. Rows in this grid
           must fill or skip three columns. */
        Grid table = page.grid({200, 240, 160});
        table.subheading("Apprenticeship job creation tax credit (AJCTC)");
        table.caption("Table 1 - Calculation of total Apprenticeship job creation tax credit");
        table.row(header("1"), header("2"), header("3"));
        table.row(label("SIN or apprentice name").centred(), label("Name of eligible trade").centred(),
                  label("The lesser of eligible salary and wages").centred());
        /* Skipping two columns puts the maximum under the salary heading. It is a label only and
           limits no entry. */
        table.row(skip(2), label("(max $20,000)").centred());
        /* The %1 stands for the row number, as in the names of the Apprentice fields. The count
           comes from the data class, so the table and the stored rows stay equally long. */
        table.rows(TaxData_T2038New::apprenticeCount, text("fld_6718_SIN_%1"), text("fld_6718_TradeName_%1"), amount("fld_6718_salary_%1"));

        /* A new block of lines is needed after the grid. It is opened at the innermost level
           because the two repayment rows below use it. */
        Lines totals = page.lines(innermost);
        totals.line(inner,
                    {"Total apprenticeship job creation tax credit",
                     "(Total of amounts in column 3 plus applicable amount from box 41 of your T3 slip)"},
                    code("67180"), result("fld_67180"), rate("X 0.10 ="), result("fld_67180_a"), "D");
        totals.caption("Repayment of assistance for SR&ED");
        /* Repayments are split by the year of the expenditure because the rates differ: 1,000 at
           20% is 200, and 2,000 at 15% is 300, which makes E 500. The numbers 1 and 2 start afresh
           here and are not those of Part A. */
        totals.line(
            innermost,
            "Repayment of assistance that reduced qualified SR&ED expenditures incurred in 2014 and prior years (amount from line 560 of Form T661)",
            code("67184"), amount("fld_67184"), rate("X 0.20 ="), result("fld_67184_a"), "1");
        totals.line(
            innermost,
            "Repayment of assistance that reduced qualified SR&ED expenditures incurred in 2015 and subsequent years (amount from line 560 of Form T661)",
            code("67185"), amount("fld_67185"), rate("X 0.15 ="), result("fld_67185_a"), "2");
        /* The second view shows the same field again in the outer column. Its first argument names
           the extra cell and its second the field, so the data class has no fld_RepaySRED_1. */
        totals.line(inner, "Total repayment of assistance for SR&ED (add amounts 1 and 2)", result("fld_RepaySRED"), "=>",
                    secondView("fld_RepaySRED_1", "fld_RepaySRED"), "E");
        totals.line(outer, underlined("Total current-year non-refundable tax credits").bold(), result("fld_LineF"), "F");
        totals.note("add amounts B, C, D and E, Enter amount F in amount 3 in Part D");
    }
};
