/*
 * Runs Calculate01() on a received total of 10,000 and checks the tax, its 60% share and the two
 * filed lines, with the tax on one line for Part A and on the other for Part B. Each data row
 * fills a fresh form; the other tests cover the Part C tick and loading under a former field name.
 */
#include <forms/t1172/TaxData_T1172New.h>
#include <tests/support/Support.h>

class TestT1172 : public QObject
{
    Q_OBJECT

private slots:
    void additionalTax_data()
    {
        const QString partA = "68270=10000\n68280=0\n";
        const QString partB = "68270=0\n68280=10000\n";
        QTest::addColumn<QJsonObject>("entries");
        QTest::addColumn<double>("tax");
        QTest::addColumn<QString>("netfile");
        // (10,000 - 4,000) x 20% = 1,200. The leftover 7 in fld_11 must not reach the filed lines.
        QTest::newRow("a new form takes Part A") << QJsonObject{{"fld_2", 4'000}, {"fld_11", 7}} << 1'200.0 << partA;
        QTest::newRow("all was contributed") << QJsonObject{{"fld_2", 12'000}} << 0.0 << partA;
        // 1,800 is 20% of 9,000, so just 1,000 of the 4,000 in fld_2 still lowers the taxed
        // amount.
        QTest::newRow("little of the limit is left") << QJsonObject{{"fld_2", 4'000}, {"fld_5", 49'000}} << 1'800.0 << partA;
        QTest::newRow("no more is taxed than was received") << QJsonObject{{"fld_2", 4'000}, {"fld_5", 60'000}} << 2'000.0 << partA;
        QTest::newRow("Part B") << QJsonObject{{"fld_part_a", 1}, {"fld_2", 4'000}, {"fld_6827", 7}} << 2'000.0 << partB;
        QTest::newRow("unanswered is Part B") << QJsonObject{{"fld_part_a", -1}, {"fld_2", 4'000}} << 2'000.0 << partB;
    }

    void additionalTax()
    {
        QFETCH(QJsonObject, entries);
        QFETCH(double, tax);
        TaxData_T1172New form;
        form.m_totalAIP = 10'000;
        fill(form, entries);
        form.Calculate01();
        COMPARE_AMOUNT(form.fld_5, entries["fld_5"].toDouble());
        COMPARE_AMOUNT(form.fld_10 + form.fld_13, tax);
        COMPARE_AMOUNT(form.fld_14, tax);
        COMPARE_AMOUNT(form.fld_16, tax * 0.6);
        QTEST(netfileOf(form), "netfile");
    }

    void theProvinceTicksPartC()
    {
        TaxData_T1172New form;
        // One form serves both provinces, so the tick set for the first has to be cleared again
        // for the second.
        for (const int province : {PROVINCE_QC, PROVINCE_ON}) {
            form.m_iProv = province;
            form.Calculate01();
            QCOMPARE(form.fld_part_c.value, province == PROVINCE_QC ? 1 : 0);
        }
    }

    void loadsLine1UnderItsFormerName()
    {
        TaxData_T1172New old;
        old.fld_6827 = 400;
        TaxData_T1172New form;
        // A stored name follows its length, written here in octal: 8 for fld_6827, 5 for fld_1.
        // Both have to change together.
        QVERIFY(load(form, stored(old).replace("\10fld_6827", "\5fld_1")));
        COMPARE_AMOUNT(form.fld_6827, 400);
    }
};

QTEST_MAIN(TestT1172)
#include "tst_t1172.moc"
