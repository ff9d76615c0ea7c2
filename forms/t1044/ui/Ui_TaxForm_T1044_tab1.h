/*
 * Lays out Parts 1 to 3 of the T1044 return on one page. setupUi asks the PageBuilder for two
 * grids and fills each from top to bottom, so the order of the calls is the order of the rows.
 * Cells take the columns from left to right, with a span or skip using up several, and fields are
 * given by name as strings.
 */
#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T1044_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        // Seven columns, of which the first stretches. The cells of a full row have to add up to
        // seven: the fiscal period row has five single cells and a business number spanning two.
        Grid identification = page.grid({stretching(80), 36, 116, 78, 116, 124, 100});
        identification.heading("Part 1 - Identification");
        identification.gap();
        // The format hints sit over the two date boxes: skip(2) passes the Fiscal period and From
        // columns, and the single skip passes To.
        identification.row(skip(2), label("yyyy/mm/dd").centred(), skip(), label("yyyy/mm/dd").centred(),
                           label("Business number, if any").span(2));
        identification.row("Fiscal period", label("From").right(), date("fld_fiscal_from").describedAs("Fiscal period from"),
                           label("To").right(), date("fld_fiscal_to").describedAs("Fiscal period to"),
                           text("fld_bn").span(2).describedAs("Business number, if any"));
        identification.captioned(
            {{"Name of organization", text("fld_org_name").span(5)}, {"Trust number, T3, if any", text("fld_trust_no").span(2)}});
        // The question is split over two rows, its second half standing beside the yes/no answer.
        // Both halves are kept as strings so that describedAs can join them into the whole
        // sentence.
        const QString finalReturn = "Is this the final return to be filed"; // goes on beside the answer
        const QString byWhom = "by this organization?";
        identification.row(label("Mailing address").span(5), label(finalReturn).span(2));
        identification.row(text("fld_mailing_addr").span(5), byWhom, yesNo("fld_is_final").describedAs(finalReturn + ' ' + byWhom));
        identification.captioned({{"City", text("fld_city").span(2)},
                                  {"Province", provinces("fld_province").span(2)},
                                  {"Postal code", text("fld_postal_code")},
                                  {"Type of organization", text("fld_org_type").span(2).width(60)}});
        identification.captioned(
            {{"Name and title of person to contact", text("fld_contact_person").span(5)}, {"Telephone number", text("fld_phone").span(2)}});

        // A description, the user's own words for it, the line code, the amount, and room to repeat a total.
        Grid lines = page.grid({230, stretching(140), 26, 116, 18, 116});
        lines.heading("Part 2 - Amount received during the fiscal period");
        // Four of the six columns are filled: the label spans two, then come the line code and the
        // amount. The last two stay free for the total rows.
        lines.row(underlined("Membership dues, fees, and assessments").span(2), code("100"), amount("fld_100"));
        lines.row(underlined("Federal, provincial, and municipal grants and payments").span(2), code("101"), amount("fld_101"));
        lines.row(underlined("Interest, taxable dividends, rentals, and royalties").span(2), code("102"), amount("fld_102"));
        lines.row(underlined("Proceeds of disposition of capital property").span(2), code("103"), amount("fld_103"));
        lines.row(underlined("Gross sales and revenues from organizational activities").span(2), code("104"), amount("fld_104"));
        lines.row(label("Gifts").span(2), code("105"), amount("fld_105"));
        // The label keeps to one column here, which leaves the stretching column for the user's
        // own words; code and amount still fall in columns three and four.
        lines.row(underlined("Other receipts (specify)"), text("fld_106_other"), code("106"), amount("fld_106"));
        // fld_107 is disabled so that the user can't type over the total. fld_107_1 shows the same
        // amount again in column six, after the arrow in column five.
        lines.row(underlined("Total receipts (add lines 100 to 106)").span(2), code("107"), amount("fld_107").disabled(), "=>",
                  secondView("fld_107_1", "fld_107"));
        lines.gap();

        lines.heading("Part 3 - Statement of assets and liabilities at the end of the fiscal period");
        lines.caption("Assets");
        lines.row(underlined("Method used to record assets"), text("fld_part3_method"));
        lines.row(underlined("Cash and short-term investments").span(2), code("108"), amount("fld_108"));
        lines.row(underlined("Amounts receivable from members").span(2), code("109"), amount("fld_109"));
        lines.row(underlined("Amounts receivable from all others (not included on line 109)").span(2), code("110"), amount("fld_110"));
        lines.row(underlined("Prepaid expenses").span(2), code("111"), amount("fld_111"));
        lines.row(underlined("Inventory").span(2), code("112"), amount("fld_112"));
        lines.row(underlined("Long-term investments").span(2), code("113"), amount("fld_113"));
        lines.row(underlined("Fixed assets").span(2), code("114"), amount("fld_114"));
        lines.row(underlined("Other assets (specify)"), text("fld_115_other"), code("115"), amount("fld_115"));
        // skip() fills the arrow's place, so that the second view still lands in column six.
        lines.row(underlined("Total assets (add lines 108 to 115)").span(2), code("116"), amount("fld_116").disabled(), skip(),
                  secondView("fld_116_1", "fld_116"));
        lines.caption("liabilities");
        lines.row(underlined("Amounts owing to members").span(2), code("117"), amount("fld_117"));
        lines.row(underlined("Amounts owing to all others (specify)"), text("fld_118_other"), code("118"), amount("fld_118"));
        lines.row(underlined("Total liabilities (add lines 117 and 118)").span(2), code("119"), amount("fld_119").disabled(), skip(),
                  secondView("fld_119_1", "fld_119"));
    }
};
