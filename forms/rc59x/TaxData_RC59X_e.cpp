/*
 * Checks an RC59X cancellation, fills its print line and writes it as XML. Almost everything turns
 * on the option in fld_Part4Cancel: it selects the printed text, the cancellation code, and
 * whether a representative must be named. needsRepresentative() answers the last question for both
 * Validate() and getXMLContent(), so that the XML carries a representative for the same options
 * that demand one.
 */
#include <forms/rc59x/TaxData_RC59X_e.h>

#include <foundation/Checks.h>
#include <framework/Xml.h>

#include <algorithm>

using namespace businessConsent;

namespace {

// The prefix tells the kind: a firm with 123456789 prints as "BN 123456789", and Nobody gives an
// empty string. Without a default label, a compiler that warns about unhandled enumerators will
// point here when a kind is added.
QString printed(const Representative& representative)
{
    switch (representative.kind) {
    case Representative::Individual: return "Rep " + representative.id;
    case Representative::Group: return "Group " + representative.id;
    case Representative::Firm: return "BN " + representative.id;
    case Representative::Nobody: break;
    }
    return {};
}

// The codes follow the enum's order, one higher: option D, value 3, gives "04". The default shares
// "03", so the result is never null.
const char* cancellationCode(int option)
{
    switch (option) {
    case TaxData_RC59X_e::Everything: return "01";
    case TaxData_RC59X_e::OneRepresentative: return "02";
    case TaxData_RC59X_e::OneRepresentativeForOneAccount: return "04";
    case TaxData_RC59X_e::OneAccount:
    default: return "03";
    }
}

} // namespace

TaxData_RC59X_e::TaxData_RC59X_e() : CTaxData_Form(FORM_RC59X) {}

Representative TaxData_RC59X_e::representative() const
{
    return Representative::firstOf({fld_Part4RepID, fld_Part4PersonName}, {fld_Part4GroupID, fld_Part4GroupName},
                                   {fld_Part4BN, fld_Part4FirmName});
}

bool TaxData_RC59X_e::needsRepresentative() const
{
    // Options B and D. An unanswered option gives false, so an identifier entered without an
    // option draws two messages from Validate().
    return fld_Part4Cancel == OneRepresentative || fld_Part4Cancel == OneRepresentativeForOneAccount;
}

EntityEntry* TaxData_RC59X_e::deduceEntity()
{
    return businessEntity(fld_BusiName, clientNumber(fld_BusiNum));
}

int TaxData_RC59X_e::Calculate()
{
    // All four lines are emptied first, because options C and D set none: after a change from A to
    // C, the old text would otherwise still print.
    for (CStringField* line : {&fld_Part3AuthPrint_1, &fld_Part3AuthPrint_2, &fld_Part3AuthPrint_3, &fld_Part3AuthPrint_4})
        line->value.Empty();
    if (fld_Part4Cancel == Everything)
        fld_Part3AuthPrint_1 = "Cancel All Prior Business Consent for All Programs";
    else if (fld_Part4Cancel == OneRepresentative)
        fld_Part3AuthPrint_1 = QString("Cancel Business Consent for All Programs from %1").arg(printed(representative()));
    return 0;
}

int TaxData_RC59X_e::Validate(unsigned char, std::list<CString>& messages)
{
    // Counts the identifiers that are not blank. Names are left out: a name alone gives 0, while a
    // RepID together with a BN gives 2 and fails under every option.
    const auto named =
        std::ranges::count(std::array{&fld_Part4RepID, &fld_Part4GroupID, &fld_Part4BN}, false, &CStringField::IsEmptyIfRemoveBlank);

    Checks checks(messages);
    checks.reportIf(fld_Part4Cancel < 0, "Please answer %s.", "Part 2 option A, B, C or D");
    checks.reportIf(needsRepresentative() && named != 1,
                    "There shoud be one, and only one row of representative information should be entered!");
    checks.reportIf(!needsRepresentative() && named != 0, "No representative information should be entered if cancelling all!");
    checks.reportIf(fld_Part5FirstName.IsEmptyIfRemoveBlank() || fld_Part5LastName.IsEmptyIfRemoveBlank(),
                    "Part 3 certification individual first and last name cannot be blank!");
    checks.reportIf(!isSignatureDate(fld_Part5SignDate), "Part 3 signature date is invalid or after today.");
    return static_cast<int>(messages.size());
}

int TaxData_RC59X_e::getXMLContent(CString& out) const
{
    writeClient(out, clientNumber(fld_BusiNum), fld_BusiName);
    writeXMLString(out, "xscop:cancellationCode", cancellationCode(fld_Part4Cancel));
    if (needsRepresentative()) {
        Representative cancelled = representative();
        // The group's identifier is entered without its G, so 12345 is sent as G12345. The prefix
        // goes on a local copy, which leaves the field as it was typed; added to the field itself,
        // it would pile up with each call.
        if (cancelled.kind == Representative::Group)
            cancelled.id.prepend(u'G');
        writeXMLOpenTagString(out, "xscop:representativeData");
        writeIdentification(out, cancelled);
        writeXMLCloseTagString(out, "xscop:representativeData");
    }
    writeSigner(out, fld_Part5FirstName, fld_Part5LastName);
    return 0;
}
