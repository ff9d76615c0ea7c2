/*
 * Works out the investment tax credit of form T2038 in three stages that must run in order, since
 * they pass their results on through the form's fields. The first adds up the credits to G, the
 * second limits them by the tax that is left, and the third settles the claim, the carryback, the
 * refund and the balance to carry forward. Several entered fields are cut down to their limits in
 * place, so the figure first typed is not kept.
 */
#include <forms/t2038/TaxData_T2038New.h>

#include <foundation/Amounts.h>

namespace {

// Used here only to name the three carryback years, 2022 to 2024.
constexpr int taxYear = 2025;

constexpr double sredRate = 0.15;
constexpr double formerSredRate = 0.20; // still governs what is repaid or recaptured of older expenditures
constexpr double qualifiedPropertyRate = 0.10;
constexpr double mineralRate = 0.15;
constexpr double criticalMineralRate = 0.30;
constexpr double apprenticeRate = 0.10;
constexpr double maxApprenticeSalary = 20'000;
constexpr double refundRate = 0.40;

} // namespace

int TaxData_T2038New::CalculateToLineC()
{
    // Part A
    fld_6712_a = fld_6712 * sredRate;                        // amount 1
    fld_6715_a = fld_6715 * sredRate;                        // amount 2
    fld_6714_a = fld_6714 * qualifiedPropertyRate;           // amount 4
    // fld_6725 goes in as it is, while the other three have been multiplied by a rate first.
    fld_a = fld_6712_a + fld_6714_a + fld_6725 + fld_6715_a; // A

    // Part B
    fld_6717 = fld_ws_6717_from_T1229 + fld_ws_6717_other;    // line 67170
    fld_67170_a = fld_6717 * mineralRate;                     // B
    fld_67175 = fld_ws_67175_from_T1229 + fld_ws_67175_other; // line 67175
    fld_67175_a = fld_67175 * criticalMineralRate;            // C
    // The cap applies to each apprentice before the sum: salaries of 25,000 and 12,000 count as
    // 20,000 and 12,000, so D is 3,200.
    for (Apprentice& apprentice : apprentices)
        apprentice.salary = lesserOf(apprentice.salary, maxApprenticeSalary);
    fld_67180 = sum(apprentices, &Apprentice::salary);                   // line 67180
    fld_67180_a = fld_67180 * apprenticeRate;                            // D
    fld_67184_a = fld_67184 * formerSredRate;                            // amount 1
    fld_67185_a = fld_67185 * sredRate;                                  // amount 2
    fld_RepaySRED = fld_67184_a + fld_67185_a;                           // E
    fld_LineF = fld_67170_a + fld_67175_a + fld_67180_a + fld_RepaySRED; // F

    // Part C
    fld_6726a = fld_6726 * sredRate;       // amount 1
    fld_6713a = fld_6713 * formerSredRate; // amount 2
    // Stands by itself: no later amount in these functions takes it in.
    fld_RecapITC = fld_6726a + fld_6713a;  // amount 3

    // Part D
    fld_col_2 = fld_a;                                        // amount 2
    fld_col_3 = fld_LineF;                                    // amount 3
    fld_PartDLine4 = fld_col_2 + fld_col_3;                   // amount 4
    fld_PartDLine5 = fld_col_1 + fld_PartDLine4;              // amount 5
    // With 1,000 in fld_col_1, 5,000 from A, 2,000 from F and 500 in fld_col_4, amount 4 is 7,000,
    // amount 5 is 8,000 and G is 7,500. The examples below go on from these figures.
    fld_PartDLineF = atLeastZero(fld_PartDLine5 - fld_col_4); // G
    return 0;
}

// Needs G from CalculateToLineC.
int TaxData_T2038New::CalculateToLineD()
{
    fld_AfterF41000 = atLeastZero(fld_F40600 - fld_F41000);      // amount 9
    fld_AfterF41400 = atLeastZero(fld_AfterF41000 - fld_F41400); // H
    fld_LessFandG = lesserOf(fld_PartDLineF, fld_AfterF41400);   // I
    return 0;
}

int TaxData_T2038New::CalculateToEnd(bool amtApplies)
{
    // Part D
    fld_after_F405S1 = fld_AfterF41400 + fld_F405S1;                              // amount 13
    fld_allowable_claim_AMT = atLeastZero(fld_after_F405S1 - fld_Line59FromT691); // J
    // With H at 6,000, fld_F405S1 at 1,000 and fld_Line59FromT691 at 3,000, J is 4,000, and so is
    // K. The claim's limit is then 4,000 if `amtApplies` is set, and 6,000 if not.
    fld_LessFandI = lesserOf(fld_PartDLineF, fld_allowable_claim_AMT);            // K
    const double maxClaim = amtApplies ? fld_LessFandI : fld_LessFandG;           // K or I
    // The field is both input and result, so its present value has to be passed in along with the
    // overwrite tick.
    fld_ITC_claim = claimUpTo(maxClaim, fld_ITC_claim_overwrite, fld_ITC_claim);  // amount 15

    // Part E, available for carryback
    fld_PartELine1 = fld_PartDLineF;                                                 // amount 1
    fld_PartELine2 = fld_col_1;                                                      // amount 2
    fld_CurYCreditAvail = atLeastZero(fld_PartELine1 - fld_PartELine2);              // amount 3
    // Takes the limit and not the amount claimed, so claiming less than allowed does not raise
    // what can be carried back.
    fld_PartELine4 = maxClaim;                                                       // amount 4
    fld_PartELine5 = fld_col_1;                                                      // amount 5
    fld_NotAllowedPart = atLeastZero(fld_PartELine4 - fld_PartELine5);               // amount 6
    // With a limit of 6,000, amount 3 is 6,500 and amount 6 is 5,000, which leaves 1,500 for L.
    fld_ITC_Avail_Carryback = atLeastZero(fld_CurYCreditAvail - fld_NotAllowedPart); // L

    // Part E, carryback: each year gets at most what the earlier years leave of L
    fld_6720_year = QString::number(taxYear - 3);
    fld_6721_year = QString::number(taxYear - 2);
    fld_6722_year = QString::number(taxYear - 1);
    // The order matters, as the earliest year is served first. With L at 1,500, entries of 1,000,
    // 800 and 300 become 1,000, 500 and 0. The floor turns a negative entry into 0.
    fld_6720 = atLeastZero(lesserOf(fld_6720, fld_ITC_Avail_Carryback));                       // line 67200
    fld_6721 = atLeastZero(lesserOf(fld_6721, fld_ITC_Avail_Carryback - fld_6720));            // line 67210
    fld_6722 = atLeastZero(lesserOf(fld_6722, fld_ITC_Avail_Carryback - fld_6720 - fld_6721)); // line 67220
    fld_totalcarryback = lesserOf(fld_6720 + fld_6721 + fld_6722, fld_ITC_Avail_Carryback);    // M

    // Part E, refund
    fld_PartELine7 = fld_col_2;                                                                                 // amount 7
    fld_PartELine8 = fld_col_4;                                                                                 // amount 8
    fld_CurRefAvail = atLeastZero(fld_PartELine7 - fld_PartELine8);                                             // amount 9
    // Here the amount really claimed counts, unlike in the carryback above.
    fld_ITC_claim_1 = fld_ITC_claim;                                                                            // amount 10
    fld_PartELine11 = fld_col_1;                                                                                // amount 11
    fld_CurYClaim = atLeastZero(fld_ITC_claim_1 - fld_PartELine11);                                             // amount 12
    fld_TotalCarryBack = fld_totalcarryback;                                                                    // amount 13
    fld_PartELine14 = fld_CurYClaim + fld_TotalCarryBack;                                                       // amount 14
    fld_NonRefTC = fld_col_3;                                                                                   // amount 15
    // Claim and carryback use up the credits of F first, and only the excess reduces the refund. A
    // claim of 6,000 and a carryback of 500 make amount 14 5,500; less 2,000 from F, that is
    // 3,500.
    fld_PartELine16 = atLeastZero(fld_PartELine14 - fld_NonRefTC);                                              // amount 16
    // Amount 9 is 4,500 in the example, so N is 1,000, and a refund on all of it is 400.
    fld_ITC_Avail_Refund = atLeastZero(fld_CurRefAvail - fld_PartELine16);                                      // N
    fld_ITCRefundUsingAmount = claimUpTo(fld_ITC_Avail_Refund, fld_overwrite_refund, fld_ITCRefundUsingAmount); // amount 17
    fld_ITC_refund = fld_ITCRefundUsingAmount * refundRate;                                                     // O

    // Part F
    fld_PartFLine1 = fld_PartDLineF;                                                 // amount 1
    fld_PartFCurNonRefTC = fld_ITC_claim;                                            // amount 2
    fld_PartFCarryback = fld_totalcarryback;                                         // amount 3
    fld_PartFITCRef = fld_ITC_refund;                                                // amount 4
    fld_PartFSubtotal = fld_PartFCurNonRefTC + fld_PartFCarryback + fld_PartFITCRef; // amount 5
    // What is subtracted for the refund is O, the 400 paid, and not the 1,000 it is worked out
    // from: 7,500 less 6,000, 500 and 400 leaves 600.
    fld_BalForward = atLeastZero(fld_PartFLine1 - fld_PartFSubtotal);                // amount 6
    return 0;
}
