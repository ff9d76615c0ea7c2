#include <host/MainWindow.h>

#include <host/Catalogue.h>
#include <host/FormFile.h>
#include <host/FormView.h>
#include <host/HostError.h>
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

void showError(QWidget* parent, const HostError& error)
{
    QString message = error.message();
    message.front() = message.front().toUpper();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orvane"), message + u'.', QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<Driver> driver, const QString& path)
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
    for (const CatalogueEntry& entry : catalogue())
        m_forms->addItem(entry.title);
    // Queued, so that the list is done with the click before a question can take its choice back.
    connect(m_forms, &QListWidget::currentRowChanged, this, &MainWindow::chooseForm, Qt::QueuedConnection);

    m_splitter->addWidget(m_forms);
    setCentralWidget(m_splitter);
    setStatusBar(m_status);
    addMenus();
    resize(windowSize.boundedTo(screen()->availableSize().shrunkBy(roomForFrame)));
    showForm(std::move(driver), path);
    m_splitter->setSizes({listWidth, width() - listWidth});
    m_view->focusFirstEntry();
}

MainWindow::~MainWindow()
{
    delete m_view; // while the window can still take its signals
}

void MainWindow::addMenus()
{
    QMenu* menu = menuBar()->addMenu(tr("&File"));
    menu->addAction(tr("&New"), QKeySequence::New, this, &MainWindow::newForm);
    menu->addAction(tr("&Open…"), QKeySequence::Open, this, &MainWindow::open);
    menu->addAction(tr("&Save"), QKeySequence::Save, this, &MainWindow::save);
    menu->addAction(tr("Save &As…"), Qt::CTRL | Qt::SHIFT | Qt::Key_S, this, &MainWindow::saveAs);
    menu->addSeparator();
    menu->addAction(tr("New &Year"), Qt::CTRL | Qt::SHIFT | Qt::Key_N, this, &MainWindow::newYear);
    menu->addSeparator();
    menu->addAction(tr("&Quit"), Qt::CTRL | Qt::Key_Q, this, &MainWindow::close);
}

void MainWindow::showForm(std::unique_ptr<Driver> driver, const QString& path)
{
    const QList<int> sizes = m_splitter->sizes();
    delete m_view;
    m_view = new FormView(std::move(driver));
    connect(m_view, &FormView::dataChanged, this, [this] { setWindowModified(true); });
    connect(m_view, &FormView::noticed, m_status, &StatusLine::showNotice);
    m_status->showNotice({}, {});
    m_splitter->addWidget(m_view);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes(sizes);
    m_forms->setCurrentRow(static_cast<int>(&openEntry() - catalogue().data()));
    setFile(path, false);
}

void MainWindow::setFile(const QString& path, bool modified)
{
    m_path = path;
    setWindowTitle(tr("%1[*] - %2 - Orvane").arg(path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName(), openEntry().title));
    setWindowModified(modified);
}

const CatalogueEntry& MainWindow::openEntry() const
{
    return *findForm(m_view->driver().form().formNumber());
}

bool MainWindow::mayLeave(const QString& declining)
{
    const QString notice = m_status->currentMessage();
    m_view->storeEntryInProgress();
    if (!isWindowModified() && m_status->currentMessage() == notice) // an entry that has just been refused is unsaved work too
        return true;
    QMessageBox question(QMessageBox::Warning, tr("Unsaved work"), tr("The form has changes that are not saved. Save them?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Save);
    if (!declining.isEmpty())
        question.button(QMessageBox::Discard)->setText(declining);
    const int answer = question.exec();
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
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
    if (!mayLeave())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), m_path, fileFilter());
    if (path.isEmpty())
        return;
    try {
        showForm(loadForm(path), path);
        m_view->focusFirstEntry();
    } catch (const HostError& error) {
        showError(this, error);
    }
}

bool MainWindow::save()
{
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
}

bool MainWindow::saveAs()
{
    const QString suggestion = m_path.isEmpty() ? openEntry().name + QStringLiteral(".orvane") : m_path;
    QFileDialog dialog(this, tr("Save As"), suggestion, fileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("orvane");
    return dialog.exec() == QDialog::Accepted && saveTo(dialog.selectedFiles().constFirst());
}

bool MainWindow::saveTo(const QString& path)
{
    m_view->storeEntryInProgress();
    try {
        saveForm(m_view->driver(), path);
    } catch (const HostError& error) {
        showError(this, error);
        return false;
    }
    setFile(path, false);
    return true;
}

void MainWindow::newYear()
{
    if (!mayLeave(tr("&Roll Over Without Saving")))
        return;
    m_view->startNewYear();
    setFile({}, true); // so that Save cannot overwrite last year's file
}
