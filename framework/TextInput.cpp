#include <framework/TextInput.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace {

QString pasted(QClipboard::Mode mode = QClipboard::Clipboard)
{
    return QGuiApplication::clipboard()->text(mode);
}

QString textOf(QEvent& event, QLineEdit& edit)
{
    switch (event.type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<QKeyEvent&>(event);
        if (key.matches(QKeySequence::Paste))
            return pasted();
        const QString text = key.text();
        return !text.isEmpty() && text.front().isPrint() && !key.modifiers().testFlag(Qt::ControlModifier) ? text : QString();
    }
    case QEvent::InputMethod: return static_cast<QInputMethodEvent&>(event).commitString();
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent&>(event).button() == Qt::MiddleButton ? pasted(QClipboard::Selection) : QString();
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(event);
        drop.setDropAction(Qt::CopyAction);
        edit.setFocus(Qt::MouseFocusReason); // so that leaving it ends the entry
        return drop.mimeData()->text();
    }
    default: return {};
    }
}

} // namespace

bool endsEntry(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

bool divertText(QEvent& event, QLineEdit& edit, const std::function<void(const QString&)>& take)
{
    if (edit.isReadOnly() || !edit.isEnabled())
        return false;
    if (event.type() == QEvent::ContextMenu) {
        QMenu* menu = edit.createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
                action->disconnect(&edit);
                QObject::connect(action, &QAction::triggered, &edit, [take] { take(pasted()); });
            }
        }
        menu->popup(static_cast<QContextMenuEvent&>(event).globalPos());
    } else if (const QString text = textOf(event, edit); !text.isEmpty()) {
        take(text);
    } else {
        return false;
    }
    event.accept();
    return true;
}
