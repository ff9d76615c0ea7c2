#pragma once

#include <forms/t1135/Categories.h>
#include <foundation/FormFields.h>

#include <deque>
#include <optional>

namespace t1135 {

/// One row of Part B. Its fields are named by the category's prefix, the column's word and the row's number, as fld_ShareMax_37.
struct Property
{
    Property(CTaxData_Form& form, const Category& category, int number);

    /// Only a named row is filed, though every row counts in the totals.
    bool isNamed() const { return !name.IsEmptyIfRemoveBlank(); }

    const int number; ///< from 1
    CStringField name;
    CStringField country;
    CFloatField maximum; ///< during the year
    CFloatField yearEnd;
    CFloatField income;
    std::optional<CFloatField> capital;
    std::optional<CFloatField> gain; ///< on disposition; a loss is negative
};

/// The rows of one category, and then its totals.
struct PropertyTable
{
    PropertyTable(CTaxData_Form& form, const Category& category);

    const Category& category;
    std::deque<Property> rows; ///< a deque, because a registered field must never move
    CFloatField yearEndTotal;
    CFloatField incomeTotal;
    std::optional<CFloatField> capitalTotal;
    std::optional<CFloatField> gainTotal;
};

} // namespace t1135
