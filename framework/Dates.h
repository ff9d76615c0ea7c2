#pragma once

#include <QDateTime>

/// The dates that a field may hold, on every path: typed into an edit, given in a request, or read from a file. The edits show and
/// take each of them, and "yyyy-MM-dd" writes each in four digits.
namespace DateRange {
inline constexpr int firstYear = 1;
inline constexpr int lastYear = 9999;

inline QDate first()
{
    return {firstYear, 1, 1};
}

inline QDate last()
{
    return {lastYear, 12, 31};
}

/// Also true for no date.
inline bool holds(QDate date)
{
    return date.isNull() || (date >= first() && date <= last());
}
/// The date `years` on, where the range holds it; a date that the range cannot advance so far stays as it is, so that what a
/// roll-over makes is still a date that a field may hold.
inline QDate addYears(QDate date, int years)
{
    const QDate advanced = date.addYears(years);
    return holds(advanced) ? advanced : date;
}
} // namespace DateRange

/// A date and time as the wall clock shows them, which no time zone shifts or leaves out. Every date-time that becomes a field's value
/// is made so, and so compares with the others as the clocks read. A null date keeps its time, as `QDateTime::setDate` does.
inline QDateTime wallClock(QDate date, QTime time)
{
    return {date, time, Qt::UTC};
}

inline QDateTime wallClock(const QDateTime& time)
{
    return wallClock(time.date(), time.time());
}
