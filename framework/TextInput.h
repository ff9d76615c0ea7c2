#pragma once

#include <QString>
#include <Qt>

#include <functional>

class QEvent;
class QLineEdit;

/// For an edit that places its characters itself. If `event` would put text into `edit`, whether typed, composed, pasted or dropped,
/// gives that text to `take` instead and returns true.
bool divertText(QEvent& event, QLineEdit& edit, const std::function<void(const QString&)>& take);

/// Handles `event` for an edit of one line with `handle`, the edit's own handling; but text that the event would put into `edit`, whether
/// pasted, dropped or composed, comes in one line, as the edit shows it: each run of line breaks, tabs and other controls as one blank.
/// Otherwise the edit takes it as it takes any paste, drop or composition: in place of the selection or at the cursor, cut to the
/// edit's length, and as one step to undo. Typing it leaves as it is. A drop gives the edit the focus, so that leaving it ends the entry.
bool handleInOneLine(QEvent& event, QLineEdit& edit, const std::function<bool(QEvent&)>& handle);

/// Whether the key is Shift, Control, Alt or another that only changes what the keys pressed with it do.
bool isModifierKey(int key);

/// Whether an edit that loses the focus for `reason` has its entry ended. A menu or another window leaves it to go on when the user
/// comes back.
bool endsEntry(Qt::FocusReason reason);
