#pragma once

#include <framework/DateEdits.h>
#include <framework/Fields.h>
#include <framework/LineEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

class KELVRA_EXPORT StyledCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox; ///< a new box takes entries, and Qt's own focus policy is the Tab rule's for it

    /// Emits no signal.
    void showValue(bool ticked);
};

/// A list of choices: on a page, of provinces or currencies, where an item's index is that of its record in the table; in the supplied
/// values, of a choice's answers.
class KELVRA_EXPORT CT1ComboBox : public QComboBox
{
    Q_OBJECT

public:
    enum class List { Provinces, Currencies };

    explicit CT1ComboBox(QWidget* parent = nullptr);

    void LoadProvs();
    void LoadCurrency();
    /// Emits no signal. A value that no item stands for shows no item.
    void showValue(int value);
    /// The value that the item at `index` stands for.
    int valueAt(int index) const { return m_first + index; }
    /// The item that stands for `value`, or -1 for none.
    int itemOf(int value) const;
    void showPopup() override;

    List m_list = List::Provinces; ///< what the page loads when it binds the box
    int m_first = 0;               ///< what the first item stands for: -1 where it is a question's no answer

Q_SIGNALS:
    /// The user has chosen the item that was shown.
    void reentered(int index);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_choiceIsNew = false;
};

/// Whether a widget of a page takes entries: it edits a field, as an amount, a text, a tick, a choice's button, a list or a date does, and
/// is neither read-only nor disabled in its own right. A push button is no entry, though Tab visits it too (`setTabStop`).
KELVRA_EXPORT bool takesEntries(const QWidget& widget);
/// Whether Tab and Shift+Tab visit the widget of a page: it takes entries, or it is a push button that is not disabled in its own right.
/// A question's buttons are stops alike, though Tab comes to one of them alone.
KELVRA_EXPORT bool isTabStop(const QWidget& widget);
/// Sets the widget's focus policy by the one rule of the Tab chain: Tab visits the widgets that take entries, a question only at its one
/// stop (`isStop`), and the push buttons, which act and so must be pressed by a keyboard alone; no other, neither a calculated line nor
/// a link. Those take the focus by Tab and by a click; any other widget that takes it by a click goes on taking it so, by a click alone,
/// so that it can still be read and copied, and one that takes it by Tab alone, as a tab widget does, takes none: else a click on the
/// scroll bar or the bare background of a page that it holds would take the focus from the entry. A disabled widget is given the policy
/// that it has once enabled, since Qt gives a disabled widget no focus whatever its policy. Each editor of a field starts as the rule has
/// it, and one that can turn read-only applies it again with `keepTabStop`; the question applies it to its buttons, and the page builder
/// and the host window to their other widgets.
KELVRA_EXPORT void setTabStop(QWidget& widget, bool isStop = true);
/// Applies the rule again as the editor turns read-only and back.
KELVRA_EXPORT void keepTabStop(QWidget& editor, const QEvent& change);

/// Marks an editor whose entry was refused or cut, or takes the mark away once it takes an entry. The mark is a frame and a faint tint
/// in the palette's highlight turned red, which while the editor has the focus lie within the style's focus frame; the editor's tool tip
/// and accessible description say what was wrong while it lasts, and its own come back after. An editor that is no widget has no mark.
KELVRA_EXPORT void markEntry(QObject* editor, const EntryOutcome& outcome);
/// Takes the mark away without an entry, as when the form starts again.
KELVRA_EXPORT void unmarkEntry(QWidget* editor);
/// Whether the editor bears a mark.
KELVRA_EXPORT bool isMarked(const QWidget* editor);
/// What a notice calls the editor, marked or not: a question's button by the question, or else by all its answers; any other editor by
/// its accessible name.
KELVRA_EXPORT QString entryName(const QWidget& editor);
/// Marks the editors of a choice, a list or a question's buttons, while no item or button of theirs stands for the `value` that the
/// field holds, for which `choices` tells whether they offer one; takes the mark away once they do. Returns the mark's text when the
/// mark is new, for the host to name the first editor; nothing otherwise. `Editors` is a list's `std::array<QWidget*, 1>` or a
/// question's `QList<QAbstractButton*>`.
template <class Editors> KELVRA_EXPORT QString markUnoffered(const Editors& editors, int value, Choices choices);
/// Shows a field's text in `edit`. While the edit cannot show it whole, it is marked with what it holds, until an entry replaces it or it
/// shows a value that it can. Returns the mark's text when the mark is new, for the host to name the edit; nothing otherwise.
KELVRA_EXPORT QString showText(StringLineEdit& edit, const QString& value);

/// The description of a printed line, with a dotted rule that leads the eye to its amount.
class KELVRA_EXPORT UnderlineLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
