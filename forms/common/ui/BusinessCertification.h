/*
 * Lays out the certification as one grid of four columns: a heading, the notice, then two rows of
 * two captioned fields. The grid is returned so that the caller can add its own rows beneath
 * these.
 */
#pragma once

#include <foundation/PageBuilder.h>

/// The part of RC59 and RC59X that the business signs. Returns its grid, for what follows it.
inline Grid businessCertification(PageBuilder& page, const QString& heading)
{
    using namespace cells;

    Grid grid = page.grid({100, stretching(160), 140, stretching(160)});
    grid.heading(heading);
    // The notice is broken by hand into four notes, so rewording one may mean moving words into
    // the next.
    grid.note(
        "This form must be signed by an authorized person of the business such as an owner, a partner of a partnership, a director of");
    grid.note(" a corporation, an officer of a non-profit organization or a trustee of an estate.");
    grid.note(
        "By signing and dating this form, you authorize the CRA to deal with the individual, group, or firm listed in Part 2 of this");
    grid.note("form or cancel the authorizations listed in Part 4.");
    grid.row("First name:", text("fld_Part5FirstName"), label("Last name:").right(), text("fld_Part5LastName"));
    grid.row("Phone number:", text("fld_Part5Phone").width(140), label("Date (yyyy-mm-dd):").right(), date("fld_Part5SignDate"));
    return grid;
}
