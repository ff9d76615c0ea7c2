/*
 * Builds the page for the certification section and the confidential address data, asking the page
 * for three grids in reading order. Each grid fixes its column widths first, and the rows that
 * follow fill those columns from left to right. The controls carry field-name strings; the method
 * itself holds no values and checks none.
 */
#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T3010_tab4
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Grid certification = page.grid({stretching(200, 2), stretching(130), 116, 130});
        certification.subheading("Section E: Certification");
        certification.captioned({{"Name", text("fld_CertName")},
                                 {"Position in charity", text("fld_CertPos")},
                                 {"Date", date("fld_CertDate")},
                                 {"Phone number", text("fld_CertPhone")}});

        /* The first column holds the row labels. The other two share the stretch equally, the
           physical address first and then the books and records. */
        Grid addresses = page.grid({190, stretching(240), stretching(240)});
        addresses.subheading("Section F:  Confidential data");
        addresses.note("F1 - Enter the physical address of the charity and the address in Canada for the charity's books and records.");
        addresses.note(" Post office box numbers and rural routes are not sufficient.");
        /* skip() keeps the label column empty, so that the two headings stand over their own
           address columns. */
        addresses.row(skip(), "Physical address of the charity", "Address for the charity's book and records");
        addresses.row("Complete street address", text("fld_CfdnPhyAddrStreet"), text("fld_CfdnBookAddrStreet"));
        addresses.row("City", text("fld_CfdnPhyAddrCity"), text("fld_CfdnBookAddrCity"));
        addresses.row("Pronvice/Territory, Postal code", text("fld_CfdnPhyAddrProv"), text("fld_CfdnBookAddrProv"));

        Grid preparer = page.grid({190, 130, stretching(200), 100});
        preparer.note("F2 - Name and address of individual who completed this return");
        preparer.row("Name", text("fld_CfdnF2Name").rest());
        preparer.row("Company Name (if applicable)", text("fld_CfdnF2CompanyName").rest());
        preparer.row("Complete street address", text("fld_CfdnF2Street").rest());
        preparer.row("City, province and postal code", text("fld_CfdnF2CityProvPostcode").rest());
        /* Only this row fills the four columns one by one. The rows above use rest() to let a
           single text field take the three columns after the label. */
        preparer.row("Phone number", text("fld_CfdnF2Phone"),
                     wrapped("Is this the same individual who certified in Section E above?").right(), yesNo("fld_CfdnF2SameIndvAsE"));
        preparer.gap();
        preparer.note("Privacy Statement");
        preparer.row(tick("fld_CfdnF2Privacy", "I confirm that I have read the Privacy statement.").rest());
    }
};
