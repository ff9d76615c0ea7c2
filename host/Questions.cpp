/*
 * Shows an error in a modal-style box as plain text, its first letter capitalised and a full stop
 * added; the message must not be empty.
 */
#include <host/Questions.h>

#include <host/HostError.h>

#include <QMessageBox>

void showError(QWidget* parent, const HostError& error)
{
    QString message = error.message();
    message.front() = message.front().toUpper();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orvane"), message + u'.', QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    askAfresh(box);
}
