#include <host/drivers/Preparer.h>

#include <framework/Conversions.h>
#include <host/HostError.h>

Preparer Preparer::asRepresentative() const
{
    if (!repId.trimmed().isEmpty())
        return {.repId = repId, .firstName = firstName, .lastName = lastName, .address = address, .phone = phone};
    if (!groupId.trimmed().isEmpty())
        return {.groupId = groupId, .groupName = groupName, .address = address, .phone = phone};
    if (!businessNumber.trimmed().isEmpty())
        return {.businessNumber = businessNumber, .firmName = firmName, .address = address, .phone = phone};
    throw HostError(QObject::tr("Nothing was copied: the supplied values give no RepID, GroupID or business number of the preparer."));
}

QString Preparer::fullName() const
{
    return firstName.trimmed() + u' ' + lastName.trimmed();
}

QString Preparer::groupIdWithoutG() const
{
    const QString id = groupId.trimmed();
    return id.startsWith(u'G', Qt::CaseInsensitive) ? id.sliced(1) : id;
}

QString Preparer::maskedPhone() const
{
    const QString digits = phoneDigits(phone);
    return digits.size() == 10 ? QString("(%1)-%2").arg(digits.first(3), digits.sliced(3)) : QString(phone);
}

void copyInto(CStringField& field, const QString& text)
{
    field = text.trimmed().left(field.maxLength);
}

void copyIfGiven(CStringField& field, const QString& text)
{
    if (!text.trimmed().isEmpty())
        copyInto(field, text);
}
