// Drives the real window with key and mouse events.

#include <framework/BaseTaxPage.h>
#include <framework/Clock.h>
#include <framework/DlgMsgWithLink.h>
#include <framework/Quoting.h>
#include <framework/Widgets.h>
#include <host/Batch.h>
#include <host/Catalogue.h>
#include <host/FormFile.h>
#include <host/FormView.h>
#include <host/MainWindow.h>
#include <host/OutputView.h>
#include <host/Questions.h>
#include <host/StatusLine.h>
#include <host/SuppliedPanel.h>
#include <tests/support/Support.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QSpontaneKeyEvent>
#include <QStatusBar>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// A folder of its own for a test, made the current one, where the file dialogs start; the one before comes back after.
class WorkingFolder : public QTemporaryDir
{
public:
    WorkingFolder() : m_before(QDir::currentPath()) { QDir::setCurrent(path()); }
    ~WorkingFolder() { QDir::setCurrent(m_before); }
    Q_DISABLE_COPY_MOVE(WorkingFolder)

private:
    QString m_before;
};

/// Moves the steady clock on, which the tests stop, so that no load of the machine moves the times that dialogs judge keys by.
void letPass(std::chrono::milliseconds time)
{
    Clock::setSteady(Clock::steady() + time);
}

/// A screen reader's own commands, which its listener keeps from the program: Insert, and the keys pressed while it is down.
struct Commands
{
    bool given = false;  ///< that the user gives any
    bool insert = false; ///< that Insert is down

    /// Whether the key event, of those that come in order, is one of them.
    bool contain(int key, QEvent::Type type)
    {
        const bool command = given && (insert || key == Qt::Key_Insert);
        if (key == Qt::Key_Insert)
            insert = type == QEvent::KeyPress;
        return command;
    }
};

/// Does to a dialog's keys what Qt's accessibility bridge does while a listener is registered on the accessibility bus: it takes each
/// key press and release that the window system sends and asks the listeners, and unless one of them keeps the key, posts a copy to
/// the same receiver once they have answered: the same key, scan code, virtual key, modifiers, text and count, but not spontaneous and
/// without a time stamp. Here the listeners answer as the event loop next turns, or at `answer`. The keys of the main window go
/// straight, so that the tests read what they typed there at once.
class Listener : public QObject
{
public:
    Listener() { QCoreApplication::instance()->installEventFilter(this); }
    ~Listener() override { QCoreApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(Listener)

    /// The bridge's filter goes before all others as a listener registers.
    void registerAgain() { QCoreApplication::instance()->installEventFilter(this); }

    /// Delivers the copies of the keys taken so far, in their order.
    void answer()
    {
        if (const QWidget* dialog = QApplication::activeModalWidget();
            lateAhead && (!dialog || (untilItHasTheKeyboard && QApplication::activeWindow() != dialog)))
            return;
        while (!m_asked.empty()) {
            auto [receiver, copy] = std::move(m_asked.front());
            m_asked.pop_front();
            if (receiver)
                QCoreApplication::sendEvent(receiver, copy.get());
        }
    }

    /// That it takes the keys typed while no dialog shows too, and answers none until one shows, as the bridge's answers come late.
    bool lateAhead = false;
    bool untilItHasTheKeyboard = false;        ///< and none of them until the dialog has the keyboard
    Commands commands;                         ///< those among the keys, which it keeps
    QList<std::pair<QEvent::Type, int>> heard; ///< every key press and release that it was asked about

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
            !(QApplication::activeModalWidget() || lateAhead))
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        heard.emplace_back(key.type(), key.key());
        if (!commands.contain(key.key(), key.type())) {
            m_asked.emplace_back(receiver, std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                                                                       key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                                                                       key.isAutoRepeat(), key.count()));
            QTimer::singleShot(0, this, &Listener::answer);
        }
        return true;
    }

private:
    std::deque<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> m_asked;
};

/// The listener while a test runs with one.
Listener* listening = nullptr;

/// Lets the keys pressed so far reach their receivers, as they do at once without a listener.
void answerCopies()
{
    if (listening)
        listening->answer();
}

/// A key that a typist has pressed before a dialog showed, on its way through the event queue.
struct TypedKey : QEvent
{
    explicit TypedKey(QKeyCombination key) : QEvent(User), key(key) {}
    QKeyCombination key;
};

/// A key event as the window system makes it, at a time in milliseconds. X names a key by the modifiers held at each event, so that
/// Shift let go before its key turns the press of @ into the release of 2; the scan code is the key's own.
struct NativeKey
{
    NativeKey() = default;
    NativeKey(int time, QEvent::Type type, Qt::Key key, quint32 scanCode, QString text = {}, Qt::KeyboardModifiers modifiers = {})
        : time(time), type(type), key(key), scanCode(scanCode), text(std::move(text)), modifiers(modifiers)
    {}

    int time = 0;
    QEvent::Type type = QEvent::KeyPress;
    Qt::Key key = Qt::Key_unknown;
    quint32 scanCode = 0; ///< none, as Qt's tests and some window systems give
    QString text;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat = false; ///< as Qt marks a press that X sends at the time of its key's release
};

/// Presses keys where the keyboard is: in the dialog in front, once there is one, at times in milliseconds from its making on the
/// steady clock.
class Typist : public QObject
{
public:
    /// Queues the keys, which reach the dialog as it shows, as they do where the window system is slower than a quick typist.
    void typeAhead(const QList<QKeyCombination>& keys)
    {
        for (const QKeyCombination key : keys)
            QCoreApplication::postEvent(this, new TypedKey(key));
    }

    void typeIn(const QList<int>& times, const QList<QKeyCombination>& keys) const
    {
        for (int i = 0; i < keys.size(); ++i)
            click(keys.at(i), times.at(i));
    }

    /// The key held down from one time until the other, as the window system sends it: its press, and after a delay a release and a
    /// press together, each with the time of the repeat, which Qt marks as a repeat only at times. `seen` is the part of that time in
    /// which its events come; a key held since before the dialog showed is seen only from then.
    void holdDown(Qt::Key key, int from, int until, std::pair<int, int> seen = {0, std::numeric_limits<int>::max()})
    {
        const auto send = [&](QEvent::Type type, int time) {
            if (time >= seen.first && time <= seen.second)
                arrive({time, type, key, 0, key == Qt::Key_Return ? "\r" : ""});
        };
        send(QEvent::KeyPress, from);
        answerCopies();
        for (int time = from + repeatDelay; time < until; time += repeatInterval) {
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress})
                send(type, time);
            answerCopies(); // the pair came before any listener could answer
        }
        send(QEvent::KeyRelease, until);
        answerCopies();
    }

    /// Sends the key event, and has any listener answer.
    void send(const NativeKey& key) const
    {
        arrive(key);
        answerCopies();
    }

protected:
    void customEvent(QEvent* event) override
    {
        click(static_cast<TypedKey*>(event)->key, static_cast<int>((Clock::steady() - m_start) / 1ms));
    }

public:
    /// Moves the steady clock on to the time.
    void at(int time) const { Clock::setSteady(m_start + std::chrono::milliseconds(time)); }

    /// Sends the key event while any listener has yet to answer for those before it, as a quick typist's next key comes.
    void sendAhead(const NativeKey& key) const { arrive(key); }

private:
    static constexpr int repeatDelay = 500;   ///< the desktops' usual wait before a held key repeats, in milliseconds
    static constexpr int repeatInterval = 30; ///< and between its repeats

    /// Sends the key event at its time, with the time stamp that the window system gives it, to the window that has the keyboard, as
    /// Qt passes on what comes from there: a press as a shortcut override first, then as itself.
    void arrive(const NativeKey& key) const
    {
        if (QWidget* widget = keyboard())
            arriveAt(*widget, key);
    }

public:
    /// Sends the key event so to the widget, as the window system sends the rest of a run of keys to the window that had the keyboard
    /// as the run began, where a key of it has closed that window.
    void arriveAt(QWidget& widget, const NativeKey& key) const
    {
        at(key.time);
        if (key.type == QEvent::KeyPress)
            deliver(widget, QEvent::ShortcutOverride, key);
        deliver(widget, key.type, key);
    }

private:
    /// Types the key at its time as Qt's tests do, where its shortcut may take it, but with the time stamps of the window system.
    void click(QKeyCombination combination, int time) const
    {
        QWidget* widget = keyboard();
        if (!widget)
            return;
        at(time);
        const char ascii = QTest::keyToAscii(combination.key());
        const NativeKey key(time, QEvent::KeyPress, combination.key(), 0, ascii ? QString(QChar::fromLatin1(ascii)) : QString(),
                            combination.keyboardModifiers());
        const QPointer<QWidget> receiver = widget; // which the press may close
        if (!qt_sendShortcutOverrideEvent(widget, stamp(time), key.key, key.modifiers, key.text))
            deliver(*widget, QEvent::KeyPress, key);
        answerCopies(); // as the key is down
        if (receiver)
            deliver(*receiver, QEvent::KeyRelease, key);
        answerCopies();
    }

    static void deliver(QWidget& widget, QEvent::Type type, const NativeKey& key)
    {
        QKeyEvent event(type, key.key, key.modifiers, key.scanCode, 0, 0, key.text, key.autoRepeat);
        event.setTimestamp(stamp(key.time));
        QSpontaneKeyEvent::setSpontaneous(&event); // else Qt makes a shortcut override of its own, without the scan code
        QApplication::instance()->notify(widget.window()->windowHandle(), &event);
    }

    static quint64 stamp(int time) { return static_cast<quint64>(time) + 1000; }

    /// None while no window has the keyboard, where a key goes nowhere.
    static QWidget* keyboard()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) // as a list of completions takes it while it shows
            return popup;
        const QWidget* dialog = QApplication::activeModalWidget();
        return dialog ? dialog->focusWidget() : QApplication::focusWidget();
    }

    Clock::Steady m_start = Clock::steady();
};

/// X's scan codes on a PC keyboard.
namespace scan {
enum : quint32 {
    escape = 9,
    two = 11,
    tab = 23,
    y = 29,
    returnKey = 36,
    a = 38,
    s = 39,
    shift = 50,
    c = 54,
    b = 56,
    f5 = 71,
    up = 111,
    insert = 118
};
} // namespace scan

/// What another program does to a file as a save of the window syncs its folder, once the new file has taken the old one's place.
std::function<void()> asAFolderSyncs;

} // namespace

// Before the C library's, for the saves of the window that the tests drive.
extern "C" int fsync(int file)
{
    struct stat status = {};
    if (asAFolderSyncs && ::fstat(file, &status) == 0 && S_ISDIR(status.st_mode))
        std::exchange(asAFolderSyncs, {})();
    return static_cast<int>(::syscall(SYS_fsync, file));
}

namespace {

/// No button of the box is down, as one that its mnemonic is clicking would be.
bool noneIsDown(const QMessageBox& box)
{
    return std::ranges::none_of(box.buttons(), &QAbstractButton::isDown);
}

/// The lines of the refusals that the view names.
QStringList refusalLines(const FormView& view)
{
    QStringList lines;
    for (const Notice& notice : view.refusals())
        lines << notice.line();
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(NativeKey)

class TestWindow : public QObject
{
    Q_OBJECT

public:
    /// With a listener on the accessibility bus, which sends a dialog's keys twice: registered before the dialog shows, so that the
    /// bridge's filter comes after the dialog's, and after it shows, so that it comes before.
    explicit TestWindow(bool listener = false) : m_listener(listener) {}

    QStringList dialogsShown; ///< the functions in which a dialog showed

private:
    const bool m_listener;
    QTemporaryDir directory;
    std::unique_ptr<MainWindow> window;
    QTimer dialogWatcher;
    std::deque<std::function<void(QWidget*)>> answers; ///< for the dialogs to come, in order
    QString lastMessage;
    bool registeredLate = false; ///< that the listener registers once each dialog shows

    /// Presses the button in the next question, or fails the row where it has none: a click on no button would end every test.
    void willPress(QMessageBox::StandardButton button)
    {
        answers.emplace_back([this, button](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QAbstractButton* pressed = box ? box->button(button) : nullptr;
            if (!pressed) {
                qobject_cast<QDialog*>(dialog)->reject(); // so that the row goes on, failed, to its end
                QFAIL(qPrintable(QString("no %1 button in %2")
                                     .arg(QMetaEnum::fromType<QMessageBox::StandardButtons>().valueToKey(button),
                                          box ? quoted(box->text()) : describe(dialog))));
            }
            lastMessage = box->text() + u'\n' + box->informativeText();
            click(pressed);
        });
    }

    /// Names the file, and clicks to accept it: Return at once would be held back, as it could have been meant for what came before.
    static void choose(QWidget* dialog, const QString& path)
    {
        QVERIFY(qobject_cast<QFileDialog*>(dialog));
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                click(button);
    }

    void willChoose(const QString& path)
    {
        answers.emplace_back([path](QWidget* dialog) { choose(dialog, path); });
    }

    void activate()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void start()
    {
        window = std::make_unique<MainWindow>(findForm("t1212")->create());
        window->show();
        activate();
    }

    void pick(const char* form)
    {
        auto* list = window->findChild<QListWidget*>("forms");
        const QListWidgetItem* item = list->findItems(findForm(form)->title, Qt::MatchExactly).constFirst();
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QApplication::processEvents();
        activate();
    }

    void shortcut(Qt::Key key, Qt::KeyboardModifiers more = {})
    {
        QTest::keyClick(window.get(), key, Qt::ControlModifier | more);
        activate();
    }

    static void tab(int times = 1)
    {
        while (times-- > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(QApplication::focusWidget(), key, modifiers); }

    /// The panes that F6 goes round, in its order.
    static inline const QStringList panes{"formsPane", "pagesPane", "suppliedPane", "messagesPane", "outputPane"};

    /// The pane that holds the focus.
    QString focusedPane() const
    {
        for (const QString& name : panes)
            if (const QWidget* pane = window->findChild<QWidget*>(name); pane && pane->isAncestorOf(QApplication::focusWidget()))
                return name;
        return describe(QApplication::focusWidget());
    }

    /// The panes whose frame is drawn in the palette's highlight, at both sides.
    QStringList framedPanes() const
    {
        QStringList framed;
        for (const QString& name : panes) {
            QWidget* pane = window->findChild<QWidget*>(name);
            if (!pane)
                continue;
            const QImage image = pane->grab().toImage();
            const QColor highlight = pane->palette().color(QPalette::Active, QPalette::Highlight);
            const int middle = image.height() / 2;
            if (image.pixelColor(0, middle) == highlight && image.pixelColor(image.width() - 1, middle) == highlight)
                framed << name;
        }
        return framed;
    }

    /// Presses F6 until the focus is in the pane, once round at most.
    bool reachPane(const QString& pane) const
    {
        for (int step = 0; step < panes.size() && focusedPane() != pane; ++step)
            press(Qt::Key_F6);
        return focusedPane() == pane;
    }

    QWidget* currentPage() const { return window->findChild<QTabWidget*>()->currentWidget(); }

    QLineEdit* edit(const QString& name) const { return window->findChild<QLineEdit*>(name); }

    /// Opens a file of the fixtures, saved by an earlier version, in the window.
    FormView* openFixture(const QString& file)
    {
        window = std::make_unique<MainWindow>(loadForm(QT_TESTCASE_SOURCEDIR "/fixtures/" + file + ".orvane").driver);
        window->show();
        activate();
        return window->findChild<FormView*>();
    }
    QString output() const { return window->findChild<QPlainTextEdit*>("output")->toPlainText(); }
    QString chosenTitle() const { return window->findChild<QListWidget*>("forms")->currentItem()->text(); }

private slots:
    void initTestCase()
    {
        connect(&dialogWatcher, &QTimer::timeout, this, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            if (!dialogsShown.contains(QTest::currentTestFunction()))
                dialogsShown << QTest::currentTestFunction();
            if (answers.empty()) {
                dialog->close();
                QFAIL("a dialog that nobody expected");
            }
            const auto answer = answers.front();
            answers.pop_front();
            // which the user reads from then, unless the keys typed ahead of it, which come as it gets the keyboard, close it
            QTRY_VERIFY(QApplication::activeWindow() == dialog || !dialog->isVisible());
            if (listening && registeredLate)
                listening->registerAgain();
            answer(dialog);
        });
        dialogWatcher.start(10);
    }

    void initTestCase_data()
    {
        if (!m_listener)
            return;
        QTest::addColumn<bool>("late");
        QTest::newRow("a listener") << false;
        QTest::newRow("a listener registered once a dialog shows") << true;
    }

    void init()
    {
        if (m_listener) {
            QFETCH_GLOBAL(bool, late);
            listening = new Listener;
            registeredLate = late;
        }
        Clock::setSteady(Clock::steady());
        start();
    }

    void cleanup()
    {
        delete std::exchange(listening, nullptr);
        window.reset();
        QDir folder(directory.path()); // empty for the next test, which may run the same one again
        QVERIFY(folder.removeRecursively() && folder.mkpath("."));
        Clock::setSteady({});
        QVERIFY(std::exchange(answers, {}).empty());
    }

    // What a hurried user types at once goes into the form's first entry.
    void opensWithTheCursorInTheFirstEntry()
    {
        for (const char* form : {"t1135", "t183", "t5004"}) {
            window = std::make_unique<MainWindow>(findForm(form)->create());
            window->show();
            activate();
            const QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus && takesEntries(*focus) && focus->isVisible(), form);
            // and Shift+Tab from there brings the last of the supplied values into sight
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QVERIFY2(isInSight(*QApplication::focusWidget()), form);
        }
    }

    void aNewUserFillsSavesAndReopensAForm()
    {
        pick("t5004");
        tab(); // from the list to the first entry
        QCOMPARE(QApplication::focusWidget()->objectName(), "fld_name");
        tab(6);
        for (const char* amount : {"100", "2,000.50"}) {
            QTest::keyClicks(QApplication::focusWidget(), amount);
            tab(5);
        }
        QCOMPARE(edit("fld_amount_10")->text(), "2,100.50");
        QCOMPARE(output(), "67650=2101\n");

        QTest::keyClicks(QApplication::focusWidget(), "30"); // and saved in the middle of the entry
        willChoose(directory.filePath("claim"));
        shortcut(Qt::Key_S);
        QVERIFY(window->close());

        start();
        willChoose(directory.filePath("claim.orvane"));
        shortcut(Qt::Key_O);
        QCOMPARE(edit("fld_amount_3")->text(), "30.00");
        QCOMPARE(edit("fld_amount_10")->text(), "2,130.50");
        QVERIFY(chosenTitle().startsWith("T5004"));
        QVERIFY(!window->isWindowModified());
    }

    void editsReachOtherTabsAndSuppliedValuesAreSaved()
    {
        pick("sch15");
        const auto* messages = window->findChild<QListWidget*>("messages");
        QCOMPARE(messages->count(), 1); // the taxpayer's age is not given yet
        typeInto(edit("fld_68935"), "5000");
        tab();
        auto* tabs = window->findChild<QTabWidget*>();
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
        QCOMPARE(tabs->tabText(tabs->currentIndex()), "Page 3");
        QVERIFY(edit("fld_20805")->isVisible());
        QCOMPARE(edit("fld_20805")->text(), "5,000.00");

        typeInto(edit("supplied_m_taxpayerAge"), "31");
        willChoose(directory.filePath("fhsa.orvane"));
        shortcut(Qt::Key_S);
        QCOMPARE(messages->count(), 0);
        std::unique_ptr<Driver> saved;
        QVERIFY_THROWS_NO_EXCEPTION(saved = loadForm(directory.filePath("fhsa.orvane")).driver);
        QCOMPARE(saved->hostValues()["m_taxpayerAge"], 31);
    }

    // Calculated lines stand between the entries. What is typed must land on the line that keeps it, and the figures stay readable.
    void typingLandsOnlyWhereItIsKept()
    {
        const auto page = [this](int index) {
            auto* tabs = window->findChild<QTabWidget*>();
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        };
        const auto focused = [] { return QApplication::focusWidget()->objectName(); };
        pick("t657");
        page(1);
        edit("fld_Ln17217PriorY")->setFocus(Qt::MouseFocusReason); // line 12
        for (const char* amount : {"1850", "2310.4", "96000"}) {
            QTest::keyClicks(QApplication::focusWidget(), amount);
            tab();
        }
        QCOMPARE(edit("fld_Ln17217PriorY")->text(), "1,850.00");
        QCOMPARE(edit("fld_ColGChtr1")->text(), "2,310.40"); // line 14, past the calculated line 13
        QCOMPARE(edit("fld_LineCT936")->text(), "96,000.00");
        QCOMPARE(edit("fld_ReducedF21700")->text(), "-1,850.00");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focused(), "fld_ColGChtr1");

        QLineEdit* calculated = edit("fld_ReducedF21700");
        QTest::mouseDClick(calculated, Qt::LeftButton);
        QCOMPARE(focused(), "fld_ReducedF21700");
        QCOMPARE(calculated->selectedText(), "-1,850.00");
        QCOMPARE(calculated->accessibleName(), "Line 13");

        willPress(QMessageBox::Discard);
        pick("t2043");
        const auto tick = window->findChild<QWidget*>("fld_b67062");
        tick->setFocus(Qt::MouseFocusReason);
        tab();
        QCOMPARE(focused(), "fld_67063"); // the first province of Part 2, past the total of Part 1
        tab();
        QCOMPARE(focused(), "fld_67064");                  // past the credit of the province before
        edit("fld_67094")->setFocus(Qt::MouseFocusReason); // the last of Part 2
        tab();
        QCOMPARE(focused(), "fld_part4_4A"); // past the sums of Part 3

        // A button takes no entry, yet it stands in its place among them, for a keyboard alone to press.
        pick("t1013");
        window->findChild<QWidget*>("fld_ws_AuthLevel_2")->setFocus(Qt::MouseFocusReason);
        tab();
        QCOMPARE(focused(), "btnCOPY_T1013_CONFIG1");
        tab();
        QCOMPARE(focused(), "fld_Online_RepID");
    }

    void tabVisitsEveryStopOfTheWindowAndNothingElse_data()
    {
        QTest::addColumn<QString>("form");
        // Three with supplied values and two without, one a page alone, and one whose tabs do not fit.
        for (const char* form : {"t183", "t657", "t1135", "t2043", "t1212"})
            QTest::newRow(form) << form;
    }

    /// Whether the widget stands in sight within the scroll area that holds it. An area brings an edit's cursor into sight, not always
    /// the whole edit.
    static bool isInSight(const QWidget& widget)
    {
        const QScrollArea* area = nullptr;
        for (const QWidget* holder = widget.parentWidget(); holder && !area; holder = holder->parentWidget())
            area = qobject_cast<const QScrollArea*>(holder);
        return !area || area->viewport()->rect().contains(widget.mapTo(area->viewport(), widget.rect().center()));
    }

    // On every page, Tab leads from the page's entries and buttons to the panel's entries and round again, and Shift+Tab the same way
    // back, past the list of forms, the tabs, the messages and the filing output.
    void tabVisitsEveryStopOfTheWindowAndNothingElse()
    {
        QFETCH(QString, form);
        pick(qPrintable(form));
        const QList<QWidget*> panelStops = tabStopsOf(*window->findChild<SuppliedPanel*>());
        auto* tabs = window->findChild<QTabWidget*>();
        if (form == "t657") // the tab bar shows its scroll buttons, which Tab passes over, as it does the parts of the messages and output
            QVERIFY(tabs->findChild<QToolButton*>("ScrollRightButton")->isVisible());
        QStringList faults;
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            const QList<QWidget*> pageStops = tabStopsOf(*tabs->currentWidget()->findChild<BaseTaxPage*>());
            const QList<QWidget*> stops = pageStops + panelStops;
            const auto isStop = [](const QWidget* widget) { return widget->focusPolicy() & Qt::TabFocus; }; // a question's one button
            const auto first = std::ranges::find_if(stops, isStop);
            if (first == stops.end())
                continue;
            QWidget* last = *std::find_if(stops.crbegin(), stops.crend(), isStop);
            const auto expect = [&](const QString& step, const QWidget* expected) {
                if (QWidget* focus = QApplication::focusWidget(); focus != expected)
                    faults << tabs->tabText(page) + ": " + step + " leads to " + describe(focus) + ", not to " + describe(expected);
            };
            if (!pageStops.isEmpty()) {
                window->findChild<FormView*>()->focusFirstEntry();
                expect("the start", *first);
            }
            faults << tabFaults(*first, stops, *window).replaceInStrings(QRegularExpression("^"), tabs->tabText(page) + ": ");
            last->setFocus(Qt::TabFocusReason); // and from the last of the panel, round to the first of the page
            tab();
            expect("Tab from the last entry", *first);
            (*first)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(*first, Qt::Key_Backtab);
            expect("Shift+Tab from the first entry", last);
            if (!isInSight(*last))
                faults << tabs->tabText(page) + ": Shift+Tab from the first entry leads to " + describe(last) + ", out of sight";
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The tabs take no Tab, yet Ctrl+Tab and Ctrl+Shift+Tab turn the pages from any entry, and the keys after them land on the new page.
    // From the other panes they turn the pages too, and leave the focus where it is.
    void theKeyboardTurnsThePages()
    {
        pick("t657");
        auto* tabs = window->findChild<QTabWidget*>();
        const struct
        {
            QKeyCombination key;
            int step;
        } turns[] = {{Qt::CTRL | Qt::Key_Tab, 1}, {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1}, {Qt::CTRL | Qt::Key_Backtab, -1}};
        for (const auto& [key, step] : turns) {
            const int page = (tabs->currentIndex() + step + tabs->count()) % tabs->count();
            window->findChild<FormView*>()->focusFirstEntry();
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
            QCOMPARE(tabs->currentIndex(), page);
            QVERIFY(tabs->currentWidget()->isAncestorOf(QApplication::focusWidget()));
            tab();
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus && takesEntries(*focus) && tabs->currentWidget()->isAncestorOf(focus), qPrintable(describe(focus)));
        }
        for (QWidget* focus : {window->findChild<QWidget*>("supplied_m_t2017Line6"), window->findChild<QWidget*>("messages"),
                               window->findChild<QWidget*>("output")}) {
            focus->setFocus(Qt::MouseFocusReason);
            const int page = tabs->currentIndex();
            press(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(tabs->currentIndex(), (page + 1) % tabs->count());
            press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(tabs->currentIndex(), (page + tabs->count() - 1) % tabs->count());
            QCOMPARE(QApplication::focusWidget(), focus);
        }
    }

    /// The entries of the page in sight whose middle the viewport of its area shows, from its top edge.
    QList<QWidget*> entriesInSight() const
    {
        auto* area = qobject_cast<QScrollArea*>(currentPage());
        QList<QWidget*> entries;
        for (QWidget* widget : area->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (qobject_cast<QLineEdit*>(widget) && takesEntries(*widget) && isInSight(*widget))
                entries << widget;
        std::ranges::sort(entries, {}, [area](const QWidget* entry) { return entry->mapTo(area->viewport(), QPoint()).y(); });
        return entries;
    }

    // A page stays where the user scrolled it when the window loses the focus and takes it back, and when a click gives an entry
    // near the view's edge the focus; only the keys that reach an entry, Tab, Shift+Tab and F6 from wherever, bring it into sight.
    void thePageStaysWhereTheUserPutIt()
    {
        pick("t1135");
        auto* area = qobject_cast<QScrollArea*>(currentPage());
        QScrollBar* bar = area->verticalScrollBar();
        press(Qt::Key_F6); // from the list to the page's first entry
        QWidget* first = QApplication::focusWidget();
        bar->setValue(bar->maximum() / 2); // as the wheel does, which leaves the focus
        QVERIFY(!isInSight(*first));
        {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            activate();
        }
        QCOMPARE(QApplication::focusWidget(), first);
        QCOMPARE(bar->value(), bar->maximum() / 2);

        // an entry that the view's bottom edge cuts, as a scroll by the wheel may leave one
        QWidget* low = entriesInSight().constLast();
        const int cut = 6;
        bar->setValue(low->mapTo(area->widget(), QPoint(0, low->height() - cut)).y() - area->viewport()->height());
        const int scrolled = bar->value();
        QCOMPARE(low->mapTo(area->viewport(), QPoint(0, low->height() - cut)).y(), area->viewport()->height());
        QTest::mouseClick(low, Qt::LeftButton, {}, {4, (low->height() - cut) / 2});
        QCOMPARE(QApplication::focusWidget(), low);
        QCOMPARE(bar->value(), scrolled);

        bar->setValue(0);
        tab();
        QVERIFY(isInSight(*QApplication::focusWidget()));
        QWidget* reached = QApplication::focusWidget();
        bar->setValue(0);
        QVERIFY(!isInSight(*reached));
        press(Qt::Key_F6, Qt::ShiftModifier);
        press(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), reached);
        QVERIFY(isInSight(*reached));

        // Tab and Shift+Tab into the form from the panes around its entries, the list of forms among them, which lies outside it
        for (const char* outside : {"forms", "messages", "output"}) {
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                window->findChild<QWidget*>(outside)->setFocus(Qt::MouseFocusReason);
                for (const QScrollArea* each : window->findChildren<QScrollArea*>()) // away from where the key leads
                    each->verticalScrollBar()->setValue(key == Qt::Key_Tab ? each->verticalScrollBar()->maximum() : 0);
                press(key);
                QWidget* focus = QApplication::focusWidget();
                QVERIFY2(takesEntries(*focus) && isInSight(*focus), qPrintable(outside + (": " + describe(focus))));
            }
        }
    }

    /// Clicks the part of the scroll bar where its style draws it.
    static void clickOn(QScrollBar* bar, QStyle::SubControl part)
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.subControls = QStyle::SC_All;
        option.orientation = bar->orientation();
        if (bar->orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
        QVERIFY(!rect.isEmpty());
        QTest::mouseClick(bar, Qt::LeftButton, {}, rect.center());
    }

    // A click on any pane's scroll bar, or on the page's bare background, leaves the focus and the entry in progress where they are, as
    // the wheel does: Tab then goes on from that entry.
    void clicksOnScrollBarsAndTheBackgroundLeaveTheEntryInProgress()
    {
        pick("t1135");
        auto* area = qobject_cast<QScrollArea*>(currentPage());
        QLineEdit* entry = edit("fld_FundMax_3");
        area->ensureWidgetVisible(entry); // as the wheel may leave it
        QTest::mouseClick(entry, Qt::LeftButton);
        tab();
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next != entry);
        press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), entry);
        QTest::keyClicks(entry, "12");

        QWidget* page = area->widget();
        const QPoint bare(4, area->viewport()->height() / 2); // the page's margin
        QVERIFY(!page->childAt(page->mapFrom(area->viewport(), bare)));
        auto* panelArea = qobject_cast<QScrollArea*>(window->findChild<SuppliedPanel*>()->parentWidget()->parentWidget());
        const auto barOf = [this](const char* name) { return window->findChild<QAbstractScrollArea*>(name)->verticalScrollBar(); };
        const std::pair<QScrollBar*, const char*> bars[] = {{area->verticalScrollBar(), "page"},
                                                            {panelArea->verticalScrollBar(), "panel"},
                                                            {barOf("messages"), "messages"},
                                                            {barOf("output"), "filing output"},
                                                            {barOf("forms"), "list of forms"}};
        for (const auto& [bar, pane] : bars) {
            QVERIFY2(bar->isVisible(), pane);
            for (const auto& [part, name] : {std::pair{QStyle::SC_ScrollBarAddLine, "the arrow down"},
                                             {QStyle::SC_ScrollBarSubLine, "the arrow up"},
                                             {QStyle::SC_ScrollBarAddPage, "the trough"},
                                             {QStyle::SC_ScrollBarSlider, "the slider"}}) {
                clickOn(bar, part);
                const QString where = QString("%1 of the bar of the %2").arg(name, pane);
                QVERIFY2(QApplication::focusWidget() == entry,
                         qPrintable(describe(QApplication::focusWidget()) + " after a click on " + where));
            }
        }
        QTest::mouseClick(page, Qt::LeftButton, {}, page->mapFrom(area->viewport(), bare));
        QVERIFY2(QApplication::focusWidget() == entry, qPrintable(describe(QApplication::focusWidget())));
        QCOMPARE(entry->text(), "12"); // not yet "12.00", as an ended entry shows
        tab();
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(entry->text(), "12.00");
        COMPARE_AMOUNT(amountOf(window->findChild<FormView*>()->driver().form(), "fld_FundMax_3"), 12);
    }

    // Tab keeps to the entries and buttons, and F6 and Shift+F6 go round the panes, each of which shows that it has the focus. On a page
    // or the panel the focus comes back to the entry or button that it left there, or lands on the first entry.
    void f6AndShiftF6GoRoundThePanes()
    {
        pick("t183");
        QCOMPARE(focusedPane(), "formsPane");
        QCOMPARE(framedPanes(), QStringList{"formsPane"});
        QWidget* firstOnPage = nullptr;
        QWidget* firstInPanel = nullptr;
        for (int step = 1; step <= 2 * panes.size(); ++step) {
            press(Qt::Key_F6);
            const QString& pane = panes[step % panes.size()];
            QCOMPARE(focusedPane(), pane);
            QCOMPARE(framedPanes(), QStringList{pane});
            QWidget* focus = QApplication::focusWidget();
            if (pane == "pagesPane" || pane == "suppliedPane") {
                QVERIFY2(takesEntries(*focus), qPrintable(describe(focus)));
                QWidget*& first = pane == "pagesPane" ? firstOnPage : firstInPanel;
                if (!first)
                    first = focus;
                QCOMPARE(focus, first); // the same each time round
            }
        }
        QVERIFY(currentPage()->isAncestorOf(firstOnPage));
        QVERIFY(window->findChild<SuppliedPanel*>()->isAncestorOf(firstInPanel));
        for (int step = 1; step <= panes.size(); ++step) {
            press(Qt::Key_F6, Qt::ShiftModifier);
            const QString& pane = panes[(panes.size() - step) % panes.size()];
            QCOMPARE(focusedPane(), pane);
            QCOMPARE(framedPanes(), QStringList{pane});
        }
        QCOMPARE(focusedPane(), "formsPane");

        press(Qt::Key_F6);
        tab(2);
        QWidget* leftOnPage = QApplication::focusWidget();
        QVERIFY(leftOnPage != firstOnPage && currentPage()->isAncestorOf(leftOnPage));
        press(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), firstInPanel);
        tab();
        QWidget* leftInPanel = QApplication::focusWidget();
        QVERIFY(leftInPanel != firstInPanel && window->findChild<SuppliedPanel*>()->isAncestorOf(leftInPanel));
        press(Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), leftOnPage);
        press(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), leftInPanel);
        QWidget* button = window->findChild<QWidget*>("btnT183_NOA_SETUP"); // a stop that is no entry
        button->setFocus(Qt::TabFocusReason);
        press(Qt::Key_F6);
        press(Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), button);

        // A click frames the pane that it gives the focus.
        QTest::mouseClick(window->findChild<QPlainTextEdit*>("output")->viewport(), Qt::LeftButton);
        QCOMPARE(framedPanes(), QStringList{"outputPane"});

        // A form that needs no supplied values has their pane all the same, which says so.
        pick("t1212");
        for (const QString& pane : panes.sliced(1)) {
            press(Qt::Key_F6);
            QCOMPARE(focusedPane(), pane);
            QCOMPARE(framedPanes(), QStringList{pane});
        }
    }

    // Up and Down in the list choose a form as a click does, and ask for unsaved work first; declined, the form and its row stay.
    void theListOfFormsChoosesByTheKeyboard()
    {
        typeInto(edit("fld_1"), "900");
        press(Qt::Key_F6, Qt::ShiftModifier); // from the page to the list
        QCOMPARE(focusedPane(), "formsPane");
        auto* list = window->findChild<QListWidget*>("forms");
        const int open = list->currentRow();
        QCOMPARE(chosenTitle(), findForm("t1212")->title);
        willPress(QMessageBox::Cancel);
        press(Qt::Key_Down);
        QApplication::processEvents();
        activate();
        QCOMPARE(list->currentRow(), open);
        QCOMPARE(chosenTitle(), findForm("t1212")->title);
        QCOMPARE(edit("fld_1")->text(), "900.00");
        QCOMPARE(focusedPane(), "formsPane");

        willPress(QMessageBox::Discard);
        press(Qt::Key_Up);
        QApplication::processEvents();
        activate();
        QCOMPARE(chosenTitle(), (findForm("t1212") - 1)->title);
        QCOMPARE(findForm(window->findChild<FormView*>()->driver().form().formNumber()), findForm("t1212") - 1);
        QCOMPARE(focusedPane(), "formsPane");
        press(Qt::Key_Down); // nothing unsaved: no question
        QApplication::processEvents();
        QCOMPARE(chosenTitle(), findForm("t1212")->title);
        QVERIFY(edit("fld_1")->text().isEmpty());
    }

    // Out of the Tab chain, the messages and the filing output take the keys once F6 reaches them: they scroll, select and copy.
    void theMessagesAndTheOutputAreReadAndCopiedByKeyboard()
    {
        pick("t1135");
        auto* messages = window->findChild<QListWidget*>("messages");
        QVERIFY(messages->count() > 1);
        QVERIFY(reachPane("messagesPane"));
        // The row that F6 makes current is not selected, and copying nothing leaves the clipboard alone.
        QVERIFY(messages->currentIndex().isValid() && messages->selectedItems().isEmpty());
        QApplication::clipboard()->setText("kept");
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "kept");
        QStringList all;
        for (int row = 0; row < messages->count(); ++row)
            all << messages->item(row)->text();
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), all.join(u'\n'));
        press(Qt::Key_Home);
        press(Qt::Key_Down);
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), all[1]);

        press(Qt::Key_F6);
        QCOMPARE(focusedPane(), "outputPane");
        QScrollBar* bar = window->findChild<QPlainTextEdit*>("output")->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        press(Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        const QString start = QApplication::clipboard()->text(); // two lines on the screen, where the first may be only part of one
        QVERIFY2(!start.isEmpty() && start.size() < output().size() && output().startsWith(start), qPrintable(start));
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), output());
    }

    /// The elements of an XML document in order, by name and attributes, and the texts between them, each run whole; of white space
    /// alone, only the whole content of an element, which is its value.
    static QStringList elementsAndTexts(const QString& document)
    {
        QStringList parts;
        QXmlStreamReader reader(document);
        QString text;
        bool afterStart = false;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::Characters)
                text += reader.text();
            if (token != QXmlStreamReader::StartElement && token != QXmlStreamReader::EndElement)
                continue;
            const bool isValue = afterStart && token == QXmlStreamReader::EndElement;
            if (isValue ? !text.isEmpty() : std::ranges::any_of(text, [](QChar c) { return !QStringView(u" \t\r\n").contains(c); }))
                parts << "text " + text;
            text.clear();
            QString part = (token == QXmlStreamReader::StartElement ? "<" : "</") + reader.qualifiedName().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                part += QString(" %1=%2").arg(attribute.qualifiedName(), attribute.value());
            parts << part;
            afterStart = token == QXmlStreamReader::StartElement;
        }
        if (reader.hasError())
            parts << "error " + reader.errorString();
        return parts;
    }

    void theOutputCopiesTheFilingAsWritten_data()
    {
        QTest::addColumn<QJsonObject>("request");
        for (const CatalogueEntry& entry : catalogue()) {
            const QJsonObject request = exampleRequest(entry.name);
            if (!runBatch(request)["xml"].toString().isEmpty())
                QTest::newRow(qPrintable(entry.name)) << request;
        }
        QJsonObject request = exampleRequest("rc59");
        QJsonObject fields = request["fields"].toObject();
        fields["fld_BusiName"] = QStringLiteral(u"Gagnon\u00a0&\u2028Fils  "); // blanks that a text view would make into others
        request["fields"] = fields;
        QTest::newRow("rc59 with other blanks") << request;
    }

    // The output breaks its lines between elements alone, and never within one: copied whole, it is the filing as batch mode writes it.
    void theOutputCopiesTheFilingAsWritten()
    {
        QFETCH(QJsonObject, request);
        const StoppedClock clock({{2026, 3, 4}, {9, 5, 7}}); // which the document number of T1013 reads
        const QJsonObject filed = runBatch(request);
        window = std::make_unique<MainWindow>(openRequest(request));
        window->show();
        activate();
        QVERIFY(reachPane("outputPane"));
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        const QString netfile = filed["netfile"].toString();
        const QString xml = filed["xml"].toString();
        QVERIFY(copied.startsWith(netfile));
        const QString copiedXml = copied.sliced(netfile.size());
        QCOMPARE(QString(copiedXml).remove(u'\n'), QString(xml).remove(u'\n')); // nothing but line breaks added
        QCOMPARE(elementsAndTexts(copiedXml), elementsAndTexts(xml));           // and none within a text
        QVERIFY(!elementsAndTexts(xml).constLast().startsWith("error"));
        const QStringList lines = copiedXml.split(u'\n');
        for (const QString& line : lines) // one element a line
            QVERIFY2(line.count(u"</") <= 1, qPrintable(line));
    }

    // The filing output stays where the user scrolled it as every edit writes it anew: the same line stays at the top of the view,
    // whether the edit changes a line in sight or one above it.
    void theOutputStaysWhereItWasScrolled()
    {
        window->resize(1280, 800); // where the lines above the view wrap
        pick("t1135");
        auto* view = window->findChild<QPlainTextEdit*>("output");
        QScrollBar* bar = view->verticalScrollBar();
        const auto topLine = [view] {
            const QTextBlock top = view->cursorForPosition({}).block();
            return std::pair(top.blockNumber(), top.text());
        };
        const int notch = QApplication::wheelScrollLines();
        typeInto(edit("fld_firstname"), "Alexandre");
        tab();
        for (const int notches : {1, 4}) {
            bar->setValue(0);
            bar->setValue(notches * notch);
            const int scrolled = bar->value();
            const auto top = topLine();
            for (const char* name : {"Bartholom", "Christoph", "Alexandre"}) { // of one length, as the output's is then
                const QString before = output();
                typeInto(edit("fld_firstname"), name);
                tab();
                QVERIFY(output() != before && output().size() == before.size());
                QCOMPARE(bar->value(), scrolled);
                QCOMPARE(topLine(), top);
            }
            const int nameLine = int(output().first(output().indexOf(u"Alexandre")).count(u'\n'));
            QCOMPARE(nameLine > top.first, notches == 1); // in sight, or above the view
        }
    }

    /// Turns the mouse wheel over the widget, a notch at a time, down for a positive count: the window finds the widget under the wheel.
    static void turnWheel(QWidget* widget, int notches)
    {
        constexpr int notch = 120; // of a wheel's angle, in eighths of a degree
        const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
        for (int turned = 0; turned < std::abs(notches); ++turned) {
            QWheelEvent wheel(at, widget->mapToGlobal(widget->rect().center()), {}, {0, notches > 0 ? -notch : notch}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(widget->window()->windowHandle(), &wheel);
        }
    }

    // Whatever lines change, the output shows the text that it was given last: lines added, taken away or changed at its start, in its
    // middle or at its end, a few at a time or too many to follow one by one, and texts that end in a line feed or not.
    void theOutputShowsTheTextAsGiven()
    {
        OutputView view;
        view.resize(200, 100);
        view.show();
        QRandomGenerator random(35); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same cases each run
        const QStringList kinds{"", "<a>", "<a>1</a>", "<b>\U0001F600\u00a0\u2028</b>",
                                "67650=2101"}; // lines that repeat, as a filing's do
        QStringList lines;
        for (int step = 0; step < 300; ++step) {
            const int edits = step % 40 == 39 ? 90 : 1 + random.bounded(4);
            for (int edit = 0; edit < edits; ++edit) {
                const auto at = static_cast<int>(random.bounded(lines.size() + 1));
                const QString& kind = kinds[random.bounded(kinds.size())];
                if (const int how = random.bounded(3); how == 0 || at == lines.size())
                    lines.insert(at, kind);
                else if (how == 1)
                    lines.removeAt(at);
                else
                    lines[at] = kind;
            }
            const QString text = lines.join(u'\n') + (step % 3 == 0 ? "\n" : "");
            view.setOutput(text);
            QCOMPARE(view.document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), text);
        }
    }

    void theOutputKeepsTheLinesInView_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("before"); // an entry made before the output is scrolled, if any
        QTest::addColumn<QString>("entry");  // and the one made after
        QTest::addColumn<int>("linesAbove"); // that the entry adds above the view
        QTest::newRow("a name filed above the view and below it") << "t1135"
                                                                  << ""
                                                                  << "fld_firstname" << 0;
        QTest::newRow("a representative's identifier") << "rc59"
                                                       << ""
                                                       << "fld_Auth2RepID" << 2;
        QTest::newRow("an authorization") << "t1013"
                                          << "fld_Online_RepID"
                                          << "fld_ws_AuthLevel_0" << 8;
    }

    // As an entry changes the filing output, the lines in view stay there, as an editor keeps the text under the view: lines that the
    // entry adds above the view move it on with its text, and lines in view that it leaves as they were stay where they were.
    void theOutputKeepsTheLinesInView()
    {
        QFETCH(QString, form);
        QFETCH(QString, before);
        QFETCH(QString, entry);
        QFETCH(int, linesAbove);
        window->resize(1280, 800); // where many lines wrap
        pick(qPrintable(form));
        const auto enter = [this](const QString& name) {
            auto* widget = window->findChild<QWidget*>(name);
            if (qobject_cast<QLineEdit*>(widget)) {
                typeInto(widget, "Jean");
                tab();
            } else {
                click(widget);
            }
        };
        if (!before.isEmpty())
            enter(before);
        auto* view = window->findChild<QPlainTextEdit*>("output");
        turnWheel(view->viewport(), 15);
        const auto inView = [view] {
            QStringList lines;
            const QTextBlock last = view->cursorForPosition({0, view->viewport()->height() - 1}).block();
            for (QTextBlock block = view->cursorForPosition({}).block(); block.isValid() && block.blockNumber() <= last.blockNumber();
                 block = block.next())
                lines << QString::number(block.blockNumber()) + ' ' + block.text();
            return lines;
        };
        const QStringList seen = inView();
        QVERIFY(seen.size() > 2);
        const int topWrappedAt = view->cursorForPosition({}).positionInBlock(); // of a line that wraps, the part at the top
        const QString shown = output();
        enter(entry);
        QVERIFY(output() != shown);
        QStringList expected;
        for (const QString& line : seen) {
            const qsizetype blank = line.indexOf(u' ');
            expected << QString::number(line.first(blank).toInt() + linesAbove) + line.sliced(blank);
        }
        // A line in view that the entry changes, if any, is an element that now holds the name, at the same place; the others stay
        // as they were.
        QStringList now = inView();
        QCOMPARE(now.size(), expected.size());
        for (qsizetype line = 0; line < now.size(); ++line)
            if (now[line] == QString(expected[line]).replace("></", ">Jean</"))
                now[line] = expected[line];
        QCOMPARE(now, expected);
        QCOMPARE(view->cursorForPosition({}).positionInBlock(), topWrappedAt);
    }

    /// Drags the handle of the splitter before its pane `index` by `by` pixels, down or to the right, as the mouse does.
    static void drag(QSplitter* splitter, int index, int by)
    {
        QSplitterHandle* handle = splitter->handle(index);
        const QPoint from = handle->rect().center();
        const QPoint to = from + (splitter->orientation() == Qt::Horizontal ? QPoint(by, 0) : QPoint(0, by));
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseMove(handle, to);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    }

    // The panes keep the sizes that the user gave them, whichever form the window shows next: from a file, a new one or another.
    void thePanesKeepTheSizesTheUserGave()
    {
        pick("t1135");
        const auto sizes = [this] {
            QList<QList<int>> all;
            for (const QSplitter* splitter : window->findChildren<QSplitter*>())
                all << splitter->sizes();
            return all;
        };
        const QList<QList<int>> first = sizes();
        QCOMPARE(first.size(), 3); // the list of forms beside the form; its pages above its panels; and those side by side
        const auto splitter = [this](const QString& holding) {
            QWidget* pane = window->findChild<QWidget*>(holding);
            while (!qobject_cast<QSplitter*>(pane->parentWidget()))
                pane = pane->parentWidget();
            return qobject_cast<QSplitter*>(pane->parentWidget());
        };
        drag(splitter("formsPane"), 1, 40);
        drag(splitter("pagesPane"), 1, -60);
        drag(splitter("messagesPane"), 2, 50);
        const QList<QList<int>> given = sizes();
        for (qsizetype index = 0; index < given.size(); ++index)
            QVERIFY2(given[index] != first[index], qPrintable(QString::number(index)));

        willChoose(QT_TESTCASE_SOURCEDIR "/fixtures/longest-t183-1fef8db.orvane");
        shortcut(Qt::Key_O);
        QVERIFY(chosenTitle().startsWith("T183"));
        QCOMPARE(sizes(), given);
        shortcut(Qt::Key_N);
        QCOMPARE(sizes(), given);
        pick("t1212");
        QCOMPARE(sizes(), given);
    }

    // Out of the Tab chain, the list of forms still takes a click, and then the keys that choose in a list.
    void theListOfFormsTakesTheKeysOnceClicked()
    {
        pick("t183");
        auto* list = window->findChild<QListWidget*>("forms");
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Down);
        QApplication::processEvents();
        QCOMPARE(chosenTitle(), (findForm("t183") + 1)->title); // the next in the list
        QCOMPARE(QApplication::focusWidget(), list);
        tab();
        QVERIFY2(takesEntries(*QApplication::focusWidget()), qPrintable(describe(QApplication::focusWidget())));
    }

    // A second save opens no dialog, which would take the focus and so end the entry.
    void savingStoresTheEntryInProgress()
    {
        pick("t185");
        willChoose(directory.filePath("debit.orvane"));
        shortcut(Qt::Key_S);
        const std::tuple<QString, QString, QJsonValue> entries[] = {
            {"fld_pad_amount", "250", 250}, {"supplied_fld_fn", "Ann", "Ann"}, {"fld_pad_date2", "2027/5/1", "2027-05-01"}};
        for (auto [editor, typed, saved] : entries) {
            typeInto(window->findChild<QWidget*>(editor), typed);
            shortcut(Qt::Key_S);
            std::unique_ptr<Driver> reopened;
            QVERIFY_THROWS_NO_EXCEPTION(reopened = loadForm(directory.filePath("debit.orvane")).driver);
            QCOMPARE(valuesOf(reopened->form()).value(editor.remove("supplied_")), saved);
        }
    }

    void theClickThatEndsAnEntrySparesItsNotice()
    {
        const auto clickOn = [this](const char* name) {
            auto* tick = window->findChild<QWidget*>(name);
            window->findChild<QTabWidget*>()->findChild<QScrollArea*>()->ensureWidgetVisible(tick);
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, tick->mapTo(window.get(), QPoint(8, tick->height() / 2)));
            return window->statusBar()->currentMessage();
        };
        window->resize(1280, 800);
        pick("t777s");
        typeInto(edit("fld_8810"), "1,25.0.0");
        QVERIFY(clickOn("fld_T2200S").contains("1,25.0.0"));
        QVERIFY(clickOn("fld_KeepDoc").contains("1,25.0.0")); // and stays until it is mended
        typeInto(edit("fld_8810"), "125");
        typeInto(edit("fld_home_11"), "900"); // which stands once it is ticked
        QCOMPARE(clickOn("fld_ws_overwrite_11"), "");
        QCOMPARE(edit("fld_home_11")->text(), "900.00");
    }

    void aRefusedEntryStaysInSightUntilMended()
    {
        pick("t185");
        QLineEdit* amount = edit("fld_pad_amount");
        QLineEdit* code = edit("supplied_fld_pad_code");
        const QString ownTip = amount->toolTip();
        const QString ownDescription = amount->accessibleDescription();
        const auto status = [this] { return window->statusBar()->currentMessage(); };
        typeInto(amount, "18400");
        tab();
        typeInto(amount, "1.840,00");
        tab();
        typeInto(edit("fld_pad_branch"), "12345");
        tab();
        QCOMPARE(amount->text(), "18,400.00");
        QVERIFY2(status().startsWith("1 entry is not as typed — for the amount of: \"1.840,00\" was not taken."), qPrintable(status()));
        QVERIFY(amount->accessibleDescription().startsWith("\"1.840,00\" was not taken."));
        QVERIFY(amount->toolTip().contains("1.840,00"));

        typeInto(code, "RESULT-CODE-TOO-LONG-BY-FOUR");
        tab();
        QVERIFY2(
            status().startsWith("2 entries are not as typed — Supplied values, Submission result code: It takes at most 20 characters"),
            qPrintable(status()));
        QVERIFY(status().contains(" · for the amount of: \"1.840,00\""));
        QVERIFY(code->accessibleDescription().contains("cut"));

        typeInto(amount, "250 000");
        tab();
        QVERIFY2(status().startsWith("2 entries are not as typed — for the amount of: \"250 000\""), qPrintable(status()));
        QVERIFY(!status().contains("1.840,00"));

        typeInto(amount, "1840");
        tab();
        QCOMPARE(amount->toolTip(), ownTip);
        QCOMPARE(amount->accessibleDescription(), ownDescription);
        QVERIFY2(status().startsWith("1 entry is not as typed — Supplied values, Submission result code"), qPrintable(status()));
        typeInto(code, "A1");
        tab();
        QCOMPARE(status(), "");
        QCOMPARE(code->accessibleDescription(), "");
    }

    // The cells of a table share long captions: the line must keep the rows and columns that tell them apart.
    void theStatusLineNamesEveryRefusalSoThatItCanBeFound()
    {
        StatusLine line;
        line.resize(1280, 24);
        const QString notTaken =
            R"("1.840,00" was not taken. Type a number such as 1,250.00, below ten trillion and with at most 2 decimals.)";
        const QString older = "3. Indebtedness owed by non-resident, row 2: Max cost amount during the year";
        line.showNotices({}, {{"3. Indebtedness owed by non-resident, row 3: Income", notTaken},
                              {older, R"("1e5" was not taken.)"},
                              {"3. Indebtedness owed by non-resident, row 1: Cost amount at year end", R"("12,5" was not taken.)"},
                              {"6. Other property outside Canada, row 7: Income", R"("1 0" was not taken.)"}});
        const QString shown = line.shownLine(); // the older trail off at the end, after the latest refusal's reason
        QVERIFY2(shown.startsWith("4 entries are not as typed — 3. Indebtedness owed by non-resident, row 3: Income: " + notTaken +
                                  " · row 2: Max"),
                 qPrintable(shown));
        QVERIFY(line.currentMessage().contains(older + R"(: "1e5" was not taken.)"));

        // A long caption is cut in its middle, where the line needs it, and never loses its row.
        const QString caption = "2. Shares of non-resident corporations (other than foreign affiliates), held directly or indirectly in "
                                "the year, with a cost amount above the limit";
        line.showNotices({}, {{caption + ", row 25: Cost amount at year end", notTaken}});
        for (const int width : {1600, 1000}) {
            line.resize(width, 24);
            const QString cut = line.shownLine();
            QVERIFY2(cut.contains(QRegularExpression("^(1 entry is not as typed — )?2. Shares.*…")) &&
                         cut.endsWith(", row 25: Cost amount at year end: " + notTaken),
                     qPrintable(cut));
        }

        // Short of room, a long quote loses its start, not the whole of itself.
        const QString held = "It holds " + quoted(QString(40000, u'Q')) + ", of 40000 characters, and shows only the first 32767.";
        line.showNotices({}, {{"Supplied values", "E-filer number exempt from all checks (empty for none)", held}});
        line.resize(700, 24);
        QVERIFY2(line.shownLine().contains("QQ\", of 40000 characters"), qPrintable(line.shownLine()));

        const QString question = "Did the charity carry on, fund, or provide any resources through employees, volunteers, agents, joint "
                                 "ventures, contractors, or any other individuals, intermediaries, entities, or means (other than "
                                 "qualified donees) for any activity/program/project outside Canada?";
        line.showNotices({question, "You entered \"Yes\"; the form uses \"No\"."}, {});
        const QString limited = line.shownLine();
        QVERIFY2(limited.startsWith("Did the charity carry on") &&
                     limited.contains("outside Canada: You entered \"Yes\"; the form uses \"No\"."),
                 qPrintable(limited));
    }

    // T657's captions run to a hundred and twenty characters, and its charts share them. Whatever the width, the line names the page and
    // the start of the latest refusal's line, and keeps why it was refused.
    void theStatusLineKeepsTheLatestReason()
    {
        pick("t657");
        typeInto(edit("fld_t3box30_in2022"), "12,5");
        QTest::keyClick(edit("fld_t3box30_in2022"), Qt::Key_Return);
        typeInto(edit("fld_t3box30_in2023"), "10000000000000");
        QTest::keyClick(edit("fld_t3box30_in2023"), Qt::Key_Return);
        const auto* line = window->findChild<StatusLine*>();
        const QString reason = "Type a number such as 1,250.00, below ten trillion and with at most 2 decimals.";
        const QString whole = "2 entries are not as typed — Y2023 1, Amount included in box 30 of T3 slip for 2023, and the footnotes area "
                              "indicates the property was disposed of in 2022: \"10000000000000\" was not taken. " +
                              reason + " · Y2022 1, Amount included in box 30 of T3 slip for 2023";
        QVERIFY2(line->currentMessage().startsWith(whole), qPrintable(line->currentMessage()));
        const struct
        {
            int width;
            QString start;
            QString end;
        } widths[]{
            {1600, "2 entries are not as typed — Y2023 1, Amount included in box 30 ", "\"10000000000000\" was not taken. " + reason},
            {1000, "Y2023 1, Amount inc", "\"10000000000000\" was not taken. " + reason},
            {700, "Y2023 1, Amo", "…" + reason},
        };
        for (const auto& [width, start, end] : widths) {
            window->resize(width, 800);
            const QString shown = line->shownLine();
            QVERIFY2(shown.startsWith(start) && shown.contains(end + " · ") && shown.contains(u'…'), qPrintable(shown));
            QVERIFY2(line->fontMetrics().horizontalAdvance(shown) < line->width(), qPrintable(shown));
        }
    }

    // A link that no browser opens names its address in full, as the latest notice, before the refusals that stand.
    void aLinkThatCannotOpenSaysSo()
    {
        pick("t1135");
        typeInto(edit("fld_FundMax_3"), "1e5");
        tab();
        const auto status = [this] { return window->statusBar()->currentMessage(); };
        const QString refused = status();
        QVERIFY2(refused.startsWith("1 entry is not as typed"), qPrintable(refused));
        const QString guides = "https://www.canada.ca/en/revenue-agency/services/forms-publications/publications/";
        for (const auto& [name, text, guide] : {std::tuple{"Label_CountryCode3", "Country Code (3-Letter)", "t4061.html"},
                                                {"label_ApplyTrustNumURL", "Apply Trust Number", "t4013.html"}}) {
            auto* link = window->findChild<QLabel*>(name);
            const int middle = link->fontMetrics().horizontalAdvance(text) / 2; // of the text, which the label aligns left
            QTest::mouseClick(link, Qt::LeftButton, {}, {link->contentsRect().left() + middle, link->height() / 2});
            const QString said = QString("%1: %2 could not be opened in a browser.").arg(text, guides + guide);
            QCOMPARE(status(), said + " · " + refused);
        }
    }

    // A keyboard alone sets up T183's notices: Tab reaches the button in its place, Space presses it, and as its questions and its
    // summary close, the keyboard is on the button again, from where Tab goes on.
    void spacePressesAButtonThatKeepsTheKeyboard()
    {
        pick("t183");
        auto* setUp = window->findChild<QWidget*>("btnT183_NOA_SETUP");
        edit("fld_controlnum")->setFocus(Qt::MouseFocusReason);
        tab(4); // past the three buttons that make the number
        QCOMPARE(QApplication::focusWidget(), setUp);
        const QImage outline = setUp->grab().toImage(); // which hides the style's focus frame, so shows the focus itself
        QCOMPARE(outline.pixelColor(0, outline.height() / 2), setUp->palette().color(QPalette::Active, QPalette::Highlight));
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes, QMessageBox::No}) // registered, no email
            willPress(answer);
        answers.emplace_back([](QWidget* dialog) {
            QVERIFY(qobject_cast<DlgMsgWithLink*>(dialog));
            click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
        press(Qt::Key_Space);
        activate();
        QVERIFY(answers.empty());
        QVERIFY(window->findChild<QAbstractButton*>("fld_SignedFlag")->isChecked());
        QCOMPARE(QApplication::focusWidget(), setUp);
        tab(); // past the three ticks, which the button sets
        QCOMPARE(QApplication::focusWidget(), edit("fld_email"));
    }

    // A form's message with a link tells of one that no browser opens as the pages do, naming its address in full, and keeps, as every
    // dialog does, the keys meant for what came before: a Return as it shows closes it no more than the click on its link.
    void aMessagesLinkThatCannotOpenSaysSo()
    {
        pick("t183");
        const QString address =
            "https://www.canada.ca/en/revenue-agency/services/e-services/digital-services-individuals/account-individuals.html";
        DlgMsgWithLink message("NOA Option", currentPage()->findChild<QLabel*>()); // a widget on the page
        message.setMsg1("Taxpayer will view and access their notices online through MyAccount.");
        message.setLink(address);
        bool shown = false;
        answers.emplace_back([&](QWidget* dialog) {
            QCOMPARE(dialog, &message);
            shown = true;
            QTest::keyClick(message.focusWidget(), Qt::Key_Return); // meant for what came before, as it came at once
            answerCopies();
            QLabel* link = nullptr;
            for (QLabel* label : message.findChildren<QLabel*>())
                if (label->text().contains("href"))
                    link = label;
            QVERIFY(link);
            const int middle = link->fontMetrics().horizontalAdvance(address) / 4; // within the text's first line
            QTest::mouseClick(link, Qt::LeftButton, {}, {link->contentsRect().left() + middle, link->fontMetrics().height() / 2});
            QVERIFY(message.isVisible());
            letPass(readingTime + 100ms);
            QTest::keyClick(message.focusWidget(), Qt::Key_Return);
            answerCopies();
        });
        QCOMPARE(message.exec(), QDialog::Accepted);
        QVERIFY(shown);
        QCOMPARE(window->statusBar()->currentMessage(), QString("%1 could not be opened in a browser.").arg(address)); // named once
    }

    // T3010 has its "Professional and consulting fees" on page 3 and again in Schedule 6 on page 8: a refusal there names the page, so
    // that each can be found.
    void aRefusalNamesItsPageWhereItsNameStandsOnSeveral()
    {
        pick("t3010");
        const auto status = [this] { return window->statusBar()->currentMessage(); };
        typeInto(edit("fld_4860"), "1.840,00");
        QTest::keyClick(edit("fld_4860"), Qt::Key_Return);
        QVERIFY2(status().startsWith(R"(1 entry is not as typed — Page 3, Professional and consulting fees: "1.840,00" was not taken.)"),
                 qPrintable(status()));
        typeInto(edit("fld_sch6_4860"), "12,5");
        QTest::keyClick(edit("fld_sch6_4860"), Qt::Key_Return);
        QVERIFY2(status().startsWith(R"(2 entries are not as typed — Page 8, Professional and consulting fees: "12,5" was not taken.)"),
                 qPrintable(status()));
        QVERIFY2(status().contains(R"( · Page 3, Professional and consulting fees)"), qPrintable(status()));

        // A name that stands on one page alone needs none.
        typeInto(edit("fld_4920"), "1e5");
        QTest::keyClick(edit("fld_4920"), Qt::Key_Return);
        QVERIFY2(
            status().startsWith(
                R"(3 entries are not as typed — All other expenditures not already included in the amounts above (excluding gifts to qualified )"
                R"(donees): "1e5" was not taken.)"),
            qPrintable(status()));
    }

    // Finished or in progress, what was typed into a refused entry is unsaved work.
    void savingOrLeavingWhileAnEntryStandsRefusedAsksFirst()
    {
        const QString path = directory.filePath("refused.orvane");
        typeInto(edit("fld_1"), "900");
        willChoose(path);
        shortcut(Qt::Key_S);
        typeInto(edit("fld_1"), "9 00");
        tab();
        const std::function<void()> ways[] = {
            [this] { shortcut(Qt::Key_S); },       [this] { shortcut(Qt::Key_S, Qt::ShiftModifier); }, [this] { shortcut(Qt::Key_N); },
            [this] { shortcut(Qt::Key_O); },       [this] { shortcut(Qt::Key_N, Qt::ShiftModifier); }, [this] { pick("t5004"); },
            [this] { QVERIFY(!window->close()); },
        };
        for (const auto& way : ways) {
            lastMessage.clear();
            willPress(QMessageBox::Cancel);
            way();
            activate();
            QVERIFY2(lastMessage.contains("1 entry is not as typed:\nOpening balance of deferred"), qPrintable(lastMessage));
            QVERIFY2(!lastMessage.contains("not saved"), qPrintable(lastMessage)); // the form itself is saved
            QVERIFY(chosenTitle().startsWith("T1212"));
            QVERIFY(edit("fld_1")->accessibleDescription().contains("\"9 00\""));
        }

        typeInto(edit("fld_65210"), "4OO"); // stored, and refused, by the save
        willPress(QMessageBox::Save);
        shortcut(Qt::Key_S);
        QVERIFY2(lastMessage.contains("2 entries are not as typed:\nBenefits that can no longer be deferred: \"4OO\""),
                 qPrintable(lastMessage));
        std::unique_ptr<Driver> saved;
        QVERIFY_THROWS_NO_EXCEPTION(saved = loadForm(path).driver);
        QCOMPARE(valuesOf(saved->form())["fld_1"], 900);

        willPress(QMessageBox::Discard);
        shortcut(Qt::Key_N, Qt::ShiftModifier);
        QCOMPARE(window->statusBar()->currentMessage(), "");
        QCOMPARE(edit("fld_1")->accessibleDescription(), "");
    }

    void keysTypedBeforeAQuestionShowsAnswerNothing_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("asking");
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QList<int>>("arriving"); ///< each key's time from the question's showing, in milliseconds; none: typed ahead
        const QList<QKeyCombination> typedAhead{Qt::CTRL | Qt::Key_N, Qt::Key_Down, Qt::Key_Return};
        QTest::newRow("unsaved work") << true << false << "by leaving" << typedAhead << QList<int>();
        QTest::newRow("entries not as typed") << false << true << "by leaving" << typedAhead << QList<int>();
        QTest::newRow("save the form as it stands") << false << true << "by saving" << typedAhead << QList<int>();
        QTest::newRow("has the client signed") << false << false << "for the signature" << typedAhead << QList<int>();
        // Where the window system is slower than the typist, keys pressed before the question showed come out of the queue after it.
        const QList<QKeyCombination> toDiscard{Qt::Key_Down, Qt::Key_Return};
        QTest::newRow("unsaved work, keys as it shows") << true << false << "by leaving" << toDiscard << QList{5, 10};
        QTest::newRow("unsaved work, a burst that runs on") << true << false << "by leaving" << toDiscard << QList{250, 500};
        QTest::newRow("entries not as typed, keys as it shows")
            << false << true << "for a new year" << QList<QKeyCombination>{Qt::SHIFT | Qt::Key_Backtab, Qt::Key_Return} << QList{5, 10};
        QTest::newRow("save the form as it stands, keys as it shows")
            << false << true << "by saving" << QList<QKeyCombination>{Qt::Key_Left, Qt::Key_Return} << QList{5, 10};
        QTest::newRow("paper notices, keys as it shows") << true << false << "for the notices" << toDiscard << QList{5, 10};
        // R is the mnemonic of "Roll Over Without Saving", which a message box takes without Alt.
        QList<int> everyFewTenths;
        for (int at = 50; at < 3000; at += 150)
            everyFewTenths << at;
        QTest::newRow("unsaved work, a burst that runs on for seconds")
            << true << false << "for a new year" << QList<QKeyCombination>(everyFewTenths.size(), Qt::Key_R) << everyFewTenths;
        // Once the question could be read, a typist who did not look up goes on typing: the first key passes and answers nothing, but a
        // character that follows another at once is the typist's too.
        QTest::newRow("unsaved work, a new burst once it could be read")
            << true << false << "for a new year" << QList<QKeyCombination>{Qt::Key_X, Qt::Key_X, Qt::Key_R} << QList{1000, 1150, 1300};
        // And the keys that follow in that burst, which would move to another button and press it.
        QTest::newRow("unsaved work, a new burst with Tab and Return in it")
            << true << false << "for a new year" << QList<QKeyCombination>{Qt::Key_1, Qt::Key_0, Qt::Key_Tab, Qt::Key_2, Qt::Key_Return}
            << QList{1000, 1100, 1200, 1300, 1400};
    }

    // Down, Down and Return in the list: the first Down asks, and the rest were pressed before the question could be read. Keys typed
    // ahead like these, or still coming from a burst that began before it showed, answer nothing, and a shortcut among them starts
    // nothing under the question.
    void keysTypedBeforeAQuestionShowsAnswerNothing()
    {
        QFETCH(bool, changed);
        QFETCH(bool, refused);
        QFETCH(QString, asking);
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QList<int>, arriving);
        pick("t183");
        QLineEdit* refund = edit("fld_484");
        if (changed)
            typeInto(refund, "100");
        if (refused)
            typeInto(refund, "1.840,00");
        tab();
        Typist typist;
        answers.emplace_back([&typist, keys, arriving](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            if (!arriving.isEmpty()) {
                typist.typeIn(arriving, keys);
                QVERIFY(box->isVisible() && noneIsDown(*box));
            }
            // Yes takes the focus where no button is the default.
            QCOMPARE(box->focusWidget(), box->defaultButton() ? box->defaultButton() : box->button(QMessageBox::Yes));
            click(box->button(box->button(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No));
        });

        if (arriving.isEmpty() && asking != "by leaving")
            typist.typeAhead(keys);
        if (asking == "by leaving") {
            pick("t183"); // which takes the keyboard to the list
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            if (arriving.isEmpty())
                typist.typeAhead(keys);
            QApplication::processEvents();
        } else if (asking == "by saving") {
            shortcut(Qt::Key_S);
        } else if (asking == "for a new year") {
            shortcut(Qt::Key_N, Qt::ShiftModifier);
        } else if (asking == "for the notices") {
            willPress(QMessageBox::No); // not registered for online mail
            willPress(QMessageBox::No); // nor registering
            answers.emplace_back([](QWidget* summary) { qobject_cast<QDialog*>(summary)->accept(); });
            window->findChild<QAbstractButton*>("btnT183_NOA_SETUP")->click();
        } else {
            window->findChild<QAbstractButton*>("btnT183_GET_ESIGN")->click();
        }
        activate();
        QVERIFY(answers.empty());
        QVERIFY(chosenTitle().startsWith("T183"));
        QCOMPARE(window->isWindowModified(), changed);
        QCOMPARE(refund->accessibleDescription().contains("1.840,00"), refused);
        QVERIFY(!window->findChild<QAbstractButton*>("fld_ws_bESigned")->isChecked());
        QVERIFY(!window->findChild<QAbstractButton*>("fld_MailFlag")->isChecked());
    }

    // A person who has read the question may answer it from the keyboard: Tab to Discard and Return or Space, and the work is gone.
    void keysPressedOnceAQuestionCanBeReadAnswerIt_data()
    {
        QTest::addColumn<Qt::Key>("press");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Space") << Qt::Key_Space;
    }

    void keysPressedOnceAQuestionCanBeReadAnswerIt()
    {
        QFETCH(Qt::Key, press);
        typeInto(edit("fld_1"), "900");
        answers.emplace_back([press](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            const Typist typist;
            int at = static_cast<int>(readingTime.count()) + 100;
            const QAbstractButton* discard = box->button(QMessageBox::Discard);
            for (int tries = 0; box->focusWidget() != discard && tries < 3; ++tries, at += 20) // at once, as a person who knows the way
                typist.typeIn({at}, {Qt::Key_Tab});
            QCOMPARE(box->focusWidget(), discard);
            typist.typeIn({at}, {press});
        });
        pick("t5004");
        QVERIFY(answers.empty());
        QVERIFY(chosenTitle().startsWith("T5004"));
        QVERIFY(!window->isWindowModified());
    }

    void keysThroughTheWindowOnceADialogCanBeReadReachIt_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("answering"); ///< what is held with the letter that answers
        QTest::newRow("a letter") << Qt::KeyboardModifiers();
        // whose press comes just before the letter's, and is no key of a burst before it
        QTest::newRow("Shift and a letter") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }

    // Once a dialog could be read, keys come through its window as the window system gives them: a letter answers a question by its
    // button's mnemonic, and a file's name is typed at a typist's pace.
    void keysThroughTheWindowOnceADialogCanBeReadReachIt()
    {
        QFETCH(Qt::KeyboardModifiers, answering);
        const WorkingFolder here;
        for (const char* name : {"mi", "mint.orvane", "minutes"}) // which the name's list of completions offers as it is typed
            QVERIFY(QDir(here.path()).mkdir(name));
        typeInto(edit("fld_1"), "900");
        typeInto(edit("fld_65210"), "100");
        tab();
        answers.emplace_back([](QWidget* dialog) {
            QVERIFY(qobject_cast<QMessageBox*>(dialog));
            letPass(readingTime + 100ms);
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return); // Save, the default
            answerCopies();
            QTRY_VERIFY(!dialog->isVisible());
        });
        QString typed;
        answers.emplace_back([&typed](QWidget* dialog) {
            QVERIFY(qobject_cast<QFileDialog*>(dialog));
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            letPass(readingTime + 100ms);
            QTest::keyClick(dialog->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            answerCopies();
            for (const char letter : QByteArray("mine")) {
                QTest::keyClick(dialog->windowHandle(), letter);
                answerCopies();
                letPass(120ms);
            }
            typed = name->text();
            click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
        });
        answers.emplace_back([answering](QWidget* dialog) {
            QVERIFY(qobject_cast<QMessageBox*>(dialog));
            letPass(readingTime + 100ms);
            QTest::keyClick(dialog->windowHandle(), Qt::Key_R, answering); // Roll Over Without Saving
            answerCopies();
            QTRY_VERIFY(!dialog->isVisible());
        });
        shortcut(Qt::Key_N, Qt::ShiftModifier);
        QCOMPARE(typed, "mine");
        QCOMPARE(answers.size(), 1U); // nothing was saved, and the year goes on
        shortcut(Qt::Key_N, Qt::ShiftModifier);
        QVERIFY(answers.empty());
        QCOMPARE(edit("fld_65210")->text(), ""); // a new year's amounts start afresh
    }

    void keysHeldBackAreToldAndEndInTime_data()
    {
        QTest::addColumn<QList<int>>("taps"); ///< presses of Return, in milliseconds from the question's showing
        QTest::addColumn<QList<int>>("held"); ///< Return held down from, until, and seen from, if it is
        QTest::addColumn<int>("answersAt");   ///< the tap that answers, if any
        QTest::addColumn<bool>("told");       ///< that keys are held back
        QTest::addColumn<int>("asked");       ///< how long before the question showed it was asked
        QList<int> burst;
        for (int at = 50; at < 3000; at += 150)
            burst << at;
        QTest::newRow("pressed once the keyboard is still") << QList{600} << QList<int>() << 600 << false << 0;
        // The release of the key that asked, as the shortcut's comes after the question shows, is no key held back; a key at once is.
        QTest::newRow("the release of the key that asked") << QList{600} << QList{-100, 50, 0} << 600 << false << 0;
        QTest::newRow("the release of the key that asked, then a key at once") << QList{100, 600} << QList{-100, 50, 0} << 600 << true << 0;
        // The reading time runs from the showing, however long the question took to come.
        QTest::newRow("pressed at once, long after it was asked, then after a pause")
            << QList{200, 700} << QList<int>() << 700 << true << 1000;
        // The burst's last tap at 2900, and one more the reading time and a little after.
        QTest::newRow("a burst that runs on, then a pause") << burst + QList{3350} << QList<int>() << 3350 << true << 0;
        QTest::newRow("held down") << QList<int>() << QList{50, 3000, 0} << -1 << true << 0;
        QTest::newRow("held down, then pressed again at once, then after a pause")
            << QList{3050, 3450} << QList{50, 3000, 0} << 3450 << true << 0;
        // Its press came before the question, which sees its release and press together half a second later, and may have been still
        // for the reading time.
        QTest::newRow("held since before it showed") << QList<int>() << QList{-100, 2000, 0} << -1 << true << 0;
        QTest::newRow("held since before it showed, then pressed at once, then after a pause")
            << QList{2300, 2750} << QList{-100, 2000, 0} << 2750 << true << 0;
        // Let go once the question could be read, before it repeats: a key that follows at once was typed with it.
        QTest::newRow("pressed before it showed, let go after, then pressed at once, then after a pause")
            << QList{500, 950} << QList{-20, 450, 0} << 950 << true << 0;
    }

    // While keys are held back the question says so, where nothing moves, and the hold ends once the keyboard is still for the reading
    // time, however long a burst ran before. A held key's repeats answer nothing, for as long as it is held. The line is a notification
    // of its text, which a screen reader says as it shows: once for the run of keys held back, as each row has one.
    void keysHeldBackAreToldAndEndInTime()
    {
        /// Counts the times that a widget shows.
        class Shows : public QObject
        {
        public:
            int count = 0;

        protected:
            bool eventFilter(QObject*, QEvent* event) override
            {
                count += event->type() == QEvent::Show ? 1 : 0;
                return false;
            }
        } shows;
        QFETCH(QList<int>, taps);
        QFETCH(QList<int>, held);
        QFETCH(int, answersAt);
        QFETCH(bool, told);
        QFETCH(int, asked);
        QMessageBox question(QMessageBox::Question, "Orvane", "Go on?", QMessageBox::Yes | QMessageBox::No);
        question.setInformativeText("Nothing is lost either way.");
        question.setDefaultButton(QMessageBox::Yes);
        const auto buttons = [&question] {
            QList<QRect> places;
            for (const QAbstractButton* button : question.buttons())
                places << QRect(button->mapToGlobal(QPoint()), button->size());
            return places;
        };
        QList<QRect> aimedAt;
        QStringList faults;
        bool said = false;
        Clock::Steady shown;
        std::chrono::milliseconds answeredAt{-1};
        connect(&question, &QMessageBox::finished, this,
                [&] { answeredAt = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::steady() - shown); });
        const auto look = [&] {
            const auto* line = question.findChild<QLabel*>("keysHeldBack");
            if (!question.isVisible() || !line || !line->isVisible())
                return;
            said = true;
            if (buttons() != aimedAt)
                faults << "the buttons moved as keys were held back";
            if (line->text() != "Keys are held back until you stop typing.")
                faults << "it says " + line->text();
            if (const QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(line));
                !notice || notice->role() != QAccessible::Notification || notice->text(QAccessible::Name) != line->text())
                faults << "a screen reader is not given the line as a notification of its text";
            if (!question.rect().contains(line->geometry()) || line->width() < line->sizeHint().width() ||
                line->height() < line->sizeHint().height())
                faults << "the line is cut off";
            for (const QWidget* other : question.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != line && other->isVisible() && other->geometry().intersects(line->geometry()))
                    faults << "the line overlaps " + describe(other);
        };
        answers.emplace_back([&](QWidget*) {
            shown = Clock::steady();
            aimedAt = buttons();
            if (auto* line = question.findChild<QLabel*>("keysHeldBack"))
                line->installEventFilter(&shows);
            Typist typist;
            if (!held.isEmpty()) {
                typist.holdDown(Qt::Key_Return, held[0], held[1], {held[2], std::numeric_limits<int>::max()});
                look();
            }
            for (const int at : taps) {
                if (!question.isVisible())
                    break;
                if (buttons() != aimedAt)
                    faults << "the buttons moved";
                typist.typeIn({at}, {Qt::Key_Return});
                look();
            }
            if (question.isVisible())
                click(question.button(QMessageBox::No));
        });
        // What was on its way as it was asked comes first, and takes its time.
        QMetaObject::invokeMethod(
            this, [asked] { letPass(std::chrono::milliseconds(asked)); }, Qt::QueuedConnection);
        const int answer = askAfresh(question);
        faults.removeDuplicates();
        QCOMPARE(faults, QStringList());
        QCOMPARE(said, told);
        QCOMPARE(shows.count, told ? 1 : 0);
        QCOMPARE(answer == QMessageBox::Yes, answersAt >= 0);
        if (answersAt >= 0) // and by that tap, not one before
            QCOMPARE(answeredAt.count(), answersAt);
    }

    // A key pressed in a dialog may be let go in another window, which the window manager gives the keyboard for a moment, as it does
    // for Alt+Tab: once the dialog has the keyboard again, that key is down no longer, and a key after the reading time answers.
    void aKeyLetGoElsewhereHoldsNothingBack()
    {
        QMessageBox question(QMessageBox::Question, "Orvane", "Go on?", QMessageBox::Yes | QMessageBox::No);
        question.setDefaultButton(QMessageBox::Yes);
        answers.emplace_back([&](QWidget*) {
            const int read = static_cast<int>(readingTime.count()) + 100;
            Typist typist;
            typist.at(read);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
            QApplication::sendEvent(question.focusWidget(), &press);
            for (const QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
                QEvent change(type);
                QApplication::sendEvent(&question, &change);
            }
            typist.typeIn({2 * read}, {Qt::Key_Return});
            if (question.isVisible())
                click(question.button(QMessageBox::No));
        });
        QCOMPARE(askAfresh(question), QMessageBox::Yes);
    }

    // A dialog may hold a window of its own, as a view that OpenGL draws is: where it has the keyboard, no widget stands for the keys
    // that the window system sends, and they are held back all the same.
    void keysSentToAWindowInADialogAreHeldBackAlike()
    {
        /// Takes the keys that come to it.
        class View : public QWindow
        {
        public:
            QList<int> pressed;

        protected:
            void keyPressEvent(QKeyEvent* event) override { pressed << event->key(); }
        };
        QDialog dialog;
        auto* view = new View;
        QWidget* container = QWidget::createWindowContainer(view, &dialog);
        container->setMinimumSize(100, 100);
        (new QVBoxLayout(&dialog))->addWidget(container);
        answers.emplace_back([&](QWidget*) {
            container->setFocus();
            QTRY_COMPARE(QGuiApplication::focusWindow(), view);
            const Typist typist;
            typist.at(10);
            QTest::keyClick(view, Qt::Key_F5); // as it shows
            answerCopies();
            typist.at(10 + static_cast<int>(readingTime.count()) + 100);
            QTest::keyClick(view, Qt::Key_F6); // once the keyboard has been still
            answerCopies();
            dialog.accept();
        });
        askAfresh(dialog);
        QCOMPARE(view->pressed, QList<int>{Qt::Key_F6});
    }

    void noLostOrRenamedReleaseHoldsADialogForGood_data()
    {
        QTest::addColumn<int>("still"); ///< for how long the keyboard is still after the keys, in milliseconds, before Escape
        QTest::addColumn<QList<NativeKey>>("keys");
        const auto press = QEvent::KeyPress;
        const auto release = QEvent::KeyRelease;
        QTest::newRow("Shift let go before Tab") << 500
                                                 << QList<NativeKey>{{1000, press, Qt::Key_Shift, scan::shift},
                                                                     {1050, press, Qt::Key_Backtab, scan::tab, "", Qt::ShiftModifier},
                                                                     {1100, release, Qt::Key_Shift, scan::shift, "", Qt::ShiftModifier},
                                                                     {1150, release, Qt::Key_Tab, scan::tab, "\t"}};
        QTest::newRow("Shift let go before 2, as the question shows")
            << 500
            << QList<NativeKey>{{20, press, Qt::Key_Shift, scan::shift},
                                {70, press, Qt::Key_At, scan::two, "@", Qt::ShiftModifier},
                                {120, release, Qt::Key_Shift, scan::shift, "", Qt::ShiftModifier},
                                {170, release, Qt::Key_2, scan::two, "2"}};
        QTest::newRow("Shift pressed while 2 is down")
            << 500
            << QList<NativeKey>{{1000, press, Qt::Key_2, scan::two, "2"},
                                {1050, press, Qt::Key_Shift, scan::shift},
                                {1100, release, Qt::Key_At, scan::two, "@", Qt::ShiftModifier},
                                {1150, release, Qt::Key_Shift, scan::shift, "", Qt::ShiftModifier}};
        QTest::newRow("a release whose press was never seen") << 500 << QList<NativeKey>{{20, release, Qt::Key_F5, scan::f5}};
        // A mnemonic typed in a hurry starts the wait, and the release of Tab typed again then is no copy of the one before.
        QTest::newRow("Tab typed again as the wait starts")
            << 500 << QList<NativeKey>{{1000, press, Qt::Key_Tab, scan::tab, "\t"}, {1050, release, Qt::Key_Tab, scan::tab, "\t"},
                                       {1100, press, Qt::Key_Y, scan::y, "y"},      {1150, release, Qt::Key_Y, scan::y, "y"},
                                       {1200, press, Qt::Key_Tab, scan::tab, "\t"}, {1250, release, Qt::Key_Tab, scan::tab, "\t"}};
        QTest::newRow("a press whose release never comes") << 1500 << QList<NativeKey>{{20, press, Qt::Key_F5, scan::f5}};
    }

    // A key is known by its scan code, as X sends it, whatever Shift makes of it at its press or its release, so that Escape pressed
    // once the keyboard has been still for the reading time answers; and a key whose release is lost is down no longer once it has
    // sent nothing for longer than a desktop waits before a repeat.
    void noLostOrRenamedReleaseHoldsADialogForGood()
    {
        QFETCH(int, still);
        QFETCH(QList<NativeKey>, keys);
        QMessageBox question(QMessageBox::Question, "Orvane", "Go on?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        answers.emplace_back([&](QWidget*) {
            const Typist typist;
            for (const NativeKey& key : keys)
                typist.send(key);
            const int later = keys.back().time + still;
            typist.send({later, QEvent::KeyPress, Qt::Key_Escape, scan::escape, "\x1b"});
            typist.send({later + 80, QEvent::KeyRelease, Qt::Key_Escape, scan::escape, "\x1b"});
            if (question.isVisible())
                click(question.button(QMessageBox::No));
        });
        QCOMPARE(askAfresh(question), QMessageBox::Cancel);
    }

    void aQuestionAnswersAsWithoutAListener_data()
    {
        QTest::addColumn<bool>("commands"); ///< that the keys give a screen reader's commands, which no one types without one
        QTest::addColumn<QList<NativeKey>>("keys");
        QTest::addColumn<QList<int>>("answered"); ///< the keys after which the listener answers for all so far; none: after each
        QTest::addColumn<int>("answer");
        const auto press = QEvent::KeyPress;
        const auto release = QEvent::KeyRelease;
        const int read = static_cast<int>(readingTime.count()) + 100;
        const auto escapeAt = [&](int time) {
            return QList<NativeKey>{{time, press, Qt::Key_Escape, scan::escape, "\x1b"},
                                    {time + 80, release, Qt::Key_Escape, scan::escape, "\x1b"}};
        };
        // A screen reader keeps its own commands from the program, made of Insert and another key: its listener has no copy sent, and
        // nothing waits for one, so that Escape just after answers as it does without a listener.
        QTest::newRow("its own command, which it keeps") << true
                                                         << QList<NativeKey>{{read, press, Qt::Key_Insert, scan::insert},
                                                                             {read + 50, press, Qt::Key_Up, scan::up},
                                                                             {read + 100, release, Qt::Key_Up, scan::up},
                                                                             {read + 150, release, Qt::Key_Insert, scan::insert}} +
                                                                escapeAt(read + 250)
                                                         << QList<int>() << int(QMessageBox::Cancel);
        // It hears every key, also those that a question holds back: else it would take a key held back as down for good, and the next
        // keys typed as its own commands.
        QTest::newRow("keys held back as it shows") << false
                                                    << QList<NativeKey>{{20, press, Qt::Key_Insert, scan::insert},
                                                                        {70, press, Qt::Key_S, scan::s, "s"},
                                                                        {120, release, Qt::Key_S, scan::s, "s"},
                                                                        {170, release, Qt::Key_Insert, scan::insert}} +
                                                           escapeAt(170 + read)
                                                    << QList<int>() << int(QMessageBox::Cancel);
        // Tab passes once the question could be read, and the letter typed at once after it is held back, as a mnemonic typed in a
        // hurry: the copy of Tab, which comes after the letter, moves the focus all the same.
        QTest::newRow("a key whose copy comes after a key held back")
            << false
            << QList<NativeKey>{{1000, press, Qt::Key_Tab, scan::tab, "\t"},
                                {1030, press, Qt::Key_Y, scan::y, "y"},
                                {1060, release, Qt::Key_Tab, scan::tab, "\t"},
                                {1090, release, Qt::Key_Y, scan::y, "y"},
                                {1090 + read, press, Qt::Key_Return, scan::returnKey, "\r"},
                                {1170 + read, release, Qt::Key_Return, scan::returnKey, "\r"}}
            << QList{1, 3, 4, 5} << int(QMessageBox::No);
        // The key of a command, typed alone as the question holds keys back, is held back as any other: no copy that its command
        // never sent stands for it. A release whose press was never seen starts the wait.
        const QList<NativeKey> command{{read, press, Qt::Key_Insert, scan::insert},
                                       {read + 20, press, Qt::Key_Return, scan::returnKey, "\r"},
                                       {read + 40, release, Qt::Key_Return, scan::returnKey, "\r"},
                                       {read + 60, release, Qt::Key_Insert, scan::insert}};
        const auto returnHeldBackAt = [&](int time) {
            return QList<NativeKey>{{time, release, Qt::Key_F5, scan::f5},
                                    {time + 50, press, Qt::Key_Return, scan::returnKey, "\r"},
                                    {time + 130, release, Qt::Key_Return, scan::returnKey, "\r"}};
        };
        QTest::newRow("a command's key a second later")
            << true << command + returnHeldBackAt(read + 1100) + escapeAt(read + 1700) << QList<int>() << int(QMessageBox::Cancel);
        // Tab, after the command, moves the focus to No.
        QTest::newRow("a command's key after another key") << true
                                                           << command +
                                                                  QList<NativeKey>{{read + 200, press, Qt::Key_Tab, scan::tab, "\t"},
                                                                                   {read + 250, release, Qt::Key_Tab, scan::tab, "\t"}} +
                                                                  returnHeldBackAt(read + 300) + escapeAt(read + 1500)
                                                           << QList<int>() << int(QMessageBox::Cancel);
        // Of more commands than copies are awaited for, the first one's is given up.
        QList<NativeKey> commands = command.first(3);
        for (int i = 0; i < 32; ++i)
            commands << NativeKey(read + 50 + 15 * i, press, Qt::Key_Up, scan::up)
                     << NativeKey(read + 55 + 15 * i, release, Qt::Key_Up, scan::up);
        commands << NativeKey(read + 540, release, Qt::Key_Insert, scan::insert);
        QTest::newRow("a command's key after more commands")
            << true << commands + returnHeldBackAt(read + 560) + escapeAt(read + 1600) << QList<int>() << int(QMessageBox::Cancel);
    }

    // A listener on the accessibility bus hears every key and keeps a screen reader's commands, and the keys of the program answer
    // its question as they do without one.
    void aQuestionAnswersAsWithoutAListener()
    {
        QFETCH(bool, commands);
        QFETCH(QList<NativeKey>, keys);
        QFETCH(QList<int>, answered);
        QFETCH(int, answer);
        if (listening)
            listening->commands.given = commands;
        QMessageBox question(QMessageBox::Question, "Orvane", "Go on?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        question.setDefaultButton(QMessageBox::Yes);
        QList<std::pair<QEvent::Type, int>> typed;
        answers.emplace_back([&](QWidget*) {
            const Typist typist;
            Commands screenReader{commands};
            for (int i = 0; i < keys.size(); ++i) {
                const NativeKey& key = keys.at(i);
                if (screenReader.contain(key.key, key.type) && !listening)
                    continue;
                typist.sendAhead(key);
                if (question.isVisible()) // else this listener asks no more
                    typed.emplace_back(key.type, key.key);
                if (answered.isEmpty() || answered.contains(i))
                    answerCopies();
            }
            if (question.isVisible())
                question.done(QDialog::Rejected);
        });
        QCOMPARE(askAfresh(question), answer);
        if (listening)
            QCOMPARE(listening->heard, typed);
    }

    void keysTypedAheadOfAListenerAllReachTheEntry_data()
    {
        QTest::addColumn<bool>("files"); ///< into a file dialog's name box, else an input dialog's entry
        /// that the list of completions, as it first shows, takes the activation from the dialog and gives it back, as where no
        /// window manager gives it
        QTest::addColumn<bool>("activated");
        QTest::addColumn<QList<NativeKey>>("keys");
        QTest::addColumn<QList<int>>("answered"); ///< the keys after which the listener answers for all so far
        QTest::addColumn<QString>("typed");
        const auto press = QEvent::KeyPress;
        const auto release = QEvent::KeyRelease;
        const int read = static_cast<int>(readingTime.count()) + 100;
        QTest::newRow("copies that come after the next key")
            << false << false
            << QList<NativeKey>{{read, press, Qt::Key_A, scan::a, "a"},        {read + 30, press, Qt::Key_B, scan::b, "b"},
                                {read + 60, release, Qt::Key_A, scan::a, "a"}, {read + 90, release, Qt::Key_B, scan::b, "b"},
                                {read + 120, press, Qt::Key_C, scan::c, "c"},  {read + 150, release, Qt::Key_C, scan::c, "c"}}
            << QList{1, 3, 4, 5} << "abc";
        // As xdotool types at its fastest, a key every 17 ms let go after 8: the listeners answer the first letter at once, which shows
        // the list of completions, and then none of the others in that time, so that the second 2 comes before the copy of the first
        // one's release.
        const auto typing = [&](const QString& name) {
            QList<NativeKey> keys;
            for (int i = 0; i < name.size(); ++i) {
                const QChar character = name.at(i);
                const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
                const quint32 scanCode = 8 + character.unicode(); // a key of its own for each character
                keys << NativeKey(read + 17 * i, press, key, scanCode, character)
                     << NativeKey(read + 17 * i + 8, release, key, scanCode, character);
            }
            return keys;
        };
        const QList<int> atTheFirstAndTheLast{1, 2 * 8 - 1};
        QTest::newRow("a file's name at a tool's pace, past its completions")
            << true << false << typing("tax-2024") << atTheFirstAndTheLast << "tax-2024";
        QTest::newRow("a file's name past completions that take the activation and give it back")
            << true << true << typing("tax-2024") << atTheFirstAndTheLast << "tax-2024";
        // Each 0 is pressed again before the copy of the release of the one before comes, two of them owed at the third.
        QTest::newRow("a key three times in a row at a tool's pace")
            << true << false << typing("tax-2000") << atTheFirstAndTheLast << "tax-2000";
    }

    // Keys typed faster than a listener answers, whose copies come after the next key, all reach the entry.
    void keysTypedAheadOfAListenerAllReachTheEntry()
    {
        QFETCH(bool, files);
        QFETCH(bool, activated);
        QFETCH(QList<NativeKey>, keys);
        QFETCH(QList<int>, answered);
        QFETCH(QString, typed);
        const WorkingFolder here;
        for (const char* folder : {"tax", "taxes", "tax-2023"}) // which the name's list of completions offers as it is typed
            QVERIFY(QDir(here.path()).mkdir(folder));
        QInputDialog input;
        QFileDialog chooser(nullptr, "Open", here.path());
        QDialog& dialog = files ? static_cast<QDialog&>(chooser) : input;
        bool completions = false;
        QString entry;
        answers.emplace_back([&](QWidget*) {
            if (files) {
                const auto* list = chooser.findChild<QListView*>("listView");
                QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 3);
            }
            const Typist typist;
            for (int i = 0; i < keys.size(); ++i) {
                typist.sendAhead(keys.at(i));
                if (QWidget* popup = QApplication::activePopupWidget(); popup && activated && !completions) {
                    for (QWidget* window : {popup, static_cast<QWidget*>(&chooser)}) {
                        QEvent activate(QEvent::WindowActivate);
                        QCoreApplication::sendEvent(window, &activate);
                    }
                }
                completions = completions || QApplication::activePopupWidget();
                if (answered.contains(i))
                    answerCopies();
            }
            entry = dialog.findChild<QLineEdit*>(files ? "fileNameEdit" : "")->text();
            dialog.reject();
        });
        askAfresh(dialog);
        QCOMPARE(completions, files);
        QCOMPARE(entry, typed);
    }

private:
    /// What comes to the front of a dialog's window, all at once.
    enum class Front { Popup, Dialog, MainWindow, Question };

private slots:
    void onlyTheActivationThatAPopupGivesBackStartsNoWait_data()
    {
        QTest::addColumn<QList<Front>>("fronts");
        QTest::addColumn<bool>("answered"); ///< that Return, pressed at once after them, answers what is in front
        QTest::newRow("a popup's, then the dialog's") << QList{Front::Popup, Front::Dialog} << true;
        // The popup's mark is used up by the activation that it gave back: the dialog coming back later, as from another program,
        // starts the wait.
        QTest::newRow("a popup's, the dialog's, and the dialog's again") << QList{Front::Popup, Front::Dialog, Front::Dialog} << false;
        // As a window manager gives it to the window under the dialog, and back.
        QTest::newRow("the main window's, then the dialog's") << QList{Front::MainWindow, Front::Dialog} << false;
        // Where no window manager gives the dialog back its activation, a question that it asks shows with the popup's still marked,
        // and its keys come before its own activation.
        QTest::newRow("a popup's, then a question") << QList{Front::Popup, Front::Question} << false;
    }

    // A popup of the dialog's own, as a name's list of completions, takes the activation and gives it back, which starts no wait once
    // the keyboard has been still; every other activation, show or hide of a dialog starts it, so that a key typed at once is held.
    void onlyTheActivationThatAPopupGivesBackStartsNoWait()
    {
        QFETCH(QList<Front>, fronts);
        QFETCH(bool, answered);
        QInputDialog input;
        QWidget popup(&input, Qt::Popup);
        QMessageBox question(QMessageBox::Question, "Orvane", "Go on?", QMessageBox::Yes | QMessageBox::No, &input);
        question.setDefaultButton(QMessageBox::Yes);
        question.setModal(true);
        bool finished = false;
        for (QDialog* dialog : {static_cast<QDialog*>(&input), static_cast<QDialog*>(&question)})
            connect(dialog, &QDialog::finished, this, [&finished] { finished = true; });
        bool answer = false;
        answers.emplace_back([&](QWidget*) {
            const Typist typist;
            const int read = static_cast<int>(readingTime.count()) + 100;
            typist.at(read);
            for (const Front front : fronts) {
                QEvent activate(QEvent::WindowActivate);
                switch (front) {
                case Front::Popup: QCoreApplication::sendEvent(&popup, &activate); break;
                case Front::Dialog: QCoreApplication::sendEvent(&input, &activate); break;
                case Front::MainWindow: QCoreApplication::sendEvent(window.get(), &activate); break;
                case Front::Question: question.show(); break; // whose own activation comes as the event loop next turns
                }
            }
            typist.send({read + 50, QEvent::KeyPress, Qt::Key_Return, scan::returnKey, "\r"});
            typist.send({read + 100, QEvent::KeyRelease, Qt::Key_Return, scan::returnKey, "\r"});
            answer = finished;
            question.hide();
            input.reject();
        });
        askAfresh(input);
        QCOMPARE(answer, answered);
    }

    // A key held down as a question shows comes as the window system sends it: a press, and after a delay its release and a fresh
    // press together again and again. Its repeats move the focus among the buttons no more than they answer, and no Save As opens.
    void aKeyHeldAsAQuestionShowsAnswersNothing_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("inTheList"); ///< that it asks by leaving the form in the list of forms, or else for a new year
        QTest::addColumn<int>("from");       ///< in milliseconds from the question's showing
        QTest::addColumn<int>("until");
        QTest::addColumn<bool>("moves"); ///< that its press moves the focus, once
        QTest::newRow("Return held 1.2 s after Ctrl+Shift+N, as it shows") << Qt::Key_Return << false << 20 << 1200 << false;
        QTest::newRow("Return held 1.2 s after Ctrl+Shift+N, before it shows") << Qt::Key_Return << false << -20 << 1200 << false;
        QTest::newRow("Down held in the list of forms") << Qt::Key_Down << true << -5 << 1500 << false;
        // Its 22 repeats would move the focus round the three buttons to another.
        QTest::newRow("Down held once the question could be read") << Qt::Key_Down << false << 600 << 1750 << true;
    }

    void aKeyHeldAsAQuestionShowsAnswersNothing()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, inTheList);
        QFETCH(int, from);
        QFETCH(int, until);
        QFETCH(bool, moves);
        typeInto(edit("fld_1"), "900");
        tab();
        answers.emplace_back([=](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            Typist typist;
            typist.holdDown(key, from, until, {0, from});
            const QWidget* pressed = box->focusWidget();
            QCOMPARE(pressed != box->defaultButton(), moves);
            typist.holdDown(key, from, until, {std::max(0, from + 1), until});
            QVERIFY(box->isVisible() && noneIsDown(*box));
            QCOMPARE(box->focusWidget(), pressed);
            click(box->button(QMessageBox::Cancel));
        });
        if (inTheList) {
            pick("t1212"); // which takes the keyboard to the list
            QTest::keyPress(QApplication::focusWidget(), key);
            QApplication::processEvents();
        } else {
            shortcut(Qt::Key_N, Qt::ShiftModifier);
        }
        QVERIFY(answers.empty());
        QVERIFY(chosenTitle().startsWith("T1212"));
        QCOMPARE(edit("fld_1")->text(), "900.00"); // not rolled over
        QVERIFY(window->isWindowModified());
    }

    // Untitled work asks to be saved before a new year, and Save opens the file dialog. A second Return, or the first held down, was
    // meant for the question, and chooses no file in the dialog; a click on it is aimed, and answers at once.
    void aDialogThatAnAnswerOpensKeepsInputFromBefore_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<Qt::Key>("asking"); ///< with Ctrl and Shift, or else with Ctrl: O, whose question comes before its dialog
        QTest::newRow("Return again a tenth of a second later") << false << Qt::Key_N;
        QTest::newRow("Return held down") << true << Qt::Key_N;
        QTest::newRow("Open asks first, Return again a tenth of a second later") << false << Qt::Key_O;
        // As a screen reader's listener may hold up the repeats of the Return that answered, until its key seems still.
        QTest::newRow("Return held down, whose first repeat comes once the keyboard seems still") << true << Qt::Key_O;
    }

    void aDialogThatAnAnswerOpensKeepsInputFromBefore()
    {
        QFETCH(bool, held);
        QFETCH(Qt::Key, asking);
        const WorkingFolder here; // where the dialog offers to save
        typeInto(edit("fld_1"), "900");
        tab();
        Typist typist;
        static constexpr int answering = readingTime.count() + 100;
        static constexpr int heldUntil = answering + 1500;
        answers.emplace_back([&typist, held](QWidget* dialog) {
            QVERIFY(qobject_cast<QMessageBox*>(dialog));
            if (held)
                typist.holdDown(Qt::Key_Return, answering, heldUntil, {0, answering});
            else
                typist.typeIn({answering}, {Qt::Key_Return});
            QVERIFY(!dialog->isVisible()); // Save, the default
        });
        answers.emplace_back([&typist, held, asking](QWidget* dialog) {
            QVERIFY(qobject_cast<QFileDialog*>(dialog));
            if (held && asking == Qt::Key_O) {
                NativeKey repeat(answering + readingTime.count() + 100, QEvent::KeyPress, Qt::Key_Return, 0, "\r");
                repeat.autoRepeat = true;
                typist.send(repeat);
            } else if (held)
                typist.holdDown(Qt::Key_Return, answering, heldUntil, {answering + 1, heldUntil});
            else
                typist.typeIn({answering + 100}, {Qt::Key_Return});
            QVERIFY(dialog->isVisible());
            click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
        });
        shortcut(asking, asking == Qt::Key_N ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(answers.empty());
        QCOMPARE(QDir(here.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(edit("fld_1")->text(), "900.00"); // not rolled over
        QVERIFY(window->isWindowModified());
    }

    void aCommandsFileDialogAfterItsQuestionHoldsKeys_data()
    {
        QTest::addColumn<bool>("opening"); ///< Ctrl+O over unsaved work, or else Ctrl+S over an entry not as typed
        QTest::newRow("Open, once its question is answered") << true;
        QTest::newRow("Save, once its question is answered") << false;
    }

    // A file dialog that the user's command opens once its question is answered is that answer's: it holds the keys typed as the
    // question closes, as every dialog does.
    void aCommandsFileDialogAfterItsQuestionHoldsKeys()
    {
        QFETCH(bool, opening);
        const WorkingFolder here;
        if (opening) { // a file to save to, so that the answer opens no dialog of its own
            willChoose(here.filePath("t1212.orvane"));
            shortcut(Qt::Key_S, Qt::ShiftModifier);
        }
        typeInto(edit("fld_1"), opening ? "900" : "1e5");
        tab();
        Typist typist;
        static constexpr int answering = readingTime.count() + 100;
        QString named;
        QString typed;
        answers.emplace_back([](QWidget* dialog) {
            click(qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Save));
            QVERIFY(!dialog->isVisible());
        });
        answers.emplace_back([&](QWidget* dialog) {
            QVERIFY(qobject_cast<QFileDialog*>(dialog));
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            named = name->text();
            typist.typeIn({answering, answering + 20}, {Qt::Key_A, Qt::Key_B});
            typed = name->text();
            qobject_cast<QDialog*>(dialog)->reject();
        });
        typist.at(answering - 100);
        shortcut(opening ? Qt::Key_O : Qt::Key_S);
        QVERIFY(answers.empty());
        QCOMPARE(typed, named);
    }

    void aNameTypedAsAFileDialogOpensIsItsOwn_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("more"); ///< held with Ctrl and S, or else with Ctrl and O
        QTest::addColumn<bool>("keyboardFirst");         ///< that a listener's copies come only once the dialog has the keyboard
        QTest::newRow("Save As") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("Open") << Qt::KeyboardModifiers() << false;
        QTest::newRow("Save As, copies once it has the keyboard") << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    }

    // A file dialog that the user's own command opens takes every key typed after that command, also those that come before it shows,
    // Return among them, and none of them reaches the entry behind it.
    void aNameTypedAsAFileDialogOpensIsItsOwn()
    {
        QFETCH(Qt::KeyboardModifiers, more);
        QFETCH(bool, keyboardFirst);
        const WorkingFolder here; // where the dialogs start
        const bool opening = !(more & Qt::ShiftModifier);
        if (opening) { // from the folder of the file in the window, which Save As puts there
            willChoose(here.filePath("t1212.orvane"));
            shortcut(Qt::Key_S, Qt::ShiftModifier);
            QVERIFY(QFile::copy(QT_TESTCASE_SOURCEDIR "/fixtures/longest-t1013-1fef8db.orvane", here.filePath("typed-1.orvane")));
        }
        bool stayed = false;
        answers.emplace_back([&stayed](QWidget* dialog) { // where the keys were lost
            // The dialog has the keyboard, and the keys typed ahead are on their way to it, in the event queue or as a listener's
            // copies, which it sends as it answers: this watch may see it before they come.
            answerCopies();
            QCoreApplication::sendPostedEvents();
            if (!dialog->isVisible())
                return;
            stayed = true;
            qobject_cast<QDialog*>(dialog)->reject();
        });
        QList<QKeyCombination> keys;
        for (const char character : QByteArray("typed-1.orvane"))
            keys << QKeyCombination(static_cast<Qt::Key>(QChar::fromLatin1(character).toUpper().unicode()));
        QCoreApplication::processEvents(); // as the event loop turns between a user's commands, which no dialog answered then opens
        if (listening) {                   // whose copies of the keys typed ahead come to the window behind as the dialog blocks it
            listening->lateAhead = true;
            listening->untilItHasTheKeyboard = keyboardFirst;
        }
        Typist typist;
        typist.typeAhead(keys << Qt::Key_Return);
        shortcut(opening ? Qt::Key_O : Qt::Key_S, more);
        answers.clear();
        QVERIFY(!stayed);
        QVERIFY2(window->windowTitle().startsWith("typed-1.orvane[*] - "), qPrintable(window->windowTitle()));
        QVERIFY(chosenTitle().startsWith(opening ? "T1013" : "T1212"));
        if (!opening) {
            QCOMPARE(edit("fld_1")->text(), "");
            QVERIFY(QFileInfo(here.filePath("typed-1.orvane")).size() > 0);
        }
    }

    void keysPastAFileDialogsReturnAreTheWindows_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("more");  ///< held with Ctrl and S, or else with Ctrl and O
        QTest::addColumn<QStringList>("there");           ///< the files in the folder: "ab" a T1212, the others of another form
        QTest::addColumn<QString>("asks");                ///< what the question says that the dialog asks of the name, if any
        QTest::addColumn<QList<QKeyCombination>>("past"); ///< the keys typed after Return
        QTest::addColumn<bool>("shown"); ///< that they come once the dialog shows, in one run to its window, else typed ahead of it
        const QStringList longer{"ab9.orvane", "ab90.orvane", "ab900.orvane"};
        const auto saving = Qt::KeyboardModifiers(Qt::ShiftModifier);
        const QList<QKeyCombination> digits{Qt::Key_9, Qt::Key_0, Qt::Key_0};
        QTest::newRow("Save As, a new name") << saving << QStringList() << "" << digits << false;
        QTest::newRow("Save As, the longer names' files there") << saving << longer << "" << digits << false;
        QTest::newRow("Save As, the name's own file there")
            << saving << QStringList{"ab.orvane"} + longer << "already exists" << digits << false;
        // Y is the mnemonic of Yes, which a message box takes without Alt.
        QTest::newRow("Save As, the name's own file there, Y after Return")
            << saving << QStringList{"ab.orvane"} << "already exists" << QList<QKeyCombination>{Qt::Key_Y} << false;
        const QStringList longerToOpen{"ab", "ab9", "ab90", "ab900"};
        QTest::newRow("Open, the longer names' files there") << Qt::KeyboardModifiers() << longerToOpen << "" << digits << false;
        QTest::newRow("Open, no file of that name")
            << Qt::KeyboardModifiers() << QStringList{"ab9", "ab90", "ab900"} << "not found" << digits << false;
        QTest::newRow("Save As shown, a new name") << saving << QStringList() << "" << digits << true;
        QTest::newRow("Open shown, the longer names' files there") << Qt::KeyboardModifiers() << longerToOpen << "" << digits << true;
    }

    // The keys typed ahead of a file dialog that follow the Return that accepts it are the window's, as where the dialog had taken
    // each key as it came: the file is the one named up to that Return, no other is read or written over, and the digits reach the
    // entry that has the keyboard next. Where the dialog asks first of that name, its question holds them back, as every one does.
    void keysPastAFileDialogsReturnAreTheWindows()
    {
        QFETCH(Qt::KeyboardModifiers, more);
        QFETCH(QStringList, there);
        QFETCH(QString, asks);
        QFETCH(QList<QKeyCombination>, past);
        QFETCH(bool, shown);
        const WorkingFolder here; // where the dialogs start
        const bool opening = !(more & Qt::ShiftModifier);
        const auto fixture = [](const QString& name) {
            return QT_TESTCASE_SOURCEDIR "/fixtures/longest-" + QString(name == "ab" ? "t1212" : "t1013") + "-1fef8db.orvane";
        };
        QStringList files = there;
        if (opening) { // from the folder of the file in the window, which Save As puts there
            willChoose(here.filePath("t1212.orvane"));
            shortcut(Qt::Key_S, Qt::ShiftModifier);
            files << "t1212.orvane";
        }
        for (const QString& name : there)
            QVERIFY(QFile::copy(fixture(name), here.filePath(name)));
        const QString title = window->windowTitle();
        QString asked;
        bool told = false;
        QString named; ///< in the dialog, where it stays
        Typist typist;
        const QList<QKeyCombination> keys = QList<QKeyCombination>{Qt::Key_A, Qt::Key_B, Qt::Key_Return} + past;
        std::function<void(QWidget*)> respond = [&](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                QCoreApplication::sendPostedEvents(); // the keys after the Return, which come to it
                asked = box->text();
                const auto* line = box->findChild<QLabel*>("keysHeldBack");
                told = line && line->isVisible();
                click(box->button(box->button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok));
                box->parentWidget()->activateWindow(); // the file dialog's, as the window system gives it the keyboard back
                return;
            }
            if (shown) {
                QWidget& name = *dialog->findChild<QLineEdit*>("fileNameEdit");
                int time = 1000;
                for (const QKeyCombination key : keys) {
                    const char ascii = QTest::keyToAscii(key.key());
                    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                        typist.arriveAt(name, {time++, type, key.key(), 0, QString(QChar::fromLatin1(ascii))});
                }
            }
            // The question runs within the Return that the dialog takes from the event queue, which this watch may see it before.
            QTimer::singleShot(0, dialog, [&respond] {
                if (QWidget* box = QApplication::activeModalWidget(); qobject_cast<QMessageBox*>(box))
                    respond(box);
            });
            QCoreApplication::sendPostedEvents();
            if (!dialog->isVisible())
                return;
            named = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            qobject_cast<QDialog*>(dialog)->reject();
        };
        answers = {respond, respond, respond};
        QCoreApplication::processEvents(); // as the event loop turns between a user's commands, which no dialog answered then opens
        if (listening)                     // whose copies of the keys typed ahead come to the window behind as the dialog blocks it
            listening->lateAhead = true;
        if (!shown)
            typist.typeAhead(keys);
        shortcut(opening ? Qt::Key_O : Qt::Key_S, more);
        answers.clear();
        QApplication::processEvents(); // the keys on their way to the window

        QVERIFY2(asked.contains(asks) && asked.isEmpty() == asks.isEmpty(), qPrintable(asked));
        QCOMPARE(told, !asks.isEmpty());
        for (const QString& name : there) {
            QFile file(here.filePath(name)), original(fixture(name));
            QVERIFY(file.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == original.readAll(), qPrintable(name));
        }
        const bool saved = asks.isEmpty() && !opening;
        if (saved)
            files << "ab.orvane";
        files.sort();
        QCOMPARE(QDir(here.path()).entryList(QDir::Files, QDir::Name), files);
        QVERIFY(chosenTitle().startsWith("T1212"));
        if (!asks.isEmpty()) { // the dialog stayed, with the name as typed up to the Return
            QCOMPARE(named, "ab");
            QCOMPARE(window->windowTitle(), title);
            QCOMPARE(edit("fld_1")->text(), "");
            return;
        }
        QCOMPARE(named, QString());
        QVERIFY2(window->windowTitle().startsWith(opening ? "ab[*] - " : "ab.orvane[*] - "), qPrintable(window->windowTitle()));
        QCOMPARE(QApplication::focusWidget(), edit("fld_1"));
        QCOMPARE(edit("fld_1")->text(), "900");
    }

    void keysTypedAheadOfAFileDialogAreItsAlone_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("ahead"); ///< typed straight after Ctrl+O
        QTest::addColumn<bool>("itsOwn");                  ///< that C comes to the dialog itself as it gets the keyboard
        QTest::addColumn<QString>("named");                ///< what its name box shows
        QTest::newRow("Ctrl+O twice at once") << QList<QKeyCombination>{Qt::CTRL | Qt::Key_O} << false << "";
        QTest::newRow("Ctrl+Q straight after Ctrl+O") << QList<QKeyCombination>{Qt::CTRL | Qt::Key_Q} << false << "";
        QTest::newRow("a letter that comes to it as it gets the keyboard") << QList<QKeyCombination>{Qt::Key_A, Qt::Key_B} << true << "abc";
    }

    // The keys typed ahead of a file dialog are its own: a shortcut among them starts nothing in the window behind, and they go in
    // before a key that comes to the dialog itself, in their order.
    void keysTypedAheadOfAFileDialogAreItsAlone()
    {
        QFETCH(QList<QKeyCombination>, ahead);
        QFETCH(bool, itsOwn);
        QFETCH(QString, named);
        const WorkingFolder here;
        int shown = 0;
        QString typed;
        const auto answer = [&](QWidget* dialog) {
            ++shown;
            QCoreApplication::sendPostedEvents(); // the keys typed ahead, on their way to it
            typed = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            qobject_cast<QDialog*>(dialog)->reject();
        };
        answers = {answer, answer};
        // As the window system gives the dialog the keyboard, its next key comes straight to it.
        Typist typist;
        struct AtItsActivation : QObject
        {
            const Typist& typist;
            bool armed;
            AtItsActivation(const Typist& typist, bool armed) : typist(typist), armed(armed) {}
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (armed && event->type() == QEvent::WindowActivate && qobject_cast<QFileDialog*>(watched)) {
                    armed = false;
                    typist.sendAhead({0, QEvent::KeyPress, Qt::Key_C, scan::c, "c"});
                    typist.sendAhead({0, QEvent::KeyRelease, Qt::Key_C, scan::c, "c"});
                }
                return false;
            }
        } atItsActivation(typist, itsOwn);
        QCoreApplication::instance()->installEventFilter(&atItsActivation);
        QCoreApplication::processEvents(); // as the event loop turns between a user's commands, which no dialog answered then opens
        typist.typeAhead(ahead);
        shortcut(Qt::Key_O);
        QCoreApplication::instance()->removeEventFilter(&atItsActivation);
        answers.clear();
        QCOMPARE(shown, 1);
        QVERIFY(window->isVisible());
        QCOMPARE(typed, named);
    }

    // A name typed at a tool's fastest, a key every millisecond, into a file dialog that an answer opened, once the keys pass: where a
    // letter is typed twice, the window system sends the second press at the time of the first one's release, as for a repeat.
    void aNameTypedAtAToolsFastestKeepsEveryCharacter()
    {
        const WorkingFolder here;
        typeInto(edit("fld_1"), "900");
        tab();
        const int read = static_cast<int>(readingTime.count()) + 100;
        answers.emplace_back([read](QWidget* dialog) {
            QVERIFY(qobject_cast<QMessageBox*>(dialog));
            Typist().typeIn({read}, {Qt::Key_Return}); // Save, which opens Save As
        });
        const QString name = "aabbccdd-2000.orvane";
        QString typed;
        answers.emplace_back([&](QWidget* dialog) {
            QVERIFY(qobject_cast<QFileDialog*>(dialog));
            const Typist typist;
            for (int i = 0; i < name.size(); ++i) {
                const QChar character = name.at(i);
                const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
                const quint32 scanCode = 8 + character.unicode(); // a key of its own for each character
                typist.send({read + i, QEvent::KeyPress, key, scanCode, character});
                typist.send({read + i + 1, QEvent::KeyRelease, key, scanCode, character});
            }
            typed = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            typist.send({read + 50, QEvent::KeyPress, Qt::Key_Return, scan::returnKey, "\r"});
            typist.send({read + 60, QEvent::KeyRelease, Qt::Key_Return, scan::returnKey, "\r"});
            if (dialog->isVisible())
                qobject_cast<QDialog*>(dialog)->reject();
        });
        shortcut(Qt::Key_N);
        QVERIFY(answers.empty());
        QCOMPARE(typed, name);
        QVERIFY(QFileInfo::exists(here.filePath(name)));
    }

    // Save As onto a file that is there: Qt's file dialog asks whether to replace it, and the keys that follow the Return that chose
    // the file were meant for the file dialog, not for that question.
    void aQuestionThatADialogAsksKeepsInputFromBefore_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("after");
        QTest::newRow("Y a tenth of a second later") << QList<QKeyCombination>{Qt::Key_Y};
        QTest::newRow("Tab to Yes and Space") << QList<QKeyCombination>{Qt::Key_Tab, Qt::Key_Space};
        QTest::newRow("Return again") << QList<QKeyCombination>{Qt::Key_Left, Qt::Key_Return};
    }

    void aQuestionThatADialogAsksKeepsInputFromBefore()
    {
        QFETCH(QList<QKeyCombination>, after);
        const WorkingFolder here; // where the dialog offers to save, as t1212.orvane
        QFile lastYears(here.filePath("t1212.orvane"));
        QVERIFY(lastYears.open(QIODevice::WriteOnly));
        lastYears.write("last year's");
        lastYears.close();
        typeInto(edit("fld_1"), "900");
        tab();
        QStringList seen;
        answers.emplace_back([&after, &seen](QWidget* dialog) {
            QVERIFY(qobject_cast<QFileDialog*>(dialog));
            letPass(readingTime + 100ms);
            Typist typist;
            QList<int> times;
            for (int key = 1; key <= after.size(); ++key)
                times << key * 100;
            // Once the keyboard was still, a key right after the answer was meant for the question too, and types nothing into the
            // name that comes back in front.
            const int answering = times.back() + static_cast<int>(readingTime.count()) + 200;
            // The question of replacing runs within the Return that accepts the file dialog, so it is answered from a timer.
            QTimer::singleShot(0, dialog, [&typist, &times, &after, &seen, answering, dialog] {
                typist.typeIn(times, after);
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                seen << (box && box->isVisible() && noneIsDown(*box) ? box->text() : QString("no question"));
                typist.at(answering);
                if (box)
                    click(box->button(QMessageBox::No));
                dialog->activateWindow(); // as the window system gives it the keyboard back
            });
            typist.typeIn({0}, {Qt::Key_Return}); // which asks, within
            typist.typeIn({answering + 100}, {Qt::Key_Y});
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->findChild<QLineEdit*>("fileNameEdit")->text(), "t1212.orvane");
            click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
        });
        shortcut(Qt::Key_S, Qt::ShiftModifier);
        QVERIFY(answers.empty());
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.front().contains("already exists"), qPrintable(seen.front()));
        QVERIFY(lastYears.open(QIODevice::ReadOnly));
        QCOMPARE(lastYears.readAll(), "last year's");
    }

    // As a dialog closes the keyboard goes back to the entry that had it, where the window manager would give it to no window, and
    // the page stays where it was: an entry that the view's bottom edge cuts, as the wheel may leave one, is not brought into sight.
    void theKeyboardGoesBackToItsEntryAsADialogCloses()
    {
        const WorkingFolder here;
        const QString taken = here.filePath("taken.orvane");
        QFile lastYears(taken);
        QVERIFY(lastYears.open(QIODevice::WriteOnly));
        lastYears.close();
        pick("t1135");
        auto* area = qobject_cast<QScrollArea*>(currentPage());
        QScrollBar* bar = area->verticalScrollBar();
        bar->setValue(bar->maximum() / 3);
        QWidget* low = entriesInSight().constLast();
        const int cut = 6;
        bar->setValue(low->mapTo(area->widget(), QPoint(0, low->height() - cut)).y() - area->viewport()->height());
        const int scrolled = bar->value();
        QTest::mouseClick(low, Qt::LeftButton, {}, {4, (low->height() - cut) / 2});
        QCOMPARE(QApplication::focusWidget(), low);
        const auto keyboardIsBack = [&](const char* after) {
            QTRY_VERIFY2(window->isActiveWindow(), after); // which the window system tells in its own time
            QVERIFY2(QApplication::focusWidget() == low, qPrintable(after + (": " + describe(QApplication::focusWidget()))));
            QVERIFY2(bar->value() == scrolled, after);
        };

        // The file dialog asks whether to replace the file within the click that accepts it, and both go at once.
        QString asked;
        answers.emplace_back([&](QWidget* dialog) {
            QTimer::singleShot(0, dialog, [&asked] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                asked = box->text();
                click(box->button(QMessageBox::Yes));
            });
            choose(dialog, taken);
        });
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(answers.empty());
        QVERIFY2(asked.contains("already exists"), qPrintable(asked));
        QVERIFY(QFileInfo(taken).size() > 0); // replaced
        keyboardIsBack("Save As onto a file that is there");

        typeInto(low, "7");
        QTest::mouseClick(low, Qt::LeftButton, {}, {4, (low->height() - cut) / 2});
        bar->setValue(scrolled);
        willPress(QMessageBox::Cancel);
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(answers.empty());
        keyboardIsBack("a question answered Cancel");
    }

    // 1fef8db's requests took any text for a masked number. What the edits cannot show of such a file is marked and named, with what
    // it holds, and the file keeps it; the filing output shows it too.
    void whatTheEditsCannotShowOfAFileIsNamed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("editors");
        QTest::addColumn<QString>("filed");
        // The pages' disabled copies of the panel's numbers are not entries, and are not named.
        QTest::newRow("t185") << "longest-t185-1fef8db" << QStringList{"supplied_fld_SIN", "fld_pad_bank", "fld_pad_branch", "fld_pad_acct"}
                              << "<InstitutionNumber>ΩΩΩ</InstitutionNumber>";
        QTest::newRow("t1013") << "longest-t1013-1fef8db" << QStringList{"supplied_fld_ID", "supplied_fld_HomePhone", "fld_WorkPhone"}
                               << "<tris:SIN>" + QString(20, u'Ω') + "</tris:SIN>";
    }

    void whatTheEditsCannotShowOfAFileIsNamed()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, editors);
        QVERIFY_THROWS_NO_EXCEPTION(openFixture(file));
        const QString status = window->statusBar()->currentMessage();
        QVERIFY2(status.startsWith(QString("%1 entries cannot show what they hold — ").arg(editors.size())), qPrintable(status));
        QCOMPARE(window->findChild<FormView*>()->refusals().size(), editors.size());
        QVERIFY(window->findChild<FormView*>()->entriesNotAsTyped().isEmpty()); // nothing was typed, so leaving loses nothing
        for (const QString& name : editors) {
            QVERIFY2(edit(name)->accessibleDescription().startsWith("It holds \"ΩΩΩ"), qPrintable(name));
            QVERIFY2(edit(name)->accessibleDescription().contains("which it cannot show"), qPrintable(name));
        }
        for (QLineEdit* copy : window->findChildren<QLineEdit*>()) {
            if (!takesEntries(*copy))
                QVERIFY2(!isMarked(copy), qPrintable(copy->objectName()));
        }
        QFETCH(QString, filed);
        QVERIFY2(output().contains(filed), qPrintable(output()));

        window->findChild<FormView*>()->startNewYear(); // which keeps these texts, and so their marks
        QCOMPARE(window->findChild<FormView*>()->refusals().size(), editors.size());
        QVERIFY(edit(editors.first())->accessibleDescription().startsWith("It holds \"ΩΩΩ"));

        // A refused entry beside them is counted apart, and it alone is listed when leaving asks.
        typeInto(edit(editors.last()), "5O");
        tab();
        QVERIFY2(window->statusBar()->currentMessage().startsWith(
                     QString("1 entry is not as typed, %1 cannot show what they hold — ").arg(editors.size() - 1)),
                 qPrintable(window->statusBar()->currentMessage()));
        willPress(QMessageBox::Cancel);
        QVERIFY(!window->close());
        QVERIFY2(lastMessage.contains("1 entry is not as typed:\n"), qPrintable(lastMessage));
        QVERIFY2(!lastMessage.contains("ΩΩΩ"), qPrintable(lastMessage));
        activate();
        QVERIFY(answers.empty());
    }

    // b20890b's requests took any integer for a choice. A question's answer that no button gives, or a province past the list, is kept
    // and marked, with the number that the field holds, until a choice replaces it; nothing is chosen meanwhile.
    void aChoiceThatTheWindowCannotShowIsMarkedUntilChosen()
    {
        FormView* view = nullptr;
        QVERIFY_THROWS_NO_EXCEPTION(view = openFixture("t1044-choices-out-of-range-b20890b"));
        auto* province = window->findChild<QComboBox*>("fld_province");
        auto* yes = window->findChild<QAbstractButton*>("fld_is_final_0");
        const auto held = [view](const char* name) { return valueOf<int>(*view->driver().form().findField(name)); };
        const auto named = [view] { return refusalLines(*view); };
        QVERIFY2(window->statusBar()->currentMessage().startsWith("2 entries cannot show what they hold — "),
                 qPrintable(window->statusBar()->currentMessage()));
        QCOMPARE(named(), (QStringList{"Is this the final return to be filed by this organization: It holds 7, which none of its buttons "
                                       "stands for. A choice replaces it.",
                                       "Page 1, Province: It holds 99, which is no item of its list. A choice replaces it."}));
        QVERIFY(view->entriesNotAsTyped().isEmpty()); // nothing was typed, so leaving loses nothing
        QCOMPARE(province->currentText(), QString());
        QVERIFY(!yes->group()->checkedButton());
        QVERIFY(isMarked(province) && isMarked(yes) && isMarked(window->findChild<QWidget*>("fld_is_final_1")));
        QCOMPARE(held("fld_province"), 99);
        QCOMPARE(held("fld_is_final"), 7);

        view->startNewYear(); // which keeps choices, and so their marks
        QCOMPARE(named().size(), 2);

        click(window->findChild<QWidget*>("fld_is_final_1"));
        QCOMPARE(held("fld_is_final"), 1);
        QVERIFY(!isMarked(yes) && !isMarked(window->findChild<QWidget*>("fld_is_final_1")));
        QCOMPARE(yes->accessibleDescription(), "Is this the final return to be filed by this organization?");
        province->setFocus();
        QTest::keyClick(province, Qt::Key_Down); // from no item to the first
        QCOMPARE(held("fld_province"), 0);
        QVERIFY(!isMarked(province));
        QCOMPARE(named(), QStringList());
    }

    // 0572a74's requests took any integer for T1172's supplied province. The panel keeps it and marks it, as a page marks its own
    // lists, until a choice replaces it.
    void aSuppliedChoiceThatThePanelCannotShowIsMarkedUntilChosen()
    {
        FormView* view = nullptr;
        QVERIFY_THROWS_NO_EXCEPTION(view = openFixture("t1172-province-out-of-range-0572a74"));
        auto* province = window->findChild<QComboBox*>("supplied_m_iProv");
        const auto held = [view] { return view->driver().hostValues().value("m_iProv"); };
        const auto named = [view] { return refusalLines(*view); };
        QCOMPARE(named(), QStringList{"Supplied values, Province of residence on December 31: It holds 99, which is no item of its list. "
                                      "A choice replaces it."});
        QCOMPARE(province->currentText(), QString());
        QVERIFY(isMarked(province));
        QCOMPARE(held(), 99);

        view->startNewYear();
        QCOMPARE(held(), 99);
        QCOMPARE(named().size(), 1);

        province->setFocus();
        QTest::keyClick(province, Qt::Key_Down); // from no item to the first
        QCOMPARE(held(), 0);
        QVERIFY(!isMarked(province));
        QCOMPARE(named(), QStringList());
    }

    // A file may hold a supplied number past the range that an entry takes. The panel marks it as it marks a list's value, and keeps it
    // until an entry replaces it: a refused entry leaves it, and the refusal's own mark, which leaving asks about.
    void aSuppliedNumberPastItsRangeIsMarkedUntilReplaced()
    {
        FormView* view = nullptr;
        QVERIFY_THROWS_NO_EXCEPTION(view = openFixture("t183-sequence-out-of-range-f875454"));
        QLineEdit* sequence = edit("supplied_m_nDCNSequence");
        const auto held = [view] { return view->driver().hostValues().value("m_nDCNSequence"); };
        const QString holds = "Supplied values, Sequence number for Auto DCN(3): It holds 5000, which is not an integer from 0 to 999. "
                              "An entry replaces it.";
        QCOMPARE(refusalLines(*view), QStringList{holds});
        QVERIFY2(window->statusBar()->currentMessage().startsWith("1 entry cannot show what it holds — "),
                 qPrintable(window->statusBar()->currentMessage()));
        QVERIFY(view->entriesNotAsTyped().isEmpty());
        QCOMPARE(sequence->text(), "5,000");
        QVERIFY(isMarked(sequence));

        view->startNewYear();
        QCOMPARE(held(), 5000);
        QCOMPARE(refusalLines(*view), QStringList{holds});

        const auto enter = [sequence](const char* typed) {
            sequence->setFocus();
            sequence->selectAll();
            QTest::keyClicks(sequence, typed);
            tab();
        };
        enter("6000");
        QCOMPARE(held(), 5000);
        QCOMPARE(refusalLines(*view),
                 QStringList{"Supplied values, Sequence number for Auto DCN(3): \"6000\" was not taken. Type an integer "
                             "from 0 to 999. It holds 5000, which is not an integer from 0 to 999. An entry replaces it."});
        QCOMPARE(view->entriesNotAsTyped().size(), 1);
        edit("supplied_m_strExemptEfilerNumber")->setFocus(); // an entry elsewhere refreshes the panel, which leaves the refusal
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), "1");
        tab();
        QCOMPARE(view->entriesNotAsTyped().size(), 1);

        enter("7");
        QCOMPARE(held(), 7);
        QVERIFY(!isMarked(sequence));
        QCOMPARE(refusalLines(*view), QStringList());
    }

    // 1fef8db took a host text longer than the panel's edit can hold. The panel says what it keeps, and only an entry replaces it.
    void aHostTextLongerThanThePanelsEditIsKeptUntilReplaced()
    {
        QVERIFY_THROWS_NO_EXCEPTION(openFixture("t183-long-host-text-1fef8db"));
        QLineEdit* exempt = edit("supplied_m_strExemptEfilerNumber");
        const auto held = [this] { return window->findChild<FormView*>()->driver().hostValues()["m_strExemptEfilerNumber"].toString(); };
        const auto status = [this] { return window->statusBar()->currentMessage(); };
        QCOMPARE(exempt->text(), QString(32767, u'Q'));
        QVERIFY2(
            exempt->accessibleDescription().endsWith(", of 40000 characters, and shows only the first 32767. An entry replaces them all."),
            qPrintable(exempt->accessibleDescription()));

        const auto typeAtTheEnd = [exempt](Qt::Key key) {
            exempt->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(exempt, Qt::Key_End);
            QTest::keyClick(exempt, key);
            tab();
        };
        typeAtTheEnd(Qt::Key_Z);
        QCOMPARE(held(), QString(40000, u'Q'));
        QVERIFY2(status().contains("It takes at most 32767 characters, and what was typed past them was not taken. It holds"),
                 qPrintable(status()));

        typeAtTheEnd(Qt::Key_Backspace);
        QCOMPARE(held(), QString(32766, u'Q'));
        QVERIFY2(status().contains("It held 40000 characters and showed only the first 32767: the entry has replaced them all."),
                 qPrintable(status()));
    }

    void opensNoLargerThanTheScreen()
    {
        const QSize room = window->screen()->availableSize();
        QCOMPARE(window->frameSize().boundedTo(room), window->frameSize());
    }

    void leavingUnsavedWorkAsksFirst()
    {
        for (const char* typed : {"9 00", "900"}) {
            typeInto(edit("fld_1"), typed);
            willPress(QMessageBox::Cancel);
            QVERIFY(!window->close());
            activate();
        }

        willPress(QMessageBox::Cancel);
        pick("t5004");
        QVERIFY(chosenTitle().startsWith("T1212"));
        QCOMPARE(edit("fld_65220")->text(), "900.00");

        willPress(QMessageBox::Save);
        willChoose(directory.filePath("kept.orvane"));
        shortcut(Qt::Key_N);
        QCOMPARE(edit("fld_1")->text(), "");
        std::unique_ptr<Driver> saved;
        QVERIFY_THROWS_NO_EXCEPTION(saved = loadForm(directory.filePath("kept.orvane")).driver);
        COMPARE_AMOUNT(amountOf(saved->form(), "fld_1"), 900);

        typeInto(edit("fld_1"), "5");
        willPress(QMessageBox::Discard);
        pick("t5004");
        QVERIFY(edit("fld_amount_10"));
    }

    void failedOpenOrSaveLosesNothing()
    {
        QFile foreign(directory.filePath("foreign.orvane"));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        typeInto(edit("fld_1"), "900");
        willPress(QMessageBox::Discard);
        willChoose(foreign.fileName());
        willPress(QMessageBox::Ok);
        shortcut(Qt::Key_O);
        QVERIFY(lastMessage.contains("foreign.orvane: it is not an Orvane form file"));
        QCOMPARE(edit("fld_1")->text(), "900"); // stored, and shown as typed while the edit has the focus

        QVERIFY(QDir(directory.path()).mkdir("brief"));
        willChoose(directory.filePath("brief/a.orvane"));
        shortcut(Qt::Key_S, Qt::ShiftModifier);
        QVERIFY(QDir(directory.filePath("brief")).removeRecursively());
        typeInto(edit("fld_1"), "901");
        willPress(QMessageBox::Save);
        willPress(QMessageBox::Ok);
        QVERIFY(!window->close());
        QVERIFY(lastMessage.startsWith("Cannot save"));
    }

private:
    /// How another program changes the file that the window opened or saved.
    enum class Outside { LeavesIt, RenamesOverIt, WritesIntoIt, WritesIntoItAsASaveHereEnds, ResizesItAtItsTime, RemovesIt, MountsItAgain };
    /// How the window saves then.
    enum class Saving { Save, SaveAsTheSameName, SaveAsAnotherName, SaveAsAnotherFile, Leave };
    /// What the question is answered with, where there is one.
    enum class Answer { NoQuestion, SaveOverIt, Escape, Return };

private slots:

    // The window knows the file that it opened or last saved, to the nanosecond of its last change. A save to that name that finds
    // another file there, or that one written, asks first, however alike they look: the file renamed over it has its size and time,
    // and the one written in place its size, and a time in the same second, also as a save here ends, or another size at the very
    // time that it had. Cancel, which Return presses too, keeps the other version and the work. A file that is gone, or the window's
    // own last save, is saved at once, and so is one under another name: over another file, the file dialog's question alone asks.
    // Where inode numbers do not outlive a mount, as on an exFAT stick, the file is known by its size and time alone: the stick
    // mounted again asks nothing, and nor does another file of that size and time renamed over it, while another size asks.
    void aSaveAsksBeforeWritingOverAChangeFromOutside_data()
    {
        QTest::addColumn<Outside>("outside");
        QTest::addColumn<bool>("savedFirst"); ///< saved here, and entered again, before the other program comes
        QTest::addColumn<Saving>("saving");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("onAStick"); ///< an exFAT stick through FUSE, whose inode numbers do not outlive a mount
        QTest::newRow("renamed over, saved over it") << Outside::RenamesOverIt << false << Saving::Save << Answer::SaveOverIt << false;
        QTest::newRow("renamed over, Escape") << Outside::RenamesOverIt << false << Saving::Save << Answer::Escape << false;
        QTest::newRow("written in place, saved over it") << Outside::WritesIntoIt << false << Saving::Save << Answer::SaveOverIt << false;
        QTest::newRow("written in place, Return") << Outside::WritesIntoIt << false << Saving::Save << Answer::Return << false;
        QTest::newRow("another size at its time, Escape")
            << Outside::ResizesItAtItsTime << false << Saving::Save << Answer::Escape << false;
        QTest::newRow("renamed over after a save here, Escape")
            << Outside::RenamesOverIt << true << Saving::Save << Answer::Escape << false;
        QTest::newRow("written in place as a save here ends, Escape")
            << Outside::WritesIntoItAsASaveHereEnds << true << Saving::Save << Answer::Escape << false;
        QTest::newRow("the window's own save") << Outside::LeavesIt << true << Saving::Save << Answer::NoQuestion << false;
        QTest::newRow("gone") << Outside::RemovesIt << false << Saving::Save << Answer::NoQuestion << false;
        QTest::newRow("Save As the same name, Escape")
            << Outside::WritesIntoIt << false << Saving::SaveAsTheSameName << Answer::Escape << false;
        QTest::newRow("Save As another name") << Outside::RenamesOverIt << false << Saving::SaveAsAnotherName << Answer::NoQuestion
                                              << false;
        QTest::newRow("Save As another file") << Outside::WritesIntoIt << false << Saving::SaveAsAnotherFile << Answer::NoQuestion << false;
        QTest::newRow("leaving, Save, Escape") << Outside::RenamesOverIt << false << Saving::Leave << Answer::Escape << false;
        QTest::newRow("on a stick, mounted again") << Outside::MountsItAgain << true << Saving::Save << Answer::NoQuestion << true;
        QTest::newRow("on a stick, renamed over") << Outside::RenamesOverIt << false << Saving::Save << Answer::NoQuestion << true;
        QTest::newRow("on a stick, another size at its time, Escape")
            << Outside::ResizesItAtItsTime << false << Saving::Save << Answer::Escape << true;
    }

    void aSaveAsksBeforeWritingOverAChangeFromOutside()
    {
        QFETCH(Outside, outside);
        QFETCH(bool, savedFirst);
        QFETCH(Saving, saving);
        QFETCH(Answer, answer);
        QFETCH(bool, onAStick);
        const bool cancelled = answer == Answer::Escape || answer == Answer::Return;
        const auto contentOf = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const auto modified = [](const QString& path) {
            struct stat status = {};
            ::stat(QFile::encodeName(path).constData(), &status);
            return status.st_mtim;
        };
        const auto setModified = [](const QString& path, timespec time) {
            const timespec times[]{time, time};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        };
        const WorkingFolder here; // of its own, since Save As leaves its folder for the next test's file dialog to start in
        std::optional<ExfatStick> stick;
        if (onAStick && !stick.emplace().missing().isEmpty())
            QSKIP(qPrintable(stick->missing()));
        const QDir folder(onAStick ? stick->path() : here.path());
        const QString path = folder.filePath("shared.orvane");
        QVERIFY_THROWS_NO_EXCEPTION(saveForm(*findForm("t1212")->create(), path));
        const timespec opened{1'767'225'600, 100'000'000};
        setModified(path, opened);
        // Another program's bytes in the file's place, of its size, at a time after it was last written.
        const auto writeInto = [&] {
            const timespec written = modified(path);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            const QByteArray others(file.size(), 'o');
            QVERIFY(file.write(others) == others.size());
            file.close();
            setModified(path, {written.tv_sec, written.tv_nsec + 1000});
        };
        willChoose(path);
        shortcut(Qt::Key_O);
        typeInto(edit("fld_1"), "900");
        if (savedFirst) {
            if (outside == Outside::WritesIntoItAsASaveHereEnds)
                asAFolderSyncs = writeInto;
            shortcut(Qt::Key_S);
            QVERIFY(!asAFolderSyncs);
            typeInto(edit("fld_1"), "901");
        }

        const QByteArray inPlace = contentOf(path);
        const QByteArray others(inPlace.size() + (outside == Outside::ResizesItAtItsTime ? 1 : 0), 'o');
        switch (outside) {
        case Outside::LeavesIt: break;
        case Outside::RenamesOverIt: {
            QFile other(folder.filePath("other"));
            QVERIFY(other.open(QIODevice::WriteOnly) && other.write(others) == others.size());
            other.close();
            setModified(other.fileName(), modified(path));
            QCOMPARE(::rename(QFile::encodeName(other.fileName()).constData(), QFile::encodeName(path).constData()), 0);
            break;
        }
        case Outside::WritesIntoIt: writeInto(); break;
        case Outside::WritesIntoItAsASaveHereEnds: break;
        case Outside::ResizesItAtItsTime: {
            const timespec written = modified(path);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(others) == others.size());
            file.close();
            setModified(path, written);
            break;
        }
        case Outside::RemovesIt: QVERIFY(QFile::remove(path)); break;
        case Outside::MountsItAgain: QVERIFY(stick->mountedAgain()); break;
        }

        if (saving == Saving::Leave)
            willPress(QMessageBox::Save);
        const bool another = saving == Saving::SaveAsAnotherName || saving == Saving::SaveAsAnotherFile;
        const QString target = another ? here.filePath("mine.orvane") : path;
        if (saving == Saving::SaveAsAnotherName)
            willChoose(target);
        if (saving == Saving::SaveAsAnotherFile) {
            QFile mine(target);
            QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("mine") == 4);
        }
        if (saving == Saving::SaveAsTheSameName || saving == Saving::SaveAsAnotherFile) {
            answers.emplace_back([this, target](QWidget* dialog) {
                // The file dialog's own question, whether to replace the file, runs within the click that accepts it.
                QTimer::singleShot(0, dialog, [this] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    QVERIFY(box);
                    lastMessage = box->text();
                    click(box->button(QMessageBox::Yes));
                });
                choose(dialog, target);
            });
        }
        if (answer != Answer::NoQuestion) {
            answers.emplace_back([this, answer](QWidget* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                QVERIFY(box);
                lastMessage = box->text() + u'\n' + box->informativeText();
                if (answer == Answer::SaveOverIt)
                    return click(box->button(QMessageBox::Save));
                const Typist typist;
                typist.typeIn({static_cast<int>(readingTime.count()) + 100}, {answer == Answer::Escape ? Qt::Key_Escape : Qt::Key_Return});
            });
        }
        switch (saving) {
        case Saving::Save: shortcut(Qt::Key_S); break;
        case Saving::SaveAsTheSameName:
        case Saving::SaveAsAnotherName:
        case Saving::SaveAsAnotherFile: shortcut(Qt::Key_S, Qt::ShiftModifier); break;
        case Saving::Leave: QCOMPARE(window->close(), !cancelled); break;
        }
        QVERIFY(answers.empty());

        const double entered = savedFirst ? 901 : 900;
        if (answer != Answer::NoQuestion)
            QVERIFY2(lastMessage.startsWith('/') && lastMessage.endsWith("/shared.orvane changed on disk since it was opened or last "
                                                                         "saved here.\nSaving over it loses the version on disk."),
                     qPrintable(lastMessage));
        if (cancelled) {
            QCOMPARE(contentOf(path), others);
            QVERIFY(window->isWindowModified());
            COMPARE_AMOUNT(amountOf(window->findChild<FormView*>()->driver().form(), "fld_1"), entered);
            return;
        }
        std::unique_ptr<Driver> saved;
        QVERIFY_THROWS_NO_EXCEPTION(saved = loadForm(target).driver);
        COMPARE_AMOUNT(amountOf(saved->form(), "fld_1"), entered);
        QVERIFY(!window->isWindowModified());
        if (another)
            QCOMPARE(contentOf(path), others);
        if (saving == Saving::SaveAsAnotherFile)
            QCOMPARE(lastMessage, "mine.orvane already exists.\nDo you want to replace it?");
    }

    // The command line's file opens as the version read, so that Save writes over it at once; a form's name opens a new form, which
    // Save names first. Both come through `windowFor`, as at the program's start.
    void theCommandLinesFileSavesAtOnce_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("named"); ///< that Save asks for a name
        QTest::newRow("a saved file") << "named.orvane" << false;
        QTest::newRow("a form's name") << "t1212" << true;
    }

    void theCommandLinesFileSavesAtOnce()
    {
        QFETCH(QString, argument);
        QFETCH(bool, named);
        const WorkingFolder here; // where a path as typed on the command line leads, and where Save As leaves its dialog
        QVERIFY_THROWS_NO_EXCEPTION(saveForm(*findForm("t1212")->create(), "named.orvane"));
        QVERIFY_THROWS_NO_EXCEPTION(window = windowFor(argument));
        window->show();
        activate();
        typeInto(edit("fld_1"), "900");
        const QString saved = here.filePath(named ? "chosen.orvane" : "named.orvane");
        if (named)
            willChoose(saved);
        shortcut(Qt::Key_S);
        QVERIFY(answers.empty());
        QVERIFY(!window->isWindowModified());
        std::unique_ptr<Driver> reopened;
        QVERIFY_THROWS_NO_EXCEPTION(reopened = loadForm(saved).driver);
        COMPARE_AMOUNT(amountOf(reopened->form(), "fld_1"), 900);
    }

    // Open takes ordinary files alone, and refuses anything else at once by its kind, without opening it: a writer that waits for the
    // pipe's reader waits on. (A window that waited on the pipe would let the writer on, and go on itself: this fails, and hangs not.)
    // The entries are in a folder of their own, since the file dialog takes none of them by name in the folder that it lists.
    void openRefusesWhatIsNoOrdinaryFileAtOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("pipe that nobody writes") << "kinds/pipe";
        QTest::newRow("socket") << "kinds/socket";
        QTest::newRow("device") << "/dev/null";
    }

    void openRefusesWhatIsNoOrdinaryFileAtOnce()
    {
        QFETCH(QString, path);
        const WorkingFolder folder;
        QVERIFY(QDir().mkdir("kinds") && ::mkfifo("kinds/pipe", S_IRUSR | S_IWUSR) == 0 && makeSocket("kinds/socket"));
        std::atomic<bool> letOn = false;
        std::thread writer([&letOn] {
            if (const int pipe = ::open("kinds/pipe", O_WRONLY | O_CLOEXEC); pipe >= 0)
                ::close(pipe);
            letOn = true;
        });
        willChoose(QFileInfo(path).absoluteFilePath());
        willPress(QMessageBox::Ok);
        shortcut(Qt::Key_O);
        const bool letOnByTheWindow = letOn;
        ::close(::open("kinds/pipe", O_RDONLY | O_NONBLOCK | O_CLOEXEC)); // a reader for a moment, which lets the writer go
        writer.join();
        QVERIFY2(lastMessage.startsWith("Cannot open /") &&
                     lastMessage.endsWith('/' + QFileInfo(path).fileName() + ": it is not an ordinary file.\n"),
                 qPrintable(lastMessage));
        QVERIFY(!letOnByTheWindow);
    }

    // What a file names goes into the message quoted, and does not cut off the reason.
    void aDamagedFileSaysWhy()
    {
        const auto driver = findForm("t1212")->create();
        QFile damaged(directory.filePath("named.orvane"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(sealed(driver->form().formNumber(), withField(stored(driver->form()), QByteArray("\0\x1b[2J", 5), CField::Kind{99})));
        damaged.close();
        willChoose(damaged.fileName());
        willPress(QMessageBox::Ok);
        shortcut(Qt::Key_O);
        QVERIFY2(lastMessage.contains("named.orvane: it is damaged: \"\\u0000\\u001b[2J\" is stored as an unknown kind, 99."),
                 qPrintable(lastMessage));
    }

    // A box names the file as the batch does, in short from its start and its end: quoted here, where a blank ends the name, and where
    // a backslash stands in it.
    void aBoxNamesTheFileAsGiven()
    {
        QFile foreign(directory.filePath("trail "));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        willChoose(foreign.fileName());
        willPress(QMessageBox::Ok);
        shortcut(Qt::Key_O);
        QVERIFY2(lastMessage.startsWith("Cannot open \"/") && lastMessage.endsWith("/trail \": it is not an Orvane form file.\n"),
                 qPrintable(lastMessage));

        QVERIFY(QDir(directory.path()).mkdir("a\\b"));
        willChoose(directory.filePath("a\\b/a.orvane"));
        shortcut(Qt::Key_S, Qt::ShiftModifier);
        QVERIFY(QDir(directory.filePath("a\\b")).removeRecursively());
        willPress(QMessageBox::Ok);
        shortcut(Qt::Key_S);
        QVERIFY2(lastMessage.startsWith("Cannot save \"/") && lastMessage.endsWith("/a\\\\b/a.orvane\": No such file or directory.\n"),
                 qPrintable(lastMessage));
    }

    void newYearLeavesLastYearsFileAlone()
    {
        typeInto(edit("fld_1"), "900");
        typeInto(edit("fld_65210"), "400");
        willChoose(directory.filePath("last.orvane"));
        shortcut(Qt::Key_S);
        shortcut(Qt::Key_N, Qt::ShiftModifier);
        QCOMPARE(edit("fld_1")->text(), "500.00");

        willChoose(directory.filePath("next.orvane"));
        shortcut(Qt::Key_S);
        std::unique_ptr<Driver> saved;
        QVERIFY_THROWS_NO_EXCEPTION(saved = loadForm(directory.filePath("last.orvane")).driver);
        COMPARE_AMOUNT(amountOf(saved->form(), "fld_1"), 900);
    }
};

/// Every function runs without a listener on the accessibility bus, and those in which a dialog showed run again with one, which
/// changes only what a dialog does with its keys.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    int failed = 0;
    QStringList dialogsShown;
    {
        TestWindow alone; // gone before the next one starts, as each answers every dialog that shows
        failed = QTest::qExec(&alone, argc, argv);
        dialogsShown = alone.dialogsShown;
    }
    if (dialogsShown.isEmpty())
        return failed;
    QStringList arguments; // the options given, and of the functions named those in which a dialog showed
    bool named = false;
    for (const QString& argument : QApplication::arguments()) {
        const QString function = argument.section(u':', 0, 0);
        if (TestWindow::staticMetaObject.indexOfMethod(qPrintable(function + "()")) < 0)
            arguments << argument;
        else if (named = true; dialogsShown.contains(function))
            arguments << argument;
    }
    if (!named)
        arguments << dialogsShown;
    TestWindow listened(true);
    return failed | QTest::qExec(&listened, arguments);
}

#include "tst_window.moc"
