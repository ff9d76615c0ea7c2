#pragma once

#include <framework/Quoting.h>

#include <QString>

#include <stdexcept>

/// A bad request or file. The message is one line that names the culprit. Outside text in it is `quoted`, and so holds no NUL, which
/// would end `what()` before the reason; any other NUL is written as the quoting writes it.
class HostError : public std::runtime_error
{
public:
    explicit HostError(const QString& message)
        : std::runtime_error(message.simplified().replace(QChar(), QStringLiteral("\\u0000")).toStdString())
    {}

    QString message() const { return QString::fromUtf8(what()); }
};
