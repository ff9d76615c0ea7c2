/*
 * Checks an RC59 consent, fills its print lines and writes it as XML. Calculate(), Validate() and
 * getXMLContent() each read the entered fields directly, so neither the checks nor the XML depend
 * on the print lines. The representative comes from one helper, so that print and XML name the
 * same one. getXMLContent() does not call Validate(), so a caller that wants the checks has to run
 * them itself.
 */
#include <forms/rc59/TaxData_RC59_e.h>

#include <foundation/Checks.h>
#include <framework/Clock.h>
#include <framework/Conversions.h>
#include <framework/TextChecks.h>
#include <framework/Xml.h>

#include <algorithm>

using namespace businessConsent;

namespace {

// The reference is optional: an account with RT alone prints as "program: RT". Calculate() calls
// this for listed accounts, so the program is not blank.
CString printLineOf(const TaxData_RC59_e::ProgramAccount& account)
{
    CString line("program: " + account.program.value);
    if (!account.reference.IsEmptyIfRemoveBlank())
        line += "reference#: " + account.reference.value;
    return line;
}

// Splits a ten-digit number: 6135550123 gives area code 613 and number 5550123. The country code
// is fixed at 1, and the extension is written as an empty element.
void writeTelephone(CString& out, const CString& phone)
{
    const CString digits = GetRawPhoneStr(phone);
    writeXMLOpenTagString(out, "xscop:repTelephone");
    writeXMLString(out, "xscop:countryCode", "1");
    writeXMLString(out, "xscop:cityAreaCode", digits.Left(3));
    writeXMLString(out, "xscop:telephoneNumber", digits.Mid(3, 7));
    writeXMLString(out, "xscop:extension", {});
    writeXMLCloseTagString(out, "xscop:repTelephone");
}

} // namespace

TaxData_RC59_e::TaxData_RC59_e() : CTaxData_Form(FORM_RC59)
{
    fld_Part5SignDate = Clock::today();
}

Representative TaxData_RC59_e::representative() const
{
    // The pairs are passed in the order individual, group, firm, each an identifier with its name.
    return Representative::firstOf({fld_Auth2RepID, fld_Auth2PersonName}, {fld_Auth2GroupID, fld_Auth2GroupName},
                                   {fld_Auth2BN, fld_Auth2FirmName});
}

bool TaxData_RC59_e::expiresAfterToday() const
{
    // The comparison is strict: a consent that expires today does not count. Validate() and
    // getXMLContent() share this test, so that they agree on which dates are sent.
    return fld_Part3AuthLevelExpDate.value > Clock::today();
}

EntityEntry* TaxData_RC59_e::deduceEntity()
{
    // The number is cut with the same length as in getXMLContent(), so the entity and the XML are
    // given the same business number.
    return businessEntity(fld_BusiName, clientNumber(fld_BusiNum, businessNumberLength));
}

int TaxData_RC59_e::Calculate()
{
    const Representative authorized = representative();
    fld_RepIDPrnt = authorized.id;
    fld_RepNamePrnt = authorized.name;

    // When both boxes are ticked, "all accounts" wins on paper; Validate() reports that case.
    const bool printsList = fld_Part3AuthII && !fld_Part3AuthI;
    // Every row is rewritten, so that a line from an earlier choice does not stay behind. The text
    // for all accounts has to be set after this loop, which would otherwise wipe it.
    for (ProgramAccount& account : accounts)
        account.printLine = printsList && account.isListed() ? printLineOf(account) : CString();
    if (fld_Part3AuthI)
        accounts.front().printLine = "All program accounts";
    return 0;
}

int TaxData_RC59_e::Validate(unsigned char, std::list<CString>& messages)
{
    const bool hasPhone = ChkPhoneStrHasSomething(fld_RepPhone);
    // A list counts if box (ii) is ticked and at least one row has a program identifier; a
    // reference number alone does not make a row count.
    const bool listsAccounts = fld_Part3AuthII && std::ranges::any_of(accounts, &ProgramAccount::isListed);

    Checks checks(messages);
    // The two phone checks exclude each other: a number that was entered but is malformed gets the
    // first message, an empty one the second.
    checks.reportIf(hasPhone && !CheckPhoneFlatEditNumber(fld_RepPhone), "The Rep. Phone number may not be entered correctly.");
    checks.reportIf(!hasPhone, "Phone number for the Rep. is needed");
    checks.reportIf(fld_Part3AuthLevel < 0, "Please answer %s.", "Part 3 option 1 or 2");
    // With both boxes ticked this message comes alone, since the next check needs (i) to be clear.
    // With (ii) ticked and no account listed, the next one comes instead.
    checks.reportIf(fld_Part3AuthI && fld_Part3AuthII,
                    "Choose one only in Part 3 program options, all programs or name individual program(s)");
    checks.reportIf(!fld_Part3AuthI && !listsAccounts, "Please answer %s.",
                    "Part 3 program options, all programs or name individual program(s)");
    checks.reportIf(fld_Part5FirstName.IsEmptyIfRemoveBlank() || fld_Part5LastName.IsEmptyIfRemoveBlank(),
                    "Part 4 certification individual first and last name cannot be blank!");
    checks.reportIf(!isSignatureDate(fld_Part5SignDate), "Signature date is invalid or after today.");
    // The XML leaves such a date out, and so would ask for a consent without end.
    checks.reportIf(!fld_Part3AuthLevelExpDate.IsZero() && !expiresAfterToday(), "Expiry date is invalid.");
    return static_cast<int>(messages.size());
}

int TaxData_RC59_e::getXMLContent(CString& out) const
{
    writeClient(out, clientNumber(fld_BusiNum, businessNumberLength), fld_BusiName);

    writeXMLOpenTagString(out, "xscop:representativeData");
    writeIdentification(out, representative());
    writeTelephone(out, fld_RepPhone);
    writeXMLCloseTagString(out, "xscop:representativeData");

    writeXMLOpenTagString(out, "xscop:permissions");
    out += getAuthLevel(fld_Part3AuthLevel);
    if (expiresAfterToday())
        writeXMLString(out, "xscop:expiryDate", GetDateStr(fld_Part3AuthLevelExpDate));
    writeXMLCloseTagString(out, "xscop:permissions");

    // Under option (i) alone no account element is written. Rows may have gaps: if the first and
    // third are filled, two elements follow, because a row without a program gives an empty
    // string.
    if (fld_Part3AuthII) {
        for (const ProgramAccount& account : accounts)
            out += getProgAccountPart(account.program, account.reference);
    }

    writeSigner(out, fld_Part5FirstName, fld_Part5LastName);
    return 0;
}

CString TaxData_RC59_e::getAuthLevel(int level) const
{
    // The code is one more than the Level value: Delegate, 2, becomes "03". Whatever is neither
    // Delegate nor DiscloseAndChange becomes "01", also an unanswered level, which Validate()
    // reports.
    return XmlUtil::xmlTagString("xscop:authorizationLevel", level == Delegate ? "03" : level == DiscloseAndChange ? "02" : "01");
}

CString TaxData_RC59_e::getProgAccountPart(const CStringField& program, const CStringField& reference) const
{
    CString out;
    if (program.IsEmptyIfRemoveBlank())
        return out;
    writeXMLOpenTagString(out, "xscop:programAccountData");
    writeXMLString(out, "xscop:businessProgramIdentifier", program);
    if (!reference.IsEmptyIfRemoveBlank())
        writeXMLString(out, "xscop:businessProgramAccountReferenceNumber", reference);
    writeXMLCloseTagString(out, "xscop:programAccountData");
    return out;
}
