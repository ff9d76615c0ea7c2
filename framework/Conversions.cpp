/*
 * Strips, cuts and lays out text, and writes dates as text. judgeMasked gathers the digits of a
 * whole entry, refuses it at the first bad character or when they outnumber the mask's places, and
 * only then builds what is stored. The current time comes from Clock, so a stopped clock shows
 * here too.
 */
#include <framework/Conversions.h>

#include <framework/Clock.h>

#include <QCoreApplication>

QString digitsOf(QString text)
{
    // QChar::isDigit would also let the digits of other scripts through.
    return text.removeIf([](QChar character) { return character < u'0' || character > u'9'; });
}

QString cutWhole(QStringView text, qsizetype room, CharacterWidth width, Keep keep)
{
    // The shortcut holds for the default width alone, since another may measure more than the
    // text's units.
    if (!width && text.size() <= room)
        return text.toString();
    qsizetype kept = 0; // UTF-16 units
    for (qsizetype used = 0; kept < text.size();) {
        const qsizetype rest = text.size() - kept;
        const bool pair = rest >= 2 && (keep == Keep::Start ? text[kept].isHighSurrogate() && text[kept + 1].isLowSurrogate()
                                                            : text[rest - 1].isLowSurrogate() && text[rest - 2].isHighSurrogate());
        const qsizetype units = pair ? 2 : 1;
        const QStringView character = text.sliced(keep == Keep::Start ? kept : rest - units, units);
        used += width ? width(character) : character.size();
        // Stops at the first character that does not fit, so the kept part has no gaps. With room
        // 3, "ab" and a surrogate pair keep "ab", as the pair would make 4; with oneEach all three
        // fit.
        if (used > room)
            break;
        kept += units;
    }
    return (keep == Keep::Start ? text.first(kept) : text.last(kept)).toString();
}

MaskedEntry judgeMasked(const QString& mask, const QString& text, const QString& before, const QString& after)
{
    const auto refused = [](const char* problem) { return QCoreApplication::translate("StringLineEdit", problem); };
    QStringView rest = QStringView(text).trimmed();
    if (rest.startsWith(u'+'))
        rest = rest.sliced(1);
    QString digits = before;
    for (const QChar character : rest) {
        if (character >= u'0' && character <= u'9') {
            digits += character;
        } else if (!character.isSpace() && !QStringView(u"-.()").contains(character)) {
            return {.problem = character.isPrint() ? refused("it holds \"%1\", which is neither a digit nor a separator").arg(character)
                                                   : refused("it holds a character that is neither a digit nor a separator")};
        }
    }
    digits += after;
    // The forms take a phone number without its country code.
    if (mask == QLatin1String(phoneMask) && digits.size() == 11 && digits.front() == u'1')
        digits.remove(0, 1);
    // The phone mask has ten places, so 14165550123 fits only because its leading 1 is already
    // gone.
    const qsizetype room = mask.count(u'0');
    if (digits.size() > room) {
        const char* problem = before.isEmpty() && after.isEmpty()
                                  ? "it has %1 digits, and the line holds %2"
                                  : "with the digits already there, it would make %1 digits, and the line holds %2";
        return {.problem = refused(problem).arg(digits.size()).arg(room)};
    }

    // As a masked QLineEdit gives its text: every separator, and the digits in their places.
    MaskedEntry entry;
    // Places without a digit are left out, not padded: 416555 in the phone mask gives "(416)-555",
    // and no digits give "()-".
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
    // Unlike judgeMasked, this keeps a country code: "+1 416 555 0123" gives 14165550123.
    return digitsOf(text);
}

CString GetRawPostcode(const CString& text)
{
    // Dashes and letter case stay as typed.
    return QString(text).removeIf([](QChar character) { return character.isSpace(); });
}
