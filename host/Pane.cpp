#include <host/Pane.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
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
    // Qt gives a click's focus to the nearest widget, up from the one clicked, that takes the focus by a click: from a scroll bar, to its
    // area. So an area that takes it by a click alone takes none itself, and its view gives it the focus as it is clicked.
    QList<QAbstractScrollArea*> areas = content->findChildren<QAbstractScrollArea*>();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(content))
        areas << area;
    for (QAbstractScrollArea* area : std::as_const(areas)) {
        if (area->focusPolicy() == Qt::ClickFocus) {
            area->setFocusPolicy(Qt::NoFocus);
            area->viewport()->installEventFilter(this);
        }
    }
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
    QWidget* landing = panes[((at + step) % count + count) % count]->m_landing();
    landing->setFocus(Qt::ShortcutFocusReason);
    // A list tells a screen reader of the row that it makes current as it takes the focus before Qt tells of the list's own focus,
    // and the reader then reads the list alone. Told once more, the row is read too: in a list of one row, no key moves to another.
    if (const auto* list = qobject_cast<QAbstractItemView*>(landing);
        list && list->hasFocus() && list->currentIndex().isValid() && QAccessible::isActive()) {
        QAccessibleEvent focus(landing, QAccessible::Focus);
        focus.setChild(list->currentIndex().row());
        QAccessible::updateAccessibility(&focus);
    }
}

// As Qt gives the focus for a click that the window system tells of: on a press of any button, and on a double click.
bool Pane::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) && event->spontaneous())
        static_cast<QWidget*>(watched)->parentWidget()->setFocus(Qt::MouseFocusReason);
    return QWidget::eventFilter(watched, event);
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
