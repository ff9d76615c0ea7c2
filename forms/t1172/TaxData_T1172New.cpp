#include <forms/t1172/TaxData_T1172New.h>

#include <foundation/Amounts.h>
#include <framework/Netfile.h>

namespace {

constexpr double lifetimeLimit = 50'000;
constexpr double additionalTaxRate = 0.2;
constexpr double quebecAdjustment = 0.6;

} // namespace

TaxData_T1172New::TaxData_T1172New() : CTaxData_Form(FORM_T1172)
{
    fld_part_a = PartA;
    addFieldOldName("fld_6827", "fld_1");
}

int TaxData_T1172New::Calculate01()
{
    const bool isPartA = fld_part_a == PartA;

    fld_6827 = isPartA ? m_totalAIP : 0; // line 1
    fld_3 = lesserOf(fld_6827, fld_2);   // line 3
    fld_4 = lifetimeLimit;               // line 4
    fld_6 = atLeastZero(fld_4 - fld_5);  // line 6
    fld_7 = lesserOf(fld_3, fld_6);      // line 7
    fld_8 = fld_6827 - fld_7;            // line 8
    fld_9 = additionalTaxRate;           // line 9
    fld_10 = fld_8 * fld_9;              // line 10

    fld_11 = isPartA ? 0 : m_totalAIP; // line 11
    fld_12 = additionalTaxRate;        // line 12
    fld_13 = fld_11 * fld_12;          // line 13

    // Part C is worked out for every province: its box says whether it applies.
    fld_part_c = m_iProv == PROVINCE_QC;
    fld_14 = isPartA ? fld_10 : fld_13; // line 14
    fld_15 = quebecAdjustment;          // line 15
    fld_16 = fld_14 * fld_15;           // line 16
    return 0;
}

void TaxData_T1172New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(68270, fld_6827, block);
    NETFILE_DOLLAR_FIELD_Func(68280, fld_11, block);
}
