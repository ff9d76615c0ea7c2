#pragma once

// Everything here throws a HostError for a bad request or file.

#include <host/Driver.h>

#include <QJsonObject>

#include <functional>
#include <optional>

struct BatchOptions
{
    std::optional<QString> loadPath;
    bool newYear = false;
    std::optional<QString> savePath;
};

/// Reads a JSON request from a file, or for "-" from standard input.
QJsonObject readRequest(const QString& path);

/// The form that the request names, new or loaded from a file, with the request's values in it and calculated.
std::unique_ptr<Driver> openRequest(const QJsonObject& request, const std::optional<QString>& loadPath = {});

/// Takes the form through its whole life, hands the result to `publish` once the saved file is in place, and returns it. A failure,
/// also one of `publish`, changes no file.
QJsonObject runBatch(const QJsonObject& request, const BatchOptions& options = {},
                     const std::function<void(const QJsonObject&)>& publish = {});
