/*
 * Lays out Part 1, the annual gains limit, in two groups of rows: the gains down to the eligible
 * amount, then the losses set against them. A row joins a caption, a cell bound to a field by its
 * name, a printed line number and, where needed, a sign. Subtotals are built in the inner columns
 * and then move outwards. The arithmetic is stated by signs and captions and is not done here.
 */
#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T657New_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines gains = page.lines(innermost);
        gains.subheading("Part 1 - Calculating your annual gains limit for tax year");
        gains.line(outer, "Total of lines 10700, 11000, and 12400 of Schedule 3", sign("+"), amount("fld_FromSch3"), "1");
        gains.line(outer, "Total amount from line 13 of Form T2017", sign("+"), amount("fld_Line13T2017"), "2");
        gains.line(outer, "Add lines 1 and 2", sign("="), result("fld_Line3"), "3");
        gains.line(outer, label("Inclusion Rate"), sign("X"), fixedText("1/2"), "4");
        gains.line(outer, "Line 3 multiplied by the inclusion rate on line 4 (if negative, enter '0')", sign("="),
                   result("fld_AmtAfterInclusionRate"), "5");
        gains.line(outer, "Amount from line 17216 of Form T2048", sign("-"), result("fld_Line17216_FromT2048"), "6");
        gains.caption("Total taxable capital gains or losses for qualifying property");
        gains.line(outer, "Line 5 minus line 6", sign("="), result("fld_TaxCapGain"), "7");
        gains.gap();
        gains.line(outer, "Total taxable capital gains or net capital losses from line 19900 of Schedule 3", amount("fld_F19900Sch3"), "8");
        gains.line(innermost, "Amount from line 17600 on Schedule 3 (if negative, enter '0')", amount("fld_line176S3"),
                   underlined("X 1/2 ="), sign("-"), result("fld_derived_line176S3"), "9");
        gains.line(outer, "Line 8 minus line 9", sign("="), result("fld_line5minusline6"), "10");
        gains.line(outer, "Amount from line 17215 of Form T2048", sign("-"), result("fld_Line17215_FromT2048"), "11");
        gains.line(outer, "Line 10 minus line 11", sign("="), result("fld_Line12"), "12");
        gains.caption("Eligible taxable capital gains");
        gains.line(
            outer,
            "(enter the amount from line 8 or 11, whichever is less; if line 13 is zero, you cannot claim a capital gains deduction for the tax year)",
            result("fld_EglTaxCapGain"), "12");

        Lines losses = page.lines(innermost);
        losses.line(innermost, "Net capital losses of other years deducted in the tax year (line 25300 of your tax return)",
                    amount("fld_Line25300"), "14");
        losses.line(
            innermost,
            "Net capital losses of other years applied against net non-eligible taxable capital gains in this tax year (line 14 of Chart A of Form T936 for the tax year)",
            sign("-"), amount("fld_Line14ChtrAT936"), "15");
        /* The second view repeats the field in a column further out. Its first name is the view's
           own and its second is the field it shows, which must stay the same as in the result cell
           before it. */
        losses.line(innermost, "Adjusted net capital losses of other years (line 9 minus line 10; if negative, enter '0')",
                    result("fld_AdjNetCapLossOthYears"), "=>", secondView("fld_AdjNetCapLossOthYears_1", "fld_AdjNetCapLossOthYears"),
                    "16");
        losses.line(innermost, "Allowable business investment losses (line 21700 of the tax year return)", amount("fld_Line21700"), "17");
        losses.line(innermost, "Amount from line 17217 of Form T2048", sign("-"), result("fld_Line17217_FromT2048"), "18");
        losses.line(innermost, "Line 17 minus line 18", sign("="), result("fld_Line19"), "=>", secondView("fld_Line19_1", "fld_Line19"),
                    "19");
        /* The minus sign belongs to the second view, because the total losses are taken from the
           gains there. */
        losses.line(inner, "Line 11 plus line 12", sign("="), result("fld_TotalLoss"), "=>", sign("-"),
                    secondView("fld_TotalLoss_1", "fld_TotalLoss"), "20");
        losses.caption("Annual gains limit for the tax year");
        losses.line(outer, "(line 8 minus line 13; if negative, enter '0')", sign("="), result("fld_AnualGainLimit"), "18");
    }
};
