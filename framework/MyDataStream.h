#pragma once

#include <framework/Export.h>

#include <QByteArray>
#include <QDataStream>
#include <QString>

/// The stream of stored form data: little-endian, and the same under every version of Qt.
class KELVRA_EXPORT MyDataStream : public QDataStream
{
public:
    enum Direction { Storing, Loading };

    MyDataStream(QIODevice* device, Direction direction);

    bool IsLoading() const { return m_direction == Loading; }
    /// Returns the number of bytes read. A short read sets the status.
    int Read(void* buffer, int count);

    /// Marks the data as damaged, for the reason given first, such as "fld_3 must be less than 1e13 in size".
    void setDamaged(const QString& reason);
    /// Why the data cannot be read: the reason first given to `setDamaged`, or else, after a short read, that it ends early. Empty while
    /// the status is Ok.
    QString damage() const { return m_damage.isEmpty() && status() != Ok ? QStringLiteral("the data ends early") : m_damage; }

private:
    Direction m_direction;
    QString m_damage;
};

/// Raw bytes that a form stores after its fields.
class KELVRA_EXPORT CMemoryBlock
{
public:
    void Init() { bytes.clear(); }
    /// Writes the length, as a signed 32-bit number, and then the bytes.
    void WriteToT1013Archive(MyDataStream& stream) const;

    QByteArray bytes;
};
