/*
 * Checks how Calculate01() turns a previous and a revised amount into a sign and a positive size,
 * with differences below 0.009 counting as none.
 */
#include <forms/t1adj/CTaxData_T1ADJ.h>
#include <tests/support/Support.h>

class TestT1ADJ : public QObject
{
    Q_OBJECT

private slots:
    void splitsEachChangeIntoSignAndSize_data()
    {
        QTest::addColumn<double>("previous");
        QTest::addColumn<double>("revised");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<double>("change");
        // 150 - (-25) = 175: the sign comes from the direction of the change, not from the
        // amounts.
        QTest::newRow("up") << -25.0 << 150.0 << "+" << 175.0;
        QTest::newRow("down") << 150.0 << 100.0 << "-" << 50.0;
        QTest::newRow("below the tolerance") << 100.0 << 100.005 << "" << 0.0;
        QTest::newRow("up by the tolerance") << 0.0 << 0.009 << "+" << 0.009;
        QTest::newRow("down by the tolerance") << 0.009 << 0.0 << "-" << 0.009;
    }

    void splitsEachChangeIntoSignAndSize()
    {
        QFETCH(double, previous);
        QFETCH(double, revised);
        QFETCH(QString, sign);
        QFETCH(double, change);
        for (const QString row : {"1", "4"}) {
            CTaxData_T1ADJ form;
            // The "?" is a leftover sign, which has to be emptied when there is no change.
            fill(form, {{"fld_previousamt_" + row, previous}, {"fld_revisedamt_" + row, revised}, {"fld_diffsign_" + row, "?"}});
            // Comparing the whole form shows that calculating one row leaves the other fields as
            // they were.
            QJsonObject expected = valuesOf(form);
            expected["fld_diffsign_" + row] = sign;
            expected["fld_diffamt_" + row] = change;
            form.Calculate01();
            QCOMPARE(valuesOf(form), expected);
        }
    }
};

QTEST_MAIN(TestT1ADJ)
#include "tst_t1adj.moc"
