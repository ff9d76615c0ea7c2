#pragma once

#include <framework/Dialogs.h>
#include <host/Driver.h>
#include <host/FormFile.h>

#include <QMainWindow>

#include <memory>

class FormView;
class Pane;
class QListWidget;
class QSplitter;
class StatusLine;

/// The list of forms, and the one form that is open.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    /// Opens with `driver`'s form, which was read from `path` if that is not empty, as `version` of it.
    explicit MainWindow(std::unique_ptr<Driver> driver, const QString& path = {}, std::optional<FileVersion> version = {});
    ~MainWindow() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addMenus();
    void showForm(std::unique_ptr<Driver> driver, const QString& path, std::optional<FileVersion> version = {});
    void setFile(const QString& path, bool modified, std::optional<FileVersion> version = {});
    const struct CatalogueEntry& openEntry() const;
    /// Offers to save unsaved work. False when the user would rather stay, or the save fails.
    /// `declining` is the caption of the button that goes on without saving, where that does not discard the work; `asked` is set
    /// where it asks.
    bool mayLeave(const QString& declining = {}, bool* asked = nullptr);

    void chooseForm();
    void newForm();
    void open();
    /// Stores the entry in progress, and asks first while an entry stands refused.
    bool save(bool asAnotherFile);
    /// Saves under the present name, or one that the user chooses in a file dialog that `opener` opens.
    bool write(bool asAnotherFile, OpenedBy opener);
    /// Asks first where a save to the file opened or last saved here would write over another file in its place, or over that one
    /// written since. False when the user would rather not.
    bool mayWriteOver(const QString& path);
    void newYear();

    QSplitter* m_splitter;
    QListWidget* m_forms;
    Pane* m_formsPane = nullptr;
    StatusLine* m_status;
    FormView* m_view = nullptr;
    QString m_path;
    std::optional<FileVersion> m_version; ///< of the file at the path, as opened or last saved here
};

/// The window for the command line's FORM or FILE: a new form of that name, untitled, or else the form saved in that file, as the
/// version read, so that a save over it asks nothing until another program changes it. Throws a HostError where it cannot be opened.
std::unique_ptr<MainWindow> windowFor(const QString& formOrFile);
