#include <host/Json.h>

#include <framework/Quoting.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";

/// The keys of a document's objects, each with the number of its object, in a table where a key takes the first free slot from the
/// one that its hash gives: Qt's and the standard library's sets take longer for each key than all else that judging it takes.
class Keys
{
public:
    /// Adds the object's key, in UTF-8 as it reads, and returns false where the object has it already.
    bool add(qsizetype object, QByteArrayView key)
    {
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        const std::size_t hash = std::hash<std::string_view>()({key.data(), std::size_t(key.size())}) ^ std::size_t(object);
        return place({hash, object + 1, key.data(), key.size()});
    }

private:
    /// All zeros where free, as a new table is made.
    struct Slot
    {
        std::size_t hash;
        qsizetype object; ///< counted from 1
        const char* key;
        qsizetype size;
    };

    bool place(const Slot& slot)
    {
        // The product spreads the keys of objects that follow each other, whose hashes differ in their low bits, over the table.
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = std::uint64_t(slot.hash) * 0x9E3779B97F4A7C15 >> m_shift;; at = (at + 1) & mask) {
            Slot& here = m_slots[at];
            if (here.object == 0) {
                here = slot;
                ++m_count;
                return true;
            }
            if (here.hash == slot.hash && here.object == slot.object &&
                QByteArrayView(here.key, here.size) == QByteArrayView(slot.key, slot.size))
                return false;
        }
    }

    void grow()
    {
        const std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(std::max<std::size_t>(2 * m_slots.size(), 64)));
        m_shift = 64 - std::countr_zero(m_slots.size());
        m_count = 0;
        for (const Slot& slot : old) {
            if (slot.object != 0)
                place(slot);
        }
    }

    std::vector<Slot> m_slots; ///< as many as a power of two, of which at most half are taken
    std::size_t m_count = 0;
    int m_shift = 0;
};

/// Judges JSON text by the grammar of RFC 8259, in UTF-8, and builds nothing: Qt's parser builds what it accepted. Qt's parser lets
/// by much that the grammar has not, and tells a fault's place a byte or more past it, so every fault is the judge's to find and to
/// tell, at its own byte.
class Judge
{
public:
    /// Whether the judge reads the characters of strings as UTF-8, or leaves them to Qt's parser, which refuses what is not.
    enum class Utf8 : std::uint8_t { Judged, LeftToQt };

    Judge(QByteArrayView text, Utf8 utf8) : m_text(text), m_judgesUtf8(utf8 == Utf8::Judged) {}

    /// Judges the whole text, or throws a JsonFault for its first fault. Returns where the document's value begins.
    qsizetype document()
    {
        if (m_text.startsWith(byteOrderMark))
            m_at = byteOrderMark.size();
        skipSpace();
        const qsizetype begin = m_at;
        value(0, "illegal value");
        skipSpace();
        if (!atEnd())
            fail("garbage at the end of the document");
        return begin;
    }

    /// Where a string begins with a raw byte-order mark, which Qt's parser drops.
    const std::vector<qsizetype>& marks() const { return m_marks; }

private:
    /// As deep as objects and arrays nest, and Qt's parser reads.
    static constexpr int deepest = 1024;

    // Out of line, so that the messages take no part in the paths that read well-formed text.
    [[noreturn]] Q_NEVER_INLINE void fail(const char* reason) const { fail(QString(reason), m_at); }
    [[noreturn]] Q_NEVER_INLINE static void fail(const QString& reason, qsizetype at) { throw JsonFault{at, reason}; }

    [[noreturn]] Q_NEVER_INLINE void failTwice(qsizetype keyAt) const
    {
        const QString key = readAs(m_text.sliced(keyAt, m_at - keyAt));
        fail(QString("the key %1 is named twice in one object").arg(quoted(key)), keyAt);
    }
    [[noreturn]] Q_NEVER_INLINE void failControl() const
    {
        fail("unescaped control character U+" + QString::number(byte(), 16).toUpper().rightJustified(4, u'0'), m_at);
    }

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
        std::uint64_t word = 0;
        if (m_text.size() - at >= 8) {
            std::memcpy(&word, m_text.data() + at, 8);
            return word;
        }
        word = ones * '"';
        std::memcpy(&word, m_text.data() + at, m_text.size() - at);
        return word;
    }

    /// Passes white space, eight blanks at once where indentation has them.
    void skipSpace()
    {
        qsizetype at = m_at;
        while (at < m_text.size() && (m_text[at] == ' ' || m_text[at] == '\n' || m_text[at] == '\r' || m_text[at] == '\t'))
            at += word(at) == ones * ' ' ? 8 : 1;
        m_at = at;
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
        const qsizetype object = m_objects++;
        for (;;) {
            skipSpace();
            if (!isAt('"'))
                fail(atEnd() ? "unterminated object" : "missing key");
            const qsizetype keyAt = m_at;
            if (!m_keys.add(object, string(Role::Key)))
                failTwice(keyAt);
            skipSpace();
            if (!take(':'))
                fail(atEnd() ? "unterminated object" : "missing name separator");
            value(depth, "unterminated object");
            if (!separated('}', "unterminated object"))
                return;
        }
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

    /// Takes the comma after a member, and returns true, or the bracket that ends the object or the array, and returns false. The
    /// space after a comma is for the next member to pass.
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
        case '"': string(Role::Value); return;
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

    enum class Role : std::uint8_t { Value, Key };

    /// Takes the string at the reader. A key is returned as what it reads as, in UTF-8: its own bytes, where it has no escape.
    QByteArrayView string(Role role)
    {
        const qsizetype start = ++m_at;
        if (isAt(byteOrderMark[0]) && m_text.sliced(start).startsWith(byteOrderMark))
            m_marks.push_back(start);
        bool hasEscapes = false;
        for (;;) {
            skipPlain();
            if (atEnd())
                fail("unterminated string");
            if (byte() == '"')
                break;
            if (byte() < 0x20)
                failControl();
            if (byte() == '\\') {
                escape();
                hasEscapes = true;
            } else {
                character();
            }
        }
        const QByteArrayView bytes = m_text.sliced(start, m_at++ - start);
        if (role == Role::Value || !hasEscapes)
            return bytes;
        m_unescaped.push_back(unescaped(bytes));
        return m_unescaped.back();
    }

    /// Passes the bytes that stand for themselves in a string, eight at once, so that a long string passes in a fraction of what Qt's
    /// parser takes for it. Those that stop it are a control, a quote, a backslash, and where the judge reads UTF-8, any that is not
    /// ASCII.
    void skipPlain()
    {
        constexpr std::uint64_t tops = ones * 0x80;
        // Marks with its top bit where a byte is below `bound`, at most 0x80, the first of them exactly: only a byte after it may
        // borrow, and be marked as well.
        const auto below = [](std::uint64_t bytes, unsigned char bound) { return (bytes - ones * bound) & ~bytes & tops; };
        const std::uint64_t nonAscii = m_judgesUtf8 ? tops : 0;
        for (qsizetype at = m_at;; at += 8) {
            const std::uint64_t bytes = word(at);
            // A quote, 0x22, turns into 0x20 with its bit 1, the one byte above the controls that does, and they stay below it.
            const std::uint64_t stops = below(bytes ^ (ones * 2), 0x21) | below(bytes ^ (ones * '\\'), 1) | (bytes & nonAscii);
            if (stops != 0) {
                m_at = std::min(at + std::countr_zero(stops) / 8, m_text.size());
                return;
            }
        }
    }

    /// What the letter after a backslash stands for, or 0 for a letter that begins no escape of a single character.
    static char escaped(char letter)
    {
        switch (letter) {
        case '"':
        case '\\':
        case '/': return letter;
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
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

    /// Takes a character of two to four bytes, the shortest UTF-8 for a character that is not a surrogate. The fault is the first byte
    /// that cannot begin or continue one.
    void character()
    {
        const unsigned char lead = byte();
        const int length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
        if (length == 0)
            fail("invalid UTF8 string");
        // The second byte is bound closer after a lead that could begin too long a form, a surrogate, or a character past U+10FFFF.
        unsigned char least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        unsigned char most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        for (int next = 1; next < length; ++next, least = 0x80, most = 0xBF) {
            if (++m_at == m_text.size())
                fail("unterminated string");
            if (byte() < least || byte() > most)
                fail("invalid UTF8 string");
        }
        ++m_at;
    }

    /// What the bytes of a well-formed string with escapes read as, in UTF-8. An escaped surrogate without its partner takes the three
    /// bytes that would stand for it, which no character takes, so that no two keys that read apart share their bytes.
    static QByteArray unescaped(QByteArrayView bytes)
    {
        QByteArray text;
        char16_t high = 0; // the surrogate just read, which the next may pair with
        for (qsizetype at = 0; at < bytes.size();) {
            if (bytes[at] != '\\') {
                text += bytes[at++];
                high = 0;
                continue;
            }
            char32_t point = 0;
            if (const char letter = bytes[at + 1]; letter == 'u') {
                for (const char digit : bytes.sliced(at + 2, 4))
                    point = point * 16 + hexadecimal(digit);
                at += 6;
            } else {
                point = static_cast<unsigned char>(escaped(letter));
                at += 2;
            }
            if (high && QChar::isLowSurrogate(point)) {
                text.chop(3);
                point = QChar::surrogateToUcs4(high, static_cast<char16_t>(point));
            }
            high = QChar::isHighSurrogate(point) ? static_cast<char16_t>(point) : 0;
            appendUtf8(text, point);
        }
        return text;
    }

    static void appendUtf8(QByteArray& text, char32_t point)
    {
        if (point < 0x80) {
            text += static_cast<char>(point);
            return;
        }
        const int length = point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
        static constexpr unsigned char leads[]{0, 0, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(leads[length] | point >> 6 * (length - 1));
        for (int next = length - 2; next >= 0; --next)
            text += static_cast<char>(0x80 | (point >> 6 * next & 0x3F));
    }

    /// What a well-formed string, quotes and all, reads as. Qt's parser reads it after an escape, which keeps a mark that begins it.
    static QString readAs(QByteArrayView string)
    {
        const QByteArray json = "[\"\\u0020" + string.sliced(1).toByteArray() + ']';
        return QJsonDocument::fromJson(json).array().first().toString().sliced(1);
    }

    static constexpr std::uint64_t ones = 0x0101010101010101;
    static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");

    QByteArrayView m_text;
    bool m_judgesUtf8;
    qsizetype m_at = 0;
    std::vector<qsizetype> m_marks;
    qsizetype m_objects = 0; ///< how many objects have begun
    Keys m_keys;
    std::vector<QByteArray> m_unescaped; ///< the keys with escapes, as they read, whose bytes `m_keys` views
};

/// `text` with each mark at `marks` written as its escape, which Qt's parser keeps.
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

} // namespace

QJsonValue readJson(QByteArrayView content)
{
    // Reading UTF-8 would take the judge as long as all else, and Qt's parser reads it anyway: only where the text is refused, by the
    // judge or by Qt, is it judged once more with its UTF-8, so that the first fault of all is told, at its own byte.
    const auto judgedWhole = [content] { Judge(content, Judge::Utf8::Judged).document(); };
    Judge judge(content, Judge::Utf8::LeftToQt);
    qsizetype begin = 0;
    try {
        begin = judge.document();
    } catch (const JsonFault&) {
        judgedWhole();
        throw;
    }

    QByteArray json =
        judge.marks().empty() ? QByteArray::fromRawData(content.data(), content.size()) : withEscapedMarks(content, judge.marks());
    // Qt's parser reads an object or an array alone, and skips a mark before it.
    const bool bare = content[begin] != '{' && content[begin] != '[';
    if (bare)
        json = '[' + json.sliced(begin) + ']';
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        judgedWhole();
        // The judge refuses all that Qt's parser does; were that ever not so, Qt's refusal would still stand.
        throw JsonFault{error.offset, error.errorString()};
    }
    if (bare)
        return document.array().first();
    if (document.isObject())
        return document.object();
    return document.array();
}
