/*
 * Lays out Schedule 1 for foundations and Schedule 2 for activities outside Canada on one page.
 * Numbered questions go into Lines groups and tables into grids, so the page is asked for a new
 * group wherever the layout changes. The three tables take their row counts from TaxData_T3010,
 * and their field names are patterns in which %1 stands for the row. Conditions such as answering
 * Yes to C4 are printed as text and are not tested here.
 */
#pragma once

#include <forms/t3010/TaxData_T3010.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T3010_tab5
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines();
        lines.subheading("Foundations - Schedule 1");
        lines.line(outer, "1 - Did the foundation acquire control of a corporation?", code("100"), yesNo("fld_100"));
        /* The braces hold one question split over two printed lines; it still has a single code
           and a single answer. */
        lines.line(outer,
                   {"2 - Did the foundation incur any debts other than for current operating expenses, purchasing or selling investments,",
                    "or in administering charitable activities?"},
                   code("110"), yesNo("fld_110"));
        lines.caption("For private foundations");
        lines.line(outer,
                   {"3 - Did the foundation hold any shares, rights to acquire shares, or debts owing to it that meet the definition of a",
                    "non-qualified investment?"},
                   code("120"), yesNo("fld_120"));
        lines.line(outer,
                   {"4 - Did the foundation own more than 2% of any class of shares of a corporation at any time during the fiscal period?",
                    "If yes, you must complete and attach Form T2081, Excess Corporate Holdings Worksheet for Private Foundations."},
                   code("130"), yesNo("fld_130"));
        lines.gap();

        lines.subheading("Activities outside Canada - Schedule 2");
        lines.note("Important: If you complete this section, you must answer Yes to question C4.");
        lines.line(outer,
                   "1 - Total expenditures on activities/programs/projects carried on outside Canada, excluding gifts to qualified donees",
                   code("200"), amount("fld_200"));
        lines.line(outer,
                   {"2 - Were any of the charity’s financial resources spent on programs outside of Canada under any kind of an",
                    "arrangement including a contract, agency agreement, or joint venture to any other individual or organization"},
                   code("210"), yesNo("fld_210"));
        /* Ends the sentence begun in question 2, so it has to stay directly after the entry for
           code 210. */
        lines.note("(excluding gifts to qualified donees)?");
        lines.gap();
        lines.note(
            "If yes, provide details of the amount reported in question 1 on line 200, that the charity transferred to these individuals or organizations in the following table:");

        Grid transfers = page.grid({stretching(250), 180, 140});
        transfers.row("Name of individual/organization", "Country code", "Amount($)");
        /* A second heading row that continues the headings of the last two columns; skip() leaves
           the name column blank. */
        transfers.row(skip(), "where activities carried out", "to nearest CAD dollar)");
        /* One pattern serves a whole column: in row 2 the cells are fld_sch2_NameIndv_2,
           fld_sch2_CountryCode_2 and fld_sch2_Amount_2. */
        transfers.rows(TaxData_T3010::transferCount, text("fld_sch2_NameIndv_%1"), text("fld_sch2_CountryCode_%1"),
                       amount("fld_sch2_Amount_%1"));

        Grid countries = page.grid({80, 80, 80, 80, 80});
        countries.note(
            "3 - Using the table below, enter the countries outside Canada where the charity itself carried on programs or devoted any of its resources.");
        /* This table has no heading row, so each cell carries its own description. The lambda
           keeps that text the same in all five columns. */
        const auto country = [](const QString& field) { return text(field).describedAs("Country of programs"); };
        /* Each name has two numbers: the column, written out as 1 to 5, and the row, put in for
           %1. Column 3 of row 2 is fld_sch2_Q3CountryCode_3_2. */
        countries.rows(TaxData_T3010::countryRowCount, country("fld_sch2_Q3CountryCode_1_%1"), country("fld_sch2_Q3CountryCode_2_%1"),
                       country("fld_sch2_Q3CountryCode_3_%1"), country("fld_sch2_Q3CountryCode_4_%1"),
                       country("fld_sch2_Q3CountryCode_5_%1"));

        /* Two grids now stand between these questions and the first group, so they need a Lines
           group of their own. */
        Lines further = page.lines();
        further.line(outer, "4 - Were any projects undertaken outside Canada funded by Global Affairs Canada?", code("220"),
                     yesNo("fld_220"));
        further.line(outer, "If yes, what was the total amount the charity spent under this arrangement?", code("230"), amount("fld_230"));
        further.line(outer, "5 - Were any of the charity's activities outside of Canada carried out by employees of the charity?",
                     code("240"), yesNo("fld_240"));
        further.line(outer, "6 - Were any of the charity's activities outside of Canada carried out by volunteers of the charity?",
                     code("250"), yesNo("fld_250"));
        further.line(outer, "7 - Did the charity export goods as part of its charitable activities?", code("260"), yesNo("fld_260"));
        further.note("If yes, list the items exported, their destination, the country code, and their value.");

        /* Four columns for the four cells of a row: the two text columns share the stretch, while
           the country code and the value keep fixed widths. */
        Grid exports = page.grid({stretching(180), stretching(180), 100, 140});
        exports.row("Item exported", "Destination (city/region)", "Country code", "Value (CAN $)");
        exports.rows(TaxData_T3010::exportCount, text("fld_sch2_Q7Item_%1"), text("fld_sch2_Q7City_%1"), text("fld_sch2_Q7CountryCode_%1"),
                     amount("fld_sch2_Q7Value_%1"));
    }
};
