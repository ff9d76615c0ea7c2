#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_Sch15_tab2
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines(inner);
        lines.heading("Step 2: Calculate your annual FHSA limit for 2025 (continued)");
        lines.gap();
        lines.line(outer, "Amount from line 23", result("fld_NetToFHSA_1"), "24");
        lines.line(inner, "Amount from line 17", result("fld_ToFHSALastY_1"), "25");
        lines.line(inner, "Amount from line 20", sign("-"), result("fld_ToRRSPLastY_1"), "26");
        lines.line(inner, "Net RRSP-to-FHSA transfer amount for 2024: Line 25 minus line 26", sign("="), result("fld_NetToFHSALastY"),
                   "27");
        lines.line(inner, "Variable 'H' amount of your annual FHSA limit for 2024 (from your 2025 FHSA participation room statement)",
                   sign("-"), amount("fld_ln28"), "28");
        lines.line(inner, "Line 27 minus line 28 (if negative, enter '0')", sign("="), result("fld_ln29"), "29");
        lines.gap();

        /* A literal with no field name, so editing this text does not by itself change the sum in
           fld_ln32. */
        lines.line(inner, "", fixedText("$8000.00"), "30");
        lines.line(inner, "Your FHSA carryforward for 2024 (from your 2024 FHSA participation room statement)", sign("+"),
                   amount("fld_ln31"), "31");
        lines.line(inner, "Line 30 plus line 31", sign("="), result("fld_ln32"), "32");
        lines.line(inner, "Enter whichever is less: amount from line 29 or line 32", result("fld_ln33"), "33");
        lines.line(inner, "Variable 'F' amount of your annual FHSA limit for 2024 (from your 2025 FHSA participation room statement)",
                   sign("+"), amount("fld_VarF"), "34");
        lines.line(inner, "Line 33 plus line 34", sign("="), result("fld_AllowedToFHSALastY"), "=>", sign("-"),
                   secondView("fld_AllowedToFHSALastY_1", "fld_AllowedToFHSALastY"), "35");
        lines.line(outer, "Line 24 minus line 35", sign("="), result("fld_Line22"), "36");
        lines.gap();

        lines.line(outer, "Amount from line 16 of the previous page", result("fld_Line23"), "37");
        lines.line(outer, "Amount from line 36", sign("-"), result("fld_Line24"), "38");
        lines.line(outer, "Line 37 minus line 38 (if negative, enter '0')", sign("="), result("fld_Line25"), "39");
        lines.line(inner, "Enter whichever is less: line 13 or line 39", underlined("Annual FHSA limit").bold().right().span(2),
                   result("fld_FHSALimit"), "40");
        lines.gap();

        lines.heading("Step 3 - Calculate FHSA deduction and unused FHSA contribution available to deduct in future years ");
        lines.line(outer, "Annual FHSA limit from line 40.", result("fld_FHSALimit_1"), "41");
        lines.line(outer, "Your annual FHSA limit for 2024 (from your 2025 FHSA participation room statement)", sign("+"),
                   amount("fld_FHSALimitLastY"), "42");
        lines.line(outer, "Line 41 plus line 42", sign("="), result("fld_Line29"), "43");
        lines.line(outer, "Your FHSA deduction for 2024 (from your 2025 FHSA participation room statement)", sign("-"),
                   amount("fld_FHSADeductionLastY"), "44");
        lines.line(outer, "Line 43 minus line 44", sign("="), result("fld_Line31"), "45");
        lines.line(outer, label("Lifetime FHSA limit"), fixedText("40,000.00"), "46");
        lines.line(outer, "Your FHSA deduction limit from line 44", sign("-"), result("fld_from30"), "47");
        lines.line(outer, "Line 46 minus line 47.", sign("="), result("fld_FHSALeftover"), "48");
        lines.line(outer, "Net RRSP-to-FHSA transfer amount from line 24", sign("-"), result("fld_NetToFHSA_2"), "49");
        lines.line(outer, "Line 48 minus line 49.", sign("="), result("fld_FHSARoom"), "50");
        lines.caption("Maximum FHSA deduction available");
        lines.line(outer, "Amount from line 45 or 50, whichever is less.", sign("="), result("fld_FHSAMaxDed"), "51");
    }
};
