#pragma once

#include <host/Driver.h>

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

struct EntryOutcome;

/// Lets the user give the values that the host supplies to a form. Each editor is named "supplied_" and the value's key.
class SuppliedPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SuppliedPanel(const std::vector<SuppliedValue>& values, QWidget* parent = nullptr);
    ~SuppliedPanel() override;

    void refresh();
    void storeEntryInProgress();

signals:
    // As a page's. The field is null for a value that is none.
    void entered(CField* field, QObject* editor);
    void entryRefused(QWidget* editor, const QString& problem);
    void valueUnshown(QWidget* editor, const QString& problem);

private:
    QWidget* makeEditor(const SuppliedValue& supplied);
    QWidget* amountEditor(double* amount);
    QWidget* numberEditor(int* number, const SuppliedValue& supplied);
    QWidget* listEditor(int* value, const SuppliedValue& supplied);
    QWidget* textEditor(CString* text, const SuppliedValue& supplied);
    template <class Flag> QWidget* flagEditor(Flag* flag);
    template <class Editor, class Date> QWidget* dateEditor(Date* date);
    void onEntry(class QLineEdit* edit, const std::function<EntryOutcome()>& store);
    void announce(QWidget* editor, const EntryOutcome& outcome);

    std::map<QWidget*, CField*> m_fields;
    std::vector<std::function<void()>> m_refreshers;
    std::vector<std::function<void()>> m_finishers;
};
