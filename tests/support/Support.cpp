#include <tests/support/Support.h>

#include <framework/MyDataStream.h>
#include <framework/Netfile.h>
#include <host/Batch.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QXmlStreamReader>
#include <QtEndian>

namespace {

CField& fieldNamed(CTaxData_Form& form, const QString& name)
{
    CField* field = form.findField(name.toStdString());
    if (!field)
        qFatal("no field %s", qPrintable(name));
    return *field;
}

} // namespace

QStringList messagesOf(CTaxData_Form& form, unsigned char mode)
{
    std::list<CString> messages;
    const int count = form.Validate(mode, messages);
    [&] { QCOMPARE(count, std::ssize(messages)); }();
    return {messages.begin(), messages.end()};
}

QString netfileOf(CTaxData_Form& form, unsigned char mode)
{
    CString records;
    NetfileGenObjParamStru block{.output = &records};
    form.WriteNetfile(mode, block);
    return records;
}

QByteArray stored(CTaxData_Form& form, unsigned int version)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyDataStream stream(&buffer, MyDataStream::Storing);
    form.Serialize(version, {}, stream);
    return buffer.data();
}

bool load(CTaxData_Form& form, const QByteArray& data, unsigned int version)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream stream(&buffer, MyDataStream::Loading);
    form.Serialize(version, {}, stream);
    return stream.status() == QDataStream::Ok && stream.atEnd();
}

QByteArray withField(QByteArray data, const QByteArray& name, CField::Kind kind, const QByteArray& value)
{
    qToLittleEndian(qFromLittleEndian<quint32>(data.constData()) + 1, data.data());
    return data + char(name.size()) + name + char(kind) + value;
}

QByteArray sealed(ENUMTYPE_FORM form, const QByteArray& data, const QJsonObject& hostValues)
{
    QByteArray content = "ORVN";
    QBuffer buffer(&content);
    buffer.open(QIODevice::Append);
    MyDataStream stream(&buffer, MyDataStream::Storing);
    stream << qint32{form} << quint32{currentDataVersion} << QJsonDocument(hostValues).toJson(QJsonDocument::Compact);
    stream.writeRawData(data.constData(), static_cast<int>(data.size()));
    return content + QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

QJsonObject valuesOf(CTaxData_Form& form)
{
    QJsonObject values;
    for (CField* field : form.fields())
        values[QString::fromStdString(field->name)] = Value(*field).toJson();
    return values;
}

void fill(CTaxData_Form& form, const QJsonObject& values)
{
    for (const QString& name : values.keys()) {
        CField& field = fieldNamed(form, name);
        if (auto* text = dynamic_cast<CStringField*>(&field); text && !text->inputMask.isEmpty() && values[name].isString())
            text->value = values[name].toString(); // as a file may hold it, since loading judges no mask
        else
            Value(field).assign(name, values[name]);
    }
}

double amountOf(CTaxData_Form& form, const QString& name)
{
    return *std::get<double*>(Value(fieldNamed(form, name)).target());
}

QString longestText(qsizetype length)
{
    const QString pattern = QStringLiteral("Ωé<&\"' z");
    QString text;
    while (text.size() < length)
        text += pattern;
    return text.left(length);
}

QJsonObject exampleRequest(const QString& formName)
{
    return readRequest(EXAMPLES_DIRECTORY "/" + formName + ".json");
}

QStringList xmlTexts(const QString& document, const QString& name)
{
    QStringList texts;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.qualifiedName() == name)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    [&] { QVERIFY2(!reader.hasError(), qPrintable(reader.errorString())); }();
    return texts;
}

void typeInto(QWidget* widget, const QString& text)
{
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, text);
}

void click(QWidget* button)
{
    constexpr int withinIndicator = 8;
    QTest::mouseClick(button, Qt::LeftButton, {}, {withinIndicator, button->height() / 2});
}

OpenPages::OpenPages(CTaxData_Form& form)
{
    std::list<BaseTaxPage*> created;
    form.getUIPages(created, &window);
    pages.assign(created.begin(), created.end());
    for (BaseTaxPage* page : pages)
        page->AssociateFormData();
    refresh();
    window.show();
    window.activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
}

void OpenPages::refresh()
{
    for (BaseTaxPage* page : pages)
        page->GetDataFromDoc();
}

void OpenPages::enter(const QString& name, const QString& text)
{
    QWidget* widget = find(name);
    QVERIFY2(widget, qPrintable(name));
    typeInto(widget, text);
    QTest::keyClick(widget, Qt::Key_Return);
}
