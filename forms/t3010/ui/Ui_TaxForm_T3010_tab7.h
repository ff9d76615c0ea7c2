/*
 * Lays out the first part of Schedule 6: who must fill it in, the accounting basis, the statement
 * of financial position and the revenue half of the statement of operations. The financial
 * position is one seven-column grid that shows assets on the left and liabilities on the right, so
 * both sides are written row by row together. Revenue is a list of coded lines whose amounts stand
 * in an inner or an outer position. The totals are shown in disabled cells, and no sum is worked
 * out here.
 */
#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T3010_tab7
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines basis = page.lines();
        basis.subheading("Detailed financial information - Schedule 6");
        basis.note("Fill out this schedule if any of the following applies to the charity:");
        basis.note("(a) The charity's revenue exceeded $100,000");
        basis.note(
            "(b) The amount of all property (for example, investments, rental properties) not used in charitable activities was more than $25,000.");
        basis.note("(c) The charity had permission to accumulate funds during this fiscal period.");
        /* Accrual and Cash are two choices of one field, so at most one of them can be the answer. */
        basis.line(outer, "Was the financial information reported below prepared on an accrual or cash basis?", code("4020"),
                   radios("fld_4020Sch6", {"Accrual", "Cash"}).rest());

        /* Label, code and amount for assets, a narrow spacer, then label, code and amount for
           liabilities. A row that fills both sides needs exactly one skip() between them. */
        Grid position = page.grid({stretching(170), 30, 116, 12, stretching(170), 30, 116});
        position.caption("Statement of financial position");
        /* "Assets:" takes the first column and skip(3) passes the code, amount and spacer, which
           puts "Liabilities:" in the fifth. */
        position.row("Assets:", skip(3), "Liabilities:");
        position.row(wrapped("Cash, bank accounts, and short-term investments"), boxed("4100"), amount("fld_4100"), skip(),
                     wrapped("Accounts payable and accrued liabilities"), boxed("4300"), amount("fld_4300"));
        position.row(wrapped("Amounts receivable from non-arm's length persons"), boxed("4110"), amount("fld_4110"), skip(),
                     wrapped("Deferred revenue"), boxed("4310"), amount("fld_4310"));
        position.row(wrapped("Amounts receivable from all others"), boxed("4120"), amount("fld_4120"), skip(),
                     wrapped("Amounts owing to non-arm's length persons"), boxed("4320"), amount("fld_4320"));
        position.row(wrapped("Investments in non-arm's length persons"), boxed("4130"), amount("fld_4130"), skip(),
                     wrapped("Other liabilities"), boxed("4330"), amount("fld_4330"));
        /* The liabilities end here, beside an ordinary asset line. The total is disabled because
           it is the sum of 4300 to 4330 and not an entry. */
        position.row(wrapped("Long-term investments"), boxed("4140"), amount("fld_4140"), skip(),
                     wrapped("Total liabilities (add lines 4300 to 4330)").bold(), boxed("4350"), amount("fld_sch6_4350").disabled());
        /* From here the liabilities side has nothing to show, so the row simply ends after its
           three asset cells. */
        position.row(wrapped("Inventories"), boxed("4150"), amount("fld_4150"));
        position.row(wrapped("Land and buildings in Canada"), boxed("4155"), amount("fld_4155"));
        position.row(wrapped("Other capital assets in Canada"), boxed("4160"), amount("fld_4160"));
        /* The right side now carries one caption broken over three rows, this one and the next
           two. These asset rows must stay together and in order, or the sentence falls apart. */
        position.row(wrapped("Capital assets outside Canada"), boxed("4165"), amount("fld_4165"), skip(),
                     label("Amount included in lines 4150, 4155,").rest());
        position.row(wrapped("Accumulated amortization of capital assets"), boxed("4166"), amount("fld_4166"), skip(),
                     label("4160, 4165 and 4170 not used in").rest());
        /* The last part of the broken caption, with the entry for 4250 beside it. On its own
           "charitable activities" would mislead, so the amount gets a full description. */
        position.row(wrapped("Other assets"), boxed("4170"), amount("fld_4170"), skip(), wrapped("charitable activities"), boxed("4250"),
                     amount("fld_4250").describedAs("Amount not used in charitable activities"));
        /* Field names do not follow from the codes by one rule: code 4170 uses fld_4170, but this
           total uses fld_sch6_4200. */
        position.row(wrapped("Total assets (add lines 4100 to 4170)").bold(), boxed("4200"), amount("fld_sch6_4200").disabled());
        /* Stands below the total because 4180 is outside the range 4100 to 4170 that the total
           adds. */
        position.row(wrapped("10 year gifts"), boxed("4180"), amount("fld_4180"));

        /* In this list the position of an amount has a meaning. Lines marked outer are those named
           in the caption of the total at 4700; lines marked inner, such as 5610, 4505, 4571 and
           4590, are details that the total leaves out. */
        Lines lines = page.lines(inner);
        lines.subheading("Statement of operations");
        lines.note("Revenue:");
        lines.line(outer, "Total eligible amount of all gifts for which the charity has issued or will issue tax receipts", code("4500"),
                   amount("fld_sch6_4500"));
        lines.line(inner, "Total eligible amount of tax-receipted tuition fees", code("5610"), amount("fld_sch6_5610"));
        lines.line(inner, "Total amount of 10 year gifts received", code("4505"), amount("fld_sch6_4505"));
        lines.line(outer, "Total amount received from other registered charities", code("4510"), amount("fld_sch6_4510"));
        lines.line(
            outer,
            "Total other gifts received for which a tax receipt was not issued by the charity (excluding amounts at lines 4575 and 4630)",
            code("4530"), amount("fld_sch6_4530"));
        lines.line(outer, "Total revenue received from federal government", code("4540"), amount("fld_sch6_4540"));
        lines.line(outer, "Total revenue received from provincial/territorial governments", code("4550"), amount("fld_sch6_4550"));
        lines.line(outer, "Total revenue received from municipal/regional governments", code("4560"), amount("fld_sch6_4560"));
        lines.line(inner, "Total tax-receipted revenue from all sources outside of Canada (government and non-government)", code("4571"),
                   amount("fld_sch6_4571"));
        lines.line(outer, "Total non tax-receipted revenue from all sources outside Canada (government and non-government)", code("4575"),
                   amount("fld_sch6_4575"));
        lines.line(outer, "Total interest and investment income received or earned", code("4580"), amount("fld_sch6_4580"));
        /* Gross proceeds are for information only; the net figure at 4600 is the one that the
           total counts. */
        lines.line(inner, "Gross proceeds from disposition of assets", code("4590"), amount("fld_sch6_4590"));
        lines.line(outer, "Net proceeds from disposition of assets (show a negative amount with brackets)", code("4600"),
                   amount("fld_sch6_4600"));
        lines.line(outer, "Gross income received from rental of land and/or buildings", code("4610"), amount("fld_sch6_4610"));
        lines.line(outer, "Total non tax-receipted revenues received for memberships, dues and association fees", code("4620"),
                   amount("fld_sch6_4620"));
        lines.line(outer, "Total non tax-receipted revenue from fundraising", code("4630"), amount("fld_sch6_4630"));
        lines.line(outer, "Total revenue from sale of goods and services (except to any level of government in Canada)", code("4640"),
                   amount("fld_sch6_4640"));
        lines.line(outer, "Other revenue not already included in the amounts above", code("4650"), amount("fld_sch6_4650"));
        /* An explanation in words of the amount at 4650, so it is a text cell, widened with
           span(4), and takes no part in the total. */
        lines.line(inner, "Specify type(s) of revenue included in the amount reported at 4650", code("4655"),
                   text("fld_sch6_4655").span(4));
        /* Disabled, as the figure follows from the lines named in the caption. A new revenue line
           would have to be reflected in this caption too. */
        lines.line(outer, "Total revenue (add lines 4500, 4510 to 4560, 4575, 4580, and 4600 to 4650)", code("4700"),
                   amount("fld_sch6_4700").disabled());
    }
};
