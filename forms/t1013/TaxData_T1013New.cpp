/*
 * Gives a new authorization form its starting values, derives what is filed from what is entered,
 * and checks the entries. Calculate has to run after a change and before Validate or
 * getT1013XMLContent: the checks read the printed name and date it settles, and the XML takes the
 * level from fld_LevelOnline.
 */
#include <forms/t1013/TaxData_T1013New.h>

#include <foundation/Checks.h>
#include <framework/Clock.h>
#include <framework/EntityEntry.h>

#include <algorithm>

namespace {

constexpr int firstSignatureYear = 2011;
constexpr int identifierLength = 9;

} // namespace

TaxData_T1013New::TaxData_T1013New() : CTaxData_Form(FORM_T1013)
{
    // Disclose is 0, so "no level" has to be set explicitly; a zero here would mean permission.
    fld_ws_AuthLevel = NoLevel;
    fld_SigDate = Clock::today();
    fld_FileStatus = notFiled;
}

int TaxData_T1013New::Calculate()
{
    // Any other choice gives an empty string, which keeps the authorization section out of the
    // XML.
    fld_LevelOnline = fld_ws_AuthLevel == Disclose ? "1" : fld_ws_AuthLevel == DiscloseAndChange ? "2" : "";
    // Trimming drops the joining space when one of the names is empty. A name typed by hand
    // survives only while the representative tick is set.
    if (!fld_IsRepresentative)
        fld_PrintName = QString(fld_FirstName.value + u' ' + fld_LastName.value).trimmed();
    // 31 December 2010 is cleared, and Validate then reports it as not set; 1 January 2011 stays.
    if (!hasSignDate())
        fld_SigDate.setZero();
    return 0;
}

bool TaxData_T1013New::hasSignDate() const
{
    return fld_SigDate.IsValid() && !fld_SigDate.IsBefore(firstSignatureYear, 1, 1);
}

bool TaxData_T1013New::identifiesCancelled() const
{
    return !fld_CancelRepID.IsEmptyIfRemoveBlank() || !fld_CancelBusiNumber.IsEmptyIfRemoveBlank();
}

int TaxData_T1013New::Validate(unsigned char mode, std::list<CString>& messages)
{
    if (!asksForChecks(mode))
        return 0;
    // Counts the identifiers for which "is empty" is false, that is, the filled ones: a RepID and
    // a GroupID give 2.
    const auto named = std::ranges::count(std::array{&fld_Online_RepID, &fld_Online_GroupID, &fld_Online_BusiNumber}, false,
                                          &CStringField::IsEmptyIfRemoveBlank);
    const bool hasLevel = fld_ws_AuthLevel == Disclose || fld_ws_AuthLevel == DiscloseAndChange;
    const bool cancels = fld_CancelOption == CancelRepresentative;

    Checks checks(messages);
    checks.reportIf(fld_ID.GetTrimedString().GetLength() != identifierLength,
                    "Social Insurance Number is a 9 digits number without spaces, dashes and must be valid.");
    checks.reportIf(!fld_Online_BusiNumber.IsEmptyIfRemoveBlank() && fld_Online_Rep_BusiName.IsEmptyIfRemoveBlank(),
                    "Enter the representative's business name.");
    checks.reportIf(named > 1, "Only one online representative should be provided.");
    checks.reportIf(named == 1 && !hasLevel, "Representative's online access level is empty or invalid.");
    // Naming nobody is accepted only for a pure cancellation, with no access level chosen.
    checks.reportIf(named == 0 && (hasLevel || !cancels), "Please make a claim option or complete one representative information.");
    checks.reportIf(cancels && !identifiesCancelled(), "Please specify the canceled representative information.");
    checks.reportIf(!fld_ExpiryDate.IsZero() && !fld_ExpiryDate.IsValid(), "Expiry date is invalid.");
    checks.reportIf(fld_PrintName.IsEmptyIfRemoveBlank(), "Print name in signature section is empty or invalid.");
    checks.reportIf(!fld_SigDate.IsValid(), "Date in signature section is not set.");
    return checks.count();
}

EntityEntry* TaxData_T1013New::deduceEntity()
{
    // Each call allocates a new entry and keeps no pointer to it.
    auto* entity = new EntityEntry(0);
    entity->update(fld_FirstName.value, fld_LastName.value, EntityEntry::Individual, fld_ID.GetTrimedString());
    return entity;
}

void TaxData_T1013New::ChangeToNewYearData(bool startAfresh)
{
    // The base class goes first, so that nothing it does can overwrite the date and status set
    // below.
    CTaxData_Form::ChangeToNewYearData(startAfresh);
    fld_SigDate = Clock::today();
    fld_FileStatus = notFiled;
}
