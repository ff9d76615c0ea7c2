/*
 * Works out the capital gains deduction from the gains, the losses and the deductions of earlier
 * years. Chart 2 comes first, because its restated deductions reduce the room in the later charts.
 * The annual and cumulative gains limits follow. A running total then passes through the yearly
 * charts, the two periods of 2024 and the two periods of the tax year, and the last total, held to
 * both limits, becomes the claim. The steps pass their results on through the form's fields, so
 * their order in Calculate01 matters.
 */
#include <forms/t657/TaxData_T657New.h>

#include <foundation/Amounts.h>

using namespace t657;

// The years and the maximum deductions are in Charts.h.
namespace {

// Applies to the annual limit and to the charts of all years alike, so a change here alters the
// earlier years too.
constexpr double inclusionRate = 0.5;
constexpr double maxLosses1985 = 2000;

// Chart 2 restates earlier deductions at today's inclusion rate, by taking off one part in so many.
constexpr double adjustmentDivisor1988 = 4;
// Dividing by 3 and subtracting leaves two thirds: 30,000 becomes 20,000. The divisor 4 leaves
// three quarters: 40,000 becomes 30,000.
constexpr double adjustmentDivisor1988EligibleProperty = 3;
constexpr double adjustmentDivisor1990 = 3;

/// For the lines that are 0 in a chart that does not apply.
double ifYes(int answer, double amount)
{
    // Only an explicit Yes lets the amount through; No and an open question both give 0.
    return answer == Yes ? amount : 0;
}

// A negative value means that the question is still open. The No is written back into the field,
// and an answer already given is kept.
void noIfUnanswered(CIntField& answer)
{
    if (answer < 0)
        answer = No;
}

} // namespace

TaxData_T657New::TaxData_T657New() : CTaxData_Form(FORM_T657) {}

int TaxData_T657New::Calculate01()
{
    answerOpenQuestions();
    calculateChart2(); // printed last, but every other chart needs its line 19
    calculateAnnualLimit();
    calculateCumulativeLimit();
    // The argument is evaluated first, so the earlier charts are complete before period 1 starts
    // from their total.
    calculatePeriod1(calculateEarlierCharts());
    // Period 2 starts from line Q, the total already held to the gains limits, and not from line
    // P.
    calculatePeriod2(fld_latest_result_O);
    calculateClaim();
    return 0;
}

// The tax year's two questions stay open, which counts as No.
void TaxData_T657New::answerOpenQuestions()
{
    for (YearAnswers& answers : yearAnswers) {
        noIfUnanswered(answers.first);
        noIfUnanswered(answers.qffp);
    }
    noIfUnanswered(fld_bY2024_1);
    noIfUnanswered(fld_bY2024_2);
}

void TaxData_T657New::calculateChart2()
{
    fld_Chart2_2 = atLeastZero(fld_Chart2_2);                // line 2
    fld_Chart2_3 = fld_a + fld_Chart2_2;                     // line 3
    fld_Chart2_2_1 = fld_Chart2_2;                           // line 2 again
    fld_Chart2_4 = fld_Chart2_2 / adjustmentDivisor1988;     // line 4
    fld_Chart2_5 = fld_Chart2_3 - fld_Chart2_4;              // line 5
    fld_Chart2_7 = fld_Chart2_5 + fld_d;                     // line 7
    fld_Chart2_6_1 = fld_d;                                  // line 6 again
    fld_e = fld_d / adjustmentDivisor1988EligibleProperty;   // line 8
    fld_Chart2_9 = fld_Chart2_7 - fld_e;                     // line 9
    fld_Chart2_11 = fld_Chart2_9 + fld_f;                    // line 11
    fld_Chart2_10_1 = fld_f;                                 // line 10 again
    fld_g = fld_f / adjustmentDivisor1990;                   // line 12
    fld_Chart2_13 = fld_Chart2_11 - fld_g;                   // line 13
    fld_Chart2_15 = fld_Chart2_13 + fld_h;                   // line 15
    fld_Chart2_14_1 = fld_h;                                 // line 14 again
    // This step multiplies by a rate held in a field, where the steps before it divide by a
    // constant.
    fld_i = fld_h * fld_Chart2_16_rate;                      // line 16
    fld_Chart2_17 = fld_Chart2_15 - fld_i;                   // line 17
    fld_Chart2_CapGainDedPriorYears = fld_Chart2_17 + fld_j; // line 19
}

void TaxData_T657New::calculateAnnualLimit()
{
    fld_Line3 = fld_FromSch3 + fld_Line13T2017;                                   // line 3
    fld_AmtAfterInclusionRate = atLeastZero(fld_Line3 * inclusionRate);           // line 5
    fld_TaxCapGain = fld_AmtAfterInclusionRate - fld_Line17216_FromT2048;         // line 7
    fld_line176S3 = atLeastZero(fld_line176S3);                                   // the entry of line 9
    fld_derived_line176S3 = fld_line176S3 * inclusionRate;                        // line 9
    fld_line5minusline6 = fld_F19900Sch3 - fld_derived_line176S3;                 // line 10
    fld_Line12 = fld_line5minusline6 - fld_Line17215_FromT2048;                   // line 12
    fld_EglTaxCapGain = atLeastZero(lesserOf(fld_TaxCapGain, fld_Line12));        // line 13
    fld_AdjNetCapLossOthYears = atLeastZero(fld_Line25300 - fld_Line14ChtrAT936); // line 16
    fld_Line19 = fld_Line21700 - fld_Line17217_FromT2048;                         // line 19
    fld_TotalLoss = fld_AdjNetCapLossOthYears + fld_Line19;                       // line 20
    fld_AnualGainLimit = atLeastZero(fld_EglTaxCapGain - fld_TotalLoss);          // line 21
}

void TaxData_T657New::calculateCumulativeLimit()
{
    fld_CapGainTo2014 = greaterOf(fld_CapGainTo2014, fld_EglTaxCapGain);                                                       // line 8
    fld_CumElgTaxCapGain = fld_13 + fld_14 + fld_15 + fld_16 + fld_17 + fld_18 + fld_taxcapitalgain_y2001 + fld_CapGainTo2014; // line 9
    // The cap is written back into the entry: 5,000 becomes 2,000, while 1,200 stays as it is.
    fld_F127LossY1985 = lesserOf(fld_F127LossY1985, maxLosses1985);                                                            // line 10
    fld_ReducedF21700 = fld_F21700PriorYears - fld_Ln17217PriorY;                                                              // line 13
    fld_24 = fld_TotalLoss;                                                                                                    // line 15
    fld_27 = fld_F127LossY1985 + fld_ReducedF21700 + fld_ColGChtr1 + fld_24 + fld_LineCT936 + fld_26;                          // line 18
    fld_CumGainLimit = atLeastZero(fld_CumElgTaxCapGain - fld_27);                                                             // line 19
}

// Every chart is worked out, but only one that applies passes its total on, in the place of the total so far.
double TaxData_T657New::calculateEarlierCharts()
{
    // Nothing has been claimed before the first chart, so line B of 2016 is 0.
    double carried = 0;
    // Holds carried by reference, so a call changes what the next chart receives. The total
    // replaces carried and is not added to it, since a chart's total already contains what it was
    // given.
    const auto passOn = [&carried](int answer, double total) {
        if (answer == Yes)
            carried = total;
    };

    // One index serves three lists, so yearCharts and yearAnswers must hold the same years in the
    // same order as years.
    for (std::size_t index = 0; index < years.size(); ++index) {
        auto& [first, qffp] = yearCharts[index];
        YearAnswers& answers = yearAnswers[index];

        calculateChart(first, answers.first, carried);
        passOn(answers.first, first.total);

        // The QFFP chart is only for those who can claim all that the first chart makes available.
        if (exceeds(first.available, first.limitedTotal))
            answers.qffp = No;
        // Takes first.total even when the first chart does not apply: with no room its eligible
        // amount is 0, so its total equals what was carried in.
        calculateChart(qffp, answers.qffp, first.total);
        // With 300,000 carried and taxable gains of 50,000, the QFFP total is 50,000, but 300,000
        // is passed on.
        passOn(answers.qffp, greaterOf(qffp.total, carried)); // its total stops at its own gains, but the earlier ones still count
    }

    // The period charts have no Year to hold a maximum, so it is passed in. Period 2 receives the
    // total of period 1 only if that period applies.
    calculateChart(chart2024Period1, fld_bY2024_1, carried, maximum2024Period1);
    passOn(fld_bY2024_1, chart2024Period1.total);
    calculateChart(chart2024Period2, fld_bY2024_2, carried, maximum2024Period2);
    passOn(fld_bY2024_2, chart2024Period2.total);
    return carried;
}

// The chart is a template parameter, so this works for the three chart types as long as they share
// these four member names. With a maximum of 412,088, 100,000 carried and earlier deductions of
// 50,000, line C is 312,088 and line E is 262,088.
void TaxData_T657New::calculateAvailable(auto& chart, int answer, double carried, double maximum) const
{
    chart.carriedIn = carried;                                                 // B
    chart.remaining = ifYes(answer, atLeastZero(maximum - carried));           // C
    chart.previousDeductions = ifYes(answer, fld_Chart2_CapGainDedPriorYears); // D
    chart.available = atLeastZero(chart.remaining - chart.previousDeductions); // E
}

// Adds to the carried total the lesser of the room and the taxable gains. With 262,088 available,
// gains of 60,000 and 100,000 carried, the total is 160,000.
void TaxData_T657New::calculateChart(FirstChart& chart, int answer, double carried) const
{
    calculateAvailable(chart, answer, carried, chart.year.maximum);
    chart.t2017Line6 = ifYes(answer, m_t2017Line6);
    chart.t2017Line12 = ifYes(answer, m_t2017Line12);
    chart.reserves = atLeastZero(chart.t2017Line6 + chart.t2017Line12);
    chart.taxableReserves = chart.reserves * inclusionRate;
    chart.taxableBox30 = chart.box30 * inclusionRate;
    chart.taxableGains = chart.taxableReserves + chart.taxableBox30;
    chart.eligible = lesserOf(chart.available, chart.taxableGains);
    chart.carriedAgain = carried;
    chart.total = atLeastZero(chart.eligible + carried);
    // Kept beside the total and not passed on to the next chart; calculateEarlierCharts compares
    // it with line E to decide whether the QFFP chart applies.
    chart.limitedTotal = withinGainsLimits(chart.total);
}

void TaxData_T657New::calculateChart(QffpChart& chart, int answer, double carried) const
{
    calculateAvailable(chart, answer, carried, maximumQffp);
    chart.t2017Line6 = ifYes(answer, m_t2017Line6);
    chart.taxableReserves = chart.t2017Line6 * inclusionRate;
    chart.taxableBox30 = chart.box30 * inclusionRate;
    chart.taxableGains = chart.taxableReserves + chart.taxableBox30;
    chart.eligible = lesserOf(chart.available, chart.taxableGains);
    chart.carriedAgain = carried;
    chart.subtotal = chart.eligible + carried;
    chart.total = atLeastZero(lesserOf(chart.taxableGains, chart.subtotal));
    chart.limitedTotal = withinGainsLimits(chart.total);
}

void TaxData_T657New::calculateChart(PeriodChart& chart, int answer, double carried, double maximum) const
{
    calculateAvailable(chart, answer, carried, maximum);                           // B to E
    chart.t2017Line6 = ifYes(answer, m_t2017Line6);                                // F
    chart.t2017Line12 = ifYes(answer, m_t2017Line12);                              // G
    // Box 30 is added before the inclusion rate is applied, whereas the yearly charts halve it on
    // a line of its own.
    chart.gains = atLeastZero(chart.t2017Line6 + chart.t2017Line12 + chart.box30); // total
    chart.taxableGains = chart.gains * inclusionRate;                              // I
    chart.reducedGains = chart.taxableGains - chart.t2048Portion;                  // K
    chart.eligible = lesserOf(chart.available, chart.reducedGains);                // L
    chart.carriedAgain = carried;                                                  // M
    chart.total = atLeastZero(chart.eligible + carried);                           // N
    chart.limitedTotal = withinGainsLimits(chart.total);                           // O
}

// The tax year's charts always pass their total on, so one that does not apply must count nothing on its line N.
void TaxData_T657New::calculatePeriod1(double carried)
{
    const int answer = fld_bPart3y;
    fld_latest_LastResult = carried;                                         // B
    // Can be negative when more than the maximum was carried in; line E below applies the floor.
    fld_latest_prd1_C = ifYes(answer, maximumTaxYearPeriod1 - carried);      // C
    fld_latest_fldk = ifYes(answer, fld_Chart2_CapGainDedPriorYears);        // D
    fld_latest_GainAvail = atLeastZero(fld_latest_prd1_C - fld_latest_fldk); // E
    // Lines F to H are read from the same fields that they set, so any answer but Yes replaces the
    // amounts in them with 0.
    fld_latest_Box55T3 = ifYes(answer, fld_latest_Box55T3);                  // F
    fld_latest_Box57T3 = ifYes(answer, fld_latest_Box57T3);                  // G
    fld_latest_Box155T5013 = ifYes(answer, fld_latest_Box155T5013);          // H
    fld_latest_T2017Line6 = ifYes(answer, m_t2017Line6);                     // I
    fld_latest_T2017Line12 = ifYes(answer, m_t2017Line12);                   // J
    fld_latest_amt1_a =
        atLeastZero(fld_latest_Box55T3 + fld_latest_Box57T3 + fld_latest_Box155T5013 + fld_latest_T2017Line6 + fld_latest_T2017Line12);
    fld_latest_amt1 = fld_latest_amt1_a * inclusionRate;                                      // K
    fld_latest_amt1_reduced = fld_latest_amt1 - fld_latest_F17216;                            // M
    // The answer is tested again because line M can be negative in a chart that does not apply.
    // With 3,000 in fld_latest_F17216 and no gains, the lesser amount would be -3,000 and would
    // reduce the carried total.
    fld_latest_amt2 = ifYes(answer, lesserOf(fld_latest_GainAvail, fld_latest_amt1_reduced)); // N
    fld_latest_LastResult_1 = carried;                                                        // O
    fld_latest_result = atLeastZero(fld_latest_amt2 + carried);                               // P
    fld_latest_result_O = withinGainsLimits(fld_latest_result);                               // Q
}

// Follows the same path as period 1, but its gains come from Schedule 3 amounts held in members,
// so a No leaves those sources intact and a later Yes brings them back.
void TaxData_T657New::calculatePeriod2(double carried)
{
    const int answer = fld_bPart3z;
    fld_QFFPLatest_LastResult = carried;                                                 // B
    fld_QFFPLatest_prd2_C = ifYes(answer, maximumTaxYearPeriod2 - carried);              // C
    fld_QFFPLatest_fldk = ifYes(answer, fld_Chart2_CapGainDedPriorYears);                // D
    fld_QFFPLatest_GainAvail = atLeastZero(fld_QFFPLatest_prd2_C - fld_QFFPLatest_fldk); // E
    fld_QFFPLatest_F10700S3 = ifYes(answer, m_sch3Line10700);                            // F
    fld_QFFPLatest_F11000S3 = ifYes(answer, m_sch3Line11000);                            // G
    fld_QFFPLatest_F12400S3 = ifYes(answer, m_sch3Line12400);                            // H
    fld_QFFPLatest_T2017Line6 = ifYes(answer, m_t2017Line6);                             // I
    fld_QFFPLatest_T2017Line12 = ifYes(answer, m_t2017Line12);                           // J
    fld_QFFPLatest_TotalFtoH = atLeastZero(fld_QFFPLatest_F10700S3 + fld_QFFPLatest_F11000S3 + fld_QFFPLatest_F12400S3 +
                                           fld_QFFPLatest_T2017Line6 + fld_QFFPLatest_T2017Line12);       // K
    fld_QFFPLatest_amt1_a = fld_QFFPLatest_TotalFtoH;                                                     // total
    fld_QFFPLatest_amt1 = fld_QFFPLatest_amt1_a * inclusionRate;                                          // line 203
    fld_QFFPLatest_amt1_reduced = fld_QFFPLatest_amt1 - fld_QFFPLatest_F17216;                            // M
    fld_QFFPLatest_amt2 = ifYes(answer, lesserOf(fld_QFFPLatest_GainAvail, fld_QFFPLatest_amt1_reduced)); // N
    fld_QFFPLatest_LastResult_1 = carried;                                                                // O
    // There is no line Q here; calculateClaim applies the gains limits to this total.
    fld_QFFPLatest_result = atLeastZero(fld_QFFPLatest_amt2 + carried);                                   // P
}

void TaxData_T657New::calculateClaim()
{
    // The limit is the final total held to both gains limits. The current claim is passed in along
    // with the overwrite field, and the result replaces it.
    fld_CapGainDeduction_Final = claimUpTo(withinGainsLimits(fld_QFFPLatest_result), fld_Overwrite_Final, fld_CapGainDeduction_Final);
}

// Needs both limits to be calculated already. An amount of 160,000 with limits of 40,000 and
// 75,000 gives 40,000.
double TaxData_T657New::withinGainsLimits(double amount) const
{
    return lesserOf(amount, fld_AnualGainLimit, fld_CumGainLimit);
}
