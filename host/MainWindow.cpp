#include <host/MainWindow.h>

#include <framework/Widgets.h>
#include <host/Catalogue.h>
#include <host/FormFile.h>
#include <host/FormView.h>
#include <host/HostError.h>
#include <host/Pane.h>
#include <host/Questions.h>
#include <host/StatusLine.h>

#include <QCloseEvent>
#include <QFileDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyledItemDelegate>

namespace {

constexpr QSize windowSize(1280, 800);
constexpr QMargins roomForFrame(8, 40, 8, 8); // the window manager tells its size only once the window shows
constexpr int listWidth = 210;

/// Sets the titles apart, most of which take several lines.
class RoomyRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index).grownBy({0, 4, 0, 4});
    }
};

QString fileFilter()
{
    return MainWindow::tr("Orvane forms (*.orvane);;All files (*)");
}

/// The file that the user chooses, or none: the one that the dialog accepted, after any question of its own, whatever its name box
/// shows once it has closed.
QString chosenFile(QFileDialog& dialog, OpenedBy opener)
{
    QString accepted;
    const QMetaObject::Connection selected =
        QObject::connect(&dialog, &QFileDialog::fileSelected, &dialog, [&accepted](const QString& file) { accepted = file; });
    const int answer = askAfresh(dialog, opener);
    QObject::disconnect(selected); // which outlives `accepted`
    return answer == QDialog::Accepted ? accepted : QString();
}

/// The refused entries under their count, one a line, for a question.
QString listed(const QList<Notice>& refused)
{
    if (refused.isEmpty())
        return {};
    QStringList lines{refusedCount(refused) + u':'};
    for (const Notice& notice : refused)
        lines << notice.line();
    return lines.join(u'\n');
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<Driver> driver, const QString& path, std::optional<FileVersion> version)
    : m_splitter(new QSplitter), m_forms(new QListWidget), m_status(new StatusLine)
{
    m_forms->setObjectName("forms");
    m_forms->setAccessibleName(tr("Forms"));
    m_forms->setItemDelegate(new RoomyRows(m_forms));
    m_forms->setWordWrap(true);
    m_forms->setTextElideMode(Qt::ElideNone);
    m_forms->setResizeMode(QListView::Adjust);
    m_forms->setAlternatingRowColors(true);
    m_forms->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab visits the pages' entries and buttons alone, and a letter typed into the list would choose another form. F6 and a click give it
    // the keys, and then Up and Down choose a form as a click does.
    setTabStop(*m_forms);
    for (const CatalogueEntry& entry : catalogue())
        m_forms->addItem(entry.title);
    // Queued, so that the list is done with the click before a question can take its choice back.
    connect(m_forms, &QListWidget::currentRowChanged, this, &MainWindow::chooseForm, Qt::QueuedConnection);

    m_splitter->addWidget(m_formsPane = new Pane("formsPane", m_forms));
    setCentralWidget(m_splitter);
    setStatusBar(m_status);
    addMenus();
    resize(windowSize.boundedTo(screen()->availableSize().shrunkBy(roomForFrame)));
    showForm(std::move(driver), path, version);
    m_splitter->setSizes({listWidth, width() - listWidth});
    m_view->focusFirstEntry();
}

MainWindow::~MainWindow()
{
    delete m_view; // while the window can still take its signals
}

std::unique_ptr<MainWindow> windowFor(const QString& formOrFile)
{
    if (const CatalogueEntry* entry = findForm(formOrFile))
        return std::make_unique<MainWindow>(entry->create());
    LoadedForm loaded = loadForm(formOrFile, Readable::OrdinaryFile);
    return std::make_unique<MainWindow>(std::move(loaded.driver), formOrFile, loaded.version);
}

void MainWindow::addMenus()
{
    QMenu* menu = menuBar()->addMenu(tr("&File"));
    menu->addAction(tr("&New"), QKeySequence::New, this, &MainWindow::newForm);
    menu->addAction(tr("&Open…"), QKeySequence::Open, this, &MainWindow::open);
    menu->addAction(tr("&Save"), QKeySequence::Save, this, [this] { save(false); });
    menu->addAction(tr("Save &As…"), Qt::CTRL | Qt::SHIFT | Qt::Key_S, this, [this] { save(true); });
    menu->addSeparator();
    menu->addAction(tr("New &Year"), Qt::CTRL | Qt::SHIFT | Qt::Key_N, this, &MainWindow::newYear);
    menu->addSeparator();
    menu->addAction(tr("&Quit"), Qt::CTRL | Qt::Key_Q, this, &MainWindow::close);

    // The desktops' keys for the panes and the tabs, from anywhere in the window.
    menu = menuBar()->addMenu(tr("&View"));
    const auto panes = [this] { return QList<Pane*>{m_formsPane} + m_view->panes(); };
    menu->addAction(tr("Next &Pane"), Qt::Key_F6, this, [panes] { Pane::move(panes(), 1); });
    menu->addAction(tr("P&revious Pane"), Qt::SHIFT | Qt::Key_F6, this, [panes] { Pane::move(panes(), -1); });
    menu->addSeparator();
    menu->addAction(tr("&Next Page"), Qt::CTRL | Qt::Key_Tab, this, [this] { m_view->turnPage(1); });
    menu->addAction(tr("Pre&vious Page"), Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, this, [this] { m_view->turnPage(-1); });
}

void MainWindow::showForm(std::unique_ptr<Driver> driver, const QString& path, std::optional<FileVersion> version)
{
    const QList<int> sizes = m_splitter->sizes();
    const QList<QList<int>> paneSizes = m_view ? m_view->paneSizes() : QList<QList<int>>();
    delete m_view;
    m_view = new FormView(std::move(driver));
    if (!paneSizes.isEmpty())
        m_view->setPaneSizes(paneSizes);
    connect(m_view, &FormView::dataChanged, this, [this] { setWindowModified(true); });
    connect(m_view, &FormView::noticed, m_status, &StatusLine::showNotices);
    m_status->showNotices({}, m_view->refusals()); // what the edits cannot show of the file
    m_splitter->addWidget(m_view);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes(sizes);
    m_forms->setCurrentRow(static_cast<int>(&openEntry() - catalogue().data()));
    setFile(path, false, version);
}

void MainWindow::setFile(const QString& path, bool modified, std::optional<FileVersion> version)
{
    m_path = path;
    m_version = version;
    setWindowTitle(tr("%1[*] - %2 - Orvane").arg(path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName(), openEntry().title));
    setWindowModified(modified);
}

const CatalogueEntry& MainWindow::openEntry() const
{
    return *findForm(m_view->driver().form().formNumber());
}

// What was typed into a refused entry is unsaved work too.
bool MainWindow::mayLeave(const QString& declining, bool* asked)
{
    m_view->storeEntryInProgress();
    const QList<Notice> refused = m_view->entriesNotAsTyped();
    const bool modified = isWindowModified();
    if (!modified && refused.isEmpty())
        return true;
    if (asked)
        *asked = true;
    // Saving keeps the changes, but no refused entry: that it can only leave behind.
    QMessageBox question(QMessageBox::Warning, modified ? tr("Unsaved work") : tr("Entries not as typed"),
                         modified ? tr("The form has changes that are not saved. Save them?") : tr("Go on without these entries?"),
                         (modified ? QMessageBox::Save : QMessageBox::NoButton) | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setInformativeText(listed(refused));
    question.setDefaultButton(modified ? QMessageBox::Save : QMessageBox::Cancel);
    if (!declining.isEmpty())
        question.button(QMessageBox::Discard)->setText(declining);
    const int answer = askAfresh(question);
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && write(false, OpenedBy::answer));
}

/// A menu sends an empty status tip, which would wipe the notice.
bool MainWindow::event(QEvent* event)
{
    return event->type() == QEvent::StatusTip || QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(mayLeave());
}

void MainWindow::chooseForm()
{
    const auto openRow = static_cast<int>(&openEntry() - catalogue().data());
    const int chosenRow = m_forms->currentRow();
    if (chosenRow < 0 || chosenRow == openRow)
        return;
    m_forms->setCurrentRow(openRow); // until the user agrees
    if (mayLeave())
        showForm(catalogue()[chosenRow].create(), {});
}

void MainWindow::newForm()
{
    if (!mayLeave())
        return;
    showForm(openEntry().create(), {});
    m_view->focusFirstEntry();
}

void MainWindow::open()
{
    bool asked = false;
    if (!mayLeave({}, &asked))
        return;
    QFileDialog dialog(this, tr("Open"), m_path, fileFilter());
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString path = chosenFile(dialog, asked ? OpenedBy::answer : OpenedBy::command);
    if (path.isEmpty())
        return;
    try {
        LoadedForm loaded = loadForm(path, Readable::OrdinaryFile);
        showForm(std::move(loaded.driver), path, loaded.version);
        m_view->focusFirstEntry();
    } catch (const HostError& error) {
        showError(this, error);
    }
}

bool MainWindow::save(bool asAnotherFile)
{
    m_view->storeEntryInProgress();
    if (const QList<Notice> refused = m_view->entriesNotAsTyped(); !refused.isEmpty()) {
        QMessageBox question(QMessageBox::Warning, tr("Entries not as typed"), tr("Save the form as it stands?"),
                             QMessageBox::Save | QMessageBox::Cancel, this);
        question.setInformativeText(listed(refused));
        question.setDefaultButton(QMessageBox::Cancel);
        if (askAfresh(question) != QMessageBox::Save)
            return false;
        return write(asAnotherFile, OpenedBy::answer);
    }
    return write(asAnotherFile, OpenedBy::command);
}

bool MainWindow::write(bool asAnotherFile, OpenedBy opener)
{
    QString path = m_path;
    if (asAnotherFile || path.isEmpty()) {
        QFileDialog dialog(this, tr("Save As"), path.isEmpty() ? openEntry().name + QStringLiteral(".orvane") : path, fileFilter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("orvane");
        path = chosenFile(dialog, opener);
        if (path.isEmpty())
            return false;
    }
    if (!mayWriteOver(path))
        return false;
    try {
        setFile(path, false, saveForm(m_view->driver(), path));
    } catch (const HostError& error) {
        showError(this, error);
        return false;
    }
    return true;
}

// A file under another name is the file dialog's to ask about; one that is gone loses nothing by the save.
bool MainWindow::mayWriteOver(const QString& path)
{
    if (m_path.isEmpty() || QFileInfo(path).absoluteFilePath() != QFileInfo(m_path).absoluteFilePath())
        return true;
    const std::optional<FileVersion> now = versionAt(path);
    if (!now || now == m_version)
        return true;
    QMessageBox question(QMessageBox::Warning, tr("Changed on disk"),
                         tr("%1 changed on disk since it was opened or last saved here.").arg(shown(path)),
                         QMessageBox::Save | QMessageBox::Cancel, this);
    question.setTextFormat(Qt::PlainText);
    question.setInformativeText(tr("Saving over it loses the version on disk."));
    question.button(QMessageBox::Save)->setText(tr("&Save Over It"));
    question.setDefaultButton(QMessageBox::Cancel);
    return askAfresh(question) == QMessageBox::Save;
}

void MainWindow::newYear()
{
    if (!mayLeave(tr("&Roll Over Without Saving")))
        return;
    m_view->startNewYear();
    setFile({}, true); // so that Save cannot overwrite last year's file
}
