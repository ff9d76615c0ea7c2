/*
 * Checks the instalment form's arithmetic from end to end: lines of a tax return go in, totals and
 * payments appear in the form's fields, and a schedule receives the result. The middle cases call
 * Calculate directly with a return and a schedule on the stack, then read one or both of the form
 * and the schedule. The first and last cases go through the host instead, with JSON as input. A
 * slot ending in _data supplies the rows for its namesake, which Qt Test runs once per row.
 */
#include <forms/instalment/TaxData_InstalmentCalc.h>
#include <host/Batch.h>
#include <tests/support/Support.h>

using Form = TaxData_InstalmentCalc;
using Amounts = QList<double>;

class TestInstalment : public QObject
{
    Q_OBJECT

private slots:
    // The totals can be traced by hand. Payable is 42000 + 42200 + 42800 + 43200 = 170200, without
    // 42100 and 42120. Net owing is 170200 - 593916 = -423716, and only the total owing adds those
    // two lines: -423716 + 84220 = -339496.
    void takesEachLineOfTheReturn()
    {
        // Each line holds its own number, so that one in the wrong place shows.
        QJsonObject taxReturn;
        for (const int line : {42000, 42100, 42120, 42200, 42800, 43200, 43700, 44000, 44100, 45200, 45300, 45350, 45355, 45400, 45600,
                               46900, 47555, 47556, 47900})
            taxReturn[QString("line%1").arg(line)] = line;
        // The typed 99 must not survive: the return carries no line47557, so the calculation
        // leaves 0 in that field.
        const auto driver = openRequest({{"form", "instalment"}, {"host", taxReturn}, {"fields", QJsonObject{{"fld_47557", 99}}}});
        auto& form = static_cast<Form&>(driver->form());

        for (const int line : {42000, 42100, 42120, 42200, 42800, 43200, 45200, 45300, 45350, 45400, 45600, 46900, 47555, 47556, 47900})
            COMPARE_AMOUNT(amountOf(form, QString("fld_%1").arg(line)), line);
        COMPARE_AMOUNT(form.fld_TaxDeducted, 43'700);
        COMPARE_AMOUNT(form.fld_44000_44100, 88'100);
        COMPARE_AMOUNT(form.fld_45535, 45'355);
        COMPARE_AMOUNT(form.fld_47557, 0);
        COMPARE_AMOUNT(form.fld_TotalPayable, 170'200);
        COMPARE_AMOUNT(form.fld_TotalCredit, 593'916);
        COMPARE_AMOUNT(form.fld_NetOwing, -423'716);
        COMPARE_AMOUNT(form.fld_TotalOwing, -339'496);
    }

    // The rebates of 300 + 50 outweigh the credit of 200, so the credits end at -150 with no floor
    // at zero, and net owing rises above the tax: 5000 + 150 = 5150.
    void yukonRebatesLowerTheCreditsEvenBelowZero()
    {
        Form form;
        fill(form, {{"fld_63855", 300}, {"fld_63856", 50}});
        TaxData_T1New taxReturn{.line42000 = 5'000, .line47900 = 200};
        TaxData_T1KSNew schedule;
        form.Calculate(&taxReturn, &schedule);
        COMPARE_AMOUNT(form.fld_TotalCredit, -150);
        COMPARE_AMOUNT(form.fld_NetOwing, 5'150);
    }

    // Instalments fall due above 3000, or above 1800 in Quebec. Half a cent over still counts as
    // being at the limit.
    void threshold_data()
    {
        QTest::addColumn<int>("inQuebec");
        QTest::addColumn<double>("netOwing");
        QTest::addColumn<bool>("due");
        QTest::newRow("elsewhere, at it") << int{No} << 3'000.0 << false;
        QTest::newRow("elsewhere, within the tolerance") << int{No} << 3'000.005 << false;
        QTest::newRow("elsewhere, a cent above") << int{No} << 3'000.01 << true;
        QTest::newRow("Quebec, at it") << int{Yes} << 1'800.0 << false;
        QTest::newRow("Quebec, a cent above") << int{Yes} << 1'800.01 << true;
        QTest::newRow("unanswered is not Quebec") << int{Unanswered} << 2'500.0 << false;
    }

    void threshold()
    {
        QFETCH(int, inQuebec);
        QFETCH(double, netOwing);
        QFETCH(bool, due);
        Form form;
        form.fld_iLiveInQC = inQuebec;
        form.fld_PayOption = Form::Quarterly;
        TaxData_T1New taxReturn{.line42000 = netOwing, .line42100 = 2'000}; // CPP does not count towards the threshold
        TaxData_T1KSNew schedule;
        form.Calculate(&taxReturn, &schedule);
        QCOMPARE(schedule.flag, due ? 1 : 0);
        QCOMPARE(form.fld_PayMarch15_1 > 0, due);
        // When nothing is due the calculation overwrites the user's choice, so Quarterly does not
        // persist.
        QCOMPARE(form.fld_PayOption.value, due ? Form::Quarterly : Form::NoInstalments);
    }

    // Payments are shares of 3500 + 400 + 100 = 4000: four of 1000, or 3000 and 1000, or 66% at
    // once, which is 2640.
    void payments_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<Amounts>("worksheet");
        QTest::addColumn<Amounts>("schedule");
        QTest::addColumn<int>("lastDay");
        // The parentheses matter: Amounts(7) is seven zeros, while Amounts{7} would be a single 7.
        QTest::newRow("unanswered") << -1 << Amounts(7) << Amounts(4) << 15;
        QTest::newRow("none") << 0 << Amounts(7) << Amounts(4) << 15;
        QTest::newRow("quarterly") << 1 << Amounts{1000, 1000, 1000, 1000, 0, 0, 0} << Amounts{1000, 1000, 1000, 1000} << 15;
        QTest::newRow("reminder") << 2 << Amounts{0, 0, 0, 0, 3000, 1000, 0} << Amounts{0, 0, 3000, 1000} << 15;
        QTest::newRow("farmers") << 3 << Amounts{0, 0, 0, 0, 0, 0, 2640} << Amounts{0, 0, 0, 2640} << 31;
    }

    void payments()
    {
        QFETCH(int, option);
        Form form;
        // A net owing of 3500 is above both limits, so the Quebec question can stay unanswered.
        TaxData_T1New taxReturn{.line42000 = 3'500, .line42100 = 400, .line42120 = 100};
        TaxData_T1KSNew schedule;
        for (const int chosen : {1, 2, 3, option}) { // nothing may remain of the earlier choices
            form.fld_PayOption = chosen;
            form.Calculate(&taxReturn, &schedule);
        }
        QTEST(Amounts({form.fld_PayMarch15_1, form.fld_PayIune15_1, form.fld_PaySep15_1, form.fld_PayDec15_1, form.fld_PaySep15_2,
                       form.fld_PayDec15_2, form.fld_PayDec15_3}),
              "worksheet");
        QTEST(Amounts({schedule.march, schedule.june, schedule.september, schedule.december}), "schedule");
        QTEST(schedule.due.day(), "lastDay");
        QCOMPARE(schedule.flag, option > 0 ? 1 : 0);
        QCOMPARE(form.fld_PayOption.value, option);
    }

    // Index 0 has to mean Quebec here, since 2500 is above 1800 but not above 3000. The reminder
    // option splits it into 1875 and 625.
    void batchReportsTheSchedule()
    {
        const QJsonObject result = runBatch({{"form", "instalment"},
                                             {"fields", QJsonObject{{"fld_iLiveInQC", 0}, {"fld_PayOption", 2}}},
                                             {"host", QJsonObject{{"line42000", 2'500}}}});
        QCOMPARE(result["schedule"].toObject(),
                 QJsonObject({{"flag", 1}, {"march", 0}, {"june", 0}, {"september", 1'875}, {"december", 625}, {"due", "2026-12-15"}}));
    }
};

QTEST_MAIN(TestInstalment)
#include "tst_instalment.moc"
