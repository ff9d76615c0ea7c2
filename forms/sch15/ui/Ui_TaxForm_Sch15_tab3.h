#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_Sch15_tab3
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines(inner);
        lines.heading("Step 3 - Calculate FHSA deduction and unused FHSA contribution available to deduct in future years (continued)");
        lines.line(outer,
                   "Your unused FHSA contributions available to deduct in future years (from your 2025 FHSA participation room statement)",
                   amount("fld_UnusedFHSA"), "52");
        lines.line(outer, "Amount from line 3", sign("+"), result("fld_Line39"), "53");
        lines.line(outer, "Line 52 plus line 53", sign("="), result("fld_Line40"), "54");
        lines.line(outer, "Amount from line 12", sign("-"), result("fld_68945_1"), "55");
        lines.line(outer, "Line 54 minus line 55", sign("="), result("fld_Line42"), "56");
        lines.caption("FHSA deduction for the tax year");
        lines.line(inner, "Enter the FHSA contributions you are deducting for 2025 (cannot more than line 51)",
                   tick("fld_20805_overwrite", "overwrite"), sign("-"), amount("fld_20805"), "57");
        lines.caption("Unused FHSA contributions available to deduct in future years");
        lines.line(outer, "Line 56 minus line 57", sign("="), result("fld_FHSAUnused"), "58");
        lines.gap();

        lines.heading("Step 4 - Did you make a Qualifying withdrawals from your FHSA?");
        lines.line(outer, "Total amount of qualifying withdrawals made in 2025 (box 20 of your 2025 T4FHSA slips)", code("68960"),
                   amount("fld_68960").tip("from T4FHSA tax slip"), "59");
        /* A yes-or-no answer, so the row ends in a tick and has no printed line number. */
        lines.line(
            outer,
            "Tick this box if the address on page 1 of your return is the same as the address of the home that you bought or built under the FHSA.",
            code("68965"), tick("fld_68965"));
    }
};
