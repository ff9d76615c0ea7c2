#include <framework/TypedDate.h>

#include <QRegularExpression>

namespace {

enum Section { Year, Month, Day, Hour, Minute, Second };

constexpr QLatin1String separators(R"([-/.,:T\s]*)");

int widthOf(int section)
{
    return section == Year ? 4 : 2;
}

int startOf(int section)
{
    return section == Year ? 0 : 2 + 3 * section;
}

/// Keys that begin with a year are a whole date, whichever section was picked. A year is told from the sections after it by its
/// digits: more than four, or three or four that a separator ends, or four that no month begins, as in "2025".
bool beginsWithYear(const QString& keys)
{
    static const QRegularExpression leadingRun(QString("^%1([0-9]+)(%1)").arg(separators));
    const QRegularExpressionMatch run = leadingRun.match(keys);
    const qsizetype digits = run.capturedLength(1);
    constexpr int months = 12;
    return digits > widthOf(Year) || (digits > 2 && run.capturedLength(2) > 0) ||
           (digits == widthOf(Year) && run.captured(1).left(2).toInt() > months);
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
    const bool isPart = m_picked && (m_picked == Year || !beginsWithYear(keys));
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
    return date().isValid() && (m_shown.size() <= Hour || time().isValid());
}

QDate TypedDate::date() const
{
    const Reading reading = read();
    const auto number = [&reading](Section section) { return reading.sections.value(section).toInt(); };
    // A year is taken in the four digits that the edits show, which hold every year of the range: "25" is a year half typed, which a
    // hurried hand means as 2025, and never the year 25.
    const bool isYearWhole = reading.sections.value(Year).size() == widthOf(Year);
    return reading.breaksOff || !isYearWhole ? QDate() : QDate(number(Year), number(Month), number(Day));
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
