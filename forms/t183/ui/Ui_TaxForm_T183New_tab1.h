/*
 * Lays out the T183 page from top to bottom as a series of grids. Entries are tied to the data by
 * the names of fields in TaxData_T183New, given as strings that the compiler does not check, so a
 * field renamed there must be renamed here too. Ticks and amounts that the user may not set by
 * hand are disabled and get their values from the host or from the page's buttons.
 */
#pragma once

#include <forms/common/ui/SignatureRow.h>
#include <forms/common/ui/TaxpayerRows.h>
#include <foundation/Orvane.h>

#include <QDateTimeEdit>

struct Ui_TaxForm_T183New_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        // Adds the rows that this page shares with the T185 page, ahead of the first heading set
        // here, Part B.
        taxpayerRows(page);

        // Two pairs of caption and amount, with a narrow column between them that skip() steps
        // over.
        Grid amounts = page.grid({stretching(240, 3), 116, 12, stretching(170, 2), 116});
        amounts.heading("Part B - Declaration of amounts from your General Income Tax and Benefits Return (mandatory)");
        amounts.note("Enter the following amounts from your return, if applicable:");
        // The refund is the one amount of this part that can be typed; the other four are computed
        // fields and stay disabled.
        amounts.row("Total income (line 15000)", amount("fld_150").disabled(), skip(), "Refund (line 48400)", amount("fld_484"));
        amounts.row("Taxable income (line 26000)", amount("fld_260").disabled(), skip(), "or");
        amounts.row("Total federal non-refundable tax credits", amount("fld_350").disabled(), skip(),
                    label("Balance owing (line 48500)").bold(), amount("fld_485").disabled());
        // Carries on the caption of the row above, so the two rows must stay together.
        amounts.row("(line 35000 of Schedule 1)");

        Grid filer = page.grid({160, 116, stretching(180), 116});
        filer.heading("Part C - Electronic filer identification (mandatory)");
        filer.note(
            "By signing Part F below, I declare that the following person or firm is electronically filing the T1 return or the amended T1 return of the person named in Part A. Part F must be signed before the return is electronically transmitted.");
        filer.row("Name of person or firm:", text("fld_efiler").rest());
        filer.row("Electronic filer number:", text("fld_efilenum"), label("Representative ID (Rep ID):").right(), text("fld_repID"));

        Grid authorization = page.grid({220, 116});
        authorization.heading("Declaration and Authorization");
        // The sentence of this tick runs on in the note below it.
        authorization.row(
            tick("fld_represent", "I authorize the Canada Revenue Agency to deal with the electronic filer named in Part C").rest());
        authorization.note("as my representative for income tax matters on my tax return.");
        authorization.note("This authorization will expire on :");
        authorization.row("Enter expiry date (YYYY/MM/DD)", date("fld_expirydate"));
        authorization.note(
            "Note: The tax preparer authorization indicator is now used only when the taxpayer authorizes the tax preparer to be contacted by the Canada Revenue Agency for supporting documents, if the return is selected for a review before or after assessment.");

        // The order is that of ContactMethod: the first button stands for 0, ContactPreparer, and
        // the second for 1, ContactClient. Swapping the texts would change the meaning of stored
        // answers. Both questions use the same list.
        const QStringList contactMethods{"Contact tax preparer", "Contact client"};
        Grid contact = page.grid({stretching(300)});
        contact.caption("Tax return pre-assessment contact method");
        contact.row(radios("fld_contactmethod", contactMethods));
        contact.caption("Tax return post-assessment contact method");
        contact.row(radios("fld_contactmethod_post", contactMethods));

        Grid number = page.grid({20, 116, 100, 100, 100});
        number.heading("Part D - Document control number (mandatory)");
        number.note("Enter the document control number (DCN) for the individual's electronic record:");
        number.note(
            "Type a DCN (8 letters or digits in all, the first 2 already set to the current tax year), or click one of the three buttons to generate it.");
        // The 25 is plain text and no part of the field, which holds only the six characters after
        // it: "MAS152" reads as 25MAS152. It has to match the tax year whose digits getDCN puts in
        // front. The entry needs its own description because the label beside it says nothing but
        // the number.
        number.row(label("25").right(), text("fld_controlnum").describedAs("Document control number"),
                   button("btnT183_GEN_DOC_NUM", "Auto DCN(1)"), button("btnT183_GEN_DOC_NUM2", "Auto DCN(2)"),
                   button("btnT183_GEN_DOC_NUM3", "Auto DCN(3)"));

        Cell setUpNotices = button("btnT183_NOA_SETUP", "Click this button to Setup NOA option for below");
        // Only a page without a name gets the outlined button. The changed cell has to be assigned
        // back before it is placed in the grid below.
        if (page.page()->pageName().isEmpty())
            setUpNotices = setUpNotices.with([](QWidget* outlined) {
                // The size hint is read before the style sheet is set, while it still includes the
                // padding.
                outlined->setMinimumSize(outlined->sizeHint()); // a styled border takes the button's padding away
                // and hides the style's focus frame, which the border's colour shows in its place
                outlined->setStyleSheet("QPushButton {border:2px solid #CD96CD;} QPushButton:focus {border-color:palette(highlight);}");
            });
        Grid notices = page.grid({20, 380, stretching(200)});
        notices.heading("Part E - Delivery of notices of assessment and reassessment");
        notices.row(setUpNotices.rest());
        // The three ticks of this part are disabled because the answers given through the setup
        // button decide them.
        notices.row(tick("fld_SignedFlag").disabled(),
                    wrapped("I am already registered for online mail and can view and access my notices online.").rest());
        notices.row(tick("fld_SignupFlag").disabled(),
                    wrapped("I would like to view and access my notices online anytime. I will sign up for online").rest());
        // Completes the sentence of the row above; skip() passes the tick's column so that the
        // text lines up with it.
        notices.row(skip(), "mail by providing my email address (copied from page 1 of T1):", text("fld_email"));
        notices.row(tick("fld_MailFlag").disabled(), wrapped("I would like to receive paper notices through Canada Post.").rest());

        // Qt shows the special text in place of the date when the value is at the editor's
        // minimum.
        const Cell signedAt =
            dateTime("fld_ws_ESignedDate").with<QDateTimeEdit>([](QDateTimeEdit* edit) { edit->setSpecialValueText(s_datetime_nullstr); });
        Grid declaration = page.grid({120, 120, 140, stretching(200)});
        declaration.heading("Part F - Declaration and Authorization");
        declaration.note(
            "I declare that the information entered in Parts A, B and C is correct and complete and fully discloses my income from all sources. I also declare that I have read the information on page 2 of this form, and that the electronic filer identified in Part C is filing my return. I allow this electronic filer to communicate with the Canada Revenue Agency to correct any errors or omissions.");
        // The caption takes the first three columns and leaves the stretching fourth to the name.
        declaration.row(label("If there is a legal representative, enter Name of legal representative").span(3), text("fld_LegalRepName2"));
        declaration.row(tick("fld_ws_bESigned",
                             "Check if this T183 form was E-Signatured by the tax payer, and indicate signature date and time below.")
                            .rest());
        // The shared row is given this form's own date entry and the names for its two buttons,
        // one to request a signature and one to fetch it.
        declaration.row(signatureRow(page, signedAt, "btnT183_REQ_ESIGN", "btnT183_GET_ESIGN"));
    }
};
