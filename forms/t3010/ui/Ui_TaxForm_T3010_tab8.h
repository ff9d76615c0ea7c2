/*
 * Lays out the rest of Schedule 6: expenditures, their breakdown by purpose, and the sections on
 * accumulated property, the disbursement quota and property not used in charitable activities.
 * Everything goes into a single Lines group, so captions, notes and gaps separate the sections
 * while the codes and amounts keep the same columns. The two totals, 4950 and 5100, are disabled
 * cells that only display a result.
 */
#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T3010_tab8
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines(inner);
        lines.caption("Expenditures:");
        lines.line(outer, "Advertising and promotion", code("4800"), amount("fld_sch6_4800"));
        lines.line(outer, "Travel and vehicle expenses", code("4810"), amount("fld_sch6_4810"));
        lines.line(outer, "Interest and bank charges", code("4820"), amount("fld_sch6_4820"));
        lines.line(outer, "Licences, memberships, and dues", code("4830"), amount("fld_sch6_4830"));
        lines.line(outer, "Office supplies and expenses", code("4840"), amount("fld_sch6_4840"));
        lines.line(outer, "Occupancy costs", code("4850"), amount("fld_sch6_4850"));
        lines.line(outer, "Professional and consulting fees", code("4860"), amount("fld_sch6_4860"));
        lines.line(outer, "Education and training for staff and volunteers", code("4870"), amount("fld_sch6_4870"));
        /* Repeats a figure from Schedule 3, code 390. It is a field of its own, and the caption
           asks for the amount to be carried over. */
        lines.line(outer, "Total expenditure on all compensation (enter the amount reported at line 390 in Schedule 3, if applicable)",
                   code("4880"), amount("fld_sch6_4880"));
        lines.line(outer, "Fair market value of all donated goods used in charitable activities", code("4890"), amount("fld_sch6_4890"));
        lines.line(outer, "Purchased supplies and assets", code("4891"), amount("fld_sch6_4891"));
        lines.line(outer, "Amortization of capitalized assets", code("4900"), amount("fld_sch6_4900"));
        lines.line(outer, "Research grants and scholarships as part of charitable activities", code("4910"), amount("fld_sch6_4910"));
        lines.line(outer, "All other expenditures not included in the amounts above (excluding gifts to qualified donees)", code("4920"),
                   amount("fld_sch6_4920"));
        /* Describes the amount at 4920 in words, so it is a text cell and lies outside the range
           4800 to 4920 that is added next. */
        lines.line(inner, "Specify type(s) of expenditures included in the amount reported at 4920", code("4930"),
                   text("fld_sch6_4930").span(4));
        /* The first total, taken before gifts to qualified donees. Those gifts are entered
           separately at 5050 and join in at 5100. */
        lines.line(outer, "Total expenditures before gifts to qualified donees (add lines 4800 to 4920)", code("4950"),
                   amount("fld_sch6_4950").disabled());
        lines.gap();
        lines.note("Of the amounts at lines 4950:");
        lines.line(inner, "(a) Total expenditures on charitable activities", code("5000"), amount("fld_sch6_5000"));
        lines.line(inner, "(b) Total expenditures on management and administration", code("5010"), amount("fld_sch6_5010"));
        lines.line(inner, "(c) Total expenditures on fundraising", code("5020"), amount("fld_sch6_5020"));
        lines.line(outer, "(d) Total other expenditures included in line 4950", code("5040"), amount("fld_sch6_5040"));
        lines.line(outer, "Total amount of gifts made to all qualified donees", code("5050"), amount("fld_sch6_5050"));
        /* Only 4950 and 5050 count here: with 90,000 and 10,000 the total is 100,000, however the
           90,000 is divided among 5000 to 5040. */
        lines.line(outer, "Total expenditures (add lines 4950 and 5050)", code("5100"), amount("fld_sch6_5100").disabled());
        lines.gap();

        lines.subheading("Other financial information");
        lines.caption("Permission to accumulate property:");
        /* The condition is printed for the reader; the two entries below stay open whether or not
           it is met. */
        lines.note("Only registered charities that have written permission to accumulate should complete this section.");
        lines.line(outer, "Enter the amount accumulated for the fiscal period, including income earned on accumulated funds", code("5500"),
                   amount("fld_sch6_5500"));
        lines.line(outer, "Enter the amount disbursed for the fiscal period for the specified purpose", code("5510"),
                   amount("fld_sch6_5510"));
        lines.gap();
        lines.caption("Permission to reduce disbursement quota:");
        lines.line(
            outer,
            "If the charity has received approval to make a reduction to its disbursement quota, enter the amount for the fiscal period",
            code("5750"), amount("fld_sch6_5750"));
        lines.gap();
        lines.caption("Property not used in charitable activities:");
        lines.note("Enter the average value of property not used for charitable activities or administration during:");
        /* The two averages cover periods of equal length, one ending where the fiscal period
           begins and the other where it ends, so they are separate entries. */
        lines.line(outer, "The 24 months before the beginning of the fiscal period", code("5900"), amount("fld_sch6_5900"));
        lines.line(outer, "The 24 months before the end of the fiscal period", code("5910"), amount("fld_sch6_5910"));
    }
};
