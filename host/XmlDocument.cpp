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
    return QString(R"(<?xml version="1.0" encoding="UTF-8"?><%1%2>%3</%1>)").arg(root, namespaces, content);
}
