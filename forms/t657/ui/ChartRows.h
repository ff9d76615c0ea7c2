#pragma once

// The kinds of row that T657's charts are made of. A row knows its fields and its signs. Its text and its number come from the page
// wherever they differ between years, which they do irregularly.

#include <foundation/PageBuilder.h>

namespace t657 {

/// The amount column to the left of `cells::innermost`.
inline constexpr int leftmost = 3;

/// The rows of any chart. An irregular row is written as a plain `line`.
class ChartRows : public Lines
{
public:
    /// The title, and the conditions for completing the chart.
    void opening(const QString& title, const QStringList& conditions)
    {
        heading(title);
        for (const QString& condition : conditions)
            note(condition);
        gap();
    }

    void maximum(const QString& text, const QString& dollars) { line(cells::outer, cells::wrapped(text), cells::fixedText(dollars), "A"); }

    void available(const Description& text, const QString& number) { outerLine(text, "=", result("GainAvail"), number); }
    void lesser(const Description& text, const QString& number) { outerLine(text, "", result("amt2"), number); }
    void carriedAgain(const Description& text, const QString& number) { outerLine(text, "+", result("LastResult_1"), number); }
    void total(const Description& text, const QString& sign, const QString& number) { outerLine(text, sign, result("result"), number); }
    void limitedTotal(const Description& text, const QString& sign, const QString& number)
    {
        outerLine(text, sign, result("result_O"), number);
    }

protected:
    /// `prefix` begins the names of the chart's fields.
    ChartRows(PageBuilder& page, QString prefix, int innermostColumn) : Lines(page.lines(innermostColumn)), m_prefix(std::move(prefix)) {}

    /// A line in the outer column, behind a sign unless that is empty.
    void outerLine(const Description& text, const QString& sign, const Cell& entry, const QString& number)
    {
        if (sign.isEmpty())
            line(cells::outer, text, entry, number);
        else
            line(cells::outer, text, cells::sign(sign), entry, number);
    }

    QString field(const char* ending) const { return m_prefix + ending; }
    Cell amount(const char* ending) const { return cells::amount(field(ending)); }
    Cell result(const char* ending) const { return cells::result(field(ending)); }
    static Cell timesOneHalf() { return cells::underlined("X 1/2 ="); }

private:
    QString m_prefix;
};

/// The rows that both charts of a year have.
class YearRows : public ChartRows
{
public:
    /// Lines B and C.
    void carriedIn(const QString& text = {})
    {
        outerLine(text, "-", result("LastResult"), "B");
        outerLine("Line A minus B", "=", result("prd1_C"), "C");
    }

    void previousDeductions(const QString& number, int column = cells::outer)
    {
        line(column, "Capital gains deductions from previous years (line 19 of chart 2)", cells::sign("-"), result("fldk"), number);
    }

    /// In the place of `available`: the amount stands in the inner column, and again in the outer.
    void availableTwice(const Description& text, const QString& number)
    {
        line(cells::inner, text, cells::sign("="), result("GainAvail"), "=>", cells::secondView(field("GainAvail_1"), field("GainAvail")),
             number);
    }

    void box30(const Description& text, const QString& number)
    {
        line(cells::innermost, text, cells::amount(m_box30), timesOneHalf(), cells::sign("+"), cells::result(m_box30 + "_gain"), number);
    }

    void taxableGains(const Description& text, const QString& number) { outerLine(text, "=", cells::result(m_taxableGains), number); }

protected:
    /// The year takes the place of "%1" in the three names.
    YearRows(PageBuilder& page, int year, const QString& prefix, const QString& box30, const QString& taxableGains, int innermostColumn)
        : ChartRows(page, prefix.arg(year), innermostColumn), m_box30(box30.arg(year)), m_taxableGains(taxableGains.arg(year))
    {}

private:
    QString m_box30;
    QString m_taxableGains;
};

class FirstChartRows : public YearRows
{
public:
    FirstChartRows(PageBuilder& page, int year, int t2017Column = cells::innermost)
        : YearRows(page, year, "fld_in%1_", "fld_t3box30_in%1", "fld_%1_gain", t2017Column), m_t2017Column(t2017Column)
    {}

    void t2017Line6(const QString& number) { line(m_t2017Column, "Line 6 of Form T2017", result("T2017_LineB"), number); }
    void t2017Line12(const Description& text, const QString& number)
    {
        line(m_t2017Column, text, cells::sign("+"), result("T2017_LineD"), number);
    }

    void reserves(const Description& text, const QString& number)
    {
        line(cells::innermost, text, cells::sign("="), result("amt1_a"), timesOneHalf(), result("amt1"), number);
    }

private:
    int m_t2017Column;
};

class QffpChartRows : public YearRows
{
public:
    QffpChartRows(PageBuilder& page, int year)
        : YearRows(page, year, "fld_QFFP%1_", "fld_QFFPt3box30_in%1", "fld_QFFP%1_gain", cells::innermost)
    {}

    void reserves(const QString& number)
    {
        line(cells::innermost, "Line 6 of Form T2017", result("T2017_LineB"), timesOneHalf(), result("amt1"), number);
    }

    void subtotal(const Description& text, const QString& number) { outerLine(text, "=", result("amt3"), number); }
};

/// The rows of the charts for a period of a year.
class PeriodRows : public ChartRows
{
public:
    /// The chart's gains are listed in `gainsColumn`.
    PeriodRows(PageBuilder& page, const QString& prefix, int gainsColumn) : ChartRows(page, prefix, gainsColumn), m_gainsColumn(gainsColumn)
    {}

    /// Lines B and C.
    void carriedIn(const Description& text, const char* endingOfC = "prd1_C")
    {
        outerLine(text, "-", result("LastResult"), "B");
        outerLine("Amount A minus amount B", "=", result(endingOfC), "C");
    }

    void previousDeductions(const Description& text) { outerLine(text, "-", result("fldk"), "D"); }
    void gain(const Description& text, const Cell& entry, const QString& number)
    {
        line(m_gainsColumn, text, cells::sign("+"), entry, number);
    }

    void totalGains(const QString& number)
    {
        line(m_gainsColumn, "Total (if negative, enter '0')", cells::sign("="), result("amt1_a"), timesOneHalf(), result("amt1"), number);
    }

    void t2048Portion(const Description& text, const QString& number) { outerLine(text, "-", amount("F17216"), number); }
    void reducedGains(const Description& text, const QString& number) { outerLine(text, "=", result("amt1_reduced"), number); }

private:
    int m_gainsColumn;
};

} // namespace t657
