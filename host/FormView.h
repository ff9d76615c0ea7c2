#pragma once

#include <host/Driver.h>

#include <QPointer>
#include <QWidget>

#include <list>
#include <memory>

class QListWidget;
class QPlainTextEdit;
class SuppliedPanel;

/// One open form: its pages as tabs and, below them, its supplied values, its messages and its filing output, all kept current.
class FormView : public QWidget
{
    Q_OBJECT

public:
    explicit FormView(std::unique_ptr<Driver> driver, QWidget* parent = nullptr);
    ~FormView() override;

    Driver& driver() { return *m_driver; }
    void storeEntryInProgress();
    void startNewYear();
    /// Puts the cursor into the first entry of the page that is showing.
    void focusFirstEntry();

signals:
    void dataChanged();
    /// What there is to say of the latest entry, and the name of its line. Both are empty when it stands as it was given.
    void noticed(const QString& name, const QString& text);

protected:
    /// Receives the pages' requests.
    void customEvent(QEvent* event) override;

private:
    /// Gives what there is to say of an entry, as the form now stands.
    using Remark = std::function<QString()>;

    QWidget* makeTabs();
    void onEntered(CField* field, QObject* editor);
    void onRefused(const QString& name, const QString& problem);
    void notice(const QString& name, const Remark& remark);
    void refresh();

    std::unique_ptr<Driver> m_driver;
    std::list<BaseTaxPage*> m_pages;
    SuppliedPanel* m_supplied;
    QListWidget* m_messages;
    QPlainTextEdit* m_output;

    // The latest entry, and the button or list whose click ended it
    QString m_noticedName;
    Remark m_remark;
    QPointer<QWidget> m_endedBy;
};
