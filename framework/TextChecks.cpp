/*
 * Judges texts by patterns or by the characters they hold. A pattern is compiled once, at the
 * first call, and must match the whole text, so an empty text fails.
 */
#include <framework/TextChecks.h>

#include <framework/Conversions.h>

#include <QRegularExpression>

#include <algorithm>

namespace {

class WholeText
{
public:
    explicit WholeText(const QString& pattern) : m_expression(QRegularExpression::anchoredPattern(pattern)) {}
    bool matches(const QString& text) const { return m_expression.match(text).hasMatch(); }

private:
    QRegularExpression m_expression;
};

} // namespace

bool CheckCAPostCode(const CString& text)
{
    // The first lookahead bars its letters everywhere, the second W and Z only at the start: "K1A
    // 0B1" passes, "W1A 0B1" does not.
    static const WholeText postCode("(?!.*[DFIOQUdfioqu])(?![WZwz])[A-Za-z][0-9][A-Za-z] [0-9][A-Za-z][0-9]");
    return postCode.matches(text);
}

bool CheckPartnershipID(const CString& text)
{
    static const WholeText account("[0-9]{9}RZ[0-9]{4}");
    return account.matches(text);
}

bool CheckCityName(const CString& text)
{
    static const WholeText city(R"([\p{L}\p{M} .,'’()-]+)");
    return city.matches(text.trimmed());
}

bool CheckAddress(const CString& text)
{
    static const WholeText address(R"([\p{L}\p{M}0-9 .,'’()#/&-]+)");
    return address.matches(text.trimmed());
}

bool checkEmail(const CString& text)
{
    static const WholeText address(R"([^@]+@[^@.]+(\.[^@.]+)+)");
    return address.matches(text) && std::ranges::none_of(text, [](QChar character) { return character.isSpace(); });
}

bool CheckPhoneFlatEditNumber(const CString& text, bool)
{
    return GetRawPhoneStr(text).size() == 10;
}

bool ChkPhoneStrHasSomething(const CString& text)
{
    // A zero does not count, so "000-0000" is as good as empty.
    return StringHasChars(text, "123456789");
}

bool StringHasChars(const CString& text, const CString& set)
{
    return std::ranges::any_of(set, [&text](QChar character) { return text.contains(character); });
}
