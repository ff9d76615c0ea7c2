#include <host/FormFile.h>

#include <framework/MyDataStream.h>
#include <host/Catalogue.h>
#include <host/HostError.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

constexpr QByteArrayView magic = "ORVN";
constexpr auto checksumAlgorithm = QCryptographicHash::Sha256;

/// The file's content without its magic number and checksum.
QByteArray readVerified(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw HostError(file.errorString());
    QByteArray content = file.read(magic.size());
    if (content != magic)
        throw HostError("it is not an Orvane form file");
    content += file.readAll();

    const qsizetype checked = content.size() - QCryptographicHash::hashLength(checksumAlgorithm);
    if (checked < magic.size() || QCryptographicHash::hash(content.first(checked), checksumAlgorithm) != content.sliced(checked))
        throw HostError("it is damaged");
    return content.first(checked).sliced(magic.size());
}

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
        const QJsonDocument json = QJsonDocument::fromJson(hostValues);
        if (stream.status() != QDataStream::Ok || !stream.atEnd() || !json.isObject())
            throw HostError("it is damaged");
        driver->setHostValues(json.object());
    });
    return driver;
}

} // namespace

void saveForm(Driver& driver, const QString& path)
{
    QByteArray content = magic.toByteArray();
    QBuffer buffer(&content);
    buffer.open(QIODevice::Append);
    MyDataStream stream(&buffer, MyDataStream::Storing);
    const ENUMTYPE_FORM number = driver.form().formNumber();
    stream << qint32{number} << quint32{currentDataVersion} << QJsonDocument(driver.hostValues()).toJson(QJsonDocument::Compact);
    driver.withEntries([&] { driver.form().Serialize(currentDataVersion, findForm(number)->name, stream); });
    content += QCryptographicHash::hash(content, checksumAlgorithm);

    // The new file takes the old one's place, which must not happen to a device or a pipe.
    if (const QFileInfo old(path); old.exists() && !old.isFile())
        throw HostError(QString("cannot save %1: it is not an ordinary file").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(content) != content.size() || !file.flush() || !file.commit())
        throw HostError(QString("cannot save %1: %2").arg(path, file.errorString()));
}

std::unique_ptr<Driver> loadForm(const QString& path)
{
    try {
        return readForm(readVerified(path));
    } catch (const HostError& error) {
        throw HostError(QString("cannot open %1: %2").arg(path, error.message()));
    }
}
