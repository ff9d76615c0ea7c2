#pragma once

#include <foundation/FormFields.h>

/// T2205: how amounts from a spousal or common-law partner RRSP, SPP or RRIF are split between the taxpayer and the contributor.
class ORVANE_EXPORT CTaxData_T2205 : public CTaxData_Form
{
public:
    CTaxData_T2205();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();
    // For hosts that ask: the form has no worksheets, so these change nothing.
    int CalculateEarningByWorkSheet();
    int CalculateContributionByWorkSheet();

    FIELD(fld_year, text(8)); // on no page
    FIELD(fld_Name, text(160));
    FIELD(fld_SIN, insuranceNumber(10));
    FIELD(fld_SpouseName, text(160));
    FIELD(fld_SpouseSIN, text(10));

    // Part 1, RRSPs and SPPs
    FIELD(fld_1, amount(1)); // received
    FIELD(fld_2, amount(2)); // of which transferred directly
    FIELD(fld_3, computed(3, {.flagged = true}));
    FIELD(fld_4, amount(4)); // the spouse's contributions of three years
    FIELD(fld_5, amount(5)); // of which already in the spouse's income
    FIELD(fld_6, computed(6, {.flagged = true}));
    FIELD(fld_7, computed(7, {.flagged = true}));
    FIELD(fld_8, amount(8)); // the spouse's income
    FIELD(fld_9, amount(9)); // the taxpayer's income

    // Part 2, RRIFs
    FIELD(fld_10, amount(10)); // T4RIF box 20
    FIELD(fld_11, amount(11)); // T4RIF box 24
    FIELD(fld_12, amount(12)); // of which transferred directly
    FIELD(fld_13, computed(13, {.flagged = true}));
    FIELD(fld_14, computed(14, {.flagged = true}));
    FIELD(fld_15, computed(15, {.flagged = true})); // the spouse's contributions of three years
    FIELD(fld_16, amount(16));                      // of which already in the spouse's income
    FIELD(fld_17, computed(17, {.flagged = true}));
    FIELD(fld_18, amount(18)); // T4RIF boxes 16 and 20
    FIELD(fld_19, amount(19)); // the spouse's income
    FIELD(fld_20, amount(20)); // the taxpayer's income
};
