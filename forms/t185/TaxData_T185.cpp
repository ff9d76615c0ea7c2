/*
 * Limits, checks and describes a single pre-authorized debit, and turns it into an XML element.
 * Calculation caps the amount, so it should run before the checks and the export, which take the
 * amount as it stands. The sentence for the user and the XML are made from the same fields with
 * the same rounding, so they agree.
 */
#include <forms/t185/TaxData_T185.h>

#include <foundation/Amounts.h>
#include <foundation/Checks.h>
#include <framework/Clock.h>
#include <framework/Conversions.h>
#include <framework/Numbers.h>
#include <framework/Xml.h>

namespace {

constexpr double largestDebit = 24'999'999.99;
constexpr int shortestBranchNumber = 5;
constexpr int shortestBankNumber = 3;

constexpr char debitTemplate[] = ":/net/net/t183padpart1.xmt"; // listed in t185.qrc

} // namespace

TaxData_T185::TaxData_T185() : TaxpayerForm(FORM_T185) {}

int TaxData_T185::Calculate()
{
    // An amount of 30,000,000 is replaced by 24,999,999.99 in the field itself; smaller amounts
    // stay as they are.
    fld_pad_amount = lesserOf(fld_pad_amount, largestDebit);
    return 0;
}

int TaxData_T185::ValidatePAD(unsigned char mode, std::list<CString>& messages) const
{
    // Returns before any message is added, so 0 can also mean that nothing was checked.
    if (!asksForChecks(mode))
        return 0;
    Checks checks(messages);
    checks.reportIf(fld_pad_branch.IsEmptyIfRemoveBlank() || fld_pad_bank.IsEmptyIfRemoveBlank() || fld_pad_acct.IsEmptyIfRemoveBlank(),
                    "The branch number, financial institution number, or bank account number in PAD section is empty.");
    // An empty number is also too short, so it brings both this message and the one above, and
    // counts twice.
    checks.reportIf(
        fld_pad_branch.value.GetLength() < shortestBranchNumber || fld_pad_bank.value.GetLength() < shortestBankNumber,
        "Debit account information are in-complete. Make sure bank institution number is 3 digits, and branch number not less than 5 digits.");
    // Today is still accepted; yesterday is not.
    checks.reportIf(!fld_pad_date2.IsValid() || fld_pad_date2.value < Clock::today(), "Pre-authorized debit payment date is not valid.");
    return checks.count();
}

void TaxData_T185::getPADDetailString(CString& detail) const
{
    detail = QString("An amount of $%1 will be withdrawn on %2.").arg(roundedText(fld_pad_amount, 2), GetDateStr(fld_pad_date2));
}

int TaxData_T185::getT185PadXMLContent(CString& out, CString& detail) const
{
    getPADDetailString(detail);
    const TemplateVars values{
        {"paddate", GetDateStr(fld_pad_date2)}, {"padamount", roundedText(fld_pad_amount, 2)},
        {"padbank", fld_pad_bank.value},        {"padbranch", fld_pad_branch.value},
        {"padaccount", fld_pad_acct.value},
    };
    std::string element;
    const int result = processTemplatePart(element, debitTemplate, values);
    // The text is appended whatever the result, so the caller has to look at the result before
    // using `out`.
    out += QString::fromStdString(element);
    return result;
}

bool TaxData_T185::hasSignDate() const
{
    return fld_pad_date1.IsValid();
}

void TaxData_T185::ChangeToNewYearData(bool startAfresh)
{
    TaxpayerForm::ChangeToNewYearData(startAfresh);
    fld_pad_date1.setZero();
    fld_pad_date2.setZero();
    fld_pad_datetime.setZero();
    fld_pad_msg.value.Empty();
}
