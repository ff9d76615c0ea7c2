#pragma once

#include <framework/Export.h>

#include <QString>

/// A name, a path or a text from outside (a file, a paste, a request) in double quotes, as a message shows it: in short, at most 57
/// characters as they show, escapes included, cut between whole characters, and escaped as JSON escapes a string: a backslash and a
/// quote, and controls, format characters and separators of lines. So a NUL or a line feed neither ends nor breaks the message's one
/// line, nothing can move or hide the text around it, and a line feed reads apart from a backslash followed by n. Every message that
/// quotes outside text quotes it so.
KELVRA_EXPORT QString quoted(const QString& text);

/// A name as it was given, where it reads so, in short as `quoted` has it; otherwise `quoted`: a name with a blank at either end, a
/// colon followed by a blank, or a character that the quote escapes.
KELVRA_EXPORT QString shown(const QString& text);
