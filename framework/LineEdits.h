#pragma once

#include <framework/Export.h>

#include <QLineEdit>

#include <optional>

/// How an entry ended.
struct EntryOutcome
{
    bool stored = false;  ///< the user gave a value, be it the one that was shown
    bool changed = false; ///< and it is another than before
    QString problem{};    ///< what was refused or cut, as a sentence for the user
};

/// What the amount edit and the text edit share: telling the user's entry from the value shown, and the look of a locked edit.
class KELVRA_EXPORT FieldLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit; ///< a new edit takes entries, and Qt's own focus policy is the Tab rule's for it

    /// Disabled in its own right, and not merely along with its window.
    bool isSwitchedOff() const { return testAttribute(Qt::WA_ForceDisabled); }
    bool isLocked() const { return isReadOnly() || isSwitchedOff(); }
    /// Whether the user has changed the text since a value was last shown.
    bool hasEntry() const { return !isLocked() && (isModified() || content() != m_shownContent); }

protected:
    /// The text, or under an input mask its digits.
    QString content() const;
    void showContent(const QString& shown);
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Undo reaches back no further than what the edit shows as it takes the focus, nor does redo reach past it: Qt keeps its history
    /// from before, over an entry stored or a value shown since, where setText did not happen to clear it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    bool m_lostInput = false; ///< the entry lacks something that the user typed or pasted

private:
    QString m_shownContent;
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
    /// Ends an entry: stores it in `value` if it is an amount, and shows `value`.
    EntryOutcome storeEntry(double& value);
    /// As the edit shows it, but a zero too.
    QString textOf(double value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int m_decimals = 2;
    int m_valueKind = 0;    ///< `percentage`, or 0 for dollars
    QString m_secondViewOf; ///< the name of the field that this edit repeats, if any
    QString m_toolTip;      ///< what the page makes the tool tip when it binds the edit

protected:
    /// Selects the whole amount: typing over one group of its digits would give an amount that nobody meant.
    void mouseDoubleClickEvent(QMouseEvent*) override { selectAll(); }
    /// Shows the amount formatted once the entry has ended.
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::optional<double> parsedEntry() const;
    /// The font that the page gives the edit, at its full size.
    QFont fullFont() const;
    /// A figure too wide for the edit would lose its leading digits and read as another amount: it shows smaller, as a whole.
    void fitFigure();

    std::optional<double> m_shownValue;
    qreal m_shrunkBy = 1;                    ///< the size of the font shown, as a share of the full one
    mutable std::optional<QSize> m_sizeHint; ///< until the font or the style changes
};

/// A text. Without an input mask, it takes what is pasted, dropped or composed in one line, each run of line breaks, tabs and other
/// controls as one blank, as it shows them, so that what shows is what is kept. Under an input mask, which is of "0" for each digit
/// and of separators, it holds the digits that it is given, in order and without gaps: they are inserted and deleted as in any other
/// text. A typed key that is no digit shows nothing; a key or a paste that would give the entry more digits than the mask holds, or a
/// paste that holds anything but digits and separators, refuses the entry at once, as `judgeMasked` judges any text.
class KELVRA_EXPORT StringLineEdit : public FieldLineEdit
{
    Q_OBJECT

public:
    explicit StringLineEdit(QWidget* parent = nullptr);

    /// Does nothing when `value` is already shown, and so leaves an entry in progress alone. A value that the edit cannot show whole,
    /// which the mask cannot hold or which is longer than `maxLength()`, it shows in part (under a mask not at all), and `unshown`
    /// says so.
    void showValue(const QString& value);
    /// What the edit holds and cannot show, as a sentence that quotes it; empty while it shows its value whole.
    const QString& unshown() const { return m_unshown; }
    /// Ends an entry: stores it in `value`, cut to `maxLength`, and shows what was kept. Refuses an over-long masked entry whole.
    EntryOutcome storeEntry(QString& value, int maxLength);

protected:
    bool event(QEvent* event) override;

private:
    /// The entry's digits around what is typed or pasted now, in place of the selection or at the cursor.
    struct Around
    {
        QString before{};
        QString after{};
        bool isWhole = false; ///< it replaces all that shows, and so starts the entry over
    };

    bool isMasked() const { return !inputMask().isEmpty(); }
    qsizetype room() const { return inputMask().count(u'0'); }
    /// All the digits typed or pasted, a country code that the mask has no room to show included.
    QString entryDigits() const { return m_countryCode + content(); }
    bool showsPlaceholder() const;
    qsizetype digitsBefore(int position) const;
    Around around() const;
    void placeCursorAfter(qsizetype digitCount);
    /// Shows the value as far as the edit can, and notes what it cannot show.
    void showHeld();
    /// Shows a text or digits with nothing kept out of sight.
    void showAnew(const QString& shown);
    void showDigits(const QString& digits, qsizetype beforeCursor);
    /// Takes what is typed, or else pasted, dropped or composed, in place of the selection or at the cursor.
    void take(const QString& text, bool isTyped);
    /// Forgets what the entry lost or had refused, once the user begins it anew.
    void startOver();
    void onTextEdited();

    std::optional<QString> m_shownValue;
    QString m_unshown;
    /// A phone's eleven digits led by 1 show their last ten, as the field keeps them; the 1 in front stays out of sight until a
    /// deletion, so that a digit more counts as one too many.
    QString m_countryCode;
    QString m_refusal; ///< why a key or a paste was refused, until the entry is stored or started over
};
