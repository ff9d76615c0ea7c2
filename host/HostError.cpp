/*
 * Cuts long text to its start and end and writes control characters as visible escapes, for
 * showing in messages.
 */
#include <host/HostError.h>

namespace {

// Enough to tell one name from another by its start and its end.
constexpr qsizetype shownHead = 40;
constexpr qsizetype shownTail = 16;

QString escaped(QStringView text)
{
    QString result;
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'\t': result += "\\t"; break;
        case u'\n': result += "\\n"; break;
        case u'\r': result += "\\r"; break;
        default:
            if (character.category() == QChar::Other_Control)
                result += QString("\\u%1").arg(character.unicode(), 4, 16, QChar(u'0'));
            else
                result += character;
        }
    }
    return result;
}

} // namespace

QString shown(const QString& text)
{
    // At 57 characters, a cut would save nothing: 40, the ellipsis and 16 make 57 too.
    if (text.size() <= shownHead + shownTail + 1)
        return escaped(text);
    // Cut before escaping, so that no escape is split; escapes may lengthen the result.
    return escaped(QStringView(text).first(shownHead)) + u'…' + escaped(QStringView(text).last(shownTail));
}
