/*
 * Builds the typed fields of a form and judges which values they may hold. The shorter
 * constructors fill in defaults until ValueField receives a kind, an initial value and a
 * FieldArguments, and join makes a named field known to its form. The fault functions work on a
 * kind and a value, not on a field: entryFault applies the limits on entries and ends in
 * existenceFault where the common rule is still to be checked. Assigning to a field calls neither.
 */
#include <framework/Fields.h>

#include <framework/CTaxData_Form.h>
#include <framework/Dates.h>
#include <framework/Numbers.h>

#include <cmath>

namespace {

const QString dateFault = QString("a date of the years %1 to %2, or no date").arg(DateRange::firstYear).arg(DateRange::lastYear);
const QString dateTimeFault = QString("a date and time of the years %1 to %2, or none").arg(DateRange::firstYear).arg(DateRange::lastYear);

} // namespace

CField::~CField() = default;

void CField::join(CTaxData_Form& form, std::string fieldName)
{
    // The name is set first because registerField receives the field itself and can read it there.
    name = std::move(fieldName);
    form.registerField(*this);
}

CFloatField::CFloatField(double initial, int lineCode) : ValueField(Kind::Amount, initial, {.lineCode = lineCode}) {}

// The braced list is positional and follows the member order of FieldArguments; swapping two bools
// there would still compile.
CFloatField::CFloatField(bool flagged, double initial, int lineCode, bool displayOnly, ENUMTYPE_FIELD_ATTR attr, int filed,
                         unsigned int sinceVersion)
    : ValueField(Kind::Amount, initial, {lineCode, flagged, displayOnly, attr, filed, sinceVersion})
{}

CPercentField::CPercentField(double initial, int lineCode, bool displayOnly, unsigned int sinceVersion)
    : ValueField(Kind::Percent, initial, {.lineCode = lineCode, .displayOnly = displayOnly, .sinceVersion = sinceVersion})
{}

// A single leading int is the initial value, not the line code: CIntField(-1, FIELD_ATTR_NONE)
// starts at -1 with line code 0.
CIntField::CIntField(int initial, ENUMTYPE_FIELD_ATTR attr) : CIntField(0, initial, attr) {}

CIntField::CIntField(int lineCode, int initial, ENUMTYPE_FIELD_ATTR attr) : CIntField(lineCode, initial, attr, 0, 0) {}

CIntField::CIntField(int lineCode, int initial, ENUMTYPE_FIELD_ATTR attr, int filed, unsigned int sinceVersion)
    : ValueField(Kind::Choice, initial, {.lineCode = lineCode, .attr = attr, .filed = filed, .sinceVersion = sinceVersion})
{}

// Moves the whole CIntField, since ValueField's own version would leave `choices` at its defaults.
// Joining afterwards registers this object rather than the temporary.
CIntField::CIntField(CTaxData_Form& form, std::string fieldName, CIntField&& built) : CIntField(std::move(built))
{
    join(form, std::move(fieldName));
}

CBoolField::CBoolField(int lineCode, int initial) : CBoolField(lineCode, initial, FIELD_ATTR_NONE, 0, 0) {}

CBoolField::CBoolField(int lineCode, int initial, ENUMTYPE_FIELD_ATTR attr, int filed, unsigned int sinceVersion)
    : ValueField(Kind::Tick, initial, {.lineCode = lineCode, .attr = attr, .filed = filed, .sinceVersion = sinceVersion})
{}

CStringField::CStringField(int lineCode, const char* initial, int maxLength, unsigned int sinceVersion)
    : ValueField(Kind::Text, initial, {.lineCode = lineCode, .sinceVersion = sinceVersion}), maxLength(maxLength)
{}

CStringField::CStringField(CTaxData_Form& form, std::string fieldName, CStringField&& built) : CStringField(std::move(built))
{
    join(form, std::move(fieldName));
}

CDateField::CDateField(int lineCode, ENUMTYPE_FIELD_ATTR attr) : ValueField(Kind::Date, {}, {.lineCode = lineCode, .attr = attr}) {}

CDateTimeField::CDateTimeField(ENUMTYPE_FIELD_ATTR attr) : ValueField(Kind::DateTime, {}, {.attr = attr}) {}

// `value` must hold the type that belongs to `kind`, or std::get throws.
QString entryFault(CField::Kind kind, const FieldValue& value, int maxLength, Choices choices)
{
    switch (kind) {
    // NaN fails the comparison too, so it needs no test of its own.
    case CField::Kind::Amount:
    case CField::Kind::Percent: return std::abs(std::get<double>(value)) < amountLimit ? QString() : "less than 1e13 in size";
    case CField::Kind::Text:
        return std::get<CString>(value).size() <= maxLength ? QString() : QString("at most %1 characters long").arg(maxLength);
    case CField::Kind::DateTime:
        // What is entered has both parts, or neither: without a date, no time or midnight's.
        if (const QDateTime& time = std::get<QDateTime>(value); time.date().isNull() && time.time().isValid() && time.time() != QTime(0, 0))
            return dateTimeFault;
        break;
    case CField::Kind::Choice:
        if (choices.offers(std::get<int>(value)))
            break;
        // Choices from -1 to 3 refuse 4 with "-1 for no answer, or an integer from 0 to 3";
        // choices from 0 to 3 name just the range.
        return choices.first == -1 ? QString("-1 for no answer, or an integer from 0 to %1").arg(choices.last)
                                   : QString("an integer from %1 to %2").arg(choices.first).arg(choices.last);
    case CField::Kind::Tick:
    case CField::Kind::Date: break;
    }
    return existenceFault(kind, value);
}

QString existenceFault(CField::Kind kind, const FieldValue& value)
{
    switch (kind) {
    case CField::Kind::Amount:
    case CField::Kind::Percent: return std::isfinite(std::get<double>(value)) ? QString() : "a finite number";
    case CField::Kind::Choice:
    case CField::Kind::Text: return {};
    case CField::Kind::Tick: return std::get<int>(value) == 0 || std::get<int>(value) == 1 ? QString() : "0 or 1";
    case CField::Kind::Date: return DateRange::holds(std::get<QDate>(value)) ? QString() : dateFault;
    case CField::Kind::DateTime: break;
    }
    const QDateTime& time = std::get<QDateTime>(value);
    // isValid() is false without a date, so the isNull() test is what lets a dropped date pass.
    return DateRange::holds(time.date()) && (time.isValid() || time.date().isNull()) ? QString() : dateTimeFault;
}
