#pragma once

#include <forms/t657/Charts.h>

/// T657, Calculation of Capital Gains Deduction: two gains limits, and a chain of charts that adds up the eligible gains of each year of
/// disposition. The form has no checks, and files nothing of its own.
///
/// QFFP is qualified farm or fishing property, and QSBCS are qualified small business corporation shares.
class ORVANE_EXPORT TaxData_T657New : public CTaxData_Form
{
public:
    TaxData_T657New();

    bool getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();

    // Part 1, the annual gains limit
    FIELD(fld_FromSch3, amount());                // line 1
    FIELD(fld_Line13T2017, amount());             // line 2
    FIELD(fld_Line3, computed());                 // line 3
    FIELD(fld_AmtAfterInclusionRate, computed()); // line 5
    FIELD(fld_Line17216_FromT2048, computed());   // line 6, from the host
    FIELD(fld_TaxCapGain, computed());            // line 7
    FIELD(fld_F19900Sch3, amount());              // line 8
    FIELD(fld_line176S3, amount());               // line 17600 of Schedule 3
    FIELD(fld_derived_line176S3, computed());     // line 9, its taxable part
    FIELD(fld_line5minusline6, computed());       // line 10
    FIELD(fld_Line17215_FromT2048, computed());   // line 11, from the host
    FIELD(fld_Line12, computed());                // line 12
    FIELD(fld_EglTaxCapGain, computed());         // line 13, eligible taxable capital gains
    FIELD(fld_Line25300, amount());               // line 14
    FIELD(fld_Line14ChtrAT936, amount());         // line 15
    FIELD(fld_AdjNetCapLossOthYears, computed()); // line 16
    FIELD(fld_Line21700, amount());               // line 17
    FIELD(fld_Line17217_FromT2048, computed());   // line 18, from the host
    FIELD(fld_Line19, computed());                // line 19
    FIELD(fld_TotalLoss, computed());             // line 20
    FIELD(fld_AnualGainLimit, computed());        // line 21

    // Part 2, the cumulative gains limit
    FIELD(fld_13, amount(13));                 // line 1, gains of 1985 to 1991
    FIELD(fld_14, amount(14));                 // line 2, of 1992 and 1993
    FIELD(fld_15, amount(15));                 // line 3, of 1994
    FIELD(fld_16, amount(16));                 // line 4, of 1995
    FIELD(fld_17, amount(17));                 // line 5, of 1996 to 1999
    FIELD(fld_18, amount(18));                 // line 6, of 2000
    FIELD(fld_taxcapitalgain_y2001, amount()); // line 7
    FIELD(fld_CapGainTo2014, amount());        // line 8, gains since 2002
    FIELD(fld_CumElgTaxCapGain, computed());   // line 9
    FIELD(fld_F127LossY1985, amount());        // line 10
    FIELD(fld_F21700PriorYears, amount());     // line 11
    FIELD(fld_Ln17217PriorY, amount());        // line 12, line 17217 of earlier years' T2048
    FIELD(fld_ReducedF21700, amount());        // line 13
    FIELD(fld_ColGChtr1, amount());            // line 14, net capital losses claimed in earlier years
    FIELD(fld_24, computed(24));               // line 15, the losses of Part 1
    FIELD(fld_LineCT936, amount());            // line 16, cumulative net investment loss
    FIELD(fld_26, amount(26));                 // line 17, deductions claimed in earlier years
    FIELD(fld_27, computed(27));               // line 18, all that reduces the limit
    FIELD(fld_CumGainLimit, computed());       // line 19

    // Part 3: which charts apply
    std::array<t657::YearAnswers, t657::years.size()> yearAnswers = onePer(t657::years, [this](const t657::Year& year) {
        return t657::YearAnswers{{*this, year.number}};
    });
    FIELD(fld_bY2024_1, yesNo());
    FIELD(fld_bY2024_2, yesNo());
    FIELD(fld_bPart3y, yesNo()); // the tax year's Period 1
    FIELD(fld_bPart3z, yesNo()); // the tax year's Period 2

    // The charts of earlier years
    std::array<t657::YearCharts, t657::years.size()> yearCharts = onePer(t657::years, [this](const t657::Year& year) {
        return t657::YearCharts{{{*this, year}}, {{*this, year}}};
    });
    t657::PeriodChart chart2024Period1{{*this, "in2024"}};
    t657::PeriodChart chart2024Period2{{*this, "in2024prd2"}};

    // The tax year's chart for Period 1
    FIELD(fld_latest_LastResult, amount());     // B, the total carried in
    FIELD(fld_latest_prd1_C, computed());       // C
    FIELD(fld_latest_fldk, amount());           // D, line 19 of Chart 2
    FIELD(fld_latest_GainAvail, computed());    // E, the deduction available
    FIELD(fld_latest_Box55T3, amount());        // F
    FIELD(fld_latest_Box57T3, amount());        // G
    FIELD(fld_latest_Box155T5013, amount());    // H
    FIELD(fld_latest_T2017Line6, amount());     // I
    FIELD(fld_latest_T2017Line12, amount());    // J
    FIELD(fld_latest_amt1_a, computed());       // the total of F to J
    FIELD(fld_latest_amt1, computed());         // K, its taxable part
    FIELD(fld_latest_F17216, amount());         // L, the period's portion of line 17216 of T2048
    FIELD(fld_latest_amt1_reduced, computed()); // M
    FIELD(fld_latest_amt2, computed());         // N, the period's eligible gains
    FIELD(fld_latest_LastResult_1, computed()); // O, B again
    FIELD(fld_latest_result, computed());       // P
    FIELD(fld_latest_result_O, computed());     // Q, P within both gains limits

    // The tax year's chart for Period 2
    FIELD(fld_QFFPLatest_LastResult, amount());     // B, the total carried in
    FIELD(fld_QFFPLatest_prd2_C, computed());       // C
    FIELD(fld_QFFPLatest_fldk, amount());           // D, line 19 of Chart 2
    FIELD(fld_QFFPLatest_GainAvail, computed());    // E, the deduction available
    FIELD(fld_QFFPLatest_F10700S3, amount());       // F
    FIELD(fld_QFFPLatest_F11000S3, amount());       // G
    FIELD(fld_QFFPLatest_F12400S3, amount());       // H
    FIELD(fld_QFFPLatest_T2017Line6, amount());     // I
    FIELD(fld_QFFPLatest_T2017Line12, amount());    // J
    FIELD(fld_QFFPLatest_TotalFtoH, computed());    // K, the total of F to J
    FIELD(fld_QFFPLatest_amt1_a, computed());       // K again
    FIELD(fld_QFFPLatest_amt1, computed());         // line 203, its taxable part
    FIELD(fld_QFFPLatest_F17216, amount());         // L, the period's portion of line 17216 of T2048
    FIELD(fld_QFFPLatest_amt1_reduced, computed()); // M
    FIELD(fld_QFFPLatest_amt2, computed());         // N, the period's eligible gains
    FIELD(fld_QFFPLatest_LastResult_1, computed()); // O, B again
    FIELD(fld_QFFPLatest_result, computed());       // P, the eligible gains of all charts

    // The claim
    FIELD(fld_CapGainDeduction_Final, amount()); // line 25400 of the return
    FIELD(fld_Overwrite_Final, overwriteTick()); // the user claims less

    // Chart 2, the deductions of previous years
    FIELD(fld_a, amount());                             // line 1, claimed in 1985 to 1987
    FIELD(fld_Chart2_2, amount());                      // line 2, in 1988 and 1989 without eligible capital property
    FIELD(fld_Chart2_3, computed());                    // line 3
    FIELD(fld_Chart2_2_1, computed());                  // line 2 again
    FIELD(fld_Chart2_4, computed());                    // line 4, its adjustment
    FIELD(fld_Chart2_5, computed());                    // line 5
    FIELD(fld_d, amount());                             // line 6, in 1988 and 1989 for eligible capital property
    FIELD(fld_Chart2_7, computed());                    // line 7
    FIELD(fld_Chart2_6_1, computed());                  // line 6 again
    FIELD(fld_e, computed());                           // line 8, its adjustment
    FIELD(fld_Chart2_9, computed());                    // line 9
    FIELD(fld_f, amount());                             // line 10, in 1990 to 1999
    FIELD(fld_Chart2_11, computed());                   // line 11
    FIELD(fld_Chart2_10_1, computed());                 // line 10 again
    FIELD(fld_g, computed());                           // line 12, its adjustment
    FIELD(fld_Chart2_13, computed());                   // line 13
    FIELD(fld_h, amount());                             // line 14, in 2000
    FIELD(fld_Chart2_15, computed());                   // line 15
    FIELD(fld_Chart2_14_1, computed());                 // line 14 again
    FIELD(fld_Chart2_16_rate, amount());                // a factor, which the user works out
    FIELD(fld_i, computed());                           // line 16, the adjustment of line 14
    FIELD(fld_Chart2_17, computed());                   // line 17
    FIELD(fld_j, amount());                             // line 18, since 2001
    FIELD(fld_Chart2_CapGainDedPriorYears, computed()); // line 19

    // Set by the host. The amounts of Form T2017 enter every chart that applies.
    double m_t2017Line6 = 0;
    double m_t2017Line12 = 0;
    double m_sch3Line10700 = 0;
    double m_sch3Line11000 = 0;
    double m_sch3Line12400 = 0;

private:
    void answerOpenQuestions();
    void calculateChart2();
    void calculateAnnualLimit();
    void calculateCumulativeLimit();
    /// Returns the total of eligible gains that the charts before the tax year's carry on.
    double calculateEarlierCharts();
    void calculateChart(t657::FirstChart& chart, int answer, double carried) const;
    void calculateChart(t657::QffpChart& chart, int answer, double carried) const;
    void calculateChart(t657::PeriodChart& chart, int answer, double carried, double maximum) const;
    void calculateAvailable(auto& chart, int answer, double carried, double maximum) const;
    void calculatePeriod1(double carried);
    void calculatePeriod2(double carried);
    void calculateClaim();
    double withinGainsLimits(double amount) const;
};
