#pragma once

#include <foundation/FormFields.h>

/// T1172, Additional Tax on Accumulated Income Payments (AIPs) from RESPs.
class ORVANE_EXPORT TaxData_T1172New : public CTaxData_Form
{
public:
    /// Part A is for the plan's subscriber, and Part B for everyone else.
    enum Part : int { PartA = 0, PartB = 1, PartCount };

    TaxData_T1172New();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;
    int Calculate01();

    // The filer, on no page
    FIELD(fld_fn, text(40));
    FIELD(fld_ln, text(40));
    FIELD(fld_SIN, insuranceNumber(10));
    FIELD(fld_addr, text(160));

    FIELD(fld_part_a, choice(PartCount)); // a Part

    // Part A
    FIELD(fld_6827, amount(68270)); // line 1, total AIPs
    FIELD(fld_2, amount(2));        // contributions deducted
    FIELD(fld_3, computed(3, {.flagged = true}));
    FIELD(fld_4, computed(4, {.flagged = true})); // lifetime limit
    FIELD(fld_5, amount(5));                      // used in previous years
    FIELD(fld_6, computed(6, {.flagged = true}));
    FIELD(fld_7, computed(7, {.flagged = true}));
    FIELD(fld_8, computed(8, {.flagged = true}));   // AIPs subject to the tax
    FIELD(fld_9, amount(9));                        // rate, as a fraction
    FIELD(fld_10, computed(10, {.flagged = true})); // additional tax

    // Part B
    FIELD(fld_11, amount(68280));                   // total AIPs
    FIELD(fld_12, amount(12));                      // rate, as a fraction
    FIELD(fld_13, computed(13, {.flagged = true})); // additional tax

    // Part C
    FIELD(fld_part_c, tick()); // the filer lived in Quebec
    FIELD(fld_14, computed(14, {.flagged = true}));
    FIELD(fld_15, amount(15));                      // adjustment, as a fraction
    FIELD(fld_16, computed(16, {.flagged = true})); // additional tax in Quebec

    // Set by the host
    int m_iProv = PROVINCE_NONE;
    double m_totalAIP = 0; ///< box 040 of the T4A slips
};
