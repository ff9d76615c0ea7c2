/*
 * Makes the text of an XML filing: reads templates from the program's resources, wraps a form's
 * content in a root element, and breaks a finished document into lines. The functions share no
 * state, and none of them escapes anything, so content must arrive with its texts already escaped.
 */
#include <host/XmlDocument.h>

#include <host/HostError.h>

#include <QFile>

CString hostTemplate(const QString& name)
{
    QFile file(":/templates/" + name + ".xmt");
    if (!file.open(QIODevice::ReadOnly))
        throw HostError("the template " + name + " is missing");
    return QString::fromUtf8(file.readAll());
}

CString xmlDocument(const QString& root, const QStringList& prefixes, const CString& content)
{
    QString namespaces;
    for (const QString& prefix : prefixes)
        namespaces += QString(R"( xmlns:%1="urn:orvane:%1")").arg(prefix);
    // The three texts go in by one call of arg, which replaces all markers in a single pass: a %1
    // within the content stays as it is. Chained calls would replace it.
    return QString(R"(<?xml version="1.0" encoding="UTF-8"?><%1%2>%3</%1>)").arg(root, namespaces, content);
}

QString withLineBreaks(const QString& document)
{
    QString lines;
    lines.reserve(document.size() + document.size() / 16);
    qsizetype from = 0;
    // For <a><b></b></a> the breaks fall after <a> and after </b>, which gives three lines, with
    // <b></b> whole on the second.
    for (qsizetype end = document.indexOf(u"><"); end >= 0; end = document.indexOf(u"><", end + 1)) {
        // The search runs back from the tag's own '>', so it finds the '<' that begins this tag.
        const qsizetype tag = document.lastIndexOf(u'<', end);
        const bool opens = document[tag + 1] != u'/' && document[tag + 1] != u'?' && document[end - 1] != u'/';
        // from stays where it is, so the next piece still begins with the skipped start tag.
        if (opens && QStringView(document).sliced(end + 1).startsWith(u"</"))
            continue; // its own end tag follows: the element is empty
        lines += QStringView(document).sliced(from, end + 1 - from);
        lines += u'\n';
        from = end + 1;
    }
    return lines += QStringView(document).sliced(from);
}
