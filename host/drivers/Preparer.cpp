/*
 * Narrows the preparer's details to the single identity that a form can name, and gives the name
 * and the GroupID in the shapes that forms take.
 */
#include <host/drivers/Preparer.h>

#include <host/HostError.h>

Preparer Preparer::asRepresentative() const
{
    // The order of the tests is the precedence: with a RepID and a business number both given, the
    // firm is left out. Trimming serves the test alone, and the identifier is copied with its
    // spaces.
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
    // " g12345 " gives "12345", and an id without the letter is only trimmed.
    return id.startsWith(u'G', Qt::CaseInsensitive) ? id.sliced(1) : id;
}
