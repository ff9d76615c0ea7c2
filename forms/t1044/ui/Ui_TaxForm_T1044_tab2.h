/*
 * Lays out Parts 4 to 7 of the T1044 return, one grid for each part, in the order in which setupUi
 * calls the PageBuilder. Single answers are written out as rows of their own, while the repeated
 * lines of Part 5 are generated from counts held in TaxData_T1044, so that page and data share the
 * same numbers.
 */
#pragma once

#include <forms/t1044/TaxData_T1044.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T1044_tab2
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;

        Grid remuneration = page.grid({240, stretching(140), 26, 116});
        remuneration.heading("Part 4 - Remuneration");
        remuneration.row(underlined("Total remuneration and benefits paid to all employees and officers").span(2), code("120"),
                         amount("fld_120"));
        remuneration.row(underlined("Total remuneration and benefits paid to employees and officers who are members").span(2), code("121"),
                         amount("fld_121"));
        remuneration.row(underlined("Other payments to members (specify)"), text("fld_122_other"), code("122"), amount("fld_122"));
        /* This count has no line code; skip() holds that column open so that the number lines up
           with the amounts above. */
        remuneration.row(underlined("Number of members in the organization").span(2), skip(), amount("fld_NumMembers"));
        remuneration.row(underlined("Number of members who received remuneration or other amounts").span(2), skip(),
                         amount("fld_NumMembersRecvd"));

        Grid activities = page.grid({stretching(370), 116});
        activities.heading("Part 5 - The organization's activities");
        activities.note(
            "Briefly describe the activities of the organization. If this is the organization's first year filing this return, attach a copy of the organization's Mission Statement");
        /* Makes activityCount rows from one pattern, where %1 in the name stands for the row's
           number. The rows have no label, so rest() gives the text both columns and describedAs
           supplies the wording. */
        activities.rows(TaxData_T1044::activityCount, text("fld_part5_activity_%1").rest().describedAs("Activities of the organization"));
        activities.row(wrapped("Are any of the organization's activities carried on outside of Canada?"), yesNo("fld_iActivityOutCAN"));
        activities.note("If yes, indicate where:");
        /* These rows are laid out whatever the answer to the question above is. */
        activities.rows(TaxData_T1044::placeCount, text("fld_part5_outCAN_%1").rest().describedAs("Where outside of Canada"));

        Grid records = page.grid({stretching(160), 200, 116, 180});
        records.heading("Part 6 - Location of books and records");
        records.note("Leave this area blank if the information is the same as in Part 1");
        records.captioned({{"Name of person to contact", text("fld_namePerson").rest()}});
        /* Part 6 has fields of its own, such as fld_part6_city beside Part 1's fld_city, so what
           is entered here leaves Part 1 as it was. */
        records.captioned({{"Mailing address", text("fld_part6_mailing_addr").rest()}});
        records.captioned({{"City", text("fld_part6_city")},
                           {"Province", provinces("fld_part6_province")},
                           {"Postal code", text("fld_part6_postal_code")},
                           {"Telephone number", text("fld_part6_phone")}});

        /* Repeats the four widths of Part 6, which keeps the columns of the two grids in line;
           change them together. */
        Grid certification = page.grid({stretching(160), 200, 116, 180});
        certification.heading("Part 7 - Certification");
        certification.note("I certify that the information given on this return and in any attached document is correct and complete.");
        certification.captioned({{"Name of authorized officer", text("fld_part7_auth_person")},
                                 {"Position", text("fld_part7_auth_position")},
                                 {"Date", date("fld_part7_auth_date")},
                                 {"Language of correspondence", radios("fld_part7_lang", {"English", "French"})}});
    }
};
