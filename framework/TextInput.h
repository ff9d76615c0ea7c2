#pragma once

#include <QString>
#include <Qt>

#include <functional>

class QEvent;
class QLineEdit;

/// For an edit that places its characters itself. If `event` would put text into `edit`, whether typed, composed, pasted or dropped,
/// gives that text to `take` instead and returns true.
bool divertText(QEvent& event, QLineEdit& edit, const std::function<void(const QString&)>& take);

/// Whether an edit that loses the focus for `reason` has its entry ended. A menu or another window leaves it to go on when the user
/// comes back.
bool endsEntry(Qt::FocusReason reason);
