#include <foundation/PageBuilder.h>

#include <framework/Widgets.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHash>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

using Role = Cell::Role;

constexpr QSize pageSize(735, 630);
constexpr int leftMargin = 10;
constexpr int rightMargin = 10;
constexpr int topRowHeight = 28;
constexpr int gapHeight = 16;
constexpr int rowSpacing = 4;
constexpr int sideBySideSpacing = 6;

// The three places of an amount column.
enum Place { MarkPlace, AmountPlace, NumberPlace, PlacesPerColumn };
constexpr int narrowestDescription = 220;
constexpr int descriptionLead = 6;
constexpr int markWidth = 12;
constexpr int numberWidth = 26;

QSpacerItem* fixedHeight(int height)
{
    return new QSpacerItem(1, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

std::vector<cells::Column> lineColumns(int innermostColumn, int amountWidth)
{
    std::vector<cells::Column> columns{cells::stretching(narrowestDescription)};
    for (int column = innermostColumn; column >= cells::outer; --column)
        columns.insert(columns.end(), {markWidth, amountWidth, numberWidth});
    return columns;
}

Place placeOf(const Cell& cell)
{
    return cell.role == Role::Mark ? MarkPlace : cell.role == Role::Bare ? NumberPlace : AmountPlace;
}

bool hasEntry(const Cell& cell)
{
    return cell.role == Role::Entry || std::ranges::any_of(cell.sideBySide, hasEntry);
}

/// The cell's text if it can name an entry, which a row's number, a line's code or a sign cannot. Rich text is judged by the words
/// that it shows, not by its markup.
QString wordsOf(const Cell& cell, const PageBuilder& builder)
{
    const auto isWords = [&cell](const QString& text) {
        return cell.role == Role::Header || std::ranges::count_if(text, [](QChar character) { return character.isLetter(); }) > 1;
    };
    if (cell.role != Role::Header && cell.role != Role::Bare && cell.role != Role::Text)
        return {};
    if (!isWords(cell.text))
        return {}; // nor can what it shows, which has no letter that its source lacks; and a page has thousands of such cells
    QString text = builder.translate(cell.text);
    if (text.startsWith(u"<html>"))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return isWords(text) ? text.trimmed() : QString();
}

QString joined(const QString& first, const QString& second)
{
    return first.isEmpty() || second.isEmpty() ? first + second : first + u' ' + second;
}

/// A text as words that can join a name, without the colon that leads to what it names.
QString plainWords(QString text)
{
    if (text.startsWith(u"<html>"))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text = text.simplified();
    while (text.endsWith(u':'))
        text.chop(1);
    return text;
}

/// The line that a cell gives the entry beside it: the code in front of it, as "67220" of "67220+", or the number after it.
QString lineOf(const Cell& cell, bool isAfter, const PageBuilder& builder)
{
    const bool isCode = !isAfter && cell.role == Role::Mark && !cell.text.isEmpty() && cell.text.front().isDigit();
    const bool isNumber = isAfter && cell.role == Role::Bare && !cell.text.isEmpty() && wordsOf(cell, builder).isEmpty();
    if (!isCode && !isNumber)
        return {};
    const auto end = isCode ? std::ranges::find_if_not(cell.text, [](QChar character) { return character.isDigit(); }) : cell.text.end();
    return builder.translate(QStringLiteral("line %1")).arg(QStringView(cell.text.begin(), end).trimmed());
}

/// The line of the entry at `index`, from the cells around it.
QString lineAt(const std::vector<Cell>& cells, std::size_t index, const PageBuilder& builder)
{
    QString line = index > 0 ? lineOf(cells[index - 1], false, builder) : QString();
    if (line.isEmpty() && index + 1 < cells.size())
        line = lineOf(cells[index + 1], true, builder);
    return line;
}

// What can tell entries of one name apart, from the widest to the narrowest. The words of the kinds that lead a name stand before it.
enum Kind {
    HeadingWords,
    SubheadingWords,
    CaptionWords,
    ChoiceWords,
    LeadingKinds,
    ColumnWords = LeadingKinds,
    LineWords,
    PlaceWords,
    Kinds
};

} // namespace

Grid::Grid(PageBuilder& builder, const std::vector<cells::Column>& columns)
    : m_builder(builder), m_columnCount(static_cast<int>(columns.size())), m_layout(builder.addGrid(columns)),
      m_freeFromRow(columns.size()), m_captions(columns.size()), m_heads(columns.size())
{}

void Grid::row(const std::vector<Cell>& cells)
{
    // An entry is named by the words to its left and the captions above it, or failing those by the words to its right.
    // Captions hold until the next row without entries.
    const bool hasEntries = std::ranges::any_of(cells, hasEntry);
    const bool isOneText = cells.size() == 1 && cells.front().columns == Cell::restOfRow;
    if (!hasEntries && (m_captionsUsed || isOneText))
        std::ranges::fill(m_captions, QString());
    m_captionsUsed = hasEntries || isOneText;
    if (isOneText && cells.front().role == Role::Entry && !cells.front().text.isEmpty())
        m_choice = plainWords(m_builder.translate(cells.front().text));

    int column = 0;
    QString wordsToTheLeft;
    for (const Cell& cell : cells) {
        m_lineNumber = lineAt(cells, &cell - cells.data(), m_builder);
        while (column < m_columnCount && m_freeFromRow[column] > m_row)
            ++column;
        QString accessibleName = hasEntry(cell) && column < m_columnCount ? joined(wordsToTheLeft, m_captions[column]) : QString();
        if (hasEntry(cell) && accessibleName.isEmpty() && &cell != &cells.back())
            accessibleName = wordsOf(*(&cell + 1), m_builder);
        if (hasEntry(cell) && accessibleName.isEmpty() && m_rowNumber == 0)
            accessibleName = m_caption; // which names the entries below it that nothing else names
        const int next = place(cell, column, accessibleName);
        if (const QString words = wordsOf(cell, m_builder); hasEntries && !words.isEmpty()) {
            wordsToTheLeft = words;
        } else if (!hasEntries && !isOneText) {
            for (int covered = column; covered < next && !words.isEmpty(); ++covered) {
                m_captions[covered] = joined(m_captions[covered], words);
                m_heads[covered] = m_captions[covered];
            }
        }
        column = next;
    }
    endRow();
}

void Grid::rows(int count, const std::vector<Cell>& cells)
{
    // What the row's number gives its cells is worked out once for the row: a page holds a thousand such cells.
    const QString rowOnly = m_builder.translate(QStringLiteral("Row %1"));
    const QString rowOfTable = m_builder.translate(QStringLiteral("%1, row %2")).arg(m_caption);
    for (int number = 1; number <= count; ++number) {
        const QString numberText = QString::number(number);
        std::vector<Cell> numbered;
        numbered.reserve(cells.size());
        for (const Cell& cell : cells)
            numbered.push_back(cell.forRow(numberText));
        m_rowNumber = number;
        m_rowName = m_caption.isEmpty() ? rowOnly.arg(numberText) : rowOfTable.arg(numberText);
        row(numbered);
    }
    m_rowNumber = 0;
    m_rowName.clear();
}

void Grid::heading(const QString& text)
{
    m_builder.m_heading = plainWords(m_builder.translate(text));
    m_builder.m_subheading.clear();
    m_caption.clear();
    m_choice.clear();
    std::ranges::fill(m_heads, QString());
    row(cells::wrapped(text).bold(12).rest());
}

void Grid::subheading(const QString& text)
{
    m_builder.m_subheading = plainWords(m_builder.translate(text));
    m_caption.clear();
    m_choice.clear();
    std::ranges::fill(m_heads, QString());
    row(cells::wrapped(text).bold(10).rest());
}

void Grid::caption(const QString& text)
{
    m_caption = m_builder.translate(text);
    m_choice.clear();
    row(cells::wrapped(text).bold(8).rest());
}

void Grid::captioned(const std::vector<Captioned>& entries)
{
    std::vector<Cell> above;
    std::vector<Cell> below;
    for (const auto& [caption, entry] : entries) {
        above.push_back(caption.span(entry.columns));
        below.push_back(entry);
    }
    row(above);
    if (above.size() == 1) // across the whole row it would pass for a note, which names nothing
        m_captions.front() = wordsOf(above.front(), m_builder);
    row(below);
    std::ranges::fill(m_captions, QString());
}

void Grid::gap()
{
    m_layout->addItem(fixedHeight(gapHeight), m_row, 0);
    std::ranges::fill(m_captions, QString());
    m_choice.clear();
    endRow();
}

int Grid::place(const Cell& cell, int column, const QString& derivedName)
{
    const QString& accessibleName = cell.description.isEmpty() ? derivedName : cell.description;
    const int next = cell.columns == Cell::restOfRow ? m_columnCount : column + cell.columns;
    if (column < 0 || next <= column || next > m_columnCount)
        qFatal("%s: no column for \"%s\"", m_builder.page()->metaObject()->className(), qPrintable(cell.name + cell.text));
    // A cell that takes the rest of the row takes the spare width too.
    const int span = cell.columns == Cell::restOfRow ? m_layout->columnCount() - 1 - column : cell.columns;

    m_column = column;
    if (cell.create) {
        m_layout->addWidget(make(cell, accessibleName), m_row, column + 1, cell.rows, span, cell.alignment);
    } else if (!cell.sideBySide.empty()) {
        auto* box = new QHBoxLayout;
        box->setObjectName(m_builder.nextName(QStringLiteral("hboxLayout")));
        box->setSpacing(sideBySideSpacing);
        for (const Cell& part : cell.sideBySide) {
            QWidget* widget = make(part, accessibleName);
            if (part.role == Role::Entry && !part.text.isEmpty())
                widget->setAccessibleDescription(m_rowNumber > 0 ? inRepeatedRow(accessibleName)
                                                                 : accessibleName); // the question that "Yes" answers
            box->addWidget(widget);
        }
        m_layout->addLayout(box, m_row, column + 1, cell.rows, span, cell.alignment);
    }
    std::fill(m_freeFromRow.begin() + column, m_freeFromRow.begin() + next, m_row + cell.rows);
    return next;
}

QWidget* Grid::make(const Cell& cell, const QString& accessibleName)
{
    QWidget* widget = cell.create(m_builder, cell);
    if (!cell.name.isEmpty())
        widget->setObjectName(cell.name);
    else
        widget->setObjectName(
            m_builder.nextName(qobject_cast<UnderlineLabel*>(widget) ? QStringLiteral("underlineLabel") : QStringLiteral("label")));
    // Named once: Qt announces each new name, and builds the widget's accessible object to do so.
    const bool isNamed = cell.role == Role::Entry && cell.text.isEmpty();
    if (isNamed)
        widget->setAccessibleName(m_rowNumber > 0 ? inRepeatedRow(accessibleName) : accessibleName);
    for (const auto& setting : cell.settings)
        setting(widget);
    // Tab visits the entries and the buttons alone: a label's link is for the mouse and screen readers, as a calculated line is.
    if (cell.role != Role::Entry) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setTextInteractionFlags(label->textInteractionFlags() & ~(Qt::LinksAccessibleByKeyboard | Qt::TextSelectableByKeyboard));
        setTabStop(*widget);
    }
    if (isNamed || (cell.role == Role::Entry && qobject_cast<QCheckBox*>(widget)))
        noteWhereabouts(widget, isNamed ? widget->accessibleName() : plainWords(m_builder.translate(cell.text)));
    return widget;
}

void Grid::noteWhereabouts(QWidget* entry, const QString& name)
{
    // As they stand: `nameApart` words them only for the few entries whose names are shared.
    std::vector<QString> words(Kinds);
    words[HeadingWords] = m_builder.m_heading;
    words[SubheadingWords] = m_builder.m_subheading;
    words[CaptionWords] = m_caption;
    words[ChoiceWords] = m_choice;
    words[ColumnWords] = m_heads[m_column];
    words[LineWords] = m_lineNumber;
    words[PlaceWords] = QString::number(m_column + 1);
    m_builder.m_whereabouts.push_back({entry, name, std::move(words)});
}

// The columns name the entries of every row alike, and a page may hold several tables of the same columns.
QString Grid::inRepeatedRow(const QString& column) const
{
    return column.isEmpty() || column == m_caption ? m_rowName : m_rowName + QStringLiteral(": ") + column;
}

Lines::Lines(PageBuilder& builder, int innermostColumn) : Grid(builder, lineColumns(innermostColumn, builder.amountSize().width())) {}

void Lines::line(int column, const Description& description, const std::vector<Cell>& cells)
{
    const int firstPlace = m_columnCount - (column + 1) * PlacesPerColumn;
    QString accessibleName;
    for (const Cell& text : description.rows) {
        accessibleName = joined(accessibleName, wordsOf(text, m_builder));
        const bool isLast = &text == &description.rows.back();
        Cell shown = text;
        if (text.role == Role::Bare) {
            shown = text.text.isEmpty() ? cells::skip() : isLast ? cells::underlined(text.text) : cells::wrapped(text.text);
            shown.settings.insert(shown.settings.end(), text.settings.begin(), text.settings.end());
        }
        if (isLast) {
            place(shown.span(firstPlace), 0, {});
        } else {
            if (&text == &description.rows.front()) // sets the description off from the line above
                shown = shown.with([](QWidget* label) { label->setContentsMargins(0, descriptionLead, 0, 0); });
            place(shown.rest(), 0, {});
            endRow();
        }
    }

    if (accessibleName.isEmpty() && !cells.empty() && cells.back().role == Role::Bare)
        accessibleName = m_builder.translate(QStringLiteral("Line %1")).arg(cells.back().text);

    int next = firstPlace;
    for (const Cell& cell : cells) {
        while ((next - firstPlace) % PlacesPerColumn != placeOf(cell))
            ++next;
        m_lineNumber = lineAt(cells, &cell - cells.data(), m_builder);
        next = place(cell, next, accessibleName);
    }
    endRow();
}

PageBuilder::PageBuilder(BaseTaxPage* page) : m_page(page), m_layout(new QVBoxLayout(page))
{
    const QString className = QString::fromLatin1(page->metaObject()->className());
    if (page->objectName().isEmpty())
        page->setObjectName(className);
    page->setWindowTitle(translate(className));
    page->resize(pageSize);
    page->setAutoFillBackground(false);
    m_layout->setObjectName("verticalLayout");
}

void PageBuilder::finish()
{
    // The page's spare height goes below its content.
    const int row = m_lastGrid->rowCount();
    m_lastGrid->addItem(new QSpacerItem(1, gapHeight, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding), row, 0);
    m_lastGrid->setRowStretch(row, 1);
    m_layout->setStretchFactor(m_lastGrid, 1);
    addRule(row + 1);
    nameApart();
    QMetaObject::connectSlotsByName(m_page);
}

namespace {

/// Entries, with the words around each.
using Named = std::vector<std::pair<QWidget*, std::vector<QString>*>>;

/// Adds the words of `kind` and the narrower kinds to the name that the entries share, until the names tell them apart.
void tellApart(const Named& entries, const QString& shared, int kind)
{
    if (entries.size() < 2 || kind == Kinds)
        return;
    std::map<QString, Named> byWords; // words that the name already holds tell nothing
    for (const auto& entry : entries) {
        const QString& words = (*entry.second)[kind];
        byWords[shared.contains(words) ? QString() : words].push_back(entry);
    }
    if (byWords.size() == 1)
        return tellApart(entries, shared, kind + 1);
    for (const auto& [words, group] : byWords) {
        const QString name = words.isEmpty()       ? shared
                             : kind < LeadingKinds ? words + QStringLiteral(", ") + shared
                                                   : shared + QStringLiteral(", ") + words;
        for (const auto& [entry, around] : group)
            entry->setAccessibleName(name);
        tellApart(group, name, kind + 1);
    }
}

} // namespace

// A name on its own tells a screen reader's user, or a notice's reader, which entry it is; the words around an entry that others of its
// name lack, such as the heading or the column where it stands, make it so where the description alone would not.
void PageBuilder::nameApart()
{
    QHash<QString, Named> byName; // the groups are independent of one another, and a page has a thousand entries
    byName.reserve(static_cast<qsizetype>(m_whereabouts.size()));
    for (auto& [entry, name, words] : m_whereabouts) {
        if (takesEntries(*entry))
            byName[name].emplace_back(entry, &words);
    }
    for (auto [name, entries] : byName.asKeyValueRange()) {
        if (entries.size() < 2)
            continue;
        for (auto& [entry, words] : entries) {
            words->at(CaptionWords) = plainWords(words->at(CaptionWords));
            words->at(ColumnWords) = plainWords(words->at(ColumnWords));
            words->at(PlaceWords) = translate(QStringLiteral("column %1")).arg(words->at(PlaceWords));
        }
        tellApart(entries, name, HeadingWords);
    }
    m_whereabouts.clear();
}

// Row 0 of a grid is the space above it, and column 0 the left margin. When none of the given columns takes the spare width, one more
// column does.
QGridLayout* PageBuilder::addGrid(std::vector<cells::Column> columns)
{
    if (std::ranges::none_of(columns, &cells::Column::stretch))
        columns.push_back(cells::stretching(0));
    columns.insert(columns.begin(), leftMargin);

    const bool isFirst = !m_lastGrid;
    m_lastGrid = new QGridLayout;
    m_lastGrid->setObjectName(nextName(QStringLiteral("gridLayout")));
    m_lastGrid->setVerticalSpacing(rowSpacing);
    m_lastGrid->setContentsMargins(0, 0, rightMargin, 0);
    for (int column = 0; column < std::ssize(columns); ++column) {
        m_lastGrid->setColumnMinimumWidth(column, columns[column].width);
        m_lastGrid->setColumnStretch(column, columns[column].stretch);
    }
    // Across all columns, because Qt gives no spacing to a column that nothing covers, and the grids would then not line up.
    m_lastGrid->addItem(fixedHeight(isFirst ? topRowHeight : gapHeight), 0, 0, 1, static_cast<int>(columns.size()));
    m_layout->addLayout(m_lastGrid);
    if (isFirst)
        addRule(0);
    return m_lastGrid;
}

void PageBuilder::addRule(int row)
{
    auto* rule = new QFrame(m_page);
    rule->setObjectName(nextName(QStringLiteral("line")));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    m_lastGrid->addWidget(rule, row, 1, 1, m_lastGrid->columnCount() - 1);
}

QString PageBuilder::nextName(const QString& series)
{
    const int number = m_seriesLengths[series]++;
    return number == 0 ? series : series + QString::number(number);
}

QSize PageBuilder::amountMinimumSize(const DoubleLineEdit& edit)
{
    if (!m_figureSize)
        m_figureSize = edit.minimumSizeHint();
    return m_amountSize.expandedTo(*m_figureSize);
}

QString PageBuilder::translate(const QString& text) const
{
    return text.isEmpty() ? text : QCoreApplication::translate(m_page->metaObject()->className(), text.toUtf8().constData());
}

const CStringField* PageBuilder::textField(const QString& name) const
{
    return m_page->m_formData ? dynamic_cast<const CStringField*>(m_page->m_formData->findField(name.toStdString())) : nullptr;
}

QButtonGroup& PageBuilder::group(const QString& field)
{
    QButtonGroup*& group = m_groups[field];
    if (!group) {
        group = new QButtonGroup(m_page);
        group->setObjectName(field);
    }
    return *group;
}
