#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class PageBuilder;

/// What goes into one place of a grid. A cell is only a description: the grid makes its widget, so cells can be copied and reused.
/// A bare text is a plain label.
class Cell
{
public:
    /// What the cell is to the grid that places it.
    enum class Role {
        Bare,   ///< a bare text: the description or the number of a printed line, and elsewhere a label
        Text,   ///< any other text
        Header, ///< heads a column
        Mark,   ///< stands in front of a line's amount
        Entry,  ///< shows a field
        Other,
    };
    using Create = std::function<QWidget*(PageBuilder&, const Cell&)>;

    Cell(const char* text) : Cell(QString::fromUtf8(text)) {}
    Cell(QString text);
    Cell(Role role, QString name, QString text, Create create);

    // Each of these gives a changed copy.
    Cell span(int columnCount) const;
    /// Spans the rest of the row.
    Cell rest() const;
    /// Spans rows. The rows below flow around it.
    Cell tall(int rowCount) const;
    /// Keeps the widget at its natural size, at that side of its place.
    Cell aligned(Qt::Alignment where) const;
    /// A fixed width, at the left of its place.
    Cell width(int pixels) const;
    Cell named(const QString& objectName) const;
    Cell bold(int points = 8) const;
    /// Aligns a label's text.
    Cell right() const;
    Cell centred() const;
    /// Lines a label up with the caption of the tick above it, which it continues.
    Cell underTick() const;
    Cell readOnly() const;
    /// A disabled edit only shows its field: it is bound, but connected to nothing.
    Cell disabled() const;
    Cell decimals(int count) const;
    /// An amount's tool tip, which it has once it is bound.
    Cell tip(const QString& toolTip) const;
    /// What a screen reader calls an entry that the texts beside and above it do not describe. The buttons of a choice answer it
    /// as a question.
    Cell describedAs(const QString& accessibleName) const;
    /// Connects a button to `SLOT(...)` of the page. Slots called on_<name>_clicked need no connection.
    Cell onClick(const char* slot) const;

    /// Any other setting of the widget, whose class the caller must know.
    template <class Widget = QWidget, class Setting> Cell with(Setting setting) const
    {
        Cell changed = *this;
        changed.settings.emplace_back([setting](QWidget* widget) { setting(static_cast<Widget*>(widget)); });
        return changed;
    }

    /// Keeps the widget's address, for the page's own code.
    template <class Widget> Cell into(Widget*& pointer) const
    {
        return with<Widget>([&pointer](Widget* widget) { pointer = widget; });
    }

    /// With the row's `number` in the place of each "%1" in the name and the text.
    Cell forRow(const QString& number) const;

    static constexpr int restOfRow = -1;

    Role role;
    QString name; ///< the object name; when empty, the builder numbers the widget
    QString text; ///< not yet translated
    Create create;
    std::vector<std::function<void(QWidget*)>> settings;
    std::vector<Cell> sideBySide;
    QString description; ///< names the entry in the place of the texts around it; used as it stands
    int columns = 1;
    int rows = 1;
    Qt::Alignment alignment;
};

/// The vocabulary of a page's code.
namespace cells {

// Texts

/// On one line.
Cell label(const QString& text);
/// Wraps to the width of its place.
Cell wrapped(const QString& text);
/// A line's description: wraps, and leads to the amount with a dotted rule.
Cell underlined(const QString& text);
/// One paragraph of HTML, which wraps and whose links open.
Cell richText(const QString& html);
/// A link that opens in the browser.
Cell hyperlink(const QString& text, const QString& address);
/// A line code in white on black, for use in `richText`.
QString codeInText(const QString& lineCode);
/// The boxed, centred head of a table's column.
Cell header(const QString& text);
/// A figure that is printed on the form, in the place of an amount.
Cell fixedText(const QString& text);

// Marks, which stand in front of an amount

Cell sign(const QString& text);
/// Leads from an amount to its product: "X 0.15 =".
Cell rate(const QString& text);
/// A line code in white on black.
Cell code(const QString& text);
/// A line code or a question's number in a frame.
Cell boxed(const QString& text);

// Entries. Each is named after its field, and bound to it by that name.

Cell amount(const QString& field);
/// A read-only amount.
Cell result(const QString& field);
/// A disabled amount that repeats `field`, whose own edit stands elsewhere on the page.
Cell secondView(const QString& name, const QString& field);
/// Limited to the field's length where that is 40 or less; a longer text is cut when it is stored. A number takes its field's mask.
Cell text(const QString& field);
Cell tick(const QString& field, const QString& caption = {});
/// One button of a question, which stores `id`. The buttons of a field form a group wherever they stand.
Cell radio(const QString& field, int id, const QString& caption = {});
/// All the buttons of a question, side by side.
Cell radios(const QString& field, const QStringList& captions);
Cell yesNo(const QString& field);
Cell date(const QString& field);
Cell dateTime(const QString& field);
Cell provinces(const QString& field);
Cell currencies(const QString& field);

// The rest

Cell button(const QString& name, const QString& caption);
/// Several cells in one place, from its left.
Cell across(std::vector<Cell> parts);
/// Empty places.
Cell skip(int columnCount = 1);

/// The amount columns of printed lines, from the right. Further ones are 3, 4, …
inline constexpr int outer = 0;
inline constexpr int inner = 1;
inline constexpr int innermost = 2;

/// A column of a table: its least width, and its share of the spare width. A plain number is a column that takes none.
struct Column
{
    Column(int width, int stretch = 0) : width(width), stretch(stretch) {}
    int width;
    int stretch;
};

inline Column stretching(int width, int share = 1)
{
    return {width, share};
}

} // namespace cells
