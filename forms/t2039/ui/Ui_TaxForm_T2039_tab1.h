/*
 * Lays out the whole air quality form on one page: expenses by location, the credit, and the
 * agreement between affiliated entities. Cells are tied to TaxData_T2039 by field name, and the
 * row counts of both tables come from there too. The percentages of Part 3 are totalled for
 * display, while the share used in Part 2 is entered separately.
 */
#pragma once

#include <forms/t2039/TaxData_T2039.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T2039_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;
        page.narrowAmounts();

        /* Eight columns: the row number, the location's name, which takes the spare width, and six
           amounts. Rows below must account for all eight. */
        Grid locations = page.grid({12, stretching(200), 0, 0, 0, 0, 0, 0});
        locations.heading("Part 1 - Total expense per location");
        locations.row(skip(), header("1 - Name and address of the qualifying location"), header("2 - Qualifying expenditures"),
                      header("3 - Amount of assisstance"), header("4 - Net Exp. (col.2 - col.3)"), header("5 - Exp. claimed by others"),
                      header("6 - $10,000 minus column 5 (if negative, enter '0')"), header("7 - Remaining expense"));
        /* The lone %1 prints the row number, and the same mark inside a name picks that row's
           field. */
        locations.rows(TaxData_T2039::locationCount, "%1", text("fld_LocName_%1"), amount("fld_LocExp_%1"), amount("fld_LocAssis_%1"),
                       result("fld_NetExp_%1"), amount("fld_OtherClaimed_%1"), result("fld_10Kminus_%1"), result("fld_RemainingExp_%1"));
        /* Three skipped columns and the label fill the first four, so the totals fall under
           columns 4, 5 and 7. Column 6 has no total and is skipped; the codes in the next row
           follow the same pattern. */
        locations.row(skip(3), label("Total").right(), result("fld_67085"), result("fld_67087"), skip(), result("fld_67086"));
        locations.row(skip(4), richText(codeInText("67085")), richText(codeInText("67087")), skip(), richText(codeInText("67086")));

        Lines credit = page.lines(innermost);
        credit.heading("Part 2 - Air quality improvement tax credit calculation");
        credit.line(outer, "Amount from line 67086)", result("fld_TotalExp"), "A");
        /* The $50,000 is only a label; the calculation uses expenseLimit. */
        credit.line(innermost, "Total ventilation expenses limit for the year:", underlined("$50,000").right(), "X", code("67088"),
                    amount("fld_67088"), "%", sign("="), result("fld_67088D"), "B");
        credit.line(outer, "Your ventilation expenses for the year (enter the lesser of amounts A and B)", sign("="), result("fld_VentExp"),
                    "C");
        /* Amount C is shown from a field of its own, which Calculate01 copies, and not through a
           second view. The 25% is text that has to agree with creditRate: 6,000 gives 1,500. */
        credit.line(innermost, "Amount C", result("fld_VentExp_1"), sign("X"), fixedText("25%"), result("fld_IndvCredit"), "D");
        credit.line(outer, "Air quality improvement tax credit allocated from partnerships", code("67090+"), amount("fld_67090"));
        credit.line(outer, {wrapped("Air quality improvement tax credit").bold(), "amount D plus amount from line 67090"}, sign("="),
                    result("fld_AITC"), "E");
        credit.note("Enter amount G on line 47557 of your income tax and benefit return");

        Grid entities = page.grid({12, 400, 116});
        entities.heading("Part 3 - Agreement between affiliated eligible entities");
        entities.row(skip(), header("1 - Name of eligible entity"), header("2 - Percentage assigned (%)"));
        entities.rows(TaxData_T2039::entityCount, "%1", text("fld_EntName_%1"), amount("fld_Pcnt_%1"));
        entities.row(skip(), label("Total of percentage assigned: Total of column 2").right(), result("fld_TotalPcnt"));
    }
};
