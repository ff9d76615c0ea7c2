/*
 * Keeps a form's entries apart from its calculated fields, and moves values between them, the host
 * and the filed output. A calculation may change its own inputs, so the entries go back into the
 * fields before each recalculation, and new values must be taken as entries to survive the next
 * one. The list of supplied values, filled through supply, decides which keys the host may set.
 */
#include <host/Driver.h>

#include <framework/Conversions.h>
#include <framework/Netfile.h>
#include <framework/Quoting.h>
#include <host/HostError.h>

#include <QScopeGuard>

#include <algorithm>

void Driver::calculate()
{
    // If 100 was entered and the last calculation lowered it to 80, this one must start from 100
    // again.
    m_entries.putBack();
    runCalculation();
}

void Driver::withEntries(const std::function<void()>& work)
{
    m_entries.putBack();
    // The guard also runs when `work` throws, so the form is left calculated, with whatever was
    // written by then as its entries.
    const QScopeGuard afterwards([this] {
        m_entries.takeAll(form());
        runCalculation();
    });
    work();
}

// Does not calculate first, so the fields must be up to date.
Filing Driver::file()
{
    std::list<CString> messages;
    check(messages);

    CString netfile;
    NetfileGenObjParamStru block{.output = &netfile};
    form().WriteNetfile(filingMode, block);

    CString xml;
    if (const int result = writeXml(xml); result != 0)
        throw HostError(QString("the form's XML could not be written (error %1)").arg(result));

    return {{messages.begin(), messages.end()}, netfile, xml, std::unique_ptr<EntityEntry>(form().deduceEntity())};
}

void Driver::startNewYear()
{
    // Rolls over the calculated fields, so the old entries are not put back first.
    rollOver();
    for (const SuppliedValue& supplied : m_supplied) {
        // Clears only amounts kept outside the form's fields. Integers and other kinds stay.
        if (double* const* amount = std::get_if<double*>(&supplied.value.target()); amount && !supplied.field)
            **amount = 0;
    }
    // Without this the next calculate() would bring back the old year's entries.
    m_entries.takeAll(form());
    runCalculation();
}

QJsonObject Driver::hostValues() const
{
    QJsonObject values;
    for (const SuppliedValue& supplied : m_supplied) {
        if (!supplied.field)
            values[supplied.key] = supplied.value.toJson();
    }
    return values;
}

void Driver::setHostValues(const QJsonObject& values, Value::Source source)
{
    for (const QString& key : values.keys()) {
        const auto supplied = std::ranges::find(m_supplied, key, &SuppliedValue::key);
        // A supplied field counts as unknown here, as it is set through the form's fields.
        if (supplied == m_supplied.end() || supplied->field)
            throw HostError("unknown host value " + quoted(key));
        supplied->value.assign(key, values[key], source);
    }
}

void Driver::supply(const QString& key, const QString& label, Value::Member member)
{
    m_supplied.push_back({key, label, Value(member), nullptr});
}

void Driver::supply(const QString& key, const QString& label, int* number, Choices choices)
{
    m_supplied.push_back({key, label, Value(number, choices), nullptr});
}

void Driver::supply(const QString& key, const QString& label, int* index, const QStringList& items)
{
    // Three items allow the indexes 0 to 2.
    m_supplied.push_back({key, label, Value(index, {0, static_cast<int>(items.size()) - 1}), nullptr, items});
}

void Driver::copyInto(CStringField& field, const QString& text)
{
    const QString copied = text.trimmed();
    QString problem;
    if (!field.inputMask.isEmpty()) {
        const MaskedEntry judged = judgeMasked(field.inputMask, copied);
        if (judged.problem.isEmpty())
            field = judged.stored;
        else
            problem = QObject::tr("%1 was not copied: %2.").arg(quoted(copied), judged.problem);
    } else {
        // With a maxLength of 5, "Toronto" is stored as "Toron" and the cut is reported.
        field = cutWhole(copied, field.maxLength);
        if (field.value != copied)
            problem = QObject::tr("It takes at most %1 characters, and the rest of %2 was cut.")
                          .arg(QString::number(field.maxLength), quoted(copied));
    }
    // Recorded even without a problem, so that the window can mark the field.
    m_copies.push_back({&field, problem});
}

void Driver::supply(CField& field, const QString& label, const QStringList& items)
{
    m_supplied.push_back({QString::fromStdString(field.name), label, Value(field), &field, items});
}
