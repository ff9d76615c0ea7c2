#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T2048_tab2
{
    void setupUi(PageBuilder& page)
    {
        /* Parts 3 and 4 indent down to the innermost column and ask for it here, whereas the first
           page uses only the outer column and passes no argument. */
        part3(page.lines(cells::innermost));
        part4(page.lines(cells::innermost));
        part5(page.grid({cells::stretching(160), 116, 64, 116, 64, 116, 26}));
    }

    static void part3(Lines lines)
    {
        using namespace cells;

        lines.heading("Part 3 - Maximum deduction for capital gains in the year (continued)");
        lines.line(outer, "Amount from line 11 of the previous page", result("fld_Line11_1"), "12");
        lines.line(outer, "Amount of 2025 reserve claimed for the QBT or QCC, if any", sign("-"), amount("fld_reserveClaimed_2"), "13");
        lines.line(outer, "Total capital gains for the QBT or QCC: line 12 minus line 13", sign("="), result("fld_QBTCapitalGain"), "14");
        lines.line(outer, label("Inclusion rate"), sign("X"), fixedText("50%"), "15");
        lines.line(outer, {"Taxable capital gains for QBT or QCC only:", "line 14 multiplied by the inclusion rate on line 15"}, sign("="),
                   result("fld_Line16"), "16");
        lines.line(outer, "Enter whichever is less: amount from line 8 or line 16.", sign("="), result("fld_Line17"), "17");
        lines.line(inner, "Net capital losses of other years (line 25300 of your return)", result("fld_25300"), "18");
        lines.line(innermost, "Amount from line 8", result("fld_from12700_1"), "19");
        lines.line(innermost, "Amount from line 17", sign("-"), result("fld_Line17_1"), "20");
        lines.line(innermost, "Line 19 minus line 20 (if negative enter '0')", sign("="), result("fld_Line21"), "=>", sign("-"),
                   secondView("fld_Line21_1", "fld_Line21"), "21");
        lines.line(inner, "Line 18 minus line 21 (if negative enter '0')", sign("="), result("fld_BeforeFrom21700"), "22");
        lines.line(inner, "Allowable business investment loss (ABIL) for the year", sign("+"), result("fld_From21700"), "23");
        lines.line(
            inner,
            "Net investment loss for the year: If you have investment expenses in last year, complete Chart A on page 4 and enter the amount from line 20 of Chart A. Otherwise, enter '0'.",
            sign("+"), result("fld_NetInvestLoss"), "24");
        lines.line(inner, "Add lines 22, 23, and 24", sign("="), result("fld_AfterNetInvestLoss"), "=>", sign("-"),
                   secondView("fld_AfterNetInvestLoss_1", "fld_AfterNetInvestLoss"), "25");
        lines.line(outer, "Line 17 minus line 25", sign("="), result("fld_Line26"), "26");
        lines.caption("Eligible capital gains deduction for QBT or QCC");
        /* Unlike the lines above it, this one is an amount() cell with an overwrite tick, since
           the claim may be all or only part of what is available. Part 4 starts from the amount
           that stands here. */
        lines.line(inner, "Enter whichever is less: amount from line 7 or line 26", tick("fld_overwrite_25395", "overwrite"),
                   amount("fld_25395"), "27");
        lines.note("Enter all or part of the amount you want to claim on line 25395 of your return.");
    }

    static void part4(Lines lines)
    {
        using namespace cells;

        lines.heading("Part 4 - Allocation of amounts");
        lines.line(inner, "Enter whichever is less: amount from line 7 or line 17", result("fld_Line28"), "28");
        lines.line(inner, "Amount from line 27", sign("-"), result("fld_25395_1"), "29");
        lines.line(inner, "Line 28 minus line 29", sign("="), result("fld_ReductionAmt"), "=>", sign("-"),
                   secondView("fld_ReductionAmt_1", "fld_ReductionAmt"), "30");
        lines.line(inner, "Amount from line 30", sign("-"), result("fld_ReductionAmt_2"), "31");
        lines.line(inner, "Amount claimed on line 25395 of your return for this QBT or QCC.", sign("+"), result("fld_ClaimPart"), "32");
        lines.caption("Gains for which a capital gain deduction is being claimed");
        lines.line(inner, "Line 31 plus line 32", sign("="), result("fld_GainsForDeduction"), "33");
        lines.line(outer, "Amount from line 22", sign("-"), result("fld_BeforeFrom21700_1"), "34");
        lines.line(
            outer,
            "Line 30 minus line 34, if negative enter '0'. (if the total is '0', enter '0' at line 42 and 43 and continue to the next step)",
            sign("="), result("fld_Line35"), "35");
        lines.line(inner, "Amount from line 35", result("fld_Line35_1"), "36");
        lines.line(innermost, "Amount from line 23", result("fld_From21700_1"), "37");
        lines.line(innermost, "Amount from line 24", sign("+"), result("fld_NetInvestLoss_1"), "38");
        lines.line(innermost, "Line 37 plus line 38", sign("="), result("fld_Line39"), "/", secondView("fld_Line39_1", "fld_Line39"), "39");
        lines.line(inner, "Line 36 divided by line 39", sign("="), result("fld_Line40"), "40");
        lines.line(inner, "Amount from line 37", sign("X"), result("fld_From21700_2"), "41");
        lines.caption("ABIL reduction");
        lines.line(inner, "Line 40 multiplied by line 41", sign("="), result("fld_ABILReduction"), "=>", sign("-"),
                   secondView("fld_ABILReduction_1", "fld_ABILReduction"), "42");
        lines.caption("Net investment loss reduction");
        lines.line(outer, "Line 35 minus line 42", sign("="), result("fld_NetInvestLossReduction"), "43");
    }

    static void part5(Grid grid)
    {
        using namespace cells;

        /* Builds one lettered section and derives its four field names from the line code: "17211"
           gives fld_17211_Disposition1 to fld_17211_Disposition3, and fld_17211 for the total.
           Changing a code therefore also changes which fields the section shows. */
        const auto section = [&grid](const QString& heading, const QString& source, const QString& lineCode, const QString& letter) {
            const QString total = "fld_" + lineCode;
            grid.caption(heading);
            grid.row(wrapped(source), amount(total + "_Disposition1"), label("+").centred(), amount(total + "_Disposition2"),
                     label("+").centred(), amount(total + "_Disposition3"));
            /* Three skipped columns and four cells fill the seven columns of the grid, so the
               total stands under the third disposition and the letter in the narrow last column.
               The total is an amount() cell, in keeping with the note that a single disposition is
               reported directly on it. */
            grid.row(skip(3), label("Total ").bold().right(), richText(" " + codeInText("&nbsp;" + lineCode + "&nbsp;") + " =").right(),
                     amount(total), letter);
            grid.gap();
        };

        grid.heading("Part 5 - Amounts to report");
        grid.note("If you have more than one disposition:");
        grid.note(
            "Complete one column for each disposition. If you have more than three dispositions, use a separate sheet of paper. Add the amounts of each section and enter the result on its 'Total' line.");
        grid.note("If you have only one disposition:");
        grid.note("Report your amount directly on the applicable 'Total' line.");
        /* The skips step over the two columns that hold the plus signs below, which keeps the
           headings above the amounts. */
        grid.row(wrapped("A. Deduction available from QCC election.").bold(), label("Disposition 1").bold().centred(), skip(),
                 label("Disposition 2").bold().centred(), skip(), label("Disposition 3").bold().centred());
        section("A. Deduction available from QCC election.", "Amount from line 7 if the election is for a QCC", "17211", "A");
        section("B. Deduction available from QBT election.", "Amount from line 7 if the election is for a QBT", "17212", "B");
        section("C. Taxable capital gains for QBT or QCC", "Amount from line 16", "17213", "C");
        section("D. Gains for which you are claiming a CGD for QBT or QCC", "Amount from line 16", "17215", "D");
        section(
            "E. QFFP and QSBCS gains for which you are claiming a CGD for QBT or QCC",
            "Amount from line 33 if gains from a qualified farm or fishing property (QFFP) or qualified small business operation shares (QSBCS)",
            "17216", "E");
        section("F. Allowable business investment loss reduction", "Amount from line 42", "17217", "F");
        section("G. Net investment loss reduction", "Amount from line 43", "17218", "G");
    }
};
