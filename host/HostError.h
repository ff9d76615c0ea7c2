#pragma once

#include <QString>

#include <stdexcept>

/// A bad request or file. The message is one line that names the culprit.
class HostError : public std::runtime_error
{
public:
    explicit HostError(const QString& message) : std::runtime_error(message.simplified().toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

/// A name, a path or a text from outside, as a message shows it: in short, and with its control characters written as JSON writes
/// them, so that a NUL or a line feed neither ends nor breaks the message's one line.
QString shown(const QString& text);

/// The same in double quotes.
inline QString quoted(const QString& text)
{
    return '"' + shown(text) + '"';
}
