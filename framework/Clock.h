#pragma once

#include <framework/Export.h>

#include <QDateTime>

#include <chrono>
#include <optional>

/// The one source of "now".
namespace Clock {

/// The local time on the wall clock, as the fields hold date-times.
KELVRA_EXPORT QDateTime now();
KELVRA_EXPORT QDate today();

/// Stops the clock at `time`, for tests. A null time returns to the system clock.
KELVRA_EXPORT void set(const QDateTime& time);

/// The time that passes, which no change of the wall clock moves: for how long the user has been still.
using Steady = std::chrono::steady_clock::time_point;
KELVRA_EXPORT Steady steady();

/// Stops the steady clock at `time`, for tests, which move it on as they please. None returns to the system clock.
KELVRA_EXPORT void setSteady(std::optional<Steady> time);

} // namespace Clock
