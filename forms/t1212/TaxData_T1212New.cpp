/*
 * Works out the T1212 balance, files it and carries it into the next year. Calculate01 must have
 * run first, as the import test and the change of year both rely on the closing balance it leaves
 * in fld_65220.
 */
#include <forms/t1212/TaxData_T1212New.h>

#include <foundation/Amounts.h>
#include <framework/Netfile.h>

namespace {

constexpr double shareForLine67910 = 0.5;

} // namespace

TaxData_T1212New::TaxData_T1212New() : CTaxData_Form(FORM_T1212)
{
    addFieldOldName("fld_65210", "fld_6521");
}

int TaxData_T1212New::Calculate01()
{
    fld_65210 = atLeastZero(fld_65210); // line 2
    fld_65220 = fld_1 - fld_65210;      // line 3
    return 0;
}

double TaxData_T1212New::getF67910() const
{
    return fld_65210 * shareForLine67910;
}

void TaxData_T1212New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(65210, fld_65210, block);
    NETFILE_DOLLAR_FIELD_Func(65220, fld_65220, block);
}

bool TaxData_T1212New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return isPositive(fld_65220);
}

void TaxData_T1212New::ChangeToNewYearData(bool startAfresh)
{
    // Read before the base class changes the form for the new year, so the balance survives
    // whatever happens to the field there.
    const double closingBalance = fld_65220;
    CTaxData_Form::ChangeToNewYearData(startAfresh);
    if (!startAfresh) {
        fld_1 = closingBalance;
        fld_65220 = closingBalance;
    }
}
