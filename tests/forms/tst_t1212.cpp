#include <forms/t1212/TaxData_T1212New.h>
#include <tests/support/Support.h>

class TestT1212 : public QObject
{
    Q_OBJECT

private slots:
    void closingBalance_data()
    {
        QTest::addColumn<double>("opening");
        QTest::addColumn<double>("released");
        QTest::addColumn<double>("half");
        QTest::addColumn<QString>("netfile");
        QTest::addColumn<bool>("imported");
        // 900 - 400 leaves 500, and half of the released 400 is 200.
        QTest::newRow("a balance remains") << 900.0 << 400.0 << 200.0 << "65210=400\n65220=500\n" << true;
        QTest::newRow("line 2 is not below 0") << 900.0 << -50.0 << 0.0 << "65210=0\n65220=900\n" << true;
        // 100 - 300 is filed as -200, but a negative balance is not imported.
        QTest::newRow("line 3 may be") << 100.0 << 300.0 << 150.0 << "65210=300\n65220=-200\n" << false;
        // The filed amount is a whole number, so 0.009 is written as 0 and yet still counts as a
        // balance for the import.
        QTest::newRow("at the tolerance") << 0.009 << 0.0 << 0.0 << "65210=0\n65220=0\n" << true;
        QTest::newRow("below it") << 0.0089 << 0.0 << 0.0 << "65210=0\n65220=0\n" << false;
    }

    void closingBalance()
    {
        QFETCH(double, opening);
        QFETCH(double, released);
        TaxData_T1212New form;
        form.fld_1 = opening;
        form.fld_65210 = released;
        form.Calculate01();
        QTEST(form.getF67910(), "half");
        QTEST(netfileOf(form), "netfile");
        QTEST(form.ShouldBeImported(0, PROVINCE_NONE), "imported");
    }

    void newYearOpensWithTheClosingBalance()
    {
        for (const bool startAfresh : {false, true}) {
            TaxData_T1212New form;
            form.fld_1 = 900;
            form.fld_65210 = 400;
            form.Calculate01();
            form.ChangeToNewYearData(startAfresh);
            const int carried = startAfresh ? 0 : 500;
            COMPARE_AMOUNT(form.fld_65220, carried);
            // Calculating again shows that the opening line moved too: 500 - 0 stays 500. With the
            // former 900 still in fld_1 the result would differ.
            form.Calculate01();
            QCOMPARE(valuesOf(form), QJsonObject({{"fld_1", carried}, {"fld_65210", 0}, {"fld_65220", carried}}));
        }
    }

    void loadsLine2UnderItsFormerName()
    {
        TaxData_T1212New old;
        old.fld_65210 = 400;
        TaxData_T1212New form;
        // The length byte changes with the name: octal 11 is 9 characters, octal 10 is 8.
        QVERIFY(load(form, stored(old).replace("\11fld_65210", "\10fld_6521")));
        COMPARE_AMOUNT(form.fld_65210, 400);
    }
};

QTEST_MAIN(TestT1212)
#include "tst_t1212.moc"
