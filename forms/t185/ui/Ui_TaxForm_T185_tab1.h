/*
 * Lays out the T185 page: the shared taxpayer rows, then the debit agreement and the electronic
 * filer. Entries are tied to TaxData_T185 by field names in strings, which the compiler does not
 * check. The host has one empty label here to write into.
 */
#pragma once

#include <forms/common/ui/TaxpayerRows.h>

struct Ui_TaxForm_T185_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        // These captions stand below their entries, where the grid does not look for an entry's accessible name.
        const QString branch = "Branch Number";
        const QString bank = "Financial Institution Number";
        const QString account = "Bank Account Number";

        taxpayerRows(page);

        // Four columns, so that the three account entries can stand side by side after their
        // caption.
        Grid agreement = page.grid({140, 190, 190, 140});
        agreement.heading("Part B - Pre-authorize debit agreement");
        agreement.note("*** This agreement is NOT sent with the T1 electronic filing. It must be sent separately. ***");
        agreement.note(
            "I hereby authorize the electronic filer to create this personal pre-authorized debit on my behalf. I authorize the Canada Revenue Agency to withdraw the funds from my bank account as per the agreement details listed below. I acknowledge that I have read and understood the information about pre-authorized debit on page 2 of this form.");
        agreement.gap();
        agreement.row("Name/Title Legal Rep.:", text("fld_pad_LegalRep"), label("Signature Date:").right(), date("fld_pad_date1"));
        agreement.gap();
        // The sentence takes three columns, which puts the date in the last one, under the
        // signature date.
        agreement.row(wrapped("One time payment for your Individual income tax (T1), to be withdrawn on the date of").span(3),
                      date("fld_pad_date2"));
        agreement.row("for the amount of", amount("fld_pad_amount"), tick("fld_pad_amount_overwrite", "overwrite"));
        agreement.row("from bank account:", text("fld_pad_branch").describedAs(branch), text("fld_pad_bank").describedAs(bank),
                      text("fld_pad_acct").describedAs(account));
        // Must directly follow the entries and keep their order; skip() passes the caption's
        // column so that each text stands under its own number.
        agreement.row(skip(), branch, bank, account);
        // Starts out empty. The object name is what identifies the label from outside, so it must
        // not change on its own.
        agreement.row(wrapped("").named("PAD_SHOWMSG").rest()); // for the host to write in

        Grid filer = page.grid({140, stretching(190), 150, 140});
        filer.heading("Part C - Electronic filer identification (mandatory)");
        filer.note(
            "By signing Part B above, I declare that the following person or firm is creating the personal pre-authorized debit arrangement for the person named in Part A.");
        filer.note("Part B must be signed before the return is electronically transmitted.");
        filer.row("Name of person or firm:", text("fld_efiler"), label("Electronic filer number:").right(), text("fld_efilenum"));
    }
};
