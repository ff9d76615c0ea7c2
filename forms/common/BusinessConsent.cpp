/*
 * Holds the rules for what a consent files: which representative counts, how the business number
 * is cleaned, and which XML elements carry them. The writers append to the caller's string in call
 * order. `businessEntity` counts the characters of the number as given, so it expects one that
 * `clientNumber` has already stripped of blanks.
 */
#include <forms/common/BusinessConsent.h>

#include <framework/Clock.h>
#include <framework/EntityEntry.h>
#include <framework/Xml.h>

namespace businessConsent {

Representative Representative::firstOf(Row individual, Row group, Row firm)
{
    // The order of this list decides. With only blanks in the individual's identifier and both
    // others filled in, the group is taken and the firm ignored.
    for (const auto& [kind, row] : {std::pair{Individual, individual}, {Group, group}, {Firm, firm}}) {
        if (!row.id.IsEmptyIfRemoveBlank())
            return {kind, row.id, row.name};
    }
    return {};
}

CString clientNumber(const CStringField& number, qsizetype length)
{
    // `simplified` turns tabs and line breaks into plain spaces, so that removing spaces removes
    // them too. "12345 6789 RC0001" with length 9 gives "123456789"; a length of -1 keeps the
    // whole text.
    return number.value.simplified().remove(u' ').left(length);
}

EntityEntry* businessEntity(const CStringField& name, const CString& clientNumber)
{
    if (clientNumber.GetLength() < businessNumberLength)
        return nullptr;
    auto* entity = new EntityEntry(0);
    entity->update({}, name.GetTrimedString(), EntityEntry::Corporation, clientNumber);
    return entity;
}

bool isSignatureDate(const CDateField& date)
{
    return date.IsValid() && date.value <= Clock::today();
}

void writeClient(CString& out, const CString& number, const CString& name)
{
    writeXMLOpenTagString(out, "xscop:clientData");
    writeXMLString(out, "xscop:clientBusinessNumber", number);
    writeXMLString(out, "xscop:businessName", name);
    writeXMLCloseTagString(out, "xscop:clientData");
}

void writeIdentification(CString& out, const Representative& representative)
{
    // The type code is written before the identifier, whose tag differs by kind.
    const auto write = [&](const char* typeCode, const char* tag) {
        writeXMLString(out, "xscop:racIDType", typeCode);
        writeXMLString(out, tag, representative.id);
    };
    switch (representative.kind) {
    case Representative::Individual: write("01", "xscop:repID"); break;
    case Representative::Group: write("03", "xscop:groupID"); break;
    case Representative::Firm: write("02", "xscop:repBusinessNumber"); break;
    case Representative::Nobody: break;
    }
}

void writeSigner(CString& out, const CString& firstName, const CString& lastName)
{
    writeXMLOpenTagString(out, "xscop:signingAuthority");
    writeXMLString(out, "xscop:firstName", firstName);
    writeXMLString(out, "xscop:lastName", lastName);
    writeXMLCloseTagString(out, "xscop:signingAuthority");
}

} // namespace businessConsent
