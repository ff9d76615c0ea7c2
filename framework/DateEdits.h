#pragma once

#include <framework/Dates.h>
#include <framework/Export.h>
#include <framework/TypedDate.h>

#include <QDateTimeEdit>

#include <optional>

/// Gives one of Qt's date editors the state "no date", which shows as the special value text: blank, unless a page sets another.
///
/// The editor's minimum, the day before the range of dates, stands for "no date". What is typed becomes the value only when it is a whole,
/// real date, or fits the section that the user has picked, so that no part of a date is ever made up. Delete clears the date, as does
/// Backspace when all is selected.
template <class Editor> class KELVRA_EXPORT OptionalDateEditor : public Editor
{
public:
    bool hasDate() const { return this->date() != noDate(); }
    /// Takes what was typed so far if it makes a date, and otherwise refuses it and returns false.
    bool finishTyping();

    void clear() override;
    void stepBy(int steps) override;

protected:
    OptionalDateEditor(const QString& format, QWidget* parent);

    /// Emits no signal. A null date shows as "no date".
    void showDate(QDate date, QTime time);

    // Signals of the editors below, because a template can have none.
    /// The user has given the value that was shown.
    virtual void reentered() = 0;
    virtual void refused(const QString& problem) = 0;

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    QValidator::State validate(QString& text, int& position) const override;

private:
    static QDate noDate() { return DateRange::first().addDays(-1); }
    void setValue(QDate date, QTime time);
    void enter(QDate date, QTime time);
    std::optional<int> pickedSection() const;
    void type(const QString& text);
    void erase();
    void showTyping();
    void dropTyping();

    std::optional<TypedDate> m_typing;
    bool m_focusedByClick = false; ///< until that click ends
};

extern template class OptionalDateEditor<QDateEdit>;
extern template class OptionalDateEditor<QDateTimeEdit>;

class KELVRA_EXPORT StyledDateEdit : public OptionalDateEditor<QDateEdit>
{
    Q_OBJECT

public:
    explicit StyledDateEdit(QWidget* parent = nullptr);

    /// Null for no date.
    QDate value() const { return hasDate() ? date() : QDate(); }
    void showValue(QDate value);

Q_SIGNALS:
    void reentered() override;
    void refused(const QString& problem) override;
};

class KELVRA_EXPORT StyledDateTimeEdit : public OptionalDateEditor<QDateTimeEdit>
{
    Q_OBJECT

public:
    explicit StyledDateTimeEdit(QWidget* parent = nullptr);

    /// Null for no date.
    QDateTime value() const { return hasDate() ? dateTime() : QDateTime(); }
    void showValue(const QDateTime& value);

Q_SIGNALS:
    void reentered() override;
    void refused(const QString& problem) override;
};
