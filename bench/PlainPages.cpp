/*
 * Turns the pages of one window into a byte stream and rebuilds them from plain Qt widgets. The
 * stream is a flat run of records of one shape: a kind, a rectangle and a text. A page or grid
 * record opens a container, and the records after it go into that container until another opens,
 * so writer and reader must keep to the same order and types.
 */
#include <bench/PlainPages.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

enum Item : qint8 { Page, Grid, Label, Edit, CheckBox, RadioButton, List, Date, Rule };

Item kindOf(const QWidget* widget)
{
    const std::pair<const char*, Item> kinds[] = {{"QLabel", Label},   {"QLineEdit", Edit},     {"QCheckBox", CheckBox},
                                                  {"QComboBox", List}, {"QDateTimeEdit", Date}, {"QRadioButton", RadioButton}};
    // `inherits` also accepts subclasses, which is how a QDateEdit is found under QDateTimeEdit. A
    // widget of no listed class falls through to Rule and is rebuilt as a bare QFrame.
    for (const auto& [className, kind] : kinds) {
        if (widget->inherits(className))
            return kind;
    }
    return Rule;
}

void describe(QDataStream& stream, QLayoutItem* item, const QRect& cell)
{
    if (const QWidget* widget = item->widget())
        stream << kindOf(widget) << cell << widget->property("text").toString();
    // A nested layout is flattened: its widgets are all written with the outer cell and share it
    // when rebuilt. A spacer writes nothing.
    for (int index = 0; item->layout() && index < item->layout()->count(); ++index)
        describe(stream, item->layout()->itemAt(index), cell);
}

QWidget* plainWidget(Item kind, const QString& text, QWidget* page)
{
    switch (kind) {
    case Label: return new QLabel(text, page);
    case Edit: return new QLineEdit(text, page);
    case CheckBox: return new QCheckBox(text, page);
    case RadioButton: return new QRadioButton(text, page);
    case List: return new QComboBox(page);
    case Date: return new QDateEdit(page);
    default: return new QFrame(page);
    }
}

} // namespace

QByteArray describePages(const QWidget& window)
{
    QByteArray description;
    QDataStream stream(&description, QIODevice::WriteOnly);
    for (const QWidget* page : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        stream << Page << QRect() << QString();
        for (const auto* grid : page->layout()->findChildren<QGridLayout*>()) {
            stream << Grid << QRect() << QString();
            for (int index = 0; index < grid->count(); ++index) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(index, &row, &column, &rows, &columns);
                // The rectangle holds x = column, y = row, width = column span, height = row span.
                // An item at row 2, column 1, three columns wide becomes (1, 2, 3, 1), which the
                // builder passes on as row 2, column 1, spans 1 and 3.
                describe(stream, grid->itemAt(index), {column, row, columns, rows});
            }
        }
    }
    return description;
}

void buildPlainPages(const QByteArray& description, QWidget& window)
{
    QDataStream stream(description);
    QVBoxLayout* column = nullptr;
    QGridLayout* grid = nullptr;
    while (!stream.atEnd()) {
        Item item{};
        QRect cell;
        QString text;
        stream >> item >> cell >> text;
        if (item == Page)
            column = new QVBoxLayout(new QWidget(&window));
        else if (item == Grid && column)
            column->addLayout(grid = new QGridLayout);
        else if (grid)
            grid->addWidget(plainWidget(item, text, column->parentWidget()), cell.y(), cell.x(), cell.height(), cell.width());
    }
}
