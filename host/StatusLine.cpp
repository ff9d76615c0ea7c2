#include <host/StatusLine.h>

#include <QPainter>

#include <algorithm>

namespace {

constexpr QMargins margins(6, 0, 20, 0); // clear of the size grip
const QString separator = QStringLiteral(" · ");
const QString ellipsis = QStringLiteral("…");

} // namespace

Notice::Notice(const QString& name, const QString& text) : name(name.simplified()), text(text)
{
    while (this->name.endsWith(u':') || this->name.endsWith(u'.') || this->name.endsWith(u'?'))
        this->name.chop(1);
}

QString Notice::line() const
{
    return name.isEmpty() ? text : name + ": " + text;
}

QString refusedCount(qsizetype count)
{
    return count == 1 ? StatusLine::tr("1 entry is not as typed") : StatusLine::tr("%1 entries are not as typed").arg(count);
}

void StatusLine::showNotices(const Notice& latest, const QList<Notice>& refused)
{
    m_notices = latest.text.isEmpty() ? refused : QList{latest} + refused;
    m_refusedCount = refused.size();
    const QStringList whole = parts([](const QString& name) { return name; });
    showMessage(whole.join(separator));
    QString tip;
    for (const QString& part : whole)
        tip += "<p>" + part.toHtmlEscaped() + "</p>";
    setToolTip(tip);
}

QStringList StatusLine::parts(const std::function<QString(const QString&)>& shown) const
{
    QStringList parts;
    for (const Notice& notice : m_notices)
        parts << Notice(shown(notice.name), notice.text).line();
    if (m_refusedCount > 0) {
        QString& firstRefused = parts[m_notices.size() - m_refusedCount];
        firstRefused = refusedCount(m_refusedCount) + " — " + firstRefused;
    }
    return parts;
}

void StatusLine::paintEvent(QPaintEvent*)
{
    const QRect room = rect() - margins;
    const QFontMetrics metrics = fontMetrics();
    const auto names = static_cast<int>(std::ranges::count_if(m_notices, [](const Notice& notice) { return !notice.name.isEmpty(); }));
    const QString shortest = parts([](const QString& name) { return name.isEmpty() ? name : ellipsis; }).join(separator);
    const int roomForNames = room.width() - metrics.horizontalAdvance(shortest) + names * metrics.horizontalAdvance(ellipsis);
    const int nameWidth = qMax(roomForNames, room.width() / 4) / qMax(names, 1);
    const QString fitted = parts([&](const QString& name) { return metrics.elidedText(name, Qt::ElideRight, nameWidth); }).join(separator);
    QPainter(this).drawText(room, Qt::AlignVCenter | Qt::TextSingleLine, metrics.elidedText(fitted, Qt::ElideRight, room.width()));
}
