#include <framework/Clock.h>

namespace {
QDateTime stoppedAt;
}

QDateTime Clock::now()
{
    return stoppedAt.isValid() ? stoppedAt : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

void Clock::set(const QDateTime& time)
{
    stoppedAt = time;
}
