#include <framework/Xml.h>

#include <framework/Numbers.h>

#include <QFile>

#include <algorithm>
#include <vector>

namespace {

enum ExpansionResult { Expanded = 0, MalformedTemplate = 1, MissingTemplate = 2 };

QString withoutForbiddenCharacters(QStringView text)
{
    QString allowed;
    allowed.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        if (character.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            allowed += text.sliced(i++, 2);
        else if (character < u' ' ? QStringView(u"\t\n\r").contains(character) : !character.isSurrogate() && character.unicode() < 0xFFFE)
            allowed += character;
    }
    return allowed;
}

QString escaped(const QString& text)
{
    // A parser would read a bare carriage return as a line feed.
    return withoutForbiddenCharacters(text).toHtmlEscaped().replace(u'\r', QLatin1String("&#13;"));
}

void writeElement(CString& out, const char* tag, const QString& content)
{
    writeXMLOpenTagString(out, tag);
    out += content;
    writeXMLCloseTagString(out, tag);
}

} // namespace

void writeXMLOpenTagString(CString& out, const char* tag)
{
    out.append(u'<').append(QLatin1String(tag)).append(u'>');
}

void writeXMLCloseTagString(CString& out, const char* tag)
{
    out.append(QLatin1String("</")).append(QLatin1String(tag)).append(u'>');
}

void writeXMLString(CString& out, const char* tag, const CString& value, int)
{
    writeElement(out, tag, escaped(value));
}

void writeXMLForLong(CString& out, const char* tag, double amount, bool)
{
    writeElement(out, tag, roundedText(amount, 0));
}

void writeXMLForBool(CString& out, const char* tag, bool value, bool)
{
    writeElement(out, tag, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void writeXMLInteger(CString& out, const char* tag, int value, int width)
{
    writeElement(out, tag, QString::asprintf("%0*d", width, value));
}

CString XmlUtil::xmlTagString(const char* tag, const CString& value)
{
    CString element;
    writeXMLString(element, tag, value);
    return element;
}

CString XmlUtil::xmlTagString(const char* tag, const char* value)
{
    return xmlTagString(tag, CString(value));
}

int processStringTemplatePartInString(CString& out, const CString& templateText, const TemplateVars& vars, int)
{
    QString expansion;
    std::vector<std::string> openSections;
    const auto append = [&](QStringView text) {
        if (std::ranges::all_of(openSections, [&vars](const std::string& key) { return vars.contains(key); }))
            expansion += text;
    };

    QStringView rest = templateText;
    for (qsizetype start = rest.indexOf(u"{{"); start >= 0; start = rest.indexOf(u"{{")) {
        const qsizetype end = rest.indexOf(u"}}", start);
        if (end < 0)
            return MalformedTemplate;
        append(rest.first(start));
        const std::string tag = rest.sliced(start + 2, end - start - 2).toUtf8().toStdString();
        rest = rest.sliced(end + 2);

        const bool opens = tag.starts_with('#');
        const bool closes = tag.starts_with('/');
        const std::string key = opens || closes ? tag.substr(1) : tag;
        if (key.empty() || key.find('{') != std::string::npos || (closes && (openSections.empty() || openSections.back() != key)))
            return MalformedTemplate;

        if (opens)
            openSections.push_back(key);
        else if (closes)
            openSections.pop_back();
        else if (const auto found = vars.find(key); found != vars.end())
            append(key.starts_with('$') ? QString(found->second) : escaped(found->second));
    }
    if (!openSections.empty())
        return MalformedTemplate;

    out.append(expansion).append(rest);
    return Expanded;
}

int processTemplatePart(std::string& out, const char* part, const TemplateVars& vars, int flags)
{
    QFile file(QString::fromUtf8(part));
    if (!file.open(QIODevice::ReadOnly))
        return MissingTemplate;
    CString expansion;
    const int result = processStringTemplatePartInString(expansion, QString::fromUtf8(file.readAll()), vars, flags);
    out += expansion.toStdString();
    return result;
}
