/*
 * Each clock gives its stopped time while one is set, and otherwise reads the system; stopping one
 * leaves the other running.
 */
#include <framework/Clock.h>

#include <framework/Dates.h>

namespace {
QDateTime stoppedAt;
std::optional<Clock::Steady> steadyStoppedAt;
} // namespace

QDateTime Clock::now()
{
    // An invalid time, not only a null one, counts as running.
    return wallClock(stoppedAt.isValid() ? stoppedAt : QDateTime::currentDateTime());
}

QDate Clock::today()
{
    return now().date();
}

void Clock::set(const QDateTime& time)
{
    stoppedAt = time;
}

Clock::Steady Clock::steady()
{
    return steadyStoppedAt.value_or(std::chrono::steady_clock::now());
}

void Clock::setSteady(std::optional<Steady> time)
{
    steadyStoppedAt = time;
}
