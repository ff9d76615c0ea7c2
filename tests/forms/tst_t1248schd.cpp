#include <forms/t1248schd/TaxData_T1248SchD.h>
#include <tests/support/Support.h>

class TestT1248SchD : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("eligible");
        QTest::addColumn<QList<int>>("loaded"); // from the data versions 0x10000, 0x10230, 0x10231 and 0x10232
        QTest::newRow("unanswered") << -1 << true << QList{-1, -1, -1, -1};
        QTest::newRow("non-resident") << 0 << false << QList{3, 3, 2, 0};
        QTest::newRow("deemed non-resident") << 1 << false << QList{2, 2, 0, 1};
        QTest::newRow("factual resident") << 2 << true << QList{0, 0, 1, 2};
        QTest::newRow("not applicable") << 3 << true << QList{1, 1, 3, 3};
        QTest::newRow("unknown") << 4 << false << QList{3, 3, 3, 4};
    }

    void answers()
    {
        QFETCH(int, answer);
        TaxData_T1248SchD form;
        form.fld_17700 = answer;
        QTEST(form.isEligibleForNetFile(), "eligible");
        QTEST(form.isEligibleForEFile(), "eligible");
        QCOMPARE(form.isFactualResident(), answer == 2);
        QCOMPARE(messagesOf(form, 0).join('\n'), answer < 0 ? "Please choose the option of residency type or remove this form" : "");

        QList<int> loaded;
        for (const unsigned int version : {0x10000, 0x10230, 0x10231, 0x10232}) {
            TaxData_T1248SchD copy;
            QVERIFY(load(copy, stored(form, version), version));
            loaded << copy.fld_17700;
        }
        QTEST(loaded, "loaded");

        form.setDefaultOptionIfNotSet();
        QCOMPARE(form.fld_17700.value, answer < 0 ? 3 : answer);
    }

    void onlyASoundLoadRenumbers()
    {
        TaxData_T1248SchD form;
        form.fld_17700 = TaxData_T1248SchD::NonResident;
        const QByteArray data = stored(form, 0x10230);
        QCOMPARE(form.fld_17700.value, 0);
        QVERIFY(!load(form, data.chopped(1), 0x10230));
        QCOMPARE(form.fld_17700.value, 0);
    }
};

QTEST_MAIN(TestT1248SchD)
#include "tst_t1248schd.moc"
