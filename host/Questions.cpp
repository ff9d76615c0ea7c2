#include <host/Questions.h>

#include <host/HostError.h>

#include <QCoreApplication>
#include <QKeyEvent>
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

/// Keeps from a question, whatever their receiver, the input and the keys that were meant for what stood before it, and says so in the
/// question while it does.
class KeepingInputFromBefore : public QObject
{
public:
    explicit KeepingInputFromBefore(QMessageBox& question) : m_question(question), m_asked(question.informativeText())
    {
        QCoreApplication::instance()->installEventFilter(this);
        m_still.setSingleShot(true);
        connect(&m_still, &QTimer::timeout, this, [this] { m_question.setInformativeText(m_asked); });
    }
    ~KeepingInputFromBefore() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        m_question.setInformativeText(m_asked);
    }
    Q_DISABLE_COPY_MOVE(KeepingInputFromBefore)

    /// Until now every input event was dropped. From now, as the question shows, a click passes, for it is aimed; but keys are held back
    /// until the keyboard has been still for the reading time, as a burst that runs on began before the question could be read, or
    /// until the longest hold is over.
    void questionShows()
    {
        m_flushing = false;
        m_shown = m_lastKey = Clock::now();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (m_flushing)
            return event->isInputEvent() || isKey(*event);
        if (!isKey(*event))
            return false;
        // A held key repeats a press that came before, however long it is held; and its shortcut comes after its own event.
        if (event->type() != QEvent::Shortcut)
            m_repeating = static_cast<const QKeyEvent*>(event)->isAutoRepeat();
        if (!m_repeating && m_holding) {
            const auto now = Clock::now();
            m_holding = now - m_lastKey < readingTime && now - m_shown < longestHold;
            m_lastKey = now;
        }
        if (!m_repeating && !m_holding)
            return false;
        sayKeysAreHeldBack();
        return true;
    }

private:
    /// For as long as keys keep coming and are dropped, and the reading time after.
    void sayKeysAreHeldBack()
    {
        if (!m_still.isActive()) {
            const QString saying = QCoreApplication::translate("Questions", "Keys are held back until you stop typing.");
            m_question.setInformativeText(m_asked.isEmpty() ? saying : m_asked + "\n\n" + saying);
        }
        m_still.start(readingTime);
    }

    QMessageBox& m_question;
    const QString m_asked; ///< the question's own informative text
    QTimer m_still;
    bool m_flushing = true;
    bool m_holding = true;
    bool m_repeating = false;
    Clock::time_point m_shown;
    Clock::time_point m_lastKey;
};

} // namespace

int askAfresh(QMessageBox& question)
{
    KeepingInputFromBefore keeping(question);
    QCoreApplication::processEvents(); // what is already on its way
    keeping.questionShows();
    return question.exec();
}

void showError(QWidget* parent, const HostError& error)
{
    QString message = error.message();
    message.front() = message.front().toUpper();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orvane"), message + u'.', QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    askAfresh(box);
}
