#include <host/Questions.h>

#include <host/HostError.h>

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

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

constexpr const char* heldBackLineName = "keysHeldBack";

/// Gives the dialog the line that tells of keys held back: a line of its own below all else, in the grid that Qt lays its message
/// boxes and file dialogs out in, whose room is kept while it is hidden, so that nothing moves as it comes and goes.
void addHeldBackLine(QDialog& dialog)
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid || dialog.findChild<QLabel*>(heldBackLineName, Qt::FindDirectChildrenOnly))
        return;
    auto* line = new QLabel(QCoreApplication::translate("Questions", "Keys are held back until you stop typing."), &dialog);
    line->setObjectName(heldBackLineName);
    QSizePolicy room = line->sizePolicy();
    room.setRetainSizeWhenHidden(true);
    line->setSizePolicy(room);
    line->hide();
    grid->addWidget(line, grid->rowCount(), 0, 1, -1);
}

/// A key that types a character other than a blank, which a message box takes for a button's mnemonic without Alt.
bool typesMnemonic(const QKeyEvent& key)
{
    return !key.text().isEmpty() && key.text().front().isPrint() && !key.text().front().isSpace() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

/// Keeps from a dialog, whatever their receiver, the input and the keys that were meant for what stood before it, and says so in the
/// dialog while it does. A dialog that the dialog opens in its turn, as Qt's file dialog asks before it replaces a file, is held so too.
class KeepingInputFromBefore : public QObject
{
public:
    explicit KeepingInputFromBefore(QDialog& dialog) : m_dialog(dialog)
    {
        addHeldBackLine(dialog);
        QCoreApplication::instance()->installEventFilter(this);
        m_still.setSingleShot(true);
        connect(&m_still, &QTimer::timeout, this, [this] {
            if (m_told)
                m_told->hide();
        });
    }
    ~KeepingInputFromBefore() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        delete m_dialog.findChild<QLabel*>(heldBackLineName, Qt::FindDirectChildrenOnly);
    }
    Q_DISABLE_COPY_MOVE(KeepingInputFromBefore)

    /// Until now every input event was dropped. From now, as the dialog shows, a click passes, for it is aimed; but keys are held back
    /// until the keyboard has been still for the reading time, as a burst that runs on began before the dialog could be read.
    void dialogShows()
    {
        m_flushing = false;
        m_holding = true;
        m_lastKey = Clock::now();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_flushing)
            return event->isInputEvent() || isKey(*event);
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()) {
            // As the dialog opens one in its turn, and as that one closes, the dialog that comes in front reads afresh.
            auto* other = qobject_cast<QDialog*>(watched);
            if (other && other != &m_dialog && other->isModal()) {
                if (event->type() == QEvent::Show)
                    addHeldBackLine(*other);
                dialogShows();
            }
            return false;
        }
        if (!isKey(*event))
            return false;
        // A key comes to its window before its widget, and Qt passes one that a widget leaves on to the widget's parents, as the same
        // event: it is judged once, where it first comes to a widget, and dropped there.
        auto* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
        if (!widget && event->type() != QEvent::Shortcut)
            return false;
        const bool passedOn = widget && event == m_judged && event->type() == m_judgedType && widget->isAncestorOf(m_judgedAt);
        const bool drop = passedOn ? m_judgedDropped : dropped(*event);
        if (widget && !passedOn) {
            m_judged = event;
            m_judgedType = event->type();
            m_judgedAt = widget;
            m_judgedDropped = drop;
        }
        if (drop)
            sayKeysAreHeldBack();
        return drop;
    }

private:
    /// Whether the key was meant for what stood before. Its shortcut override, its press and its shortcut are one stroke, judged once.
    bool dropped(const QEvent& event)
    {
        if (event.type() == QEvent::Shortcut)
            return m_strokeDropped; // which comes after its own key's events
        const auto& key = static_cast<const QKeyEvent&>(event);
        const bool sameStroke = event.type() == QEvent::KeyPress && std::exchange(m_overriding, false) && key.key() == m_strokeKey;
        const auto now = Clock::now();
        const auto still = now - m_lastKey;
        m_lastKey = now;
        if (sameStroke)
            return m_strokeDropped;
        // A held key repeats a press that came before, however long it is held, and the keyboard is not still while it does.
        m_holding = m_holding && (key.isAutoRepeat() || still < readingTime);
        bool drop = key.isAutoRepeat() || m_holding;
        if (event.type() != QEvent::KeyRelease) {
            // Once the dialog is read, a key that moves or answers may follow another at once, as Tab to a button and Space or Return
            // do, and so may the characters of a file's name; but a character that follows another key so, where the keyboard types
            // nothing, is a typist's, who goes on typing without having looked up: it would answer by a mnemonic, and the keys that
            // follow it in the burst are held back with it, until the keyboard is still again.
            const QWidget* keyboard = QApplication::focusWidget(); // not the list that a file's name pops up, which passes keys on
            const bool answers = typesMnemonic(key) && !(keyboard && keyboard->testAttribute(Qt::WA_InputMethodEnabled));
            m_holding = m_holding || (answers && still < readingTime);
            drop = drop || m_holding;
            m_overriding = event.type() == QEvent::ShortcutOverride;
            m_strokeKey = key.key();
            m_strokeDropped = drop;
        }
        return drop;
    }

    /// In the dialog in front, for as long as keys keep coming and are dropped, and the reading time after.
    void sayKeysAreHeldBack()
    {
        if (QWidget* front = QApplication::activeModalWidget())
            if (auto* line = front->findChild<QLabel*>(heldBackLineName, Qt::FindDirectChildrenOnly); line && line != m_told) {
                if (m_told)
                    m_told->hide();
                m_told = line;
            }
        if (m_told)
            m_told->show();
        m_still.start(readingTime);
    }

    QDialog& m_dialog;
    QPointer<QLabel> m_told;          ///< the line that says so, in the dialog in front
    const QEvent* m_judged = nullptr; ///< the key last judged, as it came to `m_judgedAt`
    QEvent::Type m_judgedType = QEvent::None;
    QPointer<QWidget> m_judgedAt;
    bool m_judgedDropped = false;
    QTimer m_still;
    bool m_flushing = true;
    bool m_holding = true;
    bool m_overriding = false; ///< the stroke's shortcut override came, and its press is yet to come
    int m_strokeKey = 0;
    bool m_strokeDropped = false;
    Clock::time_point m_lastKey;
};

} // namespace

int askAfresh(QDialog& dialog)
{
    // A file dialog of the desktop's own would take its keys where no filter sees them.
    if (auto* files = qobject_cast<QFileDialog*>(&dialog))
        files->setOption(QFileDialog::DontUseNativeDialog);
    KeepingInputFromBefore keeping(dialog);
    QCoreApplication::processEvents(); // what is already on its way
    keeping.dialogShows();
    return dialog.exec();
}

void showError(QWidget* parent, const HostError& error)
{
    QString message = error.message();
    message.front() = message.front().toUpper();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orvane"), message + u'.', QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    askAfresh(box);
}
