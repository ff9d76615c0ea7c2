#include <host/FormFile.h>

#include <framework/MyDataStream.h>
#include <host/Catalogue.h>
#include <host/HostError.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>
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
        QJsonParseError error{};
        const QJsonDocument json = readJson(hostValues, error);
        if (stream.status() != QDataStream::Ok)
            throw Damage{stream.damage().isEmpty() ? QString("its data ends early") : stream.damage()};
        if (!stream.atEnd())
            throw Damage{"more data follows the form's"};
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

QJsonDocument readJson(const QByteArray& content, QJsonParseError& error)
{
    // A raw mark past the document's first bytes is read as its escape, which stands for it in a string and is refused, as the raw mark
    // is, anywhere else; but not after a backslash of its own, where JSON refuses it.
    constexpr QByteArrayView mark = "\xEF\xBB\xBF";
    constexpr QByteArrayView escape = "\\ufeff";
    QByteArray json;
    std::vector<qsizetype> escapes; // where each one begins in `json`
    qsizetype from = content.startsWith(mark) ? mark.size() : 0;
    json += content.first(from);
    for (qsizetype at = 0; (at = content.indexOf(mark, from)) >= 0; from = at + mark.size()) {
        json += content.sliced(from, at - from);
        qsizetype backslashes = 0;
        while (backslashes < at && content[at - 1 - backslashes] == '\\')
            ++backslashes;
        if (backslashes % 2 == 1) {
            json += mark;
            continue;
        }
        escapes.push_back(json.size());
        json += escape;
    }
    json += content.sliced(from);

    QJsonDocument document = QJsonDocument::fromJson(json, &error);
    const auto before = std::lower_bound(escapes.begin(), escapes.end(), error.offset) - escapes.begin();
    const qsizetype longer = escape.size() - mark.size();
    if (before > 0 && error.offset < escapes[before - 1] + escape.size()) // within an escape: at its mark
        error.offset = static_cast<int>(escapes[before - 1] - (before - 1) * longer);
    else
        error.offset -= static_cast<int>(before * longer);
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

void PendingSave::commit()
{
    if (!m_file.commit())
        throw HostError(QString("cannot save %1: %2").arg(shown(m_path), m_file.errorString()));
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
