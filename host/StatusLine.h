#pragma once

#include <QStatusBar>

#include <limits>

/// What there is to say of an entry, and the name of its line without its closing punctuation.
struct Notice
{
    Notice() = default;
    Notice(const QString& name, const QString& text) : Notice({}, name, text) {}
    Notice(const QString& place, const QString& name, const QString& text);

    /// "Place, name", or the name alone.
    QString fullName() const;
    /// "Place, name: text", or the text alone.
    QString line() const;

    QString place; ///< the page or the panel, where the name alone would not find the entry
    QString name;
    QString text;
    bool held = false; ///< it tells what an edit cannot show of its field, which no entry has changed
};

/// Goes before the notices of the entries that stand refused, or that cannot show what they hold: how many there are of each.
QString refusedCount(const QList<Notice>& refused);

/// One line that says what became of the latest entry, and then what stays refused, latest first. Where it runs out of room, it
/// shortens first the older refusals, then the captions of the latest notices, then drops the remark's explanation and the count, and
/// then cuts what the latest refusal says from its start, so that the reason, which ends it, goes last. The place of an entry and the
/// row and column of a table's cell are not shortened; only a line too narrow for them and all the rest is cut at its end.
class StatusLine : public QStatusBar
{
public:
    /// An empty latest notice and no refusals clear the line.
    void showNotices(const Notice& latest, const QList<Notice>& refused);
    /// The line as it is painted at the present width.
    QString shownLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int unlimited = std::numeric_limits<int>::max();

    /// How far the latest notices are shortened. Each step of `shownLine` takes one more of these.
    struct Shortening
    {
        int captionRoom = unlimited; ///< in pixels, for each caption, which loses its middle
        bool explained = true;       ///< whether the latest entry's remark keeps the explanation that ends it
        bool counted = true;         ///< whether the count of refusals leads
        int textRoom = unlimited;    ///< in pixels, for what the latest refusal says, which loses its start before its reason
    };

    /// Every notice with all that it says, one a part.
    QStringList wholeParts() const;
    /// The latest entry's notice and the latest refusal's, shortened so.
    QString latest(const Shortening& shortening) const;
    /// " · " and the older refusals by their names alone, each without the start that it shares with the one before it.
    QString olderNames() const;

    QList<Notice> m_notices; ///< the latest entry's, if it has one, and then the refusals
    qsizetype m_refusedCount = 0;
};
