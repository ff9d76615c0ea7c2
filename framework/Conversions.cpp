#include <framework/Conversions.h>

#include <framework/Clock.h>

#include <QCoreApplication>

#include <algorithm>

QString digitsOf(QString text)
{
    return text.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
}

QString phoneDigits(const QString& text)
{
    const QString digits = digitsOf(text);
    return digits.size() == 11 && digits.front() == u'1' ? digits.sliced(1) : digits;
}

namespace {

/// Neither a digit nor what sets digits apart.
bool isForeign(QChar character)
{
    return (character < u'0' || character > u'9') && !character.isSpace() && !QStringView(u"-.()").contains(character);
}

/// The text within its blanks, without a leading "+".
QStringView withoutLeadingPlus(const QString& text)
{
    const QStringView rest = QStringView(text).trimmed();
    return rest.startsWith(u'+') ? rest.sliced(1) : rest;
}

} // namespace

std::optional<QString> separatedDigits(const QString& text)
{
    const QStringView rest = withoutLeadingPlus(text);
    if (std::ranges::any_of(rest, isForeign))
        return std::nullopt;
    return digitsOf(rest.toString());
}

MaskedEntry judgeMasked(const QString& mask, const QString& text)
{
    const auto refused = [](const char* problem) { return QCoreApplication::translate("StringLineEdit", problem); };
    const QStringView rest = withoutLeadingPlus(text);
    if (const auto* other = std::ranges::find_if(rest, isForeign); other != rest.end()) {
        return {.problem = other->isPrint() ? refused("it holds \"%1\", which is neither a digit nor a separator").arg(*other)
                                            : refused("it holds a character that is neither a digit nor a separator")};
    }
    const QString digits = mask == QLatin1String(phoneMask) ? phoneDigits(rest.toString()) : digitsOf(rest.toString());
    const qsizetype room = mask.count(u'0');
    if (digits.size() > room)
        return {.problem = refused("it has %1 digits, and the line holds %2").arg(digits.size()).arg(room)};

    // As a masked QLineEdit gives its text: every separator, and the digits in their places.
    MaskedEntry entry;
    qsizetype next = 0;
    for (const QChar place : mask) {
        if (place != u'0')
            entry.stored += place;
        else if (next < digits.size())
            entry.stored += digits[next++];
    }
    return entry;
}

CString GetDateStr(QDate date, int)
{
    return date.toString(u"yyyy-MM-dd");
}

void FormatQDate(CString& text, QDate date, int)
{
    text = GetDateStr(date);
}

void GetCurTime(CString& text, int)
{
    text = Clock::now().toString(u"yyyy/MM/dd HH:mm:ss");
}

CString GetRawDate(const CString& text)
{
    return digitsOf(text);
}

CString GetRawPhoneStr(const CString& text, bool)
{
    return digitsOf(text);
}

CString GetRawPostcode(const CString& text)
{
    return QString(text).removeIf([](QChar character) { return character.isSpace(); });
}
