#pragma once

#include <chrono>

class HostError;
class QDialog;
class QWidget;

/// No one reacts to what comes into sight in much less than a quarter of a second, let alone reads a question and chooses an answer,
/// while the keys of a hurried burst follow one another at a few in a second. So a key that comes before the keyboard has been still
/// this long since a dialog showed was pressed before the dialog could be read, however long the burst runs.
constexpr std::chrono::milliseconds readingTime{400};

/// Shows a dialog, be it a question, a message or a file dialog, until the user answers it, and gives the answer as `QDialog::exec` does.
/// Input that is already on its way when it shows, and keys that come before the keyboard has been still for the reading time, were meant
/// for what stood before it: keys that a quick typist pressed before the dialog could be read would otherwise choose for them. Nor does a
/// held key's repeat answer, for its press came before; nor, once the dialog could be read, a character that follows another key at once
/// where it types nothing, as a typist's do, nor the keys that follow it in that burst; while a key that moves or answers may, as Tab to a
/// button and Space or Return do, and so may the characters of a file's name. A dialog that the dialog opens in its turn, as Qt's file
/// dialog asks before it replaces a file, is held alike, and so is the dialog as it comes back in front. While it drops keys the dialog
/// says so, on a line that keeps its room all the while, so that nothing moves under an aimed click. So only the default, or a choice made
/// once the dialog shows, answers it; a click on it is aimed, and answers at once. Every dialog of the window shows so, and so a dialog
/// that an answer opens, such as the file dialog of Save, keeps the keys meant for the question as the question did.
int askAfresh(QDialog& dialog);

/// Tells of a bad file or a failed save in a box of its own, asked afresh.
void showError(QWidget* parent, const HostError& error);
