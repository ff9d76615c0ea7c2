#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

inline constexpr double s_amount_tolerance = 0.009;

// Tests that overlook a difference of less than the tolerance.

inline bool isZero(double amount)
{
    return std::abs(amount) < s_amount_tolerance;
}

inline bool exceeds(double amount, double other)
{
    return amount - other >= s_amount_tolerance;
}

inline bool isPositive(double amount)
{
    return exceeds(amount, 0);
}

inline bool isNegative(double amount)
{
    return exceeds(0, amount);
}

// The arithmetic of printed lines. These compare exactly.

/// "If negative, enter 0."
inline double atLeastZero(double amount)
{
    return amount < 0 ? 0 : amount;
}

/// "Whichever is less."
template <class... More> double lesserOf(double first, double second, const More&... more)
{
    return std::min({first, second, static_cast<double>(more)...});
}

/// "Whichever is more."
inline double greaterOf(double first, double second)
{
    return std::max(first, second);
}

/// A claim that is the most that is allowed, unless the user overwrites it with less. Never negative.
inline double claimUpTo(double most, bool overwritten, double entry)
{
    return atLeastZero(overwritten ? lesserOf(entry, most) : most);
}

/// Adds amounts in order, or one column of rows: `sum(shelters, &Shelter::amount)`.
template <class Rows, class Column = std::identity> double sum(const Rows& rows, Column column = {})
{
    double total = 0;
    for (const auto& row : rows)
        total += std::invoke(column, row);
    return total;
}
