#pragma once

#include <framework/CString.h>

#include <QDateTime>

#include <limits>
#include <string>
#include <utility>
#include <variant>

class CTaxData_Form;

enum ENUMTYPE_FIELD_ATTR : int {
    FIELD_ATTR_NONE = 0,
    FIELD_ATTR_PERIOD = 3, ///< a date that opens or closes a period
};

/// What a field's constructor was given, besides the initial value.
struct FieldArguments
{
    int lineCode = 0;         ///< the printed form's code for the line, or 0
    bool flagged = false;     ///< a mark for the host; the framework only keeps it
    bool displayOnly = false; ///< the user does not type this line
    ENUMTYPE_FIELD_ATTR attr = FIELD_ATTR_NONE;
    int filed = 0;                 ///< 1 when the field is filed under its own line code
    unsigned int sinceVersion = 0; ///< the first data version that stores the field; 0 for all
    bool overwrites = false;       ///< a tick that lets an entry stand in the place of a calculated amount
};

/// A named value of a form. A field keeps exactly what it is given: it never rounds, cuts or clamps.
class KELVRA_EXPORT CField : public FieldArguments
{
public:
    /// The numbers are part of stored data.
    enum class Kind : quint8 { Amount = 1, Percent = 2, Choice = 3, Tick = 4, Text = 5, Date = 6, DateTime = 7 };

    virtual ~CField();

    Kind kind() const { return m_kind; }

    std::string name; ///< fixed once the field is registered

protected:
    CField(Kind kind, const FieldArguments& arguments) : FieldArguments(arguments), m_kind(kind) {}
    CField(CField&&) = default;

    void join(CTaxData_Form& form, std::string fieldName);

private:
    Kind m_kind;
};

/// A field that reads and assigns like its value, so `fld_3 = fld_1 - fld_2` is the whole of a line's arithmetic.
template <class Value> class KELVRA_EXPORT ValueField : public CField
{
public:
    /// Takes the place of `built`, and registers with `form` under `fieldName`.
    ValueField(CTaxData_Form& form, std::string fieldName, ValueField&& built) : ValueField(std::move(built))
    {
        join(form, std::move(fieldName));
    }

    ValueField(ValueField&&) noexcept = default;

    ValueField& operator=(const Value& newValue)
    {
        value = newValue;
        return *this;
    }

    /// Copies the value alone.
    ValueField& operator=(const ValueField& other)
    {
        value = other.value;
        return *this;
    }

    operator const Value&() const { return value; }

    Value value;
    const Value initial;

protected:
    ValueField(Kind kind, const Value& start, const FieldArguments& arguments) : CField(kind, arguments), value(start), initial(start) {}
};

/// An amount in dollars.
class KELVRA_EXPORT CFloatField : public ValueField<double>
{
public:
    using ValueField::ValueField;
    using ValueField::operator=;
    CFloatField(double initial, int lineCode);
    CFloatField(bool flagged, double initial, int lineCode, bool displayOnly, ENUMTYPE_FIELD_ATTR attr, int filed,
                unsigned int sinceVersion);
};

/// Whole percents: 100 means 100 %.
class KELVRA_EXPORT CPercentField : public ValueField<double>
{
public:
    using ValueField::ValueField;
    using ValueField::operator=;
    CPercentField(double initial, int lineCode, bool displayOnly, unsigned int sinceVersion);
};

/// What an entry may choose, from `first` to `last`.
struct Choices
{
    int first = std::numeric_limits<int>::min();
    int last = std::numeric_limits<int>::max();

    bool offers(int value) const { return value >= first && value <= last; }
};

/// The id of a radio button (-1 while none is chosen), or the index in a list.
class KELVRA_EXPORT CIntField : public ValueField<int>
{
public:
    using ValueField::operator=;
    CIntField(int initial, ENUMTYPE_FIELD_ATTR attr);
    CIntField(int lineCode, int initial, ENUMTYPE_FIELD_ATTR attr);
    CIntField(int lineCode, int initial, ENUMTYPE_FIELD_ATTR attr, int filed, unsigned int sinceVersion);
    CIntField(CTaxData_Form& form, std::string fieldName, CIntField&& built);

    /// A question's -1 (no answer) and the ids of its buttons, or a list's indices; any integer for a code that the host records. The
    /// field's maker states them, and every page that shows the field offers exactly these. A file may hold another value, which is
    /// kept, and which the page marks as one that it cannot show.
    Choices choices;
};

/// A check box: ticked unless 0.
class KELVRA_EXPORT CBoolField : public ValueField<int>
{
public:
    using ValueField::ValueField;
    using ValueField::operator=;
    CBoolField(int lineCode, int initial);
    CBoolField(int lineCode, int initial, ENUMTYPE_FIELD_ATTR attr, int filed, unsigned int sinceVersion);
};

class KELVRA_EXPORT CStringField : public ValueField<CString>
{
public:
    using ValueField::operator=;
    CStringField(int lineCode, const char* initial, int maxLength, unsigned int sinceVersion);
    CStringField(CTaxData_Form& form, std::string fieldName, CStringField&& built);

    bool IsEmptyIfRemoveBlank() const { return QStringView(value).trimmed().isEmpty(); }
    CString GetTrimedString() const { return value.trimmed(); }

    int maxLength; ///< enforced where text is entered or requested, not by assignment, calculation or loading
    /// For a number, "0" for each digit and separators: every edit of the field, and a request, takes the text as `judgeMasked` does.
    /// Empty for any other text.
    QString inputMask;
};

/// "No date" is the null date, which is also how the field starts.
class KELVRA_EXPORT CDateField : public ValueField<QDate>
{
public:
    using ValueField::ValueField;
    using ValueField::operator=;
    CDateField(int lineCode, ENUMTYPE_FIELD_ATTR attr);

    bool IsValid() const { return value.isValid(); }
    bool IsZero() const { return value.isNull(); }
    /// "No date" is before every date.
    bool IsBefore(int year, int month, int day) const { return value < QDate(year, month, day); }
    void setZero() { value = QDate(); }
};

class KELVRA_EXPORT CDateTimeField : public ValueField<QDateTime>
{
public:
    using ValueField::ValueField;
    using ValueField::operator=;
    explicit CDateTimeField(ENUMTYPE_FIELD_ATTR attr);
};

/// A copy of the value of any field.
using FieldValue = std::variant<double, int, CString, QDate, QDateTime>;

/// What an entry of this kind must be, such as "less than 1e13 in size", when `value` could not be one; empty when it could. This is
/// the rule for what is typed and for what a request gives: a text within `maxLength`, a choice among `choices`.
KELVRA_EXPORT QString entryFault(CField::Kind kind, const FieldValue& value, int maxLength, Choices choices = {});
/// What a value of this kind must be to exist at all, when `value` could not; empty when it could. Stored data is held to this rule,
/// which also takes what the forms make of their entries by calculation, roll-over and correction: an amount of any finite size, a
/// text of any length (a text's length is a rule of entries), a choice of any integer (which an earlier version may have taken from a
/// request, and which the page marks), and a date-time whose date was dropped while it keeps its time.
KELVRA_EXPORT QString existenceFault(CField::Kind kind, const FieldValue& value);

/// The value of a field whose kind the caller has checked.
template <class Value> Value& valueOf(CField& field)
{
    return static_cast<ValueField<Value>&>(field).value;
}

/// Calls `visitor` with a reference to the field's value: a double, an int, a CString, a QDate or a QDateTime.
template <class Visitor> decltype(auto) visitValue(CField& field, Visitor&& visitor)
{
    switch (field.kind()) {
    case CField::Kind::Amount:
    case CField::Kind::Percent: return visitor(valueOf<double>(field));
    case CField::Kind::Choice:
    case CField::Kind::Tick: return visitor(valueOf<int>(field));
    case CField::Kind::Text: return visitor(valueOf<CString>(field));
    case CField::Kind::Date: return visitor(valueOf<QDate>(field));
    case CField::Kind::DateTime: break;
    }
    return visitor(valueOf<QDateTime>(field));
}
