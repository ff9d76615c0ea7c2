#include <framework/Quoting.h>

#include <framework/Conversions.h>

namespace {

// Enough to tell one name from another by its start and its end, counted as they are shown.
constexpr qsizetype shownHead = 40;
constexpr qsizetype shownTail = 16;

/// Whether a terminal could be made to move or hide text by the character: controls, and format characters such as U+202E, which
/// reverses what follows. A surrogate stands here only where it has no partner. The separators of lines and paragraphs break a label's
/// line as a line feed does.
bool isHidden(char32_t character)
{
    const QChar::Category category = QChar::category(character);
    return category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

/// Writes one UTF-16 unit as JSON escapes it.
QString unitEscape(char16_t unit)
{
    return QString("\\u%1").arg(static_cast<uint>(unit), 4, 16, QChar(u'0'));
}

QString escaped(QStringView text)
{
    QString result;
    for (qsizetype at = 0; at < text.size();) {
        const bool pair = at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
        const QStringView character = text.sliced(at, pair ? 2 : 1);
        at += character.size();
        const char32_t code = pair ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
        switch (code) {
        case U'"': result += "\\\""; break;
        case U'\\': result += "\\\\"; break;
        case U'\t': result += "\\t"; break;
        case U'\n': result += "\\n"; break;
        case U'\r': result += "\\r"; break;
        default:
            if (!isHidden(code))
                result += character;
            else
                for (const QChar unit : character)
                    result += unitEscape(unit.unicode());
        }
    }
    return result;
}

/// A character's width in a quote: what it shows, escapes included.
qsizetype shownWidth(QStringView character)
{
    return escaped(character).size();
}

/// The text as a quote holds it.
QString inShort(const QString& text)
{
    constexpr qsizetype whole = shownHead + 1 + shownTail;
    if (cutWhole(text, whole, shownWidth).size() == text.size())
        return escaped(text);
    return escaped(cutWhole(text, shownHead, shownWidth)) + u'…' + escaped(cutWhole(text, shownTail, shownWidth, Keep::End));
}

} // namespace

QString quoted(const QString& text)
{
    return '"' + inShort(text) + '"';
}

QString shown(const QString& text)
{
    // A colon and a blank would read as the end of the name, where a message goes on to its reason.
    const bool asGiven =
        !text.isEmpty() && !text.front().isSpace() && !text.back().isSpace() && !text.contains(u": ") && escaped(text) == text;
    return asGiven ? inShort(text) : quoted(text);
}
