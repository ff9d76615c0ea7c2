#include <host/drivers/Preparer.h>

#include <framework/Conversions.h>
#include <host/HostError.h>

#include <QRegularExpression>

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
    static const QRegularExpression number("^1?([0-9]{3})([0-9]{7})$");
    const QRegularExpressionMatch match = number.match(digitsOf(phone));
    return match.hasMatch() ? QString("(%1)-%2").arg(match.captured(1), match.captured(2)) : QString(phone);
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
