/*
 * Ties a value to the variable that holds it, and carries it to and from JSON. The constructor
 * takes the variable's address and the limits of its kind from a field; toJson() and assign() then
 * go by the type of that pointer. assign() checks the JSON first and writes last, so a HostError
 * leaves the variable unchanged. Dates travel as text in the formats below, and an invalid date as
 * null.
 */
#include <host/Value.h>

#include <framework/Conversions.h>
#include <framework/Dates.h>
#include <host/HostError.h>

namespace {

constexpr QStringView dateFormat = u"yyyy-MM-dd";
constexpr QStringView dateTimeFormat = u"yyyy-MM-ddTHH:mm:ss";

template <class Date> QJsonValue dateToJson(const Date& date, QStringView format)
{
    return date.isValid() ? QJsonValue(date.toString(format)) : QJsonValue();
}

template <class Date> Date parse(const QString& text);

template <> QDate parse(const QString& text)
{
    return QDate::fromString(text, dateFormat);
}

/// As the wall clock shows it, which every time zone can.
template <> QDateTime parse(const QString& text)
{
    // Without a 'T', `split` is -1, and left(-1) and sliced(0) both give the whole text. assign()
    // then refuses it, since a time written in the format has a 'T'.
    const qsizetype split = text.indexOf(u'T');
    return wallClock(parse<QDate>(text.left(split)), QTime::fromString(text.sliced(split + 1), u"HH:mm:ss"));
}

} // namespace

Value::Value(CField& field) : m_target(visitValue(field, [](auto& value) { return Target(&value); }))
{
    // A tick is kept in an int as well. Wrapped in Tick, it is read and written as true or false
    // and not as a number.
    if (field.kind() == CField::Kind::Tick)
        m_target = Tick{&valueOf<int>(field)};
    if (field.kind() == CField::Kind::Choice)
        m_choices = static_cast<CIntField&>(field).choices;
    if (field.kind() == CField::Kind::Text) {
        m_maxLength = static_cast<CStringField&>(field).maxLength;
        m_inputMask = static_cast<CStringField&>(field).inputMask;
    }
}

QJsonValue Value::toJson() const
{
    // The last lambda takes the double, int, bool and CString. The dates do not reach it, as a
    // plain function that matches exactly wins over a template.
    return std::visit(Overloaded{
                          [](Tick tick) { return QJsonValue(*tick.flag != 0); },
                          [](QDate* date) { return dateToJson(*date, dateFormat); },
                          [](QDateTime* time) { return dateToJson(*time, dateTimeFormat); },
                          [](auto* value) { return QJsonValue(*value); },
                      },
                      m_target);
}

void Value::assign(const QString& key, const QJsonValue& json, Source source) const
{
    const auto expect = [&key](bool met, const QString& what) {
        if (!met)
            throw HostError(key + " must be " + what);
    };
    // What the value may be is the framework's rule, the same for fields and for the host's own values.
    const auto fit = [&](CField::Kind kind, const FieldValue& value) {
        // An entry is also held to the length and the choices. Other sources are not, so a number
        // that no entry could give may still be loaded.
        const QString fault = source == Source::Entry ? entryFault(kind, value, m_maxLength, m_choices) : existenceFault(kind, value);
        expect(fault.isEmpty(), fault);
    };
    const auto flag = [&] {
        expect(json.isBool(), "true or false");
        return json.toBool();
    };
    const auto date = [&]<class Date>(Date* value, CField::Kind kind, QStringView format, const QString& what) {
        const Date parsed = json.isNull() ? Date() : parse<Date>(json.toString());
        // The date is written out again and compared, so text that parses but is spelled
        // differently is refused. JSON that is neither text nor null reads as an empty string and
        // fails too.
        expect(json.isNull() || (parsed.isValid() && parsed.toString(format) == json.toString()), what);
        fit(kind, parsed);
        *value = parsed;
    };

    std::visit(Overloaded{
                   [&](double* amount) {
                       expect(json.isDouble(), "a number");
                       fit(CField::Kind::Amount, json.toDouble());
                       *amount = json.toDouble();
                   },
                   [&](int* number) {
                       expect(json.isDouble() && json.toInt() == json.toDouble(), "an integer");
                       fit(CField::Kind::Choice, json.toInt());
                       *number = json.toInt();
                   },
                   [&](bool* value) { *value = flag(); },
                   [&](Tick tick) { *tick.flag = flag(); },
                   [&](CString* text) {
                       expect(json.isString(), "a string");
                       MaskedEntry entry{.stored = json.toString()};
                       // The mask judges entries alone, and what it makes of the text, not the raw
                       // JSON, is then checked and stored.
                       if (!m_inputMask.isEmpty() && source == Source::Entry)
                           entry = judgeMasked(m_inputMask, entry.stored);
                       if (!entry.problem.isEmpty())
                           throw HostError(key + ": " + quoted(json.toString()) + " was not taken: " + entry.problem);
                       fit(CField::Kind::Text, CString(entry.stored));
                       *text = entry.stored;
                   },
                   [&](QDate* value) { date(value, CField::Kind::Date, dateFormat, "a real date such as \"2025-12-31\", or null"); },
                   [&](QDateTime* value) {
                       date(value, CField::Kind::DateTime, dateTimeFormat, "a real date and time such as \"2026-03-04T09:05:07\", or null");
                   },
               },
               m_target);
}
