/*
 * Builds the T1198 page from two grids: one for the recipient and the totals, one for the
 * breakdown of principal by year. The second takes its size and box numbers from the data class,
 * so the printed numbers and the field names follow boxAt. The captions are written out by hand
 * and have to keep to the same places.
 */
#pragma once

#include <forms/t1198/TaxData_T1198.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T1198_tab1
{
    /* The years count down each column, as the box numbers count up: row r, column c holds prior
       year 40 - 8c - r. Row 2, column 1 is the 30th prior year, and boxAt gives 68530 for it. */
    static constexpr const char* priorYearCaptions[TaxData_T1198::gridRows][TaxData_T1198::gridColumns] = {
        {"40th prior year", "32th prior year", "24th prior year", "16th prior year", "8th prior year"},
        {"39th prior year", "31th prior year", "23rd prior year", "15th prior year", "7th prior year"},
        {"38th prior year", "30th prior year", "22nd prior year", "14th prior year", "6th prior year"},
        {"37th prior year", "29th prior year", "21st prior year", "13th prior year", "5th prior year"},
        {"36th prior year", "28th prior year", "20th prior year", "12th prior year", "4th prior year"},
        {"35th prior year", "27th prior year", "19th prior year", "11th prior year", "3rd prior year"},
        {"34th prior year", "26th prior year", "18th prior year", "10th prior year", "2nd prior year"},
        {"33rd prior year", "25th prior year", "17th prior year", "9th prior year", "1st prior year"},
    };

    void setupUi(PageBuilder& page)
    {
        using namespace cells;
        const Column box = 44;
        const Column entry = stretching(116);

        /* Four pairs of a narrow box number and a wide entry make eight columns, and the spans in
           the rows below add up to eight. */
        Grid head = page.grid({box, entry, box, entry, box, entry, box, entry});
        head.row(wrapped("Statement of Qualifying Retroactive Lump-Sum Payment").bold(12).centred().rest());
        head.captioned({{"Name of recipient", text("fld_name").span(5)},
                        {"Social insurance number (SIN)", text("fld_sin").span(2)},
                        {"Year of payment", text("fld_year")}});
        head.captioned({{"Description of QRLSP and reasons for payment", text("fld_desc").rest()}});
        head.row(wrapped("Total amount (principal and interest)").span(2), wrapped("Total principal (current and prior years)").span(2),
                 wrapped("Total interest (current and prior years)").span(2), wrapped("Total principal (prior years only)").span(2));
        /* The last two totals have no box number, so their entries take the width of both columns. */
        head.row(boxed("68518"), amount("fld_68518"), boxed("68519"), amount("fld_68519"), amount("fld_TotalInterest").span(2),
                 amount("fld_TotalPrincipal").span(2));

        Grid years = page.grid({box, entry, box, entry, box, entry, box, entry, box, entry});
        years.row(wrapped("Breakdown of principal (box 68519)").bold(12).centred().rest());
        years.note(
            "Enter the amount of principal that relates to each year that applies in the boxes below. Do not include the interest amount.");
        /* Each pass adds two rows, the captions and then the entries beneath them. A caption spans
           two columns because its entry is a number box and an amount. */
        for (int row = 0; row < TaxData_T1198::gridRows; ++row) {
            std::vector<Cell> captions;
            std::vector<Cell> entries;
            for (int column = 0; column < TaxData_T1198::gridColumns; ++column) {
                /* One number serves as the printed box and as the end of the field name, so box
                   68530 edits fld_68530, the name under which the data class registers it. */
                const QString number = QString::number(TaxData_T1198::boxAt(row, column));
                captions.push_back(label(priorYearCaptions[row][column]).span(2));
                entries.insert(entries.end(), {boxed(number), amount("fld_" + number)});
            }
            years.row(captions);
            years.row(entries);
        }
        /* Skipping eight columns passes over four pairs, which puts the current year in the fifth,
           below the 1st prior year. */
        years.row(skip(8), label("Current year").span(2));
        years.row(skip(8), boxed("68560"), amount("fld_68560"));
    }
};
