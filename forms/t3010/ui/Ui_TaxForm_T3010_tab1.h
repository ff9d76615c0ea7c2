/*
 * Lays out the first tab: identification, officials, and the opening questions on programs. One
 * call to setupUi fills the page from top to bottom, first through a plain five-column grid and
 * then through a Questions grid, so the order of the calls is the order on the page.
 */
#pragma once

#include <forms/t3010/TaxData_T3010.h>
#include <forms/t3010/ui/Questions.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T3010_tab1
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;
        using namespace t3010;

        Grid identification = page.grid({200, 110, 20, 60, stretching(180)});
        identification.heading("Section A - Identification");
        identification.gap();
        identification.captioned({{"1.Charity name", text("fld_CharityName").rest()}});
        // Held in a variable because the text is both the printed label and the description of the
        // field in the row below.
        const QString webAddress = "4.Web address (if applicable)";
        const QString number = "3.BN/registration number:"; // above both parts, of which the second follows "RR"
        // The number label spans the 110, 20 and 60 columns, which the next row fills with the
        // first part, "RR" and the second part. The web address thus stays in the fifth column in
        // both rows.
        identification.row("2.Return for fiscal period ending:", label(number).span(3), webAddress);
        identification.row(date("fld_EndDate"), text("fld_BN1").describedAs(number), label("RR").centred(),
                           text("fld_BN2").describedAs(number + " RR"), text("fld_WebAddr").describedAs(webAddress));

        Questions questions(page);
        questions.row(label("Name:").span(2), wrapped("BN (9 digits, 2 letters, 4 digits)").rest());
        questions.ask("A1", "Was the charity in a subordinate position to a head body?", "1510", yesNo("fld_1510"));
        // A1 is already answered, so this line is a plain note and joins no question's
        // description.
        questions.say("if yes, give the name and BN/registration number of the organization");
        // The empty first pair keeps the number column free. The name then takes the text column,
        // and the BN takes the line code, answer and margin columns, 36 + 116 + 26 wide.
        questions.captioned(
            {{skip(), skip()}, {"Name", text("fld_NameHeadBody")}, {"BN(e.g: 123456789RR0001)", text("fld_BNHeadBody").rest()}});
        questions.ask("A2", "Has the charity wound-up, dissolved, or terminated operations?", "1570", yesNo("fld_1570"));
        questions.ask("A3", "Is the charity designated as a public foundation or private foundation?", "1600", yesNo("fld_1600"));
        questions.say("If yes, you must complete Schedule 1, Foundations.");
        questions.gap();

        questions.caption("Section B - Directors/trustees and like officials");
        // B1 has no answer cell. Its text is held as an unfinished question until the numbered
        // ask() for C1 discards it, so it doesn't leak into the description there.
        questions.say("B1", "All charities must complete Form T1235, Directors/Trustees and Like Officials Worksheet.");
        questions.say("For charities subject to the Ontario Corporations Act");
        questions.gap();

        questions.caption("Section C - Programs and general information");
        questions.ask("C1", "Was the charity active during the fiscal period?", "1800", yesNo("fld_1800"));
        questions.say("If no, explain why in the 'Ongoing programs' space below at C2");
        questions.say(
            "C2",
            "Describe all ongoing and new charitable programs the charity carried on during this fiscal period to further its purpose(s)");
        questions.say("Ongoing programs");
        // The row count comes from the data class, so changing that constant changes the number of
        // rows here. %1 is the place for the row's number in the field name.
        questions.rows(TaxData_T3010::ongoingProgramCount, skip(), text("fld_C2_OnGoingProg_%1").rest().describedAs("Ongoing programs"));
        questions.say("New programs");
        questions.rows(TaxData_T3010::newProgramCount, skip(), text("fld_C2_NewProg_%1").rest());
    }
};
