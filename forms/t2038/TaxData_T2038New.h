#pragma once

#include <foundation/FormFields.h>

/// T2038(IND), Investment Tax Credit (Individuals).
///
/// Some names lag behind the printed form: a four-digit code is a line's older one, and the letters in Part D's names are one behind.
class ORVANE_EXPORT TaxData_T2038New : public CTaxData_Form
{
public:
    static constexpr int apprenticeCount = 4;

    struct Apprentice : FieldRow
    {
        ROW_FIELD(sinOrName, "fld_6718_SIN_%1", text(80));
        ROW_FIELD(trade, "fld_6718_TradeName_%1", text(80));
        ROW_FIELD(salary, "fld_6718_salary_%1", amount());
    };

    TaxData_T2038New();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;

    // The stages of the calculation, to be called in this order. Between them the host can fill in the lines of the return.

    /// Parts A to C, and Part D up to amount G.
    int CalculateToLineC();
    /// Part D up to amount I, from lines 40600, 41000 and 41400.
    int CalculateToLineD();
    /// The rest, from line 40500 and Form T691. The claim is limited by K when the alternative minimum tax applies, and otherwise by I.
    int CalculateToEnd(bool amtApplies);

    // Part A, current-year refundable credit
    FIELD(fld_6712, amount(6712));                                       // line 67120, qualified SR&ED expenditures
    FIELD(fld_6712_a, amount());                                         // amount 1
    FIELD(fld_6715, amount(6715));                                       // line 67130, contributions to agricultural organizations
    FIELD(fld_6715_a, amount());                                         // amount 2
    FIELD(fld_6725, entered(6725, {.flagged = true, .since = 0x101F0})); // line 67135, amount 3, credit from a partnership
    FIELD(fld_6714, entered(6714, {.flagged = true, .since = 0x10095})); // line 67140, qualified property
    FIELD(fld_6714_a, amount());                                         // amount 4
    FIELD(fld_a, computed());                                            // A

    // Part B, current-year non-refundable credit
    FIELD(fld_ws_6717_from_T1229, amount());
    FIELD(fld_ws_6717_other, amount());
    FIELD(fld_6717, amount(6717));  // line 67170, mineral exploration
    FIELD(fld_67170_a, computed()); // B
    FIELD(fld_ws_67175_from_T1229, amount());
    FIELD(fld_ws_67175_other, amount());
    FIELD(fld_67175, amount(67175)); // critical mineral exploration
    FIELD(fld_67175_a, computed());  // C
    std::array<Apprentice, apprenticeCount> apprentices = numberedRows<Apprentice, apprenticeCount>(*this);
    FIELD(fld_67180, amount(67180));  // the apprentices' salaries
    FIELD(fld_67180_a, computed());   // D
    FIELD(fld_67184, amount(67184));  // assistance repaid for 2014 and earlier
    FIELD(fld_67184_a, computed());   // amount 1
    FIELD(fld_67185, amount(67185));  // assistance repaid for 2015 and later
    FIELD(fld_67185_a, computed());   // amount 2
    FIELD(fld_RepaySRED, computed()); // E
    FIELD(fld_LineF, computed());

    // Part C, recapture
    FIELD(fld_6726, amount(6726));   // line 67193, expenditure after 2013
    FIELD(fld_6726a, computed());    // amount 1
    FIELD(fld_6713, amount(6713));   // line 67195, expenditure before 2014
    FIELD(fld_6713a, computed());    // amount 2
    FIELD(fld_RecapITC, computed()); // amount 3

    // Part D, allowable claim
    FIELD(fld_col_1, amount()); // amount 1, opening balance
    FIELD(fld_col_2, amount()); // amount 2, refundable credit
    FIELD(fld_col_3, amount()); // amount 3, non-refundable credit
    FIELD(fld_PartDLine4, computed());
    FIELD(fld_PartDLine5, computed());
    FIELD(fld_col_4, amount());                 // amount 6, allocated to an estate's beneficiaries
    FIELD(fld_PartDLineF, computed());          // G, total available credit
    FIELD(fld_F40600, amount());                // amount 7, federal tax
    FIELD(fld_F41000, amount());                // amount 8, political contribution tax credit
    FIELD(fld_AfterF41000, computed());         // amount 9
    FIELD(fld_F41400, amount());                // amount 10, labour-sponsored funds tax credit
    FIELD(fld_AfterF41400, computed());         // H and amount 11
    FIELD(fld_LessFandG, computed());           // I, the lesser of G and H
    FIELD(fld_F405S1, amount());                // amount 12, foreign tax credit
    FIELD(fld_after_F405S1, computed());        // amount 13
    FIELD(fld_Line59FromT691, amount());        // amount 14, minimum amount
    FIELD(fld_allowable_claim_AMT, computed()); // J
    FIELD(fld_LessFandI, computed());           // K, the lesser of G and J
    FIELD(fld_ITC_claim_overwrite, overwriteTick());
    FIELD(fld_ITC_claim, amount()); // amount 15

    // Part E, carryback and refund
    FIELD(fld_PartELine1, amount());
    FIELD(fld_PartELine2, amount());
    FIELD(fld_CurYCreditAvail, computed()); // amount 3
    FIELD(fld_PartELine4, amount());
    FIELD(fld_PartELine5, amount());
    FIELD(fld_NotAllowedPart, computed());      // amount 6
    FIELD(fld_ITC_Avail_Carryback, computed()); // L
    FIELD(fld_6720_year, text(4));
    FIELD(fld_6720, amount(6720)); // line 67200, third previous year
    FIELD(fld_6721_year, text(4));
    FIELD(fld_6721, amount(6721)); // line 67210, second previous year
    FIELD(fld_6722_year, text(4));
    FIELD(fld_6722, amount(6722));         // line 67220, first previous year
    FIELD(fld_totalcarryback, computed()); // M
    FIELD(fld_6274, date(6274));           // line 62740, signature date
    FIELD(fld_PartELine7, amount());
    FIELD(fld_PartELine8, amount());
    FIELD(fld_CurRefAvail, computed()); // amount 9
    FIELD(fld_ITC_claim_1, computed()); // amount 10
    FIELD(fld_PartELine11, computed());
    FIELD(fld_CurYClaim, computed());      // amount 12
    FIELD(fld_TotalCarryBack, computed()); // amount 13, which repeats M
    FIELD(fld_PartELine14, computed());
    FIELD(fld_NonRefTC, computed()); // amount 15
    FIELD(fld_PartELine16, computed());
    FIELD(fld_ITC_Avail_Refund, computed()); // N
    FIELD(fld_overwrite_refund, overwriteTick());
    FIELD(fld_ITCRefundUsingAmount, amount()); // amount 17
    FIELD(fld_ITC_refund, computed());         // O, for line 45400 of the return

    // Part F, carryforward
    FIELD(fld_PartFLine1, computed());
    FIELD(fld_PartFCurNonRefTC, computed()); // amount 2
    FIELD(fld_PartFCarryback, computed());   // amount 3
    FIELD(fld_PartFITCRef, computed());      // amount 4
    FIELD(fld_PartFSubtotal, computed());    // amount 5
    FIELD(fld_BalForward, computed());       // amount 6
};
