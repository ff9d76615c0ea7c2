#pragma once

// A page's code has the page's shape: a column of grids, each written row by row.
//
//     Lines lines = page.lines(inner);
//     lines.heading("Step 2 - Your limit");
//     lines.line(outer, "Total contributions", code("68935"), amount("fld_68935"), "1");
//     lines.line(inner, "Line 9 plus line 10", sign("="), result("fld_ln11"), "=>", sign("-"), secondView("fld_ln11_1", "fld_ln11"), "11");
//
//     Grid table = page.grid({20, stretching(200), 116});
//     table.row(skip(), header("Name"), header("Amount"));
//     table.rows(9, "%1", text("fld_name_%1"), amount("fld_amount_%1"));
//
// The builder numbers the objects, applies the standard settings and translates the texts. Tab follows the order of writing, and
// visits the entries and the buttons alone.

#include <foundation/Cells.h>
#include <framework/BaseTaxPage.h>

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class DoubleLineEdit;
class QButtonGroup;
class QGridLayout;
class QVBoxLayout;

/// Rows of cells under a fixed set of columns.
class Grid
{
public:
    /// An entry and the caption that stands above it.
    struct Captioned
    {
        Cell caption;
        Cell entry;
    };

    /// One row, filled from the left.
    void row(const std::vector<Cell>& cells);
    template <std::convertible_to<Cell>... Cells> void row(const Cells&... cells) { row(std::vector<Cell>{cells...}); }

    /// `count` rows alike, with the row's number, from 1, in the place of each "%1".
    void rows(int count, const std::vector<Cell>& cells);
    template <std::convertible_to<Cell>... Cells> void rows(int count, const Cells&... cells) { rows(count, std::vector<Cell>{cells...}); }

    /// Two rows: the captions, each as wide as its entry, and the entries, which are the only ones that the captions name.
    void captioned(const std::vector<Captioned>& entries);

    // Rows of one text, across all columns.
    void heading(const QString& text);
    void subheading(const QString& text);
    /// Also names the entries of the repeated rows below it, up to the next heading.
    void caption(const QString& text);
    void note(const QString& text) { row(cells::wrapped(text).rest()); }

    /// An empty row between groups of rows.
    void gap();

protected:
    friend class PageBuilder;
    Grid(PageBuilder& builder, const std::vector<cells::Column>& columns);

    /// Puts the cell at `column`, from 0, of the current row, and returns the column after it.
    int place(const Cell& cell, int column, const QString& accessibleName);
    void endRow() { ++m_row; }

    PageBuilder& m_builder;
    int m_columnCount;
    QString m_lineNumber; ///< of the entry that is being placed, from the code in front of it or the number after it

private:
    QWidget* make(const Cell& cell, const QString& accessibleName);
    /// Notes where the entry stands, in case another on the page has its name.
    void noteWhereabouts(QWidget* entry, const QString& name);
    /// The name of an entry in a repeated row, from the name of its column.
    QString inRepeatedRow(const QString& column) const;

    QGridLayout* m_layout;
    int m_row = 1;
    std::vector<int> m_freeFromRow;  ///< by column: the first row below a tall cell
    std::vector<QString> m_captions; ///< by column: the text above it, which names its entries
    bool m_captionsUsed = false;
    QString m_caption;            ///< of the table that is being written
    int m_rowNumber = 0;          ///< of the repeated row that is being placed, from 1
    QString m_rowName;            ///< of that row, as "Row 3" or "Shares, row 3"
    std::vector<QString> m_heads; ///< by column: the captions that last stood above it, until the next heading
    QString m_choice;             ///< the caption of a button across a row, which the entries below it belong to, up to a gap
    int m_column = 0;             ///< of the cell that is being placed
};

/// Printed lines: a description, and then a mark, an amount and a number for each amount column.
class Lines : public Grid
{
public:
    /// What a line says, in one row or several. The last row stands beside the amount, and is underlined if it is a bare text.
    struct Description
    {
        template <std::convertible_to<Cell>... Rows> Description(const Rows&... rows) : rows{rows...} {}
        std::vector<Cell> rows;
    };

    /// The description reaches up to the amount column `column`. From there each cell takes the next place of its sort: a mark the
    /// place in front of an amount, a bare text that of a line number, and anything else that of an amount.
    void line(int column, const Description& description, const std::vector<Cell>& cells);
    template <std::convertible_to<Cell>... Cells> void line(int column, const Description& description, const Cells&... cells)
    {
        line(column, description, std::vector<Cell>{cells...});
    }

private:
    friend class PageBuilder;
    Lines(PageBuilder& builder, int innermostColumn);
};

class PageBuilder
{
public:
    static constexpr QSize entrySize{116, 25};

    /// Builds a page's widgets from its `Ui_` structure, and returns the structure.
    template <class Ui> static std::unique_ptr<Ui> build(BaseTaxPage* page)
    {
        auto ui = std::make_unique<Ui>();
        PageBuilder builder(page);
        ui->setupUi(builder);
        builder.finish();
        return ui;
    }

    /// The next grid, with these columns.
    Grid grid(const std::vector<cells::Column>& columns) { return {*this, columns}; }
    /// The next grid, for printed lines with amount columns from `outer` to `innermostColumn`.
    Lines lines(int innermostColumn = cells::outer) { return {*this, innermostColumn}; }
    /// From here on amount edits are only as wide as their figures need: for tables of many columns.
    void narrowAmounts() { m_amountSize.setWidth(0); }

    // For the makers of cells.
    BaseTaxPage* page() const { return m_page; }
    QString translate(const QString& text) const;
    QSize amountSize() const { return m_amountSize; }
    /// At least `amountSize`, and room for the widest figure. It is the same for every amount edit of the page, whose font and style
    /// they all take: the builder asks the first, and polishes no other before the page is shown.
    QSize amountMinimumSize(const DoubleLineEdit& edit);
    /// The text field of that name, if the form has one.
    const CStringField* textField(const QString& name) const;
    QButtonGroup& group(const QString& field);

private:
    friend class Grid;
    explicit PageBuilder(BaseTaxPage* page);
    void finish();
    QGridLayout* addGrid(std::vector<cells::Column> columns);
    void addRule(int row);
    /// "label", "label1", "label2", …
    QString nextName(const QString& series);
    /// Adds to the names that several entries of the page share the words that tell them apart.
    void nameApart();

    /// The words around an entry that can tell it from another of its name, from the widest (its heading) to the narrowest.
    struct Whereabouts
    {
        QWidget* entry;
        QString name; ///< its accessible name, or a tick's caption
        std::vector<QString> words;
    };

    BaseTaxPage* m_page;
    QVBoxLayout* m_layout;
    QGridLayout* m_lastGrid = nullptr;
    QSize m_amountSize = entrySize;
    std::optional<QSize> m_figureSize; ///< that an amount edit of the page needs
    std::map<QString, int> m_seriesLengths;
    std::map<QString, QButtonGroup*> m_groups;
    QString m_heading;    ///< the latest on the page
    QString m_subheading; ///< since the latest heading
    std::vector<Whereabouts> m_whereabouts;
};

/// Calls the `Ui_` structure's `afterBinding(Form&)`, if it has one: for settings that depend on the form.
template <class Ui, class Form> void finishBinding(Ui& ui, Form& form)
{
    if constexpr (requires { ui.afterBinding(form); })
        ui.afterBinding(form);
}

/// Defines the members that DECLARE_PAGE or PAGE_MEMBERS declared, for a page of the data class `Form`.
#define DEFINE_PAGE(Page, Form) \
    Page::Page(int id, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(id, form, parent), ui(PageBuilder::build<Ui_##Page>(this)) {} \
    Page::Page(const char* name, CTaxData_Form* form, QWidget* parent) \
        : BaseTaxPage(name, form, parent), ui(PageBuilder::build<Ui_##Page>(this)) \
    {} \
    void Page::AssociateFormData() \
    { \
        if (auto* form = dynamic_cast<Form*>(m_formData.data()); form && bindWidgets()) \
            finishBinding(*ui, *form); \
    } \
    Page::~Page() = default

/// The body of a `getUIPages`: appends the pages, numbered from 1.
template <class... Pages> bool appendPages(std::list<BaseTaxPage*>& pages, CTaxData_Form* form, QWidget* parent)
{
    int id = 0;
    (pages.push_back(new Pages(++id, form, parent)), ...);
    return true;
}
