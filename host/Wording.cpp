/*
 * Puts a field's present value into the words its editor shows. A button group is dealt with
 * first, since it is no widget and its name comes from the chosen button. Any other editor gives
 * its accessible name, and visitValue picks the lambda for the field's type. Both paths read the
 * field anew at each call and keep nothing.
 */
#include <host/Wording.h>

#include <framework/Quoting.h>
#include <framework/Widgets.h>
#include <host/Value.h>

#include <QButtonGroup>

namespace {

// Translated at each call, so the word follows the translator then installed.
QString nothing()
{
    return QObject::tr("nothing");
}

/// One of the program's own texts, such as a choice's: whole, in quotes.
Wording ownText(const QString& name, const QString& text)
{
    // Qt gives an invalid date an empty text, so that too is written as "nothing", without quotes,
    // while the value stays empty. A text Yes has the value Yes and is written "Yes".
    return {name, text, text.isEmpty() ? nothing() : u'"' + text + u'"'};
}

/// A button with a caption answers the question in its description; one without is named by the text beside it.
Wording wordingOf(const QAbstractButton* chosen)
{
    // QButtonGroup::button returns null when no button has the field's number as its id.
    if (!chosen)
        return ownText({}, {});
    return ownText(chosen->accessibleDescription(), chosen->text().isEmpty() ? chosen->accessibleName() : chosen->text());
}

} // namespace

Wording wordingOf(CField* field, const QObject* editor)
{
    if (!field || !editor)
        return {};
    // The buttons' ids must be the field's numbers: a field that holds 2 is worded by the button
    // with id 2.
    if (const auto* group = qobject_cast<const QButtonGroup*>(editor))
        return wordingOf(group->button(valueOf<int>(*field)));

    // The cast relies on the group having returned above: what is left must be a widget.
    const QString name = static_cast<const QWidget*>(editor)->accessibleName();
    const auto* edit = qobject_cast<const DoubleLineEdit*>(editor);
    const auto* list = qobject_cast<const CT1ComboBox*>(editor);
    const Overloaded words{
        [&](double amount) {
            // A double field must come with a DoubleLineEdit, as edit is null for any other
            // editor. Its textOf does the rounding, so 2.001 and 2.002 compare equal if both are
            // shown as 2.00.
            const QString shown = edit->textOf(amount);
            return Wording{name, shown, shown};
        },
        [&](int number) {
            const QString shown = QString::number(number);
            // The field's number need not be the item's position, so itemOf translates it first.
            // Without a list the bare digits are shown, unquoted.
            return list ? ownText(name, list->itemText(list->itemOf(number))) : Wording{name, shown, shown};
        },
        [&](const CString& text) {
            return Wording{name, text, text.isEmpty() ? nothing() : quoted(text)};
        },
        [&](QDate date) { return ownText(name, date.toString(u"yyyy/MM/dd")); },
        [&](const QDateTime& time) { return ownText(name, time.toString(u"yyyy/MM/dd HH:mm:ss")); },
    };
    return visitValue(*field, words);
}
