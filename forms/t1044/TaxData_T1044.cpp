/*
 * Adds up the return's three totals, receipts, assets and liabilities, from the entered lines; no
 * total feeds another, so their order is free.
 */
#include <forms/t1044/TaxData_T1044.h>

TaxData_T1044::TaxData_T1044() : CTaxData_Form(FORM_T1044) {}

int TaxData_T1044::Calculate()
{
    fld_107 = fld_100 + fld_101 + fld_102 + fld_103 + fld_104 + fld_105 + fld_106;           // total receipts
    fld_116 = fld_108 + fld_109 + fld_110 + fld_111 + fld_112 + fld_113 + fld_114 + fld_115; // total assets
    fld_119 = fld_117 + fld_118;                                                             // total liabilities
    return 0;
}
