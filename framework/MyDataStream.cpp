/*
 * Carries stored form data in a fixed binary layout and keeps the first reason why it cannot be
 * read.
 */
#include <framework/MyDataStream.h>

MyDataStream::MyDataStream(QIODevice* device, Direction direction) : QDataStream(device), m_direction(direction)
{
    setVersion(QDataStream::Qt_6_0);
    setByteOrder(QDataStream::LittleEndian);
}

int MyDataStream::Read(void* buffer, int count)
{
    const auto read = static_cast<int>(readRawData(static_cast<char*>(buffer), count));
    if (read != count)
        setStatus(ReadPastEnd);
    return qMax(read, 0);
}

void MyDataStream::setDamaged(const QString& reason)
{
    if (m_damage.isEmpty())
        m_damage = reason;
    // QDataStream keeps its first error until it is reset, so after a short read the status stays
    // ReadPastEnd.
    setStatus(ReadCorruptData);
}

void CMemoryBlock::WriteToT1013Archive(MyDataStream& stream) const
{
    const auto length = static_cast<qint32>(bytes.size());
    stream << length;
    stream.writeRawData(bytes.constData(), length);
}
