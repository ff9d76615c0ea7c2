#pragma once

// All that a data class's header needs. Fields register themselves in the order of their declaration.

#include <foundation/Export.h>
#include <framework/CTaxData_Form.h>
#include <framework/Conversions.h>
#include <framework/Tables.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

/// Declares a field of a form: `FIELD(fld_65220, computed(65220));`
#define FIELD(name, maker) decltype(makers::maker) name = registered(#name, makers::maker)

/// Declares a field of a `FieldRow`: `ROW_FIELD(claimed, "fld_amount_%1", amount());`
#define ROW_FIELD(member, pattern, maker) decltype(makers::maker) member = registered(pattern, makers::maker)

/// The answers to a yes/no question.
enum Answer : int { Unanswered = -1, Yes = 0, No = 1, AnswerCount };

/// Names for the fields' constructor arguments. A line code of 0 means that the printed form gives none.
namespace makers {

/// What sets a few fields apart from the others of their kind; see `FieldArguments`.
struct Traits
{
    bool flagged = false;
    bool filed = false;
    unsigned int since = firstDataVersion;
};

/// An amount with no traits and no storage version.
inline CFloatField amount(int lineCode = 0)
{
    return {0.0, lineCode};
}

/// An amount that the user enters, with traits and a storage version.
inline CFloatField entered(int lineCode = 0, Traits traits = {})
{
    return {traits.flagged, 0.0, lineCode, false, FIELD_ATTR_NONE, traits.filed, traits.since};
}

/// A display-only amount: the calculation or the host fills it.
inline CFloatField computed(int lineCode = 0, Traits traits = {})
{
    return {traits.flagged, 0.0, lineCode, true, FIELD_ATTR_NONE, traits.filed, traits.since};
}

inline CPercentField percent(int lineCode = 0)
{
    return {0.0, lineCode, false, firstDataVersion};
}

inline CStringField text(int maxLength, int lineCode = 0, Traits traits = {})
{
    CStringField field(lineCode, "", maxLength, traits.since);
    field.filed = traits.filed;
    return field;
}

/// A number of at most `places` digits, which its edits take as digits alone.
inline CStringField digits(int places, int maxLength)
{
    CStringField field(0, "", maxLength, firstDataVersion);
    field.inputMask = QString(places, u'0');
    return field;
}

/// The same, as long as the field.
inline CStringField digits(int places)
{
    return digits(places, places);
}

/// A SIN, or a number of nine digits like it, such as a TTN or an ITN.
inline CStringField insuranceNumber(int maxLength)
{
    return digits(9, maxLength);
}

/// A phone number, which starts as one of zeros and takes the digits of its mask.
inline CStringField phone(int maxLength)
{
    CStringField field(0, phoneMask, maxLength, firstDataVersion);
    field.inputMask = phoneMask;
    return field;
}

/// A question whose radio buttons are numbered from 0 to `answers` - 1, unanswered at first.
inline CIntField choice(int answers)
{
    CIntField field(Unanswered, FIELD_ATTR_NONE);
    field.choices = {Unanswered, answers - 1};
    return field;
}

/// The same with a line code and a storage version.
inline CIntField choice(int answers, int lineCode)
{
    CIntField field(lineCode, Unanswered, FIELD_ATTR_NONE, 0, firstDataVersion);
    field.choices = {Unanswered, answers - 1};
    return field;
}

/// A question answered `Yes` or `No`.
inline CIntField yesNo(int lineCode)
{
    return choice(AnswerCount, lineCode);
}

inline CIntField yesNo()
{
    return choice(AnswerCount);
}

/// An index in the table of provinces, "none" at first.
inline CIntField province(Traits traits = {.since = 0})
{
    CIntField field(0, 0, FIELD_ATTR_NONE, traits.filed, traits.since);
    field.choices = {0, static_cast<int>(Global_Provs_Info.records.size()) - 1};
    return field;
}

/// An index in the table of currencies, "none" (Canadian dollars) at first.
inline CIntField currency()
{
    CIntField field(0, FIELD_ATTR_NONE);
    field.choices = {0, static_cast<int>(Global_Currency_Info.records.size()) - 1};
    return field;
}

/// A number that the host records, such as the status of a filing: any integer, and -1 at first.
inline CIntField recorded()
{
    return {-1, FIELD_ATTR_NONE};
}

inline CBoolField tick(int lineCode = 0)
{
    return {lineCode, 0};
}

inline CBoolField tick(int lineCode, Traits traits)
{
    return {lineCode, 0, FIELD_ATTR_NONE, traits.filed, traits.since};
}

/// Lets the user's amount stand in the place of the calculated one. A new year clears it along with the amount.
inline CBoolField overwriteTick()
{
    CBoolField field = tick();
    field.overwrites = true;
    return field;
}

inline CDateField date(int lineCode = 0)
{
    return {lineCode, FIELD_ATTR_NONE};
}

/// A date that opens or closes a period.
inline CDateField periodDate()
{
    return {0, FIELD_ATTR_PERIOD};
}

inline CDateTimeField dateTime()
{
    return CDateTimeField(FIELD_ATTR_NONE);
}

} // namespace makers

/// The base of a struct of fields that a form repeats: a table's row, a year's chart, a block of lines.
/// Its keys, numbers or texts, take the places of %1, %2, … in the names of its fields.
class FieldRow
{
public:
    template <class... Keys> FieldRow(CTaxData_Form& form, const Keys&... keys) : m_form(form), m_keys{keyText(keys)...} {}

protected:
    template <class Field> Field registered(std::string pattern, Field built) const
    {
        for (auto mark = pattern.find('%'); mark != std::string::npos; mark = pattern.find('%', mark))
            pattern.replace(mark, 2, m_keys.at(pattern.at(mark + 1) - '1'));
        return m_form.registered(std::move(pattern), std::move(built));
    }

private:
    static std::string keyText(int key) { return std::to_string(key); }
    static std::string keyText(std::string_view key) { return std::string(key); }

    CTaxData_Form& m_form;
    std::vector<std::string> m_keys;
};

/// The array of `make(1)` to `make(Count)`, each made in place and in order.
template <int Count, class Make> auto numbered(Make make)
{
    return [&]<int... Index>(std::integer_sequence<int, Index...>)
    {
        return std::array<decltype(make(1)), Count>{make(Index + 1)...};
    }
    (std::make_integer_sequence<int, Count>());
}

/// The array of `make(entry)` for each entry of a table of years, provinces or the like.
template <class Entry, std::size_t Count, class Make> auto onePer(const std::array<Entry, Count>& table, Make make)
{
    return numbered<Count>([&](int number) { return make(table[number - 1]); });
}

/// Rows whose one key is their number, from 1.
template <class Row, int Count> std::array<Row, Count> numberedRows(CTaxData_Form& form)
{
    return numbered<Count>([&form](int number) { return Row{{form, number}}; });
}
