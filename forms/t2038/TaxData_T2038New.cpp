/*
 * Checks the carryback designation of the investment tax credit form and writes its lines to the
 * electronic return. Both methods read the fields as they stand and recalculate nothing, so the
 * stages of the calculation must have run first.
 */
#include <forms/t2038/TaxData_T2038New.h>

#include <foundation/Amounts.h>
#include <foundation/Checks.h>
#include <framework/Netfile.h>

TaxData_T2038New::TaxData_T2038New() : CTaxData_Form(FORM_T2038) {}

int TaxData_T2038New::Validate(unsigned char, std::list<CString>& messages)
{
    // L must be current here. With L at 1,200, carrybacks of 500, 400 and 300 fit, while 600, 400
    // and 300 make 1,300 and are reported.
    Checks checks(messages);
    // The message calls amount L by its older letter.
    checks.reportIf(exceeds(fld_6720 + fld_6721 + fld_6722, fld_ITC_Avail_Carryback),
                    "The total of field 6720, field 6721 and field 6722 cannot be greater than field K in form T2038.");
    return checks.count();
}

void TaxData_T2038New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    // The first argument is the line's present code, which can't be derived from the member's
    // name: 67193 takes fld_6726 and 67195 takes fld_6713.
    NETFILE_DOLLAR_FIELD_Func(67120, fld_6712, block);
    NETFILE_DOLLAR_FIELD_Func(67130, fld_6715, block);
    NETFILE_DOLLARCENT_VALUE_Func(67135, fld_6725, block);
    NETFILE_DOLLAR_FIELD_Func(67140, fld_6714, block);
    NETFILE_DOLLAR_FIELD_Func(67170, fld_6717, block);
    NETFILE_DOLLAR_FIELD_Func(67175, fld_67175, block);
    NETFILE_DOLLAR_FIELD_Func(67180, fld_67180, block);
    NETFILE_DOLLAR_FIELD_Func(67184, fld_67184, block);
    NETFILE_DOLLAR_FIELD_Func(67185, fld_67185, block);
    NETFILE_DOLLAR_FIELD_Func(67193, fld_6726, block);
    NETFILE_DOLLAR_FIELD_Func(67195, fld_6713, block);
    NETFILE_DOLLARCENT_VALUE_Func(67200, fld_6720, block);
    NETFILE_DOLLARCENT_VALUE_Func(67210, fld_6721, block);
    NETFILE_DOLLARCENT_VALUE_Func(67220, fld_6722, block);
}
