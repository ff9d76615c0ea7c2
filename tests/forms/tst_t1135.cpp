/*
 * Tests the T1135 form from entry to filed XML. Most tests make a Form of their own, fill it by
 * field name from a JSON object, call Calculate() where derived values matter, and compare values,
 * messages or XML. Others send the same kind of JSON as a request through the batch host, or drive
 * the pages with keys and clicks. The category table and the identities at the top are constant
 * and shared by several tests. The tests share no form, so each can run alone.
 */
#include <forms/t1135/TaxData_T1135New.h>
#include <host/Batch.h>
#include <host/MainWindow.h>
#include <tests/support/Support.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace {

using Form = TaxData_T1135New;

// One table of Part B, described by the pattern of its field names, so that a test can loop over
// the seven tables instead of naming their fields.
struct Category
{
    // Begins the name of each cell and total of the table, as in fld_ShareMax_37 and
    // fld_ShareEndTotal.
    QString prefix;
    // The column whose text makes a row a named one. It differs between tables, so it can't be a
    // constant.
    QString nameColumn;
    // Rows count from 1, so this is also the number of the last row.
    int rows;
    // The columns that hold money. Only the Interest table has Capital, and only the Fund table
    // lacks Gain, so tests ask this list before they look for those two.
    QStringList amounts;

    // Joins prefix, column and row into a field name: with prefix fld_Share, column Max and row 37
    // it gives fld_ShareMax_37.
    QString cell(const QString& column, int row) const { return prefix + column + '_' + QString::number(row); }
};

// Must stay above the table below, which copies it: within one source file such objects are
// initialized in the order of their definitions.
const QStringList usualAmounts{"Max", "End", "Income", "Gain"};
// The order matters: a table's position plus 1 is its section number in the messages, so Fund is
// section 1 and PropHeldCAN section 7. checksTheRowsOfEveryCategory() counts on it.
const QList<Category> categories{
    {"fld_Fund", "BankName", 16, {"Max", "End", "Income"}},
    {"fld_Share", "CorpName", 100, usualAmounts},
    {"fld_Indebt", "Desc", 16, usualAmounts},
    {"fld_Interest", "Desc", 8, {"Max", "End", "Income", "Capital", "Gain"}},
    {"fld_Property", "Desc", 16, usualAmounts},
    {"fld_OtherProp", "Desc", 16, usualAmounts},
    {"fld_PropHeldCAN", "Name", 56, usualAmounts},
};

// Identities of all four kinds of filer at once, so that a test can see which ones are kept,
// cleared or filed. The blanks in the SIN, fld_BN1 and the trust number are deliberate: they show
// which results trim the text and which pass it on as entered.
const QJsonObject identities{{"fld_firstname", "Ann"},     {"fld_lastname", "Lee"},       {"fld_SIN", " 046454286"},
                             {"fld_CorpName", "Acme"},     {"fld_BN1", " 1234"},          {"fld_BN2", "0001"},
                             {"fld_trust_name", "Family"}, {"fld_trust_number", "T123 "}, {"fld_PtnrName", "Lee & Co"},
                             {"fld_PN1", "987654321"},     {"fld_PN2", "0002"},           {"fld_PtnrType", 2}};

/// A trust's statement that passes every check, with one fund in Part B.
void fillSound(Form& form)
{
    // Claim type 2 is the trust and province 9 is Ontario. The 1 in fld_chk_less250k means above
    // the limit, which calls for Part B, and the fund's 100 keeps its row from being refused for
    // having only zero amounts. Tests lay their own changes over this by a second fill.
    fill(form, {{"fld_ClaimType", 2},
                {"fld_addr_num", "12"},
                {"fld_addr", "Main St"},
                {"fld_city", "Ottawa"},
                {"fld_iProv", 9},
                {"fld_postcode", "K1A 0B1"},
                {"fld_country", "CAN"},
                {"fld_fromdate", "2024-07-01"},
                {"fld_todate", "2025-06-30"},
                {"fld_chk_less250k", 1},
                {"fld_FundBankName_1", "Bank"},
                {"fld_FundCountry_1", "USA"},
                {"fld_FundMax_1", 100},
                {"fld_PrintName", "Ann Lee"},
                {"fld_date", "2026-03-04"}});
}

QString element(const QString& name, const QString& content)
{
    // Both texts go into a single arg() call, so a %1 inside the content would not be replaced in
    // its turn. The content is not escaped: a caller who expects an ampersand has to write it as
    // an entity.
    return QString("<t1135:%1>%2</t1135:%1>").arg(name, content);
}

QString partB(const Form& form)
{
    // Reads the form as it stands. The totals come from Calculate(), so a test that expects them
    // has to call that first.
    CString xml;
    form.getT1135XMLContentPartB(xml);
    return xml;
}

QString documentOf(const QJsonObject& fields)
{
    // Takes the route of a whole request, from the JSON fields to the finished document, where
    // partB() asks the form directly for one part.
    return runBatch({{"form", "t1135"}, {"fields", fields}})["xml"].toString();
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table of
// rows for the slot of the same name without that ending, which then runs once for each row.
class TestT1135 : public QObject
{
    Q_OBJECT

private slots:
    // Pins the position of fields in the form's list, which follows from the table sizes. The Fund
    // rows start at 43 and take 16 rows of 5 columns, up to 122. The totals of End and Income
    // follow at 123 and 124, and the Share rows start at 125, which puts the first row's sixth
    // column, Gain, at 130.
    void registersRowByRowAndThenTheTotals()
    {
        Form form;
        const std::map<int, std::string> names{
            {42, "fld_bSubjectExclusion"}, {43, "fld_FundBankName_1"},     {124, "fld_FundIncomeTotal"},      {130, "fld_ShareGain_1"},
            {727, "fld_ShareGain"},        {832, "fld_InterestCapital_1"}, {885, "fld_InterestCapitalTotal"}, {986, "fld_OtherPropDesc_1"},
            {1423, "fld_PropHeldCANGain"}, {1437, "fld_ConfirmCode"}};
        // The numbers count from 1 and the list from 0.
        for (const auto& [number, name] : names)
            QCOMPARE(form.fields()[number - 1]->name, name);
        // The array is indexed by row less 1 and then by column, in the order name, country, Max,
        // End, Income, Gain. So [36][2] is the Max of row 37.
        QCOMPARE(form.m_nonResiCorpSharesArray[36][2], form.findField("fld_ShareMax_37"));
        QCOMPARE(form.m_nonResiCorpSharesArray[99][5], form.findField("fld_ShareGain_100"));
        // The field's initial value and the value that a new form holds differ here, so both are
        // pinned.
        QCOMPARE(form.fld_FilingStatus.initial, -1);
        QCOMPARE(form.fld_FilingStatus.value, 0);
    }

    // Pins how many fields carry each sinceVersion. A field added, dropped or moved to another
    // version changes a count.
    void laterRowsHaveTheirOwnVersion()
    {
        const Form form;
        std::map<unsigned int, int> counts;
        for (const CField* field : form.fields())
            ++counts[field->sinceVersion];
        // The counts add up to 1437, the number that the test above gives to fld_ConfirmCode.
        // Comparing whole maps also catches a version that isn't listed.
        QCOMPARE(counts, (std::map<unsigned int, int>{{0, 435}, {0x10000, 853}, {0x1014E, 1}, {0x101EB, 148}}));
        QCOMPARE(std::ranges::count_if(form.fields(), &CField::flagged), 56);
        // Samples from four tables show that rows added later carry the later version, which the
        // counts alone would not tell.
        for (const char* name :
             {"fld_IndebtMax_5", "fld_IndebtDesc_8", "fld_InterestCapital_5", "fld_PropertyGain_9", "fld_OtherPropEnd_16"})
            QVERIFY2(form.findField(name)->sinceVersion == 0x101EB, name);
    }

    // Each row gives a claim type and the identity fields that Calculate() has to empty for it.
    void calculationKeepsOnlyTheFilersIdentity_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("emptied");
        const QStringList corporation{"fld_CorpName", "fld_BN1", "fld_BN2"};
        const QStringList trust{"fld_trust_name", "fld_trust_number"};
        const QStringList partnership{"fld_PtnrName", "fld_PN1", "fld_PN2"};
        // With -1 nothing is emptied, yet the form takes the filer for an individual, as the test
        // below checks.
        QTest::newRow("unanswered means an individual") << -1 << QStringList();
        QTest::newRow("corporation") << 1 << trust + partnership;
        QTest::newRow("trust") << 2 << corporation + partnership;
        QTest::newRow("partnership") << 3 << corporation + trust;
        // A type beyond the four choices empties nothing either, but unlike -1 it does not count
        // as an individual.
        QTest::newRow("unknown") << 5 << QStringList();
    }

    void calculationKeepsOnlyTheFilersIdentity()
    {
        QFETCH(int, type);
        QFETCH(QStringList, emptied);
        Form form;
        fill(form, identities);
        // Gives each value that depends on the kind of filer a content that the calculation has to
        // change for one side and keep for the other.
        fill(form, {{"fld_ClaimType", type},
                    {"fld_IndividualCode", 0},
                    {"fld_iCurrency", 5},
                    {"fld_todate", "2025-06-30"},
                    {"fld_Cert_LastName", "Roy"}});
        form.Calculate();

        const QJsonObject values = valuesOf(form);
        // What is not listed as emptied must come through unchanged, blanks included. The names
        // and SIN of the individual and fld_PtnrType are in none of the lists, so they stay for
        // each type tried here.
        for (const QString& name : identities.keys())
            QCOMPARE(values[name], emptied.contains(name) ? QJsonValue("") : identities[name]);
        // Of the types in the table only -1 is an individual; a row for type 0 would need this
        // condition widened.
        const bool isIndividual = type < 0;
        QCOMPARE(form.isIndividual(), isIndividual);
        // For other filers the individual's code goes back to -1, which is no choice, since 0 is a
        // valid answer.
        QCOMPARE(values["fld_IndividualCode"], isIndividual ? 0 : -1);
        QCOMPARE(values["fld_Currency"], isIndividual ? "" : "USD");
        // An individual's period ends with the calendar year, so 2025-06-30 moves to 2025-12-31.
        // Other filers keep their own year end.
        QCOMPARE(values["fld_todate"], isIndividual ? "2025-12-31" : "2025-06-30");
        // The printed name is the individual's first and last name, or else the certifier's. The
        // blank between the two is put in even when the first is empty, hence " Roy".
        QCOMPARE(values["fld_PrintName"], isIndividual ? "Ann Lee" : " Roy");
    }

    // Covers the texts that Calculate() derives or strips of blanks: the province's name from its
    // index, the phones and the preparer's postal code.
    void calculationTidiesTextsAndTheStatus()
    {
        Form form;
        fill(form,
             {{"fld_iProv", 11}, {"fld_Phone", "(613) 555-0142 "}, {"fld_PreparerPhone", "1 2"}, {"fld_PreparerPostcode", "K1A 0B1"}});
        form.Calculate();
        QCOMPARE(QStringList({form.fld_prov.value, form.fld_Phone.value, form.fld_PreparerPhone.value, form.fld_PreparerPostcode.value}),
                 QStringList({"Quebec", "(613)555-0142", "12", "K1A0B1"}));

        // Each triple is the amended tick, the status before and the status after. Only a ticked
        // form with status 1 moves, to 2; the others keep their status. The first element names
        // its type because the braces after it can't be deduced alone.
        for (const auto [amended, before, after] : {std::array{1, 1, 2}, {1, 0, 0}, {1, 3, 3}, {0, 1, 1}, {0, 2, 2}}) {
            form.fld_Amended = amended;
            form.fld_FilingStatus = before;
            form.Calculate();
            QCOMPARE(form.fld_FilingStatus.value, after);
        }
    }

    // Checks the limits on the first, second and last row of each table, and that the totals reach
    // from the first row to the last.
    void everyRowIsLimitedAndTotalled()
    {
        for (const Category& category : categories) {
            Form form;
            const int last = category.rows;
            // Puts -30 into row 1 and 100.005 into the last row of each amount column, so a total
            // that left negatives in would be 70.005.
            for (const QString& column : category.amounts)
                fill(form, {{category.cell(column, 1), -30}, {category.cell(column, last), 100.005}});
            // Comes after the loop because it replaces two of the Max values set there. Row 2 gets
            // an End of 250 but no Max.
            fill(form, {{category.cell("Max", 1), 10}, {category.cell("Max", last), 100.004}, {category.cell("End", 2), 250}});
            form.Calculate();

            // End is cut to the Max of its own row, here from 100.005 to 100.004.
            COMPARE_AMOUNT(amountOf(form, category.cell("End", last)), 100.004);
            // The sum is -30 + 0 + 100.004: the 250 in row 2 falls to that row's Max of 0, while a
            // negative End stays as it is.
            COMPARE_AMOUNT(amountOf(form, category.prefix + "EndTotal"), 70.004);
            // A negative Income becomes 0, so its total is the last row's 100.005 alone.
            COMPARE_AMOUNT(amountOf(form, category.cell("Income", 1)), 0);
            COMPARE_AMOUNT(amountOf(form, category.prefix + "IncomeTotal"), 100.005);
            // Capital and Gain may be negative, so -30 counts and the total is 70.005.
            if (category.amounts.contains("Capital"))
                COMPARE_AMOUNT(amountOf(form, category.prefix + "CapitalTotal"), 70.005);
            // The total of the gains has no Total ending in its field name, unlike the others.
            if (category.amounts.contains("Gain"))
                COMPARE_AMOUNT(amountOf(form, category.prefix + "Gain"), 70.005);
        }
    }

    void anIndexOutsideItsTableGivesEmptyTexts()
    {
        // One index below the table and two above it, the last far enough out that reading past
        // the end would hardly go unnoticed.
        for (const int index : {-3, 14, 1000000}) {
            Form form;
            // Starts with texts already in place, to show that a bad index clears them rather than
            // leaves them. The filer is a corporation because an unanswered type has an empty
            // currency for another reason.
            fill(form,
                 {{"fld_ClaimType", 1}, {"fld_iProv", index}, {"fld_prov", "Yukon"}, {"fld_iCurrency", index}, {"fld_Currency", "USD"}});
            form.Calculate();
            CString xml;
            TemplateVars vars;
            form.getT1135XMLContent(xml, vars);
            // The four texts joined are empty only if each of them is, so one comparison covers
            // the fields and the template variables.
            QCOMPARE(form.fld_prov.value + form.fld_Currency.value + vars.at("prov") + vars["currency"], "");
        }
    }

    // The code column is what isClaimType() knows a filer by, and it is not the choice plus 1:
    // choices 0, 1, 2 and 3 have codes 1, 2, 8 and 4. The entity column joins type, first name,
    // second name and identifier with bars.
    void tellsWhoFiles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("entity");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        // No filer can be deduced here, so the entity is empty. Code 100 stands for no match among
        // the other codes asked.
        QTest::newRow("unanswered") << -1 << 100 << ""
                                    << "untouched"
                                    << " 046454286";
        QTest::newRow("individual") << 0 << 1 << "1|Ann|Lee|046454286"
                                    << "untouched"
                                    << " 046454286";
        // The entity's identifier is the trimmed number alone, while the numbered item adds RC and
        // the second part and keeps the leading blank.
        QTest::newRow("corporation") << 1 << 2 << "2||Acme|1234"
                                     << "Acme"
                                     << " 1234RC0001";
        QTest::newRow("trust") << 2 << 8 << "8||Family|T123"
                               << "untouched"
                               << "T123 ";
        QTest::newRow("partnership") << 3 << 4 << "4||Lee & Co|987654321"
                                     << "Lee & Co"
                                     << "987654321RZ0002";
    }

    void tellsWhoFiles()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QString, number);
        Form form;
        fillSound(form);
        fill(form, identities);
        fill(form, {{"fld_ClaimType", type}, {"fld_ConfirmCode", "OK1"}, {"fld_FilingStatus", 1}});
        // Code 100 is expected to match whatever the filer is; of the others only the filer's own
        // code may.
        for (const int asked : {0, 1, 2, 3, 4, 8, 100})
            QCOMPARE(form.isClaimType(asked), asked == code || asked == 100);
        // The pointer takes over the returned object and deletes it. It may be null, which the
        // next line turns into an empty text.
        const std::unique_ptr<EntityEntry> filer(form.deduceEntity());
        QTEST(filer ? QString("%1|%2|%3|%4").arg(filer->type).arg(filer->first, filer->second, filer->identifier) : "", "entity");

        // The text starts with a marker, because the call can return 1 without writing to it. That
        // tells a known item without a value from an unknown one.
        const auto item = [&form](int itemNumber) {
            CString text = "untouched";
            double unused = 0;
            return form.GetFormDataByFieldNum(itemNumber, text, unused) == 1 ? QString(text) : "unknown";
        };
        // The numbers just outside the range, 994 and 1001, must be refused.
        QCOMPARE(QStringList({item(994), item(995), item(996), item(997), item(998), item(999), item(1000), item(1001)}),
                 QStringList({"unknown", "2025", name, "2025-06-30", "2024-07-01", number, "OK1", "unknown"}));
        // The confirmation code is still in the form, but with this status item 1000 no longer
        // hands it out and still returns 1.
        form.fld_FilingStatus = Form::Amended;
        QCOMPARE(item(1000), "untouched");
    }

    // Each row gives changes to the sound statement and the exact messages expected, in order. A
    // row that expects no message shows that the change is allowed.
    void checks_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QStringList>("messages");
        const auto row = [](const char* name, const QJsonObject& changes, const QStringList& messages) {
            QTest::newRow(name) << changes << messages;
        };
        const auto invalid = [](const char* what, const char* where) {
            return QString("%1 in [%2] is empty or invalid.").arg(what, where);
        };
        const QString address = "Address in Indentification is empty or has invalid characters.";
        const QString country = "Please enter the country code in Identification section..";
        const QString postalCode = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
        const QString period = "From or To date in Identification is invalid, make sure they are in tax year.";
        const QString usePartB = "Please use Part B to enter property details because the total asset is more than 250k.";

        row("a trust needs no identification", {}, {});
        row("individual", {{"fld_ClaimType", 0}}, {"Please answer the individual code in Identification section.."});
        row("corporation", {{"fld_ClaimType", 1}, {"fld_BN1", "123456789"}},
            {invalid("Corporation's name", "Identification"), invalid("business number", "Identification")});
        row("partnership", {{"fld_ClaimType", 3}, {"fld_PN1", "123456789"}, {"fld_PN2", "01"}},
            {invalid("partnership's name", "Identification"), "Please answer the partnership type.",
             invalid("partnership's number", "Identification")});
        row("sound partnership",
            {{"fld_ClaimType", 3}, {"fld_PtnrName", "P"}, {"fld_PtnrType", 0}, {"fld_PN1", "123456789"}, {"fld_PN2", "0001"}}, {});
        row("no street number", {{"fld_addr_num", " "}}, {address});
        row("other country", {{"fld_country", "oth"}}, {country});
        // Outside Canada neither the province nor the form of the postal code is checked.
        row("foreign address", {{"fld_country", "USA"}, {"fld_iProv", 0}, {"fld_postcode", "34236"}}, {});
        row("Canadian address", {{"fld_country", "can"}, {"fld_iProv", 0}, {"fld_postcode", ""}},
            {"Please choose province in Identification..", postalCode, postalCode});
        // From must lie before To: a period that starts and ends on 2025-06-30 is refused.
        row("a period of one day", {{"fld_fromdate", "2025-06-30"}}, {period});
        // A loss of 0.009 in Part A counts as an entry, so it clashes with the fund in Part B. The
        // row for neither part shows that 0.005 does not count.
        row("both parts", {{"fld_PartAGain", -0.009}},
            {"Both Part A and B have entries, please only enter one part accordingly.", usePartB,
             "Choose at least one option of property type in Part A.", "Please enter at least one country code into part A."});
        // One ticked kind of property and one country are enough, and the country may stand in the
        // third field with the first two empty.
        row("Part A alone",
            {{"fld_FundBankName_1", ""}, {"fld_chk_less250k", 0}, {"fld_ChkCanDealer", true}, {"fld_PartACountry_3", "USA"}}, {});
        row("neither part", {{"fld_FundBankName_1", " "}, {"fld_chk_less250k", 0}, {"fld_PartAIncome", 0.005}},
            {"Please enter property details in either Part A or B."});
        row("no Part B above the limit", {{"fld_FundBankName_1", ""}}, {usePartB});
        row("preparer", {{"fld_PreparerName", "Roy"}, {"fld_PreparerPostcode", " "}},
            {invalid("preparer's address", "preparer section"), invalid("preparer's postal code", "preparer section"),
             invalid("preparer's phone", "preparer section")});
        // The preparer's postal code must have no blank, whereas the filer's must have one. An
        // address in the second line alone is accepted.
        row("preparer's postal code",
            {{"fld_PreparerName", "Roy"}, {"fld_PreparerAddr2", "Ottawa"}, {"fld_PreparerPostcode", "K1A 0B1"}, {"fld_PreparerPhone", "1"}},
            {invalid("Postal code (no blank space)", "preparer section")});
        // Breaks many checks at once to pin the order of the messages. Fund row 1 fails on both
        // country and amounts. Share row 2 has an amount but no name and gets only the message
        // about the name; row 3 has a name but no country.
        row("in the order of the form",
            {{"fld_ClaimType", -1},
             {"fld_addr", "<>"},
             {"fld_city", "4"},
             {"fld_country", "US"},
             {"fld_postcode", ""},
             {"fld_fromdate", QJsonValue()},
             {"fld_chk_less250k", -1},
             {"fld_FundCountry_1", "CAN"},
             {"fld_FundMax_1", 0},
             {"fld_ShareGain_2", 5},
             {"fld_ShareCorpName_3", "A"},
             {"fld_ShareMax_3", 5},
             {"fld_PrintName", " "},
             {"fld_date", QJsonValue()}},
            {"Please answer the choice of reporting entity type in identification.", address,
             "City in Identification is empty or contains invalid characters.", country, postalCode, period,
             "Please answer the question of whether total cost of all assets exceeds $250,000..",
             "Country code at row 1 in section 1 of part B is empty or invalid.",
             "All amounts at row 1 in section 1 of part B are zero, please correct.",
             "Name at row 2 in section 2 of part B is empty or invalid.",
             "Country code at row 3 in section 2 of part B is empty or invalid.", invalid("print name", "certification section"),
             "Certification date is invalid."});
    }

    void checks()
    {
        QFETCH(QJsonObject, changes);
        Form form;
        // The sound values go in first, so that the changes of the row win.
        fillSound(form);
        fill(form, changes);
        QTEST(messagesOf(form, 0), "messages");
    }

    // Tries the last row of each table, so a check that stopped short of the table's end would
    // fail here.
    void checksTheRowsOfEveryCategory()
    {
        for (int section = 1; section <= categories.size(); ++section) {
            const Category& category = categories[section - 1];
            const int last = category.rows;
            const QString place = QString("at row %1 in section %2 of part B").arg(last).arg(section);
            // Makes a new form for each call, so no entry lasts from one combination to the next.
            // The sound fund in row 1 adds no message, and the joined result is empty when the row
            // is accepted.
            const auto messages = [&](const QString& name, const QString& country, const QString& column, double amount) {
                Form form;
                fillSound(form);
                fill(form, {{category.cell(category.nameColumn, last), name},
                            {category.cell("Country", last), country},
                            {category.cell(column, last), amount}});
                return messagesOf(form).join('|');
            };

            const QString badCountry = "Country code " + place + " is empty or invalid.";
            // Canada is refused as a country of foreign property in any mix of cases, as are
            // blanks and codes of two letters.
            for (const char* country : {"", "   ", "US", "cAn"})
                QCOMPARE(messages("A", country, "Max", 1), badCountry);
            if (section != 7) // where the field holds only three characters
                QCOMPARE(messages("A", "USAX", "Max", 1), badCountry);
            // The code for other countries is refused only in sections 1 and 5, even in small
            // letters.
            QCOMPARE(messages("A", "oth", "Max", 1), section == 1 || section == 5 ? badCountry : "");
            // An amount of 0.008 still counts as zero. Section 6 accepts a named row without
            // amounts.
            QCOMPARE(messages("A", "USA", "Max", 0.008), section == 6 ? "" : "All amounts " + place + " are zero, please correct.");
            // Without a name and with amounts that count as zero the row is taken as empty, so
            // even its bad country goes unreported.
            QCOMPARE(messages(" ", "CAN", "Max", 0.008), "");
            for (const QString& column : category.amounts) {
                // One amount in any column is enough, and a negative one counts by its size: 0.009
                // is just large enough.
                QCOMPARE(messages("A", "USA", column, -0.009), "");
                // An amount without a name makes the row incomplete. Only the name is reported,
                // although the country is bad too.
                QCOMPARE(messages(" ", "CAN", column, -0.009), "Name " + place + " is empty or invalid.");
            }
        }
    }

    // Shows which rows become records and what the totals hold. The fund in row 2 has no name, so
    // it is not filed, yet its 7 is in the total income.
    void partBFilesNamedRowsAndThenTheirTotals()
    {
        Form form;
        // The share row has amounts but no name, so its whole section is filed empty, without its
        // totals. The last entry, a description alone, leaves its section empty too.
        fill(form, {{"fld_FundBankName_16", "Bank"},
                    {"fld_FundMax_16", 9.5},
                    {"fld_FundEnd_16", 8},
                    {"fld_FundIncome_2", 7},
                    {"fld_ShareMax_1", 5},
                    {"fld_ShareEnd_1", 5},
                    {"fld_InterestDesc_8", " T"},
                    {"fld_InterestCountry_8", "gbr"},
                    {"fld_InterestMax_8", 50},
                    {"fld_InterestEnd_8", 40},
                    {"fld_InterestIncome_8", 30},
                    {"fld_InterestCapital_8", 20},
                    {"fld_InterestGain_8", -10},
                    {"fld_OtherPropDesc_1", "no country"}});
        form.Calculate();
        // With an empty name this gives the element around the whole section, and otherwise one of
        // its children, since they share the prefix.
        const auto fund = [](const QString& name, const QString& content) { return element("ForeignFunds" + name, content); };
        const auto trust = [](const QString& name, const QString& content) { return element("NonResidentTrustInterest" + name, content); };
        // Amounts are filed in whole dollars, so 9.5 becomes 10. An empty country still gets its
        // element.
        const QString funds =
            fund("Record", fund("BankEntityName", "Bank") + fund("CountryCode", "") + fund("MaximumYearlyHeldAmount", "10") +
                               fund("HeldYearEndAmount", "8") + fund("IncomeAmount", "0")) +
            fund("TotalHeldYearEndAmount", "8") + fund("TotalIncomeAmount", "7");
        // The name keeps its leading blank and the country its small letters. A loss is filed with
        // its sign.
        const QString trusts = trust("Record", trust("Name", " T") + trust("CountryCode", "gbr") + trust("MaximumYearlyCostAmount", "50") +
                                                   trust("YearEndCostAmount", "40") + trust("IncomeReceivedAmount", "30") +
                                                   trust("CapitalReceivedAmount", "20") + trust("DispositionGainLossAmount", "-10")) +
                               trust("TotalYearEndCostAmount", "40") + trust("TotalIncomeReceivedAmount", "30") +
                               trust("TotalCapitalReceivedAmount", "20") + trust("TotalDispositionGainLossAmount", "-10");
        QCOMPARE(partB(form), element("ForeignPropertyDetailedData",
                                      fund("", funds) + element("NonResidentCorporationShare", "") +
                                          element("NonResidentIndebtedness", "") + trust("", trusts) + element("ForeignRealProperty", "") +
                                          element("OtherForeignProperty", "") + element("CanadianHeldForeignProperty", "")));
    }

    void partAIsFiledOnlyUnderTheLimit()
    {
        const QJsonObject partA{{"fld_ChkShares", true}, {"fld_PartACountry_2", "USA"}, {"fld_PartAIncome", 12.5}, {"fld_PartAGain", -3}};
        // Takes the fields by value, so setting the answer about the cost leaves partA unchanged.
        const auto document = [](int cost, QJsonObject fields) {
            fields["fld_chk_less250k"] = cost;
            return documentOf(fields);
        };
        const QString simplified = document(0, partA);
        // The texts of the element run together: seven indicators, of which the second is true,
        // then the country, 12.5 rounded to 13, and the loss.
        QCOMPARE(xmlTexts(simplified, "t1135:ForeignPropertyCostCategoryOne"), QStringList{"falsetruefalsefalsefalsefalsefalseUSA13-3"});
        // Three country elements are filed, with the empty ones in their places.
        QCOMPARE(xmlTexts(simplified, "t1135:MaximumCostForeignCountryCode"), QStringList({"", "USA", ""}));
        // Under the limit but with nothing in Part A, the detailed data of Part B is filed in the
        // first category instead.
        QVERIFY(document(0, {}).contains("CostCategoryOne><t1135:ForeignPropertyDetailedData>"));
        // An unanswered question, -1, is filed like an answer above the limit, and the entries of
        // Part A are left out.
        for (const int cost : {-1, 1})
            QVERIFY(document(cost, partA).contains("CostCategoryTwo><t1135:ForeignPropertyDetailedData>"));
    }

    void eachKindOfPropertyHasItsIndicator()
    {
        for (const auto& [tick, indicator] : {std::pair{"fld_ChkFunds", "ForeignFundsIndicator"},
                                              {"fld_ChkShares", "NonResidentCorporationShareIndicator"},
                                              {"fld_ChkIndebtedness", "NonResidentIndebtednessIndicator"},
                                              {"fld_ChkInterests", "NonResidentTrustInterestIndicator"},
                                              {"fld_ChkReal", "ForeignRealPropertyIndicator"},
                                              {"fld_ChkOther", "OtherForeignPropertyIndicator"},
                                              {"fld_ChkCanDealer", "CanadianHeldForeignPropertyIndicator"}}) {
            const QString document = documentOf({{"fld_chk_less250k", 0}, {tick, true}});
            // A single true in the document shows that the tick sets its own indicator and no
            // other.
            QVERIFY2(document.contains(element(indicator, "true")) && document.count(">true<") == 1, tick);
        }
    }

    void filesTheFilerTheCertifierAndThePreparer()
    {
        QJsonObject fields{{"fld_country", "USA"},
                           {"fld_Cert_FirstName", "Guy"},
                           {"fld_Cert_LastName", "Roy"},
                           {"fld_Position", "Trustee"},
                           {"fld_Phone", "6135550142"},
                           {"fld_PreparerName", "Nair"},
                           {"fld_PreparerAddr1", "1 Bay"},
                           {"fld_PreparerAddr2", "Toronto"},
                           {"fld_PreparerPostcode", "M5J2N8"},
                           {"fld_PreparerPhone", "4165550199"}};
        // Adds the identities of all kinds of filer, so the claim type alone decides which are
        // filed.
        for (const QString& name : identities.keys())
            fields[name] = identities[name];
        // Changes the claim type in the shared fields, which is harmless because each call sets it
        // anew.
        const auto filed = [&fields](Form::ClaimType type, const QStringList& tags) {
            fields["fld_ClaimType"] = type;
            const QString document = documentOf(fields);
            QStringList texts;
            for (const QString& tag : tags)
                texts << xmlTexts(document, tag);
            return texts.join('|');
        };
        // A request's SIN is stored as its edit would store it; the other texts as they are given.
        QCOMPARE(filed(Form::Individual, {"t1135:FirstName", "t1135:LastName", "ccms:SocialInsuranceNumber", "ccms:CountryCode"}),
                 "Ann|Lee|046454286|USA");
        // The number is put together from fld_BN1, RC and fld_BN2, and the leading blank stays.
        QCOMPARE(filed(Form::Corporation, {"t1135:CorporationName", "t1135:BusinessNumber"}), "Acme| 1234RC0001");
        QCOMPARE(filed(Form::Trust, {"t1135:TrustName", "ccms:TrustNumber"}), "Family|T123 ");
        QCOMPARE(filed(Form::Trust,
                       {"t1135:CertifierFirstName", "t1135:CertifierLastName", "t1135:CertifierPosition", "t1135:CertifierPhoneNumber"}),
                 "Guy|Roy|Trustee|6135550142");
        QCOMPARE(
            filed(Form::Trust, {"t1135:PreparerName", "t1135:PreparerAddress", "t1135:PreparerPostalCode", "t1135:PreparerPhoneNumber"}),
            "Nair|1 Bay Toronto|M5J2N8|4165550199");

        // A code is the choice plus 1, even for the greatest, which a request cannot give but a file may hold.
        const auto filedAsHeld = [&fields](Form::ClaimType type, const char* tag) {
            fields["fld_ClaimType"] = type;
            const auto driver = openRequest({{"form", "t1135"}, {"fields", fields}});
            // Writes the values straight into the fields, past the reading of the request. It has
            // to happen before calculate() and file(), which work from them.
            driver->withEntries([&driver] {
                for (const char* name : {"fld_IndividualCode", "fld_PtnrType"})
                    valueOf<int>(*driver->form().findField(name)) = std::numeric_limits<int>::max();
            });
            driver->calculate();
            return xmlTexts(driver->file().xml, tag);
        };
        // 2147483647 + 1 does not fit in an int, so the sum has to be made in a wider type to give
        // this text.
        QCOMPARE(filedAsHeld(Form::Individual, "t1135:IndividualCode"), QStringList{"2147483648"});
        QCOMPARE(filedAsHeld(Form::Partnership, "t1135:PartnershipCode"), QStringList{"2147483648"});
    }

    // Checks the values that fill the templates, that the output is added to what the text already
    // holds, and how much has been written when a template is bad.
    void fillsTheTemplatesAndStopsAtABadOne()
    {
        Form form;
        fillSound(form);
        fill(form, identities);
        fill(form, {{"fld_ClaimType", 3},
                    {"fld_Amended", true},
                    {"fld_iCurrency", 2},
                    {"fld_Cert_FirstName", "Guy"},
                    {"fld_Position", " "},
                    {"fld_PreparerName", "Roy"},
                    {"fld_PreparerAddr1", "1 Bay"}});
        form.Calculate();
        // The expected property part is taken from the same form after Calculate(), so this test
        // depends only on where it stands, between the two templates.
        const QString property = element("ForeignPropertyIdentification", element("ForeignPropertyCostCategoryTwo", partB(form)));
        // The mark at the start proves that the text is added to, not replaced. A return value of
        // 0 is success.
        const auto expand = [&form](const char* part2, const char* part3) {
            CString xml = "^";
            TemplateVars vars{{"t1135part2", part2}, {"t1135part3", part3}};
            return form.getT1135XMLContent(xml, vars) == 0 ? QString(xml) : xml + "failed";
        };
        // The variable firstname is the filer in the first template and the certifier in the
        // second, so the values must be set anew between them. The section around the position
        // drops out because that is blank. The address ends in a blank, since its second line is
        // empty.
        QCOMPARE(
            expand(
                "{{currency}}|{{amended}}|{{firstname}}|{{selfemp}}|{{street}}|{{prov}}|{{postcode}}|{{startdate}}|{{enddate}}{{$corppart}}{{$ptnrpart}}",
                "{{firstname}}|{{sin}}{{#certpos}}!{{/certpos}}|{{certdate}}|{{prepareraddr}}"),
            "^EUR|1|Ann|0|12 Main St|ON|K1A0B1|2024-07-01|2025-06-30" + element("PartnershipName", "Lee &amp; Co") +
                element("PartnershipNumber", "987654321RZ0002") + element("PartnershipCode", "3") + property + "Guy||2026-03-04|1 Bay ");
        // A bad first template adds nothing at all.
        QCOMPARE(expand("a{{", "b"), "^failed");
        // A bad second template is met only after the first and the property part were added, so a
        // caller must not use the text after a failure.
        QCOMPARE(expand("a", "b{{"), "^a" + property + "failed");
    }

    void aNameComesOutOfAParserUnchanged()
    {
        // Holds what could go wrong on the way: characters that XML must escape, a template
        // variable and a placeholder of QString::arg().
        const QString name = "A & B <x> {{sin}} %1";
        const QStringList filerTags{"t1135:FirstName", "t1135:CorporationName", "t1135:TrustName", "t1135:PartnershipName"};
        QJsonObject fields{{"fld_SIN", "046454286"}};
        for (const char* field : {"fld_firstname", "fld_CorpName", "fld_trust_name", "fld_PtnrName", "fld_city", "fld_ShareCorpName_100",
                                  "fld_Cert_FirstName", "fld_PreparerName"})
            fields[field] = name;
        // The position in filerTags is also the claim type, so the tags must stay in that order.
        for (int type = 0; type < filerTags.size(); ++type) {
            fields["fld_ClaimType"] = type;
            const QString document = documentOf(fields);
            // Share row 100 has a name and nothing else, and is filed all the same.
            for (const QString& tag : QStringList{filerTags[type], "ccms:City", "t1135:NonResidentCorporationName",
                                                  "t1135:CertifierFirstName", "t1135:PreparerName"})
                QCOMPARE(xmlTexts(document, tag), QStringList{name});
            // The SIN is in the fields each time, but may appear only in an individual's document.
            // The variable inside the name must not bring it in either.
            QCOMPARE(document.contains("046454286"), type == Form::Individual);
        }
    }

    void newYearClearsTheFilingAndKeepsThePeriod()
    {
        // Fixes today's date, which the form takes as its new certification date.
        const StoppedClock clock(QDateTime({2027, 2, 3}, {9, 0}));
        Form form;
        fillSound(form);
        fill(form, {{"fld_Amended", true}, {"fld_FilingStatus", 3}, {"fld_ConfirmCode", "OK1"}, {"fld_FilingDate", "March 4"}});
        // Starts from the values before the change, so whatever is not replaced below has to stay,
        // such as the period, the name of the fund and the amended tick.
        QJsonObject expected = valuesOf(form);
        expected["fld_FundMax_1"] = expected["fld_FilingStatus"] = 0;
        expected["fld_ConfirmCode"] = expected["fld_FilingDate"] = "";
        expected["fld_date"] = "2027-02-03";
        form.ChangeToNewYearData(false);
        QCOMPARE(valuesOf(form), expected);
    }

    void filingStatusIsLockedUnlessTheHostOpensIt()
    {
        for (const bool editable : {false, true}) {
            Form form;
            // Set before the pages are opened, as they are built from the form in this state.
            form.m_bFilingStatusEditable = editable;
            QCOMPARE(OpenPages(form).find("fld_FilingStatus_2")->isEnabled(), editable);
        }
    }

    void theHostsPanelGivesWhatThePagesLock()
    {
        MainWindow window(openRequest(exampleRequest("t1135")));
        window.show();
        // Chooses the corporation, the filer to whom the business number belongs.
        window.findChild<QAbstractButton*>("fld_ClaimType_1")->click();
        auto* supplied = window.findChild<QLineEdit*>("supplied_fld_BN1");
        typeInto(supplied, "123456789");
        // The typed number is handed over with Return; the page's own edit, which the user can't
        // type into, then shows it.
        QTest::keyClick(supplied, Qt::Key_Return);
        const auto* shown = window.findChild<QLineEdit*>("fld_BN1");
        QVERIFY(shown->isReadOnly());
        QCOMPARE(shown->text(), "123456789");
    }

    // The links to the guides stand between the entries of the filer and of the address, where Tab and Shift+Tab must pass them by.
    void typingFollowsTabPastTheLinks()
    {
        Form form;
        fill(form, {{"fld_ClaimType", Form::Trust}});
        const OpenPages open(form);
        const auto focused = [] { return QApplication::focusWidget(); };
        open.find("fld_city")->setFocus(Qt::TabFocusReason);
        // Types into whatever has the focus and moves on by Tab, so a link that took the focus
        // would send each later text to the wrong entry. The letter O is enough to pick Ontario
        // from the list.
        for (const char* typed : {"Ottawa", "O", "K1N 5Y8", "CAN", "2025/01/01"}) {
            QTest::keyClicks(focused(), typed);
            QTest::keyClick(focused(), Qt::Key_Tab);
        }
        QCOMPARE(form.fld_city.value, "Ottawa");
        QCOMPARE(form.fld_iProv, 9); // Ontario
        QCOMPARE(form.fld_postcode.value, "K1N 5Y8");
        QCOMPARE(form.fld_country.value, "CAN");
        QCOMPARE(form.fld_fromdate.value, QDate(2025, 1, 1));

        open.find("fld_trust_name")->setFocus(Qt::TabFocusReason);
        // Going up from the trust's name, Shift+Tab meets the button of the chosen type first and
        // then the corporation's entries from last to first. fld_BN1 is read-only and is passed
        // over.
        for (const char* reached : {"fld_ClaimType_2", "fld_BN2", "fld_CorpName"}) { // past the trust number's link, and up
            QTest::keyClick(focused(), Qt::Key_Backtab);
            QCOMPARE(focused()->objectName(), reached);
        }
        QTest::keyClicks(focused(), "Acme");
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(form.fld_CorpName.value, "Acme");
    }

    // The filer's question has its buttons apart, each above the entries that it asks for. Tab stops once on the question, at the chosen
    // button, or at the first while none is chosen: on a fresh page, and also where the focus was last on other buttons, whether a click
    // chose one before a file or a request chose another, or a button was pressed and let go beside it, which chooses nothing.
    void theFilersQuestionIsOneTabStopAtItsChoice_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("focusedBefore");
        QTest::addColumn<QStringList>("reached");
        // The entries in the order in which Tab reaches them, without read-only ones such as
        // fld_BN1.
        const QStringList entries{"fld_firstname", "fld_lastname",   "fld_initial", "fld_CorpName",
                                  "fld_BN2",       "fld_trust_name", "fld_PtnrName"};
        // Where each button stands among the entries: above the ones that it asks for.
        const std::pair<int, qsizetype> places[]{
            {-1, 0}, {Form::Individual, 0}, {Form::Corporation, 3}, {Form::Trust, 5}, {Form::Partnership, 6}};
        for (const bool focusedBefore : {false, true}) {
            for (const auto& [choice, place] : places) {
                // Puts the button in at its place: for the trust, place 5 sets it between fld_BN2
                // and fld_trust_name. With no choice the individual's button is the stop, at the
                // very start.
                QStringList reached = entries;
                reached.insert(place, "fld_ClaimType_" + QString::number(choice < 0 ? int(Form::Individual) : choice));
                QTest::addRow("%d%s", choice, focusedBefore ? ", focused before" : "") << choice << focusedBefore << reached;
            }
        }
    }

    void theFilersQuestionIsOneTabStopAtItsChoice()
    {
        QFETCH(int, choice);
        QFETCH(bool, focusedBefore);
        QFETCH(QStringList, reached);
        Form form;
        OpenPages open(form);
        const auto button = [&open](int id) { return open.find<QAbstractButton>("fld_ClaimType_" + QString::number(id)); };
        if (focusedBefore) {
            // Leaves the partnership chosen by a click, so the page has an older choice to forget
            // when the form gets another.
            for (const int clicked : {Form::Corporation, Form::Partnership})
                QTest::mouseClick(button(clicked), Qt::LeftButton);
        }
        // Changes the form behind the page's back; refresh() then brings the buttons in line.
        form.fld_ClaimType = choice;
        open.refresh();
        if (focusedBefore) {
            // Releasing outside the button cancels the click, so these presses move the focus
            // without choosing. The chosen button is left out, so that the last focus was on
            // another one.
            for (const int pressed : {Form::Individual, Form::Corporation, Form::Trust, Form::Partnership}) {
                if (pressed != choice) {
                    QTest::mousePress(button(pressed), Qt::LeftButton);
                    QTest::mouseRelease(button(pressed), Qt::LeftButton, {}, {-5, -5});
                }
            }
            // Takes the focus off the buttons, so the walks below enter the question from outside.
            open.find("fld_initial")->setFocus(Qt::MouseFocusReason);
            QCOMPARE(form.fld_ClaimType, choice);
        }

        // Sends the key to whatever has the focus and notes the name of the widget reached after
        // each step, not that of the start.
        const auto walk = [](QWidget* from, Qt::Key key, qsizetype steps) {
            from->setFocus(Qt::TabFocusReason);
            QStringList names;
            while (steps-- > 0) {
                QTest::keyClick(QApplication::focusWidget(), key);
                names << QApplication::focusWidget()->objectName();
            }
            return names;
        };
        QCOMPARE(walk(open.find("fld_Amended"), Qt::Key_Tab, reached.size()), reached);
        // The walk back starts on the last entry, which is therefore skipped, and ends on
        // fld_Amended, where the walk forward began.
        QStringList back(reached.rbegin() + 1, reached.rend());
        back << "fld_Amended";
        QCOMPARE(walk(open.find("fld_PtnrName"), Qt::Key_Backtab, back.size()), back);
    }

    void linksLeadToTheGuides()
    {
        Form form;
        const OpenPages open(form);
        // Only the end of each text is compared, which covers the page that the link opens and the
        // words shown.
        for (const auto& [name, ending] : {std::pair{"Label_CountryCode3", R"(/t4061.html">Country Code (3-Letter)</a>)"},
                                           {"label_ApplyTrustNumURL", R"(/t4013.html">Apply Trust Number</a>)"}}) {
            const auto* link = open.find<QLabel>(name);
            QVERIFY2(link->text().endsWith(ending) && link->textFormat() == Qt::RichText, name);
        }
    }
};

// Makes a main() that creates the application object which widgets need. The include after it
// brings in the code that moc generates, required because the class with Q_OBJECT is defined in a
// source file.
QTEST_MAIN(TestT1135)
#include "tst_t1135.moc"
