/*
 * Validates a T1135 form and gathers a message for each problem found. Validate wraps the caller's
 * list in a Checks object and passes it through four groups: filer, address and period, property,
 * certification. They read the form without changing it, and a problem in one doesn't keep the
 * next from running. Calculate has to run first, since it fills fld_PrintName and takes the spaces
 * out of the preparer's postal code.
 */
#include <forms/t1135/TaxData_T1135New.h>

#include <foundation/Amounts.h>
#include <foundation/Checks.h>
#include <framework/TextChecks.h>

namespace {

using Form = TaxData_T1135New;
using t1135::Property;
using t1135::PropertyTable;

// The first %s is the item and the second its section, as in "business number in [Identification]
// is empty or invalid."
constexpr const char* emptyOrInvalid = "%s in [%s] is empty or invalid.";
constexpr const char* pleaseAnswer = "Please answer %s.";
constexpr const char* badPostalCode = "Postal code should be in format of ANA NAN, leaving a space in the middle.";

constexpr int countryCodeLength = 3;
constexpr QStringView canada = u"CAN";
constexpr QStringView otherCountry = u"OTH";

// Tests the shape of a code, not whether such a country exists: CA fails for its length, three
// blanks fail too, and USA passes.
bool isCountryCode(const CStringField& code)
{
    return code.value.size() == countryCodeLength && !code.IsEmptyIfRemoveBlank();
}

bool isCountry(const CStringField& code, QStringView country)
{
    return code.value.compare(country, Qt::CaseInsensitive) == 0;
}

// Asks whether any single amount is non-zero, without adding them up: income of 100 with a loss of
// 100 still counts. Capital and gain are tested for presence first, as a category may lack them.
bool hasAmount(const Property& row)
{
    return !isZero(row.maximum) || !isZero(row.yearEnd) || !isZero(row.income) || (row.capital && !isZero(*row.capital)) ||
           (row.gain && !isZero(*row.gain));
}

bool hasPartAType(const Form& form)
{
    return form.fld_ChkFunds || form.fld_ChkShares || form.fld_ChkIndebtedness || form.fld_ChkInterests || form.fld_ChkReal ||
           form.fld_ChkOther || form.fld_ChkCanDealer;
}

bool hasPartACountry(const Form& form)
{
    return !form.fld_PartACountry_1.IsEmptyIfRemoveBlank() || !form.fld_PartACountry_2.IsEmptyIfRemoveBlank() ||
           !form.fld_PartACountry_3.IsEmptyIfRemoveBlank();
}

// Checks only the fields of the chosen kind. The last branch takes in a trust as well as a form
// with no kind chosen, and reports just the second.
void checkFiler(const Form& form, Checks& checks)
{
    if (form.isIndividual()) {
        checks.reportIf(form.fld_IndividualCode < 0, pleaseAnswer, "the individual code in Identification section.");
    } else if (form.isCorp()) {
        checks.reportIf(form.fld_CorpName.IsEmptyIfRemoveBlank(), emptyOrInvalid, "Corporation's name", "Identification");
        checks.reportIf(form.fld_BN1.IsEmptyIfRemoveBlank() || form.fld_BN2.IsEmptyIfRemoveBlank(), emptyOrInvalid, "business number",
                        "Identification");
    } else if (form.isPartnership()) {
        CString number;
        form.getPtnrNumber(number);
        checks.reportIf(form.fld_PtnrName.IsEmptyIfRemoveBlank(), emptyOrInvalid, "partnership's name", "Identification");
        checks.reportIf(form.fld_PtnrType < 0, pleaseAnswer, "the partnership type");
        checks.reportIf(!CheckPartnershipID(number), emptyOrInvalid, "partnership's number", "Identification");
    } else {
        checks.reportIf(!form.isTrust(), pleaseAnswer, "the choice of reporting entity type in identification");
    }
}

void checkAddressAndPeriod(const Form& form, Checks& checks)
{
    checks.reportIf(form.fld_addr_num.IsEmptyIfRemoveBlank() || !CheckAddress(form.fld_addr),
                    "Address in Indentification is empty or has invalid characters.");
    checks.reportIf(!CheckCityName(form.fld_city), "City in Identification is empty or contains invalid characters.");
    // OTH has the right length, so it needs a refusal of its own.
    checks.reportIf(!isCountryCode(form.fld_country) || isCountry(form.fld_country, otherCountry), "Please enter %s.",
                    "the country code in Identification section.");
    // Province and postal code format matter for a Canadian address alone; the check for an empty
    // code below applies to any country.
    if (isCountry(form.fld_country, canada)) {
        checks.reportIf(form.fld_iProv <= PROVINCE_NONE, "Please choose province %s.", "in Identification.");
        checks.reportIf(!CheckCAPostCode(form.fld_postcode), badPostalCode);
    }
    checks.reportIf(form.fld_postcode.IsEmptyIfRemoveBlank(), badPostalCode);
    // The dates have to be valid and in strict order: a period that starts and ends on the same
    // day is reported.
    checks.reportIf(!form.fld_fromdate.IsValid() || !form.fld_todate.IsValid() || form.fld_fromdate.value >= form.fld_todate.value,
                    "From or To date in Identification is invalid, make sure they are in tax year.");
}

void checkRows(const PropertyTable& table, Checks& checks)
{
    const t1135::Category& category = table.category;
    for (const Property& row : table.rows) {
        if (!row.isNamed()) {
            // Its amounts would be in the totals, but in no record.
            checks.reportIf(hasAmount(row), "Name at row %d in %s is empty or invalid.", row.number, category.section);
            // A row with neither name nor amounts is simply unused, so its country isn't looked
            // at.
            continue;
        }
        // Canada is refused in each category, while OTH is refused only where refusesOtherCountry
        // is set: it passes for shares and fails for funds.
        const bool isRefused = isCountry(row.country, canada) || (category.refusesOtherCountry && isCountry(row.country, otherCountry));
        checks.reportIf(!isCountryCode(row.country) || isRefused, "Country code at row %d in %s is empty or invalid.", row.number,
                        category.section);
        checks.reportIf(category.needsAnAmount && !hasAmount(row), "All amounts at row %d in %s are zero, please correct.", row.number,
                        category.section);
    }
}

void checkProperty(const Form& form, Checks& checks)
{
    const bool usesPartA = form.isPartAFilled();
    const bool usesPartB = form.isPartBFilled();
    checks.reportIf(usesPartA && usesPartB, "Both Part A and B have entries, please only enter one part accordingly.");
    checks.reportIf(form.fld_chk_less250k < 0, pleaseAnswer, "the question of whether total cost of all assets exceeds $250,000.");
    // Wants Part B filled and Part A left empty. With both filled, this message comes on top of
    // the one about both having entries.
    checks.reportIf(form.fld_chk_less250k == Form::From250k && (usesPartA || !usesPartB),
                    "Please use Part B to enter property details because the total asset is more than 250k.");
    checks.reportIf(form.fld_chk_less250k == Form::Under250k && !usesPartA && !usesPartB,
                    "Please enter property details in either Part A or B.");
    if (usesPartA) {
        checks.reportIf(!hasPartAType(form), "Choose at least one option of property type in Part A.");
        checks.reportIf(!hasPartACountry(form), "Please enter at least one country code into part A.");
    }
    if (usesPartB) {
        for (const PropertyTable& table : form.partB)
            checkRows(table, checks);
    }
}

void checkCertification(const Form& form, Checks& checks)
{
    // Calculate joins the names with a space, so two empty names leave a single blank, which this
    // test still takes as empty.
    checks.reportIf(form.fld_PrintName.IsEmptyIfRemoveBlank(), emptyOrInvalid, "print name", "certification section");
    // The preparer is optional: the fields below are checked only once a name is given.
    if (!form.fld_PreparerName.IsEmptyIfRemoveBlank()) {
        const bool hasPostalCode = !form.fld_PreparerPostcode.IsEmptyIfRemoveBlank();
        checks.reportIf(form.fld_PreparerAddr1.IsEmptyIfRemoveBlank() && form.fld_PreparerAddr2.IsEmptyIfRemoveBlank(), emptyOrInvalid,
                        "preparer's address", "preparer section");
        // hasPostalCode keeps the two checks apart, so that a missing code gives one message and
        // not two.
        checks.reportIf(!hasPostalCode, emptyOrInvalid, "preparer's postal code", "preparer section");
        checks.reportIf(hasPostalCode && StringHasChars(form.fld_PreparerPostcode, " "), emptyOrInvalid, "Postal code (no blank space)",
                        "preparer section");
        checks.reportIf(form.fld_PreparerPhone.IsEmptyIfRemoveBlank(), emptyOrInvalid, "preparer's phone", "preparer section");
    }
    checks.reportIf(!form.fld_date.IsValid(), "%s is invalid.", "Certification date");
}

} // namespace

// One tick, one country or one non-zero amount is enough, so a single stray entry makes
// checkProperty treat Part A as used.
bool TaxData_T1135New::isPartAFilled() const
{
    return hasPartAType(*this) || hasPartACountry(*this) || !isZero(fld_PartAIncome) || !isZero(fld_PartAGain);
}

bool TaxData_T1135New::isPartBFilled() const
{
    return std::ranges::any_of(partB, [](const PropertyTable& table) { return std::ranges::any_of(table.rows, &Property::isNamed); });
}

// Returns the count kept by checks, so zero means that nothing was reported.
int TaxData_T1135New::Validate(unsigned char, std::list<CString>& messages)
{
    Checks checks(messages);
    checkFiler(*this, checks);
    checkAddressAndPeriod(*this, checks);
    checkProperty(*this, checks);
    checkCertification(*this, checks);
    return checks.count();
}
