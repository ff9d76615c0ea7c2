#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_Sch15_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines(innermost);
        lines.heading("Step 1 - Did you open an FHSA in 2025");
        /* The two strings are one label broken over two lines, and the tick belongs to both. It
           also switches on the checks between amounts in Validate. */
        lines.line(outer,
                   {"Tick this box if you opened your first FHSA in 2025 or became a successor holder in 2025 and",
                    "did not open another FHSA of your own in 2025 or a prior year."},
                   code("68930"), tick("fld_68930"));
        lines.note("If you also made FHSA  contributions, transfers, or withdrawals in 2025, ontinue at Step 2");
        lines.gap();

        lines.heading("Step 2 - Calculate your annual FHSA limit for the tax year");
        /* The tip tells the user to copy the amount from a slip; the field remains an ordinary
           entry. */
        lines.line(outer, "Total contributions made to your FHSAs in 2025 (box 18 of your 2025 T4FHSA slips)", code("68935"),
                   amount("fld_68935").tip("from T4FHSA tax slip"), "1");
        lines.line(outer, "Total contributions made to your FHSAs after your first qualifying withdrawal", code("68940-"),
                   amount("fld_68940"), "2");
        lines.line(outer, "Line 1 minus line 2 (if negative, enter '0')", sign("="), result("fld_AfterF68940"), "3");
        lines.line(outer, "Variable 'B' amount of your annual FHSA limit for 2024 (from your 2025 FHSA participation room statement)",
                   sign("+"), amount("fld_VarB"), "4");
        lines.line(outer, "Line 3 plus line 4", sign("="), result("fld_b4_F68945"), "5");
        lines.gap();

        lines.line(inner, "Total amount of designated withdrawals from your FHSAs made in 2025 (box 38 of T4FHSA slips)", code("68945"),
                   amount("fld_68945").tip("from T4FHSA tax slip"), "6");
        lines.line(innermost, "Total contributions made to your FHSAs in 2024 (from your 2025 FHSA participation room statement)",
                   amount("fld_ln7"), "7");
        lines.line(
            innermost,
            "Contributions to your FHSAs in 2024 before your first qualifying withdrawal (from your 2025 FHSA participation room statement)",
            sign("-"), amount("fld_ln8"), "8");
        lines.line(innermost, "Line 7 minus line 8", sign("="), result("fld_ln9"), "9");
        lines.line(innermost, "Amount from line 2", sign("+"), result("fld_ln10"), "10");
        lines.line(innermost, "Line 9 plus line 10", sign("="), result("fld_ln11"), "=>", sign("-"), secondView("fld_ln11_1", "fld_ln11"),
                   "11");
        lines.line(inner, "Line 6 minus line 11 (if negative, enter '0')", sign("="), result("fld_ln12"), "=>", sign("-"),
                   secondView("fld_ln12_1", "fld_ln12"), "12");
        lines.line(outer, "Line 5 minus line 12 (if negative, enter '0')", sign("="), result("fld_ContriAvail"), "13");
        lines.gap();

        lines.line(outer, "", fixedText("8,000.00"), "14");
        lines.line(outer, "Your FHSA carryforward for 2025 (from your 2025 FHSA participation room statement)", sign("+"),
                   amount("fld_CaryFwd"), "15");
        lines.line(outer, "Line 14 plus line 15", sign("="), result("fld_Line10"), "16");
        lines.gap();

        lines.line(
            inner,
            "Total transfers from your RRSPs to your FHSAs in 2024 and prior years (from your 2025 FHSA participation room statement)",
            amount("fld_ToFHSALastY"), "17");
        lines.line(inner, "Total transfers from RRSP to FHSAs in 2025 (boxes 32 and 34 of your T4FHSA slips)", code("68950+"),
                   amount("fld_68950").tip("from T4FHSA tax slip"), "18");
        lines.line(inner, "Line 17 plus line 18", sign("="), result("fld_ToFHSATotal"), "=>",
                   secondView("fld_ToFHSATotal_1", "fld_ToFHSATotal"), "19");
        lines.line(
            inner,
            "Total designated transfers from your FHSAs to your RRSPs or RRIFs in 2024 and prior years (from your 2025 participation room statement)",
            amount("fld_ToRRSPLastY"), "20");
        lines.line(inner, "Total designated transfers from your FHSA to your RRSPs or RRIFs in 2025 (box 36 of your 2025 T4FHSA slips)",
                   code("68955+"), amount("fld_68955").tip("from T4FHSA tax slip"), "21");
        lines.line(inner, "Line 20 plus line 21.", sign("="), result("fld_ToRRSPTotal"), "=>", sign("-"),
                   secondView("fld_ToRRSPTotal_1", "fld_ToRRSPTotal"), "22");
        lines.caption("Net RRSP-to-FHSA transfer amount");
        /* The label has no zero rule because the result may be negative: 2,000 moved in and 3,000
           moved out give -1,000. */
        lines.line(outer, "Line 19 minus line 22", sign("="), result("fld_NetToFHSA"), "23");
    }
};
