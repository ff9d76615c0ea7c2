/*
 * Checks the boxes of the RC71 form, what it files, its messages and the loading of older data.
 * The rows of boxes_data() fill a fresh form, run Calculate01 and compare only the boxes they
 * name, so a row can stay silent about the others. The stopped clock fixes the times that are
 * printed and filed.
 */
#include <forms/rc71/CTaxData_RC71.h>
#include <framework/Dates.h>
#include <tests/support/Support.h>

class TestRC71 : public QObject
{
    Q_OBJECT

    StoppedClock m_clock{QDateTime({2026, 3, 4}, {9, 5, 7})};

private slots:
    void boxes_data()
    {
        QTest::addColumn<QJsonObject>("entries");
        QTest::addColumn<QJsonObject>("results");
        const auto row = [](const char* name, const QJsonObject& entries, const QJsonObject& results) {
            QTest::newRow(name) << entries << results;
        };
        // Box B is 85% of the first 300 of box A plus 95% of what lies above 300. Here 200 * 0.85
        // = 170, nothing falls under the 95% part, and 200 - 170 = 30 remains as the fee.
        row("a small refund", {{"fld_6505_orig", 200}}, {{"fld_085part", 170}, {"fld_095part", 0}, {"fld_6507", 170}, {"fld_f", 30}});
        // Box A is 1100 - 100 = 1000, and box B is 255 + 665 = 920. The typed 990 gives way to 920
        // because the overwrite box is not ticked. Taxes of 1 + 2 + 4 + 8 = 15 leave 905. The four
        // amounts are powers of two, so a tax left out or added twice would change the sum.
        row("a large one, with taxes",
            {{"fld_6505_orig", 1100},
             {"fld_6505_d1", 100},
             {"fld_6505_c1", 9},
             {"fld_6507", 990},
             {"fld_gst", 1},
             {"fld_hst", 2},
             {"fld_qst", 4},
             {"fld_pst", 8}},
            {{"fld_6505", 1000},
             {"fld_6505_c1", 0},
             {"fld_085part", 255},
             {"fld_095part", 665},
             {"fld_b", 920},
             {"fld_6507", 920},
             {"fld_d", 15},
             {"fld_e", 905},
             {"fld_f", 80}});
        row("an adjustment above the refund", {{"fld_6505_orig", 500}, {"fld_6505_d1", 600}},
            {{"fld_6505_d1", 500}, {"fld_6505", 0}, {"fld_6507", 0}});
        // Once the overwrite box is ticked, a typed box C stands as long as it lies between box B
        // (920) and box A (1000). The next two rows step over either end and are brought back to
        // it.
        row("the user's box C", {{"fld_6505_orig", 1000}, {"fld_overwrite_6507", true}, {"fld_6507", 950}},
            {{"fld_6507", 950}, {"fld_f", 50}});
        row("but not below B", {{"fld_6505_orig", 1000}, {"fld_overwrite_6507", true}, {"fld_6507", 900}}, {{"fld_6507", 920}});
        row("nor above A", {{"fld_6505_orig", 1000}, {"fld_overwrite_6507", true}, {"fld_6507", 1001}}, {{"fld_6507", 1000}});
        // Negative taxes count as 0; otherwise subtracting them would raise the 170 paid out.
        row("no negative tax pays more than is owed",
            {{"fld_6505_orig", 200}, {"fld_gst", -1}, {"fld_hst", -2}, {"fld_qst", -4}, {"fld_pst", -8}},
            {{"fld_qst", 0}, {"fld_d", 0}, {"fld_e", 170}});
    }

    void boxes()
    {
        QFETCH(QJsonObject, entries);
        QFETCH(QJsonObject, results);
        CTaxData_RC71 form;
        fill(form, entries);
        form.Calculate01();
        for (const QString& name : results.keys())
            COMPARE_AMOUNT(amountOf(form, name), results[name].toDouble());
    }

    void boxAAloneLeavesTheRest()
    {
        CTaxData_RC71 form;
        fill(form, {{"fld_6505_orig", 1100}, {"fld_6505_d1", 100}});
        // The snapshot is taken before the call, so the comparison proves that CalculateF6505
        // changes box A and no other value.
        QJsonObject expected = valuesOf(form);
        expected["fld_6505"] = 1000;
        form.CalculateF6505();
        QCOMPARE(valuesOf(form), expected);
    }

    void printsAndFilesTheTimeOfItsMaking()
    {
        CTaxData_RC71 form;
        fill(form, {{"fld_6505_orig", 300.1}, {"fld_name", "Lakeview"}});
        form.Calculate01();
        QCOMPARE(form.fld_year.value, "2025");
        QCOMPARE(form.fld_discounter_name.value, "Lakeview");
        QCOMPARE(form.fld_printSignDate.value + form.fld_printSignTime.value, "20260304090507");
        QCOMPARE(netfileOf(form), "65050=300.10\n65070=255.10\n65090=20260304\n");
        QCOMPARE(netfileOf(form, 3), "");
    }

    void checksTheDateAndTheCode()
    {
        const QStringList both{"Client certification date at line 6509 is not valid.", "Discounter code should be 8 digits."};
        CTaxData_RC71 form;
        fill(form, {{"fld_ws_ESignedDate", "2025-01-01T00:00:00"}, {"fld_code", "ABCDEFGH"}});
        QCOMPARE(messagesOf(form), QStringList());
        // This is one second before the earliest date accepted above, and the leading blank makes
        // the code nine characters long.
        fill(form, {{"fld_ws_ESignedDate", "2024-12-31T23:59:59"}, {"fld_code", " 12345678"}});
        QCOMPARE(messagesOf(form, 3), both);
        QCOMPARE(messagesOf(form, 2), QStringList());
        fill(form, {{"fld_ws_ESignedDate", QJsonValue::Null}, {"fld_code", ""}});
        QCOMPARE(messagesOf(form), both);
    }

    void loadsADateUnderTheSignaturesFormerName()
    {
        CTaxData_RC71 old;
        old.fld_discounter_date = QDate(2025, 2, 28);
        // The stored names carry their length in front: \23 is octal for 19 and \10 for 8, so each
        // prefix has to change together with its name. The first replacement has the same 18
        // characters as the name it hides and needs no new prefix. With that name gone, only the
        // old fld_6509 can supply the date.
        const QByteArray data =
            stored(old).replace("fld_ws_ESignedDate", "fld_not_known_here").replace("\23fld_discounter_date", "\10fld_6509");
        CTaxData_RC71 form;
        QVERIFY(load(form, data));
        QCOMPARE(form.fld_ws_ESignedDate.value, wallClock({2025, 2, 28}, {0, 0}));
    }
};

QTEST_MAIN(TestRC71)
#include "tst_rc71.moc"
