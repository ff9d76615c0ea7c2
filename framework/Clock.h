#pragma once

#include <framework/Export.h>

#include <QDateTime>

/// The one source of "now".
namespace Clock {

/// The local time on the wall clock, as the fields hold date-times.
KELVRA_EXPORT QDateTime now();
KELVRA_EXPORT QDate today();

/// Stops the clock at `time`, for tests. A null time returns to the system clock.
KELVRA_EXPORT void set(const QDateTime& time);

} // namespace Clock
