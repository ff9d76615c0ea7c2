#pragma once

#include <QDateTime>
#include <QStringList>

#include <optional>

/// The keys typed into a date or a date and time, read as its sections from the year down. A full section ends by itself and a
/// separator ends a short one, so "20250304" and "2025/3/4" are the same date.
class TypedDate
{
public:
    /// Typed over `shown`, which is in `format`: over all of it, or from the section that the user has picked.
    TypedDate(const QString& format, const QString& shown, std::optional<int> picked);

    /// As if what `shown` has in front of the cursor had just been typed.
    static TypedDate upTo(const QString& format, const QString& shown, int cursor);

    /// Takes back the last key that shows, which a separator does not.
    void erase();

    /// Whether the keys make a date, and a time that the clocks show on it.
    bool isReal() const;
    /// Whether they also fill every section, so that no more can follow.
    bool isWhole() const;
    QDate date() const;
    /// The time that was shown, until an hour is typed; what is then left out is 0.
    QTime time() const;
    /// The keys in their sections, and the position after the last of them.
    std::pair<QString, int> textAndCursor() const;

    QString keys;

private:
    struct Reading
    {
        QStringList sections; ///< empty when the keys do not fit them
        int first = 0;        ///< the sections that the keys went into
        int last = 0;
        bool breaksOff = false; ///< a run of digits ends within a section, so one may be missing anywhere
    };
    Reading read() const;

    QString m_format;
    QStringList m_shown;
    std::optional<int> m_picked;
};
