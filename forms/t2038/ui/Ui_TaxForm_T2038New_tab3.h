/*
 * Lays out Parts E and F, which divide the available credit between carryback, refund and
 * carryforward. Part E first finds L, the most that can be carried back, then N, the most that can
 * be refunded, and then the refund O. Part F takes what was used from the total credit to get the
 * balance for later years. Many rows repeat amounts from earlier parts in fields of their own, so
 * the calculation has to fill those copies before the page shows them.
 */
#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T2038New_tab3
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;
        /* One width for the three year cells keeps the codes and amounts beside them in line. */
        constexpr int yearWidth = 60;

        Lines lines = page.lines(inner);
        lines.heading("Part E - Calculating a carryback and refund of an ITC");
        lines.subheading("ITC available for carryback");
        lines.line(inner, "Total available ITC (amount G in Part D)", result("fld_PartELine1"), "1");
        lines.line(inner, "ITC opening balance and carry-forward from prior years (amount 1 in Part D)", sign("-"),
                   result("fld_PartELine2"), "2");
        /* Taking the opening balance from G leaves the current year's credit: 4,500 minus 1,000 is
           3,500. */
        lines.line(inner, "Subtotal (amount 1 minus amount 2)", sign("="), result("fld_CurYCreditAvail"), "=>",
                   secondView("fld_CurYCreditAvail_1", "fld_CurYCreditAvail"), "3");
        lines.line(inner, "Maximum ITC you could have claimed in Part D (amount I or K, whichever applies).", result("fld_PartELine4"),
                   "4");
        lines.line(inner, "ITC opening balance and carry-forward from prior years (amount 1 in part D)", sign("-"),
                   result("fld_PartELine5"), "5");
        /* This is the current-year credit that the claim could have used. A maximum claim of 3,300
           less the opening balance of 1,000 gives 2,300. If the maximum were only 800, the result
           would be 0 and amount 3 could be carried back in full. */
        lines.line(inner, "Subtotal (amount 4 minus amount 5, if negative, enter '0')", sign("="), result("fld_NotAllowedPart"), "=>",
                   sign("-"), secondView("fld_NotAllowedPart_1", "fld_NotAllowedPart"), "6");
        /* Continuing the figures, 3,500 minus 2,300 leaves L at 1,200. */
        lines.line(outer, {wrapped("Total credit available for carryback").bold(), "(amount 3 minus amount 6)"}, sign("="),
                   result("fld_ITC_Avail_Carryback"), "L");
        lines.gap();

        lines.subheading("Calculating a carryback and refund of an ITC");
        lines.note("Amount L to carryback for one or more of the following:");
        /* The years are read-only and only the amounts are entered, oldest year first. The plus in
           the next two codes is printed text that marks the addition, not part of the line number. */
        lines.line(inner, "Third previous year", text("fld_6720_year").readOnly().width(yearWidth), code("67200"), amount("fld_6720"));
        lines.line(inner, "Second previous year", text("fld_6721_year").readOnly().width(yearWidth), code("67210+"), amount("fld_6721"));
        lines.line(inner, "First previous year", text("fld_6722_year").readOnly().width(yearWidth), code("67220+"), amount("fld_6722"));
        /* Validate compares the three amounts with L directly and doesn't read this total. */
        lines.line(outer,
                   {wrapped("Total credit designated for carryback").bold(),
                    "Add lines 67200, 67210 and 67220. The total cannot be more than amount L."},
                   sign("="), result("fld_totalcarryback"), "M");
        lines.line(inner, underlined("Please enter signature date:").right(), code("62740"), date("fld_6274"));
        lines.gap();

        lines.subheading("ITC available for refund");
        lines.line(inner, "Current year refundable credit (amount A in Part A)", result("fld_PartELine7"), "7");
        lines.line(inner, "Adjustment (amount 6 in Part D)", sign("-"), result("fld_PartELine8"), "8");
        /* Beneficiaries' credit is taken from the refundable part: 2,500 minus 500 leaves 2,000. */
        lines.line(inner, "Total current-year refundable credit available", result("fld_CurRefAvail"), "=>",
                   secondView("fld_CurRefAvail_1", "fld_CurRefAvail"), "9");
        /* Despite its suffix, fld_ITC_claim_1 is a field declared in the data class and not the
           name of a second view, so it needs its own value. */
        lines.line(inner, {"Current year credit claim", "Amount 15 from Part D."}, result("fld_ITC_claim_1"), "10");
        lines.line(inner, "ITC opening balance and carry-forward from prior years (amount 1 in Part D)", sign("-"),
                   result("fld_PartELine11"), "11");
        lines.line(inner, "Subtotal (amount 10 minus amount 11)", sign("="), result("fld_CurYClaim"), "12");
        /* This repeats M. Its field, fld_TotalCarryBack, differs from fld_totalcarryback above
           only in capitals, so the two names are easy to swap. */
        lines.line(inner, "Total credit designated for carryback (amount M in Part E)", sign("+"), result("fld_TotalCarryBack"), "13");
        lines.line(inner, "Subtotal (add amounts 12 and 13)", sign("="), result("fld_PartELine14"), "14");
        lines.line(inner, "Current-year non-refundable tax credit (Amount F in Part B)", sign("-"), result("fld_NonRefTC"), "15");
        /* Only the part of the claim and carryback that the non-refundable credit doesn't cover
           reduces the refund. A claim of 3,300 less 1,000, plus a carryback of 700, is 3,000; less
           a non-refundable credit of 1,500, amount 16 is 1,500. */
        lines.line(inner, "Total (amount 14 minus amount 15, if negative, enter '0')", sign("="), result("fld_PartELine16"), "=>",
                   sign("-"), secondView("fld_PartELine16_1", "fld_PartELine16"), "16");
        lines.gap();
        /* With amount 9 at 2,000 and amount 16 at 1,500, N is 500. */
        lines.line(outer, underlined("Total credit available for refund (amount 9 minus amount 16)").bold(), sign("="),
                   result("fld_ITC_Avail_Refund"), "N");
        lines.gap();

        lines.subheading("Calculating an ITC refund");
        lines.line(inner, "Amount you designate as a refund of ITC (cannot be more than amount N)",
                   tick("fld_overwrite_refund", "overwrite"), amount("fld_ITCRefundUsingAmount"), "17");
        /* The rate is fixed text with no field behind it, so changing it here doesn't change the
           refund. A designated amount of 500 gives O of 200. */
        lines.line(outer, label("Multiply by the refundable rate"), sign("X"), fixedText("0.40"), "18");
        lines.line(outer, underlined("Refund of ITC (multiply amount 17 by amount 18)").bold(), sign("="), result("fld_ITC_refund"), "O");
        lines.note("Enter amount O on line 45400 of your income tax return.");
        lines.gap();

        lines.heading("Part F - Carryforward chart");
        /* This row is the amount 1 that the last caption cites. With 4,500 available, a claim of
           3,300, a carryback of 700 and no refund, 500 is carried forward. */
        lines.line(outer, "Total ITC available (amount G in Part D)", result("fld_PartFLine1"));
        lines.line(inner, "Current-year non-refundable tax credit claimed in the year (amount 15 in Part D)",
                   result("fld_PartFCurNonRefTC"), "2");
        lines.line(inner, "Total credit designated for carryback in the year (amount M in Part E)", sign("+"), result("fld_PartFCarryback"),
                   "3");
        lines.line(inner, "Current-year ITC refund (amount O in Part E)", result("fld_PartFITCRef"), "4");
        lines.line(inner, "Subtotal (add amounts 2, 3 and 4)", sign("="), result("fld_PartFSubtotal"), "=>", sign("-"),
                   secondView("fld_PartFSubtotal_1", "fld_PartFSubtotal"), "5");
        lines.line(outer, {wrapped("Total available amount and carryforward to subsequent tax year").bold(), "Amount 1 minus amount 5"},
                   sign("="), result("fld_BalForward"), "6");
    }
};
