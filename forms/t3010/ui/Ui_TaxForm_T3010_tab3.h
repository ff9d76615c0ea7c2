/*
 * Lays out questions C11 to C15 and Section D, the short financial statement. The questions and
 * the financial position go into a Questions grid, and revenue and expenditures into a Lines grid
 * whose amounts stand in an inner or an outer position. Both grids share the outer position, so
 * the answers line up down the page. The totals are fields that can't be typed into, and their
 * labels name the lines they add.
 */
#pragma once

#include <forms/t3010/ui/Questions.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T3010_tab3
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;
        using namespace t3010;

        Questions questions(page);
        questions.ask("C11", "Did the charity receive any non-cash gifts for which it issued tax receipts?", "4000", yesNo("fld_4000"));
        questions.say("Important: If yes, you must complete Schedule 5, Non-cash gifts.");
        questions.ask("C12", "Did the charity acquire a non-qualifying security?", "5800", yesNo("fld_5800"));
        questions.ask("C13", "Did the charity allow any of its donors to use any of its property? (except for permissible uses)", "5810",
                      yesNo("fld_5810"));
        questions.ask("C14", "Did the charity issue any of its tax receipts for donations on behalf of another organization?", "5820",
                      yesNo("fld_5820"));
        questions.ask("C15", "Did the charity have direct partnership holdings at any time during the fiscal period?", "5830",
                      yesNo("fld_5830"));
        questions.gap();

        questions.subheading("Section D: Financial information");
        questions.note("Fill out either Section D or Schedule 6, Detailed financial information.");
        /* The conditions are only printed. Nothing in this layout hides or disables Section D when
           one of them applies. */
        questions.note("If any of the following applies to the charity, complete Schedule 6 instead of Section D:");
        questions.note("(a) The charity's revenue exceeds $100,000.");
        questions.note(
            "(b) The amount of all property (for example, investments, rental properties) not used in charitable activities was more than $25,000.");
        questions.note("(c) The charity had permission to accumulate funds during this fiscal period.");
        questions.caption("Show all amounts to the nearest single Canadian dollar. All relevant fields must be filled out");
        /* The two choices take the margin column as well as the answer column, 116 + 26 wide. */
        questions.ask("D1", "Was the financial information reported below prepared on an accrual or cash basis?", "4020",
                      radios("fld_4020", {"Accrual", "Cash"}).rest());
        /* A heading laid with row() and not say(), because say() would start a question and put
           "Summary of financial position:" in front of the description of the answer at 4050. */
        questions.row(questionNumber("D2"), label("Summary of financial position:").bold());
        questions.ask("Did the charity own land and/or buildings?", "4050", yesNo("fld_4050"));
        questions.ask("Total assets (including land and buildings)", "4200", amount("fld_4200"));
        questions.ask("Total liabilities", "4350", amount("fld_4350"));
        questions.ask("Did the charity borrow from, loan to, or invest assets with any non-arm's length persons?", "4400",
                      yesNo("fld_4400"));

        /* From here each line chooses its position. In both parts the inner amounts are details
           that the printed totals leave out, and the outer amounts are the ones they add. */
        Lines lines = page.lines(inner);
        lines.caption("D3 - Revenue:");
        lines.line(outer, "Did the charity issue tax receipts for gifts?", code("4490"), yesNo("fld_4490"));
        lines.line(outer,
                   "If yes, enter the total eligible amount of all gifts for which the charity has issued or will issue tax receipts",
                   code("4500"), amount("fld_4500"));
        /* Inner, since the total at 4700 names 4500 and then goes on from 4510. With 500 at 4500,
           300 here and 200 at 4510, its label gives 700. */
        lines.line(inner, "Total amount of 10 year gifts received", code("4505"), amount("fld_4505"));
        lines.line(outer, "Total amount received from other registered charities", code("4510"), amount("fld_4510"));
        /* The text is passed in two pieces, the second being the remark in brackets. */
        lines.line(outer,
                   {"Total other gifts received for which a tax receipt was not issued by the charity",
                    "(excluding amounts at lines 4575 and 4630)"},
                   code("4530"), amount("fld_4530"));
        /* A yes or no within the range 4510 to 4570, so it brings no amount to the total; the
           amount follows at 4570. */
        lines.line(outer, "Did the charity receive any revenue from any level of government in Canada?", code("4565"), yesNo("fld_4565"));
        lines.line(outer, "If yes, total amount received", code("4570"), amount("fld_4570"));
        lines.gap();
        lines.line(inner, {"Total tax-receipted revenue from all sources outside of Canada", "(government and non-government)"},
                   code("4571"), amount("fld_4571"));
        lines.line(outer, "Total non tax-receipted revenue from all sources outside of Canada (government and non-government)",
                   code("4575"), amount("fld_4575"));
        lines.line(outer, "Total non tax-receipted revenue from fundraising", code("4630"), amount("fld_4630"));
        lines.line(outer, "Total revenue from sale of goods and services (except to any level of government in Canada)", code("4640"),
                   amount("fld_4640"));
        lines.line(outer, "Other revenue not already included in the amounts above", code("4650"), amount("fld_4650"));
        /* Disabled, so the user can't type a total that disagrees with the lines. By its label it
           adds eight amounts: 4500, 4510, 4530, 4570, 4575, 4630, 4640 and 4650. An added revenue
           line must agree with these ranges. */
        lines.line(outer, underlined("Total revenue (add lines 4500, 4510 to 4570, and 4575 to 4650)").bold(10), code("4700"),
                   amount("fld_4700").disabled());

        lines.caption("D4 - Expenditures:");
        lines.line(outer, "Professional and consulting fees", code("4860"), amount("fld_4860"));
        lines.line(outer, "Travel and vehicle expenses", code("4810"), amount("fld_4810"));
        lines.line(outer, "All other expenditures not already included in the amounts above (excluding gifts to qualified donees)",
                   code("4920"), amount("fld_4920"));
        /* With 100 at 4860, 200 at 4810 and 300 at 4920, the label gives 600. Gifts to qualified
           donees stay out here and come in at 5050. */
        lines.line(outer, "Total expenditures (excluding gifts to qualified donees) (add lines 4860, 4810, and 4920)", code("4950"),
                   amount("fld_4950").disabled());
        lines.note("Of the amount at line 4950:");
        lines.line(inner, "(a) Total expenditures on charitable activities", code("5000"), amount("fld_5000"));
        lines.line(inner, "(b) Total expenditures on management and administration", code("5010"), amount("fld_5010"));
        lines.line(outer, "Total amount of gifts made to all qualified donees", code("5050"), amount("fld_5050"));
        /* Adds only 4950 and 5050: 600 of expenditures and 50 of gifts give 650. It is disabled
           like the other totals. */
        lines.line(outer, underlined("Total expenditures (add lines 4950 and 5050)").bold(10), code("5100"), amount("fld_5100").disabled());
    }
};
