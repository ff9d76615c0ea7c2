/*
 * Tests a pre-authorized debit: the cap on its amount, the checks of bank details and payment
 * date, the XML written for it and what a new year clears. The last test sends one request through
 * the batch host, which has to calculate, check and write in one go.
 */
#include <forms/t185/TaxData_T185.h>
#include <host/Batch.h>
#include <tests/support/Support.h>

#include <QJsonArray>

namespace {

const QString empty = "The branch number, financial institution number, or bank account number in PAD section is empty.";
const QString tooShort =
    "Debit account information are in-complete. Make sure bank institution number is 3 digits, and branch number not less than 5 digits.";
const QString badDate = "Pre-authorized debit payment date is not valid.";

QJsonObject exampleFields()
{
    return exampleRequest("t185")["fields"].toObject();
}

} // namespace

class TestT185 : public QObject
{
    Q_OBJECT

    StoppedClock m_clock{QDateTime({2026, 4, 30}, {23, 0})};

private slots:
    void capsTheAmountEvenWhenOverwritten()
    {
        // The first amount is a tenth of a cent over the cap and is lowered to it although the
        // overwrite flag is set. The negative one shows that there is no lower limit.
        for (const auto& [entered, kept] : {std::pair(24'999'999.991, 24'999'999.99), std::pair(-3.0, -3.0)}) {
            TaxData_T185 form;
            fill(form, {{"fld_pad_amount", entered}, {"fld_pad_amount_overwrite", true}});
            form.Calculate();
            COMPARE_AMOUNT(form.fld_pad_amount, kept);
        }
    }

    void checks_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QStringList>("messages");
        const auto row = [](const char* name, const QJsonObject& changes, const QStringList& messages) {
            QTest::newRow(name) << changes << messages;
        };
        row("today", {{"fld_pad_date2", "2026-04-30"}}, {});
        row("yesterday", {{"fld_pad_date2", "2026-04-29"}}, {badDate});
        row("a short branch number", {{"fld_pad_branch", "0412"}}, {tooShort});
        row("a short bank number", {{"fld_pad_bank", "03"}}, {tooShort});
        // Three blanks count as empty but not as too short, since the length is taken with the
        // blanks. The empty branch number in the last row raises both messages.
        row("a blank bank number", {{"fld_pad_bank", "   "}}, {empty});
        row("a blank account", {{"fld_pad_acct", " "}}, {empty});
        row("no branch and no date", {{"fld_pad_branch", ""}, {"fld_pad_date2", QJsonValue::Null}}, {empty, tooShort, badDate});
    }

    void checks()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QStringList, messages);
        TaxData_T185 form;
        fill(form, exampleFields());
        fill(form, changes);
        // The entry already in the list shows that ValidatePAD() appends to it and returns the
        // number of messages it added, not the size of the list.
        std::list<CString> list{"earlier"};
        QCOMPARE(form.ValidatePAD(2, list), 0);
        QCOMPARE(form.ValidatePAD(1, list), messages.size());
        QCOMPARE(QStringList(list.begin(), list.end()), QStringList("earlier") + messages);
        // Problems of the debit are reported by ValidatePAD() alone, not among the form's ordinary
        // messages.
        QCOMPARE(messagesOf(form), QStringList());
    }

    void appendsTheDebitWithItsTextsEscapedOnce()
    {
        TaxData_T185 form;
        // Texts that go wrong if handled twice: "&amp;" has to be read back as typed, and
        // "{{padbank}}" must not be taken for a placeholder and replaced with the bank number.
        fill(form, {{"fld_pad_amount", 1512.5},
                    {"fld_pad_date2", "2026-05-04"},
                    {"fld_pad_bank", "<&>"},
                    {"fld_pad_branch", "&amp;"},
                    {"fld_pad_acct", "{{padbank}}"}});
        // The debit is appended to the text already there, while the detail is replaced, so
        // "stale" must be gone.
        CString xml = "<envelope>";
        CString detail = "stale";
        QCOMPARE(form.getT185PadXMLContent(xml, detail), 0);
        xml += "</envelope>";
        QCOMPARE(detail, "An amount of $1512.50 will be withdrawn on 2026-05-04.");
        QCOMPARE(xmlTexts(xml, "PaymentDate"), QStringList("2026-05-04"));
        QCOMPARE(xmlTexts(xml, "Amount"), QStringList("1512.50"));
        QCOMPARE(xmlTexts(xml, "InstitutionNumber"), QStringList("<&>"));
        QCOMPARE(xmlTexts(xml, "BranchNumber"), QStringList("&amp;"));
        QCOMPARE(xmlTexts(xml, "AccountNumber"), QStringList("{{padbank}}"));
    }

    void newYearDropsTheDatesAndKeepsTheAmount()
    {
        TaxData_T185 form;
        fill(form, exampleFields());
        fill(form, {{"fld_pad_code", "0"}, {"fld_pad_msg", "Accepted"}, {"fld_pad_datetime", "2026-03-05"}});
        QVERIFY(form.hasSignDate());
        // Copied before the change, so everything not listed below has to survive, including the
        // amount and the code "0".
        QJsonObject expected = valuesOf(form);
        for (const char* date : {"fld_pad_date1", "fld_pad_date2", "fld_pad_datetime"})
            expected[date] = QJsonValue::Null;
        expected["fld_pad_msg"] = "";
        form.ChangeToNewYearData(false);
        QCOMPARE(valuesOf(form), expected);
        QVERIFY(!form.hasSignDate());
    }

    void theHostChecksAndWritesTheDebit()
    {
        const QJsonObject result = runBatch({{"form", "t185"}, {"fields", QJsonObject{{"fld_pad_amount", 3e7}}}});
        // The debit is still written when messages are raised, with 30,000,000 lowered to the cap.
        QCOMPARE(result["messages"].toArray(), QJsonArray({empty, tooShort, badDate}));
        QCOMPARE(xmlTexts(result["xml"].toString(), "Amount"), QStringList("24999999.99"));
    }
};

QTEST_MAIN(TestT185)
#include "tst_t185.moc"
