#include <host/Json.h>

#include <framework/Quoting.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";

/// Judges JSON text by the grammar of RFC 8259 and builds nothing, for Qt's parser to build what it accepts: that parser lets by much
/// that the grammar has not, and tells a fault a byte or more past it. Judged in a hurry, the text's UTF-8 and its keys are left to
/// Qt's parser, which refuses what is not UTF-8 and keeps one member of those that name a key twice, where the keys are plain; judged
/// whole, the first fault of the text is found, whatever it is, and thrown as a JsonFault at its own byte.
class Judge
{
public:
    enum class Pace : std::uint8_t { Hurried, Whole };

    /// What the judge learnt of a text that it accepts.
    struct Verdict
    {
        qsizetype begin = 0;            ///< where the document's value begins
        qsizetype members = 0;          ///< how many members its objects of two members or more have, all told
        std::vector<qsizetype> marks{}; ///< where a string begins with a raw byte-order mark, which Qt's parser drops
        bool plainKeys = true;          ///< whether every key is ASCII without an escape
    };

    Judge(QByteArrayView text, Pace pace) : m_text(text), m_whole(pace == Pace::Whole) {}

    Verdict document()
    {
        if (m_text.startsWith(byteOrderMark))
            m_at = byteOrderMark.size();
        skipSpace();
        m_verdict.begin = m_at;
        value(0, "illegal value");
        skipSpace();
        if (!atEnd())
            fail("garbage at the end of the document");
        return std::move(m_verdict);
    }

private:
    /// As deep as objects and arrays nest, and Qt's parser reads.
    static constexpr int deepest = 1024;

    // Out of line, so that the messages take no part in the paths that read well-formed text.
    [[noreturn]] Q_NEVER_INLINE void fail(const char* reason) const { fail(QString(reason), m_at); }
    [[noreturn]] Q_NEVER_INLINE static void fail(const QString& reason, qsizetype at) { throw JsonFault{at, reason}; }

    bool atEnd() const { return m_at == m_text.size(); }
    unsigned char byte() const { return static_cast<unsigned char>(m_text[m_at]); }
    bool isAt(char byte) const { return !atEnd() && m_text[m_at] == byte; }
    bool isAtDigit() const { return !atEnd() && m_text[m_at] >= '0' && m_text[m_at] <= '9'; }
    bool take(char byte)
    {
        if (!isAt(byte))
            return false;
        ++m_at;
        return true;
    }

    /// Eight bytes of the text as one number, the first in its lowest byte, with quotes in place of those past the end.
    std::uint64_t word(qsizetype at) const
    {
        std::uint64_t word = ones * '"';
        if (m_text.size() - at >= 8) // a load of its own, where a copy of less would call a function
            std::memcpy(&word, m_text.data() + at, 8);
        else
            std::memcpy(&word, m_text.data() + at, m_text.size() - at);
        return word;
    }

    /// Passes white space, eight blanks at once where indentation has them.
    void skipSpace()
    {
        while (!atEnd() && byte() <= ' ' && (byte() == ' ' || byte() == '\n' || byte() == '\r' || byte() == '\t'))
            m_at += word(m_at) == ones * ' ' ? 8 : 1;
    }

    /// Takes the bracket that begins an object or an array, at `depth`.
    void enter(int depth)
    {
        if (depth > deepest)
            fail("too deeply nested document");
        ++m_at;
        skipSpace();
    }

    /// A key named twice is told as soon as it is read, before any fault that follows it.
    void object(int depth)
    {
        enter(depth);
        if (take('}'))
            return;
        QSet<QString> keys;
        qsizetype members = 0;
        for (;;) {
            skipSpace();
            if (!isAt('"'))
                fail(atEnd() ? "unterminated object" : "missing key");
            const qsizetype keyAt = m_at;
            string<Role::Key>();
            ++members;
            if (m_whole) {
                const QString key = readAs(m_text.sliced(keyAt + 1, m_at - keyAt - 2));
                if (keys.contains(key))
                    fail(QString("the key %1 is named twice in one object").arg(quoted(key)), keyAt);
                keys.insert(key);
            }
            skipSpace();
            if (!take(':'))
                fail(atEnd() ? "unterminated object" : "missing name separator");
            value(depth, "unterminated object");
            if (!separated('}', "unterminated object"))
                break;
        }
        // Only an object of two members or more can name a key twice.
        if (members > 1)
            m_verdict.members += members;
    }

    void array(int depth)
    {
        enter(depth);
        if (take(']'))
            return;
        do
            value(depth, "unterminated array");
        while (separated(']', "unterminated array"));
    }

    /// Takes the comma after a member, and returns true, or the bracket that ends the object or the array, and returns false.
    bool separated(char closing, const char* unterminated)
    {
        skipSpace();
        if (take(closing))
            return false;
        if (!take(','))
            fail(atEnd() ? unterminated : "missing value separator");
        return true;
    }

    /// Takes the value of a member of an object or an array at `depth`.
    void value(int depth, const char* unterminated)
    {
        skipSpace();
        if (atEnd())
            fail(unterminated);
        switch (m_text[m_at]) {
        case '{': return object(depth + 1);
        case '[': return array(depth + 1);
        case '"': return string<Role::Value>();
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default:
            if (isAt('-') || isAtDigit())
                return number();
            fail("illegal value");
        }
    }

    /// Takes the word, which is the fault where a byte of it differs.
    void literal(QByteArrayView word)
    {
        for (const char letter : word) {
            if (!take(letter))
                fail("illegal value");
        }
    }

    /// Takes a number. The byte where a digit is wanted and lacks is the fault: after a minus, a point or an exponent's sign. A number
    /// that is not zero and yet too large or too small for a double to hold is out of range, as Qt's parser has it.
    void number()
    {
        const qsizetype start = m_at;
        take('-');
        const qsizetype integer = m_at;
        if (!take('0') && !digits())
            fail("illegal number");
        const qsizetype point = m_at;
        if (take('.') && !digits())
            fail("illegal number");
        const qsizetype digitsEnd = m_at;
        qsizetype exponent = 0;
        if (take('e') || take('E')) {
            const bool negative = isAt('-');
            if (!take('+'))
                take('-');
            if (!isAtDigit())
                fail("illegal number");
            // No text has digits enough to bring a number back into range from beyond the bound.
            constexpr qsizetype bound = 1'000'000'000'000;
            for (; isAtDigit(); ++m_at)
                exponent = std::min(exponent * 10 + (m_text[m_at] - '0'), bound);
            exponent = negative ? -exponent : exponent;
        }

        // The number is 0.d... times ten to the power `magnitude`, where d is its first digit that is not 0.
        const QByteArrayView digits = m_text.sliced(integer, digitsEnd - integer);
        const auto first = std::find_if(digits.begin(), digits.end(), [](char digit) { return digit >= '1' && digit <= '9'; });
        if (first == digits.end())
            return; // zero
        const qsizetype firstAt = integer + (first - digits.begin());
        const qsizetype magnitude = exponent + (firstAt < point ? point - firstAt : point + 1 - firstAt);
        // A double holds what lies above 2.47e-324, half the least, and below 1.798e308: only between 1e-324 and 1e-323, or 1e308 and
        // 1e309, does it take reading the number to tell.
        if (magnitude > -323 && magnitude < 309)
            return;
        bool inRange = false;
        if (magnitude == -323 || magnitude == 309)
            std::ignore = m_text.sliced(start, m_at - start).toDouble(&inRange);
        if (!inRange)
            fail(QString("number out of range"), start);
    }

    bool digits()
    {
        const qsizetype start = m_at;
        while (isAtDigit())
            ++m_at;
        return m_at > start;
    }

    /// What a string is to the text.
    enum class Role : std::uint8_t { Value, Key };

    /// Takes the string at the reader. A key stops the pass at each byte beyond ASCII, in a hurry too, so that the verdict tells
    /// whether every key is plain.
    template <Role role> void string()
    {
        constexpr bool isKey = role == Role::Key;
        const qsizetype start = ++m_at;
        if (isAt(byteOrderMark[0]) && m_text.sliced(start).startsWith(byteOrderMark))
            m_verdict.marks.push_back(start);
        for (;;) {
            skipPlain(m_whole || isKey);
            if (atEnd())
                fail("unterminated string");
            if (byte() == '"')
                break;
            if (byte() < 0x20)
                fail("unescaped control character U+" + QString::number(byte(), 16).toUpper().rightJustified(4, u'0'), m_at);
            if constexpr (isKey)
                m_verdict.plainKeys = false;
            if (byte() == '\\')
                escape();
            else
                character();
        }
        ++m_at;
    }

    /// Passes the bytes that stand for themselves in a string, eight at once, so that a long string passes in a fraction of what Qt's
    /// parser takes for it. Those that stop it are a control, a quote, a backslash, and where `stopsBeyondAscii`, any that is not ASCII.
    void skipPlain(bool stopsBeyondAscii)
    {
        constexpr std::uint64_t tops = ones * 0x80;
        // Marks with its top bit where a byte is below `bound`, at most 0x80, the first of them exactly: only a byte after it may
        // borrow, and be marked as well.
        const auto below = [](std::uint64_t bytes, unsigned char bound) { return (bytes - ones * bound) & ~bytes & tops; };
        const std::uint64_t nonAscii = stopsBeyondAscii ? tops : 0;
        for (;; m_at += 8) {
            const std::uint64_t bytes = word(m_at);
            // A quote, 0x22, turns into 0x20 with its bit 1, the one byte above the controls that does, and they stay below it.
            const std::uint64_t stops = below(bytes ^ (ones * 2), 0x21) | below(bytes ^ (ones * '\\'), 1) | (bytes & nonAscii);
            if (stops != 0) {
                m_at = std::min(m_at + std::countr_zero(stops) / 8, m_text.size());
                return;
            }
        }
    }

    /// What the letter after a backslash stands for, or 0 for a letter that begins no escape of a single character.
    static char16_t escaped(char letter)
    {
        switch (letter) {
        case '"':
        case '\\':
        case '/': return letter;
        case 'b': return u'\b';
        case 'f': return u'\f';
        case 'n': return u'\n';
        case 'r': return u'\r';
        case 't': return u'\t';
        default: return 0;
        }
    }

    /// Takes the escape whose backslash is at the reader.
    void escape()
    {
        if (++m_at == m_text.size())
            fail("unterminated string");
        if (take('u')) {
            for (int digit = 0; digit < 4; ++digit, ++m_at) {
                if (atEnd())
                    fail("unterminated string");
                if (hexadecimal(m_text[m_at]) < 0)
                    fail("invalid escape sequence");
            }
        } else if (escaped(m_text[m_at]) != 0) {
            ++m_at;
        } else {
            fail("invalid escape sequence");
        }
    }

    /// The value of a hexadecimal digit, or -1 for another byte.
    static int hexadecimal(char digit)
    {
        if (digit >= '0' && digit <= '9')
            return digit - '0';
        const char lower = static_cast<char>(digit | 0x20);
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    }

    /// Takes a byte that is not ASCII, and where the judge reads UTF-8, the character of two to four bytes that it begins: the shortest
    /// UTF-8 for a character that is not a surrogate. The fault is the first byte that cannot begin or continue one.
    void character()
    {
        const unsigned char lead = byte();
        ++m_at;
        if (!m_whole)
            return;
        const int length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        if (length == 0)
            fail("invalid UTF8 string", m_at - 1);
        // The second byte is bound closer after a lead that could begin too long a form, a surrogate, or a character past U+10FFFF.
        unsigned char least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        unsigned char most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        for (int next = 1; next < length; ++next, ++m_at, least = 0x80, most = 0xBF) {
            if (atEnd())
                fail("unterminated string");
            if (byte() < least || byte() > most)
                fail("invalid UTF8 string");
        }
    }

    /// What the bytes between a well-formed string's quotes read as. An escape "\u" and four hexadecimal digits stands for one UTF-16
    /// code unit, even one of a pair alone. A byte-order mark is a character as any other, first or after an escape too.
    static QString readAs(QByteArrayView bytes)
    {
        QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        QString text;
        while (!bytes.isEmpty()) {
            const qsizetype escape = bytes.indexOf('\\');
            text += fromUtf8(escape < 0 ? bytes : bytes.first(escape));
            if (escape < 0)
                break;
            bytes = bytes.sliced(escape);
            char16_t unit = escaped(bytes[1]);
            qsizetype length = 2;
            if (bytes[1] == 'u') {
                for (const char digit : bytes.sliced(2, 4))
                    unit = static_cast<char16_t>(unit * 16 + hexadecimal(digit));
                length = 6;
            }
            text += QChar(unit);
            bytes = bytes.sliced(length);
        }
        return text;
    }

    static constexpr std::uint64_t ones = 0x0101010101010101;
    static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");

    QByteArrayView m_text;
    bool m_whole;
    qsizetype m_at = 0;
    Verdict m_verdict;
};

/// `text` with each byte-order mark at `marks` written as its escape, which Qt's parser keeps.
QByteArray withEscapedMarks(QByteArrayView text, const std::vector<qsizetype>& marks)
{
    QByteArray escaped;
    qsizetype from = 0;
    for (const qsizetype mark : marks) {
        escaped += text.sliced(from, mark - from);
        escaped += "\\ufeff";
        from = mark + byteOrderMark.size();
    }
    return escaped + text.sliced(from).toByteArray();
}

/// How many members the objects of two members or more in an array, or in an object and itself, have, all told.
template <class Container> qsizetype membersIn(const Container& container)
{
    qsizetype members = 0;
    if constexpr (std::is_same_v<Container, QJsonObject>)
        members = container.size() > 1 ? container.size() : 0;
    for (const QJsonValueConstRef value : container) {
        if (value.isObject())
            members += membersIn(value.toObject());
        else if (value.isArray())
            members += membersIn(value.toArray());
    }
    return members;
}

} // namespace

QJsonValue readJson(QByteArrayView content)
{
    // The hurried judge finds every fault but those that it leaves to Qt's parser, which reads them anyway: where either refuses the
    // text, a key is not plain, or Qt's parser keeps fewer members than the text has, the whole judge tells the first fault of all.
    const auto judgedWhole = [content] { Judge(content, Judge::Pace::Whole).document(); };
    Judge::Verdict verdict;
    try {
        verdict = Judge(content, Judge::Pace::Hurried).document();
    } catch (const JsonFault&) {
        judgedWhole();
        throw;
    }
    // Qt's parser can keep two members of a key named twice that reads past U+FFFF, one escaped and one raw, when a key from U+E000
    // to U+FFFF comes between them; so its count of members is trusted only where every key is plain, as every key that the forms read is.
    if (!verdict.plainKeys)
        judgedWhole();

    QByteArray json =
        verdict.marks.empty() ? QByteArray::fromRawData(content.data(), content.size()) : withEscapedMarks(content, verdict.marks);
    // Qt's parser reads an object or an array alone, and skips a mark before it.
    const bool bare = content[verdict.begin] != '{' && content[verdict.begin] != '[';
    if (bare)
        json = '[' + json.sliced(verdict.begin) + ']';
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Qt's parser keeps one member of those that name a key twice, and leaves out the rest.
    const auto membersBuilt = [&document] { return document.isObject() ? membersIn(document.object()) : membersIn(document.array()); };
    if (error.error != QJsonParseError::NoError || (verdict.members > 0 && membersBuilt() != verdict.members)) {
        judgedWhole();
        // Not reached: the whole judge refuses all that Qt's parser does, and Qt's parser keeps fewer members than the text has only
        // of keys that read the same, since it reads a key as its characters once its leading mark is escaped. Were it reached, the
        // text would still be refused, at the first byte of its value, as Qt's offset counts in the text given to Qt.
        throw JsonFault{verdict.begin, error.error != QJsonParseError::NoError ? error.errorString() : "a key is named twice"};
    }
    if (bare)
        return document.array().first();
    if (document.isObject())
        return document.object();
    return document.array();
}
