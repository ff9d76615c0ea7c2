/*
 * Builds the table of one property category from the category's own description. Both the column
 * widths and the cells follow hasCapital and hasGain, so a row always fits its grid. A page either
 * calls addCostCategory for the usual headings, or calls categoryGrid, adds its own headings and
 * finishes with addRowsAndTotals.
 */
#pragma once

#include <forms/t1135/Categories.h>
#include <foundation/PageBuilder.h>

namespace t1135 {

/// The next grid, with the columns of the category.
inline Grid categoryGrid(PageBuilder& page, const Category& category)
{
    // Maximum, year end and income.
    constexpr int amountsOfEveryCategory = 3;
    std::vector<cells::Column> columns{cells::stretching(120), 92};
    // Each flag adds 0 or 1: a category with gains but no capital gets 2 + 3 + 1 = 6 columns.
    columns.insert(columns.end(), amountsOfEveryCategory + category.hasCapital + category.hasGain, PageBuilder::entrySize.width());
    return page.grid(columns);
}

/// The category's rows and its totals.
inline void addRowsAndTotals(Grid& grid, const Category& category)
{
    using namespace cells;

    const QString prefix = category.prefix;
    std::vector<Cell> row{text(prefix + category.nameColumn + "_%1"), text(prefix + "Country_%1"), amount(prefix + "Max_%1"),
                          amount(prefix + "End_%1"), amount(prefix + "Income_%1")};
    // The label stands in the third column, under the maximum, which has no total.
    std::vector<Cell> totals{skip(2), label("Total").right(), result(prefix + "EndTotal"), result(prefix + "IncomeTotal")};
    // Capital comes before gain in the rows and the totals alike, and a page's headings have to
    // keep that order.
    if (category.hasCapital) {
        row.push_back(amount(prefix + "Capital_%1"));
        totals.push_back(result(prefix + "CapitalTotal"));
    }
    if (category.hasGain) {
        row.push_back(amount(prefix + "Gain_%1"));
        // The gain total's field name ends in "Gain", without the "Total" that the others carry.
        totals.push_back(result(prefix + "Gain"));
    }
    grid.rows(category.rowCount, row);
    grid.row(totals);
}

/// The whole of a category that is reported at cost, with one column of income and one of gains.
inline void addCostCategory(PageBuilder& page, const Category& category, const QString& title, const QString& nameHeading,
                            const QString& countryNoteName)
{
    using namespace cells;

    Grid grid = categoryGrid(page, category);
    grid.caption(title);
    // Both heading rows fill six columns, so this suits categories with a gain column and no
    // capital column.
    grid.row(wrapped(nameHeading), "Country code", "Max cost amount", "Cost amount at", "Income", "Gain(loss) on");
    grid.row(skip(), label("(3 letters)").named(countryNoteName), "during the year", "year end", skip(), "disposition");
    addRowsAndTotals(grid, category);
}

} // namespace t1135
