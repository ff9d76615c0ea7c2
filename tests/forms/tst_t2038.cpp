/*
 * Works the form through its driver, which takes entries and host values together and leaves the
 * calculated results to be read. One test follows a full example from part to part, and a table of
 * small cases tries each limit on claims, carrybacks and refunds. The last test checks the form's
 * message without the driver.
 */
#include <host/drivers/T2038Driver.h>
#include <tests/support/Support.h>

class TestT2038 : public QObject
{
    Q_OBJECT

    static void compareAmounts(CTaxData_Form& form, const QJsonObject& expected)
    {
        for (const QString& name : expected.keys()) {
            const double actual = amountOf(form, name);
            // A failed check leaves just this helper, so the test goes on and later calls can
            // report their own differences.
            QVERIFY2(std::abs(actual - expected[name].toDouble()) < 1e-6, qPrintable(name + " is " + QString::number(actual, 'f')));
        }
    }

private slots:
    void worksThroughTheExample()
    {
        const QJsonObject request = exampleRequest("t2038");
        T2038Driver driver;
        CTaxData_Form& form = driver.form();
        driver.withEntries([&] {
            fill(form, request["fields"].toObject());
            // Leftover values for calculated fields: the year 1999 and the 1 in fld_67180 have to
            // be replaced, here by 2022 and 34350.
            fill(form, {{"fld_6720_year", "1999"}, {"fld_67180", 1}, {"fld_col_2", 1}, {"fld_col_4", 400}});
            driver.setHostValues(request["host"].toObject());
        });

        // Parts A to C
        compareAmounts(form, {{"fld_6712_a", 7200}, {"fld_6715_a", 360}, {"fld_6714_a", 3600}, {"fld_a", 12410.75}});
        compareAmounts(form, {{"fld_67170_a", 1725}, {"fld_67175_a", 1575}, {"fld_67180_a", 3435}, {"fld_RepaySRED", 280}});
        // Line F is 1,725 + 1,575 + 3,435 + 280 = 7,015, and the recapture is 450 + 160 = 610.
        compareAmounts(form, {{"fld_LineF", 7015}, {"fld_6726a", 450}, {"fld_6713a", 160}, {"fld_RecapITC", 610}});
        // Part D
        compareAmounts(form, {{"fld_PartDLineF", 21125.75}, {"fld_LessFandG", 8800.4}, {"fld_ITC_claim", 7020.4}});
        // Parts E and F
        compareAmounts(form, {{"fld_CurYCreditAvail", 19025.75}, {"fld_NotAllowedPart", 4920.4}, {"fld_ITC_Avail_Carryback", 14105.35}});
        // 19,025.75 - 7,015 = 12,010.75 and 10,920.90 - 7,015 = 3,905.90.
        compareAmounts(form, {{"fld_CurRefAvail", 12010.75}, {"fld_PartELine14", 10920.9}, {"fld_PartELine16", 3905.9}});
        // The difference of those two results, 8,104.85, can be refunded at 40%, which is
        // 3,241.94; the other 4,862.91 is carried forward.
        compareAmounts(form, {{"fld_ITC_Avail_Refund", 8104.85}, {"fld_ITC_refund", 3241.94}, {"fld_BalForward", 4862.91}});

        const QJsonObject values = valuesOf(form);
        QCOMPARE(values["fld_6720_year"], "2022");
        QCOMPARE(values["fld_6721_year"], "2023");
        QCOMPARE(values["fld_6722_year"], "2024");
        QCOMPARE(netfileOf(form), "67120=48000\n67130=2400\n67135=1250.75\n67140=36000\n67170=11500\n67175=5250\n67180=34350\n"
                                  "67184=500\n67185=1200\n67193=3000\n67195=800\n67200=1500.00\n67210=2000.50\n67220=2500.00\n");
    }

    void limits_data()
    {
        QTest::addColumn<QJsonObject>("entries");
        QTest::addColumn<bool>("amtApplies");
        QTest::addColumn<QJsonObject>("expected");
        const auto row = [](const char* name, const QJsonObject& entries, const QJsonObject& expected, bool amtApplies = false) {
            QTest::newRow(name) << entries << amtApplies << expected;
        };

        // Each salary is cut to 20,000 at most, but smaller and negative ones stay: 20,000 +
        // 18,000 - 500 = 37,500.
        row("salaries are only lowered", {{"fld_6718_salary_1", 25000}, {"fld_6718_salary_2", 18000}, {"fld_6718_salary_4", -500}},
            {{"fld_6718_salary_1", 20000}, {"fld_67180", 37500}});
        row("G and Part E stop at 0", {{"fld_col_1", 500}, {"fld_col_4", 2000}},
            {{"fld_PartDLineF", 0}, {"fld_CurYCreditAvail", 0}, {"fld_NotAllowedPart", 0}, {"fld_CurRefAvail", 0}, {"fld_CurYClaim", 0}});
        row("the tax lines stop at 0", {{"fld_F40600", 100}, {"fld_F41000", 150}, {"fld_F41400", 20}, {"fld_Line59FromT691", 70}},
            {{"fld_AfterF41000", 0}, {"fld_AfterF41400", 0}, {"fld_allowable_claim_AMT", 0}});
        row("G limits I and K", {{"fld_F40600", 5000}}, {{"fld_LessFandG", 1000}, {"fld_LessFandI", 1000}, {"fld_ITC_refund", 0}});

        const QJsonObject minimumTax{{"fld_F40600", 300}, {"fld_Line59FromT691", 100}, {"fld_ITC_claim", 5}};
        row("the claim is I", minimumTax, {{"fld_ITC_claim", 300}, {"fld_PartELine4", 300}, {"fld_LessFandI", 200}});
        row("or K under minimum tax", minimumTax, {{"fld_ITC_claim", 200}, {"fld_PartELine4", 200}}, true);

        const auto claim = [](int entry) {
            return QJsonObject{{"fld_F40600", 300}, {"fld_ITC_claim_overwrite", true}, {"fld_ITC_claim", entry}};
        };
        row("too large a claim", claim(500), {{"fld_ITC_claim", 300}});
        // The carryback stays at 1,000 - 300 = 700, as if the full claim had been made. The refund
        // does use the smaller claim: 1,000 - 200 = 800, less 40%, leaves 480.
        row("a smaller claim frees no carryback", claim(200),
            {{"fld_ITC_claim", 200}, {"fld_ITC_Avail_Carryback", 700}, {"fld_ITC_Avail_Refund", 800}, {"fld_BalForward", 480}});
        row("a negative claim", claim(-50), {{"fld_ITC_claim", 0}});

        const auto carryback = [](int third, int second, int first) {
            return QJsonObject{{"fld_6720", third}, {"fld_6721", second}, {"fld_6722", first}};
        };
        // 600 is taken first, the second year gets the 400 left of the 1,000, and the last gets
        // nothing.
        row("the earliest year comes first", carryback(600, 600, 600), carryback(600, 400, 0));
        row("and may take all", carryback(1200, 1, 1), carryback(1000, 0, 0));
        // The -100 counts as 0, so the next year can take 1,000 and not 1,100.
        row("a negative carryback leaves no more", carryback(-100, 1100, 50), carryback(0, 1000, 0));
        // 1,000 - 300 = 700, and 40% of it is 280; negative carrybacks must not raise that.
        row("nor does it add to the refund", {{"fld_F40600", 300}, {"fld_6720", -100}, {"fld_6721", -50}, {"fld_6722", -25}},
            {{"fld_6720", 0}, {"fld_6721", 0}, {"fld_6722", 0}, {"fld_ITC_refund", 280}});

        const auto refund = [](int entry) { return QJsonObject{{"fld_overwrite_refund", true}, {"fld_ITCRefundUsingAmount", entry}}; };
        // Without the overwrite flag the entered 5 is ignored, and 40% of the full 1,000 is
        // refunded.
        row("the refund comes from N", {{"fld_ITCRefundUsingAmount", 5}}, {{"fld_ITC_refund", 400}});
        row("an unused non-refundable credit is not refunded", {{"fld_ws_6717_other", 10000}},
            {{"fld_PartELine16", 0}, {"fld_ITC_refund", 400}});
        row("too large a refund", refund(1500), {{"fld_ITCRefundUsingAmount", 1000}, {"fld_ITC_refund", 400}});
        row("a smaller refund", refund(250), {{"fld_ITC_refund", 100}});
        row("a negative refund", refund(-10), {{"fld_ITCRefundUsingAmount", 0}});
    }

    void limits()
    {
        QFETCH(QJsonObject, entries);
        QFETCH(bool, amtApplies);
        QFETCH(QJsonObject, expected);
        T2038Driver driver;
        driver.withEntries([&] {
            fill(driver.form(), {{"fld_6725", 1000}}); // without other entries G, L and N are 1000 too
            // Filled second, so that a row can add to the basic entry or replace it.
            fill(driver.form(), entries);
            driver.setHostValues({{"amtApplies", amtApplies}});
        });
        compareAmounts(driver.form(), expected);
    }

    void reportsCarrybacksAboveL()
    {
        // The check runs on entered values, with no calculation that would first lower the
        // carrybacks to the limit. Their sum of 1,000.005 is within the tolerance, and 1,000.01 is
        // not.
        TaxData_T2038New form;
        fill(form, {{"fld_ITC_Avail_Carryback", 1000}, {"fld_6720", 500}, {"fld_6721", 300}, {"fld_6722", 200.005}});
        QCOMPARE(messagesOf(form), QStringList());
        form.fld_6722 = 200.01;
        QCOMPARE(messagesOf(form, 0), {"The total of field 6720, field 6721 and field 6722 cannot be greater than field K in form T2038."});
    }
};

QTEST_MAIN(TestT2038)
#include "tst_t2038.moc"
