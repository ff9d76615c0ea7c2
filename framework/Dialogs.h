#pragma once

#include <framework/Export.h>

#include <chrono>

class QDialog;

/// No one reads a question and chooses an answer in much less than this, while a hurried typist's keys follow one another faster.
constexpr std::chrono::milliseconds readingTime{400};

/// Runs a modal dialog and gives its answer, as `QDialog::exec` does, keeping from it the input meant for what stood before it. Input
/// already queued as it shows is dropped; from then a click passes, for it is aimed. The keyboard is still while no key is down and no
/// key event comes. Keys are dropped until it has been still for the reading time since the dialog showed or was activated, or since a
/// modal dialog that it opens showed or hid; from each of these on, no key counts as down that was pressed before, for its release may
/// have gone to another window. A repeat (a press of a key that is down, or marked as a repeat, or at the time of its key's release),
/// a release whose press came before, and a character that a mnemonic would take where the focus widget takes no text, while the
/// keyboard has not been still for the reading time, start that wait again. A modifier key counts for none of this, and passes. While
/// keys are dropped a line of the dialog says so, whose room is kept, so that no button moves. As the dialog closes, its window gets
/// the keyboard back, at the widget that had it.
KELVRA_EXPORT int askAfresh(QDialog& dialog);
