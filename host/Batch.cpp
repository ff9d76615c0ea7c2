/*
 * Takes one form from a JSON request to a JSON result. readRequest parses a file or standard input
 * into an object, openRequest makes or loads a driver and writes the request's values into its
 * entries, and runBatch builds on that: it rolls over to a new year if asked, files the form and
 * gathers its fields and output. Publishing comes last, after any saved file is in place.
 */
#include <host/Batch.h>

#include <host/Catalogue.h>
#include <host/FormFile.h>
#include <host/HostError.h>
#include <host/Json.h>

#include <QFile>
#include <QJsonArray>

namespace {

/// The form that the request names, or none where a file is loaded, which names its own, and the request leaves it out.
const CatalogueEntry* requestedForm(const QJsonObject& request, bool fromFile)
{
    // Checks the keys before using a value, so that a misspelt one, such as "feilds", fails
    // instead of being ignored.
    for (const QString& key : request.keys()) {
        if (key != "form" && key != "fields" && key != "host")
            throw HostError(QString("unknown key %1 in the request").arg(quoted(key)));
    }
    if (fromFile && !request.contains("form"))
        return nullptr;
    // An absent "form" reads as undefined, which is no string, so it fails here too when no file
    // is loaded.
    if (!request["form"].isString())
        throw HostError("\"form\" must be the name of a form");
    const CatalogueEntry* entry = findForm(request["form"].toString());
    if (!entry)
        throw HostError(QString("unknown form %1").arg(quoted(request["form"].toString())));
    return entry;
}

QJsonObject optionalObject(const QJsonObject& request, const QString& key)
{
    // An absent key passes and becomes an empty object below, but a key given as null is present
    // without being an object, and fails.
    if (request.contains(key) && !request[key].isObject())
        throw HostError(QString("\"%1\" must be an object").arg(key));
    return request[key].toObject();
}

QJsonValue toJson(const EntityEntry* filer)
{
    if (!filer)
        return QJsonValue::Null;
    return QJsonObject{{"first", filer->first}, {"second", filer->second}, {"type", filer->type}, {"identifier", filer->identifier}};
}

} // namespace

QJsonObject readRequest(const QString& path)
{
    const bool isStandardInput = path == "-";
    const QString source = isStandardInput ? "standard input" : shown(path);
    QFile file;
    QByteArray content;
    // Whichever step throws, the handler puts the name of the source before the reason.
    try {
        if (!isStandardInput)
            openToRead(file, path, Readable::Stream);
        else if (!file.open(stdin, QIODevice::ReadOnly))
            throw HostError(file.errorString());
        content = readWithinLimit(file, requestLimit);
    } catch (const HostError& error) {
        throw HostError(QString("cannot read %1: %2").arg(source, error.message()));
    }

    QJsonValue json;
    try {
        json = readJson(content);
    } catch (const JsonFault& fault) {
        throw HostError(QString("malformed JSON in %1 at byte %2: %3").arg(source, QString::number(fault.offset), fault.reason));
    }
    if (!json.isObject())
        throw HostError(QString("the request in %1 must be a JSON object").arg(source));
    return json.toObject();
}

std::unique_ptr<Driver> openRequest(const QJsonObject& request, const std::optional<QString>& loadPath)
{
    const CatalogueEntry* named = requestedForm(request, loadPath.has_value());
    // Without a load path requestedForm returns an entry or throws, so `named` is not null where
    // it is used here.
    auto driver = loadPath ? loadForm(*loadPath).driver : named->create();
    CTaxData_Form& form = driver->form();
    const CatalogueEntry& entry = *findForm(form.formNumber());
    // Both pointers lead into the one static table of forms, so comparing addresses is enough to
    // compare forms.
    if (named && named != &entry)
        throw HostError(QString("%1 holds the form %2, not %3").arg(shown(*loadPath), entry.name, named->name));

    // One call covers all the values, so the form calculates once, after the last of them, and the
    // values land on what was entered, not on calculated results.
    driver->withEntries([&] {
        const QJsonObject fields = optionalObject(request, "fields");
        for (const QString& name : fields.keys()) {
            CField* field = form.findField(name.toStdString());
            if (!field)
                throw HostError(QString("unknown field %1 in the form %2").arg(quoted(name), entry.name));
            Value(*field).assign(name, fields[name]);
        }
        driver->setHostValues(optionalObject(request, "host"));
    });
    return driver;
}

QJsonObject runBatch(const QJsonObject& request, const BatchOptions& options, const std::function<void(const QJsonObject&)>& publish)
{
    const auto driver = openRequest(request, options.loadPath);
    // The request's values are already in and calculated, so they are rolled over too. Filing
    // follows, so the output belongs to the new year.
    if (options.newYear)
        driver->startNewYear();
    const Filing filing = driver->file();

    QJsonObject fields;
    for (CField* field : driver->form().fields())
        fields[QString::fromStdString(field->name)] = Value(*field).toJson();
    QJsonObject result{
        {"form", findForm(driver->form().formNumber())->name},
        {"fields", fields},
        {"messages", QJsonArray::fromStringList(filing.messages)},
        {"netfile", filing.netfile},
        {"xml", filing.xml},
        {"filer", toJson(filing.filer.get())},
    };
    // Runs before the result is published or returned, so both carry what the driver adds.
    driver->report(result);

    // Calling an empty std::function throws, and `publish` is empty by default, hence the test.
    const auto published = [&] {
        if (publish)
            publish(result);
    };
    if (options.savePath)
        PendingSave(*driver, *options.savePath).commit(published);
    else
        published();
    return result;
}
