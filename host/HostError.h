#pragma once

#include <framework/Quoting.h>

#include <QString>

#include <stdexcept>

/// A bad request or file. The message is one line that names the culprit.
class HostError : public std::runtime_error
{
public:
    explicit HostError(const QString& message) : std::runtime_error(message.simplified().toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};
