#include <host/FormFile.h>

#include <framework/MyDataStream.h>
#include <host/Catalogue.h>
#include <host/HostError.h>
#include <host/Json.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <filesystem>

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
        QJsonValue json;
        try {
            json = readJson(hostValues);
        } catch (const JsonFault& fault) {
            throw Damage{QString("the host's values are malformed JSON at byte %1: %2").arg(fault.offset).arg(fault.reason)};
        }
        if (!json.isObject())
            throw Damage{"the host's values are not a JSON object"};
        try {
            driver->setHostValues(json.toObject(), Value::Source::Stored);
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
