#include <host/FormFile.h>

#include <framework/MyDataStream.h>
#include <host/Catalogue.h>
#include <host/HostError.h>
#include <host/Json.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>

#include <fcntl.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/statfs.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr QByteArrayView magic = "ORVN";
constexpr auto checksumAlgorithm = QCryptographicHash::Sha256;

/// A file whose checksum holds, and which still holds what no form could, or is cut or garbled.
struct Damage
{
    QString reason;
};

/// A form file's content without its magic number and checksum.
QByteArray verified(const QByteArray& content)
{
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

/// The saved form's bytes. Throws for a form that holds what no entry could, since the file would not open.
QByteArray savedForm(Driver& driver, const QString& path)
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
        throw cannotSave(path, damage.reason);
    }
    content += QCryptographicHash::hash(content, checksumAlgorithm);
    if (content.size() > fileLimit.bytes)
        throw cannotSave(path, QString("it would be larger than %1, which no file may be").arg(fileLimit.text));
    return content;
}

#ifdef __linux__
/// Whether the file system keeps its inode numbers from one mount to the next. FAT and exFAT make them at each mount, as file systems
/// through FUSE may, which also have another device number at each mount where they have no block device.
bool numbersOutliveTheMount(const struct statfs& fileSystem)
{
    return fileSystem.f_type != MSDOS_SUPER_MAGIC && fileSystem.f_type != EXFAT_SUPER_MAGIC && fileSystem.f_type != FUSE_SUPER_MAGIC;
}
#endif

/// The same of the file open as `file`, and the same where its file system cannot be looked at.
bool numbersOutliveTheMount([[maybe_unused]] int file)
{
#ifdef __linux__
    struct statfs fileSystem = {};
    return ::fstatfs(file, &fileSystem) != 0 || numbersOutliveTheMount(fileSystem);
#else
    return true;
#endif
}

/// The same of the file at the path, through links.
bool numbersOutliveTheMount([[maybe_unused]] const QByteArray& name)
{
#ifdef __linux__
    struct statfs fileSystem = {};
    return ::statfs(name.constData(), &fileSystem) != 0 || numbersOutliveTheMount(fileSystem);
#else
    return true;
#endif
}

/// The version of a file of that status, known by its device and inode number only where they outlive the mount.
FileVersion versionOf(const struct stat& status, bool numbered)
{
#ifdef __APPLE__
    const timespec& modified = status.st_mtimespec;
#else
    const timespec& modified = status.st_mtim;
#endif
    return {numbered ? status.st_dev : 0, numbered ? status.st_ino : 0, status.st_size, modified.tv_sec, modified.tv_nsec};
}

} // namespace

std::optional<FileVersion> versionAt(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0)
        return std::nullopt;
    return versionOf(status, numbersOutliveTheMount(name));
}

FileVersion openToRead(QFile& file, const QString& path, Readable readable)
{
    const auto mayRead = [readable](const struct stat& status) {
        return readable == Readable::OrdinaryFile ? S_ISREG(status.st_mode) : !S_ISSOCK(status.st_mode) && !S_ISDIR(status.st_mode);
    };
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    // A look first, since opening a pipe lets a writer that waits for its reader go on, to find none once it is refused.
    if (::stat(name.constData(), &status) == 0 && !mayRead(status))
        throw HostError("it is not an ordinary file");
    // Where an ordinary file alone may be read, what takes its place after the look opens at once all the same, and is refused then.
    const int opened = ::open(name.constData(), O_RDONLY | O_CLOEXEC | (readable == Readable::OrdinaryFile ? O_NONBLOCK : 0));
    if (opened < 0)
        throw HostError(qt_error_string(errno)); // in Qt's words, as a failed read has its reason
    if (::fstat(opened, &status) != 0 || !mayRead(status)) {
        ::close(opened);
        throw HostError("it is not an ordinary file");
    }
    if (!file.open(opened, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened);
        throw HostError(file.errorString());
    }
    return versionOf(status, numbersOutliveTheMount(opened));
}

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

PendingSave::PendingSave(Driver& driver, const QString& path) : FileReplacement(path, savedForm(driver, path)) {}

FileVersion saveForm(Driver& driver, const QString& path)
{
    const struct stat written = PendingSave(driver, path).commit();
    return versionOf(written, numbersOutliveTheMount(QFile::encodeName(path)));
}

LoadedForm loadForm(const QString& path, Readable readable)
{
    try {
        QFile file;
        const FileVersion version = openToRead(file, path, readable);
        return {readForm(verified(readWithinLimit(file, fileLimit))), version};
    } catch (const HostError& error) {
        throw HostError(QString("cannot open %1: %2").arg(shown(path), error.message()));
    } catch (const Damage& damage) {
        throw HostError(QString("cannot open %1: it is damaged: %2").arg(shown(path), damage.reason));
    }
}
