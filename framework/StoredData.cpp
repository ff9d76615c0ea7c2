// A form's stored data: a 32-bit count, then for each field its name (an 8-bit length and the bytes), its kind and its value.

#include <framework/CTaxData_Form.h>
#include <framework/Dates.h>
#include <framework/MyDataStream.h>
#include <framework/Quoting.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {

using Kind = CField::Kind;

template <class Value> void write(MyDataStream& stream, const Value& value)
{
    stream << value;
}

/// The time on the wall clock, so that it reads the same in every time zone. A null date keeps its time.
void write(MyDataStream& stream, const QDateTime& value)
{
    stream << value.date() << static_cast<qint32>(value.time().msecsSinceStartOfDay());
}

template <class Value> Value read(MyDataStream& stream)
{
    Value value{};
    stream >> value;
    return value;
}

/// The day as stored, or no date, which the load then holds to the range of dates. `fault` names a day so far out that no date and
/// time can carry it: it would read as no date, and so pass.
QDate readDate(MyDataStream& stream, QString& fault)
{
    const auto day = read<qint64>(stream);
    const QDate date = QDate::fromJulianDay(day);
    const bool isCarried = wallClock(date, {0, 0}).isValid() && wallClock(date, QTime(23, 59, 59, 999)).isValid();
    if (day != QDate().toJulianDay() && !isCarried)
        fault = QString("holds Julian day %1, which is beyond every date").arg(day);
    return date;
}

/// Reads a value of the kind. Sets `fault` when what is stored is no value of the kind; whether a form may hold it, the load judges.
FieldValue readValue(MyDataStream& stream, Kind kind, QString& fault)
{
    switch (kind) {
    case Kind::Amount:
    case Kind::Percent: return read<double>(stream);
    case Kind::Choice:
    case Kind::Tick: return read<qint32>(stream);
    case Kind::Text: return CString(read<QString>(stream)); // Qt grows the text as it arrives, whatever its stored length
    case Kind::Date: return readDate(stream, fault);
    case Kind::DateTime: {
        const QDate date = readDate(stream, fault);
        const auto milliseconds = read<qint32>(stream);
        const QTime time = QTime::fromMSecsSinceStartOfDay(milliseconds);
        if (!time.isValid() && fault.isEmpty())
            fault = QString("holds a time of %1 milliseconds, which is not within a day").arg(milliseconds);
        return date.isNull() && milliseconds == 0 ? QDateTime() : wallClock(date, time);
    }
    }
    fault = QString("is stored as an unknown kind, %1").arg(static_cast<int>(kind));
    return {};
}

} // namespace

void CTaxData_Form::Serialize(unsigned int version, const CString&, MyDataStream& stream)
{
    if (stream.IsLoading())
        load(stream);
    else
        store(version, stream);
}

void CTaxData_Form::store(unsigned int version, MyDataStream& stream) const
{
    const auto isStored = [version](const CField* field) { return field->sinceVersion <= version; };
    stream << static_cast<quint32>(std::ranges::count_if(m_fields, isStored));
    for (CField* field : m_fields) {
        if (!isStored(field))
            continue;
        const auto nameLength = static_cast<quint8>(field->name.size());
        stream << nameLength;
        stream.writeRawData(field->name.data(), nameLength);
        stream << static_cast<quint8>(field->kind());
        visitValue(*field, [&stream](const auto& value) { write(stream, value); });
    }
}

void CTaxData_Form::load(MyDataStream& stream)
{
    // Nothing reaches a field until all is read. Former names are applied first, so that a current name wins.
    std::vector<std::pair<CField*, FieldValue>> byFormerName;
    std::vector<std::pair<CField*, FieldValue>> byName;
    std::array<char, std::numeric_limits<quint8>::max()> nameBytes{};

    for (auto left = read<quint32>(stream); left > 0 && stream.status() == QDataStream::Ok; --left) {
        const std::string_view name(nameBytes.data(), stream.Read(nameBytes.data(), read<quint8>(stream)));
        auto kind = static_cast<Kind>(read<quint8>(stream));
        QString fault;
        FieldValue value = readValue(stream, kind, fault);
        // A name that no field bears, now or formerly, is outside text, which goes into a message only quoted.
        const auto storedName = [&] {
            const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            return findField(name) || m_fieldsByFormerName.contains(name) ? text : quoted(text);
        };
        if (stream.status() != QDataStream::Ok) {
            if (!name.empty()) // without a name, the stream tells that the data ends early
                stream.setDamaged("the data ends within " + storedName());
        } else if (!fault.isEmpty()) {
            stream.setDamaged(storedName() + " " + fault);
        }
        if (stream.status() != QDataStream::Ok)
            break;

        CField* field = findField(name);
        auto& matches = field ? byName : byFormerName;
        if (!field) {
            const auto former = m_fieldsByFormerName.find(name);
            if (former == m_fieldsByFormerName.end())
                continue;
            field = former->second;
        }
        if (kind == Kind::Date && field->kind() == Kind::DateTime) {
            kind = Kind::DateTime;
            const QDate date = std::get<QDate>(value);
            value = date.isNull() ? QDateTime() : wallClock(date, {0, 0});
        }
        const QString fieldName = QString::fromStdString(field->name);
        if (kind != field->kind())
            stream.setDamaged(fieldName + " is stored as another kind");
        else if (const QString fault = existenceFault(kind, value); !fault.isEmpty())
            stream.setDamaged(fieldName + " must be " + fault);
        matches.emplace_back(field, std::move(value));
    }
    if (stream.status() != QDataStream::Ok)
        return;

    for (auto* matches : {&byFormerName, &byName}) {
        for (auto& match : *matches)
            visitValue(*match.first, [&match]<class Value>(Value& value) { value = std::get<Value>(std::move(match.second)); });
    }
}
