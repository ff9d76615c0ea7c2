#pragma once

#include <framework/Fields.h>

class EntityEntry;

/// What RC59 and its cancellation, RC59X, have in common.
namespace businessConsent {

/// Without the program identifier and reference number that may follow it.
inline constexpr int businessNumberLength = 9;

struct Representative
{
    enum Kind { Nobody, Individual, Group, Firm };

    /// One of the three rows in which a form can name its representative.
    struct Row
    {
        const CStringField& id;
        const CStringField& name;
    };

    /// From the first row that has an identifier.
    static Representative firstOf(Row individual, Row group, Row firm);

    Kind kind = Nobody;
    CString id{};
    CString name{};
};

/// The business number as a consent files it, and as its filer is named: without blanks, and of at most `length` characters when a
/// length is given.
CString clientNumber(const CStringField& number, qsizetype length = -1);
/// A new record of the business, with the number that the consent files, or null while that is shorter than a business number.
EntityEntry* businessEntity(const CStringField& name, const CString& clientNumber);

/// A form is signed today at the latest.
bool isSignatureDate(const CDateField& date);

void writeClient(CString& out, const CString& number, const CString& name);
/// The kind and the identifier; nothing for nobody.
void writeIdentification(CString& out, const Representative& representative);
void writeSigner(CString& out, const CString& firstName, const CString& lastName);

} // namespace businessConsent
