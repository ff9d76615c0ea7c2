#include <forms/t3010/TaxData_T3010.h>

#include <foundation/Amounts.h>

#include <initializer_list>

namespace {

/// Totals one side of Schedule 6's statement of financial position, and repeats the total in Section D.
/// A charity fills in one or the other, so a figure typed in Section D stays while that side is empty. An earlier copy does not.
void totalAndRepeat(CFloatField& total, CFloatField& sectionDLine, std::initializer_list<double> lines)
{
    const bool isEarlierCopy = isZero(sectionDLine - total);
    total = sum(lines);
    if (isEarlierCopy || !std::ranges::all_of(lines, isZero))
        sectionDLine = total;
}

} // namespace

TaxData_T3010::TaxData_T3010() : CTaxData_Form(FORM_T3010) {}

int TaxData_T3010::Calculate()
{
    // Section D
    fld_4700 = fld_4500 + fld_4510 + fld_4530 + fld_4570 + fld_4575 + fld_4630 + fld_4640 + fld_4650;
    fld_4950 = fld_4860 + fld_4810 + fld_4920;
    fld_5100 = fld_4950 + fld_5050;

    // Schedule 6
    totalAndRepeat(fld_sch6_4200, fld_4200,
                   {fld_4100, fld_4110, fld_4120, fld_4130, fld_4140, fld_4150, fld_4155, fld_4160, fld_4165, fld_4166, fld_4170});
    totalAndRepeat(fld_sch6_4350, fld_4350, {fld_4300, fld_4310, fld_4320, fld_4330});
    fld_sch6_4700 = fld_sch6_4500 + fld_sch6_4510 + fld_sch6_4530 + fld_sch6_4540 + fld_sch6_4550 + fld_sch6_4560 + fld_sch6_4575 +
                    fld_sch6_4580 + fld_sch6_4600 + fld_sch6_4610 + fld_sch6_4620 + fld_sch6_4630 + fld_sch6_4640 + fld_sch6_4650;
    fld_sch6_4950 = fld_sch6_4800 + fld_sch6_4810 + fld_sch6_4820 + fld_sch6_4830 + fld_sch6_4840 + fld_sch6_4850 + fld_sch6_4860 +
                    fld_sch6_4870 + fld_sch6_4880 + fld_sch6_4890 + fld_sch6_4891 + fld_sch6_4900 + fld_sch6_4910 + fld_sch6_4920;
    fld_sch6_5100 = fld_sch6_4950 + fld_sch6_5050;
    return 0;
}
