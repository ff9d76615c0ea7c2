#include <framework/Dialogs.h>

#include <framework/Clock.h>

#include <QAccessibleWidget>
#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

/// A key, or the shortcut that a key starts past any filter of its own.
bool isKey(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut: return true;
    default: return false;
    }
}

/// The key pressed, whatever Shift makes of it: its scan code, or its name where the window system gives none. None is 0, as the
/// platforms without a keyboard of their own give (Qt's offscreen and minimal ones, whose keys a program makes), or 1, as Qt gives every
/// key on macOS, which tells it no scan code. X11 and Wayland number the keys from 8 up, Escape as 9; on Windows 1 is Escape's, which
/// is then known by its name, as Shift does not rename it.
using Key = std::pair<quint32, int>;

Key keyOf(const QKeyEvent& event)
{
    const quint32 scanCode = event.nativeScanCode();
    return scanCode > 1 ? Key{scanCode, 0} : Key{0, event.key()};
}

/// A key event as the window system made it, which Qt passes on to a widget's parents, and a popup to the widget that it serves. A
/// press's shortcut override, press and shortcut are one stroke. Key events are made on the stack, so their address tells nothing.
struct Stroke
{
    bool press = false;
    Key key;
    quint64 time = 0;
    bool operator==(const Stroke&) const = default;
};

/// What a key event shows of its key, which a copy of it keeps: a press or a release, the key's name, its text and the modifiers.
struct Face
{
    bool press = false;
    int key = 0;
    QString text;
    Qt::KeyboardModifiers modifiers;
    bool operator==(const Face&) const = default;
};

Face faceOf(const QKeyEvent& event)
{
    return {event.type() != QEvent::KeyRelease, event.key(), event.text(), event.modifiers()};
}

/// While any listener is registered on the accessibility bus, Qt's bridge takes each key press and release that the window system
/// sends as it first comes to the program, asks the listeners about it for up to a tenth of a second, and then, unless a listener kept
/// it, posts a copy of it to the same receiver: the same key, scan code, text and modifiers, but not spontaneous and without the time
/// stamp that every key of the window system has. Copies come in the order of their keys; a key that has sent none for ten times that
/// wait sends none.
bool isCopy(const QKeyEvent& event)
{
    return !event.spontaneous() && event.timestamp() == 0;
}
constexpr std::chrono::milliseconds copyWait{1000};
constexpr std::size_t copiesAwaited = 32; ///< at most, as no typist gets further ahead of the listeners

constexpr const char* heldBackLineName = "keysHeldBack";

/// The line that tells of keys held back is, to a screen reader, a notification named by its text, which it says each time the line
/// shows, after what it is saying: Orca says nothing of a label that shows, nor of a change to one that does not have the focus.
class HeldBackLine : public QAccessibleWidget
{
public:
    explicit HeldBackLine(QLabel& line) : QAccessibleWidget(&line, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<const QLabel*>(widget())->text() : QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* heldBackLineAccessible(const QString&, QObject* object)
{
    auto* line = qobject_cast<QLabel*>(object);
    return line && line->objectName() == QLatin1String(heldBackLineName) ? new HeldBackLine(*line) : nullptr;
}

/// Gives the dialog the line that tells of keys held back, below all else, whose room is kept while it is hidden.
void addHeldBackLine(QDialog& dialog)
{
    QLayout* layout = dialog.layout();
    if (!layout || dialog.findChild<QLabel*>(heldBackLineName, Qt::FindDirectChildrenOnly))
        return;
    static const bool accessible = (QAccessible::installFactory(heldBackLineAccessible), true);
    Q_UNUSED(accessible)
    auto* line = new QLabel(&dialog);
    line->setObjectName(heldBackLineName); // before its text, which makes its interface for a screen reader
    line->setText(QCoreApplication::translate("Dialogs", "Keys are held back until you stop typing."));
    QSizePolicy room = line->sizePolicy();
    room.setRetainSizeWhenHidden(true);
    line->setSizePolicy(room);
    line->hide();
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) // as Qt lays out its message boxes and file dialogs
        grid->addWidget(line, grid->rowCount(), 0, 1, -1);
    else
        layout->addWidget(line);
}

/// A key held with others, which is no key of its own: Shift pressed for the letter that it shifts is no key of a burst before it.
bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R: return true;
    default: return false;
    }
}

/// A key that types a character other than a blank, which a message box takes for a button's mnemonic without Alt.
bool typesMnemonic(const QKeyEvent& key)
{
    return !key.text().isEmpty() && key.text().front().isPrint() && !key.text().front().isSpace() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

/// A key event as it came, to be sent on later.
std::unique_ptr<QKeyEvent> copyOf(const QKeyEvent& key)
{
    auto copy = std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                                            key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
    copy->setTimestamp(key.timestamp());
    return copy;
}

/// A key press or release as the window system sends it to a window of widgets, before Qt passes it on to a widget.
bool isWindowSystemKey(const QObject& watched, const QEvent& event)
{
    return (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) && watched.inherits("QWidgetWindow");
}

using Keys = std::deque<std::unique_ptr<QKeyEvent>>;

/// Passes on to a dialog that the user's own command opened every key typed after that command, judging none. Until the dialog
/// shows, Qt gives them to the window behind; each such key is dropped there and kept for the dialog, which takes the keys kept as it
/// gets the keyboard. A listener's copy of a key is posted to the receiver of the key, which, once the dialog shows and blocks the
/// window behind, would drop it: such a copy is kept in place of its key, which the window system sent to that window, where the key
/// was typed after the command.
class TypedAhead
{
public:
    TypedAhead(QDialog& dialog, QObject& context) : m_dialog(dialog), m_context(context) {}

    /// Whether the filter drops the event, which comes to it before any other.
    bool drops(QObject& watched, const QEvent& event)
    {
        if (isWindowSystemKey(watched, event))
            return dropsAtTheWindow(static_cast<const QWindow&>(watched), static_cast<const QKeyEvent&>(event));
        if (isKey(event))
            return dropsOnItsWay(watched, event);
        if (!m_dialog.isVisible()) // a click aimed before it shows
            return event.isInputEvent();
        if (&watched == &m_dialog && event.type() == QEvent::WindowActivate) // once it has handed the keyboard to its widget
            QMetaObject::invokeMethod(
                &m_context, [this] { sendKept(); }, Qt::QueuedConnection);
        return false;
    }

    /// Gives the keys kept to a question of the dialog's own as it shows, which takes them in their order, and judges them.
    void handTo(QDialog& question)
    {
        if (QWindow* window = question.windowHandle())
            for (auto& key : std::exchange(m_forTheDialog, {}))
                QCoreApplication::postEvent(window, key.release());
    }

    /// The keys kept that follow the one that closed the dialog, in their order.
    Keys left() { return std::exchange(m_forTheDialog, {}); }

private:
    bool dropsAtTheWindow(const QWindow& window, const QKeyEvent& key)
    {
        // Those of the dialog and of a popup of its own, which passes them on, are the dialog's already.
        if (&window == m_dialog.windowHandle() || window.type() == Qt::Popup)
            return false;
        if (!key.spontaneous()) { // a listener's copy
            keepIfTypedAfterTheCommand(key);
            return true;
        }
        m_toTheWindowBehind.push_back(faceOf(key));
        return false;
    }

    /// A key on its way to a widget, its shortcut override, or its shortcut. Those of the dialog's own, or of its popup's, go on once
    /// those kept have gone in, so that no two keys swap; those of the window behind go no further, nor does a shortcut of theirs.
    /// Once the dialog has closed, the window system still sends it the rest of a run of keys, until the window behind has the
    /// keyboard: those are kept too, and go on to that window.
    bool dropsOnItsWay(QObject& watched, const QEvent& event)
    {
        const auto* widget = qobject_cast<QWidget*>(&watched);
        const bool itsOwn = widget ? widget->window() == &m_dialog || widget->window()->windowType() == Qt::Popup
                                   : m_dialog.isVisible(); // as a shortcut of its own
        if (itsOwn && m_dialog.isVisible()) {
            sendKept();
            return false;
        }
        if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) {
            const auto& key = static_cast<const QKeyEvent&>(event);
            if (itsOwn)
                m_forTheDialog.push_back(copyOf(key));
            else
                keepIfTypedAfterTheCommand(key);
        }
        return true;
    }

    /// Keeps a key that came to the window behind for the dialog, where it was typed after the command: a copy of one typed before, whose
    /// key came before the hold, is the window's, which drops it all the same.
    void keepIfTypedAfterTheCommand(const QKeyEvent& key)
    {
        const auto typed = std::ranges::find(m_toTheWindowBehind, faceOf(key));
        if (typed == m_toTheWindowBehind.end())
            return;
        m_toTheWindowBehind.erase(m_toTheWindowBehind.begin(), typed + 1);
        m_forTheDialog.push_back(copyOf(key));
        // As a listener's copy comes once the dialog has the keyboard, where none will come after it to send it on.
        if (m_dialog.isActiveWindow())
            sendKept();
    }

    /// Sends the keys kept to the dialog's window, which passes them on as those that come from the window system, one by one while
    /// it takes them: a key that closes it, or that a question of its own follows, leaves the rest to what has the keyboard next.
    void sendKept()
    {
        if (m_sending) // a key of them, which comes here as it reaches the dialog
            return;
        const QScopedValueRollback sending(m_sending, true);
        while (!m_forTheDialog.empty() && m_dialog.isVisible() && m_dialog.isActiveWindow()) {
            const std::unique_ptr<QKeyEvent> key = std::move(m_forTheDialog.front());
            m_forTheDialog.pop_front();
            if (QWindow* window = m_dialog.windowHandle())
                QCoreApplication::sendEvent(window, key.get());
        }
    }

    QDialog& m_dialog;
    QObject& m_context;                   ///< of the calls queued, which lives as long as this
    std::deque<Face> m_toTheWindowBehind; ///< the keys that the window system sent to the window behind since the command, oldest first
    Keys m_forTheDialog;                  ///< those of them kept, which the dialog has yet to take, and those past the key that closed it
    bool m_sending = false;               ///< that the keys kept are being sent
};

/// Keeps from a running dialog, whatever their receiver, the input and the keys meant for what stood before it, as `askAfresh` says.
/// A dialog that the user's own command opened starts out passing on the keys typed ahead of it; every other dialog, and that one as
/// soon as a question of its own shows, holds keys back until the keyboard is still.
class Hold : public QObject
{
public:
    enum class Mode { passingOn, holdingBack };

    Hold(QDialog& dialog, Mode mode) : m_dialog(dialog), m_mode(mode), m_typedAhead(dialog, *this)
    {
        addHeldBackLine(dialog);
        QCoreApplication::instance()->installEventFilter(this);
        m_told.setSingleShot(true);
        connect(&m_told, &QTimer::timeout, this, [this] {
            for (QLabel* line : m_dialog.findChildren<QLabel*>(heldBackLineName)) // its own, and those of the dialogs that it opened
                line->hide();
        });
    }
    ~Hold() override { QCoreApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(Hold)

    /// The keys typed ahead of the dialog that followed the one that closed it, in their order.
    Keys keysPastTheDialog() { return m_typedAhead.left(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_mode == Mode::passingOn) {
            auto* question = qobject_cast<QDialog*>(watched);
            if (event->type() != QEvent::Show || !question || question == &m_dialog || !question->isModal())
                return m_typedAhead.drops(*watched, *event);
            m_typedAhead.handTo(*question);
            m_mode = Mode::holdingBack;
        }
        return holdsBack(*watched, *event);
    }

private:
    bool holdsBack(QObject& watched, const QEvent& event)
    {
        // A key that the window system sends to a window of widgets goes on to a widget, where it is judged. So Qt's accessibility
        // bridge, whose filter may come after this one, takes it first all the same, and a screen reader hears every key, also those
        // held back, which it would otherwise take as still down.
        if (isWindowSystemKey(watched, event))
            return false;
        if (!m_dialog.isVisible())
            return event.isInputEvent() || isKey(event);
        const QEvent::Type type = event.type();
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowActivate) {
            // A popup of the dialog's own, as a name's list of completions, may take the activation as it shows where no window
            // manager gives it, and give it back: that is no dialog coming to the front.
            if (type == QEvent::WindowActivate && watched.isWidgetType() && static_cast<QWidget&>(watched).windowType() == Qt::Popup)
                m_popupActivated = true;
            else if (auto* dialog = qobject_cast<QDialog*>(&watched);
                     dialog && dialog->isModal() && !(std::exchange(m_popupActivated, false) && type == QEvent::WindowActivate)) {
                if (type == QEvent::Show)
                    addHeldBackLine(*dialog);
                startTheWait();
            }
            return false;
        }
        if (!isKey(event))
            return false;
        if (type != QEvent::Shortcut) { // which follows its press's shortcut override, and shares its fate
            const auto& key = static_cast<const QKeyEvent&>(event);
            if (isModifier(key.key()))
                return false;
            m_held = held(key);
        }
        if (m_held && type != QEvent::KeyRelease) // as the release of the key that opened the dialog is no key held back
            sayKeysAreHeldBack();
        return m_held;
    }

    void startTheWait()
    {
        m_waiting = true;
        m_lastKey = Clock::steady();
        m_down.clear(); // a key may have been let go in the window that had the keyboard meanwhile
    }

    /// A copy of a key event that passed passes too, as one stroke with it, and is not judged again. One of a key event that never came
    /// here, as the bridge's filter runs first where a listener registered after this one, is judged in its place. A release, which
    /// the bridge takes before it is judged, comes as its copy after the next press of its key where that press comes within the
    /// listeners' answer: the copy makes that press a repeat where the key was not down before it, and is the release of the press
    /// before where the key was pressed again, sooner than a repeat, which the key then owes.
    bool held(const QKeyEvent& key)
    {
        const bool copy = isCopy(key);
        const Face face = faceOf(key);
        if (copy && m_copy == face) { // the same copy at another receiver, or the copy itself after the shortcut override
            // that Qt makes for it, which has no scan code: the key down is then known by the copy's
            const Key pressed = keyOf(key);
            if (const Stroke named{true, {0, key.key()}, 0};
                face.press && m_stroke == named && pressed != named.key && m_down.contains(named.key)) {
                m_down[pressed] = m_down[m_stroke.key];
                m_down.erase(m_stroke.key);
                m_stroke.key = pressed;
            }
            return m_held;
        }
        m_copy = copy ? std::optional(face) : std::nullopt;
        if (copy && takeCopy(face))
            return false;
        const Stroke stroke{face.press, keyOf(key), key.timestamp()};
        if (copy && !face.press) {
            if (const auto down = m_down.find(stroke.key); down != m_down.end() && down->second.releasesOwed > 0) {
                --down->second.releasesOwed; // the release of the press before, judged as the key was pressed again
                return m_waiting;
            }
            heldOnFrom(stroke.key);
        }
        if (stroke != m_stroke) {
            judge(key, stroke);
            m_stroke = stroke;
            if (!m_waiting && !copy)
                awaitCopy(face, stroke.key);
        }
        return m_waiting;
    }

    /// A release seen only as its copy, where the bridge's filter runs first, came before a press of its key whose copy has yet to
    /// come: within the listeners' answer, as a held key's repeat does. That press is a repeat, and the wait starts again.
    void heldOnFrom(const Key& released)
    {
        const auto press =
            std::ranges::find_if(m_passed, [&](const Passed& passed) { return passed.face.press && passed.key == released; });
        if (press == m_passed.end())
            return;
        m_passed.erase(press);
        m_waiting = true;
    }

    void awaitCopy(const Face& face, const Key& key)
    {
        if (m_passed.size() == copiesAwaited)
            m_passed.pop_front();
        m_passed.push_back({face, key, Clock::steady()});
    }

    /// Whether a copy of that face is awaited. Those awaited before it will not come: a listener kept their keys.
    bool takeCopy(const Face& face)
    {
        const Clock::Steady now = Clock::steady();
        while (!m_passed.empty() && now - m_passed.front().at >= copyWait)
            m_passed.pop_front();
        const auto copied = std::ranges::find(m_passed, face, &Passed::face);
        if (copied == m_passed.end())
            return false;
        m_passed.erase(m_passed.begin(), copied + 1);
        return true;
    }

    /// Whether the keys wait on: a wait ends as the keyboard is still, and starts again at a repeat, at a release of a key that is not
    /// down, and at a mnemonic's character typed while the keyboard is not still.
    void judge(const QKeyEvent& key, const Stroke& stroke)
    {
        const Clock::Steady now = Clock::steady();
        const bool still = keyboardWasStill(now);
        const bool startsTheWait = stroke.press ? isRepeat(key, stroke, now) || (!still && takesAMnemonic(key)) : !letGo(stroke.key);
        m_waiting = (m_waiting && !still) || startsTheWait;
    }

    /// That no key was down, and none came, for the reading time before now, which a key comes at.
    bool keyboardWasStill(Clock::Steady now)
    {
        std::erase_if(m_down, [now](const auto& down) { return now - down.second.at >= longestRepeatDelay; }); // its release was lost
        const bool still = m_down.empty() && now - m_lastKey >= readingTime;
        m_lastKey = now;
        return still;
    }

    /// Whether a press is a repeat, and the key down from it.
    bool isRepeat(const QKeyEvent& key, const Stroke& stroke, Clock::Steady now)
    {
        const auto down = m_down.find(stroke.key);
        const bool isDown = down != m_down.end();
        // A key pressed again whose release is still to come as a copy, which a copy judged here is not: it is of a press judged
        // already, or of one whose copy was given up.
        const bool again = !isCopy(key) && isDown && now - down->second.at < shortestRepeatDelay;
        // What the window system marks as a repeat, or sends at the time of its key's release, as X does for a repeat and a tool for
        // a letter typed twice at its fastest, goes on from the press that its key was let go from, and is a repeat only once that
        // key has been down for a repeat's delay, or where that press was not seen here, as of a key held since before the dialog.
        const bool marked = key.isAutoRepeat() || (stroke.time != 0 && m_stroke == Stroke{false, stroke.key, stroke.time});
        const bool goesOn = marked && m_lastLetGo.key == stroke.key;
        const bool known = goesOn || isDown;
        const Clock::Steady since = goesOn ? m_lastLetGo.heldSince : known ? down->second.since : now;
        const bool repeat = (marked && (!known || now - since >= shortestRepeatDelay)) || (isDown && !again);
        Down& pressed = m_down[stroke.key];
        pressed.at = now;
        pressed.since = marked || repeat ? since : now;
        pressed.releasesOwed += again ? 1 : 0;
        return repeat;
    }

    /// Whether the key released was down; it is down no more.
    bool letGo(const Key& released)
    {
        const auto down = m_down.find(released);
        if (down == m_down.end())
            return false;
        m_lastLetGo = {released, down->second.since};
        m_down.erase(down);
        return true;
    }

    /// That a key's character would choose a button by its mnemonic, where the focus takes no text: not the list that a file's name
    /// pops up, which passes keys on.
    static bool takesAMnemonic(const QKeyEvent& key)
    {
        const QWidget* keyboard = QApplication::focusWidget();
        return typesMnemonic(key) && !(keyboard && keyboard->testAttribute(Qt::WA_InputMethodEnabled));
    }

    /// In the dialog in front, for as long as keys are dropped, and the reading time after.
    void sayKeysAreHeldBack()
    {
        if (QWidget* front = QApplication::activeModalWidget())
            if (auto* line = front->findChild<QLabel*>(heldBackLineName, Qt::FindDirectChildrenOnly))
                line->show();
        m_told.start(readingTime);
    }

    QDialog& m_dialog;
    Mode m_mode;
    TypedAhead m_typedAhead; ///< which passes the keys on while the mode is so
    bool m_waiting = true;   ///< for the keyboard to be still, while keys are dropped
    Clock::Steady m_lastKey;
    struct Down
    {
        Clock::Steady at;    ///< its latest event
        Clock::Steady since; ///< the press that it is held from, through the repeats that it sends
        /// The releases that it owes as copies: one for each press judged while it was down, sooner than a repeat, whose release the
        /// bridge took before it was judged here and sends after that press. Each such copy is judged no more.
        int releasesOwed = 0;
    };
    std::map<Key, Down> m_down; ///< the keys down
    struct LetGo
    {
        Key key;
        Clock::Steady heldSince;   ///< the press that it was held from
    } m_lastLetGo;                 ///< the key last let go
    Stroke m_stroke;               ///< the one last judged
    bool m_held = true;            ///< the key event last seen, which the shortcut that it starts follows
    bool m_popupActivated = false; ///< that a popup took the activation since a modal dialog was last shown, hidden or activated

    struct Passed
    {
        Face face;
        Key key;
        Clock::Steady at;
    };
    std::deque<Passed> m_passed; ///< the key events passed whose copies may come, oldest first
    std::optional<Face> m_copy;  ///< the copy last seen, which Qt passes on to one receiver after another
    QTimer m_told;
};

} // namespace

int askAfresh(QDialog& dialog, OpenedBy opener)
{
    // A file dialog of the desktop's own would take its keys where no filter sees them.
    if (auto* files = qobject_cast<QFileDialog*>(&dialog))
        files->setOption(QFileDialog::DontUseNativeDialog);
    const QPointer<QWidget> window = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    const QPointer<QWidget> entry = window ? window->focusWidget() : nullptr;
    int answer = QDialog::Rejected;
    Keys past;
    {
        Hold hold(dialog, opener == OpenedBy::command ? Hold::Mode::passingOn : Hold::Mode::holdingBack);
        QCoreApplication::processEvents(); // what is already on its way
        answer = dialog.QDialog::exec();
        past = hold.keysPastTheDialog();
    }
    // The window manager may give the keyboard to no window, as a dialog that another closes goes too.
    if (window && window->isVisible()) {
        if (!window->isActiveWindow())
            window->activateWindow();
        if (entry)
            entry->setFocus(Qt::ActiveWindowFocusReason); // which scrolls no page
        // They go on to the window once the caller is done with the answer, as the event loop turns, unless it asks a question first,
        // which holds them back.
        for (auto& key : past)
            QCoreApplication::postEvent(window->windowHandle(), key.release());
    }
    return answer;
}
