#include <framework/Numbers.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double smallestDivisor = 1e-9;
constexpr int trustedDecimals = 7;

/// Adds one to the last digit of a number such as "19.99".
void increment(QByteArray& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit == '9') {
            *digit = '0';
        } else if (*digit != '.') {
            ++*digit;
            return;
        }
    }
    digits.prepend('1');
}

} // namespace

double div(double a, double b, double fallback)
{
    return std::abs(b) < smallestDivisor ? fallback : a / b;
}

QString roundedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);

    // The second rounding works on decimal digits, where a half is exactly a half.
    QByteArray digits = QByteArray::number(std::abs(value), 'f', trustedDecimals);
    const qsizetype kept = digits.size() - trustedDecimals + std::clamp(decimals, 0, trustedDecimals);
    const bool roundsUp = kept < digits.size() && digits.at(kept) >= '5';
    digits.truncate(kept);
    if (digits.endsWith('.'))
        digits.chop(1);
    if (roundsUp)
        increment(digits);

    if (value < 0 && std::any_of(digits.cbegin(), digits.cend(), [](char digit) { return digit > '0'; }))
        digits.prepend('-');
    return QString::fromLatin1(digits);
}
