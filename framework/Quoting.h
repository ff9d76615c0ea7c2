#pragma once

#include <framework/Export.h>

#include <QString>

/// A name, a path or a text from outside (a file, a paste, a request), as a message shows it: in short, at most 57 characters as they
/// show, escapes included, cut between whole characters, and escaped as JSON escapes a string: a backslash and a quote, and controls,
/// format characters and separators of lines. So a NUL or a line feed neither ends nor breaks the message's one line, nothing can move
/// or hide the text around it, and in a quote a line feed reads apart from a backslash followed by n. Every message that quotes outside
/// text quotes it so.
KELVRA_EXPORT QString shown(const QString& text);

/// The same in double quotes.
inline QString quoted(const QString& text)
{
    return '"' + shown(text) + '"';
}
