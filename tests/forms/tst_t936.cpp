/*
 * Checks TaxData_T936New on one set of amounts, filled in by calculateWith, of which a data row
 * changes one at most. Many of the amounts are powers of two or ten times that, so a field left
 * out of a sum or added twice shows in the total. The later tests look at the filed records and at
 * the opening of a new year, first on the form itself and then through runBatch.
 */
#include <forms/t936/TaxData_T936New.h>
#include <host/Batch.h>
#include <tests/support/Support.h>

namespace {

// The changes are filled in last, so they replace the common amounts before the one calculation.
void calculateWith(TaxData_T936New& form, const QJsonObject& changes)
{
    form.m_line25300Amount = 3000;
    fill(form, {{"fld_1", 1}, {"fld_2", 2}, {"fld_3", 4}, {"fld_4", 8}, {"fld_5", 16}, {"fld_6808", 32}});
    fill(form, {{"fld_8", 10}, {"fld_9", 20}, {"fld_10", 40}, {"fld_6810", 80}, {"fld_6811", 160}});
    fill(form, {{"fld_15", 9000}, {"fld_FromT2048", 500}, {"fld_18", 700}});
    fill(form, {{"fld_chartA_1", 10000},
                {"fld_chartA_F17215", 4000},
                {"fld_chartA_2", 2000},
                {"fld_chartA_3", 700},
                {"fld_chartA_4", 300},
                {"fld_chartA_6", 1000},
                {"fld_chartA_F17216", 500},
                {"fld_68140", 1000},
                {"fld_Box30T3Slip", 200}});
    fill(form, changes);
    form.Calculate01();
}

} // namespace

class TestT936 : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QJsonObject>("lines");
        const auto row = [](const char* name, const QJsonObject& changes, const QJsonObject& lines) {
            QTest::newRow(name) << changes << lines;
        };
        row("every line", {},
            {{"fld_chartA_line3", 6000},
             {"fld_chartA_line7", 3000},
             {"fld_chartA_7", 4000},
             {"fld_chartA_8", 2000},
             {"fld_chartA_line13", 1500},
             {"fld_chartA_line14", 4500},
             {"fld_68150", 800},
             {"fld_chartA_16", 400},
             {"fld_chartA_17", 4100},
             {"fld_7", 3000},
             {"fld_a", 3063},
             {"fld_13", 4100},
             {"fld_b", 4410},
             {"fld_14", 3063},
             {"fld_16", 12063},
             {"fld_CumInvExp", 11563},
             {"fld_17", 4410},
             {"fld_19", 5110},
             {"fld_c", 6453}});
        row("line 7 within the claim", {{"fld_chartA_1", 6400}}, {{"fld_chartA_line14", 900}, {"fld_7", 500}});
        row("chart line 13 may be negative", {{"fld_chartA_6", -3400}},
            {{"fld_chartA_8", 0}, {"fld_chartA_line13", -500}, {"fld_chartA_line14", 6500}});
        row("so may chart line 3", {{"fld_chartA_1", 0}}, {{"fld_chartA_line3", -4000}, {"fld_chartA_line14", 0}, {"fld_chartA_17", 0}});
        row("a negative T3 amount", {{"fld_68140", -50}}, {{"fld_68140", 0}, {"fld_68150", 0}});
        row("no loss", {{"fld_FromT2048", 20000}}, {{"fld_CumInvExp", 0}, {"fld_c", 0}});
    }

    void lines()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QJsonObject, lines);
        TaxData_T936New form;
        calculateWith(form, changes);
        for (const QString& name : lines.keys())
            QVERIFY2(amountOf(form, name) == lines[name].toDouble(), qPrintable(name));
    }

    void filesTheT3LinesOnlyWithABox21Amount()
    {
        const QString always = "68080=32\n68100=80\n68110=160\n";
        // An amount of 0.009 files both records as 1, although less the 200 of box 30 nothing is
        // left of it; 0.005 no longer counts as an amount.
        for (const auto& [box21, records] : {std::pair{1000.0, "68140=1000\n68150=800\n"}, {0.009, "68140=1\n68150=1\n"}, {0.005, ""}}) {
            TaxData_T936New form;
            calculateWith(form, {{"fld_68140", box21}});
            QCOMPARE(netfileOf(form), always + records);
        }
    }

    void newYearOpensWithLines16And21()
    {
        for (const bool startAfresh : {false, true}) {
            TaxData_T936New form;
            calculateWith(form, {});
            QVERIFY(form.ShouldBeImported(0, PROVINCE_NONE));
            form.ChangeToNewYearData(startAfresh);
            form.Calculate01();
            COMPARE_AMOUNT(form.fld_15, startAfresh ? 0 : 12063);
            COMPARE_AMOUNT(form.fld_18, startAfresh ? 0 : 5110);
            // 12,063 - 5,110 = 6,953: the 500 from T2048 stays behind in the old year.
            COMPARE_AMOUNT(form.fld_c, startAfresh ? 0 : 6953);
        }
    }

    void theHostCalculatesTheNewYear()
    {
        // Line C is 8,400 in the old year. The new one opens with 9,500 and 800, and without the amount from T2048.
        const QJsonObject fields{{"fld_1", 500}, {"fld_15", 9000}, {"fld_FromT2048", 300}, {"fld_8", 100}, {"fld_18", 700}};
        // 9,500 - 800 = 8,700 shows that the result was calculated again after the change of year.
        const QJsonObject result = runBatch({{"form", "t936"}, {"fields", fields}}, {.loadPath = {}, .newYear = true, .savePath = {}});
        QCOMPARE(result["fields"]["fld_c"], 8700);
    }
};

QTEST_MAIN(TestT936)
#include "tst_t936.moc"
