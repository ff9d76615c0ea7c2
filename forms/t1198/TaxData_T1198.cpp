/*
 * Checks and files the amounts of T1198, which the user enters. Validate and WriteNetfile take the
 * breakdown from one helper, so the boxes added up are the boxes filed, in the same order.
 */
#include <forms/t1198/TaxData_T1198.h>

#include <foundation/Amounts.h>
#include <foundation/Checks.h>
#include <framework/Netfile.h>

namespace {

constexpr int ownLineCode = 0;

} // namespace

TaxData_T1198::TaxData_T1198() : CTaxData_Form(FORM_T1198) {}

int TaxData_T1198::Calculate01()
{
    return 0;
}

std::vector<std::reference_wrapper<const CFloatField>> TaxData_T1198::breakdown() const
{
    std::vector<std::reference_wrapper<const CFloatField>> boxes(priorYears.begin(), priorYears.end());
    // The array runs across the grid, 68520, 68528, 68536, so it is sorted by line code to give
    // 68520, 68521, 68522. Only the references move; the fields stay where they are.
    std::ranges::sort(boxes, {}, &CFloatField::lineCode);
    // The last prior year is box 68559, so 68560 can be added after the sort without breaking the
    // order.
    boxes.emplace_back(fld_68560);
    return boxes;
}

int TaxData_T1198::Validate(unsigned char, std::list<CString>& messages)
{
    Checks checks(messages);
    checks.reportIf(!isZero(sum(breakdown(), &CFloatField::value) - fld_68519),
                    "The sum from field 68520 to 68560 doesn't equal field 68519.");
    return checks.count();
}

void TaxData_T1198::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(ownLineCode, fld_68518, block);
    NETFILE_DOLLAR_FIELD_Func(ownLineCode, fld_68519, block);
    for (const CFloatField& box : breakdown())
        NETFILE_DOLLAR_FIELD_Func(ownLineCode, box, block);
}
