/*
 * Lays out the yes/no questions on dispositions by year, from 2016 to 2025, in a grid with the
 * question on the left and the ticks on the right. The answers are bound to fields by name. Gaps
 * keep the questions of one year together.
 */
#pragma once

#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T657New_tab3
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Grid grid = page.grid({stretching(300), 116});
        // Holds the grid by reference, which is sound because the lambda is used only inside
        // setupUi. Rows appear in the order of the calls.
        const auto ask = [&grid](const QString& question, const QString& field) { grid.row(underlined(question), yesNo(field)); };
        grid.note("Answer the questions below by ticking the corresponding Yes or No box.");
        grid.gap();
        // From 2016 to 2023 the ending _1 marks the question on QFFP or QSBCS, and _2 the one on
        // QFFP alone.
        ask("... QFFP or QSBCS to your child in 2016?", "fld_bY2016_1");
        ask("... QFFP to your child in 2016?", "fld_bY2016_2");
        grid.gap();
        ask("... QFFP or QSBCS to your child in 2017?", "fld_bY2017_1");
        ask("... QFFP to your child in 2017?", "fld_bY2017_2");
        grid.gap();
        ask("... QFFP or QSBCS to your child in 2018?", "fld_bY2018_1");
        ask("... QFFP to your child in 2018?", "fld_bY2018_2");
        grid.gap();
        ask("... QFFP or QSBCS to your child in 2019?", "fld_bY2019_1");
        ask("... QFFP to your child in 2019?", "fld_bY2019_2");
        grid.gap();
        ask("... QFFP or QSBCS to your child in 2020?", "fld_bY2020_1");
        ask("... QFFP to your child in 2020?", "fld_bY2020_2");
        grid.gap();
        ask("... QFFP or QSBCS to your child in 2021?", "fld_bY2021_1");
        ask("... QFFP to your child in 2021?", "fld_bY2021_2");
        grid.gap();
        ask("... QFFP or QSBCS to your child in 2022?", "fld_bY2022_1");
        ask("... QFFP to your child in 2022?", "fld_bY2022_2");
        grid.gap();
        ask("... QFFP or QSBCS to your child in 2023?", "fld_bY2023_1");
        ask("... QFFP to your child in 2023?", "fld_bY2023_2");
        grid.gap();
        ask("...QFFP or QSBCS (including designations of taxable capital gains distributed by a trust) in 2024 before June 25, 2024 (Period 2)?",
            "fld_bY2024_1");
        // For 2024 the endings mark parts of the year instead: _1 is before June 25 and _2 is
        // after June 24.
        ask("...QFFP or QSBCS (including designations of taxable capital gains distributed by a trust) in 2024 after June 24, 2024 (Period 2)?",
            "fld_bY2024_2");
        grid.gap();
        // The form prints one question for both of the year's periods.
        const QString question = "...QFFP or QSBCS (including designations of taxable capital gains distributed by a trust) in 2025?";
        // These two rows do not use ask, because their visible text is identical and the
        // description is what tells the periods apart.
        grid.row(underlined(question), yesNo("fld_bPart3y").describedAs(question + " (Period 1)"));
        grid.row(underlined(question), yesNo("fld_bPart3z").describedAs(question + " (Period 2)"));
    }
};
