/*
 * Checks the Schedule 15 calculation, messages, filing and tooltips. The tests mostly address
 * amounts by printed line number: enter() writes them and line() finds the field, which ties both
 * to the order in which the form registers its amounts. lines() runs Calculate01 first, while
 * checks() and the filing test look at the amounts just as they were entered.
 */
#include <forms/sch15/TaxData_Sch15.h>
#include <tests/support/Support.h>

/// Amounts by the number of their printed line.
using ByLine = QMap<int, double>;

namespace {

/// The amounts are registered in printed order, and three lines are constants without a field.
CFloatField& line(TaxData_Sch15& form, int number)
{
    std::vector<CField*> amounts = form.fields();
    std::erase_if(amounts, [](const CField* field) { return field->kind() != CField::Kind::Amount; });
    return *static_cast<CFloatField*>(amounts.at(number - 1 - (number > 14) - (number > 30) - (number > 46)));
}

void enter(TaxData_Sch15& form, const ByLine& entries)
{
    for (const auto& [number, amount] : entries.asKeyValueRange())
        line(form, number) = amount;
}

} // namespace

class TestSch15 : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<ByLine>("entries");
        QTest::addColumn<ByLine>("expected");
        QTest::newRow("every line") << ByLine{{1, 9000},  {2, 100},   {4, 250},   {6, 1000},  {7, 700},  {8, 400},
                                              {15, 1500}, {17, 5000}, {18, 3000}, {20, 800},  {21, 150}, {28, 1100},
                                              {31, 60},   {34, 30},   {42, 4000}, {44, 3300}, {52, 2000}}
                                    << ByLine{{3, 8900},  {5, 9150},   {8, 400},   {9, 300},    {10, 100},  {11, 400},  {12, 600},
                                              {13, 8550}, {16, 9500},  {19, 8000}, {22, 950},   {23, 7050}, {24, 7050}, {25, 5000},
                                              {26, 800},  {27, 4200},  {29, 3100}, {32, 8060},  {33, 3100}, {35, 3130}, {36, 3920},
                                              {37, 9500}, {38, 3920},  {39, 5580}, {40, 5580},  {41, 5580}, {43, 9580}, {45, 6280},
                                              {47, 3300}, {48, 36700}, {49, 7050}, {50, 29650}, {51, 6280}, {53, 8900}, {54, 10900},
                                              {55, 600},  {56, 10300}, {57, 6280}, {58, 4020}};
        QTest::newRow("contributions limit the deduction") << ByLine{{1, 3000}} << ByLine{{39, 8000}, {40, 3000}, {57, 3000}, {58, 0}};
        QTest::newRow("so does the lifetime limit")
            << ByLine{{1, 8000}, {42, 37000}, {44, 37000}} << ByLine{{45, 8000}, {51, 3000}, {58, 5000}};
        QTest::newRow("line 8 is lowered") << ByLine{{7, 500}, {8, 900}} << ByLine{{8, 500}, {9, 0}};
        QTest::newRow("lines 3 and 12 stop at 0") << ByLine{{1, 100}, {2, 300}} << ByLine{{3, 0}, {11, 300}, {12, 0}};
        QTest::newRow("line 13 too, but not 56 and 58") << ByLine{{1, 100}, {6, 300}} << ByLine{{13, 0}, {56, -200}, {58, -200}};
        QTest::newRow("lines 27 and 29 stop at 0") << ByLine{{20, 400}, {28, 50}} << ByLine{{27, 0}, {29, 0}};
        QTest::newRow("large transfers leave no room") << ByLine{{1, 8000}, {17, 41000}} << ByLine{{33, 8000}, {39, 0}, {50, 0}, {57, 0}};
        // More was taken out by transfer than came in, so the net of -1000 is subtracted as it
        // stands and raises both limits: 8000 + 1000 and 40000 + 1000.
        QTest::newRow("a negative net transfer adds room")
            << ByLine{{1, 9000}, {21, 1000}} << ByLine{{23, -1000}, {36, -1000}, {39, 9000}, {50, 41000}, {57, 9000}};
        QTest::newRow("a negative maximum") << ByLine{{1, 100}, {44, 600}} << ByLine{{45, -500}, {51, -500}, {57, 0}, {58, 100}};
    }

    void lines()
    {
        QFETCH(ByLine, entries);
        QFETCH(ByLine, expected);
        TaxData_Sch15 form;
        enter(form, entries);
        form.Calculate01();
        // Exact comparison works because the rows hold whole numbers, which a double represents
        // without rounding.
        for (const auto& [number, amount] : expected.asKeyValueRange())
            QVERIFY2(line(form, number) == amount, qPrintable(QString("line %1 is %2").arg(number).arg(line(form, number).value)));
    }

    void ownClaimStaysWithinTheMaximum()
    {
        struct Case
        {
            bool overwrite;
            double typed;
            double deducted;
        };
        // The maximum is 5000. Without the tick the typed 2000 is ignored; with it, 2000 stands,
        // 6000 is lowered to 5000 and -1 raised to 0. Whatever is not deducted has to appear as
        // unused.
        for (const Case& each : {Case{false, 2'000, 5'000}, {true, 2'000, 2'000}, {true, 6'000, 5'000}, {true, -1, 0}}) {
            TaxData_Sch15 form;
            fill(form, {{"fld_68935", 5'000}, {"fld_20805_overwrite", each.overwrite}, {"fld_20805", each.typed}});
            form.Calculate01();
            COMPARE_AMOUNT(form.fld_20805, each.deducted);
            COMPARE_AMOUNT(form.fld_FHSAUnused, 5'000 - each.deducted);
        }
    }

    void checks_data()
    {
        const QString age = "Schedule 15 is only valid for tax payer aged between 18 and 71.";
        // By field these are 68940 = 500, 68945 = 10 and 68955 = 10, with nothing in the fields
        // they are measured against.
        const ByLine atOdds{{2, 500}, {6, 10}, {21, 10}};
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("firstYear");
        QTest::addColumn<ByLine>("entries");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("too old") << 72 << false << atOdds << QStringList{age};
        // The same entries pass at 71 because the amounts are compared only when the first-year
        // box is ticked.
        QTest::newRow("later years are not compared") << 71 << false << atOdds << QStringList();
        QTest::newRow("in order") << 17 << true << atOdds
                                  << QStringList{age,
                                                 "Field 68940 requires an amount in field 68960.",
                                                 "Field 68940 cannot be greater than field 68935.",
                                                 "Field 68945 cannot be greater than field 68935.",
                                                 "Field 68955 cannot be greater than field 68950.",
                                                 "Field 68965 requires an entry in field 68960."};
        QTest::newRow("withdrawn from nothing")
            << 18 << true << ByLine{{59, 50}} << QStringList{"Field 68960 requires an entry in field 68935 and/or 68950."};
        QTest::newRow("withdrawn from a transfer") << 40 << true << ByLine{{18, 50}, {21, 50}, {59, 50}} << QStringList();
        // Fields 68940 and 68945 exceed 68935 by 0.005, which is still accepted.
        QTest::newRow("within the tolerance") << 40 << true << ByLine{{1, 99.995}, {2, 100}, {6, 100}, {59, 50}} << QStringList();
    }

    void checks()
    {
        QFETCH(int, age);
        QFETCH(bool, firstYear);
        QFETCH(ByLine, entries);
        TaxData_Sch15 form;
        form.m_taxpayerAge = age;
        form.fld_68930 = firstYear;
        form.fld_68965 = true;
        enter(form, entries);
        QTEST(messagesOf(form), "messages");
    }

    void filesOnlyTheTickedBoxes()
    {
        TaxData_Sch15 form;
        enter(form, {{1, 1}, {2, 2}, {6, 6}, {18, 18}, {21, 21}, {59, 59}});
        const QString amounts = "68935=1\n68940=2\n68945=6\n68950=18\n68955=21\n68960=59\n";
        form.fld_68930 = true;
        QCOMPARE(netfileOf(form), "68930=1\n" + amounts);
        form.fld_68930 = false;
        form.fld_68965 = true;
        QCOMPARE(netfileOf(form), amounts + "68965=1\n");
    }

    void amountsFromTheSlipSaySo()
    {
        TaxData_Sch15 form;
        const OpenPages open(form);
        QStringList tipped;
        for (const QWidget* widget : open.window.findChildren<QWidget*>()) {
            if (widget->toolTip() == "from T4FHSA tax slip")
                tipped << widget->objectName();
        }
        QCOMPARE(tipped, QStringList({"fld_68935", "fld_68945", "fld_68950", "fld_68955", "fld_68960"}));
    }
};

QTEST_MAIN(TestSch15)
#include "tst_sch15.moc"
