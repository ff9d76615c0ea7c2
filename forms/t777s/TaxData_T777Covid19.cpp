/*
 * Calculates, checks and writes out the claim for working at home. Calculate01 works out both
 * methods and then clears the claim of the one not in force; getResult and the writer choose by
 * the same test on fld_ws_method. Calculate01 therefore has to run before the result is read,
 * validated or written.
 */
#include <forms/t777s/TaxData_T777Covid19.h>

#include <foundation/Amounts.h>
#include <foundation/Checks.h>
#include <framework/Netfile.h>
#include <framework/Xml.h>

namespace {

constexpr double flatRatePerDay = 2;
// Reached at 250 days, since 250 x 2 = 500; 260 days still give 500.
constexpr double maxFlatRateClaim = 500;

constexpr const char* elementTag = "sfd:EmploymentExpenseCovidData";

} // namespace

TaxData_T777Covid19::TaxData_T777Covid19() : CTaxData_Form(FORM_T777S) {}

int TaxData_T777Covid19::Calculate01()
{
    fld_9939 = lesserOf(flatRatePerDay * fld_option1_days, maxFlatRateClaim); // option 1

    fld_after_9270 = fld_8810 + fld_9270; // line 3

    fld_home_6 = fld_home_1 + fld_home_2 + fld_home_3 + fld_home_4 + fld_home_5;                    // line 11
    // Both percentages apply in turn: 2,000 of costs at 10% of the space and 50% of the time give
    // 100. The lesser amount stops percentages above 100 from claiming more than the costs.
    fld_EmpUseAmount = lesserOf(fld_home_6 * fld_SpacePcnt / 100 * fld_TimePcnt / 100, fld_home_6); // line 12
    fld_homeSubtotal = fld_EmpUseAmount + fld_AmtCarried;                                           // line 14
    if (!fld_ws_overwrite_11)
        fld_home_11 = m_employmentIncome;                         // line 15
    fld_home_12 = greaterOf(fld_home_12, fld_after_9270);         // line 16, an entry that is only ever raised
    fld_IncAdjusted = atLeastZero(fld_home_11 - fld_home_12);     // line 17
    fld_Future = atLeastZero(fld_homeSubtotal - fld_IncAdjusted); // line 18

    fld_9945 = lesserOf(fld_homeSubtotal, fld_IncAdjusted); // line 4
    fld_9368 = fld_9945 + fld_after_9270;                   // line 5

    // Only the method in force claims anything.
    if (fld_ws_method == Detailed)
        fld_9939 = 0;
    else
        fld_9368 = 0;
    return 0;
}

double TaxData_T777Covid19::getResult() const
{
    return fld_ws_method == Detailed ? fld_9368 : fld_9939;
}

int TaxData_T777Covid19::Validate(unsigned char, std::list<CString>& messages)
{
    Checks checks(messages);
    checks.reportIf(fld_ws_method != FlatRate && fld_ws_method != Detailed, "Please choose the option of %s",
                    "using method 1 or 2 to claim employment expense.");
    checks.reportIf(isZero(getResult()), "Remove T777S if there is no work-at-home expense calculated from this form.");
    return checks.count();
}

// The order matters, because the header and trailer write the opening and closing tags around the
// records.
void TaxData_T777Covid19::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block)
{
    WriteXmlFileHeader(mode, block);
    WriteFreeData(mode, block);
    WriteXmlFileTrailer(mode, block);
}

void TaxData_T777Covid19::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& block) const
{
    // The trailer makes the same null test, so the tags are written as a pair or not at all.
    if (block.output)
        writeXMLOpenTagString(*block.output, elementTag);
}

void TaxData_T777Covid19::WriteFreeData(unsigned char, NetfileGenObjParamStru& block) const
{
    if (fld_ws_method == Detailed) {
        NETFILE_DOLLAR_FIELD_Func(8810, fld_8810, block);
        NETFILE_DOLLAR_FIELD_Func(9270, fld_9270, block);
        NETFILE_DOLLAR_FIELD_Func(9945, fld_9945, block);
        NETFILE_DOLLAR_FIELD_Func(9368, fld_9368, block);
    } else {
        NETFILE_DOLLAR_FIELD_Func(9939, fld_9939, block);
    }
}

void TaxData_T777Covid19::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru& block) const
{
    if (block.output)
        writeXMLCloseTagString(*block.output, elementTag);
}

bool TaxData_T777Covid19::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}
