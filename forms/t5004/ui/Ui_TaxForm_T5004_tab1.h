/*
 * Lays out the whole claim in one six-column grid: investor details, the shelter table and the
 * total.
 */
#pragma once

#include <forms/t5004/TaxData_T5004.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T5004_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Grid grid = page.grid({12, 80, stretching(200), 110, 116, 110});
        grid.heading("Claim for Tax Shelter Loss or Deduction");
        grid.captioned({{"Investor's name", text("fld_name").span(5)}, {"Investor's ID#", text("fld_id")}});
        grid.row(label("Investor's address").span(2), text("fld_addr").rest());
        grid.gap();
        /* The first heading spans two columns, the fixed "TS" and the number typed after it. */
        grid.row(header("Tax shelter identification number").span(2), header("Tax shelter's name"), header("Purchase date (yyyy/mm/dd)"),
                 header("Loss or deduction claimed"), header("Line from T1 return"));
        grid.rows(TaxData_T5004::shelterCount, "TS", text("fld_tsID_%1"), text("fld_tsname_%1"), date("fld_date_%1"),
                  amount("fld_amount_%1"), text("fld_line_%1"));
        /* The label spans four columns, which puts the total in the fifth, directly under the
           amounts it adds. */
        grid.row(richText("Total amount claimed  " + codeInText("67650") + " ").right().span(4), result("fld_amount_10"));
    }
};
