#include <host/Json.h>

#include <framework/Quoting.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringDecoder>

#include <cmath>
#include <string>
#include <utility>
#include <variant>

namespace {

class Reader
{
public:
    explicit Reader(QByteArrayView text) : m_text(text) {}

    QJsonDocument document()
    {
        if (m_text.startsWith("\xEF\xBB\xBF"))
            m_at = 3;
        skipSpace();
        QJsonDocument document;
        if (isAt('{'))
            document = QJsonDocument(object(1));
        else if (isAt('['))
            document = QJsonDocument(array(1));
        else
            fail("illegal value");
        skipSpace();
        if (m_at < m_text.size())
            fail("garbage at the end of the document");
        return document;
    }

private:
    /// As deep as objects and arrays nest.
    static constexpr int deepest = 1024;

    [[noreturn]] void fail(const QString& reason) const { fail(reason, m_at); }
    [[noreturn]] static void fail(const QString& reason, qsizetype at) { throw JsonFault{at, reason}; }

    bool atEnd() const { return m_at == m_text.size(); }
    bool isAt(char byte) const { return !atEnd() && m_text[m_at] == byte; }
    bool isAtDigit() const { return !atEnd() && m_text[m_at] >= '0' && m_text[m_at] <= '9'; }
    bool take(char byte)
    {
        if (!isAt(byte))
            return false;
        ++m_at;
        return true;
    }

    void skipSpace()
    {
        while (isAt(' ') || isAt('\n') || isAt('\r') || isAt('\t'))
            ++m_at;
    }

    /// Takes the bracket that begins an object or an array, at `depth`.
    void enter(int depth)
    {
        if (depth > deepest)
            fail("too deeply nested document");
        ++m_at;
        skipSpace();
    }

    QJsonObject object(int depth)
    {
        enter(depth);
        QJsonObject object;
        if (take('}'))
            return object;
        QString last;
        bool inOrder = true;
        for (;;) {
            if (!isAt('"'))
                fail("unterminated object");
            const qsizetype keyAt = m_at;
            QString key = std::visit([](auto text) { return text.toString(); }, string());
            // Keys in order so far, as most requests and all files have them, are told apart from those before without a search.
            inOrder = inOrder && (object.isEmpty() || last < key);
            if (!inOrder && object.contains(key))
                fail(QString("the key %1 is named twice in one object").arg(quoted(key)), keyAt);
            skipSpace();
            if (!take(':'))
                fail(atEnd() ? "unterminated object" : "missing name separator");
            object.insert(key, value(depth, "unterminated object"));
            last = std::move(key);
            if (!separated('}', "unterminated object"))
                return object;
            if (isAt('}'))
                fail("object is missing after a comma");
        }
    }

    QJsonArray array(int depth)
    {
        enter(depth);
        QJsonArray array;
        if (take(']'))
            return array;
        do
            array.append(value(depth, "unterminated array"));
        while (separated(']', "unterminated array"));
        return array;
    }

    /// Takes the comma after a member, and returns true, or the bracket that ends the object or the array, and returns false.
    bool separated(char closing, const char* unterminated)
    {
        skipSpace();
        if (take(closing))
            return false;
        if (!take(','))
            fail(atEnd() ? unterminated : "missing value separator");
        skipSpace();
        return true;
    }

    /// The value of a member of an object or an array at `depth`.
    QJsonValue value(int depth, const char* unterminated)
    {
        skipSpace();
        if (atEnd())
            fail(unterminated);
        switch (m_text[m_at]) {
        case '{': return object(depth + 1);
        case '[': return array(depth + 1);
        case '"': return std::visit([](auto text) { return json(text); }, string());
        case 't': return literal("true", true);
        case 'f': return literal("false", false);
        case 'n': return literal("null", QJsonValue::Null);
        case '}':
        case ']': fail("object is missing after a comma");
        case ',': fail("illegal value");
        default: return number();
        }
    }

    QJsonValue literal(QByteArrayView word, const QJsonValue& value)
    {
        if (!m_text.sliced(m_at).startsWith(word))
            fail("illegal value");
        m_at += word.size();
        return value;
    }

    /// A point needs a digit on each side, and is the fault where one lacks. A number that a qint64 holds exactly is read as one, as Qt
    /// does, and any other as the double nearest it.
    QJsonValue number()
    {
        const qsizetype start = m_at;
        take('-');
        if (!take('0') && !digits())
            fail("illegal number");
        bool integral = true;
        if (const qsizetype point = m_at; take('.')) {
            integral = false;
            if (!digits())
                fail("illegal number", point);
        }
        if (take('e') || take('E')) {
            integral = false;
            if (!take('+'))
                take('-');
            if (!digits())
                fail("illegal number");
        }
        const QByteArrayView text = m_text.sliced(start, m_at - start);
        bool ok = false;
        if (integral) {
            if (const qint64 integer = text.toLongLong(&ok); ok)
                return integer;
        }
        const double number = text.toDouble(&ok);
        if (!ok) // beyond what a double holds, either way
            fail("illegal number", start);
        if (number >= -0x1p63 && number < 0x1p63 && number == std::trunc(number))
            return qint64(number);
        return number;
    }

    bool digits()
    {
        const qsizetype start = m_at;
        while (isAtDigit())
            ++m_at;
        return m_at > start;
    }

    static QJsonValue json(QLatin1StringView text) { return text; }
    static QJsonValue json(QStringView text) { return text.toString(); }

    /// The string at the reader: its bytes as given where they are ASCII with no escape, as most are, and else its UTF-16 code units,
    /// which last until the next string is read. Plain runs are read whole; escapes and what is not UTF-8 go a character at a time.
    std::variant<QLatin1StringView, QStringView> string()
    {
        m_units.clear();
        const qsizetype start = ++m_at;
        qsizetype run = start; // where the plain bytes not yet read begin
        bool ascii = true;
        for (;; ++m_at) {
            if (atEnd()) {
                plain(m_text.sliced(run, m_at - run), ascii);
                fail("unterminated string");
            }
            const auto byte = static_cast<unsigned char>(m_text[m_at]);
            if (byte == '"' && run == start && ascii)
                return QLatin1StringView(m_text.sliced(start, m_at++ - start));
            if (byte == '"' || byte == '\\' || byte < 0x20) {
                if (m_at > run)
                    plain(m_text.sliced(run, m_at - run), ascii);
                if (byte == '"')
                    break;
                if (byte < 0x20)
                    fail("unescaped control character U+" + QString::number(byte, 16).toUpper().rightJustified(4, u'0'));
                escape();
                run = m_at + 1;
                ascii = true;
            }
            ascii = ascii && byte < 0x80;
        }
        ++m_at;
        return QStringView(m_units);
    }

    /// Reads bytes with no quote, backslash or control, which begin at `m_at - run.size()`.
    void plain(QByteArrayView run, bool ascii)
    {
        const qsizetype size = qsizetype(m_units.size());
        if (ascii) {
            m_units.append(run.begin(), run.end());
            return;
        }
        m_units.resize(size + run.size()); // UTF-16 takes no more units than UTF-8 bytes
        QChar* const end = m_decoder.appendToBuffer(reinterpret_cast<QChar*>(m_units.data() + size), run);
        m_units.resize(end - reinterpret_cast<QChar*>(m_units.data()));
        if (m_decoder.hasError()) { // to find the culprit
            m_decoder.resetState();
            m_units.resize(size);
            for (qsizetype at = m_at - run.size(); at < m_at;)
                at = character(at);
        }
    }

    /// The escape whose backslash is at the reader, which stops at its last byte. "\u" and four hexadecimal digits stand for one
    /// UTF-16 code unit, even one of a pair alone.
    void escape()
    {
        if (++m_at == m_text.size())
            fail("unterminated string");
        char16_t unit = 0;
        switch (m_text[m_at]) {
        case '"':
        case '\\':
        case '/': unit = m_text[m_at]; break;
        case 'b': unit = u'\b'; break;
        case 'f': unit = u'\f'; break;
        case 'n': unit = u'\n'; break;
        case 'r': unit = u'\r'; break;
        case 't': unit = u'\t'; break;
        case 'u':
            for (int digit = 0; digit < 4; ++digit) {
                if (++m_at == m_text.size())
                    fail("unterminated string");
                const int value = hexadecimal(m_text[m_at]);
                if (value < 0)
                    fail("invalid escape sequence");
                unit = static_cast<char16_t>(unit * 16 + value);
            }
            break;
        default: fail("invalid escape sequence");
        }
        m_units.push_back(unit);
    }

    /// The value of a hexadecimal digit, or -1 for another byte.
    static int hexadecimal(char digit)
    {
        if (digit >= '0' && digit <= '9')
            return digit - '0';
        const char lower = static_cast<char>(digit | 0x20);
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    }

    /// Reads the character that begins at `at`, and returns the offset after it: the shortest UTF-8 for a character that is not a
    /// surrogate.
    qsizetype character(qsizetype at)
    {
        const auto byte = [this](qsizetype at) { return at < m_text.size() ? static_cast<unsigned char>(m_text[at]) : 0; };
        const unsigned char lead = byte(at);
        if (lead < 0x80) {
            m_units.push_back(lead);
            return at + 1;
        }
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        static constexpr char32_t least[]{0, 0, 0x80, 0x800, 0x10000};
        char32_t point = lead & (0x7F >> length);
        for (int next = 1; next < length; ++next) {
            if ((byte(at + next) & 0xC0) != 0x80)
                fail("invalid UTF8 string", at);
            point = point << 6 | (byte(at + next) & 0x3F);
        }
        if ((lead & 0xC0) != 0xC0 || lead > 0xF4 || point < least[length] || QChar::isSurrogate(point) || point > QChar::LastValidCodePoint)
            fail("invalid UTF8 string", at);
        if (QChar::requiresSurrogates(point)) {
            m_units.push_back(QChar::highSurrogate(point));
            m_units.push_back(QChar::lowSurrogate(point));
        } else {
            m_units.push_back(static_cast<char16_t>(point));
        }
        return at + length;
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
    std::u16string m_units; ///< the string being read, kept for the next one's sake
    /// Which keeps a byte-order mark, as `QString::fromUtf8` does not where it begins the text.
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
};

} // namespace

QJsonDocument readJson(QByteArrayView content)
{
    return Reader(content).document();
}
