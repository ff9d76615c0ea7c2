/*
 * Holds the one table that ties each form's short name and number to its title and to a function
 * that makes its driver. Both lookups go through findBy, which scans the table from the start and
 * returns a pointer into it. The table is constant and lives as long as the program, so callers
 * may keep these pointers and compare them to tell forms apart.
 */
#include <host/Catalogue.h>

#include <forms/sch12/TaxData_Sch12_MultigHomeReno.h>
#include <forms/t1044/TaxData_T1044.h>
#include <forms/t1198/TaxData_T1198.h>
#include <forms/t1212/TaxData_T1212New.h>
#include <forms/t1248schd/TaxData_T1248SchD.h>
#include <forms/t1adj/CTaxData_T1ADJ.h>
#include <forms/t2039/TaxData_T2039.h>
#include <forms/t2043/TaxData_T2043.h>
#include <forms/t3010/TaxData_T3010.h>
#include <forms/t5004/TaxData_T5004.h>
#include <forms/t746/TaxData_T746New.h>
#include <host/drivers/InstalmentDriver.h>
#include <host/drivers/RC59Driver.h>
#include <host/drivers/RC59XDriver.h>
#include <host/drivers/RC71Driver.h>
#include <host/drivers/Sch15Driver.h>
#include <host/drivers/T1013Driver.h>
#include <host/drivers/T1135Driver.h>
#include <host/drivers/T1172Driver.h>
#include <host/drivers/T183Driver.h>
#include <host/drivers/T185Driver.h>
#include <host/drivers/T2038Driver.h>
#include <host/drivers/T2048Driver.h>
#include <host/drivers/T2205Driver.h>
#include <host/drivers/T657Driver.h>
#include <host/drivers/T777SDriver.h>
#include <host/drivers/T936Driver.h>

#include <algorithm>

namespace {

// Gives every driver class a plain function of the same signature, whose address can stand in the
// constant table. A driver class must therefore derive from Driver and be constructible without
// arguments.
template <class DriverType> std::unique_ptr<Driver> create()
{
    // Each call makes a separate driver with a form of its own. The caller owns it through the
    // base class, whose virtual destructor destroys the whole driver.
    return std::make_unique<DriverType>();
}

// To add a form, give it a name and a number that no other entry has, as a lookup stops at the
// first match and would not reach a second. The number must be the one that the form's
// formNumber() returns, because openRequest and runBatch find the entry by it and use the result
// at once. A form that needs only its calculation called takes FormDriver directly, as "t2039"
// does, and one that needs more names its own driver class, as "t2038" does.
constexpr CatalogueEntry entries[] = {
    // Worksheets and schedules
    {"instalment", FORM_INSTALMENT, "Instalment Calculation Worksheet", create<InstalmentDriver>},
    {"sch12", FORM_SCH12, "Schedule 12 Multigenerational Home Renovation Tax Credit", create<FormDriver<TaxData_Sch12_MultigHomeReno>>},
    {"sch15", FORM_SCH15, "Schedule 15 First Home Savings Account (FHSA)", create<Sch15Driver>},

    // Authorizations and consents
    {"rc59", FORM_RC59, "RC59 Business Consent for Online Access", create<RC59Driver>},
    {"rc59x", FORM_RC59X, "RC59X Cancel Business Consent", create<RC59XDriver>},
    {"t1013", FORM_T1013, "T1013 Authorizing or Cancelling a Representative", create<T1013Driver>},

    // Electronic filing
    {"t183", FORM_T183, "T183 Information Return for Electronic Filing", create<T183Driver>},
    {"rc71", FORM_RC71, "RC71 Statement of Discounting Transaction", create<RC71Driver>},
    {"t185", FORM_T185, "T185 Pre-authorized Debit Agreement", create<T185Driver>},
    {"t1adj", FORM_T1ADJ, "T1ADJ T1 Adjustment Request", create<FormDriver<CTaxData_T1ADJ>>},

    // Foreign income
    {"t1135", FORM_T1135, "T1135 Foreign Income Verification Statement", create<T1135Driver>},

    // Capital gains
    {"t2048", FORM_T2048, "T2048 Capital Gains Deduction for Qualifying Business Transfers or Qualifying Cooperative Conversions",
     create<T2048Driver>},
    {"t657", FORM_T657, "T657 Calculation of Capital Gains Deduction", create<T657Driver>},

    // Business and farm credits
    {"t2038", FORM_T2038, "T2038 Investment Tax Credit (Individuals)", create<T2038Driver>},
    {"t2039", FORM_T2039, "T2039 Air Quality Improvement Tax Credit", create<FormDriver<TaxData_T2039>>},
    {"t2043", FORM_T2043, "T2043 Return of Fuel Charge Proceeds to Farmers Tax Credit", create<FormDriver<TaxData_T2043>>},

    // Charities and non-profit organizations
    {"t3010", FORM_T3010, "T3010 Registered Charity Information Return", create<FormDriver<TaxData_T3010>>},
    {"t1044", FORM_T1044, "T1044 Non-Profit Organization Information Return", create<FormDriver<TaxData_T1044>>},

    // Statements
    {"t1172", FORM_T1172, "T1172 Additional Tax on Accumulated Income Payments from RESPs", create<T1172Driver>},
    {"t1198", FORM_T1198, "T1198 Statement of Qualifying Retroactive Lump-Sum Payment", create<FormDriver<TaxData_T1198>>},
    {"t1212", FORM_T1212, "T1212 Statement of Deferred Security Options Benefits", create<FormDriver<TaxData_T1212New>>},
    {"t2205", FORM_T2205, "T2205 Amounts from a Spousal or Common-law Partner RRSP, RRIF or SPP", create<T2205Driver>},
    {"t746", FORM_T746, "T746 Deduction for Refund of Unused RRSP, PRPP and SPP Contributions", create<FormDriver<TaxData_T746New>>},

    // Claims
    {"t777s", FORM_T777S, "T777S Employment Expenses for Working at Home", create<T777SDriver>},
    {"t936", FORM_T936, "T936 Calculation of Cumulative Net Investment Loss", create<T936Driver>},
    {"t1248schd", FORM_T1248SCHD, "T1248 Schedule D Your Residency Status", create<FormDriver<TaxData_T1248SchD>>},
    {"t5004", FORM_T5004, "T5004 Claim for Tax Shelter Loss or Deduction", create<FormDriver<TaxData_T5004>>},
};

// `member` points to the field of CatalogueEntry to compare, so that one search serves both the
// name and the number.
template <class Key, class Member> const CatalogueEntry* findBy(const Key& key, Member member)
{
    // A QString key is compared with the characters of the name, not with its address, and case
    // counts: "t657" finds its entry, "T657" does not.
    const auto* found = std::ranges::find_if(entries, [&](const CatalogueEntry& entry) { return key == entry.*member; });
    // Turns the end of the table, which must not be dereferenced, into the null that callers test
    // for.
    return found == std::end(entries) ? nullptr : found;
}

} // namespace

std::span<const CatalogueEntry> catalogue()
{
    // The span views the table itself without copying it, so its order is the order of the entries
    // above.
    return entries;
}

const CatalogueEntry* findForm(const QString& name)
{
    // Takes text from outside, such as the "form" of a request, so null is an ordinary outcome
    // that requestedForm reports as an unknown form.
    return findBy(name, &CatalogueEntry::name);
}

const CatalogueEntry* findForm(ENUMTYPE_FORM number)
{
    // Leads from an open form back to its entry, as openRequest does for a loaded file to learn
    // which form it holds.
    return findBy(number, &CatalogueEntry::number);
}
