#include <framework/Clock.h>

#include <framework/Dates.h>

namespace {
QDateTime stoppedAt;
}

QDateTime Clock::now()
{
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
