/*
 * Describes the cells of a form's grid. A Cell holds a role, a name, a text and a function that
 * makes its widget, so no widget exists until a PageBuilder runs that function. The functions in
 * the cells namespace make the basic kinds, and Cell's modifiers return changed copies, so calls
 * can be chained and their result must be used. The create functions that need the name or text
 * read them from the cell they are handed, so changes by named() or forRow() still reach the
 * widget.
 */
#include <foundation/Cells.h>

#include <foundation/FormFields.h>
#include <foundation/PageBuilder.h>
#include <framework/Widgets.h>

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

using Role = Cell::Role;

// A text field that allows more characters than this gets no limit in its edit.
constexpr int longestLimitedText = 40;
// Up to this length the edit's minimum width is fitted to its characters.
constexpr int longestFittedText = 9;
constexpr int narrowestText = 60;
constexpr int dateTimeWidth = 180;

/// A label that wraps. QLabel lays its text out half a dozen times in search of a pleasing size, which no grid here uses: a grid needs
/// only the longest word, and then asks for the height at the column's width.
template <class Label> class Wrapping : public Label
{
public:
    explicit Wrapping(QWidget* parent) : Label(parent) { this->setWordWrap(true); }

    QSize sizeHint() const override { return minimumSizeHint(); }

    // The width is that of the longest piece that cannot be broken, plus an average character. In
    // "tools/home-use" the pieces are "tools/", "home-" and "use". The height is that of a single
    // line, and empty text still gets one character of width.
    QSize minimumSizeHint() const override
    {
        const QFontMetricsF metrics(this->font());
        qreal longest = 0;
        qreal word = 0;
        for (const QChar character : this->text()) {
            word = character.isSpace() ? 0 : word + metrics.horizontalAdvance(character);
            longest = qMax(longest, word);
            // Reset only after measuring, because the break comes after the separator, which
            // therefore belongs to the piece before it.
            if (character == u'/' || character == u'-')
                word = 0;
        }
        // The frame and margin take room on each side, so without them a boxed header would cut
        // its longest word.
        const int inset = this->margin() + this->frameWidth();
        return QSizeF(longest + metrics.averageCharWidth(), metrics.height()).toSize().grownBy(this->contentsMargins() + inset);
    }
};

// Plain text is the default so that characters such as "<" in a caption are shown as they are and
// not read as markup.
template <class Label = QLabel> Cell textCell(Role role, const QString& text, Qt::TextFormat format = Qt::PlainText)
{
    return {role, {}, text, [format](PageBuilder& builder, const Cell& cell) {
                auto* label = new Label(builder.page());
                label->setTextFormat(format);
                label->setText(builder.translate(cell.text));
                return label;
            }};
}

/// A label of rich text whose links open in the desktop's browser, and which its page reports when none opens.
QLabel* linking(PageBuilder& builder, const QString& html)
{
    auto* label = new QLabel(builder.page());
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    builder.page()->openLinksOf(*label);
    return label;
}

template <class Button> Cell buttonCell(Role role, const QString& name, const QString& caption)
{
    return {role, name, caption, [](PageBuilder& builder, const Cell& cell) {
                auto* button = new Button(builder.page());
                // Doubled after translation, so that ampersands in the translated caption are
                // covered too: "A & B" is set as "A && B" and shown as "A & B".
                button->setText(builder.translate(cell.text).replace(u'&', QLatin1String("&&"))); // an ampersand, not a shortcut
                return button;
            }};
}

template <class Widget> Cell entryCell(const QString& field)
{
    return {Role::Entry, field, {}, [](PageBuilder& builder, const Cell&) { return new Widget(builder.page()); }};
}

// Allows one pixel more than a zero for each character and counts at least three. With zeros 7
// pixels wide, 5 characters need 8 * 5 + 14 = 54, and 2 characters get 8 * 3 + 14 = 38.
void fitText(QLineEdit* edit, int characters)
{
    constexpr int frameAndMargins = 14;
    edit->setMinimumWidth((edit->fontMetrics().horizontalAdvance(u'0') + 1) * qMax(characters, 3) + frameAndMargins);
}

template <class Editor> Cell dateCell(const QString& field, int width)
{
    return entryCell<Editor>(field).aligned(Qt::AlignLeft).with([width](QWidget* edit) {
        // The given width is a lower bound: an editor whose own minimum is larger, in either
        // direction, keeps it.
        edit->setMinimumSize(edit->minimumSizeHint().expandedTo({width, PageBuilder::entrySize.height()}));
    });
}

Cell listCell(const QString& field, CT1ComboBox::List list)
{
    return entryCell<CT1ComboBox>(field).with<CT1ComboBox>([list](CT1ComboBox* box) { box->m_list = list; });
}

} // namespace

// Lets plain text stand as a cell, with the role Bare to tell it from a label().
Cell::Cell(QString text) : Cell(textCell(Role::Bare, text)) {}

Cell::Cell(Role role, QString name, QString text, Create create)
    : role(role), name(std::move(name)), text(std::move(text)), create(std::move(create))
{}

Cell Cell::span(int columnCount) const
{
    Cell changed = *this;
    changed.columns = columnCount;
    return changed;
}

Cell Cell::rest() const
{
    return span(restOfRow);
}

Cell Cell::tall(int rowCount) const
{
    Cell changed = *this;
    changed.rows = rowCount;
    return changed;
}

Cell Cell::aligned(Qt::Alignment where) const
{
    Cell changed = *this;
    changed.alignment = where;
    return changed;
}

Cell Cell::width(int pixels) const
{
    // The cell is aligned left as well, as a widget of fixed width does not fill a wider column.
    // The vertical size policy is kept.
    return aligned(Qt::AlignLeft).with([pixels](QWidget* widget) {
        widget->setFixedWidth(pixels);
        QSizePolicy policy = widget->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Fixed);
        widget->setSizePolicy(policy);
    });
}

Cell Cell::named(const QString& objectName) const
{
    Cell changed = *this;
    changed.name = objectName;
    return changed;
}

Cell Cell::bold(int points) const
{
    return with([points](QWidget* widget) {
        // Starts from the application's default font and not the widget's, so a font set on the
        // widget earlier is lost.
        QFont font;
        font.setPointSize(points);
        font.setWeight(QFont::Bold);
        widget->setFont(font);
    });
}

// Aligns the text inside the label, whereas aligned() places the cell.
Cell Cell::right() const
{
    return with<QLabel>([](QLabel* label) { label->setAlignment(Qt::AlignRight | Qt::AlignVCenter); });
}

Cell Cell::centred() const
{
    return with<QLabel>([](QLabel* label) { label->setAlignment(Qt::AlignCenter); });
}

Cell Cell::underTick() const
{
    return with([](QWidget* label) {
        // Both measures come from the label's style, so the indent follows the look of the
        // platform. With a box of 13 and a spacing of 6 it is 19 pixels.
        const QStyle* style = label->style();
        label->setContentsMargins(style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing), 0, 0,
                                  0);
    });
}

Cell Cell::readOnly() const
{
    return with<QLineEdit>([](QLineEdit* edit) { edit->setReadOnly(true); });
}

Cell Cell::disabled() const
{
    return with([](QWidget* widget) { widget->setEnabled(false); });
}

Cell Cell::decimals(int count) const
{
    // For cells that make a DoubleLineEdit, such as amount() and those built on it.
    return with<DoubleLineEdit>([count](DoubleLineEdit* edit) { edit->m_decimals = count; });
}

Cell Cell::tip(const QString& toolTip) const
{
    return with<DoubleLineEdit>([toolTip](DoubleLineEdit* edit) { edit->m_toolTip = toolTip; });
}

Cell Cell::describedAs(const QString& accessibleName) const
{
    Cell changed = *this;
    changed.description = accessibleName;
    return changed;
}

// The slot belongs to the widget's parent, which is the page. It is a string in the form that
// SLOT() gives and is looked up at run time, so a misspelt name still compiles. The pointer is
// kept until the widget is made, so the string must live that long.
Cell Cell::onClick(const char* slot) const
{
    return with([slot](QWidget* button) { QObject::connect(button, SIGNAL(clicked()), button->parentWidget(), slot); });
}

// Fills in the row's number: "fld_x%1" for row "3" becomes "fld_x3". Only the name and text
// change, here and in cells side by side; what a function has captured, such as the field of
// secondView() or the address of hyperlink(), stays as given.
Cell Cell::forRow(const QString& number) const
{
    Cell changed = *this;
    for (QString* numbered : {&changed.name, &changed.text}) {
        if (numbered->contains(u"%1"))
            numbered->replace(QStringLiteral("%1"), number);
    }
    for (Cell& part : changed.sideBySide)
        part = part.forRow(number);
    return changed;
}

namespace cells {

Cell label(const QString& text)
{
    return textCell(Role::Text, text);
}

Cell wrapped(const QString& text)
{
    return textCell<Wrapping<QLabel>>(Role::Text, text);
}

Cell underlined(const QString& text)
{
    return textCell<Wrapping<UnderlineLabel>>(Role::Text, text).with([](QWidget* label) {
        label->setContentsMargins(0, 4, 0, 4); // clear of the rule
    });
}

// The wrapping tags are part of the cell's text, so the string handed to translate() includes
// them.
Cell richText(const QString& html)
{
    return {Role::Text, {}, "<html><head/><body><p>" + html + "</p></body></html>", [](PageBuilder& builder, const Cell& cell) {
                QLabel* label = linking(builder, builder.translate(cell.text));
                label->setWordWrap(true);
                return label;
            }};
}

Cell hyperlink(const QString& text, const QString& address)
{
    return {Role::Text, {}, text, [address](PageBuilder& builder, const Cell& cell) {
                return linking(builder,
                               QStringLiteral(R"(<a href="%1">%2</a>)").arg(address, builder.translate(cell.text).toHtmlEscaped()));
            }};
}

// Returns markup and not a cell, for use inside richText(); a plain-text label would show the
// tags.
QString codeInText(const QString& lineCode)
{
    return R"(<span style=" color:#ffffff; background:#000000;">)" + lineCode + "</span>";
}

Cell header(const QString& text)
{
    return textCell<Wrapping<QLabel>>(Role::Header, text).centred().with<QLabel>([](QLabel* label) {
        label->setFrameShape(QFrame::Box);
        label->setMargin(2);
    });
}

Cell fixedText(const QString& text)
{
    constexpr int editTextInset = 4;
    // The indent applies at the right edge, because the text is aligned there, and keeps it level
    // with the text in the edits.
    return textCell(Role::Other, text).right().with<QLabel>([](QLabel* label) { label->setIndent(editTextInset); });
}

Cell sign(const QString& text)
{
    return textCell(Role::Mark, text).right();
}

Cell rate(const QString& text)
{
    return textCell<UnderlineLabel>(Role::Mark, text).right();
}

Cell code(const QString& text)
{
    // Being a sign, a code has the role Mark and can carry its own operator, as in "8810+".
    return sign(text).aligned(Qt::AlignRight | Qt::AlignVCenter).with<QLabel>([](QLabel* label) {
        label->setStyleSheet(QStringLiteral("background: black; color: white"));
        label->setIndent(0);
        label->setMargin(2);
    });
}

Cell boxed(const QString& text)
{
    return textCell(Role::Mark, text).centred().aligned(Qt::AlignRight | Qt::AlignVCenter).with<QLabel>([](QLabel* label) {
        label->setFrameShape(QFrame::Box);
        label->setMargin(1);
        // Fixed, so that the frame stays close to the text when the column is wider.
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    });
}

Cell amount(const QString& field)
{
    return {Role::Entry, field, {}, [](PageBuilder& builder, const Cell&) {
                auto* edit = new DoubleLineEdit(builder.page());
                edit->setMinimumSize(builder.amountMinimumSize(*edit));
                return edit;
            }};
}

// Still bound to its field by name; the user can read and copy the value but not type over it.
Cell result(const QString& field)
{
    return amount(field).readOnly();
}

// The name is the widget's own and the field is the one it repeats. They must differ, as the first
// view already carries the field's name.
Cell secondView(const QString& name, const QString& field)
{
    return amount(name).disabled().with<DoubleLineEdit>([field](DoubleLineEdit* edit) { edit->m_secondViewOf = field; });
}

Cell text(const QString& field)
{
    return {Role::Entry, field, {}, [](PageBuilder& builder, const Cell& cell) {
                auto* edit = new StringLineEdit(builder.page());
                // With the policy Ignored, long contents do not widen the column.
                edit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed); // the column sets the width
                edit->setMinimumSize(narrowestText, PageBuilder::entrySize.height());
                const CStringField* field = builder.textField(cell.name);
                // The mask comes first, as it fixes the length by itself; its separators count
                // towards the width. The field may be null when the name has no text field.
                if (field && !field->inputMask.isEmpty()) {
                    edit->setInputMask(field->inputMask);
                    fitText(edit, static_cast<int>(field->inputMask.size()));
                } else if (const int length = field ? field->maxLength : longestLimitedText + 1; length <= longestLimitedText) {
                    edit->setMaxLength(length);
                    // fitText replaces the minimum width of 60 set above, so a very short field
                    // may become narrower than that.
                    if (length <= longestFittedText)
                        fitText(edit, length);
                }
                return edit;
            }};
}

Cell tick(const QString& field, const QString& caption)
{
    return buttonCell<StyledCheckBox>(Role::Entry, field, caption).aligned(Qt::AlignLeft);
}

Cell radio(const QString& field, int id, const QString& caption)
{
    Cell cell = buttonCell<QRadioButton>(Role::Entry, field + u'_' + QString::number(id), caption);
    // The former create function is captured before it is replaced, so the new one can call it and
    // then add the grouping.
    cell.create = [createButton = cell.create](PageBuilder& builder, const Cell& self) {
        auto* button = static_cast<QRadioButton*>(createButton(builder, self));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Cuts the last part off the button's name, so "fld_ws_method_1" joins the group
        // "fld_ws_method". Reading the cell's final name gives the buttons of each numbered row a
        // group of their own.
        builder.group(self.name.section(u'_', 0, -2)).addButton(button);
        return button;
    };
    return cell.aligned(Qt::AlignLeft);
}

// The buttons are numbered from 0 in the order of the captions, so reordering the captions changes
// what a number stands for.
Cell radios(const QString& field, const QStringList& captions)
{
    std::vector<Cell> buttons;
    for (const QString& caption : captions)
        buttons.push_back(radio(field, static_cast<int>(buttons.size()), caption));
    return across(std::move(buttons));
}

// Yes is number 0 and No is number 1, the reverse of what a truth value would suggest.
Cell yesNo(const QString& field)
{
    return radios(field, {"Yes", "No"});
}

Cell date(const QString& field)
{
    return dateCell<StyledDateEdit>(field, PageBuilder::entrySize.width());
}

Cell dateTime(const QString& field)
{
    return dateCell<StyledDateTimeEdit>(field, dateTimeWidth);
}

Cell provinces(const QString& field)
{
    return listCell(field, CT1ComboBox::List::Provinces);
}

Cell currencies(const QString& field)
{
    return listCell(field, CT1ComboBox::List::Currencies);
}

// Has the role Other and not Entry, unlike tick() and radio(), as its name is not that of a field.
Cell button(const QString& name, const QString& caption)
{
    return buttonCell<QPushButton>(Role::Other, name, caption).aligned(Qt::AlignLeft);
}

Cell across(std::vector<Cell> parts)
{
    // The outer cell makes no widget itself and only holds the parts, which forRow() numbers one
    // by one.
    Cell cell = skip().aligned(Qt::AlignLeft);
    cell.sideBySide = std::move(parts);
    return cell;
}

// The create function is empty, so it must be tested before it is called.
Cell skip(int columnCount)
{
    return Cell(Role::Other, {}, {}, {}).span(columnCount);
}

} // namespace cells
