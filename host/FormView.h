#pragma once

#include <host/Driver.h>
#include <host/StatusLine.h>

#include <QPointer>
#include <QWidget>

#include <list>
#include <map>
#include <memory>
#include <vector>

class OutputView;
class Pane;
class QListWidget;
class QSplitter;
class QTabWidget;
class SuppliedPanel;

/// One open form: its pages as tabs and, below them, its supplied values, its messages and its filing output, all kept current.
class FormView : public QWidget
{
    Q_OBJECT

public:
    explicit FormView(std::unique_ptr<Driver> driver, QWidget* parent = nullptr);
    ~FormView() override;

    Driver& driver() { return *m_driver; }
    void storeEntryInProgress();
    void startNewYear();
    /// Puts the cursor into the first entry of the page that is showing.
    void focusFirstEntry();
    /// Shows the page `step` pages on, round, and leaves the focus where it is unless it was on the page that was showing.
    void turnPage(int step);
    /// The pages, the supplied values, the messages and the filing output, for F6. A page or the panel gives the focus back to the entry
    /// that had it last there, or else to its first.
    const QList<Pane*>& panes() const { return m_panes; }
    /// The sizes of the pages and the panels, as the user gave them, for the view of the form that comes next.
    QList<QList<int>> paneSizes() const;
    void setPaneSizes(const QList<QList<int>>& sizes);
    /// The entries that were refused or cut, and the edits that cannot show what their fields hold, while they stay marked: latest first.
    QList<Notice> refusals() const;
    /// Those of them that lost something that the user typed or had copied, which leaving or saving leaves behind.
    QList<Notice> entriesNotAsTyped() const;

signals:
    void dataChanged();
    /// What there is to say of the latest entry, empty when it stands as it was given, and the refusals.
    void noticed(const Notice& latest, const QList<Notice>& refused);

protected:
    /// Receives the pages' requests.
    void customEvent(QEvent* event) override;
    /// Watches the whole application for the focus that a key gives, by Tab, Shift+Tab or F6 from within the form or from outside it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Gives what there is to say of an entry, as the form now stands.
    using Remark = std::function<QString()>;

    QWidget* makeTabs();
    /// The first entry within that Tab visits, if any: of a question's buttons, its stop.
    static QWidget* firstEntryOf(const QWidget& holder);
    /// The entry or button of a page or the panel that had the focus last, or its first entry, or `otherwise` where it has none.
    QWidget* stopToLandOn(const QWidget& holder, QWidget* otherwise) const;
    /// Notes the names that entries on more than one page share.
    void findSharedNames();
    /// Where the editor stands, if its name alone would not find it: its page, or the panel.
    QString placeOf(const QObject* editor, const QString& name) const;
    void onEntered(CField* field, QObject* editor);
    void onRefused(QWidget* editor, const QString& problem);
    void onUnshown(QWidget* editor, const QString& problem);
    /// Ends the editor's refusal, if it has one.
    void forget(const QObject* editor);
    void notice(const QString& place, const QString& name, const Remark& remark);
    void report();
    void refresh();

    std::unique_ptr<Driver> m_driver;
    std::list<BaseTaxPage*> m_pages;
    QStringList m_sharedNames; ///< by entries on several pages, sorted
    SuppliedPanel* m_supplied;
    QListWidget* m_messages;
    OutputView* m_output;
    QTabWidget* m_tabs = nullptr;
    QList<Pane*> m_panes;
    QList<QSplitter*> m_splitters;                          ///< the pages above the panels, and the panels side by side
    std::map<const QWidget*, QPointer<QWidget>> m_stopLeft; ///< by page and the panel

    // The latest entry, and the button or list whose click ended it
    QString m_noticedPlace;
    QString m_noticedName;
    Remark m_remark;
    QPointer<QWidget> m_endedBy;

    struct Refusal
    {
        QPointer<QWidget> editor; ///< null once it has gone, which ends the refusal
        QString problem;
        bool held = false; ///< the edit cannot show what its field holds, and nothing was refused
    };
    std::vector<Refusal> m_refusals; ///< oldest first, one for each editor
};
