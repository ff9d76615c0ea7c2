/*
 * Builds the discounting page from top to bottom: the discounter, the client, the lettered amounts
 * and the certifications. Cells name their fields by string, and those strings must match the
 * FIELD names in CTaxData_RC71, which the compiler cannot check. Amounts that are calculated
 * appear as results or disabled, while the rest take the user's entries.
 */
#pragma once

#include <forms/common/ui/SignatureRow.h>

struct Ui_TaxForm_RC71_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Grid discounter = page.grid({stretching(400, 2), stretching(200)});
        discounter.heading("Discounter identification");
        discounter.captioned({{"Discounter's name", text("fld_name")}, {"Discounter code", text("fld_code")}});
        discounter.captioned({{"Permanent mailing address", text("fld_addr")}, {"Proprietor's name", text("fld_proprietorname")}});
        /* The second address line has no visible caption, so describedAs gives the field its
           description instead. */
        discounter.captioned(
            {{skip(), text("fld_addr2").describedAs("Permanent mailing address, second line")}, {"Telephone number", text("fld_phone")}});

        Grid client = page.grid({stretching(200), stretching(200), stretching(200)});
        client.heading("Client Identification");
        /* The client's details come from the host, so they are shown but cannot be edited here. */
        client.captioned({{"First name and Initial", text("fld_fn").readOnly()},
                          {"Last name", text("fld_ln").readOnly()},
                          {"Social Insurance Number", text("fld_SIN").readOnly()}});
        /* The address takes two of the three columns, which lets two cells fill the row. */
        client.captioned(
            {{"Current address", text("fld_clientaddr").readOnly().span(2)}, {"Telephone number", text("fld_clientphone").readOnly()}});

        Lines lines = page.lines(inner);
        lines.caption("A - Estimated refund amount");
        lines.line(outer, "Estimated refund before adjustment", result("fld_6505_orig"));
        /* An adjustment above the refund does not stay as typed: the calculation cuts it down to
           the refund. */
        lines.line(outer, "Minus: adjustment", sign("-"), amount("fld_6505_d1"));
        lines.line(outer, "Estimated refund amount", code("65050"), result("fld_6505"), "A");
        lines.gap();
        lines.caption("B - Minimum amount to be paid to the client by the discounter");
        /* The $300 and both rates are plain text here, apart from the constants that
           CTaxData_RC71.cpp calculates with, so a change to one must be made in both. */
        lines.line(inner, "i.) Payment on the first $300 of the refund: $300 or box A amount, whichever is less",
                   underlined("X 0.85 = ").right(), result("fld_085part"));
        lines.line(inner, "ii.) Payment on the remaining part: box A amount minus $300", underlined("X 0.95 = ").right(), sign("+"),
                   result("fld_095part"));
        lines.line(inner, "iii.) Minimum amount to pay: i) + ii)", label("Total ").right(), sign("="), result("fld_b"), "B");
        lines.gap();
        /* Without the tick, the next calculation replaces an amount typed here with box B. With
           it, the entry is kept but held between box B and box A. */
        lines.line(inner, "C - Amount owed to the client by the discounter (GST/HST/QST/PST not included)",
                   tick("fld_overwrite_6507", "overwrite"), code("65070"), amount("fld_6507"), "C");
        lines.gap();
        lines.caption("D - Complete box D using the instructions in Guide T4163");
        lines.line(inner, "Goods and services tax(GST)", sign("$"), amount("fld_gst"));
        lines.line(inner, "Harmonized sales tax(HST)", sign("$"), amount("fld_hst"));
        lines.line(inner, "Quebec sales tax(QST)", sign("$"), amount("fld_qst"));
        lines.line(inner, "Provincial sales tax(PST)", sign("$"), amount("fld_pst"));
        lines.line(outer, label("Total").right(), result("fld_d"), "D");
        lines.gap();
        lines.line(outer, "E - Amount payable to the clients: box C minus box D", result("fld_e"), "E");
        /* The calculation overwrites box F each time, so its edit is disabled. */
        lines.line(outer, "F - Cost to the client of the discounting transaction: estimated refund minus amount owed(box A minus box C)",
                   amount("fld_f").disabled(), "F");

        Grid signatures = page.grid({90, 150, stretching(200), 50, 116});
        signatures.caption("Discounter Details");
        /* This row fills all five columns: its own label, a text across two, the Date label and
           the date. */
        signatures.row("Location", text("fld_discounter_location").span(2), label("Date").right(), date("fld_discounter_date"));
        signatures.caption("Client certification");
        signatures.row("Client's name", text("fld_client_name").span(2));
        signatures.row(
            tick("fld_ws_bESigned", "Check if this form was E-Signatured by the tax payer, and indicate signature date and time below.")
                .rest());
        signatures.row(signatureRow(page, dateTime("fld_ws_ESignedDate"), "btnRC71_REQ_ESIGN", "btnRC71_GET_ESIGN"));
    }
};
