#pragma once

#include <QStatusBar>

#include <functional>

/// What there is to say of an entry, and the name of its line without its closing punctuation.
struct Notice
{
    Notice() = default;
    Notice(const QString& name, const QString& text);

    /// "Name: text", or the text alone.
    QString line() const;

    QString name;
    QString text;
};

/// Goes before the notices of the entries that stand refused.
QString refusedCount(qsizetype count);

/// One line that says what became of the latest entry, and then what stays refused, latest first. Where it runs out of room it shortens
/// the entries' names, and keeps what there is to say of the latest.
class StatusLine : public QStatusBar
{
public:
    /// An empty latest notice and no refusals clear the line.
    void showNotices(const Notice& latest, const QList<Notice>& refused);
    /// The line as it is painted at the present width: the message, of which the older refusals give their names alone.
    QString shownLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Detail {
        Whole, ///< every notice with all that it says
        Brief, ///< the older refusals by their names alone
        Gist,  ///< and the others by the first sentence of what they say
    };
    /// The line's parts, one for each notice, with each name as `shown` gives it.
    QStringList parts(const std::function<QString(const QString&)>& shown, Detail detail) const;

    QList<Notice> m_notices; ///< the latest entry's, if it has one, and then the refusals
    qsizetype m_refusedCount = 0;
};
