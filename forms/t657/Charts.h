#pragma once

// The charts that T657 repeats from year to year, and each chart's maximum deduction (line A), which its page shows as a literal text.

#include <foundation/FormFields.h>

namespace t657 {

/// A year of disposition that has two charts: a first one for QFFP and QSBCS, and a second for QFFP alone.
struct Year
{
    int number;
    double maximum; ///< of the first chart
    bool hasBox30;  ///< its charts also take gains from box 30 of T3 slips
};

inline constexpr std::array years{
    Year{2016, 412'088, false}, //
    Year{2017, 417'858, false}, //
    Year{2018, 424'126, false}, //
    Year{2019, 433'456, true},  //
    Year{2020, 441'692, true},  //
    Year{2021, 446'109, true},  //
    Year{2022, 456'815, true},  //
    Year{2023, 485'595, true},
};
inline constexpr double maximumQffp = 500'000;
inline constexpr double maximum2024Period1 = 508'418;
inline constexpr double maximum2024Period2 = 625'000;
inline constexpr double maximumTaxYearPeriod1 = 522'145;
inline constexpr double maximumTaxYearPeriod2 = 625'000;

/// Whether a year's two charts apply.
struct YearAnswers : FieldRow
{
    ROW_FIELD(first, "fld_bY%1_1", yesNo());
    ROW_FIELD(qffp, "fld_bY%1_2", yesNo());
};

class YearChart : public FieldRow
{
public:
    YearChart(CTaxData_Form& form, const Year& chartYear) : FieldRow(form, chartYear.number), year(chartYear) {}

    const Year year;

protected:
    /// A line that only some years print. In the others it is no field of the form, but lets all years share one calculation.
    CFloatField printedIf(bool printed, const char* pattern, CFloatField line) const
    {
        if (printed)
            return registered(pattern, std::move(line));
        return line;
    }

    bool followsAChart() const { return year.number != years.front().number; }
};

/// Part 1 of a year, for QFFP and QSBCS.
struct FirstChart : YearChart
{
    CFloatField carriedIn = printedIf(followsAChart(), "fld_in%1_LastResult", makers::computed()); // B
    CFloatField remaining = printedIf(followsAChart(), "fld_in%1_prd1_C", makers::computed());     // C
    ROW_FIELD(previousDeductions, "fld_in%1_fldk", amount());                                      // D
    ROW_FIELD(available, "fld_in%1_GainAvail", computed());                                        // E
    ROW_FIELD(t2017Line6, "fld_in%1_T2017_LineB", amount());
    ROW_FIELD(t2017Line12, "fld_in%1_T2017_LineD", amount());
    ROW_FIELD(reserves, "fld_in%1_amt1_a", computed());
    ROW_FIELD(taxableReserves, "fld_in%1_amt1", computed());
    CFloatField box30 = printedIf(year.hasBox30, "fld_t3box30_in%1", makers::amount());
    CFloatField taxableBox30 = printedIf(year.hasBox30, "fld_t3box30_in%1_gain", makers::computed());
    CFloatField taxableGains = printedIf(year.hasBox30, "fld_%1_gain", makers::computed());
    ROW_FIELD(eligible, "fld_in%1_amt2", computed());
    CFloatField carriedAgain = printedIf(followsAChart(), "fld_in%1_LastResult_1", makers::computed());
    ROW_FIELD(total, "fld_in%1_result", computed());
    CFloatField limitedTotal = printedIf(followsAChart(), "fld_in%1_result_O", makers::computed());
};

/// Part 2 of a year, for QFFP alone.
struct QffpChart : YearChart
{
    ROW_FIELD(carriedIn, "fld_QFFP%1_LastResult", computed());  // B, the total of the same year's first chart
    ROW_FIELD(remaining, "fld_QFFP%1_prd1_C", computed());      // C
    ROW_FIELD(previousDeductions, "fld_QFFP%1_fldk", amount()); // D
    ROW_FIELD(available, "fld_QFFP%1_GainAvail", computed());   // E
    ROW_FIELD(t2017Line6, "fld_QFFP%1_T2017_LineB", amount());
    ROW_FIELD(taxableReserves, "fld_QFFP%1_amt1", computed());
    CFloatField box30 = printedIf(year.hasBox30, "fld_QFFPt3box30_in%1", makers::amount());
    CFloatField taxableBox30 = printedIf(year.hasBox30, "fld_QFFPt3box30_in%1_gain", makers::computed());
    CFloatField taxableGains = printedIf(year.hasBox30, "fld_QFFP%1_gain", makers::computed());
    ROW_FIELD(eligible, "fld_QFFP%1_amt2", computed());
    ROW_FIELD(carriedAgain, "fld_QFFP%1_LastResult_1", computed());
    ROW_FIELD(subtotal, "fld_QFFP%1_amt3", computed());
    ROW_FIELD(total, "fld_QFFP%1_result", computed());
    ROW_FIELD(limitedTotal, "fld_QFFP%1_result_O", computed());
};

struct YearCharts
{
    FirstChart first;
    QffpChart qffp;
};

/// A period of 2024, for QFFP and QSBCS.
struct PeriodChart : FieldRow
{
    ROW_FIELD(carriedIn, "fld_%1_LastResult", amount());        // B
    ROW_FIELD(remaining, "fld_%1_prd1_C", computed());          // C
    ROW_FIELD(previousDeductions, "fld_%1_fldk", amount());     // D
    ROW_FIELD(available, "fld_%1_GainAvail", computed());       // E
    ROW_FIELD(t2017Line6, "fld_%1_T2017_LineB", amount());      // F
    ROW_FIELD(t2017Line12, "fld_%1_T2017_LineD", amount());     // G
    ROW_FIELD(box30, "fld_t3box30_%1", computed());             // H, from the host
    ROW_FIELD(gains, "fld_%1_amt1_a", computed());              // the total of F to H
    ROW_FIELD(taxableGains, "fld_%1_amt1", computed());         // I
    ROW_FIELD(t2048Portion, "fld_%1_F17216", amount());         // J
    ROW_FIELD(reducedGains, "fld_%1_amt1_reduced", computed()); // K
    ROW_FIELD(eligible, "fld_%1_amt2", computed());             // L
    ROW_FIELD(carriedAgain, "fld_%1_LastResult_1", computed()); // M
    ROW_FIELD(total, "fld_%1_result", computed());              // N
    ROW_FIELD(limitedTotal, "fld_%1_result_O", computed());     // O
};

} // namespace t657
