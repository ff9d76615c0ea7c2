/*
 * Covers the arithmetic, filed lines and messages of TaxData_T2039. The calculation tests fill a
 * fresh form, run Calculate01 and compare what comes out: the locations' expenses feed the totals,
 * the share in 67088 limits them, and the credit follows from the result. The message test leaves
 * Calculate01 out and types the totals themselves, so that a figure such as 67085 can stand a
 * chosen distance from its limit.
 */
#include <forms/t2039/TaxData_T2039.h>
#include <tests/support/Support.h>

class TestT2039 : public QObject
{
    Q_OBJECT

private slots:
    void eachLocationStaysWithinItsOwnLimit()
    {
        // The first three numbers are entered, the last three expected. Net expense is
        // expenditures less assistance, held between 0 and 10,000; room is 10,000 less the others'
        // claims, not below 0; the remainder is the lesser of the two. In the first row 13,000 is
        // cut to 10,000, and room of 7,000 leaves 7,000.
        struct Case
        {
            double expenditures, assistance, claimedByOthers, netExpense, room, remaining;
        };
        const std::array<Case, TaxData_T2039::locationCount> cases{{
            {15000, 2000, 3000, 10000, 7000, 7000},
            {3000, 5000, 0, 0, 10000, 0},
            {5000, 0, 12000, 5000, 0, 0}, // takes nothing from the other locations
            {4000, 500, 1000, 3500, 9000, 3500},
            {10000, 0, 10000, 10000, 0, 0},
            {250.5, 0, 0, 250.5, 10000, 250.5},
        }};

        TaxData_T2039 form;
        for (std::size_t row = 0; row < cases.size(); ++row) {
            form.locations[row].expenditures = cases[row].expenditures;
            form.locations[row].assistance = cases[row].assistance;
            form.locations[row].claimedByOthers = cases[row].claimedByOthers;
        }
        form.fld_67088 = 12.5;
        form.fld_67090 = 99.99;
        form.Calculate01();
        for (std::size_t row = 0; row < cases.size(); ++row) {
            COMPARE_AMOUNT(form.locations[row].netExpense, cases[row].netExpense);
            COMPARE_AMOUNT(form.locations[row].room, cases[row].room);
            COMPARE_AMOUNT(form.locations[row].remainingExpense, cases[row].remaining);
        }
        // Totals are rounded after adding, not row by row: the net expenses make 28,750.5 and the
        // remainders 10,750.5. The others' claims enter whole, so the third row's 12,000 counts in
        // 26,000 although that location needs no more than 10,000 to be full.
        QCOMPARE(netfileOf(form), "67085=28751\n67086=10751\n67087=26000\n67088=12.50\n67090=99.99\n");
    }

    void credit_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<double>("expenses");
        QTest::addColumn<double>("credit");
        // The two locations leave 9,000 + 7,000 = 16,000. A share of 20 allows 10,000 of it, and a
        // quarter of that plus the 100 in 67090 makes 2,600. The full share lets the 16,000
        // through, hence 4,100.
        QTest::newRow("limited by the share") << 20.0 << 10000.0 << 2600.0;
        QTest::newRow("limited by the expenses") << 100.0 << 16000.0 << 4100.0;
        QTest::newRow("no share, whatever Part 3 says") << 0.0 << 0.0 << 100.0;
    }

    void credit()
    {
        QFETCH(double, share);
        TaxData_T2039 form;
        fill(form, {{"fld_LocExp_1", 9000},
                    {"fld_LocExp_6", 9000},
                    {"fld_OtherClaimed_6", 3000},
                    {"fld_67088", share},
                    {"fld_67090", 100},
                    {"fld_Pcnt_1", 60},
                    {"fld_Pcnt_10", 70}});
        form.Calculate01();
        QTEST(form.fld_VentExp.value, "expenses");
        QTEST(form.fld_VentExp_1.value, "expenses");
        QTEST(form.fld_AITC.value, "credit");
        COMPARE_AMOUNT(form.fld_TotalPcnt, 130);
        // Percentages that add up to 130 raise no message.
        QCOMPARE(messagesOf(form), QStringList());
    }

    void checks_data()
    {
        const QString net = "The field 67085 cannot be greater $50000.0.";
        const QString others = "The field 67087 cannot be greater $50000.0.";
        const QString share = "The field 67088 cannot be greater 100.0.";
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<QStringList>("messages");
        // Half a cent above a limit passes, a full cent is reported.
        QTest::newRow("within the tolerance") << QJsonObject{{"fld_67085", 50000.005}, {"fld_67087", 50000.005}, {"fld_67088", 100.005}}
                                              << QStringList();
        QTest::newRow("beyond it") << QJsonObject{{"fld_67085", 50000.01}, {"fld_67087", 50000.01}, {"fld_67088", 100.01}}
                                   << QStringList{net, others, share};
        QTest::newRow("the whole limit") << QJsonObject{{"fld_67088", 100}} << QStringList();
        QTest::newRow("too large a share, with no other claimant")
            << QJsonObject{{"fld_67085", 8000}, {"fld_67088", 150}} << QStringList{share};
        QTest::newRow("the others' claims alone") << QJsonObject{{"fld_67087", 60000}} << QStringList{others};
    }

    void checks()
    {
        QFETCH(QJsonObject, fields);
        TaxData_T2039 form;
        fill(form, fields);
        QTEST(messagesOf(form, 0), "messages");
    }
};

QTEST_MAIN(TestT2039)
#include "tst_t2039.moc"
