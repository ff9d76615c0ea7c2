/*
 * Lays out the first page: who files and for which period, the choice of reporting method, Part A,
 * and the first two categories of Part B. Each section makes its own grid with its own column
 * widths, and setupUi calls them in reading order. Cells are tied to the form by field name as
 * text, so a renamed field has to be renamed here too.
 */
#pragma once

#include <forms/t1135/TaxData_T1135New.h>
#include <forms/t1135/ui/CategoryGrid.h>

struct Ui_TaxForm_T1135New_tab1
{
    using Form = TaxData_T1135New;

    static constexpr const char* countryCodesAddress =
        "https://www.canada.ca/en/revenue-agency/services/forms-publications/publications/t4061.html";
    static constexpr const char* trustNumberAddress =
        "https://www.canada.ca/en/revenue-agency/services/forms-publications/publications/t4013.html";

    void setupUi(PageBuilder& page)
    {
        /* The sections follow one another down the page in the order of these calls. */
        addIdentification(page);
        addReportingMethod(page);
        addPartA(page);
        addPartB(page);
    }

private:
    static void addIdentification(PageBuilder& page)
    {
        using namespace cells;

        /* Every full row below has to add up to six columns. The narrow fifth one holds the "RC"
           and "RZ" between the two halves of an account number. */
        Grid grid = page.grid({stretching(130), stretching(130), 120, 110, 20, 120});
        /* The sentence starts in this note and ends in the label of the next row, so the two have
           to stay together. */
        grid.note("Enter CAD (Canadian) amount or, where an election has been made to use a functional currency,");
        grid.row(wrapped("other than the Canadian dollar, enter the functional currency code").span(3), currencies("fld_iCurrency"));
        grid.row(tick("fld_Amended", "Check this box if this is an amended return").rest());
        grid.gap();

        grid.subheading("Identification");
        /* The four claim type buttons stand in separate rows but share one field. Each carries its
           enumerator, which isIndividual, isCorp, isTrust and isPartnership later compare with the
           field. */
        grid.row(radio("fld_ClaimType", Form::Individual, "Individual"));
        /* The insurance number is read-only here, as are the first half of the business number,
           the trust number and the first half of the partnership number. These are the same four
           fields that deduceEntity passes on as the identifier. */
        grid.captioned({{"First name", text("fld_firstname")},
                        {"Last name", text("fld_lastname")},
                        {"Initial", text("fld_initial")},
                        {"Social Insurance Number", text("fld_SIN").readOnly().span(3)}});
        grid.row(radio("fld_ClaimType", Form::Corporation, "Corporation's Name").span(3), label("Business Number").span(3));
        /* The name takes three columns, and 9 digits, "RC" and 4 more characters take one each.
           Only the part after "RC" can be typed. */
        grid.row(text("fld_CorpName").describedAs("Corporation's Name").span(3), text("fld_BN1").describedAs("Business Number").readOnly(),
                 "RC", text("fld_BN2").describedAs("Business Number RC"));
        /* The link takes the sixth column, beside the two-column label: 3 + 2 + 1. */
        grid.row(radio("fld_ClaimType", Form::Trust, "Trust's Name").span(3), label("Trust Number").span(2),
                 hyperlink("Apply Trust Number", trustNumberAddress).named("label_ApplyTrustNumURL"));
        grid.row(text("fld_trust_name").describedAs("Trust's Name").span(3),
                 text("fld_trust_number").describedAs("Trust Number").readOnly().span(3));
        grid.row(radio("fld_ClaimType", Form::Partnership, "Partnership's Name").span(2), "Partnership code",
                 label("Partnership's account Number").span(3));
        /* The buttons read 1 to 3 while the field holds 0 to 2; the XML adds the 1 back. The
           account number lines up with the business number above, in columns four to six. */
        grid.row(text("fld_PtnrName").describedAs("Partnership's Name").span(2),
                 radios("fld_PtnrType", {"1", "2", "3"}).describedAs("Partnership code"),
                 text("fld_PN1").describedAs("Partnership's account Number").readOnly(), "RZ",
                 text("fld_PN2").describedAs("Partnership's account Number RZ"));
        grid.gap();

        grid.note("For Individual Only:");
        /* The answers are held by position, 0 for yes and 1 for no, so swapping the labels would
           swap what is filed. */
        grid.row(wrapped("Individual code: Were you or your spouse(if applicable) self-employed in tax year?").span(3),
                 radios("fld_IndividualCode", {"1-Yes", "2-No"}).span(3));
        grid.gap();

        grid.note("Mailing address:");
        /* The spans 1 + 2 + 3 fill the six columns. Number and street are separate here and are
           joined with a space for filing. */
        grid.captioned(
            {{"Street Number", text("fld_addr_num")}, {"Street Address", text("fld_addr").span(2)}, {"City", text("fld_city").span(3)}});
        /* The province is a choice from a list, and the XML looks up its code by that index. The
           country is typed as a code and filed as entered. */
        grid.captioned({{"Province", provinces("fld_iProv").width(240).span(2)},
                        {"Postal code", text("fld_postcode")},
                        {hyperlink("Country Code (3-Letter)", countryCodesAddress).named("Label_CountryCode3"),
                         text("fld_country").describedAs("Country code (3 letters, CAN for Canada)").width(60).span(3)}});
        /* The two skipped columns put "From" and "To" over the dates in the third and fourth
           columns of the next row. */
        grid.row(skip(2), "From", "To");
        /* The second date also decides the tax year that getTaxYear reports. */
        grid.row(wrapped("For what taxation year are you filing this form?").span(2), date("fld_fromdate"), date("fld_todate"));
    }

    static void addReportingMethod(PageBuilder& page)
    {
        using namespace cells;

        /* The narrow column holds the buttons and the wide one their wrapped text, so a long
           sentence doesn't run under its button. */
        Grid grid = page.grid({16, stretching(410)});
        grid.caption("Check the appropriate box that applies for the taxation year:");
        /* This answer selects the cost category in the XML. With it, Part A is filed if it is
           filled in, and otherwise Part B. */
        grid.row(
            radio("fld_chk_less250k", Form::Under250k),
            wrapped(
                "If the total cost of all specified foreign property held at any time during the year exceeds $100,000, but was less than $250,000, you are required to"));
        /* Ends the sentence above; the skipped cell keeps it under the text, not under the button. */
        grid.row(skip(), wrapped("complete either Part A or Part B"));
        /* With this answer Part B is filed, and anything entered in Part A stays out of the XML. */
        grid.row(
            radio("fld_chk_less250k", Form::From250k),
            wrapped(
                "If the total cost of all specified foreign property held at any time during the year was $250,000 or more you are required to complete Part B"));
    }

    static void addPartA(PageBuilder& page)
    {
        using namespace cells;

        /* Five equal columns, 580 wide in all. The ticks run across the whole row, and the country
           codes use the first three columns. */
        Grid grid = page.grid({116, 116, 116, 116, 116});
        grid.heading("Part A - Simplified reporting method");
        grid.note("For each type of property that applies to you, check (X) the appropriate box.");
        grid.caption("Type of property:");
        /* The ticks are independent of one another, and several can be set. They stand in the same
           order as the indicators in the XML. */
        grid.row(tick("fld_ChkFunds", "Funds held outside Canada").rest());
        grid.row(tick("fld_ChkShares", "Shares of non-resident corporations (other than foreign affiliates)").rest());
        grid.row(tick("fld_ChkIndebtedness", "Indebtedness owed by non-resident").rest());
        grid.row(tick("fld_ChkInterests", "Interests in non-resident trusts").rest());
        grid.row(tick("fld_ChkReal", "Real property outside Canada (other than personal use and real estate used in an active business)")
                     .rest());
        grid.row(tick("fld_ChkOther", "Other property outside Canada").rest());
        grid.row(
            tick("fld_ChkCanDealer", "Property held in an account with a Canadian registered securities dealer or a Canadian trust company")
                .rest());
        grid.caption("Country code: (3 letters, CAN for Canada)");
        grid.note("Select the top three countries based on the maximum cost amount of specified foreign property held during the year.");
        grid.note("Enter the country codes in the boxes below:");
        /* The three visible boxes have no captions of their own, so the descriptions tell them
           apart. */
        grid.row(text("fld_PartACountry_1").describedAs("Country code 1"), text("fld_PartACountry_2").describedAs("Country code 2"),
                 text("fld_PartACountry_3").describedAs("Country code 3"));
        /* The text spans four columns, which leaves the amount in the fifth, lined up with the one
           below. */
        grid.row(wrapped("Gross income from all specified foreign property").bold().span(4), amount("fld_PartAIncome"));
        grid.row(wrapped("Gain(loss) from the disposition from all specified foreign property").bold().span(4), amount("fld_PartAGain"));
    }

    static void addPartB(PageBuilder& page)
    {
        using namespace cells;
        using namespace t1135;

        /* Funds have neither a capital nor a gain column, so the grid has 2 + 3 = 5 columns and
           needs its own headings instead of those of addCostCategory. The headings for the whole
           of Part B also sit in this first grid. */
        Grid grid = categoryGrid(page, funds);
        grid.heading("Part B - Detailed reporting method");
        grid.subheading("Categories of Specified Foreign Property");
        grid.caption("1. Funds held outside Canada");
        grid.row(wrapped("Name of bank/other entity holding the funds"), "Country code", "Max fund held", "Funds held at", "Income");
        grid.row(skip(), "(3 letters)", "during the year", "year end");
        addRowsAndTotals(grid, funds);

        /* The last argument names the "(3 letters)" label, and each category needs a different
           one. */
        addCostCategory(page, shares, "2. Shares of non-resident corporations (other than foreign affiliates)", "Name of corporation",
                        "Part2_CountryCode3");
    }
};
