/*
 * Lays out the first page, Parts 1 to 4, by naming the data fields that each row shows. The rows
 * per province are generated from designatedProvinces, the same table from which the data class
 * registers its fields, so line codes and field names agree on both sides. Amount cells stand for
 * entries, and result cells for figures that Calculate01 fills in.
 */
#pragma once

#include <forms/t2043/TaxData_T2043.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T2043_tab1
{
    using Province = TaxData_T2043::Province;

    void setupUi(PageBuilder& page)
    {
        part1(page.lines());
        /* Seven columns for the seven cells of a province's row: description, line code, expenses,
           rate, equals sign, credit and amount mark. A change to the cells in part2 needs a
           matching change here. */
        part2(page.grid({cells::stretching(140), 12, 116, 190, 12, 116, 26}));
        part3(page.lines());
        part4(page.lines());
    }

    void part1(Lines lines)
    {
        using namespace cells;

        lines.heading("Return of Fuel Charge Proceeds to Farmers Tax Credit");
        /* Unticking this box makes the next calculation set the Chart B entries and the Part 4
           credits to zero. */
        lines.line(
            outer,
            "Tick this box if you have multiple farming businesses with one or more permanent establishment(s) in multiple provinces or territories",
            code("67062"), tick("fld_b67062", "Yes"));
        lines.gap();
        lines.heading("Part 1 - Gross eligible farming expenses");
        /* A result, because Calculate01 copies amount 6 of Chart A into it and would replace
           anything typed. */
        lines.line(outer, "Total gross eligible farming expenses for all of your businesses. Add amount 6 of every Chart A.", code("67061"),
                   result("fld_67061").tip("Calculate from chart A"));
        lines.note(
            "If your total gross eligible farming expenses for all businesses are $25,000 or more, you are eligible to claim the tax credit");
    }

    static void part2(Grid grid)
    {
        using namespace cells;

        grid.heading("Part 2 - Return of Fuel Charge Proceeds to Farmers Tax Credit");
        grid.heading("(one designated province per farming business)");
        grid.note(
            "Fill in Part 2 for your farming businesses that have one or more permanent establishment(s) that operate in only one of the designated provinces");
        for (const Province& province : TaxData_T2043::designatedProvinces) {
            /* One number serves as the printed code and as the stem of both field names: for ON,
               67063 leads to fld_67063 for the expenses and fld_67063Credit for the credit, as the
               Claim fields are named. */
            const QString line = QString::number(province.expensesLine);
            /* The rate is shown as a percentage taken from the constant used in the calculation,
               0.00229 x 100 = 0.229, so the text follows when the rate changes. */
            grid.row(underlined(QString("Add all eligible farming expenses in %1 from amount 6 of Chart A").arg(province.code)), code(line),
                     amount("fld_" + line),
                     underlined(QString("X %1 payment rate %2%").arg(province.code).arg(TaxData_T2043::paymentRate * 100)), sign("="),
                     result("fld_" + line + "Credit"), QString("2") + province.letter);
        }
        /* The text spans the first four columns, which keeps the sign, the total and the mark
           under those of the rows above. */
        grid.row(underlined("Total: Add amounts 2A to 2H. Enter this amount at amount 5A").span(4), sign("="),
                 result("fld_TotalFarmCredit"), "2I");
    }

    static void part3(Lines lines)
    {
        using namespace cells;

        /* The member pointer selects which of a province's line codes to use, so one loop serves
           both lists. For ON, incomeLine gives 67067 and fld_67067, and wagesLine gives 67071 and
           fld_67071. The description must contain %1 for the province code; arg returns a new
           string, so the pattern is intact for the next province. */
        const auto linePerProvince = [&lines](const QString& description, int Province::*lineCode) {
            for (const Province& province : TaxData_T2043::designatedProvinces) {
                const QString line = QString::number(province.*lineCode);
                lines.line(outer, description.arg(province.code), code(line), result("fld_" + line));
            }
        };

        lines.heading("Part 3 - Summary of allocation of eligible farming expenses to a designated province");
        lines.caption(
            "Gross income of the farming businesses reasonably allocated to the permanent establishment(s) in the designated province(s)");
        linePerProvince("Add all %1 amounts from row 1 of every Chart B", &Province::incomeLine);
        lines.gap();
        lines.caption("Salaries and wages paid to employees of the farming businesses reasonably allocated to the designated province(s)");
        linePerProvince("Add all %1 amounts from row 4 of every Chart B", &Province::wagesLine);
        lines.gap();
        lines.line(outer,
                   {"Total gross income in all provinces and territories from all farming businesses: Add the amount",
                    "from row 2 of every Chart B you fill in."},
                   code("67075"), result("fld_67075"));
        lines.line(outer,
                   {"Total salaries and wages paid to employees in all provinces and territories from all farming",
                    "businesses: Add the amount from row 5 of every Chart B you fill in"},
                   code("67076"), result("fld_67076"));
    }

    static void part4(Lines lines)
    {
        using namespace cells;

        lines.heading("Part 4 - Return of Fuel Charge Proceeds to Farmers Tax Credit (farming business in more");
        lines.heading("than one province or territory, where at least one province is a designated province)");
        /* The field name is read from the table because it follows no single pattern: the first
           four end in the amount's mark, such as 4A, and the last four in the province code, such
           as NS. */
        for (const Province& province : TaxData_T2043::designatedProvinces) {
            const QString description = QString("Total tax credit in %1 for all businesses: Add amount %2 of every Chart C.")
                                            .arg(province.code)
                                            .arg(province.chartCAmount);
            const QString mark = QString("4") + province.letter;
            /* The first amount has nothing before it to be added to, so it gets no plus sign. The
               test relies on the province with letter A being first in the table. */
            if (province.letter == 'A')
                lines.line(outer, description, amount(province.part4Field), mark);
            else
                lines.line(outer, description, sign("+"), amount(province.part4Field), mark);
        }
        lines.line(outer, "Total: Add amounts 4A to 4H. Enter this amount at amount 5B", sign("="), result("fld_part4_total"), "4I");
    }
};
