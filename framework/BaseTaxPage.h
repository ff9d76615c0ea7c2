#pragma once

#include <framework/CTaxData_Form.h>

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

struct EntryOutcome;
class QLabel;

/// The base of every page. A page holds no value of its own: once bound, each finished entry goes straight into its field.
class KELVRA_EXPORT BaseTaxPage : public QWidget
{
    Q_OBJECT

public:
    BaseTaxPage(int id, CTaxData_Form* form, QWidget* parent);
    BaseTaxPage(const char* name, CTaxData_Form* form, QWidget* parent);
    ~BaseTaxPage() override;

    /// The number of a numbered page; 0 for a named one.
    int pageId() const { return m_pageId; }
    /// The name of a named page; empty for a numbered one.
    const QString& pageName() const { return m_pageName; }

    /// Binds the widgets to the form's fields. Does nothing a second time, nor with a null or foreign form.
    virtual void AssociateFormData() = 0;
    /// Shows the fields' values. Writes no field; visits every bound widget, and changes only those that show another value than their
    /// field's. An entry that cannot show what its field holds (a text that it cannot show whole, a choice that no button or item of the
    /// list stands for) is marked, and reported with `valueUnshown`, until an entry replaces it; a read-only or disabled copy of a
    /// field only shows what it can.
    virtual void GetDataFromDoc();
    /// Stores the entry that the user is in the middle of, if there is one.
    virtual void PutDataToDoc();
    /// Marks the edit of a text field into which the host has copied, as an entry would mark it: with what was cut or refused of the
    /// copy, or with no mark when the field took it whole.
    void markCopy(const CField& field, const QString& problem);
    /// Has the label of the page open its links in the desktop's browser, and report one that none opens with `linkUnopened`.
    void openLinksOf(QLabel& label);

    QPointer<CTaxData_Form> m_formData; ///< null once the form is gone
    QPointer<QObject> m_eventReceiver;  ///< set by the host

    // The registries: for each kind of binding, name to widget and widget to field. Mirrors and the second string registry hold the
    // disabled edits, which only show their field.
    using WidgetsByName = std::map<QString, QWidget*>;
    using FieldsByWidget = std::map<QWidget*, CField*>;
    WidgetsByName m_floatEditByName;
    FieldsByWidget m_floatEditFields;
    WidgetsByName m_floatMirrorByName;
    FieldsByWidget m_floatMirrorFields;
    WidgetsByName m_checkBoxByName;
    FieldsByWidget m_checkBoxFields;
    std::map<QString, QObject*> m_radioGroupByName;
    std::map<QObject*, CField*> m_radioGroupFields;
    WidgetsByName m_comboBoxByName;
    FieldsByWidget m_comboBoxFields;
    WidgetsByName m_dateEditByName;
    FieldsByWidget m_dateEditFields;
    WidgetsByName m_dateTimeEditByName;
    FieldsByWidget m_dateTimeEditFields;
    WidgetsByName m_stringEditByName;
    FieldsByWidget m_stringEditFields;
    WidgetsByName m_stringEdit2ByName;
    FieldsByWidget m_stringEdit2Fields;

Q_SIGNALS:
    /// The page has changed a field. The host then calculates, and refreshes the form's pages.
    void dataChanged();
    /// The user has given the field a value, be it the one that it had: in `editor`, a widget or a button group, or else with a button
    /// of the page. For a host that keeps the entries apart from what the calculation makes of them.
    void entered(CField* field, QObject* editor);
    /// `editor` has refused or cut an entry, and stays marked until it takes one. Follows the other two where a part of it was stored.
    void entryRefused(QWidget* editor, const QString& problem);
    /// `editor` cannot show what its field holds, as `problem` says, and stays marked until an entry replaces it. The field keeps it,
    /// and nothing that the user typed is lost.
    void valueUnshown(QWidget* editor, const QString& problem);
    /// The desktop has opened no browser at `address`, the link of `label`: it may have none.
    void linkUnopened(QLabel* label, const QString& address);

public Q_SLOTS:
    void onFloatEditFinished();
    void onStringEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onCmbCurIndexChanged(int index);
    void onDateChanged(const QDate&);
    void onDateTimeChanged(const QDateTime&);

protected:
    /// Binds each data widget to the field that bears its name. Returns false when there is no form, or the page is bound already.
    bool bindWidgets();
    /// Delivers the event and then releases it. With no receiver nothing is sent.
    static void sendToHost(QObject* receiver, std::unique_ptr<QEvent> event);

    /// Writes a field for one of the page's buttons, which emits `dataChanged` after the last.
    template <class Value> void enter(ValueField<Value>& field, const std::type_identity_t<Value>& value)
    {
        field = value;
        Q_EMIT entered(&field, nullptr);
    }

    void resizeEvent(QResizeEvent* event) override;

private:
    void bind(QObject* child);
    template <class Edit> void connectDate(Edit* edit, const FieldsByWidget& fields);
    void announce(CField* field, QObject* editor, const EntryOutcome& outcome);
    void storeAmount(QWidget* edit, CField& field);
    void storeText(QWidget* edit, CField& field);
    template <class Object> CField* senderField(const std::map<Object*, CField*>& fields) const;
    template <class Value> void store(CField* field, const Value& value);

    int m_pageId = 0;
    QString m_pageName;
    bool m_bound = false;
    const QObject* m_pressedChoice = nullptr; ///< the chosen radio button, while a click on it is under way
};
