#pragma once

class QMessageBox;

/// Shows a question or a message until the user answers it, and gives the answer as `QMessageBox::exec` does. Input that is already on
/// its way when it shows was meant for what stood before it: keys that a quick typist pressed before the question could be read would
/// otherwise choose for them. So only the default, or a choice made once the question shows, answers it.
int askAfresh(QMessageBox& question);
