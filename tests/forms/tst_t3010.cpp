/*
 * Checks where TaxData_T3010 sends its amounts, when Section D follows Schedule 6, and whether the
 * pages match the registered fields. The sum test walks over the form's own field list, so a newly
 * registered amount is tested without being named here; if it belongs to a total, the table of
 * sums must say so. The Section D test covers the balance between typed figures and copied ones,
 * for assets and liabilities alike.
 */
#include <forms/t3010/TaxData_T3010.h>
#include <tests/support/Support.h>

#include <QAbstractButton>

class TestT3010 : public QObject
{
    Q_OBJECT

private slots:
    void eachAmountReachesItsTotalsAndNothingElse()
    {
        // A row lists lines and the totals they reach, directly or through another total: 4860
        // enters 4950 and through it 5100. The prefix matters because numbers such as 4500 occur
        // both in the main form and in Schedule 6, with different totals.
        const struct
        {
            QString prefix;
            QList<int> lines;
            QStringList totals;
        } sums[] = {
            {"fld_", {4500, 4510, 4530, 4570, 4575, 4630, 4640, 4650}, {"fld_4700"}},
            {"fld_", {4860, 4810, 4920}, {"fld_4950", "fld_5100"}},
            {"fld_", {5050}, {"fld_5100"}},
            {"fld_", {4100, 4110, 4120, 4130, 4140, 4150, 4155, 4160, 4165, 4166, 4170}, {"fld_sch6_4200", "fld_4200"}},
            {"fld_", {4300, 4310, 4320, 4330}, {"fld_sch6_4350", "fld_4350"}},
            {"fld_sch6_", {4500, 4510, 4530, 4540, 4550, 4560, 4575, 4580, 4600, 4610, 4620, 4630, 4640, 4650}, {"fld_sch6_4700"}},
            {"fld_sch6_",
             {4800, 4810, 4820, 4830, 4840, 4850, 4860, 4870, 4880, 4890, 4891, 4900, 4910, 4920},
             {"fld_sch6_4950", "fld_sch6_5100"}},
            {"fld_sch6_", {5050}, {"fld_sch6_5100"}},
        };
        QMap<QString, QStringList> totalsOf;
        for (const auto& [prefix, lines, totals] : sums) {
            for (const int line : lines)
                totalsOf[prefix + QString::number(line)] = totals;
        }

        // The negative amount shows that totals are not floored at 0, and the cents show that they
        // are not rounded.
        constexpr double entry = -100.25;
        const TaxData_T3010 blank;
        for (const CField* field : blank.fields()) {
            if (field->kind() != CField::Kind::Amount)
                continue;
            const QString name = QString::fromStdString(field->name);
            TaxData_T3010 form;
            QJsonObject expected = valuesOf(form);
            // A display-only amount is calculated, so the typed figure must give way to 0. An
            // amount that is missing from the table is expected to keep its entry and move nothing
            // else.
            expected[name] = field->displayOnly ? 0 : entry;
            for (const QString& total : totalsOf.value(name))
                expected[total] = entry;

            fill(form, {{name, entry}});
            QCOMPARE(form.Calculate(), 0);
            // Comparing the complete set of values also finds an amount that reaches a total it
            // should not; the message names the field that was entered.
            QVERIFY2(valuesOf(form) == expected, qPrintable(name));
        }
    }

    void sectionDFollowsSchedule6OnlyWhenItIsInUse_data()
    {
        QTest::addColumn<double>("sectionD");
        QTest::addColumn<double>("earlierTotal");
        QTest::addColumn<double>("firstLine");
        QTest::addColumn<double>("lastLine");
        QTest::addColumn<double>("expected");
        // Lines are judged singly: 300 and -300 put the schedule in use although they cancel,
        // while two lines of 0.008 do not, although together they exceed 0.009.
        QTest::newRow("a typed figure stays") << 700.0 << 0.0 << 0.0 << 0.0 << 700.0;
        QTest::newRow("Schedule 6 replaces it") << 700.0 << 0.0 << 300.0 << 50.0 << 350.0;
        QTest::newRow("also with lines that cancel") << 700.0 << 0.0 << 300.0 << -300.0 << 0.0;
        QTest::newRow("a line at the tolerance") << 700.0 << 0.0 << 0.0 << 0.009 << 0.009;
        QTest::newRow("lines below it") << 700.0 << 0.0 << 0.008 << 0.008 << 700.0;
        // With empty lines, Section D is compared with the total that the earlier calculation left
        // in Schedule 6. 350.008 passes for a copy of 350 and is cleared; 349.99 counts as typed
        // and stays. The old total therefore has to be read before it is replaced.
        QTest::newRow("emptying takes a copy back") << 350.0 << 350.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("a copy within the tolerance") << 350.008 << 350.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("a cent off is no copy") << 349.99 << 350.0 << 0.0 << 0.0 << 349.99;
    }

    void sectionDFollowsSchedule6OnlyWhenItIsInUse()
    {
        QFETCH(double, sectionD);
        QFETCH(double, earlierTotal);
        QFETCH(double, firstLine);
        QFETCH(double, lastLine);
        QFETCH(double, expected);

        TaxData_T3010 assets;
        // 4180 and 4250 must not put the schedule in use: in the first row 700 stays in spite of
        // them. The 42 on the other side must survive whatever happens to the assets.
        fill(assets, {{"fld_4200", sectionD},
                      {"fld_sch6_4200", earlierTotal},
                      {"fld_4100", firstLine},
                      {"fld_4170", lastLine},
                      {"fld_4350", 42},
                      {"fld_4180", 1},
                      {"fld_4250", 1}});
        assets.Calculate();
        COMPARE_AMOUNT(assets.fld_4200, expected);
        COMPARE_AMOUNT(assets.fld_4350, 42);

        TaxData_T3010 liabilities;
        fill(liabilities,
             {{"fld_4350", sectionD}, {"fld_sch6_4350", earlierTotal}, {"fld_4300", firstLine}, {"fld_4330", lastLine}, {"fld_4200", 42}});
        liabilities.Calculate();
        COMPARE_AMOUNT(liabilities.fld_4350, expected);
        COMPARE_AMOUNT(liabilities.fld_4200, 42);
    }

    void pagesShowEveryFieldInTheOrderOfRegistration()
    {
        TaxData_T3010 form;
        QStringList registered;
        for (const CField* field : form.fields())
            registered << QString::fromStdString(field->name);

        const OpenPages open(form);
        QStringList shown;
        for (const BaseTaxPage* page : open.pages) {
            // Qt keeps children in the order of their creation, so this list shows the order in
            // which a page builds its fields. Labels and other helpers drop out because their
            // names are not registered; a field missing or shown twice makes the lists differ.
            for (const QObject* child : page->children()) {
                if (registered.contains(child->objectName()))
                    shown << child->objectName();
            }
        }
        QCOMPARE(shown, registered);
    }

    void asksForTheAccountingBasisTwice()
    {
        TaxData_T3010 form;
        const OpenPages open(form);
        // The main form and Schedule 6 have separate fields for the answer, so both need their own
        // pair of buttons.
        for (const QString field : {"fld_4020", "fld_4020Sch6"}) {
            QCOMPARE(open.find<QAbstractButton>(field + "_0")->text(), "Accrual");
            QCOMPARE(open.find<QAbstractButton>(field + "_1")->text(), "Cash");
        }
    }
};

QTEST_MAIN(TestT3010)
#include "tst_t3010.moc"
