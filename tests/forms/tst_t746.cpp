/*
 * Checks the deduction that TaxData_T746New calculates, in four rows that vary just the amounts
 * deducted and refunded.
 */
#include <forms/t746/TaxData_T746New.h>
#include <tests/support/Support.h>

class TestT746 : public QObject
{
    Q_OBJECT

private slots:
    void deduction_data()
    {
        QTest::addColumn<double>("deducted");
        QTest::addColumn<double>("refunded");
        QTest::addColumn<double>("deduction");
        QTest::newRow("what was withdrawn") << 1'000.0 << 500.0 << 810.0;
        QTest::newRow("what was unused") << 2'400.0 << 500.0 << 600.0;
        QTest::newRow("line 4 is not below 0") << 3'500.0 << 500.0 << 0.0;
        QTest::newRow("lines 12 and 13 may be") << 1'000.0 << -500.0 << -190.0;
    }

    void deduction()
    {
        QFETCH(double, deducted);
        QFETCH(double, refunded);
        TaxData_T746New form;
        fill(form, {{"fld_line2", 3'000}, {"fld_line3", deducted}, {"fld_line6", refunded}});
        fill(form, {{"fld_line7", 10}, {"fld_line8", 20}, {"fld_Box194T4A", 40}, {"fld_Box16T4A", 80}, {"fld_line9", 160}});
        form.Calculate01();
        QTEST(form.fld_line11.value, "deduction");
    }
};

QTEST_MAIN(TestT746)
#include "tst_t746.moc"
