#include <framework/TextInput.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>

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

/// Shows the edit's own menu, whose Paste gives what it pastes to `paste`.
void popUpMenu(const QContextMenuEvent& event, QLineEdit& edit, const std::function<void()>& paste)
{
    QMenu* menu = edit.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
            action->disconnect(&edit);
            QObject::connect(action, &QAction::triggered, &edit, paste);
        }
    }
    menu->popup(event.globalPos());
}

/// Line breaks, tabs and the other controls: characters that an edit of one line shows as blanks, or not at all.
const QRegularExpression& breaks()
{
    static const QRegularExpression runs(QStringLiteral(R"([\p{Cc}\p{Zl}\p{Zp}]+)"));
    return runs;
}

/// Each run of them as one blank.
QString inOneLine(const QString& text)
{
    return QString(text).replace(breaks(), QStringLiteral(" "));
}

/// Starts a step of the edit's undo, as its own paste does before and after the text. Qt starts one where the cursor moves: away and
/// back, with the selection as it was. An empty edit has nowhere to move, and clearing it starts one.
void startUndoStep(QLineEdit& edit)
{
    if (edit.text().isEmpty()) {
        edit.clear();
        return;
    }
    const int cursor = edit.cursorPosition();
    const int anchor = !edit.hasSelectedText() ? cursor : cursor == edit.selectionStart() ? edit.selectionEnd() : edit.selectionStart();
    edit.setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    edit.setSelection(anchor, cursor - anchor);
}

/// Pastes the text in one line, as the edit's own paste would paste that line.
void pasteInOneLine(QLineEdit& edit, const QString& text)
{
    if (!text.contains(breaks())) {
        edit.paste();
        return;
    }
    startUndoStep(edit);
    edit.insert(inOneLine(text));
    startUndoStep(edit);
}

} // namespace

bool isModifierKey(int key)
{
    return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr;
}

bool endsEntry(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

bool divertText(QEvent& event, QLineEdit& edit, const std::function<void(const QString&)>& take)
{
    if (edit.isReadOnly() || !edit.isEnabled())
        return false;
    if (event.type() == QEvent::ContextMenu) {
        popUpMenu(static_cast<QContextMenuEvent&>(event), edit, [take] { take(pasted()); });
    } else if (const QString text = textOf(event, edit); !text.isEmpty()) {
        take(text);
    } else {
        return false;
    }
    event.accept();
    return true;
}

bool handleInOneLine(QEvent& event, QLineEdit& edit, const std::function<bool(QEvent&)>& handle)
{
    if (edit.isReadOnly() || !edit.isEnabled())
        return handle(event);
    switch (event.type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent&>(event).matches(QKeySequence::Paste) || !pasted().contains(breaks()))
            return handle(event);
        pasteInOneLine(edit, pasted());
        break;
    case QEvent::ContextMenu:
        if (edit.contextMenuPolicy() != Qt::DefaultContextMenu)
            return handle(event);
        popUpMenu(static_cast<QContextMenuEvent&>(event), edit, [&edit] { pasteInOneLine(edit, pasted()); });
        break;
    case QEvent::MouseButtonRelease: // as Qt pastes the selection, where the system has one
        if (static_cast<QMouseEvent&>(event).button() != Qt::MiddleButton || !pasted(QClipboard::Selection).contains(breaks()))
            return handle(event);
        edit.deselect();
        edit.insert(inOneLine(pasted(QClipboard::Selection)));
        break;
    case QEvent::InputMethod: {
        auto& composed = static_cast<QInputMethodEvent&>(event);
        composed.setCommitString(inOneLine(composed.commitString()), composed.replacementStart(), composed.replacementLength());
        return handle(event);
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(event);
        edit.setFocus(Qt::MouseFocusReason); // so that leaving it ends the entry
        if (!drop.mimeData()->text().contains(breaks()))
            return handle(event);
        // As Qt hands a drop on from the window to the widget.
        QMimeData inLine;
        inLine.setText(inOneLine(drop.mimeData()->text()));
        QDropEvent copy(drop.position(), drop.possibleActions(), &inLine, drop.buttons(), drop.modifiers());
        copy.setDropAction(drop.dropAction());
        copy.setAccepted(drop.isAccepted());
        const bool handled = handle(copy);
        drop.setDropAction(copy.dropAction());
        drop.setAccepted(copy.isAccepted());
        return handled;
    }
    default: return handle(event);
    }
    event.accept();
    return true;
}
