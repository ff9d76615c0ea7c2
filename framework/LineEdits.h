#pragma once

#include <framework/Export.h>

#include <QLineEdit>

#include <optional>

/// What the amount edit and the text edit share: telling the user's entry from the value shown, and the look of a locked edit.
class KELVRA_EXPORT FieldLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    /// Disabled in its own right, and not merely along with its window.
    bool isSwitchedOff() const { return testAttribute(Qt::WA_ForceDisabled); }
    bool isLocked() const { return isReadOnly() || isSwitchedOff(); }
    /// Whether the user has changed the text since a value was last shown.
    bool hasEntry() const { return !isLocked() && (isModified() || text() != m_shownText); }

protected:
    void showText(const QString& text);
    void changeEvent(QEvent* event) override;

private:
    QString m_shownText;
};

/// An amount: "1,234.50", right-aligned, in every locale. An editable zero shows blank.
class KELVRA_EXPORT DoubleLineEdit : public FieldLineEdit
{
    Q_OBJECT

public:
    static constexpr int percentage = 4;

    explicit DoubleLineEdit(QWidget* parent = nullptr);

    /// Does nothing when `value` is already shown, and so leaves an entry in progress alone.
    void showValue(double value);
    /// Ends an entry: stores it in `value` if it is an amount, and shows `value`. Returns whether `value` changed.
    bool storeEntry(double& value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int m_decimals = 2;
    int m_valueKind = 0;    ///< `percentage`, or 0 for dollars
    QString m_secondViewOf; ///< the name of the field that this edit repeats, if any
    QString m_toolTip;      ///< what the page makes the tool tip when it binds the edit

private:
    std::optional<double> parsedEntry() const;

    std::optional<double> m_shownValue;
};

class KELVRA_EXPORT StringLineEdit : public FieldLineEdit
{
    Q_OBJECT

public:
    using FieldLineEdit::FieldLineEdit;

    /// Does nothing when `value` is already shown, and so leaves an entry in progress alone.
    void showValue(const QString& value);
    /// Ends an entry: stores it in `value`, cut to `maxLength`, and shows what was kept. Returns whether `value` changed.
    bool storeEntry(QString& value, int maxLength);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<QString> m_shownValue;
};
