/*
 * Sets up the T1135 form's state, resets it for a new year, and answers what the rest of the
 * program asks about the filer and the filing. fld_ClaimType steers most answers: it decides which
 * name and number fields count, both for the entity and for the filing number.
 * GetFormDataByFieldNum gathers these answers behind one numeric key.
 */
#include <forms/t1135/TaxData_T1135New.h>

#include <framework/Clock.h>
#include <framework/Conversions.h>
#include <framework/EntityEntry.h>

#include <algorithm>

namespace {

EntityEntry* newEntity(const QString& firstName, const QString& secondName, EntityEntry::Type type, const CStringField& identifier)
{
    // Nothing here keeps or deletes the object, so it passes to the caller of deduceEntity.
    auto* entity = new EntityEntry(0);
    entity->update(firstName, secondName, type, identifier.GetTrimedString());
    return entity;
}

} // namespace

TaxData_T1135New::TaxData_T1135New() : CTaxData_Form(FORM_T1135)
{
    fld_FilingStatus = NotFiled;
    _fillNonResiCorpSharesArray();
}

void TaxData_T1135New::_fillNonResiCorpSharesArray()
{
    // The table is found by the address of its category, not by position, so the search relies on
    // partB holding a table for shares. The stored pointers lead into this object's own rows, and
    // the last one relies on category 2 having a gain column. Row numbers start at 1, so row 1
    // fills index 0.
    auto& shares = *std::ranges::find(partB, &t1135::shares, [](const t1135::PropertyTable& table) { return &table.category; });
    for (t1135::Property& row : shares.rows)
        m_nonResiCorpSharesArray[row.number - 1] = {&row.name, &row.country, &row.maximum, &row.yearEnd, &row.income, &*row.gain};
}

void TaxData_T1135New::ChangeToNewYearData(bool startAfresh)
{
    // The base class goes first, so the values set below have the last word.
    CTaxData_Form::ChangeToNewYearData(startAfresh);
    fld_date = Clock::today();
    fld_FilingStatus = NotFiled;
    fld_ConfirmCode.value.Empty();
    fld_FilingDate.value.Empty();
}

EntityEntry* TaxData_T1135New::deduceEntity()
{
    // Only an individual has a first name to pass; the others leave it empty. Without a known
    // claim type there is no entity and the result is null.
    switch (fld_ClaimType) {
    case Individual: return newEntity(fld_firstname.value, fld_lastname.value, EntityEntry::Individual, fld_SIN);
    case Corporation: return newEntity({}, fld_CorpName.value, EntityEntry::Corporation, fld_BN1);
    case Trust: return newEntity({}, fld_trust_name.value, EntityEntry::Trust, fld_trust_number);
    case Partnership: return newEntity({}, fld_PtnrName.value, EntityEntry::Partnership, fld_PN1);
    default: return nullptr;
    }
}

bool TaxData_T1135New::isIndividual() const
{
    return fld_ClaimType == Individual;
}

bool TaxData_T1135New::isCorp() const
{
    return fld_ClaimType == Corporation;
}

bool TaxData_T1135New::isTrust() const
{
    return fld_ClaimType == Trust;
}

bool TaxData_T1135New::isPartnership() const
{
    return fld_ClaimType == Partnership;
}

bool TaxData_T1135New::isClaimType(int code) const
{
    // Translates between two separate enumerations by name, so neither may be compared with the
    // other directly. The code 100 matches every filer, and any other unknown code matches none.
    switch (code) {
    case EntityEntry::Individual: return isIndividual();
    case EntityEntry::Corporation: return isCorp();
    case EntityEntry::Partnership: return isPartnership();
    case EntityEntry::Trust: return isTrust();
    default: return code == anyClaimType;
    }
}

int TaxData_T1135New::getTaxYear() const
{
    // The year in which the period ends counts: July 2022 to June 2023 gives 2023.
    return fld_todate.value.year();
}

void TaxData_T1135New::getBusiNumber(CString& number) const
{
    // For example, 123456789 and 0001 give 123456789RC0001.
    number = fld_BN1.value + "RC" + fld_BN2.value;
}

void TaxData_T1135New::getPtnrNumber(CString& number) const
{
    number = fld_PN1.value + "RZ" + fld_PN2.value;
}

void TaxData_T1135New::getFilingNumber(CString& number) const
{
    // The last branch also serves a filer with no known claim type, who gets the insurance number.
    if (isCorp())
        getBusiNumber(number);
    else if (isPartnership())
        getPtnrNumber(number);
    else
        number = isTrust() ? fld_trust_number : fld_SIN;
}

void TaxData_T1135New::getFilingName(CString& name) const
{
    if (isCorp())
        name = fld_CorpName;
    else if (isPartnership())
        name = fld_PtnrName;
}

int TaxData_T1135New::GetFormDataByFieldNum(int number, CString& text, double&) const
{
    switch (number) {
    case TaxYear: text = QString::number(getTaxYear()); break;
    case FilingName: getFilingName(text); break;
    case PeriodEnd: FormatQDate(text, fld_todate); break;
    case PeriodStart: FormatQDate(text, fld_fromdate); break;
    case FilingNumber: getFilingNumber(text); break;
    case ConfirmationCode:
        // In any other status, Amended included, the text stays as it was although the result is
        // still 1.
        if (fld_FilingStatus == Filed)
            text = fld_ConfirmCode;
        break;
    default: return 0;
    }
    return 1;
}
