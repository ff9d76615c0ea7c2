#include <host/FormFile.h>

#include <framework/MyDataStream.h>
#include <host/Catalogue.h>
#include <host/HostError.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr QByteArrayView magic = "ORVN";
constexpr auto checksumAlgorithm = QCryptographicHash::Sha256;

/// A file whose checksum holds, and which still holds what no form could, or is cut or garbled.
struct Damage
{
    QString reason;
};

/// The file's content without its magic number and checksum.
QByteArray readVerified(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw HostError(file.errorString());
    const QByteArray content = readWithinLimit(file, fileLimit);
    if (!content.startsWith(magic))
        throw HostError("it is not an Orvane form file");

    const qsizetype checked = content.size() - QCryptographicHash::hashLength(checksumAlgorithm);
    if (checked < magic.size() || QCryptographicHash::hash(content.first(checked), checksumAlgorithm) != content.sliced(checked))
        throw Damage{"its checksum does not match"};
    return content.first(checked).sliced(magic.size());
}

/// Throws a Damage for what no form could hold, or for data that is cut or garbled.
std::unique_ptr<Driver> readForm(QByteArray content)
{
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream stream(&buffer, MyDataStream::Loading);
    qint32 number = 0;
    quint32 version = 0;
    QByteArray hostValues;
    stream >> number >> version >> hostValues;

    if (version > currentDataVersion)
        throw HostError("it was saved by a newer version of Orvane");
    const CatalogueEntry* entry = findForm(static_cast<ENUMTYPE_FORM>(number));
    if (!entry)
        throw HostError(QString("it holds an unknown form, number %1").arg(number));

    auto driver = entry->create();
    driver->withEntries([&] {
        driver->form().Serialize(version, entry->name, stream);
        if (stream.status() != QDataStream::Ok)
            throw Damage{stream.damage()};
        if (!stream.atEnd())
            throw Damage{"more data follows the form's"};
        QJsonDocument json;
        try {
            json = readJson(hostValues);
        } catch (const JsonFault& fault) {
            throw Damage{QString("the host's values are malformed JSON at byte %1: %2").arg(fault.offset).arg(fault.reason)};
        }
        if (!json.isObject())
            throw Damage{"the host's values are not a JSON object"};
        try {
            driver->setHostValues(json.object(), Value::Source::Stored);
        } catch (const HostError& error) {
            throw Damage{error.message()};
        }
    });
    return driver;
}

/// U+FEFF, raw, and as JSON escapes it.
constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
constexpr QByteArrayView markEscape = "\\ufeff";

/// One pass over JSON text for what Qt's parser lets by, which the grammar of RFC 8259 does not, or which would change what is read:
///
/// - A key named twice in one object, of which Qt keeps one. Keys are told apart by what they read as, escapes and all.
/// - An escape that JSON has not: Qt reads "\x74" as "x74".
/// - A control character (U+0000 to U+001F) raw in a string, which JSON writes as an escape.
/// - A number with no digit before its decimal point, or none after it.
/// - A raw byte-order mark that begins a string, which Qt drops, so that a name or a text would change unseen. The pass notes each
///   mark within a string, for `readJson` to write as its escape, which Qt keeps.
///
/// All else, such as a missing comma or a string that never ends, is for Qt's parser to find: the pass follows only where a string
/// begins, and whether it is a key, as well-formed text has it. What it finds after a fault of the grammar, `readJson` never tells.
class StrictScan
{
public:
    explicit StrictScan(QByteArrayView json) : m_json(json)
    {
        qsizetype at = json.startsWith(byteOrderMark) ? byteOrderMark.size() : 0; // one before the document, which Qt skips
        for (; at < json.size() && !m_fault; ++at)
            at = step(at);
    }

    /// The first fault, if any.
    const std::optional<JsonFault>& fault() const { return m_fault; }
    /// The offset of each mark within a string, in order.
    const std::vector<qsizetype>& marks() const { return m_marks; }

private:
    /// An object or an array that has begun and not ended.
    struct Level
    {
        bool isObject;
        bool atKey; ///< whether a string that begins here is a key
        QSet<QString> keys{};
    };

    /// As deep as Qt's parser reads, which keeps the levels few.
    static constexpr std::size_t deepest = 1024;

    /// Takes the byte at `at`, and returns the offset of the last that it took with it.
    qsizetype step(qsizetype at)
    {
        switch (m_json[at]) {
        case '{':
        case '[': {
            if (m_levels.size() == deepest)
                m_fault = JsonFault{at, "too deeply nested document"};
            const bool isObject = m_json[at] == '{';
            m_levels.push_back({.isObject = isObject, .atKey = isObject});
            break;
        }
        case '}':
        case ']':
            if (!m_levels.empty())
                m_levels.pop_back();
            break;
        case ',':
            if (!m_levels.empty())
                m_levels.back().atKey = m_levels.back().isObject;
            break;
        case '.': // a number's, outside a string; Qt reads "1." and ".5" as numbers
            if (!isDigit(at - 1) || !isDigit(at + 1))
                m_fault = JsonFault{at, "illegal number"};
            break;
        case '"': {
            Level* const object = !m_levels.empty() && m_levels.back().atKey ? &m_levels.back() : nullptr;
            QString key;
            const qsizetype end = string(at, object ? &key : nullptr);
            if (object && !m_fault) {
                object->atKey = false;
                if (object->keys.contains(key))
                    m_fault = JsonFault{at, QString("the key %1 is named twice in one object").arg(quoted(key))};
                object->keys.insert(key);
            }
            return end;
        }
        default: break;
        }
        return at;
    }

    /// Takes the string that begins at `at`, reading it into `text` if that is given, and returns the offset of its closing quote, or
    /// the end of the text for a string that never ends.
    qsizetype string(qsizetype at, QString* text)
    {
        qsizetype raw = ++at; // where the bytes not yet read into `text` begin
        for (; at < m_json.size() && m_json[at] != '"'; ++at) {
            const auto byte = static_cast<unsigned char>(m_json[at]);
            if (byte < 0x20) {
                m_fault = JsonFault{at, "unescaped control character U+" + QString::number(byte, 16).toUpper().rightJustified(4, u'0')};
                return at;
            }
            if (byte == 0xEF && m_json.sliced(at).startsWith(byteOrderMark)) {
                m_marks.push_back(at);
                at += byteOrderMark.size() - 1;
            } else if (byte == '\\') {
                if (text)
                    *text += utf8(m_json.sliced(raw, at - raw));
                at = escape(at, text);
                if (m_fault)
                    return at;
                raw = at + 1;
            }
        }
        if (text)
            *text += utf8(m_json.sliced(raw, at - raw));
        return at;
    }

    /// Takes the escape whose backslash is at `at`, reading it into `text` if that is given, and returns the offset of its last byte.
    qsizetype escape(qsizetype at, QString* text)
    {
        if (at + 1 == m_json.size())
            return at; // in a string that never ends
        char16_t read = 0;
        switch (const char letter = m_json[at + 1]) {
        case '"':
        case '\\':
        case '/': read = letter; break;
        case 'b': read = u'\b'; break;
        case 'f': read = u'\f'; break;
        case 'n': read = u'\n'; break;
        case 'r': read = u'\r'; break;
        case 't': read = u'\t'; break;
        case 'u': return unicodeEscape(at, text);
        default: m_fault = JsonFault{at + 1, "invalid escape sequence"}; return at + 1;
        }
        if (text)
            *text += QChar(read);
        return at + 1;
    }

    /// The same for "\u" and four hexadecimal digits, which stand for a UTF-16 code unit.
    qsizetype unicodeEscape(qsizetype at, QString* text)
    {
        char16_t unit = 0;
        for (qsizetype digit = at + 2; digit < at + 6; ++digit) {
            if (digit == m_json.size())
                return digit - 1; // in a string that never ends
            const int value = hexadecimal(m_json[digit]);
            if (value < 0) {
                m_fault = JsonFault{digit, "invalid escape sequence"};
                return digit;
            }
            unit = static_cast<char16_t>(unit * 16 + value);
        }
        if (text)
            *text += QChar(unit);
        return at + 5;
    }

    bool isDigit(qsizetype at) const { return at >= 0 && at < m_json.size() && m_json[at] >= '0' && m_json[at] <= '9'; }

    /// Unlike `QString::fromUtf8`, which drops a mark that begins the text.
    static QString utf8(QByteArrayView bytes)
    {
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(bytes);
    }

    /// The value of a hexadecimal digit, or -1 for another byte.
    static int hexadecimal(char digit)
    {
        if (digit >= '0' && digit <= '9')
            return digit - '0';
        const char lower = static_cast<char>(digit | 0x20);
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    }

    QByteArrayView m_json;
    std::vector<Level> m_levels;
    std::optional<JsonFault> m_fault;
    std::vector<qsizetype> m_marks;
};

/// Writes all of `content`. After a short write, a second one gives the reason, such as a full disk, which the first keeps to itself.
bool writeAll(QIODevice& file, QByteArrayView content)
{
    while (!content.isEmpty()) {
        const qint64 written = file.write(content.data(), content.size());
        if (written <= 0)
            return false;
        content = content.sliced(written);
    }
    return true;
}

/// A second name for the file at `path`, hidden in its folder, or the error that keeps it from one. A file system without hard links
/// gets a copy.
std::filesystem::path secondName(const std::filesystem::path& path, std::error_code& error)
{
    for (;;) {
        const std::filesystem::path name = path.parent_path() / (".orvane-" + std::to_string(QRandomGenerator::global()->generate()));
        std::filesystem::create_hard_link(path, name, error);
        if (error && error != std::errc::file_exists)
            std::filesystem::copy_file(path, name, error);
        if (error != std::errc::file_exists)
            return name;
    }
}

} // namespace

QByteArray readWithinLimit(QFile& file, const InputLimit& limit)
{
    QByteArray content;
    // A device or a pipe may hand over less than is asked, and never end.
    while (content.size() <= limit.bytes) {
        const QByteArray part = file.read(limit.bytes + 1 - content.size());
        if (part.isEmpty())
            break;
        content += part;
    }
    if (file.error() != QFileDevice::NoError)
        throw HostError(file.errorString());
    if (content.size() > limit.bytes)
        throw HostError(QString("it is larger than %1, more than any form needs").arg(limit.text));
    return content;
}

QJsonDocument readJson(const QByteArray& content)
{
    // The scan finds what Qt's parser lets by; Qt's parser checks the rest of the grammar and makes the document. It is given a copy
    // in which each byte-order mark within a string is written as its escape, since it would drop the mark itself.
    const StrictScan scan(content);
    QByteArray json = content;
    if (!scan.marks().empty()) {
        json.clear();
        qsizetype from = 0;
        for (const qsizetype mark : scan.marks()) {
            json += content.sliced(from, mark - from);
            json += markEscape;
            from = mark + byteOrderMark.size();
        }
        json += content.sliced(from);
    }

    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        // Qt counts its offset in the copy, where each escape is longer than the mark that it stands for: the offset in the text as
        // given is less by that for each mark before the fault. No fault lies within an escape, which is well-formed.
        const qsizetype longer = markEscape.size() - byteOrderMark.size();
        qsizetype marks = 0;
        while (marks < qsizetype(scan.marks().size()) && scan.marks()[marks] + marks * longer < error.offset)
            ++marks;
        const JsonFault fault{error.offset - marks * longer, error.errorString()};
        // Of Qt's fault and the scan's, the first in the text is told: past a fault, neither reads the text as it was meant.
        if (!scan.fault() || fault.offset < scan.fault()->offset)
            throw fault;
    }
    if (scan.fault())
        throw *scan.fault();
    return document;
}

PendingSave::PendingSave(Driver& driver, const QString& path) : m_path(path), m_file(path)
{
    QByteArray content = magic.toByteArray();
    QBuffer buffer(&content);
    buffer.open(QIODevice::Append);
    MyDataStream stream(&buffer, MyDataStream::Storing);
    const ENUMTYPE_FORM number = driver.form().formNumber();
    stream << qint32{number} << quint32{currentDataVersion} << QJsonDocument(driver.hostValues()).toJson(QJsonDocument::Compact);
    driver.withEntries([&] { driver.form().Serialize(currentDataVersion, findForm(number)->name, stream); });
    try {
        readForm(content.sliced(magic.size()));
    } catch (const Damage& damage) {
        throw HostError(QString("cannot save %1: %2").arg(shown(path), damage.reason));
    }
    content += QCryptographicHash::hash(content, checksumAlgorithm);
    if (content.size() > fileLimit.bytes)
        throw HostError(QString("cannot save %1: it would be larger than %2, which no file may be").arg(shown(path), fileLimit.text));

    // The new file takes the old one's place, which must not happen to a device or a pipe.
    if (const QFileInfo old(path); old.exists() && !old.isFile())
        throw HostError(QString("cannot save %1: it is not an ordinary file").arg(shown(path)));
    if (!m_file.open(QIODevice::WriteOnly) || !m_file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || !writeAll(m_file, content) ||
        !m_file.flush())
        throw HostError(QString("cannot save %1: %2").arg(shown(path), m_file.errorString()));
}

void PendingSave::commit(const std::function<void()>& then)
{
    // Until `then` is done, the old file has a second name in its folder, under which it can take its place again. Its place is the
    // file that a link leads to, as for QSaveFile.
    const QString old = QFileInfo(m_path).canonicalFilePath();
    const std::filesystem::path place(QFile::encodeName(old).toStdString());
    std::filesystem::path kept;
    std::error_code error;
    if (then && !old.isEmpty()) {
        kept = secondName(place, error);
        if (error)
            throw HostError(QString("cannot save %1: %2").arg(shown(m_path), QString::fromStdString(error.message())));
    }
    if (!m_file.commit()) {
        std::filesystem::remove(kept, error);
        throw HostError(QString("cannot save %1: %2").arg(shown(m_path), m_file.errorString()));
    }
    try {
        if (then)
            then();
    } catch (...) {
        if (kept.empty())
            QFile::remove(m_path);
        else
            std::filesystem::rename(kept, place, error);
        throw;
    }
    std::filesystem::remove(kept, error);
}

std::unique_ptr<Driver> loadForm(const QString& path)
{
    try {
        return readForm(readVerified(path));
    } catch (const HostError& error) {
        throw HostError(QString("cannot open %1: %2").arg(shown(path), error.message()));
    } catch (const Damage& damage) {
        throw HostError(QString("cannot open %1: it is damaged: %2").arg(shown(path), damage.reason));
    }
}
