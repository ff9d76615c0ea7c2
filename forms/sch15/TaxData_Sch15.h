#pragma once

#include <foundation/FormFields.h>

/// Schedule 15: the limits and the deduction of a first home savings account (FHSA).
/// The number in a name such as `fld_Line10` is not always its line's: the comments give the printed lines.
class ORVANE_EXPORT TaxData_Sch15 : public CTaxData_Form
{
public:
    TaxData_Sch15();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    /// Also clears the two boxes, which tell of one year.
    void ChangeToNewYearData(bool startAfresh) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;
    int Calculate01();

    // Step 1
    FIELD(fld_68930, tick(68930, {.filed = true, .since = 0x10001})); // opened a first FHSA this year

    // Step 2
    FIELD(fld_68935, entered(68935, {.flagged = true, .filed = true})); // line 1, contributions
    FIELD(fld_68940, entered(68940, {.flagged = true, .filed = true})); // line 2, those after the first qualifying withdrawal
    FIELD(fld_AfterF68940, computed());                                 // line 3
    FIELD(fld_VarB, amount());                                          // line 4
    FIELD(fld_b4_F68945, computed());                                   // line 5
    FIELD(fld_68945, entered(68945, {.flagged = true, .filed = true})); // line 6, designated withdrawals
    FIELD(fld_ln7, amount());                                           // line 7, last year's contributions
    FIELD(fld_ln8, amount());                                           // line 8, those before the first qualifying withdrawal
    FIELD(fld_ln9, computed());                                         // line 9
    FIELD(fld_ln10, computed());                                        // line 10
    FIELD(fld_ln11, computed());                                        // line 11
    FIELD(fld_ln12, computed());                                        // line 12
    FIELD(fld_ContriAvail, computed());                                 // line 13
    FIELD(fld_CaryFwd, amount());                                       // line 15, this year's carryforward
    FIELD(fld_Line10, computed());                                      // line 16
    FIELD(fld_ToFHSALastY, amount());                                   // line 17, transfers from RRSPs in prior years
    FIELD(fld_68950, entered(68950, {.flagged = true, .filed = true})); // line 18, and in this year
    FIELD(fld_ToFHSATotal, computed());                                 // line 19
    FIELD(fld_ToRRSPLastY, amount());                                   // line 20, designated transfers in prior years
    FIELD(fld_68955, entered(68955, {.flagged = true, .filed = true})); // line 21, and in this year
    FIELD(fld_ToRRSPTotal, computed());                                 // line 22
    FIELD(fld_NetToFHSA, computed());                                   // line 23, net RRSP-to-FHSA transfer amount
    FIELD(fld_NetToFHSA_1, computed());                                 // line 24
    FIELD(fld_ToFHSALastY_1, computed());                               // line 25
    FIELD(fld_ToRRSPLastY_1, computed());                               // line 26
    FIELD(fld_NetToFHSALastY, computed());                              // line 27
    FIELD(fld_ln28, amount());                                          // line 28, variable H
    FIELD(fld_ln29, computed());                                        // line 29
    FIELD(fld_ln31, amount());                                          // line 31, last year's carryforward
    FIELD(fld_ln32, computed());                                        // line 32
    FIELD(fld_ln33, computed());                                        // line 33
    FIELD(fld_VarF, amount());                                          // line 34
    FIELD(fld_AllowedToFHSALastY, computed());                          // line 35
    FIELD(fld_Line22, computed());                                      // line 36
    FIELD(fld_Line23, computed());                                      // line 37
    FIELD(fld_Line24, computed());                                      // line 38
    FIELD(fld_Line25, computed());                                      // line 39
    FIELD(fld_FHSALimit, computed());                                   // line 40, annual FHSA limit

    // Step 3
    FIELD(fld_FHSALimit_1, computed());          // line 41
    FIELD(fld_FHSALimitLastY, amount());         // line 42
    FIELD(fld_Line29, amount());                 // line 43
    FIELD(fld_FHSADeductionLastY, amount());     // line 44
    FIELD(fld_Line31, amount());                 // line 45
    FIELD(fld_from30, amount());                 // line 47
    FIELD(fld_FHSALeftover, computed());         // line 48
    FIELD(fld_NetToFHSA_2, amount());            // line 49
    FIELD(fld_FHSARoom, computed());             // line 50
    FIELD(fld_FHSAMaxDed, computed());           // line 51, maximum deduction
    FIELD(fld_UnusedFHSA, amount());             // line 52, unused contributions brought forward
    FIELD(fld_Line39, amount());                 // line 53
    FIELD(fld_Line40, amount());                 // line 54
    FIELD(fld_68945_1, amount());                // line 55
    FIELD(fld_Line42, amount());                 // line 56
    FIELD(fld_20805_overwrite, overwriteTick()); // line 57 is the user's own
    FIELD(fld_20805, amount(20805));             // line 57, the deduction
    FIELD(fld_FHSAUnused, computed());           // line 58, unused contributions to carry forward

    // Step 4
    FIELD(fld_68960, entered(68960, {.flagged = true, .filed = true})); // line 59, qualifying withdrawals
    FIELD(fld_68965, tick(68965));                                      // the return's address is that of the home

    int m_taxpayerAge = 0; ///< set by the host, for `Validate`

private:
    void calculateAnnualLimit();
    void calculateDeduction();
};
