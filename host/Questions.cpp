#include <host/Questions.h>

#include <host/HostError.h>

#include <QCoreApplication>
#include <QMessageBox>

#include <utility>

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

/// Keeps from a question, whatever their receiver, the input and the keys that were meant for what stood before it.
class KeepingInputFromBefore : public QObject
{
public:
    KeepingInputFromBefore() { QCoreApplication::instance()->installEventFilter(this); }
    ~KeepingInputFromBefore() override { QCoreApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(KeepingInputFromBefore)

    /// Until now every input event was dropped. From now, as the question shows, a click passes, for it is aimed; but keys are dropped
    /// until the keyboard has been still for the reading time, as a burst that runs on began before the question could be read.
    void questionShows()
    {
        m_flushing = false;
        m_stillSince = std::chrono::steady_clock::now();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (m_flushing)
            return event->isInputEvent() || isKey(*event);
        if (!m_hurried || !isKey(*event))
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now - std::exchange(m_stillSince, now) < readingTime)
            return true;
        m_hurried = false;
        return false;
    }

private:
    bool m_flushing = true;
    bool m_hurried = true;
    std::chrono::steady_clock::time_point m_stillSince;
};

} // namespace

int askAfresh(QMessageBox& question)
{
    KeepingInputFromBefore keeping;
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
