/*
 * Lays out Part C, the recapture of earlier credits, and Part D, which finds how much credit may
 * be claimed. Part D runs from the available credit G to two possible limits: I, based on federal
 * tax, and K, for the alternative minimum tax. The claim in amount 15 is held to whichever applies
 * and is carried on to Part E. Field names don't follow the printed letters, so go by the last
 * cell of a row.
 */
#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T2038New_tab2
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Lines lines = page.lines(inner);
        lines.heading("Part C - Recapture");
        lines.gap();
        lines.subheading("Recapture - ITC on SR-ED expenditures");
        /* The rate follows the date of the expenditure: 1,000 at 15% gives 150, and 500 in the row
           below at 20% gives 100, for a recapture of 250. */
        lines.line(inner,
                   {"Amount of expenditure on which ITC earned at 15% (after 2013) is recaptured.",
                    "Do not enter more than the amount of the original expenditure"},
                   code("67193"), amount("fld_6726"), rate(" X 0.15 ="), result("fld_6726a"), "1");
        lines.line(inner,
                   {"Amount of expenditure on which ITC is recaptured at 20% is recaptured (before 2014).",
                    "Do not enter more than the amount of the original expenditure"},
                   code("67195"), amount("fld_6713"), rate(" X 0.20 ="), result("fld_6713a"), "2");
        lines.line(outer, {wrapped("Total recapture of investment tax credit on SR-ED expenditures").bold(), "(add amounts 1 and 2)"},
                   sign("="), result("fld_RecapITC"), "3");
        lines.gap();

        /* Numbering restarts at 1 here, and captions on the next page that cite an amount in Part
           D mean these numbers. */
        lines.heading("Part D - Calculating an allowable claim");
        lines.line(outer, "ITC opening balance and carry forward from prior years (net of expired amounts).", amount("fld_col_1"), "1");
        lines.line(inner, "Current-year refundable tax credit (amount A in Part A)", result("fld_col_2"), "2");
        lines.line(inner, "Current-year non-refundable tax credit (amount F in Part B)", result("fld_col_3"), "3");
        lines.line(inner, "Subtotal (add amounts 2 and 3)", result("fld_PartDLine4"), "=>",
                   secondView("fld_PartDLine4_1", "fld_PartDLine4"), "4");
        lines.line(outer, "Amount 1 plus amount 4", result("fld_PartDLine5"), "5");
        lines.line(outer,
                   "Adjustment for a graduated rate estate, enter the amount of ITC allocated to beneficiaries from box 40 of T3 slip",
                   amount("fld_col_4"), "6");
        /* With an opening balance of 1,000, current-year credits of 2,500 and 1,500, and 500
           allocated to beneficiaries, G is 5,000 minus 500, or 4,500. */
        lines.line(outer, "Total available investment tax credit (amount 5 minus amount 6)", result("fld_PartDLineF"), "G");
        lines.line(inner, "Federal tax (amount from line 40600 of T1 return)", amount("fld_F40600"), "7");
        lines.line(inner,
                   "Minus the federal political contribution tax credit (amount from line 41000 of Schedule 1 of your income tax return)",
                   amount("fld_F41000"), "8");
        lines.line(inner, "Subtotal (amount 7 minus amount 8, if negative, enter '0')", result("fld_AfterF41000"), "9");
        lines.line(inner, "Minus the labour-sponsored funds tax credit (amount from line 41400 of Schedule 1 of your income tax return)",
                   amount("fld_F41400"), "10");
        lines.line(inner, "Subtotal (amount 9 minus amount 10)", sign("="), result("fld_AfterF41400"), "=>",
                   secondView("fld_AfterF41400_1", "fld_AfterF41400"), "H");
        lines.line(outer, "Enter the lesser of amount G or H", result("fld_LessFandG"), "I");
        lines.gap();

        lines.caption("Calculating an allowable claim if alternative minimum tax (AMT) applies");
        /* Amount 11 has no field of its own. It is a further view of H, and the suffix _2 keeps
           its cell name apart from the view beside H itself. */
        lines.line(inner, "Enter the amount H", secondView("fld_AfterF41400_2", "fld_AfterF41400"), "11");
        lines.line(inner, "Plus the Federal foreign tax credit (amount from line 40500 of T1)", sign("+"), amount("fld_F405S1"), "12");
        lines.line(inner, "Subtotal (add amounts 11 and 12)", sign("="), result("fld_after_F405S1"), "13");
        lines.line(inner, "Minus the minimum amount from line 103 on Part 1 of Form T691", sign("-"), amount("fld_Line59FromT691"), "14");
        /* With H at 5,000, a foreign tax credit of 300 and a minimum amount of 2,000, J is 3,300.
           A minimum amount above 5,300 would give 0 and leave nothing to claim. */
        lines.line(inner, "Subtotal (amount 13 minus amount 14, if negative, enter '0')", sign("="), result("fld_allowable_claim_AMT"),
                   "=>", secondView("fld_allowable_claim_AMT_1", "fld_allowable_claim_AMT"), "J");
        /* G still caps the result: with G at 4,500 and J at 3,300, K is 3,300, but a J of 6,000
           would make K 4,500. */
        lines.line(outer, "Enter the lesser of amount G or J", result("fld_LessFandI"), "K");
        lines.caption("Enter your claim on this line");
        lines.line(inner, "You can claim an ITC amount up to, but not more than amounts I or K, whichever applies",
                   tick("fld_ITC_claim_overwrite", "overwrite"), amount("fld_ITC_claim"), "15");
    }
};
