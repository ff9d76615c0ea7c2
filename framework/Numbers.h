#pragma once

#include <framework/Export.h>

#include <QString>

/// An amount of this magnitude or more is never taken as an entry: a double could no longer hold its cents.
inline constexpr double amountLimit = 1e13;

/// `a / b`, or `fallback` when `b` is too close to zero to divide by.
KELVRA_EXPORT double div(double a, double b, double fallback);

/// The only place where an amount is rounded: first to seven decimals, which removes binary noise, then half away from zero to
/// `decimals` (at most seven). Gives "-1234.50" in every locale, and never "-0.00".
KELVRA_EXPORT QString roundedText(double value, int decimals);
