/*
 * Builds the Schedule 12 page: a table of expenses with its total, then numbered lines that lead
 * from the total to the credit. The table takes its row count from the data class, and cells find
 * their fields by name, so those names must match the ones declared there.
 */
#pragma once

#include <forms/sch12/TaxData_Sch12_MultigHomeReno.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_Sch12_MultigHomeReno_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Grid table = page.grid({116, stretching(130), 130, stretching(130), 116, 26}); // the amounts line up with those below
        table.row(wrapped("Multigenerational Home Renovation Tax Credit").bold(12).centred().rest());
        table.gap();
        table.heading("Step 1 - Calculating your qualifying expenditures");
        // Description is two rows tall, so the next header row gives no cell for it and its last
        // cell still lands in the amount column.
        table.row("Date on sales", header("Vendor or contractor").span(2), header("Description").tall(2), "Amount paid");
        table.row("slip or contract", header("Name"), header("GST/HST No."), "(including tax)");
        // Each row puts its number in place of %1, as the data class does for its fields. The
        // shared expenseCount keeps table and array the same length.
        table.rows(TaxData_Sch12_MultigHomeReno::expenseCount, date("fld_date_%1"), text("fld_SupplierName_%1"), text("fld_GSTNumber_%1"),
                   text("fld_Desc_%1"), amount("fld_Amount_%1"));
        // The label spans the four columns before the amounts, which puts the total right under
        // them.
        table.row(label("Total qualifying expenditures").bold().span(4), result("fld_TotalAmount"));

        Lines lines = page.lines(inner);
        lines.line(
            outer,
            "Any amount that can reasonably be considered to be reimbursed (including government assistance received or receivable) included in the amount on line 1",
            sign("-"), amount("fld_Reimbursed"), "2");
        lines.line(outer, "Line 1 minus line 2 (maximum $50,000 per qualifying renovation)", sign("="), result("fld_3"), "3");
        lines.line(inner, label("Maximum amount per qualifying renovation"), fixedText("50,000.00"), "4");
        lines.line(inner, "Amount of the amount claimed by other eligible individuals", sign("-"), amount("fld_OtherClaimed"), "5");
        lines.line(inner, "Line 4 minus line 5", sign("="), result("fld_Avail"), "6");
        lines.line(outer, "Your qualifying expenditures for the qualifying renovation", result("fld_QualAmt"), "7");
        lines.note("Enter whichever is less: amount from line 3 or line 6");
        lines.gap();

        lines.heading("Step 2 - Calculating your MHRTC");
        lines.line(outer, "Total qualifying expenditures", code("45354"), result("fld_45354"), "8");
        lines.line(outer, label("Applicable rate"), sign("X"), fixedText("14.5%"), "9");
        lines.line(outer, "Multigenerational home renovation tax credit", sign("="), result("fld_45355"), "10");
        lines.note("Enter this amount on line 45355 of your tax return.");
    }
};
