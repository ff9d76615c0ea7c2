#include <host/FormView.h>

#include <framework/BaseTaxPage.h>
#include <framework/Widgets.h>
#include <host/HostError.h>
#include <host/OutputView.h>
#include <host/Pane.h>
#include <host/SuppliedPanel.h>
#include <host/Wording.h>
#include <host/XmlDocument.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int pagesHeight = 590;
constexpr int panelsHeight = 170;

/// The name of each entry that takes entries, as its notices give it: a question's buttons together by the question.
QSet<QString> entryNamesOn(const BaseTaxPage& page)
{
    QSet<QString> names;
    for (const QWidget* widget : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (takesEntries(*widget))
            names << (qobject_cast<const QRadioButton*>(widget) ? widget->accessibleDescription() : widget->accessibleName());
    }
    names.remove(QString());
    return names;
}

/// Leaves the widget and the parts that it holds so far out of the Tab chain, which visits the pages' entries and buttons alone: none of
/// them is a stop, whatever it is. F6 and a click still give them the focus, and a screen reader reaches them all the same.
void clickOnly(QWidget& widget)
{
    QList<QWidget*> parts = widget.findChildren<QWidget*>();
    parts << &widget;
    for (QWidget* part : std::as_const(parts))
        setTabStop(*part, false);
}

/// The messages, of which the keys copy those selected, one a line. With none selected they copy nothing, and leave the clipboard alone:
/// the row that is current as the list takes the focus is no choice of the user's, though Qt's list would copy it.
class MessageList : public QListWidget
{
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!event->matches(QKeySequence::Copy)) {
            QListWidget::keyPressEvent(event);
            return;
        }
        QModelIndexList selected = selectionModel()->selectedRows();
        if (selected.isEmpty())
            return;
        std::sort(selected.begin(), selected.end()); // in the order of the list, not of the selecting
        QStringList lines;
        for (const QModelIndex& index : std::as_const(selected))
            lines << index.data().toString();
        QApplication::clipboard()->setText(lines.join(u'\n'));
    }
};

/// Leaves bringing the focus into sight to the form's view, which does it for a Tab from one area to another too.
class ScrollArea : public QScrollArea
{
protected:
    bool focusNextPrevChild(bool next) override
    {
        return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
    }
};

QWidget* scrolling(QWidget* content)
{
    auto* area = new ScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    return area;
}

QString suppliedValuesTitle()
{
    return FormView::tr("Supplied values");
}

QString tabTitle(const BaseTaxPage& page)
{
    return page.pageName().isEmpty() ? FormView::tr("Page %1").arg(page.pageId()) : page.pageName();
}

const BaseTaxPage* pageOf(const QObject* editor)
{
    while (editor && !qobject_cast<const BaseTaxPage*>(editor))
        editor = editor->parent();
    return static_cast<const BaseTaxPage*>(editor);
}

/// Brings the widget into sight within the scroll area that holds it, if one does.
void bringIntoSight(QWidget& widget)
{
    for (QWidget* holder = widget.parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(holder)) {
            area->ensureWidgetVisible(&widget);
            return;
        }
    }
}

QWidget* titled(const QString& title, QWidget* content)
{
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(content);
    return box;
}

} // namespace

FormView::FormView(std::unique_ptr<Driver> driver, QWidget* parent)
    : QWidget(parent), m_driver(std::move(driver)), m_supplied(new SuppliedPanel(m_driver->suppliedValues())), m_messages(new MessageList),
      m_output(new OutputView)
{
    connect(m_supplied, &SuppliedPanel::entered, this, &FormView::onEntered);
    connect(m_supplied, &SuppliedPanel::entryRefused, this, &FormView::onRefused);
    connect(m_supplied, &SuppliedPanel::valueUnshown, this, &FormView::onUnshown);
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isTabStop(*now) && isAncestorOf(now))
            m_stopLeft[m_supplied->isAncestorOf(now) ? static_cast<const QWidget*>(m_supplied) : pageOf(now)] = now;
    });
    m_messages->setObjectName("messages");
    m_messages->setWordWrap(true);
    m_messages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_messages->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_output->setObjectName("output");
    clickOnly(*m_messages);
    clickOnly(*m_output);

    auto* panels = new QSplitter;
    QWidget* suppliedArea = scrolling(m_supplied);
    m_panes << new Pane("suppliedPane", titled(suppliedValuesTitle(), suppliedArea),
                        [this, suppliedArea] { return stopToLandOn(*m_supplied, suppliedArea); });
    m_panes << new Pane("messagesPane", titled(tr("Messages"), m_messages), [this] { return m_messages; });
    m_panes << new Pane("outputPane", titled(tr("Filing output"), m_output), [this] { return m_output; });
    for (Pane* pane : std::as_const(m_panes))
        panels->addWidget(pane);
    panels->setSizes({460, 330, 250});

    auto* splitter = new QSplitter(Qt::Vertical);
    m_panes.prepend(new Pane("pagesPane", makeTabs(), [this] {
        auto* area = static_cast<QScrollArea*>(m_tabs->currentWidget());
        return stopToLandOn(*area->widget(), area);
    }));
    splitter->addWidget(m_panes.front());
    findSharedNames();
    splitter->addWidget(panels);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({pagesHeight, panelsHeight});
    m_splitters = {splitter, panels};

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(splitter);

    m_driver->calculate();
    refresh();
}

FormView::~FormView()
{
    // As the editors go, the focus moves.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    qApp->removeEventFilter(this);
    // The editors refer to the driver's values, so they go first.
    qDeleteAll(m_pages);
    delete m_supplied;
}

QWidget* FormView::makeTabs()
{
    m_tabs = new QTabWidget;
    m_tabs->setUsesScrollButtons(true);
    clickOnly(*m_tabs);
    m_driver->form().getUIPages(m_pages, this);
    for (BaseTaxPage* page : m_pages) {
        page->m_eventReceiver = this;
        page->AssociateFormData();
        connect(page, &BaseTaxPage::entered, this, &FormView::onEntered);
        connect(page, &BaseTaxPage::entryRefused, this, &FormView::onRefused);
        connect(page, &BaseTaxPage::valueUnshown, this, &FormView::onUnshown);
        connect(page, &BaseTaxPage::linkUnopened, this, [this](const QLabel* link, const QString& address) {
            const QString remark = tr("%1 could not be opened in a browser.").arg(address); // in full, for the user to take to a browser
            const QString caption = QTextDocumentFragment::fromHtml(link->text()).toPlainText();
            notice({}, caption == address ? QString() : caption, [remark] { return remark; }); // an address is named once
        });
        m_tabs->addTab(scrolling(page), tabTitle(*page));
    }
    return m_tabs;
}

void FormView::findSharedNames()
{
    QSet<QString> seen;
    QSet<QString> shared;
    for (const BaseTaxPage* page : m_pages) {
        const QSet<QString> names = entryNamesOn(*page);
        shared |= QSet(names).intersect(seen);
        seen |= names;
    }
    m_sharedNames = shared.values();
    m_sharedNames.sort();
}

// A notice must let the user find its entry: the panel's are in the panel, however the pages name theirs, and a name that stands on
// several pages says which.
QString FormView::placeOf(const QObject* editor, const QString& name) const
{
    for (const QObject* holder = editor; holder; holder = holder->parent())
        if (holder == m_supplied)
            return suppliedValuesTitle();
    const BaseTaxPage* page = pageOf(editor);
    return page && std::ranges::binary_search(m_sharedNames, name) ? tabTitle(*page) : QString();
}

QList<QList<int>> FormView::paneSizes() const
{
    QList<QList<int>> sizes;
    for (const QSplitter* splitter : m_splitters)
        sizes << splitter->sizes();
    return sizes;
}

void FormView::setPaneSizes(const QList<QList<int>>& sizes)
{
    for (qsizetype index = 0; index < m_splitters.size(); ++index)
        m_splitters[index]->setSizes(sizes[index]);
}

void FormView::storeEntryInProgress()
{
    for (BaseTaxPage* page : m_pages)
        page->PutDataToDoc();
    m_supplied->storeEntryInProgress();
}

void FormView::startNewYear()
{
    for (const Refusal& refusal : m_refusals)
        if (refusal.editor)
            unmarkEntry(refusal.editor);
    m_refusals.clear();
    m_driver->startNewYear();
    refresh(); // which marks again what an edit cannot show
    m_endedBy = nullptr;
    m_remark = {};
    report();
}

void FormView::focusFirstEntry()
{
    if (QWidget* first = firstEntryOf(*m_tabs->currentWidget())) {
        first->setFocus(Qt::TabFocusReason);
        QTimer::singleShot(0, first, [first] { bringIntoSight(*first); }); // once a new view is laid out
    }
}

void FormView::turnPage(int step)
{
    const int count = m_tabs->count();
    m_tabs->setCurrentIndex(((m_tabs->currentIndex() + step) % count + count) % count);
}

QWidget* FormView::firstEntryOf(const QWidget& holder)
{
    for (QWidget* widget : holder.findChildren<QWidget*>())
        if (takesEntries(*widget) && (widget->focusPolicy() & Qt::TabFocus)) // of a question's buttons, its one stop
            return widget;
    return nullptr;
}

QWidget* FormView::stopToLandOn(const QWidget& holder, QWidget* otherwise) const
{
    const auto left = m_stopLeft.find(&holder);
    if (left != m_stopLeft.end() && left->second && isTabStop(*left->second))
        return left->second;
    QWidget* first = firstEntryOf(holder);
    return first ? first : otherwise;
}

// An entry that a key reaches comes into sight, be it in the area that the key left or in another, or from a pane outside the form,
// as Tab from the list of forms: Qt gives the focus by Tab, Shift+Tab and a shortcut such as F6 for these reasons alone. One that the
// focus reaches otherwise, as by a click or as the window or a popup gives the focus back, leaves the page where the user put it.
bool FormView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        auto* widget = qobject_cast<QWidget*>(watched);
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) && widget &&
            isAncestorOf(widget))
            bringIntoSight(*widget);
    }
    return QWidget::eventFilter(watched, event);
}

void FormView::customEvent(QEvent* event)
{
    storeEntryInProgress();
    try {
        bool answered = false;
        m_driver->withEntries([&] { answered = m_driver->answer(*event, this); });
        if (answered)
            onEntered(nullptr, nullptr);
        for (const Copied& copy : m_driver->takeCopies())
            for (BaseTaxPage* page : m_pages)
                page->markCopy(*copy.field, copy.problem);
        report(); // a copy that its field takes whole ends the mark of one before
    } catch (const HostError& error) {
        notice({}, {}, [message = error.message()] { return message; });
    }
}

QList<Notice> FormView::refusals() const
{
    QList<Notice> refused;
    for (const Refusal& refusal : m_refusals)
        if (refusal.editor && isMarked(refusal.editor)) { // a copy or a value that the edit can show may end the mark
            const QString name = entryName(*refusal.editor);
            refused.prepend({placeOf(refusal.editor, name), name, refusal.problem});
            refused.front().held = refusal.held;
        }
    return refused;
}

QList<Notice> FormView::entriesNotAsTyped() const
{
    QList<Notice> refused = refusals();
    refused.removeIf([](const Notice& notice) { return notice.held; });
    return refused;
}

void FormView::onEntered(CField* field, QObject* editor)
{
    const Wording entry = wordingOf(field, editor);
    forget(editor);
    if (field)
        m_driver->enter(*field);
    m_driver->calculate();
    refresh();
    emit dataChanged();

    notice(placeOf(editor, entry.name), entry.name, [=] {
        const Wording used = wordingOf(field, editor);
        const QString remark =
            tr("You entered %1; the form uses %2. It calculates or limits this line, or takes it from the supplied values.");
        return used.value == entry.value ? QString() : remark.arg(entry.written, used.written);
    });
}

void FormView::onRefused(QWidget* editor, const QString& problem)
{
    forget(editor);
    m_refusals.push_back({editor, problem});
    m_remark = {}; // the refusal is the latest
    report();
}

// Shown as a file or a calculation left the field, which is no entry: what the latest entry made stays to be read.
void FormView::onUnshown(QWidget* editor, const QString& problem)
{
    forget(editor);
    m_refusals.push_back({editor, problem, true});
    report();
}

void FormView::forget(const QObject* editor)
{
    std::erase_if(m_refusals, [editor](const Refusal& refusal) { return refusal.editor == editor; });
}

// One click can end an entry and make the next. That must not wipe what nobody has had the time to read.
void FormView::notice(const QString& place, const QString& name, const Remark& remark)
{
    QWidget* focus = QApplication::focusWidget();
    if (!m_endedBy || m_endedBy != focus || !remark().isEmpty()) {
        const bool takesClicks = qobject_cast<QAbstractButton*>(focus) || qobject_cast<QComboBox*>(focus);
        m_endedBy = takesClicks && QApplication::mouseButtons() != Qt::NoButton ? focus : nullptr;
        m_noticedPlace = place;
        m_noticedName = name;
        m_remark = remark;
    }
    report();
}

void FormView::report()
{
    emit noticed(m_remark ? Notice(m_noticedPlace, m_noticedName, m_remark()) : Notice(), refusals());
}

void FormView::refresh()
{
    for (BaseTaxPage* page : m_pages)
        page->GetDataFromDoc();
    m_supplied->refresh();

    Filing filing;
    try {
        filing = m_driver->file();
    } catch (const HostError& error) {
        filing.messages << error.message();
    }
    m_messages->clear();
    m_messages->addItems(filing.messages);

    // One element a line is easier to read, and far quicker to lay out, than one long line.
    m_output->setOutput(filing.netfile + withLineBreaks(filing.xml));
}
