/*
 * Checks the lines of CTaxData_T2205 by their printed numbers, which are turned into field names
 * for entry and for reading back. Part 1 uses contributions first and Part 2 gets what remains, so
 * an amount on an early line can move the last ones.
 */
#include <forms/t2205/CTaxData_T2205.h>
#include <tests/support/Support.h>

/// Amounts by the number of their printed line.
using ByLine = QMap<int, double>;

class TestT2205 : public QObject
{
    Q_OBJECT

private slots:
    void splitsTheIncome_data()
    {
        QTest::addColumn<ByLine>("entries");
        QTest::addColumn<ByLine>("expected");
        QTest::newRow("Part 2 takes the contributions that Part 1 leaves")
            << ByLine{{1, 5000}, {2, 1000}, {4, 9000}, {5, 600}, {10, 1500}, {11, 4000}, {12, 200}, {18, 7000}}
            << ByLine{{3, 4000},  {6, 8400},  {7, 5000},  {8, 4000},  {9, 1000},  {13, 3800},
                      {14, 5300}, {15, 9000}, {16, 4600}, {17, 4400}, {19, 4400}, {20, 2600}};
        QTest::newRow("Part 1 uses them up") << ByLine{{1, 5000}, {4, 3000}, {5, 500}, {10, 900}, {18, 900}}
                                             << ByLine{{8, 2500}, {9, 2500}, {17, 0}, {19, 0}, {20, 900}};
        QTest::newRow("no difference is negative") << ByLine{{1, -10}, {2, 20}, {4, 30}, {5, 40}, {11, 50}, {12, 60}, {18, -70}}
                                                   << ByLine{{3, 0}, {6, 0}, {9, 0}, {13, 0}, {17, 0}, {20, 0}};
        QTest::newRow("lines 14 and 19 may be") << ByLine{{10, -300}, {18, 1000}} << ByLine{{14, -300}, {19, -300}, {20, 1300}};
    }

    void splitsTheIncome()
    {
        QFETCH(ByLine, entries);
        QFETCH(ByLine, expected);
        const auto fieldOf = [](int line) { return QString("fld_%1").arg(line); };
        CTaxData_T2205 form;
        for (const int line : entries.keys())
            fill(form, {{fieldOf(line), entries[line]}});
        form.Calculate01();

        ByLine actual;
        for (const int line : expected.keys())
            actual[line] = amountOf(form, fieldOf(line));
        // QMap sorts by key and both maps hold the same lines, so comparing the values alone keeps
        // them paired.
        QCOMPARE(actual.values(), expected.values());
        QCOMPARE(form.fld_year.value, "2025");
    }
};

QTEST_MAIN(TestT2205)
#include "tst_t2205.moc"
