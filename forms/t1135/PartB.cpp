/*
 * Builds the fields of Part B from a Category: PropertyTable makes its rows first and then its
 * totals, and each Property makes one field for each column its category has. The helpers work out
 * a field's name and the data version it is stored since.
 */
#include <forms/t1135/PartB.h>

namespace t1135 {
namespace {

using namespace makers;

constexpr int nameLength = 80;

std::string fieldName(const Category& category, const char* word)
{
    return std::string(category.prefix) + word;
}

// Joins prefix, column and number, so shares, Country and 12 give fld_ShareCountry_12.
std::string cellName(const Category& category, const char* column, int number)
{
    return fieldName(category, column) + '_' + std::to_string(number);
}

bool isLaterRow(const Category& category, int number)
{
    return number >= category.laterRows.first && number <= category.laterRows.last;
}

Traits rowTraits(const Category& category, int number)
{
    // For real property, row 8 gets firstDataVersion and row 9 gets laterRowsVersion.
    return {.since = isLaterRow(category, number) ? laterRowsVersion : firstDataVersion};
}

/// An amount that has a storage version only in the later rows.
CFloatField plainAmount(const Category& category, int number)
{
    return isLaterRow(category, number) ? entered(0, {.flagged = true, .since = laterRowsVersion}) : amount();
}

/// Income received from a trust is built like the capital received beside it.
CFloatField incomeAmount(const Category& category, int number)
{
    // Trust income in row 3 is thus a plain amount(), while share income in row 3 is entered()
    // with firstDataVersion.
    return category.hasCapital ? plainAmount(category, number) : entered(0, rowTraits(category, number));
}

std::deque<Property> makeRows(CTaxData_Form& form, const Category& category)
{
    std::deque<Property> rows;
    // Rows are built in place, and emplace_back on a deque leaves the earlier ones where they are.
    // Returning the deque hands over its storage without moving a row.
    for (int number = 1; number <= category.rowCount; ++number)
        rows.emplace_back(form, category, number);
    return rows;
}

} // namespace

Property::Property(CTaxData_Form& form, const Category& category, int number)
    : number(number), name(form, cellName(category, category.nameColumn, number), text(nameLength, 0, rowTraits(category, number))),
      country(form, cellName(category, "Country", number), text(category.countryLength, 0, rowTraits(category, number))),
      maximum(form, cellName(category, "Max", number), plainAmount(category, number)),
      yearEnd(form, cellName(category, "End", number), plainAmount(category, number)),
      income(form, cellName(category, "Income", number), incomeAmount(category, number))
{
    // emplace constructs the field inside the optional, at the address where it stays.
    if (category.hasCapital)
        capital.emplace(form, cellName(category, "Capital", number), plainAmount(category, number));
    if (category.hasGain)
        gain.emplace(form, cellName(category, "Gain", number), entered(0, rowTraits(category, number)));
}

PropertyTable::PropertyTable(CTaxData_Form& form, const Category& category)
    : category(category), rows(makeRows(form, category)), yearEndTotal(form, fieldName(category, "EndTotal"), computed()),
      incomeTotal(form, fieldName(category, "IncomeTotal"), computed())
{
    // Follows the same flag as the rows do; calculate relies on this when it reads row.capital
    // after testing only the total.
    if (category.hasCapital)
        capitalTotal.emplace(form, fieldName(category, "CapitalTotal"), computed());
    if (category.hasGain)
        gainTotal.emplace(form, fieldName(category, "Gain"), computed()); // the column's name without a row's number
}

} // namespace t1135
