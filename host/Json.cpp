#include <host/Json.h>

#include <framework/Quoting.h>

#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>

namespace {

class Reader
{
public:
    explicit Reader(QByteArrayView text) : m_text(text) {}

    QJsonValue document()
    {
        if (m_text.startsWith("\xEF\xBB\xBF"))
            m_at = 3;
        const QJsonValue document = value(0, "illegal value");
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

    /// A plain ASCII key, as most are, is a view of the text; any other is a copy of what was read.
    using Key = std::variant<QLatin1StringView, QString>;

    QJsonObject object(int depth)
    {
        enter(depth);
        QJsonObject object;
        if (take('}'))
            return object;
        for (;;) {
            if (!isAt('"'))
                fail(atEnd() ? "unterminated object" : "missing key");
            const qsizetype keyAt = m_at;
            const std::optional<QLatin1StringView> plain = string();
            const Key key = plain ? Key(*plain) : Key(QStringView(m_string).toString());
            // A key named twice is found as the object takes it, with no search of its own, and is told first: a fault after the key
            // gives way to it.
            const qsizetype size = object.size();
            try {
                skipSpace();
                if (!take(':'))
                    fail(atEnd() ? "unterminated object" : "missing name separator");
                std::visit([&](const auto& key) { insert(object, key, value(depth, "unterminated object")); }, key);
            } catch (const JsonFault&) {
                if (std::visit([&](const auto& key) { return object.contains(key); }, key))
                    twice(key, keyAt);
                throw;
            }
            if (object.size() == size)
                twice(key, keyAt);
            if (!separated('}', "unterminated object"))
                return object;
        }
    }

    /// Qt finds a key among the others sooner in UTF-16 than in Latin-1, so a plain key is widened first, into a buffer kept for its
    /// capacity.
    void insert(QJsonObject& object, QLatin1StringView key, const QJsonValue& value)
    {
        m_key = key;
        object.insert(QStringView(m_key), value);
    }
    static void insert(QJsonObject& object, const QString& key, const QJsonValue& value) { object.insert(key, value); }

    [[noreturn]] static void twice(const Key& key, qsizetype at)
    {
        const QString name = std::visit([](const auto& key) { return QString(key); }, key);
        fail(QString("the key %1 is named twice in one object").arg(quoted(name)), at);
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
        case '"': {
            if (const std::optional<QLatin1StringView> plain = string())
                return *plain;
            return m_string;
        }
        case 't': return literal("true", true);
        case 'f': return literal("false", false);
        case 'n': return literal("null", QJsonValue::Null);
        default:
            if (isAt('-') || isAtDigit())
                return number();
            fail("illegal value");
        }
    }

    /// The word, which is the fault where a byte of it differs.
    QJsonValue literal(QByteArrayView word, const QJsonValue& value)
    {
        for (const char letter : word) {
            if (!take(letter))
                fail("illegal value");
        }
        return value;
    }

    /// The byte where a digit is wanted and lacks is the fault: after a minus, a point or an exponent's sign. A number that a qint64 holds
    /// exactly is read as one, as Qt does, and any other as the double nearest it.
    QJsonValue number()
    {
        const qsizetype start = m_at;
        take('-');
        if (!take('0') && !digits())
            fail("illegal number");
        bool integral = true;
        if (take('.')) {
            integral = false;
            if (!digits())
                fail("illegal number");
        }
        if (take('e') || take('E')) {
            integral = false;
            if (!take('+'))
                take('-');
            if (!digits())
                fail("illegal number");
        }
        const QByteArrayView text = m_text.sliced(start, m_at - start);
        if (const bool negative = text.front() == '-'; integral && text.size() <= 18) { // too short to overflow
            qint64 integer = 0;
            for (const char digit : text.sliced(negative))
                integer = integer * 10 + (digit - '0');
            return negative ? -integer : integer;
        }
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

    /// Reads the string at the reader, and returns its bytes where they are plain ASCII, as most strings are, or else nothing, having
    /// read the string into `m_string`, where it lasts until the next string is read.
    std::optional<QLatin1StringView> string()
    {
        const qsizetype start = ++m_at;
        skipPlain();
        if (take('"'))
            return QLatin1StringView(m_text.sliced(start, m_at - 1 - start));
        // UTF-16 takes no more code units than UTF-8 takes bytes, nor than an escape takes.
        m_string.resize(m_text.size() - start);
        m_units = reinterpret_cast<char16_t*>(m_string.data());
        m_length = 0;
        for (qsizetype run = start;;) {
            for (; run < m_at; ++run)
                m_units[m_length++] = static_cast<char16_t>(m_text[run]);
            if (atEnd())
                fail("unterminated string");
            const auto byte = static_cast<unsigned char>(m_text[m_at]);
            if (byte == '"')
                break;
            if (byte < 0x20)
                fail("unescaped control character U+" + QString::number(byte, 16).toUpper().rightJustified(4, u'0'));
            if (byte == '\\')
                escape();
            else
                characters();
            run = m_at;
            skipPlain();
        }
        ++m_at;
        m_string.truncate(m_length);
        return std::nullopt;
    }

    /// Passes bytes that stand for themselves in a string: ASCII but for a control, a quote or a backslash.
    void skipPlain()
    {
        static constexpr auto plain = [] {
            std::array<bool, 256> plain{};
            for (int byte = 0x20; byte < 0x80; ++byte)
                plain[byte] = byte != '"' && byte != '\\';
            return plain;
        }();
        const char* at = m_text.begin() + m_at;
        while (at != m_text.end() && plain[static_cast<unsigned char>(*at)])
            ++at;
        m_at = at - m_text.begin();
    }

    /// Reads the escape whose backslash is at the reader. "\u" and four hexadecimal digits stand for one UTF-16 code unit, even one of
    /// a pair alone.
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
        m_units[m_length++] = unit;
        ++m_at;
    }

    /// The value of a hexadecimal digit, or -1 for another byte.
    static int hexadecimal(char digit)
    {
        if (digit >= '0' && digit <= '9')
            return digit - '0';
        const char lower = static_cast<char>(digit | 0x20);
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    }

    /// Reads the characters at the reader up to the next ASCII byte, each the shortest UTF-8 for a character that is not a surrogate.
    void characters()
    {
        static constexpr char32_t least[]{0, 0, 0x80, 0x800, 0x10000};
        const auto byte = [this](qsizetype at) { return static_cast<unsigned char>(m_text[at]); };
        char16_t* unit = m_units + m_length;
        while (!atEnd() && byte(m_at) >= 0x80) {
            const unsigned char lead = byte(m_at);
            if (lead >= 0xC2 && lead < 0xE0 && m_at + 1 < m_text.size() && (byte(m_at + 1) & 0xC0) == 0x80) {
                // A character of two bytes, as an accented letter is, is read without the general case's checks.
                *unit++ = static_cast<char16_t>((lead & 0x1F) << 6 | (byte(m_at + 1) & 0x3F));
                m_at += 2;
                continue;
            }
            const int length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
            if (length == 0 || m_text.size() - m_at < length)
                fail("invalid UTF8 string");
            char32_t point = lead & (0x7F >> length);
            for (int next = 1; next < length; ++next) {
                if ((byte(m_at + next) & 0xC0) != 0x80)
                    fail("invalid UTF8 string");
                point = point << 6 | (byte(m_at + next) & 0x3F);
            }
            if (point < least[length] || QChar::isSurrogate(point) || point > QChar::LastValidCodePoint)
                fail("invalid UTF8 string");
            if (QChar::requiresSurrogates(point)) {
                *unit++ = QChar::highSurrogate(point);
                *unit++ = QChar::lowSurrogate(point);
            } else {
                *unit++ = static_cast<char16_t>(point);
            }
            m_at += length;
        }
        m_length = unit - m_units;
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
    QString m_string;            ///< the last string that was not plain ASCII, kept for its capacity
    char16_t* m_units = nullptr; ///< the code units of the string being read into `m_string`
    qsizetype m_length = 0;      ///< how many
    QString m_key;               ///< the last plain key, widened
};
} // namespace

QJsonValue readJson(QByteArrayView content)
{
    return Reader(content).document();
}
