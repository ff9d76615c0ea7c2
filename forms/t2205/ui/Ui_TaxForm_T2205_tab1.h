#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T2205_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Grid names = page.grid({stretching(260), stretching(200, 2), 50, 116, 26}); // the numbers line up with the amounts below
        // The taxpayer's number is read-only here, while the partner's can be typed. Both rows
        // leave the narrow fifth column empty.
        names.row(underlined("Your name"), text("fld_Name"), label("S.I.N.").right(), text("fld_SIN").readOnly());
        names.row(underlined("Your spouse or common-law partner's name"), text("fld_SpouseName"), label("S.I.N.").right(),
                  text("fld_SpouseSIN"));

        Lines lines = page.lines(innermost);
        lines.line(inner,
                   {"Add the amounts from boxes 20, 22 and 26 of all your T4RSP slips and the SPP amounts from",
                    "box 18 of your T4A slips received from spousal or common-law partner RRSPs or SPPs",
                    "for the year you indicated above, and enter the total."},
                   amount("fld_1"), "1");
        lines.line(inner,
                   {"Enter the part of line 1 that was transferred directly to an RRSP, PRPP, SPP or RRIF, or used to buy",
                    "an annuity that cannot be commuted (converted into a lump sum at the current value)",
                    "for at least three years from the day it was bought."},
                   sign("-"), amount("fld_2"), "2");
        // Cells that Calculate01 fills are closed to typing in two ways: fields declared
        // computed() appear as disabled amounts, and those declared amount(), such as fld_8, as
        // results. The data class has no fld_3_1; that name belongs only to the second view of
        // fld_3.
        lines.line(inner, "Line 1 minus line 2", amount("fld_3").disabled(), "=>", secondView("fld_3_1", "fld_3"), "3");
        lines.line(inner,
                   {"Enter the total that your spouse or common-law partner contributed to your RRSPs and SPPs",
                    "in the year and the two preceding years."},
                   amount("fld_4"), "4");
        lines.line(inner,
                   {"Enter the part of line 4 that was contributed in the two preceding years",
                    "and included in your spouse's or common-law partner's income", "for one of those years."},
                   amount("fld_5"), "5");
        lines.line(inner, "Line 4 minus line 5", amount("fld_6").disabled(), "=>", secondView("fld_6_1", "fld_6"), "6");
        lines.line(outer, "Enter the amount from line 1.", amount("fld_7").disabled(), "7");
        lines.line(outer,
                   {"Enter the amount from line 3 or line 6, whichever is less. Your spouse or common-law partner",
                    "must report it on line 12900 of his or her Income Tax and Benefit Return."},
                   sign("-"), result("fld_8"), "8");
        lines.line(outer, "Line 7 minus line 8. Report this amount on line 12900 of your own Income Tax and Benefit Return.", sign("="),
                   result("fld_9"), "9");
        // The gap marks the change from RRSPs to RRIFs, since the page has no headings for the two
        // parts.
        lines.gap();

        lines.line(inner,
                   {"Enter the total of box 20 of all your T4RIF slips received from spousal or",
                    "common-law partner RRIFs for the year you indicated above."},
                   amount("fld_10"), "10");
        lines.line(innermost,
                   {"Enter the total of box 24 of the T4RIF slips", "received from spousal or common-law", "partner RRIFs in the year."},
                   amount("fld_11"), "11");
        lines.line(innermost,
                   {"Enter the part of line 11 that was transferred directly to a RRIF, an RRSP, a PRPP or an SPP,",
                    "or used to buy an annuity that cannot be commuted for at least three years", "from the day it was bought."},
                   sign("-"), amount("fld_12"), "12");
        lines.line(innermost, "Line 11 minus line 12", sign("="), amount("fld_13").disabled(), "=>", sign("+"),
                   secondView("fld_13_1", "fld_13"), "13");
        lines.line(inner, "Line 10 plus line 13", sign("="), amount("fld_14").disabled(), "=>", secondView("fld_14_1", "fld_14"), "14");
        lines.line(inner,
                   {"Enter the total that your spouse or common-law partner contributed to",
                    "your RRSPs or SPPs in the year and the two preceding years.",
                    "If you completed Part 1, this is the amount from line 4."},
                   amount("fld_15").disabled(), "15");
        lines.line(inner,
                   {"Enter the part of line 15 that was contributed in the two",
                    "preceding years and included in your spouse's or common-law", "partner's income for one of those years.",
                    "If you completed Part 1, this is line 5 plus line 8."},
                   sign("-"), result("fld_16"), "16");
        lines.line(inner, "Line 15 minus line 16", sign("="), amount("fld_17").disabled(), "=>", secondView("fld_17_1", "fld_17"), "17");
        lines.line(
            outer,
            {"Enter the total of boxes 16 and 20 of all T4RIF slips received from", "spousal or common-law partner RRIFs in the year."},
            amount("fld_18"), "18");
        lines.line(outer,
                   {"Enter the amount from line 14 or line 17, whichever is less. If your spouse or common-law partner",
                    "was 65 or older at the end of the year, he or she reports it on line 11500 of his or her",
                    "Income Tax and Benefit Return for that year, and otherwise on line 13000."},
                   sign("-"), result("fld_19"), "19");
        lines.line(outer,
                   {"Line 18 minus line 19. If you were 65 or older at the end of the year, report this amount",
                    "on line 11500 of your own return for that year, and otherwise on line 13000."},
                   sign("="), result("fld_20"), "20");
    }
};
