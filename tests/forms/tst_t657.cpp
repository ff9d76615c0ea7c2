/*
 * Checks the deduction of TaxData_T657New from the gains limits through the chain of yearly charts
 * to the final claim. The data rows go through the batch host, and a row checks just the lines it
 * names. Charts run in order of year, each year's first chart before its QFFP chart, and hand a
 * running total on, so an amount in an early year changes what later ones have left. The remaining
 * tests use the form directly where pages, field order or keyboard handling matter.
 */
#include <forms/t657/TaxData_T657New.h>
#include <framework/Widgets.h>
#include <host/Batch.h>
#include <tests/support/Support.h>

#include <QApplication>
#include <QRegularExpression>

namespace {

/// Values by name: of fields without their "fld_", and of host-set members.
using Values = QJsonObject;

/// Adds the entries that make both gains limits `limit`.
Values withLimits(double limit, Values values)
{
    values["FromSch3"] = 2 * limit;
    values["F19900Sch3"] = limit;
    return values;
}

// Far above the largest maximum in these cases, 625,000, so that the charts alone decide the
// result.
constexpr double ample = 2'000'000;

QJsonObject calculated(const Values& given)
{
    QJsonObject fields;
    QJsonObject host;
    // The prefix decides where a value goes: m_sch3Line11000 is passed to the host as it is, while
    // 13 becomes the field fld_13.
    for (const QString& name : given.keys()) {
        if (name.startsWith("m_"))
            host[name] = given[name];
        else
            fields["fld_" + name] = given[name];
    }
    return runBatch({{"form", "t657"}, {"fields", fields}, {"host", host}})["fields"].toObject();
}

void add(const char* name, const Values& given, const Values& expected)
{
    QTest::newRow(name) << given << expected;
}

void addLimitCases()
{
    add("every line of Parts 1 and 2",
        {{"FromSch3", 100'000},
         {"Line13T2017", 20'000},
         {"Line17216_FromT2048", 5'000},
         {"F19900Sch3", 58'000},
         {"line176S3", 8'000},
         {"Line17215_FromT2048", 3'000},
         {"Line25300", 900},
         {"Line14ChtrAT936", 200},
         {"Line21700", 450},
         {"Line17217_FromT2048", 50},
         {"13", 1},
         {"14", 2},
         {"15", 4},
         {"16", 8},
         {"17", 16},
         {"18", 32},
         {"taxcapitalgain_y2001", 64},
         {"CapGainTo2014", 70'000},
         {"F127LossY1985", 1'500},
         {"F21700PriorYears", 800},
         {"Ln17217PriorY", 30},
         {"ColGChtr1", 5},
         {"LineCT936", 6'000},
         {"26", 20'000}},
        {{"Line3", 120'000},
         {"AmtAfterInclusionRate", 60'000},
         {"TaxCapGain", 55'000},
         {"derived_line176S3", 4'000},
         {"line5minusline6", 54'000},
         {"Line12", 51'000},
         {"EglTaxCapGain", 51'000},
         {"AdjNetCapLossOthYears", 700},
         {"Line19", 400},
         {"TotalLoss", 1'100},
         {"AnualGainLimit", 49'900},
         {"CumElgTaxCapGain", 70'127},
         {"ReducedF21700", 770},
         {"24", 1'100},
         {"27", 29'375},
         {"CumGainLimit", 40'752}});
    add("line 13 is line 7 when that is less", {{"FromSch3", 10'000}, {"F19900Sch3", 7'000}}, {{"EglTaxCapGain", 5'000}});
    add("only some lines are floored",
        {{"FromSch3", -600},
         {"Line17216_FromT2048", 70},
         {"line176S3", -500},
         {"Line14ChtrAT936", 40},
         {"Line17217_FromT2048", 25},
         {"F127LossY1985", -100},
         {"Ln17217PriorY", 9}},
        {{"Line3", -600},
         {"AmtAfterInclusionRate", 0},
         {"TaxCapGain", -70},
         {"line176S3", 0},
         {"EglTaxCapGain", 0},
         {"AdjNetCapLossOthYears", 0},
         {"Line19", -25},
         {"F127LossY1985", -100},
         {"ReducedF21700", -9}});
    add("entries are raised and capped, and losses leave no limit",
        withLimits(4'000, {{"CapGainTo2014", 1'000}, {"F127LossY1985", 2'500}, {"Line21700", 5'000}}),
        {{"CapGainTo2014", 4'000}, {"F127LossY1985", 2'000}, {"AnualGainLimit", 0}, {"CumGainLimit", 0}});
    // A running balance: 500 less a quarter of 400, plus 900 less a third, plus 3,000 less a
    // third, plus 8,000 less 0.125 of it, makes 10,000. With the 50,000 in j, 60,000 goes to 2016
    // and leaves 352,088 of 412,088. The 7 typed for 2017 is cleared, as that chart does not
    // apply.
    add("every line of Chart 2, which reaches only the charts that apply",
        {{"a", 100},
         {"Chart2_2", 400},
         {"d", 900},
         {"f", 3'000},
         {"h", 8'000},
         {"Chart2_16_rate", 0.125},
         {"j", 50'000},
         {"bY2016_1", Yes},
         {"in2017_fldk", 7}},
        {{"Chart2_3", 500},
         {"Chart2_2_1", 400},
         {"Chart2_4", 100},
         {"Chart2_5", 400},
         {"Chart2_7", 1'300},
         {"Chart2_6_1", 900},
         {"e", 300},
         {"Chart2_9", 1'000},
         {"Chart2_11", 4'000},
         {"Chart2_10_1", 3'000},
         {"g", 1'000},
         {"Chart2_13", 3'000},
         {"Chart2_15", 11'000},
         {"Chart2_14_1", 8'000},
         {"i", 1'000},
         {"Chart2_17", 10'000},
         {"Chart2_CapGainDedPriorYears", 60'000},
         {"in2016_fldk", 60'000},
         {"in2016_GainAvail", 352'088},
         {"in2017_fldk", 0}});
    add("Chart 2 floors line 2 alone", {{"a", -5}, {"Chart2_2", -100}}, {{"Chart2_2", 0}, {"Chart2_CapGainDedPriorYears", -5}});
}

void addChainCases()
{
    add("only the tax year's questions stay open", {},
        {{"bY2016_1", No}, {"bY2023_2", No}, {"bY2024_1", No}, {"bY2024_2", No}, {"bPart3y", Unanswered}, {"bPart3z", Unanswered}});
    // Half of 800,000 is granted in 2021. The maximum of 2022 is 456,815, so the second claim
    // finds just 56,815 left.
    add("the lifetime maximum is granted once",
        withLimits(ample, {{"bY2021_1", Yes}, {"t3box30_in2021", 800'000}, {"bY2022_1", Yes}, {"t3box30_in2022", 800'000}}),
        {{"in2021_result", 400'000}, {"in2022_prd1_C", 56'815}, {"in2022_amt2", 56'815}, {"CapGainDeduction_Final", 456'815}});
    // Half of 1,200,000 is cut to 508,418. Period 2 has a maximum of 625,000 and can add the
    // difference, 116,582.
    add("each period of 2024 stops at its maximum",
        withLimits(ample, {{"bY2024_1", Yes}, {"t3box30_in2024", 1'200'000}, {"bY2024_2", Yes}, {"t3box30_in2024prd2", 400'000}}),
        {{"in2024_result", 508'418}, {"in2024prd2_amt2", 116'582}, {"CapGainDeduction_Final", 625'000}});
    add("so does the tax year's Period 1",
        withLimits(ample, {{"bY2022_1", Yes}, {"t3box30_in2022", 200'000}, {"bPart3y", Yes}, {"latest_Box55T3", 1'000'000}}),
        {{"latest_amt2", 422'145}, {"CapGainDeduction_Final", 522'145}});
    add("earlier deductions above the maximum leave nothing available",
        {{"j", 700'000}, {"bY2016_1", Yes}, {"bPart3y", Yes}, {"bPart3z", Yes}},
        {{"in2016_GainAvail", 0}, {"latest_GainAvail", 0}, {"QFFPLatest_GainAvail", 0}});
    // Reserves of 4,000 are halved and counted in 2016, in 2018 and in Period 2 of 2024, making
    // 6,000. The chart of 2020 works out its gain of 250 but, not applying, hands on the 4,000 it
    // received.
    add("the same reserves enter every chart that applies",
        withLimits(ample, {{"m_t2017Line6", 3'000},
                           {"m_t2017Line12", 1'000},
                           {"bY2016_1", Yes},
                           {"bY2018_1", Yes},
                           {"bY2024_2", Yes},
                           {"in2017_T2017_LineB", 9},
                           {"t3box30_in2020", 500}}),
        {{"in2016_result", 2'000},
         {"in2017_T2017_LineB", 0},
         {"in2018_result", 4'000},
         {"2020_gain", 250},
         {"in2020_result", 4'000},
         {"in2024prd2_LastResult", 4'000},
         {"CapGainDeduction_Final", 6'000}});
    add("negative reserves take nothing off the total",
        withLimits(ample, {{"m_t2017Line6", -3'000}, {"bY2016_1", Yes}, {"bY2019_1", Yes}, {"t3box30_in2019", 900}, {"bY2024_1", Yes}}),
        {{"in2016_amt1_a", 0}, {"in2019_amt1_a", 0}, {"in2024_amt1_a", 0}, {"CapGainDeduction_Final", 450}});
    add("nor does a net loss in the tax year",
        withLimits(ample, {{"bY2022_1", Yes},
                           {"t3box30_in2022", 9'000},
                           {"bPart3y", Yes},
                           {"latest_Box55T3", -2'000},
                           {"bPart3z", Yes},
                           {"m_sch3Line10700", -3'000}}),
        {{"latest_amt1_a", 0}, {"QFFPLatest_TotalFtoH", 0}, {"CapGainDeduction_Final", 4'500}});
    // The reduction alone leaves a negative amount on the line above; it is the result that stops
    // at 0.
    add("the tax year's totals stop at 0", {{"bPart3y", Yes}, {"latest_F17216", 300}, {"bPart3z", Yes}, {"QFFPLatest_F17216", 200}},
        {{"latest_amt2", -300}, {"latest_result", 0}, {"QFFPLatest_amt2", -200}, {"QFFPLatest_result", 0}});
    // The first chart of 2019 grants 423,456. The QFFP chart measures its own maximum of 500,000
    // against that and against the 10,000 of j: 66,544 more, 490,000 together.
    add("a QFFP chart counts box 30, from what the first chart left",
        withLimits(ample,
                   {{"j", 10'000}, {"bY2019_1", Yes}, {"t3box30_in2019", 1'200'000}, {"bY2019_2", Yes}, {"QFFPt3box30_in2019", 1'200'000}}),
        {{"in2019_result", 423'456},
         {"QFFP2019_prd1_C", 76'544},
         {"QFFP2019_GainAvail", 66'544},
         {"QFFP2019_amt3", 490'000},
         {"CapGainDeduction_Final", 490'000}});
    // The QFFP chart takes half of the 600 but nothing of the 9,400, so its own result is 300.
    // Being less than the 5,000 already reached, it does not become the total for 2018.
    add("a QFFP chart with a lesser result leaves the total alone",
        withLimits(ample, {{"m_t2017Line6", 600}, {"m_t2017Line12", 9'400}, {"bY2016_1", Yes}, {"bY2017_2", Yes}}),
        {{"QFFP2017_LastResult", 5'000}, {"QFFP2017_amt3", 5'300}, {"QFFP2017_result", 300}, {"in2018_LastResult", 5'000}});
    // The first chart of 2021 shows 100,000 - 200 = 99,800. That figure may appear on the QFFP
    // chart, but the total goes on from 100,000.
    add("so does an empty one, whatever its first chart shows",
        withLimits(120'000, {{"bY2019_1", Yes}, {"t3box30_in2019", 200'000}, {"t3box30_in2021", -400}, {"bY2021_2", Yes}}),
        {{"bY2021_2", Yes}, {"QFFP2021_LastResult", 99'800}, {"QFFP2021_result", 0}, {"CapGainDeduction_Final", 100'000}});
    // 500 from 2019 less 200 gives the 300 that the QFFP chart shows. Since neither chart of 2020
    // applies, 2021 starts from 500 again.
    add("a QFFP chart starts from its first chart, even one that does not apply",
        withLimits(ample, {{"bY2019_1", Yes}, {"t3box30_in2019", 1'000}, {"t3box30_in2020", -400}, {"QFFPt3box30_in2020", 100}}),
        {{"QFFP2020_LastResult", 300}, {"QFFP2020_prd1_C", 0}, {"QFFP2020_result", 50}, {"in2021_LastResult", 500}});
    // Half of 100 + 20 + 4,000 is 2,060, less 500 is 1,560. Period 2 shows 1,500 after its own 60,
    // yet the tax year receives 1,560.
    add("2024 adds box 30 before halving, and passes on only a period that applies",
        withLimits(ample, {{"m_t2017Line6", 100},
                           {"m_t2017Line12", 20},
                           {"bY2024_1", Yes},
                           {"t3box30_in2024", 4'000},
                           {"in2024_F17216", 500},
                           {"in2024prd2_F17216", 60}}),
        {{"in2024_amt1", 2'060}, {"in2024_result", 1'560}, {"in2024prd2_result", 1'500}, {"latest_LastResult", 1'560}});
    // A negative j lets 2023 reach 540,000, beyond the maximum of 2024, whose line C stops at 0.
    // In the tax year 522,145 - 540,000 stays negative, and taking off j, -40,000, brings 22,145
    // back.
    add("line C is floored before the tax year, and not in it",
        withLimits(ample, {{"bY2023_2", Yes}, {"QFFPt3box30_in2023", 2'000'000}, {"j", -40'000}, {"bY2024_1", Yes}, {"bPart3y", Yes}}),
        {{"QFFP2023_result", 540'000}, {"in2024_prd1_C", 0}, {"latest_prd1_C", -17'855}, {"latest_GainAvail", 22'145}});
    // Period 1 halves 7,240 and takes off 20: 3,600. Period 2 halves 700,240 and takes off 7, but
    // 625,000 - 3,600 - 500,000 leaves it 121,400. Both together make 125,000.
    add("both periods of the tax year",
        withLimits(ample, {{"m_t2017Line6", 80},
                           {"m_t2017Line12", 160},
                           {"j", 500'000},
                           {"bPart3y", Yes},
                           {"latest_Box55T3", 1'000},
                           {"latest_Box57T3", 2'000},
                           {"latest_Box155T5013", 4'000},
                           {"latest_F17216", 20},
                           {"bPart3z", Yes},
                           {"m_sch3Line10700", 100'000},
                           {"m_sch3Line11000", 200'000},
                           {"m_sch3Line12400", 400'000},
                           {"QFFPLatest_F17216", 7}}),
        {{"latest_GainAvail", 22'145},
         {"latest_amt1", 3'620},
         {"latest_result", 3'600},
         {"QFFPLatest_prd2_C", 621'400},
         {"QFFPLatest_amt1_reduced", 350'113},
         {"QFFPLatest_amt2", 121'400},
         {"CapGainDeduction_Final", 125'000}});
    // Typed boxes are cleared, and the lines that still show -300 and -200 must not reach the
    // total of 4,500.
    add("periods of the tax year that do not apply leave the total alone",
        withLimits(ample, {{"bY2022_1", Yes},
                           {"t3box30_in2022", 9'000},
                           {"latest_Box55T3", 70},
                           {"latest_F17216", 300},
                           {"bPart3z", No},
                           {"m_sch3Line10700", 5},
                           {"QFFPLatest_F17216", 200},
                           {"QFFPLatest_prd2_C", 625'000}}),
        {{"latest_Box55T3", 0},
         {"latest_amt1_reduced", -300},
         {"latest_amt2", 0},
         {"QFFPLatest_prd2_C", 0},
         {"QFFPLatest_F10700S3", 0},
         {"QFFPLatest_amt1_reduced", -200},
         {"QFFPLatest_amt2", 0},
         {"CapGainDeduction_Final", 4'500}});

    // The first chart of 2020 makes 1,000 available.
    const auto addQffpCase = [](const char* name, double box30, double annualLimit, double earlierGains, Answer answer) {
        // The second question is entered as Yes in these cases. The form turns it back to No
        // unless the 1,000 available was fully claimed; a chart that stays open then repeats j,
        // one that closes shows 0.
        add(name,
            withLimits(annualLimit,
                       {{"j", 440'692}, {"bY2020_1", Yes}, {"t3box30_in2020", box30}, {"13", earlierGains}, {"bY2020_2", Yes}}),
            {{"bY2020_2", answer}, {"QFFP2020_fldk", answer == Yes ? 440'692 : 0}});
    };
    addQffpCase("QFFP: all is claimed, within the tolerance", 2'000, 999.995, 0, Yes);
    addQffpCase("QFFP: the gains fall short", 1'999.98, 1'000, 0, No);
    // The 50 of earlier gains keeps the cumulative limit above 1,000, so the annual limit is the
    // one that fails.
    addQffpCase("QFFP: the annual limit falls short", 2'000, 999.99, 50, No);
    addQffpCase("QFFP: the cumulative limit falls short", 2'000, 1'000, -0.01, No);
}

void addClaimCases()
{
    // The charts find 5,000 eligible.
    const auto addClaim = [](const char* name, bool overwrite, double entered, double annualLimit, double earlierGains, double claim) {
        // Half of 10,000 gives the 5,000. The entry is passed along even when the box is clear, to
        // show that it is ignored then.
        add(name,
            withLimits(annualLimit, {{"bPart3z", Yes},
                                     {"m_sch3Line11000", 10'000},
                                     {"13", earlierGains},
                                     {"Overwrite_Final", overwrite},
                                     {"CapGainDeduction_Final", entered}}),
            {{"CapGainDeduction_Final", claim}});
    };
    addClaim("claim: an entry needs the tick", false, 100, ample, 0, 5'000);
    addClaim("claim: less stands", true, 100, ample, 0, 100);
    addClaim("claim: more does not", true, 5'001, ample, 0, 5'000);
    addClaim("claim: not below 0", true, -50, ample, 0, 0);
    // Earlier gains of 900 lift the cumulative limit to 4,900, which leaves the annual 4,000 to
    // stop the entry of 4,500.
    addClaim("claim: within the annual limit", true, 4'500, 4'000, 900, 4'000);
    addClaim("claim: within the cumulative limit", false, 0, 4'000, -900, 3'100);
}

} // namespace

class TestT657 : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        QTest::addColumn<Values>("given");
        QTest::addColumn<Values>("expected");
        addLimitCases();
        addChainCases();
        addClaimCases();
    }

    void calculates()
    {
        QFETCH(Values, given);
        QFETCH(Values, expected);
        const QJsonObject fields = calculated(given);
        for (const QString& name : expected.keys()) {
            // A name that the batch does not return becomes NaN, and no comparison with NaN holds,
            // so a misspelt or missing line fails instead of passing for 0.
            const double actual = fields["fld_" + name].toDouble(qQNaN());
            QVERIFY2(std::abs(actual - expected[name].toDouble()) < 1e-6, qPrintable(name + " is " + QString::number(actual, 'f', 4)));
        }
    }

    void everyChartRepeatsLineBAndLimitsItsLastLine()
    {
        // 90,000 enter in 2016, against limits of 60,000 and 50,000. Only the tax year's Period 1 passes on its limited line.
        const QJsonObject fields = calculated(withLimits(60'000, {{"26", 10'000}, {"bY2016_1", Yes}, {"m_t2017Line12", 180'000}}));
        // The QFFP chart of the tax year starts from the lesser limit, 50,000; the other charts
        // repeat the full 90,000.
        for (const QString& name : fields.keys().filter("_LastResult_1"))
            QCOMPARE(fields[name], name.contains("QFFPLatest") ? 50'000 : 90'000);
        for (const QString& name : fields.keys().filter("_result_O"))
            QCOMPARE(fields[name], name.contains("QFFP") ? 0 : 50'000);
        // Half of 2,000 is 1,000, cut to the limit of 700. This shows the cap on a QFFP chart,
        // which the case above leaves at 0.
        QCOMPARE(calculated(withLimits(700, {{"bY2016_2", Yes}, {"m_t2017Line6", 2'000}}))["fld_QFFP2016_result_O"], 700);
    }

    void eachQuestionOpensTheMaximumThatItsPageShows()
    {
        TaxData_T657New form;
        const OpenPages open(form);
        for (int chart = 0; chart < 20; ++chart) {
            // Charts come in pairs per year after three other pages: chart 5, for example, is on
            // page 8 and is named Y2018 2.
            const BaseTaxPage* page = open.pages[3 + chart];
            QCOMPARE(page->pageName(), QString("Y%1 %2").arg(2016 + chart / 2).arg(1 + chart % 2));

            // The questions stand side by side in the field list, in the order of the charts. The
            // reference writes into the form itself, and a calculation is needed before the answer
            // shows on the chart.
            auto& answer = valueOf<int>(*form.fields()[40 + chart]);
            answer = Yes;
            form.Calculate01();
            // Put back for the next round without recalculating, so the amounts of this chart can
            // still be read below.
            answer = No;

            const auto labels = page->findChildren<QLabel*>();
            const auto lineA = std::ranges::find_if(labels, [](QLabel* label) { return label->text().startsWith('$'); });
            QVERIFY(lineA != labels.end());
            const QString lineE = page->findChildren<DoubleLineEdit*>(QRegularExpression("_GainAvail$")).first()->objectName();
            // Nothing was deducted earlier, so the amount available equals the maximum printed on
            // the page. The dollar sign and commas must go before the text can be read as a
            // number.
            COMPARE_AMOUNT(amountOf(form, lineE), (*lineA)->text().remove('$').remove(',').toDouble());
        }
    }

    void registersOnlyTheLinesThatAYearPrints()
    {
        const TaxData_T657New form;
        const std::map<int, std::string> names{{61, "fld_in2016_fldk"},
                                               {69, "fld_QFFP2016_LastResult"},
                                               {80, "fld_in2017_LastResult"},
                                               {134, "fld_t3box30_in2019"},
                                               {270, "fld_QFFP2023_result_O"},
                                               {292, "fld_t3box30_in2024prd2"},
                                               {335, "fld_CapGainDeduction_Final"}};
        // The numbers count from 1, the list from 0. Charts differ in length by year, so a line
        // registered in the wrong year shifts the names that follow; the samples are spread over
        // the list to catch this.
        for (const auto& [number, name] : names)
            QCOMPARE(form.fields()[number - 1]->name, name);
        // Looking up a name has to lead to the very member that the calculation uses; index 3 is
        // 2019, counted from 2016.
        QCOMPARE(form.findField("fld_t3box30_in2019"), &form.yearCharts[3].first.box30);
    }

    // The claim's row is read from the left, its overwrite box first, though the box's top stands lower than the claim's.
    void lastPageTakesAFactorAndTabsAlongTheClaimsRow()
    {
        TaxData_T657New form;
        OpenPages open(form);
        // Four decimals must survive the typing, where an amount would be kept to the cent.
        open.enter("fld_Chart2_16_rate", "0.2501");
        COMPARE_AMOUNT(form.fld_Chart2_16_rate, 0.2501);

        // Focus starts just before the claim's row; the step from the claim to fld_a shows where
        // the order goes on.
        open.find("fld_QFFPLatest_result")->setFocus();
        for (const char* next : {"fld_Overwrite_Final", "fld_CapGainDeduction_Final", "fld_a"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }
};

QTEST_MAIN(TestT657)
#include "tst_t657.moc"
