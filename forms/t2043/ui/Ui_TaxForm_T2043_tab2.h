/*
 * Lays out the second page: Part 5 and Charts A and B. Although the charts come last on the page,
 * the calculation starts from them: Chart A feeds Part 1, Chart B feeds Part 3, and Part 5
 * collects the totals of Parts 2 and 4 and the partnership credits. As on the first page, rows and
 * columns per province come from designatedProvinces, and cells find their data by field name.
 */
#pragma once

#include <forms/t2043/TaxData_T2043.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T2043_tab2
{
    using Province = TaxData_T2043::Province;

    void setupUi(PageBuilder& page)
    {
        part5(page.lines(cells::inner));
        chartA(page.lines(cells::inner));
        // A row of Chart B puts one amount per province side by side, so the amounts are narrowed
        // before its grid is built, and after Part 5 and Chart A have been laid out.
        page.narrowAmounts();
        // One equally stretching column per designated province, so the grid grows with the table
        // and matches the rows that chartB builds from it.
        chartB(page.grid(std::vector(TaxData_T2043::designatedProvinces.size(), cells::stretching(0))));
    }

    static void part5(Lines lines)
    {
        using namespace cells;

        lines.note("Fill in Part 5 to determine your total tax credit for all of your farming businesses");
        lines.heading("Part 5 - Total Return of Fuel Charge Proceeds to Farmers Tax Credit");
        lines.line(outer, "Enter amount from 2I", result("fld_part5_5A"), "5A");
        lines.line(outer, "Enter amount from 4I", sign("+"), result("fld_part5_5B"), "5B");
        for (const Province& province : TaxData_T2043::designatedProvinces) {
            const QString line = QString::number(province.partnershipLine);
            // The plus sign is joined to the printed code from the second province on, as in
            // 67080+, while the field name is built from the bare number.
            lines.line(inner, QString("Credit allocated from a partnership for %1 (amount from box 237 of T5013 slip)").arg(province.code),
                       code(province.letter == 'A' ? line : line + "+"), amount("fld_" + line));
        }
        // The sum appears twice in this row, once below the partnership credits and once among the
        // amounts that make up the total credit. The second cell is another view of fld_part5_5C
        // under a name of its own, so there is no second value to keep in step.
        lines.line(inner, label(""), sign("="), result("fld_part5_5C"), "=>", sign("+"), secondView("fld_part5_5C_1", "fld_part5_5C"),
                   "5C");
        lines.line(outer,
                   {"Total tax credit for all businesses: Amount 5A plus amount 5B plus line 5C. Enter this",
                    "amount on line 47556 of your income tax and benefit return."},
                   sign("="), result("fld_part5_5D"));
    }

    static void chartA(Lines lines)
    {
        using namespace cells;

        lines.heading("Chart A - Gross eligible farming expenses");
        lines.note("If you are participating in the AgriStability and AgriInvest programs, see note 4.");
        lines.line(outer, "Total farming expenses (line 9898 of T2042)", amount("fld_ChartA_line1"), "1");
        lines.line(inner, "Mandatory inventory adjustments (line 9937 of Form T2042)", amount("fld_ChartA_line2"), "2");
        lines.line(inner, "Optional inventory adjustments (line 9938 of Form T2042)", amount("fld_ChartA_line3"), "3");
        lines.line(
            inner,
            {"Non-arm's length transactions (total of all expenses incurred in a non-arm's length", "transaction in Part 4 of Form T2042)"},
            amount("fld_ChartA_line4"), "4");
        // Amounts 2 to 4 stand in the inner position and their subtotal in the outer one, below
        // amount 1 from which it is subtracted.
        lines.line(outer, "Subtotal: Add amounts 2, 3 and 4", result("fld_ChartA_line5"), "5");
        lines.line(outer, "Gross eligible farming expenses: Amount 1 minus amount 5", result("fld_ChartA_line6"), "6");
        lines.note("Add amount 6 to line 67061 of Part 1");
    }

    static void chartB(Grid grid)
    {
        using namespace cells;

        // Eight amounts take the page's width, so a row's text stands above them. The shares and the allocated expenses are calculated.
        const auto row = [&grid](int number, const QStringList& text, Cell (*shown)(const QString&) = amount) {
            for (const QString& line : text)
                grid.note(line);
            std::vector<Cell> amounts;
            // Builds names such as fld_chartB_1_ON, which must match those registered by chartBRow
            // in the data class. The row's text lies above the amounts and the province only in
            // the header, so each cell is given both as its description.
            for (const Province& province : TaxData_T2043::designatedProvinces)
                amounts.push_back(
                    shown(QString("fld_chartB_%1_%2").arg(number).arg(province.code)).describedAs(text.join(u' ') + u' ' + province.code));
            grid.row(amounts);
        };

        grid.heading("Chart B - Calculation of allocation of eligible farming expenses to a designated province");
        // Uses the same table and order as the amounts, which is what puts each province code
        // above its own column.
        std::vector<Cell> headers;
        for (const Province& province : TaxData_T2043::designatedProvinces)
            headers.push_back(header(province.code));
        grid.row(headers);
        row(1, {"Gross income ($) of the farming business reasonably", "allocated to the permanent establishment(s) in the designated",
                "province (applicable portion of line 9659 of Form T2042", "excluding the tax credit)."});
        // The same total is meant to be entered under each province where the business operates.
        // Part 3 takes the largest of them and does not add them up.
        row(2, {"2. Total gross income ($) of the farming business in all", "provinces and territories (line 9659 of Form T2042, excluding",
                "the tax credit)."});
        // Passing result replaces the default amount cell, since calculateChartB overwrites this
        // row on each calculation. The same holds for rows 6 to 9.
        row(3, {"3. Percentage (%) of gross income allocated to the designated", "province. Row 1 divided by row 2"}, result);
        row(4, {"4. Salaries and wages paid ($) to employees of the farming", "business reasonably allocated to the permanent",
                "establishment(s) in the designated province (applicable portion", "of line 9814 of Form T2042)."});
        row(5, {"5. Total salaries and wages paid ($) to employees of the",
                "farming business in all provinces and territories (line 9814 of", "Form T2042)."});
        row(6, {"6. Percentage (%) of salaries and wages allocated to the", "designated province. Row 4 divided by row 5"}, result);
        row(7, {"7. Total percentage (%) of expenses. Row 3 plus row 6"}, result);
        // The calculation halves row 7 only where the totals in rows 2 and 5 are both positive;
        // otherwise row 7 is carried over whole.
        row(8, {"8. Percentage (%) of expenses allocated to the designated", "province. Row 7 multiplied by 50%."}, result);
        row(9,
            {"9. Eligible farming expenses ($) of the farming business", "allocated to the designated province. Row 8 multiplied by",
             "amount 6 in Chart A for this business"},
            result);
    }
};
