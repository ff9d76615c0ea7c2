/*
 * Builds the filing's XML by appending to one string: two templates, the authorization,
 * cancellation and signature sections, then a closing template. Templates and their values share
 * one map, while the section writers read the form's fields directly. Calculate must have run
 * first, because the level and printed name are derived there. Opening and closing tags are
 * separate calls, so an early return added between them would leave an element open.
 */
#include <forms/t1013/TaxData_T1013New.h>

#include <framework/Clock.h>
#include <framework/Conversions.h>

namespace {

// The template text is looked up in the same map that supplies its values, so the caller must have
// stored it under this key.
int writeTemplate(CString& out, const char* key, TemplateVars& vars, int flags)
{
    return processStringTemplatePartInString(out, vars[key], vars, flags);
}

void writeIfFilled(CString& out, const char* tag, const CStringField& field)
{
    // A field of blanks counts as empty, and the element is left out instead of being written
    // empty.
    if (!field.IsEmptyIfRemoveBlank())
        writeXMLString(out, tag, field);
}

/// No date is written as zeros.
void writeDate(CString& out, const char* tag, QDate date)
{
    writeXMLOpenTagString(out, tag);
    // An invalid QDate returns 0 for year, month and day. 5 March 2025 passes 2025, 3 and 5 with
    // widths 4, 2 and 2.
    writeXMLInteger(out, "tris:FormDateYear", date.year(), 4);
    writeXMLInteger(out, "tris:FormDateMonth", date.month(), 2);
    writeXMLInteger(out, "tris:FormDateDay", date.day(), 2);
    writeXMLCloseTagString(out, tag);
}

} // namespace

int TaxData_T1013New::getT1013XMLContent(CString& out, TemplateVars& vars) const
{
    constexpr int openingFlags = 4;
    constexpr int closingFlags = 64;

    if (const int result = writeTemplate(out, "t1013part1", vars, openingFlags); result != 0)
        return result;

    // These entries must be in the map before the second template is expanded.
    vars["efilerid"] = fld_EfilerID;
    GetUniqueDocNum(vars["udn"]);
    vars["sin"] = fld_ID.GetTrimedString();
    vars["firstname"] = fld_FirstName;
    vars["lastname"] = fld_LastName;
    // A failure here returns with the first part already appended, so on a nonzero result the text
    // is incomplete.
    if (const int result = writeTemplate(out, "t1013part2", vars, openingFlags); result != 0)
        return result;

    if (!fld_LevelOnline.IsEmptyIfRemoveBlank())
        writeAuthorization(out);
    // Independent of the test above: one document can both authorize one representative and cancel
    // another.
    if (fld_CancelOption == CancelRepresentative)
        writeCancellation(out);
    writeSignature(out);
    return writeTemplate(out, "t1013partend", vars, closingFlags);
}

// Joins the padded identifier, year, day of the year, time and a fixed ending into 25 characters.
// Identifier 12345 on 1 February 2025 at 14:05:09 gives four spaces, then 12345, 2025, 032, 140509
// and 666. Two calls within the same second give the same number.
void TaxData_T1013New::GetUniqueDocNum(CString& number) const
{
    // The identifier's first nine characters, right-aligned in nine places: whole characters, as the XML counts them.
    constexpr int identifierWidth = 9;
    const QString identifier = cutWhole(fld_ID.GetTrimedString(), identifierWidth, oneEach);
    // Date and time come from a single reading, so a call around midnight cannot combine one day's
    // date with the next day's time.
    const QDateTime now = Clock::now();
    const QDate date = now.date();
    const QTime time = now.time();
    const auto digits = [](int value, int width) { return QString("%1").arg(value, width, 10, QChar(u'0')); };
    // toUcs4 counts a character outside the basic plane as one, where QString::size() would count
    // two and pad too little.
    number = QString(identifierWidth - QStringView(identifier).toUcs4().size(), u' ') + identifier + digits(date.year(), 4) +
             digits(date.dayOfYear(), 3) + digits(time.hour(), 2) + digits(time.minute(), 2) + digits(time.second(), 2) + "666";
}

void TaxData_T1013New::writeAuthorization(CString& out) const
{
    writeXMLOpenTagString(out, "tris:AuthorizationSection");
    writeXMLOpenTagString(out, "tris:RegisteredRepresentativeAuthorization");

    // One identifier only, and a business number goes before a group.
    writeXMLOpenTagString(out, "tris:RegisteredRepresentative");
    // With no identifier filled the element stays empty; Validate reports a level chosen without a
    // representative.
    if (!fld_Online_RepID.IsEmptyIfRemoveBlank())
        writeXMLString(out, "tris:RepresentativeID", fld_Online_RepID);
    else if (!fld_Online_BusiNumber.IsEmptyIfRemoveBlank())
        writeXMLString(out, "tris:BusinessNumber", fld_Online_BusiNumber);
    else
        writeIfFilled(out, "tris:GroupID", fld_Online_GroupID);
    writeXMLCloseTagString(out, "tris:RegisteredRepresentative");

    writeXMLString(out, "tris:AuthorizationLevelOfPermission", fld_LevelOnline);
    writeXMLCloseTagString(out, "tris:RegisteredRepresentativeAuthorization");
    // Unlike the signature date, a missing expiry date leaves out its element instead of writing
    // zeros.
    if (fld_ExpiryDate.IsValid())
        writeDate(out, "tris:AuthorizationExpiryDate", fld_ExpiryDate);
    writeXMLCloseTagString(out, "tris:AuthorizationSection");
}

void TaxData_T1013New::writeCancellation(CString& out) const
{
    writeXMLOpenTagString(out, "tris:CancelSection");
    writeXMLOpenTagString(out, "tris:CancelSpecific");
    writeXMLString(out, "tris:CancelSpecificCheck", "1");
    writeCancelledName(out);
    // A cancelled name alone does not open this element; it takes a RepID or a business number.
    if (identifiesCancelled()) {
        writeXMLOpenTagString(out, "tris:CancelRepresentative");
        writeIfFilled(out, "tris:RepresentativeID", fld_CancelRepID);
        writeIfFilled(out, "tris:BusinessNumber", fld_CancelBusiNumber);
        writeXMLCloseTagString(out, "tris:CancelRepresentative");
    }
    writeXMLCloseTagString(out, "tris:CancelSpecific");
    writeXMLCloseTagString(out, "tris:CancelSection");
}

void TaxData_T1013New::writeCancelledName(CString& out) const
{
    const bool hasFirstName = !fld_CancelIndividualFirstName.IsEmptyIfRemoveBlank();
    const bool hasLastName = !fld_CancelIndividualLastName.IsEmptyIfRemoveBlank();
    // Leaves before the wrapper is opened, so no empty name element is written.
    if (!hasFirstName && !hasLastName && fld_CancelBusiName.IsEmptyIfRemoveBlank())
        return;

    writeXMLOpenTagString(out, "tris:CancelRepresentativeName");
    // ClientName carries both names or is left out: a surname alone beside a business name yields
    // only BusinessName.
    if (hasFirstName && hasLastName) {
        writeXMLOpenTagString(out, "tris:ClientName");
        writeXMLString(out, "tris:GivenName", fld_CancelIndividualFirstName);
        writeXMLString(out, "tris:Surname", fld_CancelIndividualLastName);
        writeXMLCloseTagString(out, "tris:ClientName");
    }
    writeIfFilled(out, "tris:BusinessName", fld_CancelBusiName);
    writeXMLCloseTagString(out, "tris:CancelRepresentativeName");
}

void TaxData_T1013New::writeSignature(CString& out) const
{
    writeXMLOpenTagString(out, "tris:SignatureSection");
    writeXMLString(out, "tris:PrintedName", fld_PrintName);
    writeXMLForBool(out, "tris:LegalRepresentativeSignature", fld_IsRepresentative != 0);
    writeDate(out, "tris:SignatureDate", fld_SigDate);
    writeXMLCloseTagString(out, "tris:SignatureSection");
}
