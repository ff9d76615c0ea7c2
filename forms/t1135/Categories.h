/*
 * Describes the categories of Part B as constant data, so that the code which builds, totals and
 * checks the rows needs no branch for a particular category. A Category gives the words for the
 * field names, the number of rows, the few rules in which categories differ and the XML element
 * names. PropertyTable and Property read it while building their fields, and checkRows reads it
 * again for its messages and refusals. PropertyTable holds just a reference, so a Category has to
 * outlive its table, as these constants do.
 */
#pragma once

// The seven categories of specified foreign property. This one table drives Part B's fields, totals, checks, XML and grids.

#include <array>

namespace t1135 {

/// The data version that made room for more properties in categories 3 to 6.
inline constexpr unsigned int laterRowsVersion = 0x101EB;

// The designated initializers below must follow the order of these members, so a new member goes
// into the constants at the same place. Members with a default may be left out there.
struct Category
{
    struct RowRange
    {
        // Both ends are included. Row numbers start from 1, so the default of 0 to 0 matches no
        // row.
        int first = 0;
        int last = 0;
    };

    /// The XML elements of one amount column.
    struct AmountTags
    {
        const char* row = nullptr;
        const char* total = nullptr;
    };

    struct Tags
    {
        const char* category;
        const char* record;
        const char* name;
        const char* country;
        const char* maximum; ///< has no total
        AmountTags yearEnd;
        AmountTags income;
        // Given only by a category with hasCapital, as gain is only by one with hasGain; otherwise
        // both names in it are null.
        AmountTags capital{};
        AmountTags gain{};
    };

    const char* section;    ///< as the messages call it
    // A change here renames each field of the category, since fieldName puts the prefix before the
    // column's word: fld_Share and EndTotal give fld_ShareEndTotal.
    const char* prefix;     ///< of its fields' names
    // Only this column's word varies: CorpName gives fld_ShareCorpName_1, while Country, Max, End
    // and the others are the same for all categories.
    const char* nameColumn; ///< the word for the first column in its fields' names
    int rowCount;
    RowRange laterRows{}; ///< stored only since `laterRowsVersion`
    // The length the country field is built with, not the one that passes: checkRows wants exactly
    // three characters.
    int countryLength = 10;
    // When set, each row gets a capital field and the table a total for it, and the income column
    // is built by plainAmount as well.
    bool hasCapital = false;
    // When cleared, neither the rows nor the table have a gain, and their optionals stay empty.
    bool hasGain = true;
    bool refusesOtherCountry = false; ///< "OTH" will not do as a country code
    bool needsAnAmount = true;
    bool isFiledWithoutCountry = true;
    Tags tags;
};

// There is no gain column, so the tags leave out .gain too. OTH is refused as a country here,
// besides CAN, which checkRows refuses in each category.
inline constexpr Category funds{
    .section = "section 1 of part B",
    .prefix = "fld_Fund",
    .nameColumn = "BankName",
    .rowCount = 16,
    .hasGain = false,
    .refusesOtherCountry = true,
    .tags{
        .category = "t1135:ForeignFunds",
        .record = "t1135:ForeignFundsRecord",
        .name = "t1135:ForeignFundsBankEntityName",
        .country = "t1135:ForeignFundsCountryCode",
        .maximum = "t1135:ForeignFundsMaximumYearlyHeldAmount",
        .yearEnd{"t1135:ForeignFundsHeldYearEndAmount", "t1135:ForeignFundsTotalHeldYearEndAmount"},
        .income{"t1135:ForeignFundsIncomeAmount", "t1135:ForeignFundsTotalIncomeAmount"},
    },
};

// Keeps the defaults: a gain but no capital, OTH accepted as a country, and no later rows, so none
// of its 100 rows carries laterRowsVersion.
inline constexpr Category shares{
    .section = "section 2 of part B",
    .prefix = "fld_Share",
    .nameColumn = "CorpName",
    .rowCount = 100,
    .tags{
        .category = "t1135:NonResidentCorporationShare",
        .record = "t1135:NonResidentCorporationShareRecord",
        .name = "t1135:NonResidentCorporationName",
        .country = "t1135:NonResidentCorporationCountryCode",
        .maximum = "t1135:NonResidentCorporationShareMaximumYearlyCostAmount",
        .yearEnd{"t1135:NonResidentCorporationShareYearEndCostAmount", "t1135:NonResidentCorporationShareTotalYearEndCostAmount"},
        .income{"t1135:NonResidentCorporationShareIncomeAmount", "t1135:NonResidentCorporationShareTotalIncomeAmount"},
        .gain{"t1135:NonResidentCorporationShareDispositionGainLossAmount",
              "t1135:NonResidentCorporationShareTotalDispositionGainLossAmount"},
    },
};

inline constexpr Category indebtedness{
    .section = "section 3 of part B",
    .prefix = "fld_Indebt",
    .nameColumn = "Desc",
    .rowCount = 16,
    .laterRows{5, 8},
    .tags{
        .category = "t1135:NonResidentIndebtedness",
        .record = "t1135:NonResidentIndebtednessRecord",
        .name = "t1135:NonResidentIndebtednessDescription",
        .country = "t1135:NonResidentIndebtednessCountryCode",
        .maximum = "t1135:NonResidentIndebtednessMaximumYearlyCostAmount",
        .yearEnd{"t1135:NonResidentIndebtednessYearEndCostAmount", "t1135:NonResidentIndebtednessTotalYearEndCostAmount"},
        .income{"t1135:NonResidentIndebtednessIncomeAmount", "t1135:NonResidentIndebtednessTotalIncomeAmount"},
        .gain{"t1135:NonResidentIndebtednessDispositionGainLossAmount", "t1135:NonResidentIndebtednessTotalDispositionGainLossAmount"},
    },
};

// The one category with a capital column. Rows 5 to 8 carry laterRowsVersion and rows 1 to 4 do
// not, for the amounts as well as for name and country.
inline constexpr Category trustInterests{
    .section = "section 4 of part B",
    .prefix = "fld_Interest",
    .nameColumn = "Desc",
    .rowCount = 8,
    .laterRows{5, 8},
    .hasCapital = true,
    .tags{
        .category = "t1135:NonResidentTrustInterest",
        .record = "t1135:NonResidentTrustInterestRecord",
        .name = "t1135:NonResidentTrustInterestName",
        .country = "t1135:NonResidentTrustInterestCountryCode",
        .maximum = "t1135:NonResidentTrustInterestMaximumYearlyCostAmount",
        .yearEnd{"t1135:NonResidentTrustInterestYearEndCostAmount", "t1135:NonResidentTrustInterestTotalYearEndCostAmount"},
        .income{"t1135:NonResidentTrustInterestIncomeReceivedAmount", "t1135:NonResidentTrustInterestTotalIncomeReceivedAmount"},
        .capital{"t1135:NonResidentTrustInterestCapitalReceivedAmount", "t1135:NonResidentTrustInterestTotalCapitalReceivedAmount"},
        .gain{"t1135:NonResidentTrustInterestDispositionGainLossAmount", "t1135:NonResidentTrustInterestTotalDispositionGainLossAmount"},
    },
};

// Row 8 is the last one built without laterRowsVersion and row 9 the first with it.
inline constexpr Category realProperty{
    .section = "section 5 of part B",
    .prefix = "fld_Property",
    .nameColumn = "Desc",
    .rowCount = 16,
    .laterRows{9, 16},
    .refusesOtherCountry = true,
    .tags{
        .category = "t1135:ForeignRealProperty",
        .record = "t1135:ForeignRealPropertyRecord",
        .name = "t1135:ForeignRealPropertyDescription",
        .country = "t1135:ForeignRealPropertyCountryCode",
        .maximum = "t1135:ForeignRealPropertyMaximumYearlyCostAmount",
        .yearEnd{"t1135:ForeignRealPropertyYearEndCostAmount", "t1135:ForeignRealPropertyTotalYearEndCostAmount"},
        .income{"t1135:ForeignRealPropertyIncomeAmount", "t1135:ForeignRealPropertyTotalIncomeAmount"},
        .gain{"t1135:ForeignRealPropertyDispositionGainLossAmount", "t1135:ForeignRealPropertyTotalDispositionGainLossAmount"},
    },
};

// The only category whose named rows may have no amounts: needsAnAmount is false, so checkRows
// looks at the country code alone.
inline constexpr Category otherProperty{
    .section = "section 6 of part B",
    .prefix = "fld_OtherProp",
    .nameColumn = "Desc",
    .rowCount = 16,
    .laterRows{9, 16},
    .needsAnAmount = false,
    .isFiledWithoutCountry = false,
    .tags{
        .category = "t1135:OtherForeignProperty",
        .record = "t1135:OtherForeignPropertyRecord",
        .name = "t1135:OtherForeignPropertyDescription",
        .country = "t1135:OtherForeignPropertyCountryCode",
        .maximum = "t1135:OtherForeignPropertyMaximumYearlyCostAmount",
        .yearEnd{"t1135:OtherForeignPropertyYearEndCostAmount", "t1135:OtherForeignPropertyTotalYearEndCostAmount"},
        .income{"t1135:OtherForeignPropertyIncomeAmount", "t1135:OtherForeignPropertyTotalIncomeAmount"},
        .gain{"t1135:OtherForeignPropertyDispositionGainLossAmount", "t1135:OtherForeignPropertyTotalDispositionGainLossAmount"},
    },
};

inline constexpr Category heldInCanada{
    .section = "section 7 of part B",
    .prefix = "fld_PropHeldCAN",
    .nameColumn = "Name",
    .rowCount = 56,
    .countryLength = 3,
    .tags{
        .category = "t1135:CanadianHeldForeignProperty",
        .record = "t1135:CanadianHeldForeignPropertyRecord",
        .name = "t1135:CanadianHeldForeignPropertySecurityDealerTrustCompanyName",
        .country = "t1135:CanadianHeldForeignPropertyCountryCode",
        .maximum = "t1135:CanadianHeldForeignPropertyMaximumYearlyFairMarketValueAmount",
        .yearEnd{"t1135:CanadianHeldForeignPropertyYearEndFairMarketValueAmount",
                 "t1135:CanadianHeldForeignPropertyTotalYearEndFairMarketValueAmount"},
        .income{"t1135:CanadianHeldForeignPropertyIncomeAmount", "t1135:CanadianHeldForeignPropertyTotalIncomeAmount"},
        .gain{"t1135:CanadianHeldForeignPropertyDispositionGainLossAmount",
              "t1135:CanadianHeldForeignPropertyTotalDispositionGainLossAmount"},
    },
};

// Holds pointers, so that a reference taken from here is to the constant itself and not to a copy.
// The order is that of the sections, 1 to 7.
inline constexpr std::array categories{&funds, &shares, &indebtedness, &trustInterests, &realProperty, &otherProperty, &heldInCanada};

} // namespace t1135
