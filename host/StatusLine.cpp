#include <host/StatusLine.h>

#include <QPainter>

namespace {

constexpr QMargins margins(6, 0, 20, 0); // clear of the size grip

QString line(const QString& name, const QString& text)
{
    return name.isEmpty() ? text : name + ": " + text;
}

} // namespace

void StatusLine::showNotice(const QString& name, const QString& text)
{
    m_name = name.simplified();
    while (m_name.endsWith(u':') || m_name.endsWith(u'.') || m_name.endsWith(u'?'))
        m_name.chop(1);
    m_text = text;
    showMessage(line(m_name, m_text));
    setToolTip(text.isEmpty() ? text : "<p>" + currentMessage().toHtmlEscaped() + "</p>");
}

void StatusLine::paintEvent(QPaintEvent*)
{
    const QRect room = rect() - margins;
    const QFontMetrics metrics = fontMetrics();
    const int nameWidth = qMax(room.width() - metrics.horizontalAdvance(line(" ", m_text)), room.width() / 4);
    const QString fitted = line(metrics.elidedText(m_name, Qt::ElideRight, nameWidth), m_text);
    QPainter(this).drawText(room, Qt::AlignVCenter | Qt::TextSingleLine, metrics.elidedText(fitted, Qt::ElideRight, room.width()));
}
