#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T1172New_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines(inner);
        lines.heading("Calculating the additional tax on accumulated income payments (AIPs) received during the year");
        lines.gap();

        /* The second argument is the value stored in fld_part_a: 0 is PartA here, and 1 is PartB
           on the other button. Both buttons must name the same field, since Calculate01 reads the
           choice from it alone. */
        lines.row(
            radio(
                "fld_part_a", 0,
                "Part A - Complete this part if you are the original subscriber  you acquired the former subscribers' rights as a consequence of marriage breakdown or")
                .rest());
        lines.note(
            "where there is no subscriber of the plan, you are or were the spouse or common law partner of a deceased original subscriber.");
        lines.line(
            outer,
            {"Total of all AIPs you received or had transferred by the promoter to an RRSP, PRPP, or SPP on your behalf, during the",
             "year. This amount is shown in box 040 in the 'Other Information' section of all the T4A slips issued to you for the year",
             "the payments were received"},
            code("68270"), result("fld_6827"), "1");
        lines.line(inner,
                   {"Total amounts you or your promoter contributed on your behalf to your RRSP, PRPP, or SPP or your",
                    "spouse's or common-law partner's RRSP or SPP, in the year you received the AIPs or the first 60 days",
                    "of the following year, that you deducted on line 208 of your tax return for the year you received the",
                    "AIPs. This amount cannot be more than your RRSP/PRPP deduction limit for that year"},
                   amount("fld_2"), "2");
        lines.line(inner, "Amount from line 1 or 2,  whichever is less", amount("fld_3").disabled(), "3");
        lines.line(inner,
                   {"Maximum lifetime RRSP/PRPP contribution limit that can be used to reduce or eliminate the",
                    "amount of AIPs subject to the additional tax"},
                   amount("fld_4").disabled(), "4");
        lines.line(inner,
                   {"Total of all amounts used to reduce the amount of additional tax payable on AIPs received in",
                    "previous years (if applicable). This amount is the total of the amount entered at",
                    "line 5 of all T1172 forms you filed for 1998 and at line 7 of all T1172 forms", "you filed for 1999 and later"},
                   sign("-"), amount("fld_5"), "5");
        lines.line(inner, "Line 4 minus line 5", sign("="), amount("fld_6").disabled(), "6");
        lines.line(outer, "Amount from line 3 or 6, whichever is less", sign("-"), amount("fld_7").disabled(), "7");
        lines.line(outer, "Amount of AIPs subject to the additional tax: Line 1 minus line 7", sign("="), amount("fld_8").disabled(), "8");
        lines.line(outer, label("Rate of the additional tax on AIPs"), sign("X"), fixedText(" 20%"), "9");
        lines.line(outer,
                   {"Additional tax on AIPs: Line 8 multiplied by line 9. If you were a resident of Quebec on December 31 of the year",
                    "you received the AIPs, complete Part C below. Otherwise, enter this amount on line 418 of your Schedule 1 for the",
                    "year you received the AIPs "},
                   sign("="), amount("fld_10").disabled(), "10");
        lines.gap();

        lines.row(radio("fld_part_a", 1, "Part B - Complete this part only if Part A does not apply to you").rest());
        lines.line(outer,
                   {"Total of all AIPs you received from RESPs during the year. This amount is shown in box 040 'Other information'",
                    "area of all T4A slips issued to you for the year the payments were received"},
                   code("68280"), result("fld_11"), "11");
        lines.line(outer, label("Rate of the additional tax on AIPs"), sign("X"), fixedText(" 20%"), "12");
        lines.line(outer,
                   {"Additional tax on AIPs: Line 11 multiplied by line 12. If you were a resident of Quebec on December 31 of ",
                    "the year you received the AIPs, complete Part C below. Otherwise, enter this amount on line 418 of your Schedule 1",
                    "for the year you received the AIPs"},
                   sign("="), amount("fld_13").disabled(), "13");
        lines.gap();

        /* Calculate01 sets this box from the filer's province, so a change made by hand lasts only
           until the next calculation. */
        lines.row(tick("fld_part_c",
                       "Part C - check this part only if you were a resident of Quebec on December 31 of the year you received the AIPs")
                      .rest());
        lines.line(outer, "Enter the amount from line 10 or 13, whichever applies", amount("fld_14").disabled(), "14");
        lines.line(outer, label("Adjustment for residents of Quebec"), sign("X"), fixedText(" 60%"), "15");
        lines.line(
            outer,
            {"Additional tax on AIPs: Line 14 multiplied by line 15. Enter this amount on line 41800 of your Schedule 1 for the year",
             "you received the AIPs"},
            sign("="), amount("fld_16").disabled(), "16");
    }
};
