#pragma once

#include <QString>

class CField;
class QObject;

/// A field in the words of its editor.
struct Wording
{
    QString name;
    QString value;   ///< rounded as it is shown, so that two values differ only if the user can see it
    QString written; ///< the value as a notice writes it: a text from outside quoted as every message quotes one, or "nothing"
};

/// `editor` is a widget or a button group. Empty without a field or an editor.
Wording wordingOf(CField* field, const QObject* editor);
