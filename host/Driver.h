#pragma once

#include <framework/CTaxData_Form.h>
#include <framework/EntityEntry.h>
#include <host/Entries.h>
#include <host/Value.h>

#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QEvent;

/// A value that the host supplies to a form.
struct SuppliedValue
{
    QString key;
    QString label; ///< empty for a value that the window does not show
    Value value;
    CField* field;       ///< null unless it lives, and is saved, as a field of the form
    QStringList items{}; ///< for an int chosen from a list: the names of its choices from 0, which the panel lists
};

/// A text field into which the host copied, and what it cut or refused of the copy: empty where the field took it whole.
struct Copied
{
    CField* field;
    QString problem;
};

/// What a form gives for filing, as its fields stand.
struct Filing
{
    QStringList messages;
    QString netfile;
    QString xml;
    std::unique_ptr<EntityEntry> filer;
};

/// One open form, and how to drive it. The window and the batch mode both work through this.
class Driver
{
public:
    Driver() = default;
    virtual ~Driver() = default;
    Q_DISABLE_COPY_MOVE(Driver)

    /// As last calculated. What is written to a field lasts only if `enter` or `withEntries` makes it an entry.
    virtual CTaxData_Form& form() = 0;
    /// Calculates from the entries and the supplied values alone.
    void calculate();
    /// Makes the field's present value its entry.
    void enter(CField& field) { m_entries.take(field); }
    /// Lets `work` read and write the fields as they were entered, and then calculates.
    void withEntries(const std::function<void()>& work);

    /// Answers a page's request, asking the user over `window` if need be. Returns whether any field may have changed.
    /// Throws a HostError when something is missing for the answer.
    virtual bool answer(const QEvent& /*request*/, QWidget* /*window*/) { return false; }
    /// The fields that the answers since the last call copied into, in order, which the window then marks as it marks entries.
    std::vector<Copied> takeCopies() { return std::exchange(m_copies, {}); }
    /// Adds what is particular to the form to a batch result.
    virtual void report(QJsonObject& /*result*/) {}

    /// Checks the form and writes its output. Throws a HostError when the XML cannot be written.
    Filing file();
    /// Rolls the calculated form over into the new year's entries, and calculates again.
    void startNewYear();

    const std::vector<SuppliedValue>& suppliedValues() const { return m_supplied; }
    /// The supplied values that are not fields, by key.
    QJsonObject hostValues() const;
    /// Throws a HostError for an unknown key or an unfit value. What `values` omits stays as it is.
    void setHostValues(const QJsonObject& values, Value::Source source = Value::Source::Entry);

protected:
    /// Asks for all checks, and for output that is meant to be filed.
    static constexpr unsigned char filingMode = 1;

    virtual void runCalculation() = 0;
    virtual void rollOver() { form().ChangeToNewYearData(false); }
    virtual void check(std::list<CString>& messages) { form().Validate(filingMode, messages); }
    /// Appends the form's XML as a whole document, if it has any. Returns 0 on success.
    virtual int writeXml(CString& /*document*/) { return 0; }

    /// Supplies a host-set member, or a value that the driver itself keeps.
    void supply(const QString& key, const QString& label, Value::Member member);
    /// The same for an integer, which an entry or a request gives as one of `choices`.
    void supply(const QString& key, const QString& label, int* number, Choices choices);
    /// The same for an index in a list of `items`.
    void supply(const QString& key, const QString& label, int* index, const QStringList& items);
    /// Takes and saves a host-set member that the form never reads, and that the window therefore does not show.
    void keep(const QString& key, Value::Member member) { supply(key, {}, member); }
    /// Supplies a field that no page lets the user type. A choice's `items` name its answers from 0, as its field states them.
    void supply(CField& field, const QString& label, const QStringList& items = {});
    /// Copies a text into a field as an entry gives it: judged by the field's mask, or cut to its length between whole characters.
    /// A copy that the mask refuses leaves the field as it was. `takeCopies` tells what became of it.
    void copyInto(CStringField& field, const QString& text);

    Entries m_entries;

private:
    std::vector<SuppliedValue> m_supplied;
    std::vector<Copied> m_copies;
};

/// Drives a form that needs no more than its calculation called. Drivers of the other forms derive from it.
template <class Form> class FormDriver : public Driver
{
public:
    FormDriver() { m_entries.takeAll(m_form); }

    CTaxData_Form& form() override { return m_form; }

protected:
    void runCalculation() override
    {
        if constexpr (requires { m_form.Calculate01(); })
            m_form.Calculate01();
        else
            form().Calculate();
    }

    Form m_form;
};
