#pragma once

#include <framework/Export.h>

#include <chrono>

class QDialog;

/// No one reads a question and chooses an answer in much less than this, while a hurried typist's keys follow one another faster.
constexpr std::chrono::milliseconds readingTime{400};

/// A held key sends its first repeat within this on the desktops' usual settings, whose waits run up to a second: a key that has
/// sent nothing for longer is held no more, whatever became of its release.
constexpr std::chrono::milliseconds longestRepeatDelay{1000};

/// And no sooner than this, as they wait half a second and more: a key pressed again sooner was let go in between, whether or not its
/// release has come.
constexpr std::chrono::milliseconds shortestRepeatDelay{400};

/// What opened a dialog, which tells whose the keys typed ahead of it are.
enum class OpenedBy {
    answer,  ///< an answer to a question before it, or anything but a command of the user's own
    command, ///< the user's own command, as Open and Save As open a file dialog, into whose name box the keys typed after it go
};

/// Runs a modal dialog and gives its answer, as `QDialog::exec` does, dropping the input meant for what stood before it: all input
/// until the dialog shows, and then each key until the keyboard has been still for the reading time. A click passes, for it is aimed.
/// - A dialog that the user's own command opened takes every key typed after that command, judging none, also those that Qt gives
///   the window behind before the dialog shows: none of them reaches that window, and they come to the dialog in their order as it
///   gets the keyboard. Keys that the window system sends to the window behind once the dialog shows, before it has the keyboard, Qt
///   drops before any filter, as it does for every modal dialog. Once a question of its own shows, as whether to replace a file, it
///   holds keys as every dialog does. The keys that follow the one that closes the dialog, or that asks such a question, go on in
///   their order to what has the keyboard next: that question, or the window once the dialog has closed and the caller is done with
///   its answer, where a question that the caller asks first holds them back.
/// - The keyboard is still while no key is down and none comes. A key is its scan code, or its name where the window system gives
///   none; it is down from its press until its release, or until it has sent nothing for `longestRepeatDelay`.
/// - The wait starts as any modal dialog of the program shows, hides or is activated, which forgets the keys down. Once a key passes,
///   so do those after it, until a repeat, a release of a key that is not down, or, while the keyboard is not still, a character that
///   a mnemonic would take where the focus takes no text: such a key is dropped, and starts the wait again. A repeat is a press of a
///   key that is down, or one marked as a repeat or sent at the time of its key's release (as X sends a repeat, and a tool a letter
///   typed twice at its fastest), once its key has been held from its first press for `shortestRepeatDelay`: sooner, it is a key
///   typed again, so that every character passes at any speed.
/// - Each key is judged once, whichever widgets and windows Qt passes it to, and a modifier passes uncounted. With a screen reader's
///   listener on the accessibility bus, the keys are judged as without one, and the listener hears every key, also those held back.
/// Once a press is held back, and for the reading time after the last, a line of the dialog in front says so, whose room is kept, and
/// which a screen reader says as it shows; a release held back alone, as that of the shortcut that opened the dialog, shows none. As
/// the dialog closes, its window gets the keyboard back, at the widget that had it.
KELVRA_EXPORT int askAfresh(QDialog& dialog, OpenedBy opener = OpenedBy::answer);
