/*
 * Adds the shelter rows' amounts into the total claimed and writes that total to the NETFILE block
 * as field 67650.
 */
#include <forms/t5004/TaxData_T5004.h>

#include <foundation/Amounts.h>
#include <framework/Netfile.h>

TaxData_T5004::TaxData_T5004() : CTaxData_Form(FORM_T5004) {}

int TaxData_T5004::Calculate01()
{
    fld_amount_10 = sum(shelters, &Shelter::amount);
    return 0;
}

void TaxData_T5004::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(67650, fld_amount_10, block);
}
