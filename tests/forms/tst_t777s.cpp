/*
 * Tests TaxData_T777Covid19 by filling its fields, calculating and comparing the amounts, and for
 * the choice of method also the filed records and the messages. Each data row gets a fresh form,
 * so no row leans on another. The last test types into the open pages instead, because it checks
 * what the edits accept and not what is calculated.
 */
#include <forms/t777s/TaxData_T777Covid19.h>
#include <tests/support/Support.h>

namespace {

QString element(const QString& records)
{
    return "<sfd:EmploymentExpenseCovidData>" + records + "</sfd:EmploymentExpenseCovidData>";
}

} // namespace

class TestT777S : public QObject
{
    Q_OBJECT

private slots:
    void methods_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("supplies");
        QTest::addColumn<double>("claim");
        QTest::addColumn<QString>("netfile");
        QTest::addColumn<QStringList>("messages");
        const QStringList fine;
        const QStringList noMethod{"Please choose the option of using method 1 or 2 to claim employment expense."};
        const QStringList noClaim{"Remove T777S if there is no work-at-home expense calculated from this form."};
        QTest::newRow("flat rate") << 0 << 100.0 << 70.0 << 200.0 << element("9939=200\n") << fine;
        // At 2 a day, 251 days would give 502.
        QTest::newRow("at most 500") << 0 << 251.0 << 70.0 << 500.0 << element("9939=500\n") << fine;
        QTest::newRow("detailed") << 1 << 100.0 << 70.0 << 70.0 << element("8810=70\n9270=0\n9945=0\n9368=70\n") << fine;
        // Half a cent remains the claim in the form but is filed as 0, and that counts as no
        // claim.
        QTest::newRow("next to nothing") << 1 << 100.0 << 0.005 << 0.005 << element("8810=0\n9270=0\n9945=0\n9368=0\n") << noClaim;
        // With no method chosen the flat rate applies, here to 0 days, so the supplies of 70 do
        // not count. Both messages are due, in this order.
        QTest::newRow("none is the flat rate") << -1 << 0.0 << 70.0 << 0.0 << element("9939=0\n") << noMethod + noClaim;
    }

    void methods()
    {
        QFETCH(int, method);
        QFETCH(double, days);
        QFETCH(double, supplies);
        QFETCH(double, claim);
        TaxData_T777Covid19 form;
        fill(form, {{"fld_ws_method", method}, {"fld_option1_days", days}, {"fld_8810", supplies}});
        form.Calculate01();
        COMPARE_AMOUNT(form.getResult(), claim);
        COMPARE_AMOUNT(form.fld_9939 + form.fld_9368, claim);
        QTEST(netfileOf(form), "netfile");
        QTEST(messagesOf(form), "messages");
    }

    // Unchanged, line 3 is 150, line 11 is 3,100, line 12 is 620 and line 14 is 800.
    void workSpace_data()
    {
        QTest::addColumn<double>("income");
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<double>("line4");
        QTest::addColumn<double>("line18");
        QTest::newRow("enough income") << 50000.0 << QJsonObject() << 800.0 << 0.0;
        QTest::newRow("limited by income") << 650.0 << QJsonObject{{"fld_home_11", 50000}, {"fld_home_12", 10}} << 500.0 << 300.0;
        QTest::newRow("line 16 above line 3") << 650.0 << QJsonObject{{"fld_home_12", 250}} << 400.0 << 400.0;
        QTest::newRow("overwritten, below line 16")
            << 50000.0 << QJsonObject{{"fld_ws_overwrite_11", true}, {"fld_home_11", 100}} << 0.0 << 800.0;
        // 200% of 3,100 would be 6,200; the cut to 3,100 and the 180 carried give 3,280.
        QTest::newRow("at most line 11") << 50000.0 << QJsonObject{{"fld_SpacePcnt", 200}, {"fld_TimePcnt", 100}} << 3280.0 << 0.0;
    }

    void workSpace()
    {
        QFETCH(double, income);
        QFETCH(QJsonObject, changes);
        QFETCH(double, line4);
        QFETCH(double, line18);
        TaxData_T777Covid19 form;
        form.m_employmentIncome = income;
        fill(form, {{"fld_ws_method", 1},
                    {"fld_8810", 100},
                    {"fld_9270", 50},
                    {"fld_home_1", 100},
                    {"fld_home_2", 200},
                    {"fld_home_3", 400},
                    {"fld_home_4", 800},
                    {"fld_home_5", 1600},
                    {"fld_SpacePcnt", 25},
                    {"fld_TimePcnt", 80},
                    {"fld_AmtCarried", 180}});
        fill(form, changes);
        form.Calculate01();
        COMPARE_AMOUNT(form.fld_9945, line4);
        COMPARE_AMOUNT(form.fld_9368, line4 + 150);
        COMPARE_AMOUNT(form.fld_Future, line18);
    }

    void daysAreWholeAndPercentagesHaveFourDecimals()
    {
        TaxData_T777Covid19 form;
        OpenPages open(form);
        // A fraction of a day is not taken: the field stays at 0 instead of becoming 10 or 11.
        open.enter("fld_option1_days", "10.5");
        open.enter("fld_SpacePcnt", "12.3456");
        open.enter("fld_TimePcnt", "23.8095");
        COMPARE_AMOUNT(form.fld_option1_days, 0);
        COMPARE_AMOUNT(form.fld_SpacePcnt, 12.3456);
        COMPARE_AMOUNT(form.fld_TimePcnt, 23.8095);
    }
};

QTEST_MAIN(TestT777S)
#include "tst_t777s.moc"
