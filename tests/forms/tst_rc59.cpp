/*
 * Checks the RC59 consent form along its four outputs: the lines it prints, the messages of its
 * validation, the XML it files and the filer it deduces. Each case fills fields by name, calls the
 * form and compares the whole result, so order and omissions count as much as content. The clock
 * stands still for all of them, because signature and expiry dates are judged against today. The
 * last case runs RC59X through the same check, as the two forms treat the account part of a
 * business number differently.
 */
#include <forms/rc59/TaxData_RC59_e.h>
#include <forms/rc59x/TaxData_RC59X_e.h>
#include <tests/support/Support.h>

namespace {

/// A consent with nothing amiss, but for the changes.
void fillConsent(TaxData_RC59_e& form, const QJsonObject& changes)
{
    // The defaults go in first, so a change to the same field replaces them. The signature date is
    // not set here and keeps the value the form gives it.
    fill(form, {{"fld_BusiName", "A & B"},
                {"fld_BusiNum", "123456782RC0001"},
                {"fld_RepPhone", "(613)-5550142"},
                {"fld_Part3AuthLevel", 0},
                {"fld_Part3AuthI", true},
                {"fld_Part5FirstName", "Ann"},
                {"fld_Part5LastName", "Lee"}});
    fill(form, changes);
}

// Recalculates before reading, so each call reflects the latest entries. The order is
// representative ID, representative name, then one line per account.
QStringList printLines(TaxData_RC59_e& form)
{
    form.Calculate();
    QStringList lines{form.fld_RepIDPrnt.value, form.fld_RepNamePrnt.value};
    for (const auto& account : form.accounts)
        lines << account.printLine.value;
    return lines;
}

} // namespace

// Expected dates are written relative to the stopped clock: 2026-03-04 is today in each case, so
// moving the clock means moving the dates in the rows as well.
class TestRC59 : public QObject
{
    Q_OBJECT

    const StoppedClock m_clock{QDateTime({2026, 3, 4}, {9, 5, 7})};

private slots:
    void printLinesFollowTheEntries()
    {
        TaxData_RC59_e form;
        fill(form, {{"fld_Auth2RepID", " R1"},
                    {"fld_Auth2PersonName", "Pat"},
                    {"fld_Auth2GroupID", "G2"},
                    {"fld_Auth2GroupName", "Team"},
                    {"fld_Auth2BN", "3"},
                    {"fld_Auth2FirmName", "Firm"},
                    {"fld_Part3AuthII", true},
                    {"fld_Part3ProgID_2", "RC"},
                    {"fld_Part3ProgRefNum_3", "0003"},
                    {"fld_Part3ProgID_4", "RT"},
                    {"fld_Part3ProgRefNum_4", "0001"}});
        // An account prints only if it has a program ID: the third has just a reference number and
        // stays blank, while the second prints without a reference.
        QCOMPARE(printLines(form), QStringList({" R1", "Pat", "", "program: RC", "", "program: RTreference#: 0001"}));
        // An ID of blanks counts as none, so the group takes its place. Both boxes are now ticked,
        // and the line for all accounts wins over the list.
        fill(form, {{"fld_Auth2RepID", " "}, {"fld_Part3AuthI", true}});
        QCOMPARE(printLines(form), QStringList({"G2", "Team", "All program accounts", "", "", ""}));
        // With neither box ticked the account lines are blank although their entries are still
        // there. The business number comes last, after the person and the group.
        fill(form, {{"fld_Auth2GroupID", ""}, {"fld_Part3AuthI", false}, {"fld_Part3AuthII", false}});
        QCOMPARE(printLines(form), QStringList({"3", "Firm", "", "", "", ""}));
        // The firm name remains filled in but is not printed without its number.
        form.fld_Auth2BN = "";
        QCOMPARE(printLines(form), QStringList(6));
    }

    void checks_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QStringList>("messages");
        const auto row = [](const char* name, const QJsonObject& changes, const QStringList& messages) {
            QTest::newRow(name) << changes << messages;
        };
        const QString noAccounts = "Please answer Part 3 program options, all programs or name individual program(s).";
        const QString badSignatureDate = "Signature date is invalid or after today.";

        // The two dates have opposite limits: an expiry date must lie after today, whereas a
        // signature date may be today but not later.
        row("signed today, ends tomorrow", {{"fld_Part3AuthLevelExpDate", "2026-03-05"}}, {});
        row("ends today", {{"fld_Part3AuthLevelExpDate", "2026-03-04"}}, {"Expiry date is invalid."});
        row("signed tomorrow", {{"fld_Part5SignDate", "2026-03-05"}}, {badSignatureDate});
        row("short phone", {{"fld_RepPhone", "(613)-555"}}, {"The Rep. Phone number may not be entered correctly."});
        row("both boxes", {{"fld_Part3AuthII", true}},
            {"Choose one only in Part 3 program options, all programs or name individual program(s)"});
        // A reference number without a program ID does not make an entry in the list.
        row("an empty list", {{"fld_Part3AuthI", false}, {"fld_Part3AuthII", true}, {"fld_Part3ProgRefNum_1", "0001"}}, {noAccounts});
        // Any position will do: the fourth entry alone is enough, with the first three empty.
        row("a list of one", {{"fld_Part3AuthI", false}, {"fld_Part3AuthII", true}, {"fld_Part3ProgID_4", "RT"}}, {});
        // The messages must come in this order. A phone number of zeros counts as missing, the
        // program ID does not help while its box is not ticked, and a null signature date is as
        // invalid as a future one.
        row("everything, in order",
            {{"fld_RepPhone", "(000)-0000000"},
             {"fld_Part3AuthLevel", -1},
             {"fld_Part3AuthI", false},
             {"fld_Part3ProgID_1", "RT"},
             {"fld_Part5LastName", " "},
             {"fld_Part5SignDate", QJsonValue()},
             {"fld_Part3AuthLevelExpDate", "2020-01-01"}},
            {"Phone number for the Rep. is needed", "Please answer Part 3 option 1 or 2.", noAccounts,
             "Part 4 certification individual first and last name cannot be blank!", badSignatureDate, "Expiry date is invalid."});
    }

    void checks()
    {
        QFETCH(QJsonObject, changes);
        TaxData_RC59_e form;
        fillConsent(form, changes);
        QTEST(messagesOf(form, 0), "messages");

        // Validate appends to the list it is given and returns its full length, so the two earlier
        // messages are counted: a consent with nothing amiss returns 2.
        std::list<CString> earlier{"one", "two"};
        QCOMPARE(form.Validate(1, earlier), messagesOf(form).size() + 2);
    }

    void appendsItsElements()
    {
        TaxData_RC59_e form;
        fillConsent(form, {{"fld_BusiNum", " 12345 678\u00A02 RC0001"},
                           {"fld_Auth2GroupID", "G2"},
                           {"fld_Auth2BN", "3"},
                           {"fld_Part3AuthLevel", 2},
                           {"fld_Part3AuthLevelExpDate", "2026-03-05"},
                           {"fld_Part3AuthII", true},
                           {"fld_Part3ProgID_1", "RT"},
                           {"fld_Part3ProgRefNum_1", "0001"},
                           {"fld_Part3ProgRefNum_2", "0002"},
                           {"fld_Part3ProgID_3", "RP"}});
        CString xml = "<before/>";
        QCOMPARE(form.getXMLContent(xml), 0);
        // Each tag, opening or closing, carries the prefix except the one that was there before.
        // This has to be counted before the next statement removes the prefixes from xml itself.
        QCOMPARE(xml.count("xscop:"), xml.count('<') - 1);
        // The group is filed and the business number is not, as only one identifier goes out. The
        // second account has no program ID and is skipped, the third is written without a
        // reference, but an empty extension keeps its element.
        QCOMPARE(
            xml.remove("xscop:"),
            "<before/><clientData><clientBusinessNumber>123456782</clientBusinessNumber><businessName>A &amp; B</businessName></clientData>"
            "<representativeData><racIDType>03</racIDType><groupID>G2</groupID><repTelephone><countryCode>1</countryCode>"
            "<cityAreaCode>613</cityAreaCode><telephoneNumber>5550142</telephoneNumber><extension></extension></repTelephone>"
            "</representativeData><permissions><authorizationLevel>03</authorizationLevel><expiryDate>2026-03-05</expiryDate></permissions>"
            "<programAccountData><businessProgramIdentifier>RT</businessProgramIdentifier>"
            "<businessProgramAccountReferenceNumber>0001</businessProgramAccountReferenceNumber></programAccountData>"
            "<programAccountData><businessProgramIdentifier>RP</businessProgramIdentifier></programAccountData>"
            "<signingAuthority><firstName>Ann</firstName><lastName>Lee</lastName></signingAuthority>");
    }

    // Three different reasons for omission: no representative is identified, the expiry date is
    // today and so not in the future, and a program is named without ticking the box for the list.
    void leavesOutWhatDoesNotApply()
    {
        TaxData_RC59_e form;
        fillConsent(form, {{"fld_Part3AuthLevelExpDate", "2026-03-04"}, {"fld_Part3ProgID_1", "RT"}});
        CString xml;
        form.getXMLContent(xml);
        for (const char* absent : {"racIDType", "expiryDate", "programAccountData"})
            QVERIFY2(!xml.contains(absent), absent);
        // The level is an index from 0 and the code is one higher; unanswered, -1, is filed like
        // 0. The angle brackets make sure that the code is the element's whole text.
        for (const auto& [level, code] : {std::pair{-1, ">01<"}, {0, ">01<"}, {1, ">02<"}})
            QVERIFY(form.getAuthLevel(level).contains(code));
    }

    // RC59 cuts the number down to its digits, while RC59X keeps the account and removes only the
    // spaces. The row with eight digits has nine characters once trimmed, so a length taken before
    // the inner space is removed would wrongly accept it.
    void namesTheFilerByTheNumberThatItFiles_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("filedByRC59");
        QTest::addColumn<QString>("filedByRC59X");
        const auto row = [](const char* name, const char* number, const char* filedByRC59, const char* filedByRC59X) {
            QTest::newRow(name) << QString(number) << QString(filedByRC59) << QString(filedByRC59X);
        };
        row("the number alone", "123456782", "123456782", "123456782");
        row("in groups", " 12345 678\u00A02 ", "123456782", "123456782");
        row("with its account", "123456782 RC 0001", "123456782", "123456782RC0001");
        row("eight digits in nine places", " 1234 5678 ", "12345678", "12345678");
        row("none", "  ", "", "");
    }

    // The host takes the filer's identifier for the number that the consent files: they must never differ.
    void namesTheFilerByTheNumberThatItFiles()
    {
        QFETCH(QString, number);
        // Takes the form by value as auto, so one body serves both classes. A failure returns from
        // the lambda only, and the second form is still checked.
        const auto check = [&number](auto form, const QString& filed) {
            fill(form, {{"fld_BusiName", " Acme "}, {"fld_BusiNum", number}});
            CString xml;
            form.getXMLContent(xml);
            // The output is a fragment with an undeclared prefix, so it needs a root that declares
            // it before it can be parsed. The expected list has one item even for an empty number:
            // the element is written once, with no text.
            QCOMPARE(xmlTexts("<x xmlns:xscop=\"x\">" + xml + "</x>", "xscop:clientBusinessNumber"), QStringList(filed));
            // The caller owns the returned entry, and the unique_ptr deletes it on each way out.
            const std::unique_ptr<EntityEntry> filer(form.deduceEntity());
            // Fewer than nine characters identify nobody, so the form must return null rather than
            // an entry with a partial number.
            if (filed.size() < 9) {
                QVERIFY(!filer);
                return;
            }
            QVERIFY(filer);
            // The business name is trimmed and goes into the second name, leaving the first one
            // empty.
            QCOMPARE(QStringList({filer->first, filer->second, filer->identifier}), QStringList({"", "Acme", filed}));
            QCOMPARE(filer->type, 2);
        };
        QFETCH(QString, filedByRC59);
        check(TaxData_RC59_e(), filedByRC59);
        QFETCH(QString, filedByRC59X);
        check(TaxData_RC59X_e(), filedByRC59X);
    }
};

QTEST_MAIN(TestRC59)
#include "tst_rc59.moc"
