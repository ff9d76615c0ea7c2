/*
 * Lays out the taxpayer's identity and address as three captioned rows in one grid. The names and
 * the S.I.N. are disabled because the host supplies them; the address stays open to editing.
 */
#pragma once

#include <foundation/PageBuilder.h>

/// Part A of T183 and T185.
inline void taxpayerRows(PageBuilder& page)
{
    using namespace cells;

    Grid grid = page.grid({stretching(140), stretching(100), stretching(200, 2), stretching(120)});
    grid.heading("Part A - Identification");
    // Each row's spans add up to the four columns, here 2 + 1 + 1.
    grid.captioned({{"First name:", text("fld_fn").disabled().span(2)},
                    {"Last name:", text("fld_ln").disabled()},
                    {"S.I.N.", text("fld_SIN").disabled()}});
    grid.captioned({{"PO Box", text("fld_POBox")}, {"RR", text("fld_RR")}, {"Mailing Address", text("fld_mailaddr").span(2)}});
    grid.captioned(
        {{"City", text("fld_city")}, {"Postal code", text("fld_postcode")}, {"Province or Territory", provinces("fld_prov").span(2)}});
}
