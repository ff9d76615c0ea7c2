// What holds for every form. A form joins these checks by being in the host's catalogue.
// To run them for one form: ORVANE_FORM=t5004 ./run-tests -R allforms

#include <framework/Conversions.h>
#include <framework/Dates.h>
#include <framework/Numbers.h>
#include <framework/Widgets.h>
#include <host/Batch.h>
#include <host/Catalogue.h>
#include <host/FormFile.h>
#include <host/HostError.h>
#include <host/SuppliedPanel.h>
#include <tests/support/Support.h>

#include <QApplication>
#include <QButtonGroup>
#include <QJsonArray>
#include <QLayout>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <ranges>
#include <set>

namespace {

/// A driver may supply an integer only with the range that an entry or a request may give it: the compiler refuses every way without.
struct Supplier : Driver
{
    template <class Bare> static consteval bool takes()
    {
        return requires(Supplier & driver, Bare value)
        {
            driver.supply(QString(), QString(), value);
        }
        || requires(Supplier & driver, Bare value)
        {
            driver.keep(QString(), value);
        }
        || std::is_constructible_v<Value, Bare>;
    }
};
static_assert(!Supplier::takes<int*>() && !Supplier::takes<Value::Target>());

struct Size
{
    int number;
    int fields;
    int pages;
};

const std::map<std::string_view, Size> sizes{
    {"instalment", {209, 35, 2}}, {"sch12", {133, 83, 1}},  {"sch15", {205, 59, 3}}, {"rc59", {184, 34, 1}},  {"rc59x", {185, 22, 1}},
    {"t1013", {117, 31, 1}},      {"t183", {96, 34, 1}},    {"rc71", {53, 37, 1}},   {"t185", {181, 23, 1}},  {"t1adj", {116, 40, 1}},
    {"t1135", {101, 1437, 3}},    {"t657", {40, 360, 23}},  {"t2048", {212, 92, 3}}, {"t2038", {20, 96, 3}},  {"t2039", {199, 74, 1}},
    {"t2043", {193, 136, 2}},     {"t3010", {187, 261, 8}}, {"t1044", {186, 66, 2}}, {"t1172", {17, 22, 1}},  {"t1198", {213, 49, 1}},
    {"t1212", {18, 3, 1}},        {"t2205", {124, 25, 1}},  {"t746", {105, 13, 1}},  {"t777s", {179, 29, 1}}, {"t936", {32, 43, 2}},
    {"t1248schd", {207, 1, 1}},   {"t5004", {55, 50, 1}},
};

/// What a page has of the host's window at 1280 by 800.
constexpr int widthInWindow = 1040;

using Bindings = std::multimap<QObject*, CField*>;

Bindings bindingsOf(const BaseTaxPage& page)
{
    Bindings all(page.m_radioGroupFields.begin(), page.m_radioGroupFields.end());
    for (const auto* registry : {&page.m_floatEditFields, &page.m_floatMirrorFields, &page.m_checkBoxFields, &page.m_comboBoxFields,
                                 &page.m_dateEditFields, &page.m_dateTimeEditFields, &page.m_stringEditFields, &page.m_stringEdit2Fields})
        all.insert(registry->begin(), registry->end());
    return all;
}

bool isDataWidget(QObject* object)
{
    return qobject_cast<QLineEdit*>(object) || qobject_cast<QCheckBox*>(object) || qobject_cast<QButtonGroup*>(object) ||
           qobject_cast<QComboBox*>(object) || qobject_cast<QDateTimeEdit*>(object);
}

/// A copy of all values that is quick to take and to compare.
using Snapshot = std::vector<FieldValue>;

Snapshot snapshotOf(CTaxData_Form& form)
{
    Snapshot values;
    values.reserve(form.fields().size());
    for (CField* field : form.fields())
        visitValue(*field, [&values](const auto& value) { values.emplace_back(value); });
    return values;
}

FieldValue copyOf(CField& field)
{
    FieldValue copy;
    visitValue(field, [&copy](const auto& value) { copy = value; });
    return copy;
}

/// A text that the field's edit can show: a masked number as the edit stores it.
QString filledText(const CStringField& field, int serial)
{
    return field.inputMask.isEmpty() ? QString("é<%1").arg(serial).left(field.maxLength)
                                     : judgeMasked(field.inputMask, QString::number(serial)).stored;
}

/// Gives every field a value that differs from its initial one, and from how a widget would show it.
void fillAll(CTaxData_Form& form)
{
    int serial = 0;
    for (CField* field : form.fields()) {
        ++serial;
        visitValue(*field, Overloaded{
                               [&](double& amount) { amount = serial + 0.123456; },
                               [&](int& choice) { choice = 1; },
                               [&](CString& text) { text = filledText(*static_cast<CStringField*>(field), serial); },
                               [&](QDate& date) { date = QDate(2020, 1, 1).addDays(serial); },
                               [&](QDateTime& time) {
                                   time = wallClock({2026, 3, 4}, {9, 5, 7, 250});
                               },
                           });
    }
}

/// A value at an edge of what can be entered, for every field of one kind.
struct Edge
{
    double amount;
    QDate date;
    QDateTime time;
};

/// Enters the edge into every field, every tick and a choice of 1, every text at its longest, and the host's values alike.
void enterAtTheEdge(Driver& driver, const Edge& edge)
{
    const auto fill = Overloaded{
        [&](double* amount) { *amount = edge.amount; }, [](int*) {},     [](bool*) {},
        [](Value::Tick tick) { *tick.flag = 1; },       [](CString*) {}, [&](QDate* date) { *date = edge.date; },
        [&](QDateTime* time) { *time = edge.time; },
    };
    driver.withEntries([&] {
        for (CField* field : driver.form().fields()) {
            const Value value(*field);
            if (field->kind() == CField::Kind::Choice)
                valueOf<int>(*field) = 1;
            else if (field->kind() == CField::Kind::Text)
                valueOf<CString>(*field) = longestText(value.maxLength());
            else
                std::visit(fill, value.target());
        }
        for (const SuppliedValue& supplied : driver.suppliedValues()) {
            if (supplied.field)
                continue;
            if (CString* const* text = std::get_if<CString*>(&supplied.value.target()))
                **text = longestText(supplied.value.maxLength());
            else
                std::visit(fill, supplied.value.target());
        }
    });
}

/// The first field whose value differs, or an empty text.
QString firstDifference(CTaxData_Form& form, CTaxData_Form& other)
{
    const Snapshot values = snapshotOf(form);
    const Snapshot others = snapshotOf(other);
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (values[index] != others[index])
            return QString::fromStdString(form.fields()[index]->name);
    }
    return {};
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Uses the widget as a person would. Returns the value that its field must then have, or nothing if the widget is locked.
std::optional<FieldValue> operate(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const auto enter = [widget](const QString& text) {
        typeInto(widget, text);
        QTest::keyClick(widget, Qt::Key_Return);
    };
    const auto unlessLocked = [](bool locked, const FieldValue& value) { return locked ? std::nullopt : std::optional(value); };

    if (auto* edit = qobject_cast<DoubleLineEdit*>(object)) {
        enter("73");
        return unlessLocked(edit->isLocked(), 73.0);
    }
    if (auto* edit = qobject_cast<StringLineEdit*>(object)) {
        enter("7");
        return unlessLocked(edit->isLocked(), CString(edit->inputMask().startsWith('(') ? "(7)-" : "7"));
    }
    if (qobject_cast<StyledDateEdit*>(object)) {
        enter("2025/03/04");
        return unlessLocked(!widget->isEnabled(), QDate(2025, 3, 4));
    }
    if (qobject_cast<StyledDateTimeEdit*>(object)) {
        enter("2025/03/04 09:05:07");
        return unlessLocked(!widget->isEnabled(), wallClock({2025, 3, 4}, {9, 5, 7}));
    }
    if (qobject_cast<QComboBox*>(object)) {
        QTest::keyClick(widget, Qt::Key_Down);
        return unlessLocked(!widget->isEnabled(), 1);
    }
    if (auto* group = qobject_cast<QButtonGroup*>(object)) {
        const auto last = static_cast<int>(group->buttons().size() - 1);
        click(group->button(last));
        return unlessLocked(!group->button(last)->isEnabled(), last);
    }
    click(widget);
    return unlessLocked(!widget->isEnabled(), 1);
}

/// The fields that a page lets the user type into an amount, percentage or text edit.
std::vector<std::string> typedFieldsOf(const OpenPages& open)
{
    std::vector<std::string> names;
    for (const BaseTaxPage* page : open.pages) {
        for (const auto* registry : {&page->m_floatEditFields, &page->m_stringEditFields}) {
            for (const auto& [widget, field] : *registry) {
                if (takesEntries(*widget))
                    names.push_back(field->name);
            }
        }
    }
    std::ranges::sort(names);
    const auto [end, last] = std::ranges::unique(names);
    names.erase(end, last);
    return names;
}

/// Requests for the states that let conditional lines stand: the form as new and as its example has it, each with its ticks as they
/// are and all set, and with every choice left as it is or given its first, second, … answer.
std::vector<QJsonObject> statesOf(const QString& formName, const OpenPages& open)
{
    std::map<QString, int> answers;
    QStringList ticks;
    for (const BaseTaxPage* page : open.pages) {
        for (const auto& [group, field] : page->m_radioGroupFields)
            answers[QString::fromStdString(field->name)] = static_cast<int>(qobject_cast<QButtonGroup*>(group)->buttons().size());
        for (const auto& [list, field] : page->m_comboBoxFields)
            answers[QString::fromStdString(field->name)] = qobject_cast<QComboBox*>(list)->count();
        for (const auto& [box, field] : page->m_checkBoxFields)
            ticks << QString::fromStdString(field->name);
    }
    int mostAnswers = 0;
    for (const auto& [choice, count] : answers)
        mostAnswers = std::max(mostAnswers, count);

    std::vector<QJsonObject> states;
    for (QJsonObject base : {QJsonObject(), exampleRequest(formName)}) {
        base["form"] = formName;
        for (const bool ticked : {false, true}) {
            for (int answer = -1; answer < mostAnswers; ++answer) {
                QJsonObject fields = base["fields"].toObject();
                for (const QString& tick : ticks) {
                    if (ticked)
                        fields[tick] = true;
                }
                for (const auto& [choice, count] : answers) {
                    if (answer >= 0)
                        fields[choice] = std::min(answer, count - 1);
                }
                QJsonObject request = base;
                request["fields"] = fields;
                states.push_back(request);
            }
        }
    }
    return states;
}

/// Whether an entry of the field stays as typed once the form is calculated: an amount a dollar above or below its calculated figure,
/// which passes a floor or a ceiling that the calculation sets, or one of two texts.
bool standsAsEntered(Driver& driver, CField& field)
{
    const FieldValue calculated = copyOf(field);
    FieldValue entered;
    driver.withEntries([&] { entered = copyOf(field); });
    bool stands = false;
    for (const int nudge : {1, -1}) {
        FieldValue typed;
        driver.withEntries([&] {
            visitValue(field, Overloaded{
                                  [&](double& amount) { amount = std::get<double>(calculated) + nudge; },
                                  [&](CString& text) { text = nudge > 0 ? "7" : "Q"; },
                                  [](auto&) {},
                              });
            typed = copyOf(field);
        });
        stands = stands || copyOf(field) == typed;
    }
    driver.withEntries([&] { visitValue(field, [&entered]<class Value>(Value& value) { value = std::get<Value>(entered); }); });
    return stands;
}

/// What the window calls each entry of the page that takes one, by its editor: a button group by the question that it answers, or
/// without one by its answers.
std::vector<std::pair<QString, QObject*>> editableEntries(const BaseTaxPage& page)
{
    std::vector<std::pair<QString, QObject*>> entries;
    for (const auto& [editor, field] : bindingsOf(page)) {
        if (auto* group = qobject_cast<QButtonGroup*>(editor)) {
            const QList<QAbstractButton*> buttons = group->buttons();
            if (buttons.isEmpty() || !takesEntries(*buttons.front()))
                continue;
            QStringList answers;
            for (const QAbstractButton* button : buttons)
                answers << (button->text().isEmpty() ? button->accessibleName() : button->text());
            const QString question = buttons.front()->accessibleDescription();
            entries.emplace_back(question.isEmpty() ? answers.join(" / ") : question, editor);
            continue;
        }
        auto* widget = static_cast<QWidget*>(editor);
        if (!takesEntries(*widget))
            continue;
        const auto* box = qobject_cast<QAbstractButton*>(widget);
        entries.emplace_back(box && widget->accessibleName().isEmpty() ? box->text() : widget->accessibleName(), editor);
    }
    return entries;
}

/// What is wrong with Tab and Shift+Tab on the page: each must lead from its first stop to every other entry and button once, a question
/// at its one stop, the other back, and past the calculated lines and the links.
QStringList tabFaultsOn(const BaseTaxPage& page)
{
    const QList<QWidget*> stops = tabStopsOf(page);
    QWidget* first = page.nextInFocusChain();
    while (first != &page && !(stops.contains(first) && (first->focusPolicy() & Qt::TabFocus)))
        first = first->nextInFocusChain();
    return first == &page ? QStringList() : tabFaults(first, stops, page);
}

} // namespace

Q_DECLARE_METATYPE(Edge)

class TestAllForms : public QObject
{
    Q_OBJECT

    const CatalogueEntry* m_entry = nullptr;
    std::unique_ptr<Driver> m_driver;

    CTaxData_Form& form() { return m_driver->form(); }

    /// Saves the form as it stands and again once rolled over, opens each file, and saves what opened.
    void saveOpenAndSaveAgain()
    {
        for (const bool rolledOver : {false, true}) {
            if (rolledOver)
                m_driver->startNewYear();
            QVERIFY_THROWS_NO_EXCEPTION(m_driver->file());

            const QTemporaryDir directory;
            const QString first = directory.filePath("first.orvane");
            const QString second = directory.filePath("second.orvane");
            saveForm(*m_driver, first);
            const auto reopened = loadForm(first).driver;
            reopened->calculate();
            QVERIFY2(firstDifference(reopened->form(), form()).isEmpty(), qPrintable(firstDifference(reopened->form(), form())));
            QCOMPARE(reopened->hostValues(), m_driver->hostValues());
            saveForm(*reopened, second);
            QVERIFY(contentOf(second) == contentOf(first));
        }
    }

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<QString>("name");
        for (const CatalogueEntry& entry : catalogue()) {
            if (qEnvironmentVariable("ORVANE_FORM", entry.name) == entry.name)
                QTest::newRow(entry.name) << entry.name;
        }
    }

    void init()
    {
        QFETCH_GLOBAL(QString, name);
        m_entry = findForm(name);
        m_driver = m_entry->create();
    }

    void hasItsNumberFieldsAndPages()
    {
        const Size& size = sizes.at(m_entry->name);
        QCOMPARE(form().formNumber(), size.number);
        QCOMPARE(m_entry->number, size.number);
        QCOMPARE(std::ssize(form().fields()), size.fields);
        for (CField* field : form().fields()) {
            QVERIFY2(field->name.starts_with("fld_"), field->name.c_str());
            QVERIFY2(form().findField(field->name) == field, field->name.c_str()); // and so no name is used twice
        }

        const OpenPages open(form());
        QCOMPARE(std::ssize(open.pages), size.pages);
        for (BaseTaxPage* page : open.pages)
            QCOMPARE(page->windowTitle(), page->metaObject()->className());
    }

    void everyDataWidgetIsBoundOnce()
    {
        const OpenPages open(form());
        std::set<CField*> shown;
        for (BaseTaxPage* page : open.pages) {
            const Bindings bindings = bindingsOf(*page);
            std::set<QString> names;
            for (QObject* child : page->children()) {
                const QByteArray name = child->objectName().toUtf8();
                QVERIFY2(names.insert(child->objectName()).second, name);
                QVERIFY2(bindings.count(child) == (isDataWidget(child) ? 1 : 0), name);
            }
            for (const auto& [widget, field] : bindings) {
                if (widget->objectName().toStdString() == field->name)
                    QVERIFY2(shown.insert(field).second, field->name.c_str());
                if (auto* edit = qobject_cast<FieldLineEdit*>(widget); field->displayOnly)
                    QVERIFY2(edit && edit->isLocked(), field->name.c_str());
                if (auto* group = qobject_cast<QButtonGroup*>(widget)) {
                    for (int id = 0; id < group->buttons().size(); ++id)
                        QVERIFY2(group->button(id), field->name.c_str());
                }
            }
        }
        for (CField* field : form().fields())
            QVERIFY2(!field->displayOnly || shown.contains(field), field->name.c_str());
    }

    void typingReachesItsFieldAlone()
    {
        const OpenPages open(form());
        const auto& fields = form().fields();
        for (BaseTaxPage* page : open.pages) {
            for (const auto& [widget, field] : bindingsOf(*page)) {
                Snapshot expected = snapshotOf(form());
                if (const auto value = operate(widget))
                    expected[std::ranges::find(fields, field) - fields.begin()] = *value;
                QVERIFY2(snapshotOf(form()) == expected, qPrintable(widget->objectName()));
            }
        }
    }

    void lookingChangesNoField_data()
    {
        QTest::addColumn<bool>("atTheEdge");
        QTest::newRow("filled") << false;
        QTest::newRow("at the edge") << true;
    }

    void lookingChangesNoField()
    {
        QFETCH(bool, atTheEdge);
        const StoppedClock clock(wallClock({2026, 3, 8}, {2, 30}));
        if (atTheEdge)
            enterAtTheEdge(*m_driver, {std::nextafter(amountLimit, 0.0), DateRange::last(), wallClock(DateRange::last(), {23, 59, 59})});
        else
            fillAll(form());
        const Snapshot before = snapshotOf(form());
        QWidget window;
        std::list<BaseTaxPage*> pages;
        form().getUIPages(pages, &window);
        for (BaseTaxPage* page : pages) {
            page->AssociateFormData();
            const QSignalSpy entries(page, &BaseTaxPage::entered);
            for (const bool refreshed : {false, true}) {
                for (auto* widget : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (auto* edit = qobject_cast<FieldLineEdit*>(widget); edit && refreshed && !atTheEdge)
                        QVERIFY2(!edit->text().isEmpty(), qPrintable(edit->objectName()));
                    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_Return}) {
                        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QDateTimeEdit*>(widget))
                            QTest::keyClick(widget, key);
                    }
                }
                page->PutDataToDoc();
                page->GetDataFromDoc();
            }
            QCOMPARE(entries.count(), 0);
        }
        QVERIFY(snapshotOf(form()) == before);
    }

    // An amount past the edit's width would lose its leading digits and read as another: the largest entries, and their sums, show whole.
    void theLargestFiguresShowWhole()
    {
        enterAtTheEdge(*m_driver, {std::nextafter(amountLimit, 0.0), DateRange::last(), wallClock(DateRange::last(), {23, 59, 59})});
        const OpenPages open(form());
        for (BaseTaxPage* page : open.pages) {
            page->resize(widthInWindow, 630);
            page->layout()->activate();
            for (const auto* edit : page->findChildren<DoubleLineEdit*>()) {
                const int room = edit->width() - 8; // the frame and the margins of the text, on both sides
                QVERIFY2(QFontMetricsF(edit->font()).horizontalAdvance(edit->text()) <= room,
                         qPrintable(describe(edit) + " in " + QString::number(room) + " pixels"));
            }
        }
    }

    void nothingOverlapsOrIsClipped()
    {
        const OpenPages open(form());
        for (BaseTaxPage* page : open.pages) {
            QVERIFY2(page->minimumSizeHint().width() <= widthInWindow,
                     qPrintable(page->objectName() + " needs a width of " + QString::number(page->minimumSizeHint().width())));
            for (const int width : {page->minimumSizeHint().width(), widthInWindow}) {
                page->resize(width, 630);
                page->layout()->activate();
                const auto widgets = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
                for (auto widget = widgets.begin(); widget != widgets.end(); ++widget) {
                    const QRect place = (*widget)->geometry();
                    const bool wraps = (*widget)->hasHeightForWidth();
                    QVERIFY2(page->rect().contains(place), qPrintable(describe(*widget)));
                    QVERIFY2(place.width() >= (*widget)->minimumSizeHint().width(), qPrintable(describe(*widget)));
                    QVERIFY2(!wraps || place.height() >= (*widget)->heightForWidth(place.width()), qPrintable(describe(*widget)));
                    const auto other =
                        std::find_if(widgets.begin(), widget, [&](QWidget* each) { return each->geometry().intersects(place); });
                    QVERIFY2(other == widget, qPrintable(describe(*widget) + " overlaps " + describe(*other)));
                }
            }
        }
    }

    // Tab goes down the page, and along each row from the left: widgets side by side whose heights overlap are one row, as a reader
    // sees it, though a tick's top stands lower than an edit's.
    void tabFollowsThePrintedOrderAndEntriesHaveNames()
    {
        const OpenPages open(form());
        QStringList nameless;
        for (BaseTaxPage* page : open.pages) {
            const QWidget* previous = nullptr;
            for (QWidget* widget = open.window.nextInFocusChain(); widget != &open.window; widget = widget->nextInFocusChain()) {
                if (widget->parentWidget() != page || qobject_cast<QLabel*>(widget) || !(widget->focusPolicy() & Qt::TabFocus))
                    continue;
                const bool isFurther = !previous || widget->y() > previous->geometry().bottom() ||
                                       (widget->geometry().bottom() > previous->y() && widget->x() > previous->x());
                QVERIFY2(isFurther, qPrintable(describe(widget)));
                if (widget->accessibleName().isEmpty() && !(qobject_cast<QAbstractButton*>(widget) && widget->property("text") != ""))
                    nameless << widget->objectName();
                previous = widget;
            }
        }
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(' ')));
    }

    // Typing lands where it is kept, and a keyboard alone presses every button. Which entries a page has is settled when it binds, and
    // the host's values take part in that.
    void tabVisitsEveryEntryAndButtonAndNothingElse()
    {
        QStringList faults;
        for (const bool isExample : {false, true}) {
            const auto driver = isExample ? openRequest(exampleRequest(m_entry->name)) : m_entry->create();
            OpenPages open(driver->form());
            for (const bool isAnswered : {false, true}) {
                if (isAnswered) { // every tick set and every question answered
                    for (CField* field : driver->form().fields()) {
                        if (field->kind() == CField::Kind::Tick || field->kind() == CField::Kind::Choice)
                            valueOf<int>(*field) = 1;
                    }
                    open.refresh();
                }
                for (const BaseTaxPage* page : open.pages) {
                    for (const QString& fault : tabFaultsOn(*page))
                        faults << QString(isExample ? "the example" : "new") + (isAnswered ? ", answered: " : ": ") + fault;
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    /// A line that the calculation always writes is shown as calculated, so that typing lands only where it is kept.
    void everyTypedLineCanStand()
    {
        std::vector<std::string> pending;
        std::vector<QJsonObject> states;
        {
            const OpenPages open(form());
            pending = typedFieldsOf(open);
            states = statesOf(m_entry->name, open);
        }
        for (const QJsonObject& state : states) {
            const auto driver = openRequest(state);
            std::erase_if(pending, [&](const std::string& name) { return standsAsEntered(*driver, *driver->form().findField(name)); });
        }
        QStringList never;
        for (const std::string& name : pending)
            never << QString::fromStdString(name);
        QVERIFY2(never.isEmpty(), qPrintable(QString::number(never.size()) + " lines never stand as typed: " + never.join(' ')));
    }

    // A notice names an entry by these words, and by its page where the words stand on more than one: so on its page they are its own.
    // Unless they are a tick's own caption, they are words too, not a line's code or sign alone.
    void everyEntryHasANameOfItsOwn()
    {
        const OpenPages open(form());
        QStringList faults;
        for (BaseTaxPage* page : open.pages) {
            std::map<QString, QStringList> editors;
            for (const auto& [name, editor] : editableEntries(*page)) {
                editors[name] << editor->objectName();
                const auto* box = qobject_cast<const QAbstractButton*>(editor);
                if ((!box || box->text() != name) && std::ranges::count_if(name, [](QChar character) { return character.isLetter(); }) < 2)
                    faults << page->objectName() + ": " + editor->objectName() + " is named \"" + name + "\", which says nothing";
            }
            for (const auto& [name, names] : editors) {
                if (names.size() > 1)
                    faults << page->objectName() + ": \"" + name + "\" names " + names.join(' ');
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void savesAndOpensWhatItMakes_data()
    {
        QTest::addColumn<Edge>("edge");
        QTest::addColumn<QDateTime>("now");
        const double largest = std::nextafter(amountLimit, 0.0);
        const QDateTime now = wallClock({2026, 3, 8}, {2, 30}); // a time that Toronto's clocks skip
        QTest::newRow("first dates, signed before 2011")
            << Edge{-largest, DateRange::first(), wallClock({2009, 6, 30}, {14, 15, 16})} << now;
        QTest::newRow("last dates, signed far ahead")
            << Edge{largest, DateRange::last(), wallClock(DateRange::last(), {23, 59, 59})} << now;
        QTest::newRow("signed now") << Edge{largest, now.date(), now} << now;
        QTest::newRow("the last day") << Edge{largest, DateRange::last(), wallClock(DateRange::last(), {23, 59, 59})}
                                      << wallClock(DateRange::last(), {23, 59, 59});
    }

    /// Whatever the entries become through calculation, checks, roll-over and saving is saved, opens as it was, and saves alike.
    void savesAndOpensWhatItMakes()
    {
        QFETCH(Edge, edge);
        QFETCH(QDateTime, now);
        const StoppedClock clock(now);
        enterAtTheEdge(*m_driver, edge);
        try {
            saveOpenAndSaveAgain();
        } catch (const HostError& error) {
            QFAIL(qPrintable(error.message()));
        }
    }

    void survivesStoreAndLoad()
    {
        fillAll(form());
        const auto copy = m_entry->create();
        QVERIFY(load(copy->form(), stored(form())));
        QVERIFY(snapshotOf(copy->form()) == snapshotOf(form()));
    }

    /// Each question's buttons, and each list's items, on the pages and in the panel, are exactly the choices that its field states: a
    /// question's button ids from 0, and -1 for no answer, which shows no button chosen; a page's list's indices from 0; the panel's
    /// items from its first choice to its last, a question's no answer among them. What the forms make of choices in every state, by
    /// calculation and by roll-over, is among them, so that a page never marks what the form made.
    void everyChoiceIsStatedOnceByItsField()
    {
        QStringList faults;
        const auto checkOffered = [&faults](const CField& field, QList<int> shown, int none, const QString& where) {
            const Choices& choices = static_cast<const CIntField&>(field).choices;
            std::ranges::sort(shown);
            QList<int> stated;
            for (int choice = 0; choice <= choices.last && stated.size() <= shown.size(); ++choice)
                stated << choice;
            if (shown != stated || choices.first != none) {
                QStringList ids;
                for (const int id : shown)
                    ids << QString::number(id);
                faults << QString("%1 %2 offers %3, and its field states %4 to %5")
                              .arg(where, QString::fromStdString(field.name), ids.join(','))
                              .arg(choices.first)
                              .arg(choices.last);
            }
        };
        std::vector<QJsonObject> states;
        {
            const OpenPages open(form());
            for (const BaseTaxPage* page : open.pages) {
                for (const auto& [object, field] : page->m_radioGroupFields) {
                    const auto* group = static_cast<const QButtonGroup*>(object);
                    QList<int> ids;
                    for (QAbstractButton* button : group->buttons())
                        ids << group->id(button);
                    checkOffered(*field, ids, -1, "the question");
                }
                for (const auto& [list, field] : page->m_comboBoxFields) {
                    QList<int> indices;
                    for (int index = 0; index < static_cast<const QComboBox*>(list)->count(); ++index)
                        indices << index;
                    checkOffered(*field, indices, 0, "the list");
                }
            }
            states = statesOf(m_entry->name, open);
        }
        // The panel's first item stands for the first choice, its last for the last, and no value between them is marked.
        SuppliedPanel panel(m_driver->suppliedValues());
        for (const SuppliedValue& supplied : m_driver->suppliedValues()) {
            const auto* list = panel.findChild<const CT1ComboBox*>("supplied_" + supplied.key);
            if (!list)
                continue;
            int& value = *std::get<int*>(supplied.value.target());
            const int held = value;
            const Choices& choices = supplied.value.choices();
            QStringList shown;
            for (const int choice : {choices.first, choices.last}) {
                value = choice;
                panel.refresh();
                shown << QString("%1 as item %2%3").arg(choice).arg(list->currentIndex()).arg(isMarked(list) ? ", marked" : "");
            }
            value = held;
            if (shown !=
                QStringList{QString("%1 as item 0").arg(choices.first), QString("%1 as item %2").arg(choices.last).arg(list->count() - 1)})
                faults << QString("the panel's list %1 of %2 items shows %3").arg(supplied.key).arg(list->count()).arg(shown.join(", "));
        }

        for (const QJsonObject& state : states) {
            std::unique_ptr<Driver> driver;
            try {
                driver = openRequest(state);
            } catch (const HostError& error) { // a button or an item that its field does not offer
                faults << error.message();
                continue;
            }
            for (const bool rolledOver : {false, true}) {
                if (rolledOver)
                    driver->startNewYear();
                for (CField* field : driver->form().fields()) {
                    if (field->kind() == CField::Kind::Choice && !static_cast<CIntField*>(field)->choices.offers(valueOf<int>(*field)))
                        faults << QString("%1 is made %2").arg(QString::fromStdString(field->name)).arg(valueOf<int>(*field));
                }
            }
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    /// A request gives a choice one of those that its field states, and no other. A file may hold any integer, which the pages mark
    /// where they show it; the sanitizers see an overflow, or an index out of range.
    void aRequestChoosesAmongTheChoicesAndAFileHoldsAnyNumber()
    {
        const QJsonObject example = exampleRequest(m_entry->name);
        const auto choose = [&](const CField& field, qint64 choice) {
            QJsonObject fields = example["fields"].toObject();
            fields[QString::fromStdString(field.name)] = choice;
            runBatch({{"form", m_entry->name}, {"fields", fields}, {"host", example["host"].toObject()}});
        };
        std::vector<CField*> choices;
        for (CField* field : form().fields()) {
            if (field->kind() != CField::Kind::Choice)
                continue;
            choices.push_back(field);
            const Choices& offered = static_cast<CIntField*>(field)->choices;
            for (const qint64 taken : {offered.first, offered.last})
                QVERIFY_THROWS_NO_EXCEPTION(choose(*field, taken));
            for (const qint64 refused : {qint64{offered.first} - 1, qint64{offered.last} + 1})
                QVERIFY_THROWS_EXCEPTION(HostError, choose(*field, refused));
        }

        for (const int extreme : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
            for (CField* field : choices)
                valueOf<int>(*field) = extreme;
            const auto copy = m_entry->create();
            QVERIFY(load(copy->form(), stored(form()))); // which may correct what the form's rules correct, as T183's does
            const OpenPages open(copy->form());
            for (const BaseTaxPage* page : open.pages) {
                for (const auto& [editor, field] : bindingsOf(*page)) {
                    auto* group = qobject_cast<QButtonGroup*>(editor);
                    const QWidget* shown = group ? group->buttons().value(0) : static_cast<QWidget*>(qobject_cast<QComboBox*>(editor));
                    if (shown)
                        QCOMPARE(isMarked(shown), !static_cast<CIntField*>(field)->choices.offers(valueOf<int>(*field)));
                }
            }
        }
    }

    void exampleRunsCleanAndIsSettled()
    {
        const QJsonObject request = exampleRequest(m_entry->name);
        const QJsonObject result = runBatch(request);
        QCOMPARE(result["messages"].toArray().toVariantList(), QVariantList());
        if (const QString xml = result["xml"].toString(); !xml.isEmpty())
            xmlTexts(xml, {});

        // A file may hold calculated values as its entries, and a calculation must then find nothing to change.
        const auto driver = openRequest(request);
        for (CField* field : driver->form().fields())
            driver->enter(*field);
        driver->calculate();
        QCOMPARE(valuesOf(driver->form()), result["fields"].toObject());
    }
};

QTEST_MAIN(TestAllForms)
#include "tst_allforms.moc"
