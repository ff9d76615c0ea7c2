#pragma once

#include <QString>

/// Who files a form. A person has a first and a second name; an organization has only the second.
class EntityEntry
{
public:
    enum Type { Individual = 1, Corporation = 2, Partnership = 4, Trust = 8 };

    explicit EntityEntry(int id) : id(id) {}

    /// The six trailing texts are the host's contact details, which no form knows.
    void update(const QString& firstName, const QString& secondName, int entityType, const QString& entityIdentifier, const QString& = {},
                const QString& = {}, const QString& = {}, const QString& = {}, const QString& = {}, const QString& = {})
    {
        first = firstName;
        second = secondName;
        type = entityType;
        identifier = entityIdentifier;
    }

    int id; ///< the host's number for the record; 0 for a new one
    QString first;
    QString second;
    int type = 0;
    QString identifier;
};
