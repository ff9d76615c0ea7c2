#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T746New_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines(inner);
        lines.line(inner,
                   {"Enter the year in which you made the unused RRSP, PRPP and SPP contributions.",
                    "If you made them in several years, complete a separate form for each year,",
                    "with lines 1 to 4 only. Then enter the total of their line 4 amounts",
                    "on line 4 of the form for the most recent year,", "and complete the rest of that form."},
                   text("fld_year1"), "1");
        lines.line(outer,
                   {"Enter the total contributions you made to your RRSPs, PRPP or SPP and to your",
                    "spouse's or common-law partner's RRSP or SPP in the year on line 1.",
                    "Include direct transfers of lump sums from RPPs, DPSPs, RRIFs, PRPPs, SPPs",
                    "or other RRSPs only if you have to report them on your return."},
                   amount("fld_line2"), "2");
        lines.line(outer, {"Enter the part of line 2 that you deducted, or will deduct,", "on your return for any year."}, sign("-"),
                   amount("fld_line3"), "3");
        lines.line(outer, {"Line 2 minus line 3.", "These are your unused contributions for the year on line 1."}, sign("="),
                   amount("fld_line4").disabled(), "4");
        lines.line(
            inner,
            {"Enter the year in which you or your spouse or common-law partner withdrew the unused contributions.",
             "To claim the deduction, the withdrawal must have been made:", "- in the year of the contribution or the following year; or",
             "- in the year of a notice of assessment or reassessment for the year", "of the contribution, or the following year."},
            text("fld_year5"), "5");
        lines.line(outer,
                   {"Enter the amount from box 20 of your T4RSP slips:", "the unused RRSP contributions withdrawn as a refund.",
                    "Report this amount on line 12900 of your return."},
                   sign("+"), amount("fld_line6"), "6");
        lines.line(outer,
                   {"Enter the amount from box 22 of your T4RSP slips.", "Do not include any amount that you designated",
                    "as a qualifying withdrawal on Form T1006.", "Report this amount on line 12900 of your return."},
                   sign("+"), amount("fld_line7"), "7");
        lines.line(outer, "Enter the amount from box 24 of your T4RIF slips.", sign("+"), amount("fld_line8"), "8");
        lines.line(
            outer,
            {"Enter the amount from box 194 of your T4A slips: the PRPP withdrawal.", "Report this amount on line 13000 of your return."},
            sign("+"), amount("fld_Box194T4A"), "9");
        /* The field's name says 16, but the cell takes box 18, as the field's comment in the data
           class also says. The name is a string here, so renaming the field means changing it in
           both places. */
        lines.line(outer,
                   {"Enter the amount from box 18 of your T4A slips, only if it is an SPP withdrawal.",
                    "Report this amount on line 13000 of your return."},
                   sign("+"), amount("fld_Box16T4A"), "10");
        lines.line(outer,
                   {"Enter the amount that you report as income for RRSP, RRIF or SPP amounts",
                    "that your spouse or common-law partner withdrew (from Form T2205).",
                    "Do not include amounts in box 26 of a T4RSP slip issued to your spouse or partner.",
                    "Report the RRSP amount on line 12900 of your return, and the SPP amount on line 13000.",
                    "Report the RRIF amount on line 11500 if you were 65 or older", "at the end of the year, and otherwise on line 13000."},
                   sign("+"), amount("fld_line9"), "11");
        lines.line(outer, {"Add lines 6 to 11.", "This is the total withdrawn in the year on line 5", "and included in your income."},
                   sign("="), amount("fld_line10").disabled(), "12");
        /* With 5,000 unused and 3,000 withdrawn, the deduction is 3,000. With 5,000 unused and
           7,000 withdrawn, it is 5,000, and the other 2,000 stays in income without a deduction. */
        lines.line(outer,
                   {"Enter the amount from line 4 or line 12, whichever is less.",
                    "This is your deduction. Enter it on line 23200 of your return."},
                   amount("fld_line11").disabled(), "13");
    }
};
