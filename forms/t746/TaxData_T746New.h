#pragma once

#include <foundation/FormFields.h>

/// T746: the deduction for a refund of unused RRSP, PRPP and SPP contributions.
/// From line 9 on, the number in a field's name is not its line's.
class ORVANE_EXPORT TaxData_T746New : public CTaxData_Form
{
public:
    TaxData_T746New();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();

    FIELD(fld_year1, text(4));                         // line 1, year of the contributions
    FIELD(fld_line2, amount());                        // line 2, contributions
    FIELD(fld_line3, amount());                        // line 3, of which deducted
    FIELD(fld_line4, computed(0, {.flagged = true}));  // line 4, unused contributions
    FIELD(fld_year5, text(4));                         // line 5, year of the withdrawal
    FIELD(fld_line6, amount());                        // line 6, T4RSP box 20
    FIELD(fld_line7, amount());                        // line 7, T4RSP box 22
    FIELD(fld_line8, amount());                        // line 8, T4RIF box 24
    FIELD(fld_Box194T4A, amount());                    // line 9, T4A box 194
    FIELD(fld_Box16T4A, amount());                     // line 10, T4A box 18
    FIELD(fld_line9, amount());                        // line 11, from Form T2205
    FIELD(fld_line10, computed(0, {.flagged = true})); // line 12, total withdrawn
    FIELD(fld_line11, computed(0, {.flagged = true})); // line 13, the deduction
};
