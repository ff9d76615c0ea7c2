/*
 * Works out a refund discounting transaction: the refund less its adjustment sets the least the
 * client must get, that minimum and the refund bound what is owed, and sales taxes then come off.
 * Calculate01 fills the boxes in order from A to F, since each reads fields stored just before it.
 * Filing recomputes nothing and sends the amounts as last stored.
 */
#include <forms/rc71/CTaxData_RC71.h>

#include <forms/common/Signature.h>
#include <foundation/Amounts.h>
#include <foundation/Checks.h>
#include <framework/Clock.h>
#include <framework/Conversions.h>
#include <framework/Netfile.h>

namespace {

constexpr int taxYear = 2025;
constexpr double firstPartOfRefund = 300;
constexpr double rateOnFirstPart = 0.85;
constexpr double rateOnRemainder = 0.95;

constexpr int discounterCodeLength = 8;
constexpr unsigned char filingMode = 1;
constexpr int filedDateWidth = 8;

} // namespace

CTaxData_RC71::CTaxData_RC71() : CTaxData_Form(FORM_RC71)
{
    fld_ws_ESignedDate = Clock::now();
    addFieldOldName("fld_ws_ESignedDate", "fld_6509");
}

int CTaxData_RC71::CalculateF6505()
{
    fld_6505_c1 = 0;
    // The capped value is written back over the user's entry: 700 against a refund of 500 becomes
    // 500 and stays so if the refund later rises.
    fld_6505_d1 = lesserOf(fld_6505_d1, fld_6505_orig);
    fld_6505 = fld_6505_orig - fld_6505_d1; // box A, which therefore is never negative
    return 0;
}

int CTaxData_RC71::Calculate01()
{
    CalculateF6505();
    fld_085part = rateOnFirstPart * lesserOf(fld_6505, firstPartOfRefund);                        // box B i
    // With box A at 1,000 the parts are 255 and 665, so box B is 920; with box A at 200 they are
    // 170 and 0.
    fld_095part = rateOnRemainder * atLeastZero(fld_6505 - firstPartOfRefund);                    // box B ii
    fld_b = fld_085part + fld_095part;                                                            // box B
    // The cap at box A is applied last. With A at 1,000 and B at 920, a ticked entry of 900
    // becomes 920 and one of 1,200 becomes 1,000; unticked, the entry is replaced by B.
    fld_6507 = lesserOf(fld_overwrite_6507 ? greaterOf(fld_6507, fld_b) : fld_b.value, fld_6505); // box C
    fld_gst = atLeastZero(fld_gst);
    fld_hst = atLeastZero(fld_hst);
    fld_qst = atLeastZero(fld_qst);
    fld_pst = atLeastZero(fld_pst);
    fld_d = fld_gst + fld_hst + fld_qst + fld_pst; // box D
    fld_e = fld_6507 - fld_d;                      // box E
    fld_f = fld_6505 - fld_6507;                   // box F

    fld_year = QString::number(taxYear);
    fld_discounter_name = fld_name;
    printSignature(fld_ws_ESignedDate, fld_printSignDate, fld_printSignTime);
    return 0;
}

int CTaxData_RC71::Validate(unsigned char mode, std::list<CString>& messages)
{
    if (!asksForChecks(mode))
        return 0;
    Checks checks(messages);
    // An unset date is reported too, because QDate gives an invalid date the year 0.
    checks.reportIf(fld_ws_ESignedDate.value.date().year() < taxYear, "Client certification date at line 6509 is not valid.");
    checks.reportIf(fld_code.value.GetLength() != discounterCodeLength, "Discounter code should be 8 digits.");
    return checks.count();
}

void CTaxData_RC71::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& block)
{
    if (mode != filingMode)
        return;
    NETFILE_DOLLARCENT_VALUE_Func(65050, fld_6505, block);
    NETFILE_DOLLARCENT_VALUE_Func(65070, fld_6507, block);
    // The pointer from qUtf8Printable is valid only until this statement ends, so the conversion
    // has to stay inside the call.
    NETFILE_STRING_VALUE_Func(65090, filedDateWidth, qUtf8Printable(GetRawDate(GetDateStr(fld_ws_ESignedDate.value.date()))), block);
}
