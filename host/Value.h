#pragma once

#include <framework/Fields.h>

#include <QJsonValue>

#include <variant>

/// The longest text that the host keeps of its own, as the window's panel takes it in one entry.
inline constexpr int hostTextLimit = 32767;

/// A reference to a value that the host reads and writes: a field's, or a plain member's.
class Value
{
public:
    /// A check box's field, whose flag is an int.
    struct Tick
    {
        int* flag;
    };
    using Target = std::variant<double*, int*, bool*, Tick, CString*, QDate*, QDateTime*>;
    /// A plain member, which may be of any kind but an integer: that comes with its choices, so that none is taken without them.
    using Member = std::variant<double*, bool*, CString*, QDate*, QDateTime*>;

    /// Where a value comes from: what is entered is held to the entry's rule, and what a file holds to the rule of what a form may hold,
    /// so that every file opens that the forms and the host have made, with earlier versions' limits too.
    enum class Source { Entry, Stored };

    explicit Value(Member member) : m_target(std::visit([](auto* value) { return Target(value); }, member)) {}
    /// An integer that an entry or a request gives as one of `choices`.
    Value(int* number, Choices choices) : m_target(number), m_choices(choices) {}
    explicit Value(CField& field);

    const Target& target() const { return m_target; }
    int maxLength() const { return m_maxLength; }
    /// A text field's, for a number; see `CStringField::inputMask`.
    const QString& inputMask() const { return m_inputMask; }
    /// What an entry or a request may give an integer; a file may hold any.
    const Choices& choices() const { return m_choices; }

    QJsonValue toJson() const;
    /// Throws a HostError that names `key` when `json` is not a value of this kind. A masked text entered is stored as its edit stores it.
    void assign(const QString& key, const QJsonValue& json, Source source = Source::Entry) const;

private:
    Target m_target;
    int m_maxLength = hostTextLimit;
    QString m_inputMask;
    Choices m_choices;
};

/// Makes one visitor of several lambdas.
template <class... Cases> struct Overloaded : Cases...
{
    using Cases::operator()...;
};
template <class... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;
