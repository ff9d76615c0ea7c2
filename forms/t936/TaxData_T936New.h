#pragma once

#include <foundation/FormFields.h>

/// T936, Calculation of Cumulative Net Investment Loss (CNIL). In Part 3 and Chart A the numbers in the fields' names are often not
/// those of the printed lines. The host fills the lines that come "from" the return, Schedule 3 or Form T2048.
class ORVANE_EXPORT TaxData_T936New : public CTaxData_Form
{
public:
    TaxData_T936New();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    /// Always true.
    bool ShouldBeImported(unsigned char mode, ENUMTYPE_PROVINCE province) override;
    /// Carries lines 16 and 21 into lines 15 and 20.
    void ChangeToNewYearData(bool startAfresh) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block) override;
    int Calculate01();

    // Part 1, investment expenses
    FIELD(fld_1, computed(1));                                         // carrying charges, from line 22100
    FIELD(fld_2, computed(2));                                         // net rental losses, from line 12600
    FIELD(fld_3, computed(3));                                         // partnership losses, from line 12200
    FIELD(fld_4, computed(4));                                         // partnership losses of other years, from line 25100
    FIELD(fld_5, computed(5));                                         // half of exploration expenses, from line 22400
    FIELD(fld_6808, entered(68080, {.flagged = true, .filed = true})); // line 6, other expenses
    FIELD(fld_7, computed(7));                                         // additional expenses
    FIELD(fld_a, computed());                                          // line A, total

    // Part 2, investment income
    FIELD(fld_8, computed(8));                                         // from lines 12000 and 12100
    FIELD(fld_9, computed(9));                                         // net rental income, from line 12600
    FIELD(fld_10, computed(10));                                       // partnership income, from line 12200
    FIELD(fld_6810, entered(68100, {.flagged = true, .filed = true})); // line 11, other property income
    FIELD(fld_6811, entered(68110, {.flagged = true, .filed = true})); // line 12, half of recovered exploration expenses
    FIELD(fld_13, computed(13));                                       // additional income
    FIELD(fld_b, computed());                                          // line B, total

    // Part 3, the cumulative loss
    FIELD(fld_14, computed(14));      // line 14, this year's expenses
    FIELD(fld_15, amount(15));        // line 15, those of previous years
    FIELD(fld_16, computed(16));      // line 16
    FIELD(fld_FromT2048, amount());   // line 17, line 17218 of Form T2048
    FIELD(fld_CumInvExp, computed()); // line 18, cumulative expenses
    FIELD(fld_17, computed(17));      // line 19, this year's income
    FIELD(fld_18, amount(18));        // line 20, that of previous years
    FIELD(fld_19, computed(19));      // line 21, cumulative income
    FIELD(fld_c, computed());         // line C, the CNIL

    // Chart A
    FIELD(fld_chartA_1, computed());      // line 1, from line 19900 of Schedule 3
    FIELD(fld_chartA_F17215, computed()); // line 2, from Form T2048
    FIELD(fld_chartA_line3, computed());
    FIELD(fld_chartA_2, computed()); // line 4, from line 10700 of Schedule 3
    FIELD(fld_chartA_3, computed()); // line 5, from line 11000 of Schedule 3
    FIELD(fld_chartA_4, computed()); // line 6, from line 12400 of Schedule 3
    FIELD(fld_chartA_line7, computed());
    FIELD(fld_chartA_6, amount());        // line 8, lines 30 and 33 of Form T2017
    FIELD(fld_chartA_7, computed());      // line 9
    FIELD(fld_chartA_8, computed());      // line 11
    FIELD(fld_chartA_F17216, computed()); // line 12, from Form T2048
    FIELD(fld_chartA_line13, computed());
    FIELD(fld_chartA_line14, computed());
    FIELD(fld_68140, entered(68140, {.flagged = true, .filed = true})); // line 15, box 21 of the T3 slips
    FIELD(fld_Box30T3Slip, amount());                                   // line 16
    FIELD(fld_68150, computed(68150, {.filed = true}));                 // line 17
    FIELD(fld_chartA_16, computed());                                   // line 19
    FIELD(fld_chartA_17, computed());                                   // line 20, additional investment income

    FIELD(fld_68130, text(2, 68130, {.filed = true})); // on no page; the form only stores it

    double m_line25300Amount = 0; ///< the net capital losses of other years that the return claims

private:
    void calculateChartA();
};
