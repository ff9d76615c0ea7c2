#include <host/Questions.h>

#include <host/HostError.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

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

/// Keeps from a dialog, whatever their receiver, the input and the keys that were meant for what stood before it, and says so in the
/// dialog while it does.
class KeepingInputFromBefore : public QObject
{
public:
    explicit KeepingInputFromBefore(QDialog& dialog)
        : m_saying(new QLabel(QCoreApplication::translate("Questions", "Keys are held back until you stop typing."), &dialog))
    {
        // A line of its own below all else, in the grid that Qt lays its message boxes and file dialogs out in, whose room is kept
        // while it is hidden: so nothing moves as it comes and goes.
        m_saying->setObjectName("keysHeldBack");
        QSizePolicy room = m_saying->sizePolicy();
        room.setRetainSizeWhenHidden(true);
        m_saying->setSizePolicy(room);
        m_saying->hide();
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        grid->addWidget(m_saying, grid->rowCount(), 0, 1, -1);

        QCoreApplication::instance()->installEventFilter(this);
        m_still.setSingleShot(true);
        connect(&m_still, &QTimer::timeout, m_saying, &QWidget::hide);
    }
    ~KeepingInputFromBefore() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        delete m_saying;
    }
    Q_DISABLE_COPY_MOVE(KeepingInputFromBefore)

    /// Until now every input event was dropped. From now, as the dialog shows, a click passes, for it is aimed; but keys are held back
    /// until the keyboard has been still for the reading time, as a burst that runs on began before the dialog could be read.
    void dialogShows()
    {
        m_flushing = false;
        m_lastKey = Clock::now();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (m_flushing)
            return event->isInputEvent() || isKey(*event);
        if (!isKey(*event))
            return false;
        // A held key repeats a press that came before, however long it is held, and the keyboard is not still while it does; and its
        // shortcut comes after its own event.
        if (event->type() != QEvent::Shortcut)
            m_repeating = static_cast<const QKeyEvent*>(event)->isAutoRepeat();
        const auto now = Clock::now();
        m_holding = m_holding && (m_repeating || now - m_lastKey < readingTime);
        m_lastKey = now;
        if (!m_repeating && !m_holding)
            return false;
        m_saying->show(); // for as long as keys keep coming and are dropped, and the reading time after
        m_still.start(readingTime);
        return true;
    }

private:
    QLabel* m_saying;
    QTimer m_still;
    bool m_flushing = true;
    bool m_holding = true;
    bool m_repeating = false;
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
