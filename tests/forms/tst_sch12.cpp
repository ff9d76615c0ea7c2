#include <forms/sch12/TaxData_Sch12_MultigHomeReno.h>
#include <tests/support/Support.h>

class TestSch12 : public QObject
{
    Q_OBJECT

private slots:
    void credit_data()
    {
        QTest::addColumn<double>("expenses");
        QTest::addColumn<double>("reimbursed");
        QTest::addColumn<double>("claimedByOthers");
        QTest::addColumn<double>("line3");
        QTest::addColumn<QString>("netfile");
        QTest::addColumn<double>("credit");
        QTest::newRow("within the limits") << 30'000.0 << 5'000.0 << 10'000.0 << 25'000.0 << "45354=25000\n" << 3'625.0;
        // The order of the steps matters: 80000 - 5000 = 75000 is cut to 50000, whereas a cap
        // before the reimbursement would give 45000.
        QTest::newRow("capped after the reimbursement") << 80'000.0 << 5'000.0 << 0.0 << 50'000.0 << "45354=50000\n" << 7'250.0;
        // Others have used 45000 of the 50000, so only 5000 of the 20000 can be claimed, and 5000
        // * 0.145 = 725.
        QTest::newRow("others claimed most") << 20'000.0 << 0.0 << 45'000.0 << 20'000.0 << "45354=5000\n" << 725.0;
        QTest::newRow("others claimed too much") << 20'000.0 << 0.0 << 60'000.0 << 20'000.0 << "45354=0\n" << 0.0;
        QTest::newRow("more reimbursed than spent") << 2'000.0 << 3'000.0 << 0.0 << 0.0 << "45354=0\n" << 0.0;
    }

    void credit()
    {
        QFETCH(double, expenses);
        QFETCH(double, reimbursed);
        QFETCH(double, claimedByOthers);
        TaxData_Sch12_MultigHomeReno form;
        // The expenses are split over two fields so that the sum has to reach both, and the 7 must
        // be replaced by the calculation.
        fill(form, {{"fld_Amount_1", expenses - 500}, {"fld_Amount_15", 500}, {"fld_45354", 7}});
        form.fld_Reimbursed = reimbursed;
        form.fld_OtherClaimed = claimedByOthers;
        form.Calculate01();
        QTEST(form.fld_3.value, "line3");
        QTEST(netfileOf(form), "netfile");
        QTEST(form.fld_45355.value, "credit");
    }
};

QTEST_MAIN(TestSch12)
#include "tst_sch12.moc"
