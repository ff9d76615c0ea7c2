#pragma once

#include <framework/Export.h>

#include <QString>

/// A name, a path or a text from outside (a file, a paste, a request), as a message shows it: in short, at most 57 characters as they
/// show, escapes included, cut between whole characters, and with its controls, format characters and separators of lines written as JSON
/// writes them, so that a NUL or a line feed neither ends nor breaks the message's one line, and nothing can move or hide the text around
/// it. Every message that quotes outside text quotes it so.
KELVRA_EXPORT QString shown(const QString& text);

/// The same in double quotes.
inline QString quoted(const QString& text)
{
    return '"' + shown(text) + '"';
}
