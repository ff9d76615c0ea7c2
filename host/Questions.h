#pragma once

#include <chrono>

class HostError;
class QMessageBox;
class QWidget;

/// No one reacts to what comes into sight in much less than a quarter of a second, let alone reads a question and chooses an answer,
/// while the keys of a hurried burst follow one another at a few in a second. So a key that comes before the keyboard has been still
/// this long since a question showed was pressed before the question could be read.
constexpr std::chrono::milliseconds readingTime{400};
/// But one who keeps pressing a key, less than the reading time apart, because nothing seems to happen, has seen the question: from
/// this long after it showed, a key answers it.
constexpr std::chrono::milliseconds longestHold{2000};

/// Shows a question or a message until the user answers it, and gives the answer as `QMessageBox::exec` does. Input that is already on
/// its way when it shows, and keys that come before the keyboard has been still for the reading time (within the longest hold), were
/// meant for what stood before it: keys that a quick typist pressed before the question could be read would otherwise choose for them.
/// Nor does a held key's repeat answer, for its press came before. The question says that keys are held back while it drops them. So
/// only the default, or a choice made once the question shows, answers it; a click on it is aimed, and answers at once.
int askAfresh(QMessageBox& question);

/// Tells of a bad file or a failed save in a box of its own, asked afresh.
void showError(QWidget* parent, const HostError& error);
