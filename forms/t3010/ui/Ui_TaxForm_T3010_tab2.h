/*
 * Lays out questions C3 to C10. Numbered questions and rows of ticks need different columns, so
 * the page switches between Questions and Ticks grids, each placed below the one before. Every
 * Questions object gathers the lines of a long question itself, so a question must begin and end
 * within one object.
 */
#pragma once

#include <forms/t3010/ui/Questions.h>
#include <foundation/PageBuilder.h>

struct Ui_TaxForm_T3010_tab2
{
    void setupUi(PageBuilder& page)
    {
        using namespace cells;
        using namespace t3010;

        Questions questions(page);
        questions.ask("C3", "Did the charity make gifts or transfer funds to qualified donees or other organizations?", "2000",
                      yesNo("fld_2000"));
        questions.say(
            "Important: If yes, you must complete Form T1236, Qualified donees worksheet/Amounts provided to other organizations");
        /* C4 is printed on three rows. The two say() calls gather its first lines and the ask()
           below adds the last one, so the answer is described by the whole question. A note placed
           between them would become part of that description. */
        questions.say("C4",
                      "Did the charity carry on, fund, or provide any resources through employees, volunteers, agents, joint ventures,");
        questions.say(
            "contractors, or any other individuals, intermediaries, entities, or means (other than qualified donees) for any activity/");
        questions.ask("program/project outside Canada?", "2100", yesNo("fld_2100"));
        questions.say("Important: If yes, you must complete Schedule 2, Activities outside Canada.");
        questions.say("C5", "Public policy dialogue and development activities (This question has been removed)");

        /* Ticks has seven columns: the question's number, then three pairs of line code and tick. */
        Ticks methods(page);
        /* The question has no answer cell of its own, so it's laid with row() across the six
           columns after the number. */
        methods.row(
            questionNumber("C6"),
            wrapped(
                "If the charity carried on fundraising activities or engaged third parties to carry on fundraising activities on its behalf, select all fundraising methods that it")
                .rest());
        methods.row(skip(), wrapped("used during the fiscal period:").rest());
        methods.offer({{"2500", "fld_2500", "Advertisements/print/radio/"},
                       {"2570", "fld_2570", "Sales"},
                       {"2620", "fld_2620", "Telephone/TV solicitations"}});
        /* Second line of the caption at 2500. Skipping two columns passes the number and the line
           code, which puts the text under that tick. */
        methods.row(skip(2), label("TV commercials").underTick());
        methods.offer(
            {{"2510", "fld_2510", "Auctions"}, {"2575", "fld_2575", "Internet"}, {"2630", "fld_2630", "Tournament/sporting events"}});
        methods.offer(
            {{"2530", "fld_2530", "Collections"}, {"2580", "fld_2580", "Mail campaigns"}, {"2640", "fld_2640", "Cause-related marketing"}});
        methods.offer({{"2540", "fld_2540", "Door-to-door solicitation"},
                       {"2590", "fld_2590", "Planned-giving programs"},
                       {"2650", "fld_2650", "Other"}});
        /* Written out by hand because offer() makes a tick of every option, while 2660 has a plain
           word beside its line code. The row still fills seven columns: one skipped and three
           pairs. */
        methods.row(skip(), boxed("2550"), tick("fld_2550", "Draws/lotteries"), boxed("2600"), tick("fld_2600", "Targeted corporate"),
                    boxed("2660"), "Specify");
        /* Skipping four columns reaches the fifth, under the caption at 2600 that this text
           continues. One more skip passes the third line code, so the field lands in the seventh
           column, below "Specify". */
        methods.row(skip(4), label("donations/sponsorships").underTick(), skip(), text("fld_2660_specify").describedAs("Specify"));
        /* Two options fill five of the seven columns, and the third pair stays empty. */
        methods.offer({{"2560", "fld_2560", "Fundraising dinners/galas/concerts"}, {"2610", "fld_2610", "Targeted contacts"}});

        Questions fundraisers(page);
        fundraisers.ask("C7", "Did the charity pay external fundraisers", "2700", yesNo("fld_2700"));
        fundraisers.say("Important: If yes, you must complete the following lines, and complete Schedule 4, Confidential data, Table 1");
        /* The answer at 2700 has closed C7, so (a) and (b) are each described by their own text
           alone. */
        fundraisers.ask("(a) Enter the gross revenue collected by the fundraisers on behalf of the charity", "5450", amount("fld_5450"));
        fundraisers.ask("(b) Enter the amounts paid to and/or retained by the fundraisers", "5460", amount("fld_5460"));
        fundraisers.say("(c) Select the method of payment to the fundraiser");

        Ticks payments(page);
        payments.offer({{"2730", "fld_2730", "Commissions"}, {"2750", "fld_2750", "Finder's fee"}, {"2770", "fld_2770", "Honoraria"}});
        payments.offer({{"2740", "fld_2740", "Bonuses"}, {"2760", "fld_2760", "Set fee for services"}, {"2780", "fld_2780", "Other"}});
        /* The three skipped columns are the number and the first pair. Line code 2790 therefore
           stands under 2740 to 2780's second pair, and the field takes the whole third pair, 30 +
           150 wide. */
        payments.row(skip(3), boxed("2790"), "Specify:", text("fld_2790_specify").rest());

        Questions further(page);
        /* The two rows are joined with a space, so the answer's description reads on as "at arm's
           length from the charity for services provided". */
        further.say("C8",
                    "Did the charity compensate any of its directors/trustees or like officials or persons not at arm's length from the");
        further.ask("charity for services provided during the fiscal period (other than reimbursement for expenses)?", "3200",
                    yesNo("fld_3200"));
        /* The answer stands on the row of the "Important" line, so its description holds both the
           question and that line. */
        further.say("C9", "Did the charity incur any expenses for compensation of employees during the fiscal period?");
        further.ask("Important: If yes, you must complete Schedule 3, Compensation", "3400", yesNo("fld_3400"));
        further.say("C10", "Did the charity receive any donations or gifts of any kind valued at $10,000 or more from any donor that");
        further.ask("was not resident in Canada and was not any of the following:", "3900", yesNo("fld_3900"));
        /* These exceptions follow the answer, so they are printed as notes and its description
           ends at "any of the following:". */
        further.say("- a Canadian citizen, nor");
        further.say("- employed in Canada, nor");
        further.say("- carrying on a business in Canada, nor");
        further.say("- a person having disposed of taxable Canadian property?");
        further.say("Important: if yes, you must complete Schedule 4, Confidential data, Table 2, for each donation of $10,000 or more");
    }
};
