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

/// A new record of the business, or null while its number is too short.
EntityEntry* businessEntity(const CStringField& name, const CStringField& number);

/// A form is signed today at the latest.
bool isSignatureDate(const CDateField& date);

void writeClient(CString& out, const CString& number, const CString& name);
/// The kind and the identifier; nothing for nobody.
void writeIdentification(CString& out, const Representative& representative);
void writeSigner(CString& out, const CString& firstName, const CString& lastName);

} // namespace businessConsent
