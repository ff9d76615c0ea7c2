#include <framework/BaseTaxPage.h>

#include <framework/Widgets.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QUrl>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Kind = CField::Kind;

template <class Widget, class Value> void showFields(const BaseTaxPage::FieldsByWidget& fields)
{
    for (const auto& [widget, field] : fields)
        static_cast<Widget*>(widget)->showValue(valueOf<Value>(*field));
}

void showChoice(QButtonGroup& group, int id)
{
    const QSignalBlocker quiet(group);
    if (QAbstractButton* chosen = group.button(id)) {
        chosen->setChecked(true);
    } else if (QAbstractButton* stale = group.checkedButton()) {
        group.setExclusive(false); // an exclusive group ignores setChecked(false)
        stale->setChecked(false);
        group.setExclusive(true);
    }
}

/// Gives a question one Tab stop: its chosen button, or its first while none is chosen, wherever its buttons stand on the page. Qt gives
/// the stop to the button that last had the focus, and makes every button a stop until one has had it; but a refresh, a file or a
/// screen reader chooses without moving the focus, and a button can take the focus without being chosen.
class TabStopAtChoice : public QObject
{
public:
    explicit TabStopAtChoice(QButtonGroup& group) : QObject(&group), m_group(group)
    {
        for (QAbstractButton* button : group.buttons()) {
            button->installEventFilter(this);
            connect(button, &QAbstractButton::toggled, this, &TabStopAtChoice::place);
        }
        place();
    }

protected:
    /// While a button has the focus, Qt's stop is that button, and Tab leads away from it all the same.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            place();
        return false;
    }

private:
    void place() const
    {
        const QList<QAbstractButton*> buttons = m_group.buttons();
        const QAbstractButton* stop = m_group.checkedButton() ? m_group.checkedButton() : buttons.value(0);
        for (QAbstractButton* button : buttons)
            setTabStop(*button, button == stop);
    }

    QButtonGroup& m_group;
};

} // namespace

BaseTaxPage::BaseTaxPage(int id, CTaxData_Form* form, QWidget* parent) : QWidget(parent), m_formData(form), m_pageId(id) {}

BaseTaxPage::BaseTaxPage(const char* name, CTaxData_Form* form, QWidget* parent)
    : QWidget(parent), m_formData(form), m_pageName(QString::fromUtf8(name))
{}

BaseTaxPage::~BaseTaxPage()
{
    // ~QWidget takes the focus from the edit that has it, which would then report to a page that is gone.
    for (QObject* child : children())
        child->disconnect(this);
}

bool BaseTaxPage::bindWidgets()
{
    if (m_bound || !m_formData)
        return false;
    m_bound = true;
    for (QObject* child : QObjectList(children()))
        bind(child);
    return true;
}

void BaseTaxPage::bind(QObject* child)
{
    const QString name = child->objectName();
    const auto enrol = [&](auto* widget, auto& byName, auto& fields, const QString& fieldName, std::initializer_list<Kind> kinds) {
        CField* field = m_formData->findField(fieldName.toStdString());
        if (!field || std::ranges::find(kinds, field->kind()) == kinds.end()) {
            qWarning("%s: no field for the widget %s", metaObject()->className(), qPrintable(name));
            return static_cast<CField*>(nullptr);
        }
        byName[name] = widget;
        return fields[widget] = field;
    };

    if (auto* amount = qobject_cast<DoubleLineEdit*>(child)) {
        if (!amount->m_toolTip.isEmpty())
            amount->setToolTip(amount->m_toolTip);
        if (amount->isSwitchedOff()) {
            enrol(amount, m_floatMirrorByName, m_floatMirrorFields, amount->m_secondViewOf.isEmpty() ? name : amount->m_secondViewOf,
                  {Kind::Amount});
        } else if (const CField* field = enrol(amount, m_floatEditByName, m_floatEditFields, name, {Kind::Amount, Kind::Percent})) {
            if (field->kind() == Kind::Percent)
                amount->m_valueKind = DoubleLineEdit::percentage;
            connect(amount, &QLineEdit::editingFinished, this, &BaseTaxPage::onFloatEditFinished);
        }
    } else if (auto* text = qobject_cast<StringLineEdit*>(child)) {
        if (text->isSwitchedOff())
            enrol(text, m_stringEdit2ByName, m_stringEdit2Fields, name, {Kind::Text});
        else if (enrol(text, m_stringEditByName, m_stringEditFields, name, {Kind::Text}))
            connect(text, &QLineEdit::editingFinished, this, &BaseTaxPage::onStringEditFinished);
    } else if (auto* box = qobject_cast<StyledCheckBox*>(child)) {
        if (enrol(box, m_checkBoxByName, m_checkBoxFields, name, {Kind::Tick}))
            connect(box, SIGNAL(stateChanged(int)), this, SLOT(onBoolChanged(int))); // by name: later Qt deprecates the member
    } else if (auto* group = qobject_cast<QButtonGroup*>(child)) {
        for (QAbstractButton* button : group->buttons())
            group->setId(button, button->objectName().section(u'_', -1).toInt());
        if (enrol(group, m_radioGroupByName, m_radioGroupFields, name, {Kind::Choice})) {
            new TabStopAtChoice(*group);
            // A new choice toggles its button once, be it clicked, reached with the arrow keys or chosen by a screen reader. A click
            // on the button already chosen toggles nothing, and is an entry all the same.
            connect(group, &QButtonGroup::idToggled, this, [this](int id, bool chosen) {
                if (chosen)
                    onRadioIdClicked(id);
            });
            connect(group, &QButtonGroup::buttonPressed, this,
                    [this](QAbstractButton* button) { m_pressedChoice = button->isChecked() ? button : nullptr; });
            connect(group, &QButtonGroup::idClicked, this, [this, group](int id) {
                if (std::exchange(m_pressedChoice, nullptr) == group->button(id))
                    onRadioIdClicked(id);
            });
        }
    } else if (auto* list = qobject_cast<CT1ComboBox*>(child)) {
        if (list->m_list == CT1ComboBox::List::Currencies)
            list->LoadCurrency();
        else
            list->LoadProvs();
        if (enrol(list, m_comboBoxByName, m_comboBoxFields, name, {Kind::Choice})) {
            connect(list, &QComboBox::currentIndexChanged, this, &BaseTaxPage::onCmbCurIndexChanged);
            connect(list, &CT1ComboBox::reentered, this, &BaseTaxPage::onCmbCurIndexChanged);
        }
    } else if (auto* date = qobject_cast<StyledDateEdit*>(child)) {
        date->setCalendarPopup(true);
        if (enrol(date, m_dateEditByName, m_dateEditFields, name, {Kind::Date})) {
            connect(date, &QDateTimeEdit::dateChanged, this, &BaseTaxPage::onDateChanged);
            connectDate(date, m_dateEditFields);
        }
    } else if (auto* time = qobject_cast<StyledDateTimeEdit*>(child)) {
        time->setCalendarPopup(true);
        if (enrol(time, m_dateTimeEditByName, m_dateTimeEditFields, name, {Kind::DateTime})) {
            connect(time, &QDateTimeEdit::dateTimeChanged, this, &BaseTaxPage::onDateTimeChanged);
            connectDate(time, m_dateTimeEditFields);
        }
    }
}

template <class Edit> void BaseTaxPage::connectDate(Edit* edit, const FieldsByWidget& fields)
{
    connect(edit, &Edit::reentered, this, [this, edit, &fields] { store(senderField(fields), edit->value()); });
    connect(edit, &Edit::refused, this, [this, edit](const QString& problem) { announce(nullptr, edit, {.problem = problem}); });
}

void BaseTaxPage::GetDataFromDoc()
{
    if (!m_formData)
        return;
    showFields<DoubleLineEdit, double>(m_floatEditFields);
    showFields<DoubleLineEdit, double>(m_floatMirrorFields);
    // A field is named once, by the edit that takes its entries: a read-only or disabled copy only shows what it can.
    showFields<StringLineEdit, CString>(m_stringEdit2Fields);
    for (const auto& [widget, field] : m_stringEditFields) {
        auto* edit = static_cast<StringLineEdit*>(widget);
        if (!takesEntries(*edit))
            edit->showValue(valueOf<CString>(*field));
        else if (const QString unshown = showText(*edit, valueOf<CString>(*field)); !unshown.isEmpty())
            Q_EMIT valueUnshown(edit, unshown);
    }
    showFields<StyledCheckBox, int>(m_checkBoxFields);
    showFields<StyledDateEdit, QDate>(m_dateEditFields);
    showFields<StyledDateTimeEdit, QDateTime>(m_dateTimeEditFields);
    const auto markUnofferedChoice = [this](const auto& editors, const CField& field) {
        const auto& choice = static_cast<const CIntField&>(field);
        if (const QString held = markUnoffered(editors, choice.value, choice.choices); !held.isEmpty())
            Q_EMIT valueUnshown(*std::begin(editors), held);
    };
    for (const auto& [list, field] : m_comboBoxFields) {
        static_cast<CT1ComboBox*>(list)->showValue(valueOf<int>(*field));
        markUnofferedChoice(std::array{list}, *field);
    }
    // A question's marks are on all its buttons, and it is named once, by the first: its Tab stop while no button is chosen.
    for (const auto& [group, field] : m_radioGroupFields) {
        showChoice(*static_cast<QButtonGroup*>(group), valueOf<int>(*field));
        markUnofferedChoice(static_cast<QButtonGroup*>(group)->buttons(), *field);
    }
}

void BaseTaxPage::markCopy(const CField& field, const QString& problem)
{
    for (const auto& [edit, text] : m_stringEditFields) {
        if (text != &field)
            continue;
        // A refused copy leaves the field as it was, which the edit may still be unable to show.
        const QString& unshown = static_cast<StringLineEdit*>(edit)->unshown();
        const QString said = problem.isEmpty() || unshown.isEmpty() ? problem : problem + u' ' + unshown;
        markEntry(edit, {.stored = true, .problem = said});
        if (!said.isEmpty())
            Q_EMIT entryRefused(edit, said);
    }
}

void BaseTaxPage::openLinksOf(QLabel& label)
{
    label.setOpenExternalLinks(false); // which would not tell whether a browser opened
    connect(&label, &QLabel::linkActivated, this, [this, &label](const QString& address) {
        if (!QDesktopServices::openUrl(QUrl(address)))
            Q_EMIT linkUnopened(&label, address);
    });
}

// Boxes, buttons and lists store each change as it happens, so only typing can be unfinished.
void BaseTaxPage::PutDataToDoc()
{
    if (!m_formData)
        return;
    for (const auto& [edit, field] : m_floatEditFields)
        storeAmount(edit, *field);
    for (const auto& [edit, field] : m_stringEditFields)
        storeText(edit, *field);
    for (const auto& [edit, field] : m_dateEditFields)
        static_cast<StyledDateEdit*>(edit)->finishTyping();
    for (const auto& [edit, field] : m_dateTimeEditFields)
        static_cast<StyledDateTimeEdit*>(edit)->finishTyping();
}

template <class Object> CField* BaseTaxPage::senderField(const std::map<Object*, CField*>& fields) const
{
    const auto found = fields.find(qobject_cast<Object*>(sender()));
    return m_formData && found != fields.end() ? found->second : nullptr;
}

template <class Value> void BaseTaxPage::store(CField* field, const Value& value)
{
    if (field)
        announce(field, sender(), {.stored = true, .changed = std::exchange(valueOf<Value>(*field), value) != value});
}

void BaseTaxPage::storeAmount(QWidget* edit, CField& field)
{
    announce(&field, edit, static_cast<DoubleLineEdit*>(edit)->storeEntry(valueOf<double>(field)));
}

void BaseTaxPage::storeText(QWidget* edit, CField& field)
{
    auto& text = static_cast<CStringField&>(field);
    announce(&field, edit, static_cast<StringLineEdit*>(edit)->storeEntry(text.value, text.maxLength));
}

void BaseTaxPage::announce(CField* field, QObject* editor, const EntryOutcome& outcome)
{
    markEntry(editor, outcome);
    if (outcome.stored)
        Q_EMIT entered(field, editor);
    if (outcome.changed)
        Q_EMIT dataChanged();
    if (!outcome.problem.isEmpty())
        Q_EMIT entryRefused(static_cast<QWidget*>(editor), outcome.problem);
}

void BaseTaxPage::onFloatEditFinished()
{
    if (CField* field = senderField(m_floatEditFields))
        storeAmount(static_cast<QWidget*>(sender()), *field);
}

void BaseTaxPage::onStringEditFinished()
{
    if (CField* field = senderField(m_stringEditFields))
        storeText(static_cast<QWidget*>(sender()), *field);
}

void BaseTaxPage::onBoolChanged(int state)
{
    store(senderField(m_checkBoxFields), state == Qt::Unchecked ? 0 : 1);
}

void BaseTaxPage::onRadioIdClicked(int id)
{
    if (const auto* group = qobject_cast<QButtonGroup*>(sender())) {
        for (QAbstractButton* button : group->buttons())
            unmarkEntry(button); // a choice replaces what no button stood for
    }
    store(senderField(m_radioGroupFields), id);
}

void BaseTaxPage::onCmbCurIndexChanged(int index)
{
    if (const auto* list = qobject_cast<CT1ComboBox*>(sender()))
        store(senderField(m_comboBoxFields), list->valueAt(index));
}

// The signal's argument cannot say "no date"; the edit can.
void BaseTaxPage::onDateChanged(const QDate&)
{
    if (CField* field = senderField(m_dateEditFields))
        store(field, static_cast<StyledDateEdit*>(sender())->value());
}

void BaseTaxPage::onDateTimeChanged(const QDateTime&)
{
    if (CField* field = senderField(m_dateTimeEditFields))
        store(field, static_cast<StyledDateTimeEdit*>(sender())->value());
}

void BaseTaxPage::sendToHost(QObject* receiver, std::unique_ptr<QEvent> event)
{
    if (receiver)
        QCoreApplication::sendEvent(receiver, event.get());
}

// Qt's own minimum size ignores the lines that wrapped texts need at the present width.
void BaseTaxPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!layout() || !layout()->hasHeightForWidth())
        return;
    setMinimumHeight(layout()->totalHeightForWidth(width()));
    layout()->setGeometry(contentsRect()); // a page that grows while it is first being shown gets no second resize event
}
