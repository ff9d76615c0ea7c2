/*
 * Works out the T746 deduction as the lesser of the unused contributions and the total withdrawn.
 */
#include <forms/t746/TaxData_T746New.h>

#include <foundation/Amounts.h>

TaxData_T746New::TaxData_T746New() : CTaxData_Form(FORM_T746) {}

int TaxData_T746New::Calculate01()
{
    // With 5,000 contributed and 6,000 deducted, this gives 0, not -1,000.
    fld_line4 = atLeastZero(fld_line2 - fld_line3);                                            // line 4
    fld_line10 = fld_line6 + fld_line7 + fld_line8 + fld_Box194T4A + fld_Box16T4A + fld_line9; // line 12
    fld_line11 = lesserOf(fld_line4, fld_line10);                                              // line 13
    return 0;
}
