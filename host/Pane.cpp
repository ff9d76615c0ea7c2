#include <host/Pane.h>

#include <QApplication>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int frameWidth = 2;

} // namespace

Pane::Pane(const QString& name, QWidget* content, std::function<QWidget*()> landing)
    : m_landing(landing ? std::move(landing) : [content] { return content; })
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(frameWidth, frameWidth, frameWidth, frameWidth);
    layout->addWidget(content);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (const bool lit = isAncestorOf(now); lit != m_lit) {
            m_lit = lit;
            update();
        }
    });
}

Pane::~Pane()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr); // as its content goes, the focus moves
}

void Pane::move(const QList<Pane*>& panes, int step)
{
    const QWidget* focus = QApplication::focusWidget();
    const auto count = static_cast<int>(panes.size());
    int at = step > 0 ? -1 : 0; // from outside them all, to the first or the last
    for (int index = 0; index < count; ++index)
        if (panes[index]->isAncestorOf(focus))
            at = index;
    panes[((at + step) % count + count) % count]->m_landing()->setFocus(Qt::ShortcutFocusReason);
}

void Pane::paintEvent(QPaintEvent* /*event*/)
{
    if (!m_lit)
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), frameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(frameWidth / 2.0, frameWidth / 2.0, -frameWidth / 2.0, -frameWidth / 2.0));
}
