#pragma once

#include <framework/Quoting.h>

#include <QString>

#include <stdexcept>

/// A bad request or file. The message is one line that names the culprit. Outside text in it is `quoted` or `shown`, and so breaks no
/// line and holds no NUL, which would end `what()` before the reason; any other NUL is written as the quoting writes it. The message is
/// kept as it is otherwise: the blanks of a name shown as given are the name's.
class HostError : public std::runtime_error
{
public:
    explicit HostError(const QString& message)
        : std::runtime_error(QString(message).replace(QChar(), QStringLiteral("\\u0000")).toStdString())
    {}

    QString message() const { return QString::fromUtf8(what()); }
};
