/*
 * Lays out the T1013 page as a stack of grids, one or more for each part of the form, each with
 * its own column widths. Cells are tied to the fields of TaxData_T1013New by name, given as
 * strings, so renaming a field there means changing it here too. Choices are stored by position or
 * id and must keep step with that class's enums. The page only collects and shows values;
 * Calculate, Validate and the XML writers act on them.
 */
#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T1013New_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;
        // Shared by the first two grids, so that identifiers and names line up across Parts 1 and
        // 2.
        const std::vector<Column> identifierAndNames{200, stretching(160), stretching(160)};

        Grid taxpayer = page.grid(identifierAndNames);
        taxpayer.heading("Part 1 - Taxpayer information");
        // The taxpayer's details come from the host, so they are shown here but cannot be edited.
        taxpayer.captioned({{label("SIN, TTN or ITN").bold(), text("fld_ID").disabled()},
                            {"First name:", text("fld_FirstName").disabled()},
                            {"Last name:", text("fld_LastName").disabled()}});

        Grid representative = page.grid(identifierAndNames);
        representative.heading("Part 2 - Representative information and authorization");
        representative.caption("Authorize online access (choose authorization level 1 or 2)");
        // The order follows Level: Disclose, DiscloseAndChange, NoLevel. The digits in the wording
        // are the filed codes, one more than the enum values 0 and 1.
        representative.row(radios("fld_ws_AuthLevel", {"1-Allow CRA to disclose information",
                                                       "2-Allow CRA to disclose information and accept changes", "3-No Answer"})
                               .rest());
        // The slot on_btnCOPY_T1013_CONFIG1_clicked repeats this name, in Qt's pattern for
        // connecting slots by name, so rename both together.
        representative.row(button("btnCOPY_T1013_CONFIG1", "Copy representative info from preference").rest());
        representative.captioned({{label("RepID").bold(), text("fld_Online_RepID")},
                                  {"First name:", text("fld_Online_Rep_FirstName")},
                                  {"Last name:", text("fld_Online_Rep_LastName")}});
        // A group has a single name, which spans the two columns that hold first and last name
        // above.
        representative.captioned(
            {{label("GroupID").bold(), text("fld_Online_GroupID")}, {"Group Name:", text("fld_Online_Rep_GroupName").span(2)}});
        representative.captioned({{label("Business Number (BN)").bold(), text("fld_Online_BusiNumber")},
                                  {"Business Name:", text("fld_Online_Rep_BusiName").span(2)}});

        Grid contact = page.grid({200, stretching(200), 50, 140});
        contact.row("Representative mailing address:", text("fld_AddrOfRep"), label("Phone:").right(), text("fld_WorkPhone"));

        Grid expiry = page.grid({400, 116});
        const QString expiryDate = "Authorization expiry date"; // which the sentence beside the date continues from the line above
        expiry.subheading(expiryDate);
        expiry.note("Enter an expiry date, if applicable, otherwise the authorization will stay in effect until you or");
        expiry.row("your representative cancels it or we are notified of your death. (yyyy/mm/dd)",
                   date("fld_ExpiryDate").describedAs(expiryDate));

        Grid cancel = page.grid({20, 174, stretching(160), stretching(160)});
        // The radio button sits alone in the 20-wide first column and its wording in a wrapping
        // cell beside it, so the wording is also given to the button as its description.
        const auto option = [&](int id, const QString& wording) {
            cancel.row(radio("fld_CancelOption", id).describedAs(wording), wrapped(wording).rest());
        };
        cancel.heading("Part 3 - Cancel one or more existing authorizations");
        // Ids follow Cancellation: 0 is CancelRepresentative, which makes the XML include a cancel
        // section, and 1 is CancelNothing.
        option(0, "Cancel the authorizations given for the individual, group or business identified below:");
        // The skipped cell keeps the radio button's column free, so the details line up under the
        // option's wording.
        cancel.row(skip(), label("RepID").bold(), "First name:", "Last name:");
        cancel.row(skip(), text("fld_CancelRepID"), text("fld_CancelIndividualFirstName"), text("fld_CancelIndividualLastName"));
        cancel.row(skip(), label("GroupID").bold(), "Group Name:"); // a cancellation has no fields for a group
        cancel.gap();
        cancel.row(skip(), label("Business number (BN)").bold(), "Business Name:");
        cancel.row(skip(), text("fld_CancelBusiNumber"), text("fld_CancelBusiName").span(2));
        option(1, "No cancel of authorization.");

        Grid signature = page.grid({370, stretching(200)});
        signature.heading("Part 4 - Signature and date");
        signature.row(
            tick("fld_IsRepresentative", "I am legal representative for this taxpayer or estate/trust.(executor/administrator,").rest());
        // Continues the tick's sentence from the row above, placed under its text.
        signature.row(
            wrapped("power of attorney, the legal guardian or the trustee or custodian of this trust account)").underTick().rest());
        // While the tick above is off, Calculate replaces anything typed here with the taxpayer's
        // first and last name.
        signature.row("Name of taxpayer, legal representative, or corporate officer:", text("fld_PrintName"));
        signature.row("Name of corporation and title of corporate officer:", text("fld_CorpNameAndTitle"));
        // Calculate clears a date before 2011.
        signature.row("Signature Date:(yyy/mm/dd)", date("fld_SigDate"));

        Grid filing = page.grid({40, stretching(160), 80, stretching(160)});
        filing.caption("Filing Status");
        // The outcome of the last filing is recorded by the host, so both cells are read-only.
        filing.row("Time:", text("fld_LatestFileDate").disabled(), "Confirmation:", text("fld_ConfirmCode").disabled());
    }
};
