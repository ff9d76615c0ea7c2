/*
 * Lays out the single-page RC59X form: the business, the choice of what to cancel, the
 * representative concerned, and the certification. The options share fld_Part4Cancel, and all
 * input cells stay in place whichever is chosen; Validate() decides whether a representative
 * belongs to the choice.
 */
#pragma once

#include <forms/common/ui/BusinessCertification.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_RC59X_e_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Grid business = page.grid({100, stretching(160), 24, 170});
        business.heading("Part 1 - Business information");
        business.row("Business name:", text("fld_BusiName"), "BN:", text("fld_BusiNum"));

        Grid options = page.grid({16, 20, 110, 100, 110, 100});
        /* Builds one option row. The wording has a cell of its own so that it can wrap, and is
           also given to the radio button as its description. The id must be the value in
           TaxData_RC59X_e::Option. */
        const auto option = [&](int id, const QString& letter, const QString& wording) {
            options.row(letter, radio("fld_Part4Cancel", id).describedAs(wording), wrapped(wording).rest());
        };
        options.heading("Part 2 - Cancel one or more authorizations - Complete this part only to cancel authorization(s)");
        option(0, "A", "Cancel all authorizations on all accounts.");
        option(1, "B", "Cancel all authorizations, only for the individual, group, or firm identified below.");
        option(2, "C", "Cancel all authorizations for a specific program account:");
        options.row(skip(2), "Program identifier:", text("fld_Part4CProgID"), "Reference number:", text("fld_Part4CRefNum"));
        option(3, "D", "Cancel authorization for the individual, group, or firm");
        /* The rest of option D's wording, on a row without a button. Options C and D have separate
           account fields, so each keeps its own entries. */
        options.row(skip(2), wrapped("identified below for the following program account:").rest());
        options.row(skip(2), "Program identifier:", text("fld_Part4DProgID"), "Reference number:", text("fld_Part4DRefNum"));

        Grid representative = page.grid({74, 20, 170, 140, stretching(160)});
        representative.note("You can enter one and only one of the following options: RepID, GroupID or BN");
        representative.row(button("btnCOPY_REP_CONFIG1", "Copy From Preference").onClick(SLOT(onCopyPref())).rest());
        representative.row("RepID:", skip(), text("fld_Part4RepID"), "and   Name of individual:", text("fld_Part4PersonName"));
        /* The narrow second column exists for this fixed G, which is not part of the field; the
           other two rows skip it so that the inputs line up. getXMLContent() adds the letter
           again. */
        representative.row("GroupID:", label("G").right(), text("fld_Part4GroupID"), "and   Name of group:", text("fld_Part4GroupName"));
        representative.row("BN:", skip(), text("fld_Part4BN"), "and   Name of firm:", text("fld_Part4FirmName"));

        businessCertification(page, "Part 3 - Certification");
    }
};
