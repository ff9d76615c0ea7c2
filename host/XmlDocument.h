#pragma once

#include <framework/CString.h>

#include <QStringList>

/// The text of the template host/templates/<name>.xmt, which a .qrc file beside it lists under the prefix "/templates".
CString hostTemplate(const QString& name);

/// A well-formed document: `content` in the element `root`, which declares a namespace for each of the prefixes.
CString xmlDocument(const QString& root, const QStringList& prefixes, const CString& content);

/// The document with a line break between each two tags that stand side by side, but for an empty element's `<a></a>`: it holds the
/// same elements and texts. Every '<' and '>' in it must be a tag's, as in a filing, whose writer escapes those of texts and values.
QString withLineBreaks(const QString& document);
