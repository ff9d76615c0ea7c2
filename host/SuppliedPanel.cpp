/*
 * Builds a grid with one label and one editor for each supplied value that has a label, and ties
 * the editor to the variable that the value points to. The constructor does not fill the editors:
 * refresh() copies the variables into them. An entry goes the other way: the editor's store step
 * writes the variable, and announce() then marks the editor and emits the signals. The closures
 * keep bare pointers, so the variables must outlive the panel's use of them.
 */
#include <host/SuppliedPanel.h>

#include <framework/Quoting.h>
#include <framework/Widgets.h>

#include <QGridLayout>

#include <algorithm>

SuppliedPanel::SuppliedPanel(const std::vector<SuppliedValue>& values, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    int row = 0;
    for (const SuppliedValue& supplied : values) {
        // A value without a label gets no editor and takes up no row, as `row` moves on only where
        // an editor is added.
        if (supplied.label.isEmpty())
            continue;
        auto* label = new QLabel(supplied.label, this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        QWidget* editor = makeEditor(supplied);
        editor->setParent(this);
        editor->setObjectName("supplied_" + supplied.key);
        editor->setAccessibleName(supplied.label);
        // announce() looks the editor up here with at(), which throws for one that is missing. So
        // no editor may report a stored entry while makeEditor() is still building it.
        m_fields[editor] = supplied.field;
        layout->addWidget(label, row, 0);
        layout->addWidget(editor, row++, 1);
    }
    if (row == 0)
        layout->addWidget(new QLabel(tr("This form needs none."), this), row++, 0);
    // The empty row after the last one takes the spare height, which keeps the others together at
    // the top.
    layout->setRowStretch(row, 1);
}

SuppliedPanel::~SuppliedPanel()
{
    // An editor that loses the focus as it is destroyed must not report to a panel that is gone.
    for (QObject* child : children())
        child->disconnect(this);
}

void SuppliedPanel::refresh()
{
    for (const auto& refresher : m_refreshers)
        refresher();
}

// Stores what is typed but not yet finished, as when the focus has not left the editor. Lists and
// check boxes add no finisher, since they store at each change.
void SuppliedPanel::storeEntryInProgress()
{
    for (const auto& finisher : m_finishers)
        finisher();
}

QWidget* SuppliedPanel::makeEditor(const SuppliedValue& supplied)
{
    // The type of the pointer picks the editor. An int with items to name its values gets a list,
    // and one without them a line to type the number in.
    return std::visit(
        Overloaded{
            [&](double* amount) { return amountEditor(amount); },
            [&](int* number) { return supplied.items.isEmpty() ? numberEditor(number, supplied) : listEditor(number, supplied); },
            [&](bool* flag) { return flagEditor(flag); },
            [&](Value::Tick tick) { return flagEditor(tick.flag); },
            [&](CString* text) { return textEditor(text, supplied); },
            [&](QDate* date) { return dateEditor<StyledDateEdit>(date); },
            [&](QDateTime* time) { return dateEditor<StyledDateTimeEdit>(time); },
        },
        supplied.value.target());
}

// The same closure serves as finisher and as slot, so an entry is stored alike whether the user
// leaves the edit or storeEntryInProgress() asks. connect() takes a copy, so it does not matter
// that the vector moves its elements as it grows.
void SuppliedPanel::onEntry(QLineEdit* edit, const std::function<EntryOutcome()>& store)
{
    m_finishers.emplace_back([this, edit, store] { announce(edit, store()); });
    connect(edit, &QLineEdit::editingFinished, this, m_finishers.back());
}

// The mark is set before any signal, so that a receiver finds the editor already marked. The two
// tests are separate: an outcome that is both stored and has a problem emits both signals.
void SuppliedPanel::announce(QWidget* editor, const EntryOutcome& outcome)
{
    markEntry(editor, outcome);
    if (outcome.stored)
        emit entered(m_fields.at(editor), editor);
    if (!outcome.problem.isEmpty())
        emit entryRefused(editor, outcome.problem);
}

QWidget* SuppliedPanel::amountEditor(double* amount)
{
    auto* edit = new DoubleLineEdit;
    m_refreshers.emplace_back([=] { edit->showValue(*amount); });
    onEntry(edit, [=] { return edit->storeEntry(*amount); });
    return edit;
}

QWidget* SuppliedPanel::numberEditor(int* number, const SuppliedValue& supplied)
{
    // Copied, because the closures run long after this call and must not hold on to `supplied`.
    const Choices choices = supplied.value.choices();
    auto* edit = new DoubleLineEdit;
    edit->m_decimals = 0;
    // A file may hold a number that no entry gives. It stays, marked as a list's value is, until an entry replaces it, and an entry
    // refused meanwhile keeps its own mark.
    const auto held = [number, choices] {
        return choices.offers(*number) ? QString()
                                       : tr("It holds %1, which is not %2. An entry replaces it.")
                                             .arg(QString::number(*number), entryFault(CField::Kind::Choice, *number, 0, choices));
    };
    m_refreshers.emplace_back([this, edit, number, held] {
        edit->showValue(*number);
        if (const QString unoffered = held(); !unoffered.isEmpty() && !isMarked(edit)) {
            markEntry(edit, {.problem = unoffered});
            emit valueUnshown(edit, unoffered);
        }
    });
    onEntry(edit, [=] {
        // Read first, so that the messages below quote the text as typed, whatever storeEntry()
        // leaves in the edit.
        const QString typed = edit->text();
        // The edit stores a double, so it is given a copy. The variable changes only once the
        // result is known to be an int that the choices offer.
        double entry = *number;
        EntryOutcome outcome = edit->storeEntry(entry);
        // Tested before any cast, as casting a double beyond the range of int is undefined:
        // 3000000000 stops here and is reported as too large.
        const bool isInt = std::abs(entry) <= std::numeric_limits<int>::max();
        if (isInt && choices.offers(static_cast<int>(entry)))
            *number = static_cast<int>(entry);
        else if (outcome.stored && isInt)
            outcome = {.problem = tr("%1 was not taken. Type %2.")
                                      .arg(quoted(typed), entryFault(CField::Kind::Choice, static_cast<int>(entry), 0, choices))};
        else if (outcome.stored)
            outcome = {.problem = tr("%1 was not taken. It is too large.").arg(quoted(typed))};
        if (const QString unoffered = held(); !outcome.problem.isEmpty() && !unoffered.isEmpty())
            outcome.problem += u' ' + unoffered;
        edit->showValue(*number);
        return outcome;
    });
    return edit;
}

QWidget* SuppliedPanel::listEditor(int* value, const SuppliedValue& supplied)
{
    const Choices choices = supplied.value.choices();
    auto* list = new CT1ComboBox;
    // A question's no answer, which its page shows with no button chosen, is an item of its own here.
    list->m_first = choices.first;
    // The added item takes index 0, so the supplied items start at index 1.
    if (choices.first == -1)
        list->addItem(tr("No answer"));
    list->addItems(supplied.items);
    m_refreshers.emplace_back([this, list, value, choices] {
        list->showValue(*value);
        if (const QString held = markUnoffered(std::array<QWidget*, 1>{list}, *value, choices); !held.isEmpty())
            emit valueUnshown(list, held);
    });
    const auto store = [this, list, value](int chosen) {
        *value = list->valueAt(chosen);
        announce(list, {.stored = true});
    };
    // Connected only now that the items are in: a combo box changes its index from -1 to 0 as it
    // gets its first item, and that would overwrite the value before the user chose anything.
    connect(list, &QComboBox::currentIndexChanged, this, store);
    connect(list, &CT1ComboBox::reentered, this, store);
    return list;
}

QWidget* SuppliedPanel::textEditor(CString* text, const SuppliedValue& supplied)
{
    const int maxLength = supplied.value.maxLength();
    auto* edit = new StringLineEdit;
    edit->setInputMask(supplied.value.inputMask());
    m_refreshers.emplace_back([this, edit, text] {
        if (const QString unshown = showText(*edit, *text); !unshown.isEmpty())
            emit valueUnshown(edit, unshown);
    });
    onEntry(edit, [=] { return edit->storeEntry(*text, maxLength); });
    return edit;
}

// The flag is a bool, or the int behind a tick, which is written as 1 or 0.
template <class Flag> QWidget* SuppliedPanel::flagEditor(Flag* flag)
{
    auto* box = new StyledCheckBox;
    m_refreshers.emplace_back([=] { box->showValue(*flag); });
    connect(box, &QCheckBox::toggled, this, [this, box, flag](bool ticked) {
        *flag = ticked;
        announce(box, {.stored = true});
    });
    return box;
}

template <class Editor, class Date> QWidget* SuppliedPanel::dateEditor(Date* date)
{
    auto* edit = new Editor;
    edit->setCalendarPopup(true);
    m_refreshers.emplace_back([=] { edit->showValue(*date); });
    // Nothing is stored here directly: `store` alone writes the date, when the edit signals a
    // change or a repeated entry. A refusal leaves the date as it was.
    m_finishers.emplace_back([=] { edit->finishTyping(); });
    const auto store = [this, edit, date] {
        *date = edit->value();
        announce(edit, {.stored = true});
    };
    connect(edit, &QDateTimeEdit::dateTimeChanged, this, store);
    connect(edit, &Editor::reentered, this, store); // the date that it holds, which mends a refusal
    connect(edit, &Editor::refused, this, [this, edit](const QString& problem) { announce(edit, {.problem = problem}); });
    return edit;
}
