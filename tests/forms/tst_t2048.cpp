/*
 * Covers two separate jobs of TaxData_T2048: working out the deduction and its reductions line by
 * line, and choosing between a typed total and the sum of its disposition columns. The line cases
 * start from one common set of entries, change a few of them and check the named results. The
 * total cases run the same form through several calculations, because what a total means depends
 * on the sum made before. Loading and the change to a new year are included, as both affect that
 * memory.
 */
#include <forms/t2048/TaxData_T2048.h>
#include <tests/support/Support.h>

namespace {

// Entries are laid over what the form already holds, so repeated calls act like a user who edits
// and recalculates. Fields that are not named keep their values.
void calculateWith(TaxData_T2048& form, const QJsonObject& entries)
{
    fill(form, entries);
    form.Calculate01();
}

// These columns add up to 150, the figure that later tests also type by hand to make a sum and an
// entry look alike.
const QJsonObject twoDispositions{{"fld_17213_Disposition1", 100}, {"fld_17213_Disposition3", 50}};
const QJsonObject noDispositions{{"fld_17213_Disposition1", 0}, {"fld_17213_Disposition3", 0}};

} // namespace

class TestT2048 : public QObject
{
    Q_OBJECT

private slots:
    // Each case changes an election with line 7 at 25,000 and lines 8 and 16 at 60,000 and 30,000.
    void lines_data()
    {
        QTest::addColumn<QJsonObject>("entries");
        QTest::addColumn<QJsonObject>("expected");
        const auto row = [](const char* name, const QJsonObject& entries, const QJsonObject& expected) {
            QTest::newRow(name) << entries << expected;
        };

        row("the election is the limit", {{"fld_25395", 1000}, {"fld_ClaimPart", 2000}},
            {{"fld_line3_1", 60000},
             {"fld_line5_1", 30000},
             {"fld_Line11_1", 80000},
             {"fld_QBTCapitalGain", 60000},
             {"fld_Line17", 30000},
             {"fld_Line26", 30000},
             {"fld_25395", 25000},
             {"fld_GainsForDeduction", 2000}});
        row("an ABIL is", {{"fld_25300", 5000}, {"fld_From21700", 10000}, {"fld_ClaimPart", 25000}},
            {{"fld_Line21", 30000},
             {"fld_BeforeFrom21700", 0},
             {"fld_PartA_Line9", 5000},
             {"fld_NetInvestLoss", 0},
             {"fld_25395", 20000},
             {"fld_Line28", 25000},
             {"fld_ClaimPart", 20000},
             {"fld_GainsForDeduction", 25000},
             {"fld_Line40", 0.5},
             {"fld_ABILReduction", 5000},
             {"fld_NetInvestLossReduction", 0}});
        row("all three losses share the reduction",
            {{"fld_from12700", 20000},
             {"fld_25300", 1000},
             {"fld_From21700", 3000},
             {"fld_From22100Loss", 3200},
             {"fld_From12600Loss", 1600},
             {"fld_From12200Loss", 800},
             {"fld_From25100", 400},
             {"fld_From22400", 200},
             {"fld_OtherExpClaimed", 110},
             {"fld_AllInvestIncome", 160},
             {"fld_From12600Income", 80},
             {"fld_From12200Income", 40},
             {"fld_PartA_OtherPropertyIncome", 20},
             {"fld_From13000", 10}},
            {{"fld_Line17", 20000},
             {"fld_BeforeFrom21700", 1000},
             {"fld_PartA_InvestExp", 6310},
             {"fld_PartA_InvtestIncome", 310},
             {"fld_AfterNetInvestLoss", 10000},
             {"fld_25395", 10000},
             {"fld_Line35", 9000},
             {"fld_Line39", 9000},
             {"fld_ABILReduction", 3000},
             {"fld_NetInvestLossReduction", 6000}});
        row("other gains offset investment expenses", {{"fld_25300", 32000}, {"fld_From22100Loss", 700}},
            {{"fld_PartA_InvestExp", 30700},
             {"fld_PartA_InvtestIncome", 30000},
             {"fld_NetInvestLoss", 700},
             {"fld_Line26", 27300},
             {"fld_Line35", 0}});
        row("a lower claim stands", {{"fld_overwrite_25395", true}, {"fld_25395", 1000}},
            {{"fld_25395", 1000}, {"fld_Line40", 0}, {"fld_ABILReduction", 0}, {"fld_NetInvestLossReduction", 24000}});
        row("a higher one does not", {{"fld_overwrite_25395", true}, {"fld_25395", 26000}}, {{"fld_25395", 25000}});
        row("nor a negative one", {{"fld_overwrite_25395", true}, {"fld_25395", -500}}, {{"fld_25395", 0}, {"fld_ReductionAmt", 25000}});
        row("the election is used up", {{"fld_Prior25395", 34000}, {"fld_ClaimPart", 100}},
            {{"fld_CapitalGainsAvailableElection", -4000}, {"fld_25395", 0}, {"fld_Line28", 0}, {"fld_ClaimPart", 0}});
        row("the losses exceed the gains", {{"fld_From21700", 40000}},
            {{"fld_Line26", -10000}, {"fld_25395", 0}, {"fld_ReductionAmt", 25000}, {"fld_ClaimPart", 0}, {"fld_ABILReduction", 25000}});
        row("the reserve exceeds the gains", {{"fld_reserveClaimed_2", 90000}},
            {{"fld_Line17", -5000}, {"fld_25395", 0}, {"fld_Line28", 0}});
        row("line 35 within the tolerance", {{"fld_From21700", 1}, {"fld_overwrite_25395", true}, {"fld_25395", 24999.995}},
            {{"fld_Line40", 0.005}, {"fld_ABILReduction", 0}, {"fld_NetInvestLossReduction", 0}});
    }

    void lines()
    {
        QFETCH(QJsonObject, entries);
        QFETCH(QJsonObject, expected);
        TaxData_T2048 form;
        // The common entries must go in first, since a case may replace one of them, as the cases
        // that set fld_from12700 or fld_Prior25395 do.
        fill(form, {{"fld_EleAmt_1", 200000},
                    {"fld_pcnt_1", 30},
                    {"fld_Prior25395", 5000},
                    {"fld_from12700", 60000},
                    {"fld_currentYearCapitalGains_1", 70000},
                    {"fld_reserveClaimed_1", 10000},
                    {"fld_reserveClaimed_2", 20000}});
        calculateWith(form, entries);
        for (const QString& name : expected.keys())
            COMPARE_AMOUNT(amountOf(form, name), expected[name].toDouble());
    }

    void filesTheColumnsSumOrElseTheTypedTotal()
    {
        TaxData_T2048 form;
        // 17212 takes 123 from its columns instead of the typed 9. The columns of 17215 cancel out
        // but are in use, so 0 replaces its 9. Half a cent does not put the columns of 17218 in
        // use, and its 55 stays.
        calculateWith(form, {{"fld_17211", 700},
                             {"fld_17212", 9},
                             {"fld_17212_Disposition1", 100},
                             {"fld_17212_Disposition2", 20},
                             {"fld_17212_Disposition3", 3},
                             {"fld_17215", 9},
                             {"fld_17215_Disposition1", 40},
                             {"fld_17215_Disposition2", -40},
                             {"fld_17218", 55},
                             {"fld_17218_Disposition3", 0.005}});
        // The second run must change nothing; a typed 700 or 55 may not be mistaken for a sum that
        // has lost its columns.
        form.Calculate01();
        QCOMPARE(netfileOf(form), "17211=700\n17212=123\n17213=0\n17215=0\n17216=0\n17217=0\n17218=55\n");
    }

    void emptiedColumnsTakeOnlyTheirOwnSumAlong()
    {
        TaxData_T2048 form;
        calculateWith(form, twoDispositions);
        calculateWith(form, noDispositions);
        COMPARE_AMOUNT(amountOf(form, "fld_17213"), 0);

        calculateWith(form, {{"fld_17213", 150}}); // the same figure, but typed
        COMPARE_AMOUNT(amountOf(form, "fld_17213"), 150);

        calculateWith(form, twoDispositions);
        // The columns are emptied and another total typed before a single calculation. A cent away
        // from the old sum of 150 is enough to mark the figure as typed.
        fill(form, noDispositions);
        calculateWith(form, {{"fld_17213", 150.01}});
        COMPARE_AMOUNT(amountOf(form, "fld_17213"), 150.01);

        calculateWith(form, twoDispositions);
        // The new year must end the memory of the old sum, or the 150 typed afterwards could be
        // taken for it.
        form.ChangeToNewYearData(false);
        calculateWith(form, {{"fld_17213", 150}});
        COMPARE_AMOUNT(amountOf(form, "fld_17213"), 150);
    }

    void aLoadedFormTellsASumFromATypedTotal()
    {
        TaxData_T2048 saved;
        // Both totals are saved as 150, yet 17213 has columns behind it and 17211 has none.
        fill(saved, twoDispositions);
        calculateWith(saved, {{"fld_17211", 150}});

        TaxData_T2048 fresh;
        TaxData_T2048 used;
        // In this form 17211 was itself a sum of 150. Loading has to replace that memory along
        // with the values, otherwise the loaded, typed 150 would vanish at the next calculation.
        calculateWith(used, {{"fld_17211_Disposition1", 150}});
        for (TaxData_T2048* form : {&fresh, &used}) {
            QVERIFY(load(*form, stored(saved)));
            calculateWith(*form, noDispositions);
            COMPARE_AMOUNT(amountOf(*form, "fld_17213"), 0);
            COMPARE_AMOUNT(amountOf(*form, "fld_17211"), 150);
        }
    }
};

QTEST_MAIN(TestT2048)
#include "tst_t2048.moc"
