/*
 * Lays out the single-page RC59 form: the business, its representative, the level of access with
 * the program accounts, and the certification. Each part is a grid of its own, so that column
 * widths can differ between parts. The cells are bound by name to the fields of TaxData_RC59_e,
 * and the rules between them are left to its Validate(). The print lines have no cell here.
 */
#pragma once

#include <forms/common/ui/BusinessCertification.h>
#include <forms/rc59/TaxData_RC59_e.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_RC59_e_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Grid business = page.grid({100, stretching(160), 140, 170});
        business.heading("Part 1 - Business information");
        business.row("Business name:", text("fld_BusiName"), label("Business Number:").right(), text("fld_BusiNum"));
        /* Two columns are skipped so that the phone stands under the Business Number. */
        business.row(skip(2), label("Business Phone:").right(), text("fld_BusiPhone"));

        Grid representative = page.grid({100, 170, 140, 240});
        representative.heading("Part 2 - Authorize a representative for online access");
        representative.note("You must enter one and only one of the following options: RepID, GroupID or BN");
        /* Qt's SLOT() turns the name into text that is looked up at run time. The page class must
           therefore declare a slot with exactly this signature; renaming it there alone would
           still compile, but the button would do nothing. */
        representative.row(button("btnCOPY_REP_CONFIG1", "Copy From Preference").onClick(SLOT(onCopyPref())).rest());
        representative.row("RepID:", text("fld_Auth2RepID"), label("Name of individual:").right(), text("fld_Auth2PersonName"));
        representative.row("GroupID:", text("fld_Auth2GroupID"), label("Name of group:").right(), text("fld_Auth2GroupName"));
        representative.row("BN:", text("fld_Auth2BN"), label("Name of firm:").right(), text("fld_Auth2FirmName"));
        representative.gap();
        representative.row(label("Representative Phone number (for all representatives above):").span(4));
        /* One phone serves all three kinds of representative, so it stands outside their rows.
           Validate() requires it. */
        representative.row(skip(), text("fld_RepPhone"));

        Grid level = page.grid({20, 150, stretching(116)});
        level.heading("Part 3 - Select the program accounts, years and authorization level");
        level.caption("Authorization level (tick level 1 or 2)");
        level.row(skip(),
                  radio("fld_Part3AuthLevel", 0, "Level 1 allows CRA disclose information only on your program account(s);").rest());
        level.row(skip(),
                  radio("fld_Part3AuthLevel", 1, "Level 2 allows CRA disclose information and accept changes to your program account(s);")
                      .rest());
        level.row(skip(), radio("fld_Part3AuthLevel", 2,
                                "Level 3 Delegate authority/update/view authorization to your program account(s) plus level 2.")
                              .rest());
        level.row(
            skip(),
            wrapped(
                "Level 3 allows adding of other representatives and allows the CRA to disclose information and accept changes to the program accounts.")
                .rest());
        level.gap();
        /* The date may stay blank, which means no expiry element in the XML. If it is given, it
           has to lie after today to pass Validate(). */
        level.row(label("Expiry date (YYYY-MM-DD)").bold().span(2), date("fld_Part3AuthLevelExpDate"));

        Grid accounts = page.grid({20, 190, 190});
        accounts.caption("Program Accounts");
        accounts.note("Select the program accounts the above individual, group or firm is authorized to access");
        /* These are two separate tick boxes, not a radio pair, so both or neither can be set.
           Validate() therefore checks for either case. */
        accounts.row(tick("fld_Part3AuthI", "(i) This authorization applies to all program accounts and all years").rest());
        accounts.row(tick("fld_Part3AuthII", "(ii) This authorization applies only to program accounts and periods listed below").rest());
        accounts.gap();
        accounts.row(skip(), "Program identifier", "Reference number");
        accounts.row(skip(), "(2 letters, e.g. RT,RC,RP)", "(4 digits, e.g. 0001,0002)");
        /* The row count comes from the same constant as the data's array, so the two change
           together. In both names %1 stands for the row's number, and the patterns have to match
           those in ProgramAccount. */
        accounts.rows(TaxData_RC59_e::accountCount, skip(), text("fld_Part3ProgID_%1").width(80), text("fld_Part3ProgRefNum_%1").width(80));

        /* The shared certification block returns its grid, which lets the filing status be added
           below it. */
        Grid certification = businessCertification(page, "Part 4 - Certification");
        certification.gap();
        certification.caption("Filing status");
        /* The label starts as N/A and is given a name by which it can be found later. */
        certification.row(label("N/A").named("FilingStatus").rest());
    }
};
