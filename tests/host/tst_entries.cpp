// The figures depend on the entries alone, and the window says when an entry does not stand.

#include <framework/Widgets.h>
#include <host/Batch.h>
#include <host/Catalogue.h>
#include <host/FormFile.h>
#include <host/FormView.h>
#include <host/MainWindow.h>
#include <host/Wording.h>
#include <tests/support/SampleForm.h>
#include <tests/support/Support.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using Entry = std::pair<QString, QJsonValue>;
using Steps = QList<Entry>;

/// The window with one form, used by keys and clicks. A text is typed as it is, whatever the kind of its edit.
class Window
{
public:
    // The window takes over the new driver. The name has to be one that the catalogue knows, as
    // the result of findForm is used unchecked.
    explicit Window(const QString& form) : m_window(std::make_unique<MainWindow>(findForm(form)->create())) {}

    /// In the panel, or else on a page.
    QObject* editorOf(const QString& name) const
    {
        // The panel's edit wins where both exist, so a step for such a name goes to the panel. A
        // name with neither gives null, which enter() reports.
        auto* supplied = m_window->findChild<QObject*>("supplied_" + name);
        return supplied ? supplied : m_window->findChild<QObject*>(name);
    }

    // The kind of the editor decides how the value is used: a button's id, a tick, the value of a
    // list's item, or text. A failed check leaves this function only, so the caller still goes on
    // to its next step.
    void enter(const Entry& entry)
    {
        const auto& [name, value] = entry;
        QObject* editor = editorOf(name);
        QVERIFY2(editor, qPrintable(name));
        // This has to be asked before the cast to QWidget below, because a QButtonGroup is a
        // QObject but no widget.
        if (auto* group = qobject_cast<QButtonGroup*>(editor)) {
            click(group->button(value.toInt()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(editor)) {
            // A disabled button ignores clicks, so its state is set directly. An enabled one is
            // clicked only if its state differs, as a click on a box that is already ticked would
            // clear it. A plain push button is never checked, so true presses it.
            if (!button->isEnabled())
                button->setChecked(value.toBool()); // T183's, which its dialogs set
            else if (button->isChecked() != value.toBool())
                click(button);
        } else if (auto* list = qobject_cast<CT1ComboBox*>(editor)) {
            // The value is turned into a row by itemOf, and Return in the open list makes the
            // choice as a person would, instead of setting the index from code.
            list->showPopup();
            list->view()->setCurrentIndex(list->model()->index(list->itemOf(value.toInt()), 0));
            QTest::keyClick(list->view(), Qt::Key_Return);
        } else {
            auto* edit = static_cast<QWidget*>(editor);
            if (qobject_cast<QDateTimeEdit*>(edit)) { // typed over, as a whole date replaces the one shown
                typeInto(edit, value.toString());
            } else {
                // The empty text goes first, so that the characters typed next do not join the old
                // ones.
                typeInto(edit, {});
                // Fifteen significant digits keep large amounts out of exponent form:
                // 99999999999999 is typed in full, where the default six digits would give 1e+14.
                // The characters go one by one, so the edit can refuse one in the middle of an
                // entry.
                for (const QChar character : value.isDouble() ? QString::number(value.toDouble(), 'g', 15) : value.toString())
                    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), {});
            }
            // Return ends the entry without moving the focus, so the window need not be on screen.
            // The tests that leave an edit by Tab have to show it first.
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }

    // Steps are a list and not an object because their order counts and a name may come twice, as
    // fld_8810 does with 5000 and then 50.
    void enter(const Steps& steps)
    {
        for (const Entry& entry : steps)
            enter(entry);
    }

    // The old window goes when the new one is assigned, so pointers to its editors and references
    // to its driver must not be used after this call. The editors have to be looked up again by
    // name.
    void saveAndReopen()
    {
        // The directory is deleted on return, so the file has to be loaded before this function
        // ends.
        const QTemporaryDir directory;
        saveForm(driver(), directory.filePath("form"));
        m_window = std::make_unique<MainWindow>(loadForm(directory.filePath("form")).driver);
    }

    MainWindow* operator->() const { return m_window.get(); }
    // Looked up at each call, so that it follows the window that saveAndReopen() puts in place.
    Driver& driver() const { return m_window->findChild<FormView*>()->driver(); }
    QString notice() const { return m_window->statusBar()->currentMessage(); }

private:
    std::unique_ptr<MainWindow> m_window;
};

/// A wrong entry, which can be corrected to `right`.
QJsonValue slipFor(const QJsonValue& right, const QObject* editor)
{
    // The order of these cases matters: the value of a group or a list is a number too, and has to
    // be caught before the numeric case, whose 987654 would match no button.
    if (right.isBool())
        return !right.toBool();
    if (qobject_cast<const QButtonGroup*>(editor) || qobject_cast<const QComboBox*>(editor))
        return right.toInt() == 0 ? 1 : 0;
    // An even amount such as 5000 gives 987654 and an odd one such as 31 gives -5, so both a large
    // and a negative slip occur. An amount with cents reads as 0 here and so gives 987654.
    if (right.isDouble())
        return right.toInt() % 2 == 0 ? 987'654 : -5;
    return qobject_cast<const QDateTimeEdit*>(editor) ? "2001-02-03" : "9";
}

// Fields that `expected` does not name are ignored. A name that `actual` lacks reads as undefined,
// which equals no expected value, so a missing field fails too.
void compareFields(const QJsonObject& actual, const QJsonObject& expected)
{
    for (const QString& name : expected.keys())
        QVERIFY2(actual[name] == expected[name], qPrintable(name + " is " + actual[name].toVariant().toString()));
}

} // namespace

// The tests drive a form by its editors and then compare the values stored in the form. The
// stopped clock is a member, so it holds for the whole run, and results that depend on today's
// date stay the same from day to day.
class TestEntries : public QObject
{
    Q_OBJECT

    StoppedClock clock{QDateTime({2026, 3, 4}, {10, 0})};

private slots:
    // Two rows for each form of the catalogue, so a form that is added there is tested without a
    // change here.
    void anyOrderGivesTheBatchResult_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("reversed");
        for (const CatalogueEntry& entry : catalogue()) {
            QTest::addRow("%s", entry.name) << entry.name << false;
            QTest::addRow("%s reversed", entry.name) << entry.name << true;
        }
    }

    // Enters a whole example request by hand, with a save and reopening halfway, and expects what
    // the batch makes of the same request. Then it gets each entry wrong once and corrects it,
    // which must leave no trace in the result.
    void anyOrderGivesTheBatchResult()
    {
        QFETCH(QString, form);
        QFETCH(bool, reversed);
        const QJsonObject request = exampleRequest(form);
        const QJsonObject fields = request["fields"].toObject();
        const QJsonObject host = request["host"].toObject();
        Window window(form);

        Steps steps;
        // The editors come in the order in which the window holds them. The panel's supplied_X and
        // a page's X both reduce to X, and the comparison with editorOf() keeps one of the two, so
        // a name makes one step.
        for (const QObject* editor : window->findChildren<QObject*>()) {
            const QString name = editor->objectName().remove("supplied_");
            if (const QJsonValue value = fields.contains(name) ? fields[name] : host[name];
                !value.isUndefined() && editor == window.editorOf(name))
                steps << Entry(name, value);
        }
        // Without this count, an entry of the request that has no editor would be left out
        // unnoticed.
        QCOMPARE(steps.size(), fields.size() + host.size());
        if (reversed)
            std::ranges::reverse(steps);

        // The division rounds down: of 7 steps, 3 are entered before the file is saved and 4 after
        // it is opened again.
        window.enter(steps.first(steps.size() / 2));
        window.saveAndReopen();
        window.enter(steps.sliced(steps.size() / 2));
        const QJsonObject expected = runBatch(request)["fields"].toObject();
        compareFields(valuesOf(window.driver().form()), expected);

        // The slip is worked out from the editor that is in the window now, and the right value
        // follows at once, so the other entries are in place while the wrong one is calculated.
        for (const auto& [name, value] : steps)
            window.enter(Steps{{name, slipFor(value, window.editorOf(name))}, {name, value}});
        compareFields(valuesOf(window.driver().form()), expected);
    }

    // The steps of a row run in the order given, and `expected` names just the fields that the row
    // is about.
    void entriesOutliveTheCalculation_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QJsonObject>("expected");
        // The values are streamed in the order of the columns above. Qt stores the plain C string
        // as the QString that QFETCH asks for.
        const auto row = [](const char* name, const char* form, const Steps& steps, const QJsonObject& expected) {
            QTest::newRow(name) << form << steps << expected;
        };
        row("a gain that is lowered later", "t657",
            {{"fld_FromSch3", 600'000},
             {"fld_F19900Sch3", 300'000},
             {"fld_line176S3", 200'000},
             {"fld_LineCT936", 50'000},
             {"fld_bPart3z", 0},
             {"m_sch3Line10700", 600'000}},
            {{"fld_CapGainDeduction_Final", 150'000}});
        row("an answer before the chart that allows it", "t657",
            {{"fld_Line13T2017", 200'000},
             {"fld_F19900Sch3", 100'000},
             {"fld_CapGainTo2014", 500'000},
             {"fld_26", 400'000},
             {"m_t2017Line6", 200'000},
             {"fld_bY2020_1", 0},
             {"fld_bY2020_2", 0},
             {"fld_j", 400'000}},
            {{"fld_CapGainDeduction_Final", 100'000}});
        // Item 5 is chosen before the filer type is known, and must still give its currency once
        // the type is entered.
        row("a currency before the filer type", "t1135", {{"fld_iCurrency", 5}, {"fld_ClaimType", 1}}, {{"fld_Currency", "USD"}});
        // The 1050 is the 1000 of fld_home_1 at 100 and 100 percent, plus the last 50 of fld_8810.
        // The 5000 entered before it must leave nothing behind.
        row("a line that was only ever raised", "t777s",
            {{"m_employmentIncome", 5000},
             {"fld_home_1", 1000},
             {"fld_SpacePcnt", 100},
             {"fld_TimePcnt", 100},
             {"fld_ws_method", 1},
             {"fld_8810", 5000},
             {"fld_8810", 50}},
            {{"fld_9368", 1050}});
        row("a negative refund", "rc71", {{"fld_6505_orig", -500}, {"fld_6505_orig", 1000}}, {{"fld_6505", 1000}});
        row("a claim before its tick", "sch15", {{"fld_68935", 5000}, {"fld_20805", 3000}, {"fld_20805_overwrite", true}},
            {{"fld_20805", 3000}});
        // For a while the typed 700 equals the sum of its columns. When the column goes back to 0,
        // the total must stay as the entry it is and not follow to 0.
        row("a total that its columns once gave too", "t2048",
            {{"fld_17211", 700}, {"fld_17211_Disposition1", 700}, {"fld_17211_Disposition1", 0}}, {{"fld_17211", 700}});
        // Typing back the 100 that was shown is an entry too: when fld_ln7 rises to 1000, fld_ln8
        // has to stay at 100.
        row("the amount that was shown", "sch15", {{"fld_ln7", 100}, {"fld_ln8", 900}, {"fld_ln8", 100}, {"fld_ln7", 1000}},
            {{"fld_ln8", 100}});
        // An emptied line counts as an entry of 0, so the 1000 of fld_ln7 does not fill it again.
        row("a deletion where nothing was shown", "sch15", {{"fld_ln8", 900}, {"fld_ln8", ""}, {"fld_ln7", 1000}}, {{"fld_ln8", 0}});
        row("the button that was shown", "instalment", {{"fld_PayOption", 1}, {"fld_PayOption", 0}, {"line42000", 9000}},
            {{"fld_PayOption", 0}});
        // A date is typed with slashes and stored with dashes, hence the two spellings.
        row("the item and the date that were shown", "t1135",
            {{"fld_iCurrency", 5}, {"fld_iCurrency", 0}, {"fld_todate", "2025/06/30"}, {"fld_todate", "2025/12/31"}, {"fld_ClaimType", 1}},
            {{"fld_iCurrency", 0}, {"fld_todate", "2025-12-31"}});
        row("a phone in the panel", "t1013", {{"fld_HomePhone", "613 555 0142"}}, {{"fld_HomePhone", "(613)-5550142"}});
        // The sequence number 7 is written with three digits, 007. The entry of fld_484 comes
        // after the button, to show that a later calculation keeps the number.
        row("a page's button", "t183", {{"m_nDCNSequence", 7}, {"btnT183_GEN_DOC_NUM3", true}, {"fld_484", 5}},
            {{"fld_controlnum", "ZYX007"}});
        row("an answered request", "rc59", {{"preparerRepID", "AB1"}, {"btnCOPY_REP_CONFIG1", true}, {"fld_BusiName", "Acme"}},
            {{"fld_Auth2RepID", "AB1"}});
    }

    // Only the end state is compared, as the fields may well hold other figures between the steps.
    void entriesOutliveTheCalculation()
    {
        QFETCH(QString, form);
        QFETCH(Steps, steps);
        QFETCH(QJsonObject, expected);
        Window window(form);
        window.enter(steps);
        compareFields(valuesOf(window.driver().form()), expected);
    }

    // The rows are named by their form, and T1013 keeps its SIN in fld_ID.
    void sinInGroupsIsStoredAsItsDigits_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        for (const auto& [form, field] : {std::pair{"t183", "fld_SIN"},
                                          {"t185", "fld_SIN"},
                                          {"rc71", "fld_SIN"},
                                          {"t1013", "fld_ID"},
                                          {"t1135", "fld_SIN"},
                                          {"t1172", "fld_SIN"},
                                          {"t2205", "fld_SIN"}})
            QTest::newRow(form) << form << field;
    }

    // As a person copies it from a card or a letter: typed or pasted, in groups, over the SIN that was there.
    void sinInGroupsIsStoredAsItsDigits()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        Window window(form);
        auto* edit = qobject_cast<QLineEdit*>(window->findChild<QWidget*>("supplied_" + field));
        QVERIFY(edit);
        // Reads the form and not the edit, anew at each call, so it shows what was stored after
        // the latest entry.
        const auto stored = [&] { return valuesOf(window.driver().form())[field].toString(); };

        window.enter({field, "046 454 286"});
        QCOMPARE(stored(), "046454286");
        window.enter({field, "130-692-544"});
        QCOMPARE(stored(), "130692544");

        // These are 13 characters for 9 digits. A cut to nine characters before the blanks and
        // dashes are dropped would leave six digits.
        QApplication::clipboard()->setText(" 046-454-286 ");
        window->show(); // for Tab to take the focus elsewhere
        // Focus moves only in an active window, so without this wait Tab might not end the entry.
        // The operator is called by name to get the bare pointer.
        QVERIFY(QTest::qWaitForWindowActive(window.operator->()));
        edit->setFocus();
        QTest::mouseDClick(edit, Qt::LeftButton);
        // A double click may select just a part of the text, so the whole is selected before the
        // paste replaces it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keySequence(edit, QKeySequence::Paste);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(stored(), "046454286");
        QCOMPARE(window.notice(), "");
    }

    // A paste that holds a letter, or too many digits, is no SIN: the old one stays, at once, and the notice names the paste, quoted.
    void refusedPasteLeavesThePanelsSin_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("notice");
        // Nine characters, so the length is right and the letter alone is the reason for the
        // refusal.
        QTest::newRow("t185") << "t185"
                              << "fld_SIN"
                              << "04645428A"
                              << R"("04645428A" was not taken: it holds "A")";
        QTest::newRow("t1013") << "t1013"
                               << "fld_ID"
                               << "T12345678"
                               << R"("T12345678" was not taken: it holds "T")";
        // Ten digits repeated 10,000 times make the 100000 of the notice, which shows the first
        // 40, an ellipsis and the last 16.
        QTest::newRow("t183") << "t183"
                              << "fld_SIN" << QString("1234567890").repeated(10'000)
                              << QString("1234567890").repeated(4) +
                                     "…5678901234567890\" was not taken: it has 100000 digits, and the line "
                                     "holds 9.";
    }

    void refusedPasteLeavesThePanelsSin()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        Window window(form);
        auto* edit = qobject_cast<QLineEdit*>(window->findChild<QWidget*>("supplied_" + field));
        QVERIFY(edit);
        window.enter({field, "130692544"});
        window->show(); // for Tab to take the focus elsewhere
        QVERIFY(QTest::qWaitForWindowActive(window.operator->()));

        QApplication::clipboard()->setText(pasted);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier); // over the SIN
        QTest::keySequence(edit, QKeySequence::Paste);
        // Checked before the focus leaves, as the paste has to be refused at once and not when the
        // entry ends.
        QCOMPARE(edit->text(), "130692544");
        QTest::keyClick(edit, Qt::Key_Tab);
        // The end of the entry must change neither the form nor the edit, and the notice has to
        // outlast it.
        QCOMPARE(valuesOf(window.driver().form())[field], "130692544");
        QCOMPARE(edit->text(), "130692544");
        QFETCH(QString, notice);
        QVERIFY2(window.notice().contains(notice), qPrintable(window.notice()));
    }

    // The patterns are regular expressions. Those with both ^ and $ also prove that the notice
    // holds nothing else, and "^$" asks for no notice.
    void noticeStaysUntilTheNextEntry_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("pattern");
        const auto row = [](const char* name, const char* form, const Steps& steps, const char* pattern) {
            QTest::newRow(name) << form << steps << pattern;
        };
        row("a replaced line", "rc71", {{"fld_6505_orig", 1000}, {"fld_6507", 500}},
            "^.+: You entered 500.00; the form uses 920.00.*supplied values"); // box B: 0.85 × 300 + 0.95 × 700
        row("a choice", "instalment", {{"fld_PayOption", 3}}, "Farmers and fishers.*Don't calculate");
        row("a choice in the panel", "t1135", {{"fld_Amended", true}, {"fld_FilingStatus", 1}},
            "^Supplied values, Filing status: You entered \"Filed successfully\"; the form uses \"Amended\"");
        row("an answer", "t1135", {{"fld_ClaimType", 1}, {"fld_IndividualCode", 0}}, "^.+: You entered \"1-Yes\"; the form uses nothing");
        row("a date", "t1135", {{"fld_todate", "20250630"}}, "2025/06/30.*2025/12/31");
        row("a limit in the panel", "t2048", {{"fld_ClaimPart", 10}}, "^Supplied values, Claimed for.*10.00.*0.00");
        // A blank does not group the digits of an amount: the entry is refused as a whole, and the
        // 250 before the blank is not taken by itself.
        row("no amount", "t1212", {{"fld_1", "250 000"}}, "^.+: \"250 000\" was not taken");
        // The mask takes 004 and has no room for the fourth digit, so the notice names the 2 alone
        // and not the whole entry.
        row("a number longer than its mask", "t185", {{"fld_pad_bank", "0042"}}, "\"2\" was not taken: .* 4 digits, and the line holds 3");
        row("no number in the panel", "sch15", {{"m_taxpayerAge", "3x"}},
            "^1 entry is not as typed — Supplied values, Taxpayer's age: \"3x\" was not taken. Type a whole number.$");
        row("a number past its range in the panel", "t183", {{"m_nDCNSequence", 1000}},
            "^1 entry is not as typed — Supplied values, Sequence number for Auto DCN\\(3\\): \"1000\" was not taken. Type an integer "
            "from 0 to 999.$");
        // A dozen lines of T657's charts share the caption of this panel's value.
        row("a refusal in the panel", "t657", {{"m_t2017Line6", 99999999999999.0}},
            "^1 entry is not as typed — Supplied values, Line 6 of Form T2017: \"99999999999999\" was not taken.");
        // February 2027 has 28 days, so the text has the shape of a date but names none.
        row("no date in the panel", "t185", {{"fld_pad_datetime", "2027-02-30"}},
            "^1 entry is not as typed — Supplied values, Submission date: \"2027-02-30\"");
        // No preparerRepID was entered before the button is pressed, so there is nothing to copy.
        row("no preparer", "rc59", {{"btnCOPY_REP_CONFIG1", true}}, "^Nothing was copied");
        // The same two lines as in the first row, the other way round: the replaced 500 is no
        // longer the latest entry, so its notice is gone.
        row("the next entry", "rc71", {{"fld_6507", 500}, {"fld_6505_orig", 1000}}, "^$");
        // 0.85 × 100.01 is 85.0085, which is shown as 85.01. Typing the shown figure agrees with
        // the form, although the two differ behind the second decimal.
        row("the figure as it is shown", "rc71", {{"fld_6505_orig", 100.01}, {"fld_6507", 85.01}}, "^$");
    }

    void noticeStaysUntilTheNextEntry()
    {
        QFETCH(QString, form);
        QFETCH(Steps, steps);
        QFETCH(QString, pattern);
        Window window(form);
        window.enter(steps);
        // An action sends its status text, even an empty one, to the status bar, which would wipe
        // an ordinary message. The notice has to survive that.
        window->menuBar()->actions().first()->showStatusText(window->menuBar()); // as when the menu opens
        QVERIFY2(window.notice().contains(QRegularExpression(pattern)), qPrintable(window.notice()));
    }

    // `held` is what the edit still has after `refused` is typed. Entering it again changes no
    // value, yet it must settle the refusal.
    void aRefusalIsMendedByTheValueThatTheEditHolds_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("refused");
        const auto row = [](const char* name, const char* form, const char* editor, const char* held, const char* refused) {
            QTest::newRow(name) << form << editor << held << refused;
        };
        row("an amount", "t185", "fld_pad_amount", "18400", "1.840,00");
        row("an amount in the panel", "instalment", "line42000", "9000", "1.840,00");
        row("a whole number in the panel", "sch15", "m_taxpayerAge", "31", "3x");
        // The line takes 80 characters, so the 81st is refused and the 80 before it stay.
        const QByteArray longest(80, 'a');
        row("a text, cut", "t185", "fld_pad_LegalRep", longest, longest + 'a');
        row("a text in the panel, cut", "t185", "fld_pad_code", "RESULT-CODE-TOO-LONG", "RESULT-CODE-TOO-LONG-BY-FOUR");
        row("a masked number", "t185", "fld_pad_bank", "004", "0042");
        // The tenth digit does not fit, and the first nine are the SIN that was there already.
        row("a masked number in the panel", "t183", "fld_SIN", "046454286", "0464542861");
        row("a date", "t1135", "fld_todate", "2025/06/30", "2025/02/30");
        row("a date in the panel", "t185", "fld_pad_datetime", "2027/02/01", "2027/02/30");
        row("a date and time", "rc71", "fld_ws_ESignedDate", "2026/03/04 09:05:07", "2026/02/30 09:05:07");
    }

    void aRefusalIsMendedByTheValueThatTheEditHolds()
    {
        QFETCH(QString, form);
        QFETCH(QString, editor);
        QFETCH(QString, held);
        QFETCH(QString, refused);
        Window window(form);
        window.enter(Steps{{editor, held}, {editor, refused}});
        // First makes sure that there is a refusal, as the checks below would pass without one.
        QVERIFY2(window.notice().startsWith("1 entry is not as typed"), qPrintable(window.notice()));
        window.enter({editor, held});
        QVERIFY2(!window.notice().contains("not as typed"), qPrintable(window.notice()));
        // The notice might have changed for another reason, so the view's own list of refusals has
        // to be empty too.
        QCOMPARE(window->findChild<FormView*>()->refusals().size(), 0);
    }

    // What was typed, pasted or loaded is outside text, which a notice quotes as every message does. The program's own stand whole.
    void aNoticeQuotesTheValueOfAText()
    {
        SampleForm form;
        StringLineEdit edit;
        // U+202E would turn the direction of the text after it, so it is written as an escape. The
        // cut keeps 40 characters as written and the last 16: 5O17734, two for the escaped line
        // break and 31 x make the 40.
        const struct
        {
            QString text;
            QString written;
        } texts[]{
            {"", "nothing"},
            {"12\u202E34abc", "\"12\\u202e34abc\""},
            {"5O17734\n" + QString(2000, u'x'), "\"5O17734\\n" + QString(31, u'x') + u'…' + QString(16, u'x') + '"'},
        };
        for (const auto& [text, written] : texts) {
            form.fld_text = text;
            QCOMPARE(wordingOf(&form.fld_text, &edit).written, written);
            QCOMPARE(wordingOf(&form.fld_text, &edit).value, text); // which tells two texts apart by what the cut leaves out too
        }

        CT1ComboBox list;
        // At 68 characters this is longer than the 56 that a cut text keeps, so it would show a
        // cut if choices had one.
        const QString choice = "Farmers and fishers, who pay once a year by the last day of the year";
        list.addItems({"", choice});
        form.fld_choice = 1;
        QCOMPARE(wordingOf(&form.fld_choice, &list).written, '"' + choice + '"');
    }

    // Goes through the fields of the whole catalogue whose name contains "overwrite", in either
    // case, and rolls each over in both ways.
    void newYearClearsTheOverwriteTicks()
    {
        int cleared = 0;
        for (const CatalogueEntry& entry : catalogue()) {
            const auto driver = entry.create();
            for (CField* field : driver->form().fields()) {
                if (!QString::fromStdString(field->name).contains("overwrite", Qt::CaseInsensitive))
                    continue;
                for (const bool startAfresh : {false, true}) {
                    // Set again before each roll-over, or the second would start from a tick that
                    // the first had cleared.
                    valueOf<int>(*field) = 1;
                    driver->form().ChangeToNewYearData(startAfresh);
                    // T185 is the exception: its tick must still be 1, where the others must be 0.
                    QVERIFY2(valueOf<int>(*field) == (entry.number == FORM_T185), field->name.c_str());
                }
                cleared += !valueOf<int>(*field);
            }
        }
        // Keeps the loop from passing because no name matched. A form that gains or loses such a
        // tick has to change this number.
        QCOMPARE(cleared, 7);
    }

    void newYearMakesTheNewEntries()
    {
        // Opens a request, rolls it over, calculates, and lays the host's values over those of the
        // form, so one comparison can name both kinds. Only the host values that the request gave
        // are added.
        const auto rolledOver = [](const char* form, const QJsonObject& fields, const QJsonObject& host) {
            const auto driver = openRequest({{"form", form}, {"fields", fields}, {"host", host}});
            driver->startNewYear();
            driver->calculate();
            QJsonObject values = valuesOf(driver->form());
            for (const QString& key : host.keys())
                values[key] = driver->hostValues().value(key);
            return values;
        };
        compareFields(rolledOver("sch15", {{"fld_68930", true}, {"fld_68965", true}}, {{"m_taxpayerAge", 31}}),
                      {{"fld_68930", false}, {"fld_68965", false}, {"m_taxpayerAge", 31}});
        // The amount starts again from 0 in the new year, while the province stays.
        compareFields(rolledOver("t1172", {}, {{"m_totalAIP", 9000}, {"m_iProv", 11}}), {{"m_totalAIP", 0}, {"m_iProv", 11}});
        // Of the 900 carried in, the income of 600 uses up its own amount, and 300 are left to
        // carry on.
        compareFields(rolledOver("t777s", {{"fld_AmtCarried", 900}}, {{"m_employmentIncome", 600}}), {{"fld_AmtCarried", 300}});
    }
};

// This main makes a QApplication, which the widgets need. The moc output is included below it
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestEntries)
#include "tst_entries.moc"
