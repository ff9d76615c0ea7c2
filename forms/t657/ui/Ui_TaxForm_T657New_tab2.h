#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T657New_tab2
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines(innermost);
        lines.subheading("Part 2 - Calculating your cumulative gains limit for the tax year");
        lines.line(outer,
                   {"Total taxable capital gains reported after 1984 and before 1992 (line 127 of your",
                    "returns for these years). Do not include reserves reported on property disposed of", "before 1985"},
                   amount("fld_13"), "1");
        lines.line(outer,
                   {"1992 and 1993 eligible taxable capital gains (line 3 in Part 1 of Form T657 or Form T657A", "for 1992 and 1993)"},
                   sign("+"), amount("fld_14"), "2");
        lines.line(outer, "1994 eligible taxable capital gains (line 5 in Part 1 of Form T657 or T657A for 1994)", sign("+"),
                   amount("fld_15"), "3");
        lines.line(outer, {"1995 eligible taxable capital gains (line 7 in Part 1 of Form T657 or line 3", "of Form T657A for 1995)"},
                   sign("+"), amount("fld_16"), "4");
        lines.line(outer, "1996 to 1999 eligible taxable capital gains (line 8 in Part 1 of Form T657 for those years)", sign("+"),
                   amount("fld_17"), "5");
        lines.line(outer, "2000 eligible taxable capital gains (line 7 in Part 1 of Form T657 for 2000)", sign("+"), amount("fld_18"), "6");
        lines.line(inner, "2001 eligible taxable capital gains (line 8 in Part 1 of Form T657 for 2001)", sign("+"),
                   amount("fld_taxcapitalgain_y2001"), "7");
        lines.line(
            outer,
            "2002 to 2024 eligible taxable capital gains (line 10 in Part 1 of Form T657 for 2002 to 2017 or line 8 in Part 1 of Form T657 for 2018 and later years)",
            sign("+"), amount("fld_CapGainTo2014"), "8");
        lines.line(outer, underlined("Cumulative eligible taxable capital gains (total of lines 1 to 8)").bold(), sign("="),
                   result("fld_CumElgTaxCapGain"), "9");
        lines.gap();
        lines.line(
            inner,
            {"Allowable capital losses claimed in 1985 (amount shown in brackets on line 127 of your", "1985 return; maximum of $2,000)"},
            amount("fld_F127LossY1985"), "10");
        lines.line(innermost, "Allowable business investment losses claimed after 1984 (line 217/21700 on your prior returns)",
                   amount("fld_F21700PriorYears"), "11");
        lines.line(innermost, "", sign("-"), amount("fld_Ln17217PriorY"), "12");
        lines.line(innermost, "", sign("="), result("fld_ReducedF21700"), "=>", sign("+"),
                   secondView("fld_ReducedF21700_1", "fld_ReducedF21700"), "13");
        lines.line(
            inner,
            "Net capital losses of other years claimed after 1984 and before this tax year (enter the total of amounts in column G of Chart 1 on the last page)",
            sign("+"), amount("fld_ColGChtr1"), "14");
        /* A result cell, since the figure is carried over from Part 1 and not entered a second
           time. */
        lines.line(inner, {"Total losses used to calculate your annual gains limit for this tax year", "(from line 17 of Part 1 above)"},
                   sign("+"), result("fld_24"), "13");
        lines.line(inner,
                   {"Cumulative net investment loss to December 31 of the tax year", "(line C in Part 3 of Form T936 for the tax year)"},
                   sign("+"), amount("fld_LineCT936"), "14");
        /* Deductions claimed in earlier years count here alongside the losses, because they have
           already used up part of the cumulative gains. */
        lines.line(inner,
                   {"Total capital gains deductions claimed after 1984 and before the tax year",
                    "(line 254 on your returns for 1985 to 2018 and line 25400 of your returns for 2019 and later years)"},
                   sign("+"), amount("fld_26"), "15");
        lines.line(inner, "Total of lines 10 to 15", sign("="), result("fld_27"), "=>", sign("-"), secondView("fld_27_1", "fld_27"), "16");
        lines.line(outer, "Cumulative gains limit for the tax year (line 9 minus line 16; if negative, enter '0')", sign("="),
                   result("fld_CumGainLimit"), "17");
        lines.note(
            "If line 31 is zero, do not complete the rest of this form, because you cannot claim a capital gains deduction for the tax year.");
    }
};
