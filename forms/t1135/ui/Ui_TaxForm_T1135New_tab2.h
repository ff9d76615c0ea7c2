/*
 * Lays out categories 3 to 6 of Part B, one grid after another. Three of them use the common
 * headings of addCostCategory, and the trusts get their own.
 */
#pragma once

#include <forms/t1135/ui/CategoryGrid.h>

struct Ui_TaxForm_T1135New_tab2
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;
        using namespace t1135;

        addCostCategory(page, indebtedness, "3. Indebtedness owed by non-resident", "Description of indebtedness", "Part3_CountryCode3");

        /* Trust interests have a capital column as well as a gain column, so the grid has 2 + 3 +
           2 = 7 columns. Both heading rows have to fill seven, with capital before gain. */
        Grid grid = categoryGrid(page, trustInterests);
        grid.caption("4. Interests in non-resident trusts");
        grid.row("Name of trust", "Country code", "Max cost amount", "Cost amount at", "Income received", "Capital received",
                 "Gain(loss) on");
        grid.row(skip(), label("(3 letters)").named("Part4_CountryCode3"), "during the year", "year end", skip(2), "disposition");
        addRowsAndTotals(grid, trustInterests);

        addCostCategory(page, realProperty,
                        "5. Real property outside Canada (other than personal use and real estate used in an active business)",
                        "Description of property", "Part5_CountryCode3");
        addCostCategory(page, otherProperty, "6. Other property outside Canada", "Description of property", "Part6_CountryCode3");
    }
};
