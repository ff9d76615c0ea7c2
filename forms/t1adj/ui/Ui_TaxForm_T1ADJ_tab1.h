/*
 * Lays out the T1ADJ page in three grids: who asks and who is authorized, the table of
 * adjustments, and the explanations with the certification. Entries are tied to CTaxData_T1ADJ by
 * field names in strings, and numbered fields by a pattern with %1.
 */
#pragma once

#include <forms/t1adj/CTaxData_T1ADJ.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T1ADJ_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Grid grid = page.grid({130, stretching(130), stretching(120), stretching(120), stretching(100)});
        grid.heading("A - Identification");
        /* The spans add up to the grid's five columns: one, one and three. */
        grid.captioned({{"S.I.N.", text("fld_SIN")}, {"Adjustment for year", text("fld_year")}, {"Full name", text("fld_name").span(3)}});
        /* The order of the buttons gives the stored number, 0 for the first and 1 for the second. */
        grid.row(label("Address:").span(2), radios("fld_bSameAddr", {"same as the return", "Or enter the address"}).rest());
        grid.captioned({{"Street address:", text("fld_addr_1").span(3)}, {"City,Province,Postal code:", text("fld_addr_2").span(2)}});
        grid.gap();
        grid.heading("B - Authorization");
        grid.row("Preparer name:", text("fld_PreparerName").rest());
        grid.captioned(
            {{"Street address:", text("fld_PreparerAddr_1").span(3)}, {"Rep. ID", text("fld_RepID")}, {"EFiler ID", text("fld_EFilerID")}});
        grid.note("Form AUT-01, Authorize a Representative for Access by Phone and Mail for the year under review");
        grid.row(radios("fld_T1013Before", {"was submitted previously", "is attached"}).rest());

        Grid table = page.grid({70, stretching(160), 116, 40, 116, 116});
        table.heading("C - Adjustment details");
        table.row(header("Line number"), header("Name of line from return or schedule"), header("Previous amount"), header("+/-"),
                  header("Amount change"), header("Revised amount"));
        /* %1 becomes the row's number, and the count comes from the data class, so the table grows
           with its array. The sign and the change cannot be typed because Calculate01 overwrites
           them. */
        table.rows(CTaxData_T1ADJ::adjustmentCount, text("fld_linenum_%1"), text("fld_linename_%1"), amount("fld_previousamt_%1"),
                   text("fld_diffsign_%1").readOnly(), result("fld_diffamt_%1"), amount("fld_revisedamt_%1"));

        Grid closing = page.grid({116, 150, 150});
        closing.caption("Other details or explanations");
        /* Gives fld_explain_1 and fld_explain_2. Both get a description because the caption stands
           apart from them, above the rows. */
        closing.rows(2, text("fld_explain_%1").describedAs("Other details or explanations").rest());
        closing.gap();
        closing.heading("D - Certification");
        closing.captioned({{"Date", date("fld_date")}, {"Home Phone", text("fld_homephone")}, {"Business Phone", text("fld_busiphone")}});
    }
};
