#pragma once

#include <QString>

#include <functional>

class QEvent;
class QLineEdit;

/// For an edit that places its characters itself. If `event` would put text into `edit`, whether typed, composed, pasted or dropped,
/// gives that text to `take` instead and returns true.
bool divertText(QEvent& event, QLineEdit& edit, const std::function<void(const QString&)>& take);
