// What is typed is what is kept, or else the page says so: hurried keys and clicks in the forms' own edits.

#include <framework/Conversions.h>
#include <framework/Quoting.h>
#include <framework/Widgets.h>
#include <host/Catalogue.h>
#include <tests/support/Support.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>

namespace {

// What a row expects of the page. Reported asks for exactly one refusal, whatever the field ends
// up with: "12O4" is reported and yet kept as "124".
enum Outcome { Taken, Reported };

// The line edit that shows the text: the widget itself, or the one inside a composite such as a
// date edit. It is null for a widget without one, so pass only widgets that have one.
QLineEdit* editOf(QWidget* widget)
{
    return qobject_cast<QLineEdit*>(widget) ? static_cast<QLineEdit*>(widget) : widget->findChild<QLineEdit*>();
}

/// The point in front of the character at `position`, or at the right end when the text is shorter.
QPoint pointAt(QLineEdit* edit, int position)
{
    // Starts inside the left edge at half height and moves right pixel by pixel, so the mask's
    // blanks and separators count as positions. It stops 2 pixels before the right edge, which is
    // why the scripts can write 99 for the end of the text.
    QPoint point(1, edit->height() / 2);
    while (point.x() < edit->width() - 2 && edit->cursorPositionAt(point) < position)
        ++point.rx();
    return point;
}

// QTest sends the click to the very widget it is given, so the inner edit must be the target and
// the point be in its coordinates.
void clickAt(QWidget* widget, int position)
{
    QTest::mouseClick(editOf(widget), Qt::LeftButton, {}, pointAt(editOf(widget), position));
}

void pasteFromMenu(QWidget* widget)
{
    // Asks for the menu as the menu key does. The menu opens as a popup, so sendEvent returns with
    // it still open and it can be found as the active popup.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, {5, 5}, widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A failure leaves just this function: the test is marked as failed, but perform goes on with
    // the script.
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_P);
}

/// Types the script. What stands in angle brackets is a key, as in "<End>" and "<Ctrl+A>", or one of the actions below.
void perform(QWidget* widget, const QString& script)
{
    // Splitting at ">" gives parts such as "1234<Tab": the text to type, then the action. What
    // follows the last ">" is plain text or empty and has no action. Typed text can therefore hold
    // neither bracket, and an argument no ">".
    for (const QString& part : script.split(u'>')) {
        QTest::keyClicks(widget, part.section(u'<', 0, 0));
        // The action ends at its first blank. The argument is all that follows, with further
        // blanks, tabs and breaks kept, as the paste tests need.
        const QString action = part.section(u'<', 1).section(u' ', 0, 0);
        const QString argument = part.section(u'<', 1).section(u' ', 1);
        // The clipboard is set at every part, with or without an argument, so what a cut puts
        // there does not last into the next part.
        QApplication::clipboard()->setText(argument);
        if (action == "tab-in" || action == "backtab-in") {
            // The focus reason tells Tab from a click: an edit entered by Tab selects its whole
            // text, so that what is typed next replaces it.
            widget->setFocus(action == "tab-in" ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        } else if (action == "click") {
            clickAt(widget, argument.toInt());
        } else if (action == "double-click") {
            QTest::mouseDClick(widget, Qt::LeftButton, {}, {widget->width() - 30, widget->height() / 2});
        } else if (action == "calendar") {
            // The click lands on the arrow at the right end, which opens the calendar. The digits
            // then go to whatever has the focus, asked anew for each key.
            QTest::mouseClick(widget, Qt::LeftButton, {}, {widget->width() - 6, widget->height() / 2});
            QVERIFY(QApplication::activePopupWidget());
            for (const QChar key : argument)
                QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        } else if (action == "paste") {
            QTest::keySequence(widget, QKeySequence::Paste);
        } else if (action == "menu-paste") {
            pasteFromMenu(widget);
        } else if (action == "drop") { // at the cursor, as a drag from another program
            QMimeData dragged;
            dragged.setText(argument);
            QLineEdit* edit = editOf(widget);
            const QPoint point = pointAt(edit, edit->cursorPosition());
            // Qt delivers a drop to the widget that accepted the enter event before it, so both
            // are sent, in this order and with the same data.
            QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &enter);
            QDropEvent drop(point, Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &drop);
            QVERIFY(drop.isAccepted());
        } else if (action == "compose") {
            QInputMethodEvent composed;
            // A composition brings its text without key events, so handling keys alone would miss
            // it.
            composed.setCommitString(argument);
            QApplication::sendEvent(widget, &composed);
        } else if (action == "other-window") {
            // The other window takes the activation and then hands it back, so the widget loses
            // and regains the focus by a change of window. It lives to the end of this block, when
            // the widget's own window is active again.
            QWidget other;
            other.show();
            for (QWidget* window : {&other, widget->window()}) {
                window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(window));
            }
        } else if (!action.isEmpty()) {
            QTest::keySequence(widget, QKeySequence(action));
        }
    }
}

/// Makes the rows for one field.
auto rowsFor(const char* form, const char* field)
{
    // The row name joins the field, the value before and the script, so a failure can be read
    // without the table. The lambda keeps the two pointers and not the texts, so form and field
    // should be string literals.
    return [=](const QJsonValue& before, const QString& script, const QJsonValue& after, Outcome outcome = Taken) {
        QTest::addRow("%s %s: %s", field, qPrintable(before.toVariant().toString()), qPrintable(script))
            << form << field << before << script << after << (outcome == Reported);
    };
}

// An entry into these fields is judged by its digits: separators are dropped, a digit too many is
// refused, and the result is set in the mask's form. The account holds 12 digits, the bank 3 and a
// phone 10.
void addMaskedRows()
{
    const auto account = rowsFor("t185", "fld_pad_acct");
    account("", "<tab-in>1234 5678 9012", "123456789012");
    account("", "<click 6><paste 1234 5678-9012 >", "123456789012");
    account("", "<click 6><menu-paste 1234 5678 9012>", "123456789012");
    account("", "<click 6><compose 1234 5678 9012>", "123456789012");
    // Neither Return nor a visit to another window selects the text anew: the 567 goes on behind
    // the 4.
    account("", "<tab-in>1234<Return>567", "1234567");
    account("", "<tab-in>1234<other-window>567", "1234567");
    account("123456789012", "<tab-in> 5017734", "5017734");
    account("1234", "<tab-in><End>567", "1234567");
    // Keys insert and do not overwrite: after 12345, two steps left put the 0 between 3 and 4.
    account("1234", "<click 99>5<Left><Left>0", "123045");
    account("1234", "<click 99><Backspace><Backspace>9", "129");
    account("123456", "<click 2><Del><Del>0<End>7", "120567");
    account("123456", "<click 1><Shift+Right><Shift+Right><paste 7 8 9>", "1789456");
    account("123456", "<tab-in>99<Ctrl+Z>", "123456");
    account("", "<tab-in>1234<Tab><click 99><Ctrl+Z><Ctrl+Shift+Z>", "1234"); // undo goes back to what was stored
    account("123456", "<tab-in><Ctrl+X>", "");
    account("123456789012", "<click 3>0", "123456789012", Reported);
    // 10 digits and 3 more are one too many, and no part of the paste is used.
    account("1234567890", "<click 2><paste 777>", "1234567890", Reported);
    account("123456789012", "<tab-in><paste 98765432109876>", "123456789012", Reported);
    account("123456789012", "<tab-in>9876543210987", "987654321098", Reported); // the key alone is refused, and what shows stands
    // The thirteenth digit is refused, but the entry goes on and can still be replaced: the field
    // ends with 55, and the one refusal remains.
    account("", "<tab-in>1234567890123<Ctrl+A>55", "55", Reported);
    account("", "<tab-in>12O4", "124", Reported);
    // A paste is judged whole, wherever it goes: a letter in it refuses the entry.
    account("5017734", "<tab-in><paste 5O17734>", "5017734", Reported);
    account("5017734", "<tab-in><menu-paste 5O17734>", "5017734", Reported);
    account("5017734", "<click 1><paste 0+1>", "5017734", Reported);
    account("5017734", "<tab-in><paste 5O17734>99", "99", Reported);
    account("5017734", "<tab-in><paste 5O17734><Ctrl+Z>", "5017734", Reported);
    rowsFor("t185", "fld_pad_bank")("000", "<click 99><Backspace>1", "001");

    const auto phone = rowsFor("rc59", "fld_RepPhone");
    // Zeros alone count as no number yet: what is typed or pasted replaces them, wherever the
    // click went.
    const QString zeros = "(000)-0000000";
    phone(zeros, "<tab-in>(613) 555-1234", "(613)-5551234");
    phone(zeros, "<click 7><paste 613 555 1234>", "(613)-5551234");
    // Seven digits fill the mask from the left, so the first three land in the area code's place.
    phone(zeros, "<click 2>5550142", "(555)-0142");
    phone(zeros, "<tab-in><End><Backspace>5550142", "(555)-0142");
    phone(zeros, "<click 2>", zeros);
    // An eleventh digit is taken when the first is 1, the country code, which is then dropped.
    phone(zeros, "<tab-in>1-613-555-0142", "(613)-5550142");
    phone(zeros, "<tab-in>6135550142<Tab><tab-in><Ctrl+Z><Ctrl+Shift+Z>", "(613)-5550142");
    phone(zeros, "<click 7><paste +1 (613) 555-1234>", "(613)-5551234");
    phone(zeros, "<click 2><menu-paste 1 613 555 1234>", "(613)-5551234");
    phone("(343)-5551234", "<tab-in>1-613-555-0142", "(613)-5550142");
    // The 1613 goes in front of 5550142 and makes 11 digits led by 1, of which the 1 is dropped.
    // The next row completes such a number from its end.
    phone("(555)-0142", "<click 1>1613", "(613)-5550142");
    phone("(161)-355", "<click 99>50142", "(613)-5550142");
    // The code is dropped once only: the second 1 stays as a digit, and the final 2 no longer
    // fits.
    phone(zeros, "<tab-in>1-1613-555-0142", "(161)-3555014", Reported);
    phone("(613)-5551234", "<click 99>9", "(613)-5551234", Reported);
    phone("(613)-5551234", "<click 4><Backspace>4", "(614)-5551234");
    phone("(613)-5551234", "<tab-in><Home><Del><Del><Del>343", "(343)-5551234");
    // An entry rewrites the number in the mask's form; the next row shows that merely passing
    // through leaves the stored form as it was.
    phone("(613) 555-1234", "<click 99><Backspace>5", "(613)-5551235");
    phone("(613) 555-1234", "<tab-in><End><Return>", "(613) 555-1234");

    const auto t1044Phone = rowsFor("t1044", "fld_phone");
    t1044Phone(zeros, "<click 2><paste 613.555.0100>", "(613)-5550100");
    t1044Phone(zeros, "<click 2><paste 613-555-01OO>", zeros, Reported);
    t1044Phone("(613)-5550100", "<tab-in><menu-paste 613-555-01OO>", "(613)-5550100", Reported);
    t1044Phone("(613)-5550100", "<tab-in><menu-paste (613) 555-0199>", "(613)-5550199");
}

// An entry that ends incomplete or impossible is reported and the field keeps its date, while an
// emptied edit stores none. Most rows start from no date or from April 30, 2027, whose parts show
// up in the result where an entry changes only one of them.
void addDateRows()
{
    const auto date = rowsFor("rc59", "fld_Part3AuthLevelExpDate");
    const QJsonValue none;
    const QString old = "2027-04-30";
    date(none, "<tab-in>2025/03/04", "2025-03-04");
    date(none, "<tab-in>20000101", "2000-01-01");
    date(none, "<click 99>2025-3-4", "2025-03-04");
    date(none, "<click 99><menu-paste 2025-07-01>", "2025-07-01");
    date(none, "<tab-in>2027/05/16<Backspace>5", "2027-05-15");
    date(none, "<tab-in>2027/02/30<Backspace><Backspace>28", "2027-02-28");
    // Every day from 0001/01/01 to 9999/12/31 is shown and taken; the year always has four digits, so that "25" is no year 25.
    date(none, "<tab-in>0001/01/01", "0001-01-01");
    date(none, "<tab-in>9999/12/31", "9999-12-31");
    date(none, "<tab-in>0025/03/04", "0025-03-04");
    date(old, "<tab-in>0001/02/03", "0001-02-03");
    date(old, "<click 99>0099/01/02", "0099-01-02");
    // The first possible date is a value like any other: passing through keeps it, and clearing it
    // gives none.
    date("0001-01-01", "<tab-in>", "0001-01-01");
    date("0001-01-01", "<tab-in><Del>", none);
    date("0001-01-01", "<tab-in>2025/03/04", "2025-03-04");
    // At either end of the range the arrow keys stop: January 2 can still go down a day, but
    // December 31, 9999 no further up and the year 1 no further down.
    date("0001-01-02", "<click 1><click 9><Down>", "0001-01-01");
    date("9999-12-31", "<click 1><click 9><Up>", "9999-12-31");
    date("0001-12-31", "<click 1><click 2><Down>", "0001-12-31");
    date(none, "<tab-in>0025/3/4", "0025-03-04");
    for (const char* unfit : {"25/03/04", "999/12/31", "0000/01/01"})
        date(old, QString("<tab-in>") + unfit, old, Reported);
    for (const char* unfit : {"2025/03", "2025031", "soon", "2027/1O/15", "2027-02-30", "04/30/2027"})
        date(none, QString("<tab-in>") + unfit, none, Reported);
    date(old, "<tab-in>2025/02/28", "2025-02-28");
    // Both ways into the edit by keyboard select the whole date, so 15 alone replaces all of it
    // and is incomplete.
    date(old, "<backtab-in>15", old, Reported);
    date(old, "<tab-in>2028", old, Reported);
    date(old, "<tab-in>2025/02/30", old, Reported);
    date(old, "<tab-in>2028<Esc>", old);
    date(none, "<tab-in>2027/05/15<Tab><click 99><Ctrl+Z><Ctrl+Shift+Z>", "2027-05-15");
    date(old, "<tab-in><Del>", none);
    date(old, "<tab-in><Ctrl+X>", none);
    date(old, "<tab-in><Backspace>", none);
    date(old, "<tab-in>20<Backspace><Backspace>", none);
    date(old, "<tab-in><End><Backspace><Backspace>15", "2027-04-15");
    date(old, "<tab-in><End><Backspace><Backspace>", old, Reported);
    // From the end of 2028/06/15, three steps left lead behind the month, where the 6 gives way to
    // a 5.
    date(old, "<tab-in>20280615<Left><Left><Left><Backspace>5", "2028-05-15");
    // Right steps over the separator; the day that was not typed stays 30.
    date(old, "<tab-in><Home>2028<Right>03", "2028-03-30");
    date(old, "<tab-in>202803<Up>", old, Reported);
    date(old, "<tab-in><calendar 20280315>", "2028-03-15");
    date(old, "<click 9>2027/05/15", "2027-05-15");
    // The first click selects the whole date, and only a second one puts the cursor where it
    // lands: 15 is an incomplete date here and a new day in the next row.
    date(old, "<click 9>15", old, Reported);
    date(old, "<click 1><click 9>15", "2027-04-15");
    date(old, "<click 1><click 6>5", "2027-05-30");
    date(old, "<click 9><click 1>2028", "2028-04-30");
    // Eight digits typed into the day are taken as a whole new date.
    date(old, "<click 1><click 9>20280515", "2028-05-15");
    date(old, "<click 1><click 9>2028/02/30", old, Reported);
    date(old, "<click 1><click 9>155", old, Reported);
    // The date is complete after eight digits; the surplus is refused, and the date stands.
    date(old, "<tab-in>202705152028", "2027-05-15", Reported);
    // The click ends the incomplete entry with a report; the digits typed next begin another,
    // which is stored.
    date(old, "<tab-in>2028/0<click 9>20290101", "2029-01-01", Reported);
    date(old, "<tab-in>2027/05<other-window>/15", "2027-05-15");

    const auto time = rowsFor("rc71", "fld_ws_ESignedDate");
    // The paste replaces the whole value, while an entry into one part leaves the others: the next
    // row changes hours and minutes and keeps the 07 seconds.
    time("2026-03-04T09:05:07", "<click 15><paste 2026-07-01T23:30:00>", "2026-07-01T23:30:00");
    time("2026-03-04T09:05:07", "<click 1><click 12>20:30", "2026-03-04T20:30:07");
    time("2026-03-04T09:05:07", "<click 1><click 9>2023/05/15", "2023-05-15T09:05:07");
    time("2026-03-04T09:05:07", "<tab-in>2026/03/04 25:00", "2026-03-04T09:05:07", Reported);
    time(none, "<tab-in>0001/01/01 00:00:00", "0001-01-01T00:00:00");
    time(none, "<tab-in>9999/12/31 23:59:59", "9999-12-31T23:59:59");
    time(none, "<tab-in>0025/03/04 09:05", "0025-03-04T09:05:00");
    time("2026-03-04T09:05:07", "<tab-in>0001/02/03", "0001-02-03T09:05:07");
    time("0001-01-01T00:00:00", "<tab-in>", "0001-01-01T00:00:00");
    time("0001-01-01T00:00:00", "<tab-in><Backspace>", none);
    time(none, "<tab-in>2026/03/04 09:05:07<Tab><tab-in><Ctrl+Z><Ctrl+Shift+Z>", "2026-03-04T09:05:07");
    time("2026-03-04T09:05:07", "<tab-in>25/03/04 09:05", "2026-03-04T09:05:07", Reported);
}

// Amounts are edited over their formatted text, and a comma left in the wrong place by the editing
// does no harm. Plain text that is too long is cut at its length and reported, unlike a masked
// number, where such a paste is refused whole.
void addAmountAndTextRows()
{
    const auto amount = rowsFor("t185", "fld_pad_amount");
    // Three steps left from the end of 18,400.00 lead before the point; the deletion leaves
    // 18,40.00, which is read as 1,840.
    amount(18'400, "<tab-in><End><Left><Left><Left><Backspace>", 1'840);
    amount(1'840, "<tab-in><Home><Del>", 840);
    amount(1'840, "<tab-in><Home><Right>9", 19'840);
    amount(18'400, "<double-click>250", 250);
    amount(5, "<tab-in>250 000", 5, Reported);
    amount(0, "<tab-in>1234<Return>567", 1'234'567);
    amount(18'400, "<tab-in>12<other-window>34", 1'234);

    const auto limited = rowsFor("t183", "fld_efilenum");
    limited("", "<tab-in>A12<other-window>34", "A1234");
    limited("A1234", "<tab-in>B<Return>12", "B12");
    limited("", "<tab-in><paste A123456>", "A1234", Reported);
    limited("A1234", "<click 99>5", "A1234", Reported);
    rowsFor("t1135", "fld_addr")("", "<drop Main St>", "Main St"); // dropped where the focus was not, and stored as it leaves
    rowsFor("t185", "fld_pad_LegalRep")("", "<tab-in>" + QString(81, u'x'), QString(80, u'x'), Reported);
}

} // namespace

class TestEdits : public QObject
{
    Q_OBJECT

private slots:
    // The columns must stand in the order in which rowsFor writes a row, since values are matched
    // to them by position and type.
    void entry_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("before");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QJsonValue>("after");
        QTest::addColumn<bool>("reported");
        addMaskedRows();
        addDateRows();
        addAmountAndTextRows();
    }

    // A refused paste ends the entry there and then: the edit shows what the field keeps, not what was typed before the paste, nor a part
    // of the digits that the paste would give, and what is typed next begins a new entry. The refusal quotes the paste.
    void refusedPasteShowsWhatIsKept_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("kept");
        // The value kept is what shows after the refusal, by default the value before; after is
        // what typing next then leads to.
        const auto row = [](const char* form, const char* field, const char* before, const QString& script, const QString& problem,
                            const char* next, const char* after, const char* kept = nullptr) {
            QTest::addRow("%s %s: %s", form, field, qPrintable(shown(script)))
                << form << field << before << script << problem << next << after << (kept ? kept : before);
        };
        const QString letter = R"(it holds "O", which is neither a digit nor a separator.)";
        row("t1044", "fld_phone", "(416)-5550199", "<tab-in>9055550123<Ctrl+A><paste 5O17734>", "\"5O17734\" was not taken: " + letter,
            "6135550100", "(613)-5550100", "(905)-5550123"); // what was typed stands
        row("rc71", "fld_phone", "(613)-5550142", "<click 99><paste 613-555-0142 99>",
            R"("613-555-0142 99" was not taken: with the digits already there, it would make 22 digits, and the line holds 10.)",
            "6135550100", "(613)-5550100");
        // Tab selected the held number, so only the paste's own 13 digits count, and the message
        // does not speak of digits already there.
        row("t185", "fld_pad_acct", "123456789012", "<tab-in><paste 1234567890123>",
            R"("1234567890123" was not taken: it has 13 digits, and the line holds 12.)", "55", "55");
        row("t185", "fld_pad_acct", "1234567890", "<click 2><paste 777>",
            R"("777" was not taken: with the digits already there, it would make 13 digits, and the line holds 12.)", "4", "4");
        row("t185", "fld_pad_acct", "5017734", "<tab-in><paste 12\u202e34abc>",
            R"("12\u202e34abc" was not taken: it holds a character that is neither a digit nor a separator.)", "", "5017734");
        // In short, on one line: the first 40 characters and the last 16.
        row("t185", "fld_pad_acct", "5017734", "<tab-in><paste 5O17734\n" + QString(2000, u'x') + '>',
            "\"5O17734\\n" + QString(31, u'x') + "…" + QString(16, u'x') + "\" was not taken: " + letter, "", "5017734");
    }

    void refusedPasteShowsWhatIsKept()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, script);
        const auto driver = findForm(form)->create();
        fill(driver->form(), {{field, before}});
        OpenPages open(driver->form());
        connect(open.pages.front(), &BaseTaxPage::entered, &open.window, [&open] { open.refresh(); });
        // Only the first page is watched, so a row's field must stand on it.
        const QSignalSpy refusals(open.pages.front(), &BaseTaxPage::entryRefused);
        auto* edit = static_cast<QLineEdit*>(open.find(field));

        perform(edit, script);
        // The refusal is due at the paste itself, which is why no Tab has been sent yet.
        QCOMPARE(refusals.count(), 1);
        QTEST(refusals.first().at(1).toString(), "problem");
        QTEST(edit->text(), "kept");
        QTEST(valuesOf(driver->form()).value(field).toString(), "kept");
        QVERIFY(edit->hasFocus());

        QFETCH(QString, next);
        // No key selects the text first: the entry after a refusal replaces what shows by itself.
        perform(edit, next + "<Tab>");
        QTEST(valuesOf(driver->form()).value(field).toString(), "after");
        QCOMPARE(refusals.count(), 1);
    }

    // A key past the mask's last digit is refused at once, as a paste is, and it alone: the edit goes on showing what it showed, an
    // entry in progress stands as it shows, and every key typed on past the mask, as by a hurried hand or a held key, is refused in
    // turn. A digit that replaces a selected one, or a phone's country code, makes no digit too many.
    void aKeyPastTheMaskIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("after");
        const auto row = [](const char* form, const char* field, const char* before, const char* script, const char* shown,
                            const char* problem, const char* after) {
            QTest::addRow("%s %s: %s", field, before, script) << form << field << before << script << shown << problem << after;
        };
        // The count includes the refused key: 12 digits and a 7 make 13. The text comes back as a
        // std::string so that its c_str() can be passed on; a temporary one lives until row has
        // copied it.
        const auto past = [](const char* key, int digits, int room) {
            return QString(R"("%1" was not taken: with the digits already there, it would make %2 digits, and the line holds %3.)")
                .arg(key)
                .arg(digits)
                .arg(room)
                .toStdString();
        };
        const std::string account = past("7", 13, 12);
        const char* full = "123456789012";
        row("t185", "fld_pad_acct", full, "<click 99>7", full, account.c_str(), full);
        row("t185", "fld_pad_acct", full, "<tab-in><End>7", full, account.c_str(), full);
        row("t185", "fld_pad_acct", full, "<click 3>7", full, account.c_str(), full);
        row("t185", "fld_pad_acct", full, "<click 99>7777", full, account.c_str(), full);
        row("t185", "fld_pad_acct", full, "<click 99>7<Backspace>5", "123456789015", account.c_str(), "123456789015");
        row("t185", "fld_pad_acct", full, "<click 3><Shift+Right>5", "123556789012", "", "123556789012");
        // The 5 replaces the selected 4 and keeps the count at 12; the 7 finds nothing selected
        // and is one too many.
        row("t185", "fld_pad_acct", full, "<click 3><Shift+Right>57", "123556789012", account.c_str(), "123556789012");
        row("t185", "fld_pad_acct", "", "<tab-in>1234567890127", full, account.c_str(), full);
        row("t185", "fld_pad_acct", "", "<tab-in>12345678901277<Backspace>5", "123456789015", account.c_str(), "123456789015");
        // The paste follows two refused keys and is refused itself, which ends the entry: the 4
        // then starts a new one.
        row("t185", "fld_pad_acct", "", "<tab-in>12345678901277<paste 123>4", "4", account.c_str(), "4");
        row("t185", "fld_pad_bank", "004", "<click 99>7", "004", past("7", 4, 3).c_str(), "004");
        row("t2205", "fld_SIN", "046454286", "<click 1>7", "046454286", past("7", 10, 9).c_str(), "046454286");
        row("t2205", "fld_SIN", "046454286", "<click 99><Shift+Left>7", "046454287", "", "046454287");
        row("rc59", "fld_RepPhone", "(613)-5551234", "<click 99>9", "(613)-5551234", past("9", 11, 10).c_str(), "(613)-5551234");
        row("rc59", "fld_RepPhone", "(000)-0000000", "<tab-in>16135550142", "(613)-5550142", "", "(613)-5550142");
        row("rc59", "fld_RepPhone", "(000)-0000000", "<tab-in>1-613-555-0142<Backspace>9", "(613)-5550149", "", "(613)-5550149");
        // The message counts all 12 typed digits, also the leading 1 that was dropped as the
        // country code.
        row("rc59", "fld_RepPhone", "(000)-0000000", "<tab-in>1-1613-555-0142", "(161)-3555014", past("2", 12, 10).c_str(),
            "(161)-3555014");
    }

    void aKeyPastTheMaskIsRefusedAtOnce()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, script);
        QFETCH(QString, problem);
        const auto driver = findForm(form)->create();
        fill(driver->form(), {{field, before}});
        OpenPages open(driver->form());
        connect(open.pages.front(), &BaseTaxPage::entered, &open.window, [&open] { open.refresh(); });
        const QSignalSpy refusals(open.pages.front(), &BaseTaxPage::entryRefused);
        auto* edit = open.find<QLineEdit>(field);
        edit->setReadOnly(false); // a page shows T2205's SIN from the host; it is edited as the host's own edit is

        perform(edit, script);
        QTEST(edit->text(), "shown");
        // Checked before the Tab, since a key must be refused as it is typed and not when the edit
        // is left. An empty problem means that no refusal may occur.
        QCOMPARE(refusals.isEmpty(), problem.isEmpty()); // at once: every key past the mask is refused
        if (!problem.isEmpty())
            QCOMPARE(refusals.first().at(1).toString(), problem);
        const qsizetype refused = refusals.count();
        perform(edit, "<Tab>");
        QTEST(valuesOf(driver->form()).value(field).toString(), "after");
        QTEST(edit->text(), "shown");
        QCOMPARE(refusals.count(), refused);
    }

    // An edit's undo reaches back no further than what it showed when it took the focus: an entry that was stored, or undone and
    // stored, is not taken back nor done again when the user comes back to it, though Qt keeps the steps where no value shown since
    // set the text anew: as typed, or typed over an amount shown formatted. (A masked number and a date set their text at each key.)
    void undoReachesNoFurtherThanTheFocus_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Each entry is checked twice, coming back by Tab, which selects the text, and by a click.
        // The way back is part of the typed script, so the edit has the focus when the test proper
        // begins.
        const auto row = [](const char* form, const char* field, const char* typed, const char* shown) {
            for (const char* way : {"tab-in", "click 99"})
                QTest::addRow("%s %s, back by %s", field, typed, way)
                    << form << field << "<tab-in>" + QString(typed) + "<Tab><" + way + '>' << shown;
        };
        row("t2205", "fld_5", "500.25", "500.25");
        row("t2205", "fld_5", "500.25<Ctrl+Z>", "");
        row("t2205", "fld_5", "2,500<Tab><tab-in>7<Ctrl+Z>", "2,500.00"); // steps taken over the formatted amount
        row("t1135", "fld_addr", "Main St", "Main St");
        row("t1135", "fld_addr", "Main St<Ctrl+Z>", "");
    }

    void undoReachesNoFurtherThanTheFocus()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        const auto driver = findForm(form)->create();
        OpenPages open(driver->form());
        connect(open.pages.front(), &BaseTaxPage::entered, &open.window, [&open] { open.refresh(); });
        QWidget* widget = open.find(field);
        QLineEdit* edit = editOf(widget);
        perform(widget, typed);
        QVERIFY(widget->hasFocus());
        QTEST(edit->text(), "shown");
        const QJsonValue stored = valuesOf(driver->form()).value(field);
        // Created after the typing, so that they count only what undo, redo and leaving cause.
        const QSignalSpy entries(open.pages.front(), &BaseTaxPage::entered);
        const QSignalSpy refusals(open.pages.front(), &BaseTaxPage::entryRefused);

        // Redo is tried too, because an entry undone before it was stored must not return either.
        for (const char* key : {"<Ctrl+Z>", "<Ctrl+Shift+Z>"}) {
            perform(widget, key);
            QTEST(edit->text(), "shown");
        }
        perform(widget, "<Tab>");
        QTEST(edit->text(), "shown");
        QCOMPARE(valuesOf(driver->form()).value(field), stored);
        // Leaving after an undo and a redo without effect is no entry, so the page sends neither
        // signal.
        QCOMPARE(entries.count() + refusals.count(), 0);
    }

    // An edit that cannot show what its field holds, such as letters in a masked number of an earlier file or a text longer than the
    // edit, is marked with the text quoted. A refresh writes no field, and the mark lasts until an entry, or a value that the edit can
    // show, replaces the text; an entry into a text that showed in part says that it replaced it all.
    void whatAnEditCannotShowStaysMarked_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("remark");
        // An empty script means that the value is replaced from outside and not typed; an empty
        // remark, that the mark must be gone.
        const auto row = [](const char* name, const char* form, const char* field, const char* held, const char* shown, const char* problem,
                            const char* script, const char* after, const char* remark = "") {
            QTest::newRow(name) << form << field << held << shown << problem << script << after << remark;
        };
        row("letters", "t185", "fld_pad_bank", "ΩΩΩ", "",
            R"(It holds "ΩΩΩ", which it cannot show: it takes only digits, at most 3. An entry replaces it.)", "<tab-in>004", "004");
        row("a digit too many", "t185", "fld_pad_acct", "1234567890123", "",
            R"(It holds "1234567890123", which it cannot show: it takes only digits, at most 12. An entry replaces it.)", "<tab-in>5017734",
            "5017734");
        row("replaced by a value that it can show", "t185", "fld_pad_acct", "04645428A", "",
            R"(It holds "04645428A", which it cannot show: it takes only digits, at most 12. An entry replaces it.)", "", "046454286");
        // Backspace works on the five characters shown and leaves A123; the 56 that did not show
        // goes too, which the remark says.
        row("too long", "t183", "fld_efilenum", "A123456", "A1234",
            R"(It holds "A123456", of 7 characters, and shows only the first 5. An entry replaces them all.)", "<click 99><Backspace>",
            "A123", "It held 7 characters and showed only the first 5: the entry has replaced them all.");
        // The edit is full, so Z is not taken, and the field still holds all seven characters
        // after the edit is left.
        row("too long, and typed on", "t183", "fld_efilenum", "A123456", "A1234",
            R"(It holds "A123456", of 7 characters, and shows only the first 5. An entry replaces them all.)", "<click 99>Z", "A123456",
            "It takes at most 5 characters, and what was typed past them was not taken. It holds \"A123456\", of 7 characters, and "
            "shows only the first 5. An entry replaces them all.");
    }

    void whatAnEditCannotShowStaysMarked()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, held);
        QFETCH(QString, script);
        const auto driver = findForm(form)->create();
        OpenPages open(driver->form());
        QList<std::pair<QWidget*, QString>> refusals;
        int typedRefusals = 0; // a value as it is held is shown, and refuses nothing that was typed
        for (BaseTaxPage* page : open.pages) {
            connect(page, &BaseTaxPage::entered, &open.window, [&open] { open.refresh(); });
            connect(page, &BaseTaxPage::valueUnshown, &open.window, [&refusals](QWidget* editor, const QString& problem) {
                refusals.append({editor, problem});
            });
            connect(page, &BaseTaxPage::entryRefused, &open.window, [&typedRefusals] { ++typedRefusals; });
        }
        auto* edit = open.find<QLineEdit>(field);
        const auto value = [&] { return valuesOf(driver->form()).value(field).toString(); };
        // Written past the edit, which would not take such a text by typing. The reference stays
        // tied to the form's field, so the later assignment reaches it too.
        CString& text = valueOf<CString>(*driver->form().findField(field.toStdString())); // as a file may hold it

        text = held;
        open.refresh();
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(refusals.first().first, edit);
        QTEST(refusals.first().second, "problem");
        QTEST(edit->accessibleDescription(), "problem");
        QTEST(edit->text(), "shown");
        // Writing the pages back must pass over this edit, or the empty or shortened text shown
        // would replace what the field holds.
        for (BaseTaxPage* page : open.pages)
            page->PutDataToDoc();
        open.refresh();
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(typedRefusals, 0);
        QCOMPARE(value(), held);

        QFETCH(QString, after);
        if (script.isEmpty()) {
            text = after;
            open.refresh();
        } else {
            perform(edit, script + "<Tab>");
        }
        QCOMPARE(value(), after);
        QTEST(edit->accessibleDescription(), "remark");
    }

    // What was typed or pasted reaches the notice quoted: escaped, and in short.
    void refusalsQuoteWhatWasTyped_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("problem");
        QTest::newRow("an amount")
            << "t185"
            << "fld_pad_amount"
            << "<tab-in><paste 12\u202e34abc>"
            << R"("12\u202e34abc" was not taken. Type a number such as 1,250.00, below ten trillion and with at most 2 decimals.)";
        QTest::newRow("a letter typed") << "t185"
                                        << "fld_pad_acct"
                                        << "<tab-in>12O4"
                                        << R"(It takes only digits, at most 12, and has kept "124".)";
        QTest::newRow("digits typed")
            << "t185"
            << "fld_pad_acct"
            << "<tab-in>" + QString(13, u'7') // one key past the mask: each such key is refused in turn
            << R"("7" was not taken: with the digits already there, it would make 13 digits, and the line holds 12.)";
    }

    void refusalsQuoteWhatWasTyped()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, script);
        const auto driver = findForm(form)->create();
        OpenPages open(driver->form());
        const QSignalSpy refusals(open.pages.front(), &BaseTaxPage::entryRefused);
        perform(open.find(field), script + "<Tab>");
        QCOMPARE(refusals.count(), 1);
        QTEST(refusals.first().at(1).toString(), "problem");
    }

    void entry()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QJsonValue, before);
        QFETCH(QString, script);
        QFETCH(QJsonValue, after);
        const auto driver = findForm(form)->create();
        fill(driver->form(), {{field, before}});
        OpenPages open(driver->form());
        for (BaseTaxPage* page : open.pages) // as the host does after each store
            connect(page, &BaseTaxPage::entered, &open.window, [&open] { open.refresh(); });
        const QSignalSpy refusals(open.pages.front(), &BaseTaxPage::entryRefused);
        QWidget* widget = open.find(field);
        // Opening may already give the field the focus, and setFocus on a focused widget sends no
        // event: the Tab that a script begins with would then select nothing.
        widget->clearFocus();

        // The Tab ends every script and with it the entry. A refused entry lets the focus go as
        // well, so the check for the focus holds for all rows.
        perform(widget, script + "<Tab>");
        QCOMPARE(valuesOf(driver->form()).value(field), after);
        QVERIFY(!widget->hasFocus());
        QTEST(refusals.count() == 1, "reported");
        for (const QVariantList& refusal : refusals)
            QCOMPARE(refusal.first().value<QWidget*>(), widget);
        // The date shown must say the same as the stored one. It is trimmed before blanks become
        // T, so that no date gives an empty text. Masked numbers are compared by their digits, as
        // a number that was not edited may be stored in another form than the mask's.
        if (qobject_cast<QDateTimeEdit*>(widget))
            QCOMPARE(widget->property("text").toString().trimmed().replace('/', '-').replace(' ', 'T'), after.toString());
        else if (const QLineEdit* edit = editOf(widget); !edit->inputMask().isEmpty())
            QCOMPARE(digitsOf(edit->text()), digitsOf(after.toString())); // a masked number shows what it keeps
    }

    // Away in another window, the entry waits: nothing is stored, refused or recalculated. Saving then ends it.
    void entryWaitsWhileAnotherWindowIsActive_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonValue>("after");
        QTest::newRow("amount") << "t185"
                                << "fld_pad_amount"
                                << "12" << QJsonValue(12);
        QTest::newRow("text") << "t183"
                              << "fld_efilenum"
                              << "A12" << QJsonValue("A12");
        QTest::newRow("masked") << "t185"
                                << "fld_pad_acct"
                                << "1234" << QJsonValue("1234");
        // The day is one digit short, yet 2027/05/1 can be stored, as the first of May.
        QTest::newRow("date") << "rc59"
                              << "fld_Part3AuthLevelExpDate"
                              << "2027/05/1" << QJsonValue("2027-05-01");
    }

    void entryWaitsWhileAnotherWindowIsActive()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        const auto driver = findForm(form)->create();
        OpenPages open(driver->form());
        QWidget* widget = open.find(field);
        const QSignalSpy entries(open.pages.front(), &BaseTaxPage::entered);
        const QSignalSpy refusals(open.pages.front(), &BaseTaxPage::entryRefused);

        // No Tab at the end: the entry must still be open when the window comes back.
        perform(widget, "<tab-in>" + typed + "<other-window>");
        QCOMPARE(entries.count() + refusals.count(), 0);
        QVERIFY(widget->hasFocus());
        // Writing the pages back must store what was typed so far, and just once, though the edit
        // was not left.
        for (BaseTaxPage* page : open.pages)
            page->PutDataToDoc();
        QCOMPARE(entries.count(), 1);
        QTEST(valuesOf(driver->form()).value(field), "after");
    }

    // A one-line edit shows a tab or a line break as a blank, and whoever pastes an address copied from several lines means blanks: so a
    // paste, a drop or a composition takes each run of them, as of other controls, as one blank. What shows is what is kept and filed.
    void pastedBreaksAndTabsAreBlanks_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("after");
        // The tab becomes one blank, and so does the pair \r\n, which is a single run.
        const QString address = "Main St\tApt 3\r\nBack";
        for (const QString way : {"paste", "menu-paste", "drop", "compose"}) {
            QTest::addRow("%s at the cursor", qPrintable(way)) << "Unit 5, "
                                                               << "<click 99><" + way + ' ' + address + '>' << "Unit 5, Main St Apt 3 Back";
            // A drop goes where it is let go, here at the cursor, and leaves the selection's text as a drop always does.
            QTest::addRow("%s over a selection", qPrintable(way)) << "Elm Rd"
                                                                  << "<click 3><Shift+Home><" + way + ' ' + address + '>'
                                                                  << (way == "drop" ? "Main St Apt 3 BackElm Rd" : "Main St Apt 3 Back Rd");
        }
        QTest::newRow("other controls") << ""
                                        << "<tab-in><paste 1\v\f2\u00853\u20284\u007f\u001b>"
                                        << "1 2 3 4 ";
        QTest::newRow("blanks around a tab stay") << ""
                                                  << "<tab-in><paste Main St \t Apt 3>"
                                                  << "Main St   Apt 3";
    }

    void pastedBreaksAndTabsAreBlanks()
    {
        QFETCH(QString, before);
        QFETCH(QString, script);
        const auto driver = findForm("t1135")->create();
        // The house number is filled in too, because the filed street joins it and the address
        // with a blank.
        fill(driver->form(), {{"fld_addr_num", "12"}, {"fld_addr", before}});
        OpenPages open(driver->form());
        connect(open.pages.front(), &BaseTaxPage::entered, &open.window, [&open] { open.refresh(); });
        const QSignalSpy refusals(open.pages.front(), &BaseTaxPage::entryRefused);
        auto* edit = open.find<QLineEdit>("fld_addr");

        perform(edit, script);
        QTEST(edit->text(), "after");
        perform(edit, "<Tab>");
        QTEST(valuesOf(driver->form()).value("fld_addr").toString(), "after");
        QTEST(edit->text(), "after");
        QCOMPARE(refusals.count(), 0);
        QFETCH(QString, after);
        QCOMPARE(xmlTexts(driver->file().xml, "ccms:Street"), QStringList{"12 " + after});
    }

    // The cursor, the selection, undo and the length's cut go on as after a paste of the blanks themselves: the paste is one step to
    // undo, and the typing before and after it others.
    void aPasteOfBreaksGoesOnAsAPasteOfBlanks_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("pasted");
        // The pasted text is a column of its own, so that the test can find it in the script and
        // exchange it. The default ends with a break, which gives a blank at its end.
        const auto row = [](const char* name, const char* form, const char* field, const char* before, const char* script,
                            const char* pasted = "Main St\tApt 3\r\n") {
            for (const char* way : {"paste", "menu-paste"})
                QTest::addRow("%s, %s", name, way) << form << field << before << QString(script) + '<' + way + ' ' + pasted + '>' << pasted;
        };
        row("typed, at the cursor", "t1135", "fld_addr", "", "<tab-in>Elm Rd");
        row("typed, at the start", "t1135", "fld_addr", "", "<tab-in>Elm Rd<Home>");
        row("over a selection", "t1135", "fld_addr", "", "<tab-in>Elm Rd<Shift+Left><Shift+Left>");
        row("over all", "t1135", "fld_addr", "", "<tab-in>Elm Rd<Ctrl+A>");
        row("into what was cut", "t1135", "fld_addr", "", "<tab-in>Elm Rd<Ctrl+A><Ctrl+X>");
        row("into the held text", "t1135", "fld_addr", "Elm Rd", "<click 3>");
        // A1 leaves room for three of the five characters, so the cut falls within the paste,
        // behind the 3.
        row("past the length", "t183", "fld_efilenum", "", "<tab-in>A1", "2\t3\n4");
    }

    void aPasteOfBreaksGoesOnAsAPasteOfBlanks()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, script);
        QFETCH(QString, pasted);
        // Plays the script on a fresh form with the given paste in place of the pasted text, and
        // returns what could be observed: refusals, the text with cursor and selection after each
        // step, and last the stored value. No expected text is needed, as two such traces are
        // compared.
        const auto trace = [&](const QString& paste) {
            const auto driver = findForm(form)->create();
            fill(driver->form(), {{field, before}});
            OpenPages open(driver->form());
            connect(open.pages.front(), &BaseTaxPage::entered, &open.window, [&open] { open.refresh(); });
            QStringList states;
            connect(open.pages.front(), &BaseTaxPage::entryRefused, &open.window,
                    [&states](QWidget*, const QString& problem) { states << problem; });
            auto* edit = open.find<QLineEdit>(field);
            const auto note = [&] {
                states << QString("%1|%2|%3+%4")
                              .arg(edit->text())
                              .arg(edit->cursorPosition())
                              .arg(edit->selectionStart())
                              .arg(edit->selectionLength());
            };
            perform(edit, QString(script).replace(pasted, paste));
            note();
            // Three steps back and three forward are noted one by one, so a paste that takes more
            // than one step to undo shows as a difference.
            for (const QKeySequence::StandardKey key : {QKeySequence::Undo, QKeySequence::Redo}) {
                for (int step = 0; step < 3; ++step) {
                    QTest::keySequence(edit, key);
                    note();
                }
            }
            perform(edit, "B<Ctrl+Z>");
            note();
            perform(edit, "<Tab>");
            return states << valuesOf(driver->form()).value(field).toString();
        };
        QString blanked = pasted;
        // The pair goes first, or its \n would be replaced alone and leave the \r behind.
        blanked.replace("\r\n", " ").replace('\t', ' ').replace('\n', ' ');
        QCOMPARE(trace(pasted), trace(blanked));
    }

    void radioButtonChosenByAScreenReaderIsStored()
    {
        const auto driver = findForm("t1135")->create();
        const OpenPages open(driver->form());
        // The toggle reaches the button without mouse or key, and no Tab follows, so the choice
        // must be stored as the button changes.
        QAccessible::queryAccessibleInterface(open.find("fld_ClaimType_2"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(valuesOf(driver->form())["fld_ClaimType"], 2);
    }
};

// QTEST_MAIN supplies the QApplication that widgets need. The moc file is included below it
// because the Q_OBJECT class stands in a source file and not in a header.
QTEST_MAIN(TestEdits)
#include "tst_edits.moc"
