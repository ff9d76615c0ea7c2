#include <framework/TypedDate.h>

#include <QRegularExpression>

namespace {

enum Section { Year, Month, Day, Hour, Minute, Second };

constexpr QLatin1String separators(R"([-/.,:T\s]*)");
constexpr int earliestYear = 1753; // Qt's editors hold no earlier one

int widthOf(int section)
{
    return section == Year ? 4 : 2;
}

int startOf(int section)
{
    return section == Year ? 0 : 2 + 3 * section;
}

} // namespace

TypedDate::TypedDate(const QString& format, const QString& shown, std::optional<int> picked) : m_format(format), m_picked(picked)
{
    for (int section = Year; startOf(section) < format.size(); ++section)
        m_shown << shown.mid(startOf(section), widthOf(section));
}

TypedDate TypedDate::upTo(const QString& format, const QString& shown, int cursor)
{
    TypedDate typed(format, shown, Year);
    typed.keys = shown.left(cursor);
    for (int section = Year; section < typed.m_shown.size() && startOf(section) < cursor; ++section)
        typed.m_shown[section].clear();
    return typed;
}

TypedDate::Reading TypedDate::read() const
{
    // Keys that begin with a year are a whole date, whichever section was picked.
    const bool isPart = m_picked && (m_picked == Year || keys.left(widthOf(Year)).toInt() < earliestYear);
    Reading reading{.sections = isPart ? m_shown : QStringList(m_shown.size()), .first = isPart ? *m_picked : Year};

    QString pattern = separators;
    for (int section = reading.first; section < m_shown.size(); ++section)
        pattern += QString("([0-9]{0,%1}+)").arg(widthOf(section)) + separators;
    const QRegularExpressionMatch match = QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(keys);
    if (!match.hasMatch())
        return {};

    for (int group = 1; match.capturedLength(group) > 0; ++group) {
        reading.last = reading.first + group - 1;
        reading.sections[reading.last] = match.captured(group);
        if (match.capturedLength(group) < widthOf(reading.last) && group > 1 && match.capturedStart(group) == match.capturedEnd(group - 1))
            reading.breaksOff = true;
    }
    for (int section = Hour; section < m_shown.size() && reading.last < Hour; ++section)
        reading.sections[section] = m_shown[section];
    return reading;
}

void TypedDate::erase()
{
    static const QRegularExpression lastKey("." + separators + "$");
    keys.remove(lastKey);
}

bool TypedDate::isWhole() const
{
    const Reading reading = read();
    return isReal() && reading.first == Year && reading.last == m_shown.size() - 1 &&
           reading.sections.last().size() == widthOf(reading.last);
}

bool TypedDate::isReal() const
{
    if (m_shown.size() <= Hour)
        return date().isValid();
    const QDateTime moment(date(), time());
    return moment.isValid() && moment.time() == time();
}

QDate TypedDate::date() const
{
    const Reading reading = read();
    const auto number = [&reading](Section section) { return reading.sections.value(section).toInt(); };
    return reading.breaksOff || number(Year) < earliestYear ? QDate() : QDate(number(Year), number(Month), number(Day));
}

QTime TypedDate::time() const
{
    const QStringList sections = read().sections;
    return {sections.value(Hour).toInt(), sections.value(Minute).toInt(), sections.value(Second).toInt()};
}

std::pair<QString, int> TypedDate::textAndCursor() const
{
    const Reading reading = read();
    if (reading.sections.isEmpty())
        return {keys, keys.size()};
    QString text = m_format;
    for (int section = Year; section < reading.sections.size(); ++section)
        text.replace(startOf(section), widthOf(section), reading.sections[section].leftJustified(widthOf(section), u'_'));
    return {text, startOf(reading.last) + reading.sections[reading.last].size()};
}
