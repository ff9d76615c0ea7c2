#include <host/Wording.h>

#include <framework/Widgets.h>
#include <host/Value.h>

#include <QButtonGroup>

namespace {

QString quoted(const QString& text)
{
    return text.isEmpty() ? QObject::tr("nothing") : u'"' + text + u'"';
}

/// A button with a caption answers the question in its description; one without is named by the text beside it.
Wording wordingOf(const QAbstractButton* chosen)
{
    if (!chosen)
        return {{}, quoted({})};
    return {chosen->accessibleDescription(), quoted(chosen->text().isEmpty() ? chosen->accessibleName() : chosen->text())};
}

} // namespace

Wording wordingOf(CField* field, const QObject* editor)
{
    if (!field || !editor)
        return {};
    if (const auto* group = qobject_cast<const QButtonGroup*>(editor))
        return wordingOf(group->button(valueOf<int>(*field)));

    const auto* edit = qobject_cast<const DoubleLineEdit*>(editor);
    const auto* list = qobject_cast<const QComboBox*>(editor);
    const Overloaded words{
        [edit](double amount) { return edit->textOf(amount); },
        [list](int number) { return list ? quoted(list->itemText(number)) : QString::number(number); },
        [](const CString& text) { return quoted(text); },
        [](QDate date) { return quoted(date.toString(u"yyyy/MM/dd")); },
        [](const QDateTime& time) { return quoted(time.toString(u"yyyy/MM/dd HH:mm:ss")); },
    };
    return {static_cast<const QWidget*>(editor)->accessibleName(), visitValue(*field, words)};
}
