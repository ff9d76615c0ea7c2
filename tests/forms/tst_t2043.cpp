/*
 * Covers the provincial credits of TaxData_T2043, the box 67062 that decides whether Chart B and
 * Part 4 count, the messages, and the rate printed on the first page. Entries go in through fill
 * and Calculate01 derives the rest, which is read back by field name or as filed text. Two tests
 * share the same three provinces, one with the box ticked and one without, so that the box alone
 * explains the difference between them. The message test types derived lines directly and does not
 * call Calculate01.
 */
#include <forms/t2043/TaxData_T2043.h>
#include <tests/support/Support.h>

#include <QLabel>

namespace {

/// Ontario has income and wages, Alberta income alone, and New Brunswick wages alone.
const QJsonObject threeProvinces{
    {"fld_ChartA_line1", 100000}, {"fld_chartB_1_ON", 45000}, {"fld_chartB_2_ON", 60000}, {"fld_chartB_4_ON", 10000},
    {"fld_chartB_5_ON", 40000},   {"fld_chartB_1_AB", 2000},  {"fld_chartB_2_AB", 10000}, {"fld_chartB_4_NB", 5000},
    {"fld_chartB_5_NB", 50000},   {"fld_chartB_9_PE", 7},     {"fld_part4_4A", 500},      {"fld_part4_NB", 20.5},
    {"fld_67079", 10.5},
};

} // namespace

class TestT2043 : public QObject
{
    Q_OBJECT

private slots:
    void creditsEachProvinceAndAddsPartnerships()
    {
        TaxData_T2043 form;
        fill(form, {{"fld_ChartA_line1", 110000},
                    {"fld_ChartA_line2", 5000},
                    {"fld_ChartA_line3", 2000},
                    {"fld_ChartA_line4", 3000},
                    {"fld_67063", 60000},
                    {"fld_67091", 40000},
                    {"fld_67094", -1000},
                    {"fld_67079", 10.5},
                    {"fld_67106", 4.25}});
        form.Calculate01();
        COMPARE_AMOUNT(amountOf(form, "fld_67063Credit"), 137.4);
        COMPARE_AMOUNT(amountOf(form, "fld_67094Credit"), -2.29);
        COMPARE_AMOUNT(form.fld_part5_5A, 226.71);
        COMPARE_AMOUNT(form.fld_part5_5D, 241.46);
        QCOMPARE(netfileOf(form), "67061=100000\n"
                                  "67063=60000\n67064=0\n67065=0\n67066=0\n67091=40000\n67092=0\n67093=0\n67094=-1000\n"
                                  "67079=10.50\n67080=0.00\n67081=0.00\n67082=0.00\n67103=0.00\n67104=0.00\n67105=0.00\n67106=4.25\n");

        // The deductions of 10,000 are still in the form, so 8,000 would lead to -2,000; 67061
        // stops at 0.
        form.fld_ChartA_line1 = 8000;
        form.Calculate01();
        COMPARE_AMOUNT(form.fld_67061, 0);
    }

    void theTickedBoxKeepsChartBAndPart4()
    {
        TaxData_T2043 form;
        fill(form, threeProvinces);
        form.fld_b67062 = true;
        form.Calculate01();
        // Ontario's shares are 45,000 of 60,000 and 10,000 of 40,000. Their average, 50%, is
        // applied to the 100,000 in 67061. Alberta has the income share alone, 2,000 of 10,000,
        // and New Brunswick the wage share alone, 5,000 of 50,000.
        COMPARE_AMOUNT(amountOf(form, "fld_chartB_3_ON"), 75);
        COMPARE_AMOUNT(amountOf(form, "fld_chartB_6_ON"), 25);
        COMPARE_AMOUNT(amountOf(form, "fld_chartB_9_ON"), 50000);
        COMPARE_AMOUNT(amountOf(form, "fld_chartB_9_AB"), 20000); // a single share is not halved
        COMPARE_AMOUNT(amountOf(form, "fld_chartB_9_NB"), 10000);
        // The 7 typed here is replaced, because PE has neither income nor wages.
        COMPARE_AMOUNT(amountOf(form, "fld_chartB_9_PE"), 0);
        COMPARE_AMOUNT(form.fld_part5_5D, 531);
        QCOMPARE(messagesOf(form), {"If yes is answered to field 67062, you need to prepare a multi-jurisdiction return."});
        // 67062 and the lines of Chart B appear in the filed text here, whereas the test with a
        // clear box expects none of them.
        QCOMPARE(netfileOf(form), "67061=100000\n67062=1\n"
                                  "67063=0\n67064=0\n67065=0\n67066=0\n67091=0\n67092=0\n67093=0\n67094=0\n"
                                  "67067=45000\n67068=0\n67069=0\n67070=2000\n67095=0\n67096=0\n67097=0\n67098=0\n"
                                  "67071=10000\n67072=0\n67073=0\n67074=0\n67099=0\n67100=0\n67101=0\n67102=5000\n"
                                  "67075=60000\n67076=50000\n" // the greatest of row 2, and of row 5
                                  "67079=10.50\n67080=0.00\n67081=0.00\n67082=0.00\n67103=0.00\n67104=0.00\n67105=0.00\n67106=0.00\n");
    }

    void theClearBoxEmptiesThem()
    {
        TaxData_T2043 form;
        fill(form, threeProvinces);
        form.Calculate01();

        // The comparison form never held Chart B or Part 4 entries. Comparing the complete sets of
        // values also catches a leftover in a derived line, not just in the typed ones.
        TaxData_T2043 withoutThem;
        fill(withoutThem, {{"fld_ChartA_line1", 100000}, {"fld_67079", 10.5}});
        withoutThem.Calculate01();
        QCOMPARE(valuesOf(form), valuesOf(withoutThem));
    }

    void checks_data()
    {
        const QString threshold = "If Field 67061 is less than $25000.0, a credit amount on line 5A and 5B cannot be claimed.";
        const QString part2 = "Field 67061 cannot be less than the sum of Field 67063 to 67066, and 67091 to 67094.";
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<QStringList>("messages");
        // A braced list cannot stand after <<. Passing it to a parameter of known type turns it
        // into the object or list that the column needs.
        const auto row = [](const char* name, const QJsonObject& fields, const QStringList& messages) {
            QTest::newRow(name) << fields << messages;
        };

        row("no credit of one's own", {{"fld_part5_5A", 0.005}, {"fld_part5_5C", 10}}, {});
        // 24,999.995 passes for 25,000 twice, against the threshold and against the sum of Part 2.
        // The next row, a full cent short, fails both.
        row("at the threshold", {{"fld_67061", 24999.995}, {"fld_part5_5A", 10}, {"fld_67063", 25000}}, {});
        row("a cent below it", {{"fld_67061", 24999.99}, {"fld_part5_5A", 10}, {"fld_67063", 25000}}, {threshold, part2});
        row("all at once",
            {{"fld_b67062", true},
             {"fld_part5_5B", -1},
             {"fld_67094", 1},
             {"fld_67098", 2},
             {"fld_67075", 1},
             {"fld_67102", 4},
             {"fld_67076", 3}},
            {"If yes is answered to field 67062, you need to prepare a multi-jurisdiction return.", threshold, part2,
             "Field 67075 cannot be less than the sum of Field 67067 to 67070, and 67095 to 67098.",
             "Field 67076 cannot be less than the sum of Field 67071 to 67074, and 67099 to 67102."});
    }

    void checks()
    {
        QFETCH(QJsonObject, fields);
        TaxData_T2043 form;
        fill(form, fields);
        QTEST(messagesOf(form, 0), "messages");
    }

    void showsThePaymentRateOfEachProvince()
    {
        TaxData_T2043 form;
        const OpenPages open(form);
        QStringList texts;
        for (const QLabel* label : open.pages.front()->findChildren<QLabel*>())
            texts << label->text();
        // filter looks for part of a text and so counts the eight rate labels, while contains
        // compares whole texts: a label that merely has a 3 in it does not fail the last check.
        QCOMPARE(texts.filter("payment rate 0.229%").size(), 8);
        QVERIFY(texts.contains("X ON payment rate 0.229%"));
        QVERIFY(!texts.contains("3"));
    }
};

QTEST_MAIN(TestT2043)
#include "tst_t2043.moc"
