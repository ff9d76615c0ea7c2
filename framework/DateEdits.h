#pragma once

#include <framework/Export.h>

#include <QDateTimeEdit>

#include <optional>

/// Gives one of Qt's date editors the state "no date", which shows as the special value text: blank, unless a page sets another.
///
/// The editor's minimum stands for "no date". Typed digits fill the sections in turn, and become the value only when they make a whole,
/// real date, so that no part of a date is ever made up. Delete and Backspace clear the date.
template <class Editor> class KELVRA_EXPORT OptionalDateEditor : public Editor
{
public:
    bool hasDate() const { return this->date() != this->minimumDate(); }
    /// Takes the digits typed so far, if they make a date, and otherwise drops them.
    void finishTyping();

    void clear() override;
    void stepBy(int steps) override;

protected:
    OptionalDateEditor(const QString& format, QWidget* parent);

    /// Emits no signal. A null time shows as "no date".
    void showDateTime(const QDateTime& time);

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    QValidator::State validate(QString& text, int& position) const override;

private:
    struct Typing
    {
        QStringList sections;
        int current = 0;
        bool begun = false; ///< the current section has had its first digit
    };

    void type(QChar character);
    void eraseLastDigit();
    void showTyping(const Typing& typing);
    void dropTyping();

    std::optional<Typing> m_typing;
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
};

class KELVRA_EXPORT StyledDateTimeEdit : public OptionalDateEditor<QDateTimeEdit>
{
    Q_OBJECT

public:
    explicit StyledDateTimeEdit(QWidget* parent = nullptr);

    /// Null for no date.
    QDateTime value() const { return hasDate() ? dateTime() : QDateTime(); }
    void showValue(const QDateTime& value);
};
