/*
 * Lays out the residency question as four radio buttons that share fld_17700. The second argument
 * of a button is the Residency value it stores, not the printed number: a factual resident reads 5
 * but is stored as 2.
 */
#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T1248SchD_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Grid grid = page.grid({420, 44, 90});
        grid.heading("Your Residency Status");
        grid.note("Tick the box below that applies to you");
        grid.gap();
        grid.row(underlined("- You were a Non-Resident of Canada"), code("17700"), radio("fld_17700", 0, "1 - Yes"));
        grid.row(underlined("- You were a Deemed Non-Resident of Canada"), code("17700"), radio("fld_17700", 1, "2 - Yes"));
        grid.row(underlined("- You were a Factual resident of Canada"), code("17700"), radio("fld_17700", 2, "5 - Yes"));
        grid.gap();
        grid.row(underlined("- This form is not applicable to you.").span(2), radio("fld_17700", 3, "- Yes"));
    }
};
