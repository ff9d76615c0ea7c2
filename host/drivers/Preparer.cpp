#include <host/drivers/Preparer.h>

#include <framework/Conversions.h>
#include <framework/TextChecks.h>

bool Preparer::hasIdentifier() const
{
    return !QString(repId + groupId + businessNumber).trimmed().isEmpty();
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
    if (!CheckPhoneFlatEditNumber(phone))
        return phone;
    const CString digits = GetRawPhoneStr(phone);
    return QString("(%1)-%2").arg(digits.left(3), digits.mid(3));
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
