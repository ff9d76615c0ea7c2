/*
 * Lays out Schedules 3, 4 and 5: compensation, confidential data on fundraisers and donors, and
 * non-cash gifts. Plain questions use Lines, the two confidential tables use grids sized by counts
 * from TaxData_T3010, and blocks of coded choices use Ticks. The groups are created in the order
 * in which they are read, with a fresh one each time the layout changes. Some captions and entries
 * continue on a row of their own, so the order of the calls within a group matters as well.
 */
#pragma once

#include <forms/t3010/TaxData_T3010.h>
#include <forms/t3010/ui/Questions.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T3010_tab6
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;
        using namespace t3010;

        Lines positions = page.lines();
        positions.subheading("Compensation - Schedule 3");
        positions.note("Important: If you complete this section, you must answer yes to question C9.");
        /* The answer is a number of positions, although it is entered through an amount cell; the
           printed text therefore warns against a dollar amount. */
        positions.line(outer,
                       {"1 (a) Enter the number of permanent, full-time, compensated positions in the fiscal period. This number should",
                        "represent the number of positions the charity had including both managerial positions and others, and should",
                        "not include independent contractors. Do not enter a dollar amount."},
                       code("300"), amount("fld_300"));

        /* Unlike Lines and Grid, a Ticks block is constructed on the page directly instead of
           being returned by it. */
        Ticks bands(page);
        bands.note("(b) For the ten (10) highest compensated, permanent, full-time positions enter the number of positions that are");
        bands.note("within each of the following annual compensation categories. Do not tick the boxes; use numbers.");
        /* Each entry gives the printed code, the field and the caption, in that order. The nine
           bands are offered three to a row and rise without gaps: one ends at $39,999 and the next
           starts at $40,000. */
        bands.offer(
            {{"305", "fld_305", "$1 – $39,999"}, {"310", "fld_310", "$40,000 – $79,999"}, {"315", "fld_315", "$80,000 – $119,999"}});
        bands.offer({{"320", "fld_320", "$120,000 – $159,999"},
                     {"325", "fld_325", "$160,000 – $199,999"},
                     {"330", "fld_330", "$200,000 – $249,999"}});
        bands.offer({{"335", "fld_335", "$250,000 – $299,999"},
                     {"340", "fld_340", "$300,000 – $349,999"},
                     {"345", "fld_345", "$350,000 and over"}});

        Lines compensation = page.lines();
        compensation.line(
            outer,
            "2 - (a) Enter the number of part-time or part-year (for example, seasonal) employees the charity employed during the fiscal period",
            code("370"), amount("fld_370"));
        compensation.line(outer, "(b) Total expenditure on compensation for part-time or part-year employees in the fiscal period.",
                          code("380"), amount("fld_380"));
        compensation.line(outer, "3 - Total expenditure on all compensation in the fiscal period.", code("390"), amount("fld_390"));

        Grid fundraisers = page.grid({stretching(250), 116});
        fundraisers.subheading("Confidential data - Schedule 4");
        fundraisers.note("1 - Information about external fundraisers");
        fundraisers.row("Name (confidential)", header("At arm's length"));
        fundraisers.rows(TaxData_T3010::fundraiserCount, text("fld_Sch4Name_%1").describedAs("Fundraiser's name (confidential)"),
                         yesNo("fld_Sch4ArmLength_%1"));

        Grid donors = page.grid({stretching(250), 90, 90, 90, 116});
        donors.note("2 - Information about donors not resident in Canada");
        /* The donor type heading spans the three 90-wide columns, so the value heading lands over
           the fifth. */
        donors.row("Name (confidential)", header("Type of donor (confidential)").span(3), header("Value (CAD $)"));
        /* Names the three columns under the spanning heading. The row stops there, as the value
           column already has its heading above. */
        donors.row(skip(), header("Organization"), header("Government"), header("Individual"));
        /* The ticks have no caption of their own and are centred under their headings. Each type
           is a separate field, so a donor row has three tick fields and not one choice. */
        donors.rows(TaxData_T3010::donorCount, text("fld_Sch4Tbl2Name_%1").describedAs("Donor's name (confidential)"),
                    tick("fld_Sch4Tbl2Org_%1").aligned(Qt::AlignCenter), tick("fld_Sch4Tbl2Gvt_%1").aligned(Qt::AlignCenter),
                    tick("fld_Sch4Tbl2Indv_%1").aligned(Qt::AlignCenter), amount("fld_Sch4Tbl2Value_%1"));

        Ticks gifts(page);
        gifts.subheading("Non-cash gifts - Schedule 5");
        gifts.note("1 - Select all types of non-cash gifts received for which a tax receipt was issued");
        gifts.offer({{"500", "fld_500", "Artwork/wine/jewellery"},
                     {"525", "fld_525", "Ecological properties"},
                     {"550", "fld_550", "Publicly traded securities/"}});
        /* Continues the caption of code 550, which ends in a slash in the row above. It must
           follow that row directly, and skip(6) moves it across to the third choice. */
        gifts.row(skip(6), label("commmodities/mutual funds").underTick());
        gifts.offer({{"505", "fld_505", "Building materials"}, {"530", "fld_530", "Life insurance policies"}, {"555", "fld_555", "Books"}});
        gifts.offer(
            {{"510", "fld_510", "Clothing/furniture/food"}, {"535", "fld_535", "Medical equipment/supplies"}, {"560", "fld_560", "Other"}});
        gifts.offer({{"515", "fld_515", "Vehicles"}, {"540", "fld_540", "Privately-held securities"}, {"565", "fld_565", "Specify:"}});
        /* The free text for code 565, whose caption "Specify:" closes the row above. The cell has
           no label beside it, hence the description. */
        gifts.row(skip(6), text("fld_565_specify").describedAs("Other non-cash gifts, specified"));
        gifts.offer({{"520", "fld_520", "Cultural properties"}, {"545", "fld_545", "Machinery/equipment/computers/software"}});
        /* The free text for code 545. It belongs to the second choice of the row above, so it
           skips fewer cells than the text for 565. */
        gifts.row(skip(4), text("fld_545_specify").describedAs("Machinery/equipment/computers/software, specified"));

        Lines giftTotal = page.lines();
        giftTotal.line(outer, "2 - Enter the total amount of tax-receipted non-cash gifts", code("580"), amount("fld_580"));
    }
};
