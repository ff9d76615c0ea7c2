/*
 * Derives the T1135 fields that follow from others. Calculate settles the claim type first, then
 * the fields of the filer's kind, then the names and codes taken from those, and after them the
 * totals of each Part B table. Later steps read what earlier ones wrote, so the order matters.
 */
#include <forms/t1135/TaxData_T1135New.h>

#include <foundation/Amounts.h>

namespace {

using t1135::Property;

constexpr int taxYear = 2025;

template <class... Fields> void empty(Fields&... fields)
{
    (fields.value.Empty(), ...);
}

/// An organization keeps no name or number of the other two kinds. An individual's own fields are never emptied.
void settleFiler(TaxData_T1135New& form)
{
    if (form.isIndividual()) {
        form.fld_iCurrency = 0;
        form.fld_todate = QDate(taxYear, 12, 31);
        form.fld_Cert_FirstName = form.fld_firstname.value;
        form.fld_Cert_LastName = form.fld_lastname.value;
    } else {
        form.fld_IndividualCode = Unanswered;
    }
    if (form.isTrust() || form.isPartnership())
        empty(form.fld_CorpName, form.fld_BN1, form.fld_BN2);
    if (form.isCorp() || form.isPartnership())
        empty(form.fld_trust_name, form.fld_trust_number);
    if (form.isCorp() || form.isTrust())
        empty(form.fld_PtnrName, form.fld_PN1, form.fld_PN2);
}

void calculate(t1135::PropertyTable& table)
{
    for (Property& row : table.rows) {
        // A year-end amount can't exceed the year's maximum: 800 against a maximum of 500 becomes
        // 500. This comes before the sums, which then add the corrected amounts.
        row.yearEnd = lesserOf(row.yearEnd, row.maximum);
        row.income = atLeastZero(row.income);
    }
    table.yearEndTotal = sum(table.rows, &Property::yearEnd);
    table.incomeTotal = sum(table.rows, &Property::income);
    // hasCapital decides both this total and each row's capital, so where the total exists,
    // row.capital can be dereferenced.
    if (table.capitalTotal)
        *table.capitalTotal = sum(table.rows, [](const Property& row) { return row.capital->value; });
    if (table.gainTotal)
        *table.gainTotal = sum(table.rows, [](const Property& row) { return row.gain->value; });
}

} // namespace

int TaxData_T1135New::Calculate()
{
    if (fld_ClaimType < 0)
        fld_ClaimType = Individual;
    if (fld_Amended && fld_FilingStatus == Filed)
        fld_FilingStatus = Amended;
    // Has to follow the default claim type and precede the print name and currency, since for an
    // individual it sets the certification names and fld_iCurrency.
    settleFiler(*this);

    fld_PrintName = fld_Cert_FirstName.value + u' ' + fld_Cert_LastName.value;
    fld_Currency = Global_Currency_Info[fld_iCurrency].code;
    fld_prov = Global_Provs_Info[fld_iProv].name;

    for (t1135::PropertyTable& table : partB)
        calculate(table);

    // fld_postcode isn't among them: its check wants a space in the middle, while the preparer's
    // code is refused with one.
    for (CStringField* field : {&fld_Phone, &fld_PreparerPhone, &fld_PreparerPostcode})
        field->value.remove(u' ');
    return 0;
}
