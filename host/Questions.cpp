#include <host/Questions.h>

#include <QCoreApplication>
#include <QMessageBox>

namespace {

/// Drops every input event, whatever its receiver, while it lives; and the shortcuts, which a key starts past any filter of its own.
class DroppingInput : public QObject
{
public:
    DroppingInput() { QCoreApplication::instance()->installEventFilter(this); }
    ~DroppingInput() override { QCoreApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(DroppingInput)

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->isInputEvent() || event->type() == QEvent::Shortcut; }
};

} // namespace

int askAfresh(QMessageBox& question)
{
    {
        const DroppingInput dropping;
        QCoreApplication::processEvents();
    }
    return question.exec();
}
