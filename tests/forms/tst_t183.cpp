/*
 * Tests the form from entry to page: what Calculate01() prints, which messages the checks raise,
 * what loading corrects and what a new year drops. The later tests open the form's pages and click
 * its buttons, to generate control numbers and to ask how notices are delivered. The clock is
 * stopped for the whole class, since signature checks and generated numbers depend on the current
 * time. Most checks start from a filled example and change a few fields.
 */
#include <forms/t183/NoticeDelivery.h>
#include <forms/t183/TaxData_T183New.h>
#include <framework/Dates.h>
#include <framework/DlgMsgWithLink.h>
#include <tests/support/Support.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Messages are compared as whole texts and in order, so the rows that expect several also settle
// the order in which the form raises them.
const QString efiler =
    "EFiler number is missing or invalid. Correct it from section 'Tax preparer information' by menu 'Start | Preference'.";
const QString expiry = "Client representation expiry date is not valid.";
const QString email = "Please provide a valid email address if you choose to sign up for CRA online mail service.";
const QString delivery = "Please specify the choice of receiving notice of assessment and reassessment in part E.";
const QString contact = "Please select pre-assessment and/or post-assessment contact method.";
const QString control = "Please enter 8 characters as document control number.";
const QString noSignature = "E-Signature datetime is empty or invalid.";
const QString futureSignature = "E-Signature datetime is after current time.";

void fillExample(TaxData_T183New& form)
{
    // The rows of checks() rely on this example raising no message by itself: each expects just
    // the messages its own changes cause.
    fill(form, exampleRequest("t183")["fields"].toObject());
}

} // namespace

class TestT183 : public QObject
{
    Q_OBJECT

    StoppedClock m_clock{QDateTime({2026, 11, 3}, {12, 0})};

private slots:
    void printsTheYearAndTheControlNumber()
    {
        TaxData_T183New form;
        form.fld_efilenum = " k482";
        form.fld_controlnum = "ABC1234";
        form.Calculate01();
        QCOMPARE(form.fld_TaxYearPrint.value, "2025");
        // The entries are cut, not trimmed: the five characters " k482", the year's 25, and the
        // first six of ABC1234.
        QCOMPARE(form.fld_DCNPrint.value, " k48225ABC123");

        form.m_bTaxYearPrintR = true;
        form.Calculate01();
        // The second call shows that the R is not added again to a year that already has one.
        form.Calculate01();
        QCOMPARE(form.fld_TaxYearPrint.value, "2025R");
    }

    void printsASignatureFrom2011On()
    {
        TaxData_T183New form;
        form.fld_ws_ESignedDate = wallClock({2011, 1, 1}, {0, 5, 7});
        // The entered date alone does not count as a signature date; that takes Calculate01(),
        // which accepts the date and fills the printed texts.
        QVERIFY(!form.hasSignDate());
        form.Calculate01();
        QCOMPARE(form.fld_printSignDate.value, "20110101");
        QCOMPARE(form.fld_printSignTime.value, "000507");
        QVERIFY(form.hasSignDate());

        // One second before 2011. The same form is used again, so the entry itself and the texts
        // printed for the earlier signature all have to be emptied.
        form.fld_ws_ESignedDate = QDateTime({2010, 12, 31}, {23, 59, 59});
        form.Calculate01();
        QVERIFY(form.fld_ws_ESignedDate.value.date().isNull());
        QCOMPARE(form.fld_printSignTime.value, "");
        QVERIFY(!form.hasSignDate());
    }

    void checks_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QStringList>("messages");
        const auto row = [](const char* name, const QJsonObject& changes, const QStringList& messages) {
            QTest::newRow(name) << changes << messages;
        };
        // The mixed case shows that the placeholder is recognized whatever its capitals.
        row("the placeholder number", {{"fld_efilenum", "aNnNn"}}, {efiler});
        // Five characters with the blank, but four without it, so the blank must not count.
        row("four characters and a blank", {{"fld_efilenum", "K482 "}}, {efiler});
        // The limit is the first day of tax year 2025, not today: 2024-12-31 fails and 2025-01-01
        // passes, although the clock stands in November 2026.
        row("expired", {{"fld_expirydate", "2024-12-31"}}, {expiry});
        row("expires in the tax year", {{"fld_expirydate", "2025-01-01"}}, {});
        // This date stands for an empty one, so it passes like the null in the next row instead of
        // counting as long expired.
        row("the placeholder expiry", {{"fld_expirydate", "1899-12-30"}}, {});
        row("no expiry", {{"fld_expirydate", QJsonValue::Null}}, {});
        row("expired, but no representative", {{"fld_expirydate", "2020-01-01"}, {"fld_represent", false}}, {});
        // Being registered does not excuse a missing address while the sign-up flag is set, and a
        // lone blank counts as missing. The next row clears the flag, and the empty address is
        // accepted.
        row("registered, and signs up with no address", {{"fld_SignedFlag", true}, {"fld_email", " "}}, {email});
        row("registered", {{"fld_SignupFlag", false}, {"fld_SignedFlag", true}, {"fld_email", ""}}, {});
        row("paper", {{"fld_SignupFlag", false}, {"fld_MailFlag", true}}, {});
        row("an unknown contact method", {{"fld_contactmethod_post", 2}}, {contact});
        // A signature at exactly the current time is allowed; the last row, one second later, is
        // not.
        row("signed this second", {{"fld_ws_ESignedDate", "2026-11-03T12:00:00"}}, {});
        row("signed with no date", {{"fld_ws_ESignedDate", QJsonValue::Null}}, {noSignature});
        // Without the signed flag the date is not looked at, even one in the future.
        row("not signed", {{"fld_ws_ESignedDate", "2030-01-01T00:00:00"}, {"fld_ws_bESigned", false}}, {});
        // JES04 is one character short: the entry needs six, which the two digits of the year
        // bring to the eight that the message asks for.
        row("everything wrong",
            {{"fld_efilenum", ""},
             {"fld_expirydate", "2020-01-01"},
             {"fld_email", "jeanne"},
             {"fld_contactmethod", -1},
             {"fld_controlnum", "JES04"},
             {"fld_ws_ESignedDate", "2026-11-03T12:00:01"}},
            {efiler, expiry, email, contact, control, futureSignature});
    }

    void checks()
    {
        QFETCH(QJsonObject, changes);
        TaxData_T183New form;
        fillExample(form);
        fill(form, changes);
        QTEST(messagesOf(form, 3), "messages");
        // The same form has to stay silent when the argument is 2 instead of 3, whatever its
        // entries.
        QCOMPARE(messagesOf(form, 2), QStringList());
    }

    void theExemptNumberIsASetting()
    {
        TaxData_T183New form;
        // With the setting untouched this number is exempt from all checks, despite its blanks and
        // small letter, so an otherwise empty form raises nothing.
        form.fld_efilenum = " q9087 ";
        QCOMPARE(messagesOf(form), QStringList());

        form.m_strExemptEfilerNumber = "K4821";
        // Another number is exempt now. The former one is still a valid EFiler number, so the
        // other three messages appear without the one about the number.
        QCOMPARE(messagesOf(form), QStringList({delivery, contact, control}));
        form.fld_efilenum = "K4821";
        QCOMPARE(messagesOf(form), QStringList());

        // An empty setting exempts nobody. If it were simply compared with the entry, the empty
        // number would match and silence every message.
        form.m_strExemptEfilerNumber = "";
        form.fld_efilenum = "";
        QCOMPARE(messagesOf(form), QStringList({efiler, delivery, contact, control}));
    }

    void loadingCorrectsOlderData()
    {
        TaxData_T183New old;
        fill(old, {{"fld_contactmethod", 2}, {"fld_email", "jeanne@example.com"}});
        old.fld_controlnum = "25ABC123";
        // Puts the address under its former name; octal 17 is the 15 characters of
        // fld_ClientEmail, as octal 11 is the 9 of fld_email.
        const QByteArray data = stored(old).replace("\11fld_email", "\17fld_ClientEmail");
        QVERIFY(!load(old, data.chopped(1)));
        QCOMPARE(old.fld_controlnum.value, "25ABC123"); // neither storing nor a failed load corrects

        TaxData_T183New form;
        QVERIFY(load(form, data));
        // The stored 2 becomes 1 and the second contact question stays unanswered. The year's
        // leading 25 is taken off the control number, since it is added again for printing.
        QCOMPARE(form.fld_contactmethod.value, 1);
        QCOMPARE(form.fld_contactmethod_post.value, -1);
        QCOMPARE(form.fld_controlnum.value, "ABC123");
        QCOMPARE(form.fld_email.value, "jeanne@example.com");
    }

    void newYearDropsTheSignatureAndKeepsTheAmounts()
    {
        TaxData_T183New form;
        fillExample(form);
        fill(form, {{"fld_484", 12.5}, {"fld_expirydate", "2024-02-29"}, {"fld_ws_ESignedReturnReqID", "17"}});
        // The expected values start as a copy of everything in the form, so a field that the new
        // year changes without being listed here fails the test.
        QJsonObject expected = valuesOf(form);
        expected["fld_controlnum"] = "";
        // 29 February does not exist in 2025, so the date moves to the last day of that month.
        expected["fld_expirydate"] = "2025-02-28";
        expected["fld_ws_bESigned"] = false;
        expected["fld_ws_ESignedDate"] = QJsonValue::Null;
        expected["fld_ws_ESignedReturnReqID"] = "";
        form.ChangeToNewYearData(true);
        QCOMPARE(valuesOf(form), expected);

        form.fld_expirydate = QDate(2000, 12, 31);
        form.ChangeToNewYearData(false);
        // An expiry this far back is emptied instead of being moved on to 2001.
        QVERIFY(form.fld_expirydate.IsZero());

        // The last year that a date may hold keeps its expiry, and the year before it moves on into it.
        form.fld_expirydate = QDate(9999, 6, 30);
        form.ChangeToNewYearData(false);
        QCOMPARE(form.fld_expirydate.value, QDate(9999, 6, 30));
        form.fld_expirydate = QDate(9998, 6, 30);
        form.ChangeToNewYearData(false);
        QCOMPARE(form.fld_expirydate.value, QDate(9999, 6, 30));
    }

    void generatesControlNumbers_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("number");
        QTest::newRow("name, day and month") << "Jeanne"
                                             << "Sauvageau"
                                             << "btnT183_GEN_DOC_NUM"
                                             << "JES031";
        QTest::newRow("day, month and name") << "éloi"
                                             << "roy"
                                             << "btnT183_GEN_DOC_NUM2"
                                             << "031ÉLR";
        QTest::newRow("no name") << ""
                                 << ""
                                 << "btnT183_GEN_DOC_NUM3"
                                 << "ZYX007";
        // The first name gives its first two characters, here a blank and J. The blank at the
        // start is dropped, and Z fills the gap: JSZ.
        QTest::newRow("a leading blank") << " Jo"
                                         << "S"
                                         << "btnT183_GEN_DOC_NUM3"
                                         << "JSZ007";
        // A blank inside is kept, so "J " and S make "J S" with no filler.
        QTest::newRow("an inner blank") << "J R"
                                        << "S"
                                        << "btnT183_GEN_DOC_NUM3"
                                        << "J S007";
    }

    void generatesControlNumbers()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, button);
        QFETCH(QString, number);
        TaxData_T183New form;
        fill(form, {{"fld_fn", first}, {"fld_ln", last}});
        // The sequence number is set so that the third button has a known result, 007.
        form.m_nDCNSequence = 7;
        const OpenPages open(form);
        // The spy starts after the pages are open, so it counts just the signals of the click.
        // Writing the number into the form and the page must report one change, not two.
        const QSignalSpy changes(open.pages[0], &BaseTaxPage::dataChanged);
        click(open.find(button));
        QCOMPARE(form.fld_controlnum.value, number);
        QCOMPARE(open.find<QLineEdit>("fld_controlnum")->text(), number);
        QCOMPARE(changes.count(), 1);
    }

    void decidesTheDeliveryOfNotices()
    {
        const struct
        {
            // One letter for each question in turn, so the length is also the number of questions
            // expected: one if paper is chosen, otherwise three.
            QString answers;
            std::tuple<bool, bool, bool> paperRegisteredEmail;
            QString lastQuestionHas;
            QString summaryHas;
        } cases[] = {
            {"Y",
             {true, false, false},
             "paper notices by mail?",
             "|Delivery of the paper notices has been selected.|Paper notices will be"},
            {"NYN", {false, true, false}, "updating", "online through MyAccount.||Paper notices will not"},
            {"NYY", {false, true, true}, "updating", "on the T183.|Taxpayer will view"},
            {"NNY", {false, false, true}, "providing", "Taxpayer is registering"},
            {"NNN", {false, false, false}, "providing", "||NOA delivery option was not selected."},
        };
        for (const auto& each : cases) {
            QStringList asked;
            const NoticeDelivery chosen = NoticeDelivery::ask([&](const QString& question) {
                asked << question;
                // Past the last letter mid() gives an empty string, which answers no, so a
                // question too many does not stop the loop but shows in the count below.
                return each.answers.mid(asked.size() - 1, 1) == "Y";
            });
            const auto [first, second, outcome] = chosen.summary();
            // Comes before asked.last(), which must not be called on an empty list: a failed
            // comparison leaves the test here.
            QCOMPARE(asked.size(), each.answers.size());
            QVERIFY2(std::tuple(chosen.onPaper, chosen.alreadyRegistered, chosen.givesEmail) == each.paperRegisteredEmail,
                     qPrintable(each.answers));
            QVERIFY2(asked.last().contains(each.lastQuestionHas), qPrintable(each.answers));
            // The three parts are joined with a bar, so two bars in a row in the expected text
            // mean that the part between them is empty.
            QVERIFY2(QStringList({first, second, outcome}).join('|').contains(each.summaryHas), qPrintable(each.answers));
        }
    }

    void theNoticeButtonReplacesTheChoiceBeforeItsSummary()
    {
        TaxData_T183New form;
        fill(form, {{"fld_MailFlag", true}, {"fld_SignupFlag", true}});
        const OpenPages open(form);
        const QSignalSpy changes(open.pages[0], &BaseTaxPage::dataChanged);

        // The answers of the NYN case above: no paper, already registered, no email address.
        QList answers{QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
        bool shownBeforeSummary = false;
        QTimer user;
        // The click below does not return while a dialog is open, so this timer plays the user
        // from inside the dialogs' event loops. With no interval set it fires whenever the loop is
        // idle, and answers whichever dialog is active.
        user.callOnTimeout([&] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question->button(answers.takeFirst())->click();
            } else if (auto* summary = qobject_cast<DlgMsgWithLink*>(QApplication::activeModalWidget())) {
                // Read while the summary is still open, because the page has to show the new
                // choice by then and not just after the dialog closes.
                shownBeforeSummary = open.find<QCheckBox>("fld_SignedFlag")->isChecked();
                summary->accept();
            }
        });
        user.start();
        click(open.find("btnT183_NOA_SETUP"));
        QVERIFY(shownBeforeSummary);
        QVERIFY(form.fld_SignedFlag && !form.fld_SignupFlag && !form.fld_MailFlag);
        // Three flags change, but the page reports them as one change.
        QCOMPARE(changes.count(), 1);
    }

    void showsNoSignatureAsZeros()
    {
        TaxData_T183New form;
        const OpenPages open(form);
        // The text is read as a property, so the test need not know the class of the date widget.
        QCOMPARE(open.find("fld_ws_ESignedDate")->property("text"), "0000/01/01 00:00:00");
    }
};

QTEST_MAIN(TestT183)
#include "tst_t183.moc"
