/*
 * Fills the printed fields of T183, checks the form and adapts it after loading and for a new
 * year. The control number is stored as six characters, and getDCN puts the two digits of the year
 * in front when the full number is needed. Calculate01 has to run after a change of number or
 * signature, because the printed fields, and hasSignDate with them, depend on it.
 */
#include <forms/t183/TaxData_T183New.h>

#include <forms/common/Signature.h>
#include <foundation/Checks.h>
#include <framework/Clock.h>
#include <framework/Dates.h>
#include <framework/MyDataStream.h>
#include <framework/TextChecks.h>

#include <algorithm>

namespace {

// Feeds the printed year, the first digits of the control number and the expiry check, so the
// three move together.
constexpr int taxYear = 2025;
constexpr int efilerNumberLength = 5;
constexpr char placeholderEfilerNumber[] = "ANNNN";
constexpr int controlNumberLength = 6;
constexpr int placeholderExpiryYear = 1899; // stands for no expiry
constexpr int earliestRenewedExpiryYear = 2001;

bool isContactMethod(int answer)
{
    return answer == TaxData_T183New::ContactPreparer || answer == TaxData_T183New::ContactClient;
}

} // namespace

TaxData_T183New::TaxData_T183New() : TaxpayerForm(FORM_T183)
{
    addFieldOldName("fld_email", "fld_ClientEmail");
}

int TaxData_T183New::Calculate01()
{
    CString number;
    getDCN(number);
    fld_TaxYearPrint = QString::number(taxYear) + (m_bTaxYearPrintR ? "R" : "");
    // Efiler number A1234 and control number 000012 print as A123425000012.
    fld_DCNPrint = fld_efilenum.value + number;
    printSignature(fld_ws_ESignedDate, fld_printSignDate, fld_printSignTime);
    return 0;
}

// Takes the last two digits of the year and at most six stored characters: 000012 becomes
// 25000012.
void TaxData_T183New::getDCN(CString& number) const
{
    number = QString::number(taxYear).right(2) + fld_controlnum.value.Left(controlNumberLength);
}

bool TaxData_T183New::hasSignDate() const
{
    return !fld_printSignDate.IsEmptyIfRemoveBlank();
}

// Adds a message for each failed check and returns their count. Zero can also mean that the checks
// were skipped, for this mode or for the exempt efiler number.
int TaxData_T183New::Validate(unsigned char mode, std::list<CString>& messages)
{
    const CString efiler = fld_efilenum.GetTrimedString();
    // The test for an empty number matters: without it, a blank efiler number would match a blank
    // exempt number and skip the checks.
    const bool isExempt = !efiler.IsEmpty() && efiler.CompareNoCase(m_strExemptEfilerNumber.trimmed()) == 0;
    if (!asksForChecks(mode) || isExempt)
        return 0;

    const int expiryYear = fld_expirydate.value.year();
    Checks checks(messages);
    checks.reportIf(
        efiler.GetLength() != efilerNumberLength || efiler.CompareNoCase(placeholderEfilerNumber) == 0,
        "EFiler number is missing or invalid. Correct it from section 'Tax preparer information' by menu 'Start | Preference'.");
    // Only the year counts, so a date early in 2025 still passes and one in 2024 is reported. A
    // missing date and the placeholder year are both accepted.
    checks.reportIf(fld_represent && fld_expirydate.IsValid() && expiryYear != placeholderExpiryYear && expiryYear < taxYear,
                    "Client representation expiry date is not valid.");
    checks.reportIf(fld_SignupFlag && !checkEmail(fld_email),
                    "Please provide a valid email address if you choose to sign up for CRA online mail service.");
    // One of the three choices is enough. An email address is demanded only for the sign-up, by
    // the check above.
    checks.reportIf(!fld_SignupFlag && !fld_SignedFlag && !fld_MailFlag,
                    "Please specify the choice of receiving notice of assessment and reassessment in part E.");
    // Both contact questions need an answer, but one message covers them, so two gaps count as
    // one.
    checks.reportIf(!isContactMethod(fld_contactmethod) || !isContactMethod(fld_contactmethod_post),
                    "Please select pre-assessment and/or post-assessment contact method.");
    // The message counts the year's two digits too.
    checks.reportIf(fld_controlnum.value.GetLength() != controlNumberLength, "Please enter 8 characters as document control number.");
    // The signing time matters only once the form is marked as signed. It must have a valid date
    // and must not lie in the future.
    checks.reportIf(fld_ws_bESigned && !fld_ws_ESignedDate.value.date().isValid(), "E-Signature datetime is empty or invalid.");
    checks.reportIf(fld_ws_bESigned && Clock::now() < fld_ws_ESignedDate.value, "E-Signature datetime is after current time.");
    return checks.count();
}

void TaxData_T183New::Serialize(unsigned int version, const CString& name, MyDataStream& stream)
{
    TaxpayerForm::Serialize(version, name, stream);
    // The corrections below are for freshly loaded values, so saving leaves the fields as they are
    // and a failed load is not touched up.
    if (!stream.IsLoading() || stream.status() != QDataStream::Ok)
        return;
    // A number above ContactClient is brought down to it, and lower ones stay as loaded.
    fld_contactmethod = std::min<int>(fld_contactmethod, ContactClient);
    fld_contactmethod_post = std::min<int>(fld_contactmethod_post, ContactClient);
    // 25000012 is cut to 000012. Left whole, it would fail the length check, and getDCN would put
    // the year before 250000.
    fld_controlnum = fld_controlnum.value.Right(controlNumberLength); // older data may hold the whole document control number
}

void TaxData_T183New::ChangeToNewYearData(bool startAfresh)
{
    TaxpayerForm::ChangeToNewYearData(startAfresh);
    // The number and the return request belong to the old year's form. Validate will ask for a new
    // control number.
    fld_controlnum.value.Empty();
    fld_ws_ESignedReturnReqID.value.Empty();
    // An expiry in 2026 moves to 2027. The placeholder year 1899 falls below the limit and becomes
    // an empty date, as does a missing date, whose year Qt gives as 0.
    fld_expirydate = fld_expirydate.value.year() >= earliestRenewedExpiryYear ? DateRange::addYears(fld_expirydate.value, 1) : QDate();
    // The signature covered the old year, so the mark and the date go together. Signing again
    // without a new date would be reported by Validate.
    fld_ws_bESigned = false;
    fld_ws_ESignedDate.value.setDate({});
}
