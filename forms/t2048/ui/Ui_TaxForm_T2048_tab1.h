/*
 * Lays out the first T2048 page: a grid that identifies the election, then Part 2 and the start of
 * Part 3 as numbered lines. Nothing is calculated here. The cells name their fields as strings, so
 * a misspelt name gets past the compiler.
 */
#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T2048_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Grid election = page.grid({300, 140});
        election.heading("Capital Gains Deduction for Qualifying Business Transfers or Qualifying Cooperative Conversions");
        election.gap();
        election.subheading("Part 1 - Information about the election");
        election.captioned({{"Identification of the QBT or QCC (BN or TN)", text("fld_qbt_1").width(140)},
                            {"Date of disposition", date("fld_qbt_date_1")}});

        Lines lines = page.lines();
        lines.heading("Part 2 - Maximum deduction for the elected amount");
        lines.line(outer, "Elected amount for the joint election", amount("fld_EleAmt_1"), "1");
        lines.line(outer, "Percentage allocated to you (%)", sign("X"), amount("fld_pcnt_1"), "2");
        lines.line(outer, "Line 1 multiplied by the percentage from line 2", sign("="), result("fld_line3_1"), "3");
        lines.line(outer, label("Inclusion rate "), sign("X"), fixedText("50%"), "4");
        lines.line(outer, {"Deduction available for the elected amount:", "line 3 multiplied by the percentage from line 4"}, sign("="),
                   result("fld_line5_1"), "5");
        lines.line(outer, "Capital gains deduction claimed in prior years at line 25395 of your return for this election, if any",
                   sign("-"), amount("fld_Prior25395"), "6");
        lines.line(outer, "Capital gains deduction available from your election: line 5 minus line 6", sign("="),
                   result("fld_CapitalGainsAvailableElection"), "7");
        lines.gap();

        lines.heading("Part 3 - Maximum deduction for capital gains in the year");
        /* Later pages repeat this figure as fld_from12700_1 and fld_from12700_2, so the three have
           to agree. */
        lines.line(outer, "Total taxable capital gains (line 12700 of your return)", result("fld_from12700"), "8");
        lines.line(outer, "Capital gains for QBT or QCC that occurred in the current year reported on Schedule 3",
                   amount("fld_currentYearCapitalGains_1"), "9");
        lines.line(outer, "Amount of 2024 reserve claimed for QBT or QCC, if any", sign("+"), amount("fld_reserveClaimed_1"), "10");
        lines.line(outer, "Line 9 plus line 10", sign("="), result("fld_Line11"), "11");
    }
};
