/*
 * Checks the T1013 form from entry to filing: derived values, messages, the XML sections, the
 * document number, the batch host and the binary data with its barcode section. getT1013XMLContent
 * renders templates around the sections that the form builds itself, and it passes values such as
 * the document number through the variables map. The barcode section belongs to stored data from
 * version 0x10191 on, so tests of storing and loading name a version. A clock stopped at
 * 2026-03-04 09:05:07 supplies signature dates and the time within document numbers.
 */
#include <forms/t1013/TaxData_T1013New.h>
#include <host/Batch.h>
#include <tests/support/Support.h>

#include <QTemporaryFile>
#include <QtEndian>

namespace {

// Builds the section as it is stored: eight delimiter bytes, a four-byte little-endian length, the
// block, and eight delimiter bytes again. The length is passed apart from the block so that a test
// can make the two disagree.
QByteArray barcodeSection(qint32 length, const QByteArray& block = {}, char delimiter = 'b')
{
    QByteArray lengthBytes(sizeof length, '\0');
    qToLittleEndian(length, lengthBytes.data());
    return QByteArray(8, delimiter) + lengthBytes + block + QByteArray(8, delimiter);
}

} // namespace

class TestT1013 : public QObject
{
    Q_OBJECT

    const StoppedClock m_clock{QDateTime({2026, 3, 4}, {9, 5, 7})};

private slots:
    void derivesThePrintedNameAndDropsAnEarlyDate()
    {
        TaxData_T1013New form;
        // The blank first name must not leave a space in front of "Lee". 2011-01-01 is the
        // earliest signature date these checks accept.
        fill(form, {{"fld_FirstName", " "}, {"fld_LastName", "Lee"}, {"fld_SigDate", "2011-01-01"}});
        form.Calculate();
        QCOMPARE(form.fld_PrintName.value, "Lee");
        QVERIFY(form.hasSignDate());

        // For a representative the typed name stands instead of the taxpayer's. The day before
        // 2011 does not count as a signature date, and hasSignDate() already says so before
        // Calculate clears the field.
        fill(form, {{"fld_IsRepresentative", true}, {"fld_PrintName", "Her executor"}, {"fld_SigDate", "2010-12-31"}});
        QVERIFY(!form.hasSignDate());
        form.Calculate();
        QCOMPARE(form.fld_PrintName.value, "Her executor");
        QVERIFY(form.fld_SigDate.IsZero());
    }

    void checks_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QStringList>("messages");
        const auto row = [](const char* name, const QJsonObject& changes, const QStringList& messages) {
            QTest::newRow(name) << changes << messages;
        };
        // A group needs no name, unlike the business number two rows below, which asks for the
        // business name.
        row("a group, unnamed", {{"fld_Online_GroupID", "G1"}, {"fld_ws_AuthLevel", 0}}, {});
        row("no level", {{"fld_Online_RepID", "R1"}}, {"Representative's online access level is empty or invalid."});
        row("two", {{"fld_Online_RepID", "R1"}, {"fld_Online_BusiNumber", "2"}},
            {"Enter the representative's business name.", "Only one online representative should be provided."});
        row("only a cancellation", {{"fld_CancelOption", 0}, {"fld_CancelBusiNumber", "2"}}, {});
        // A level without an online representative does not count as an authorization, and it
        // draws the message even though the cancellation names someone.
        row("a cancellation, and a level for nobody", {{"fld_CancelOption", 0}, {"fld_CancelRepID", "R1"}, {"fld_ws_AuthLevel", 1}},
            {"Please make a claim option or complete one representative information."});
        row("cancelled by name alone", {{"fld_CancelOption", 0}, {"fld_CancelBusiName", "Firm"}},
            {"Please specify the canceled representative information."});
        // The blanks inside the number make it invalid, while the blanks around the number in
        // checks() are accepted. The messages follow the order of the form, which the comparison
        // of lists depends on.
        row("nothing asked", {{"fld_ID", "046 454 286"}, {"fld_CancelOption", 1}, {"fld_PrintName", " "}, {"fld_SigDate", QJsonValue()}},
            {"Social Insurance Number is a 9 digits number without spaces, dashes and must be valid.",
             "Please make a claim option or complete one representative information.",
             "Print name in signature section is empty or invalid.", "Date in signature section is not set."});
    }

    void checks()
    {
        QFETCH(QJsonObject, changes);
        TaxData_T1013New form;
        // The row's changes go in second so that they can replace these valid entries. The date is
        // not filled in here: a new form is already signed with the clock's date.
        fill(form, {{"fld_ID", " 046454286 "}, {"fld_PrintName", "Ann Lee"}});
        fill(form, changes);
        QTEST(messagesOf(form), "messages");
        QCOMPARE(messagesOf(form, 2), QStringList());
    }

    void sections_data()
    {
        QTest::addColumn<QJsonObject>("entries");
        QTest::addColumn<QString>("sections");
        const auto row = [](const char* name, const QJsonObject& entries, const QString& sections) {
            QTest::newRow(name) << entries << sections;
        };
        const QString authorization = "<AuthorizationSection><RegisteredRepresentativeAuthorization><RegisteredRepresentative>%1"
                                      "</RegisteredRepresentative><AuthorizationLevelOfPermission>%2</AuthorizationLevelOfPermission>"
                                      "</RegisteredRepresentativeAuthorization>%3</AuthorizationSection>";
        const QString cancellation =
            "<CancelSection><CancelSpecific><CancelSpecificCheck>1</CancelSpecificCheck>%1</CancelSpecific></CancelSection>";

        row("no level", {{"fld_Online_RepID", "R"}, {"fld_CancelOption", 1}, {"fld_CancelRepID", "C"}}, "");
        // One identifier is written even if several are entered: the RepID before the business
        // number, and that before the group. The level is filed as one more than the stored
        // choice, so 0 becomes 1.
        row("the RepID first", {{"fld_ws_AuthLevel", 0}, {"fld_Online_RepID", "R"}, {"fld_Online_BusiNumber", "B"}},
            authorization.arg("<RepresentativeID>R</RepresentativeID>", "1", ""));
        row("then the business", {{"fld_ws_AuthLevel", 1}, {"fld_Online_GroupID", "G"}, {"fld_Online_BusiNumber", "B"}},
            authorization.arg("<BusinessNumber>B</BusinessNumber>", "2", ""));
        // The month and day are padded to two digits, so January 9 gives 01 and 09.
        row("a group, until a date", {{"fld_ws_AuthLevel", 0}, {"fld_Online_GroupID", "G"}, {"fld_ExpiryDate", "2027-01-09"}},
            authorization.arg("<GroupID>G</GroupID>", "1",
                              "<AuthorizationExpiryDate><FormDateYear>2027</FormDateYear><FormDateMonth>01</FormDateMonth>"
                              "<FormDateDay>09</FormDateDay></AuthorizationExpiryDate>"));
        // The level alone opens the first section and the option alone the second, with no
        // representative entered for either.
        row("both, for nobody", {{"fld_ws_AuthLevel", 0}, {"fld_CancelOption", 0}}, authorization.arg("", "1", "") + cancellation.arg(""));
        // A first name without a last name produces no ClientName, but the element around it is
        // still written.
        row("half a name", {{"fld_CancelOption", 0}, {"fld_CancelIndividualFirstName", "Pat"}},
            cancellation.arg("<CancelRepresentativeName></CancelRepresentativeName>"));
        // A cancellation lists every identifier entered, where an authorization picks one. The
        // ampersand in the business name has to arrive escaped.
        row("a whole cancellation",
            {{"fld_CancelOption", 0},
             {"fld_CancelIndividualFirstName", "Pat"},
             {"fld_CancelIndividualLastName", "Roy"},
             {"fld_CancelBusiName", "P&R"},
             {"fld_CancelRepID", "R"},
             {"fld_CancelBusiNumber", "B"}},
            cancellation.arg("<CancelRepresentativeName><ClientName><GivenName>Pat</GivenName><Surname>Roy</Surname></ClientName>"
                             "<BusinessName>P&amp;R</BusinessName></CancelRepresentativeName><CancelRepresentative>"
                             "<RepresentativeID>R</RepresentativeID><BusinessNumber>B</BusinessNumber></CancelRepresentative>"));
    }

    void sections()
    {
        QFETCH(QJsonObject, entries);
        QFETCH(QString, sections);
        TaxData_T1013New form;
        fill(form, {{"fld_FirstName", "Ann"}, {"fld_LastName", "Lee"}});
        fill(form, entries);
        form.Calculate();
        // The first template is rendered before lastname is set and the second after it, which is
        // why the same placeholder gives [1] but [2Lee].
        TemplateVars vars{{"t1013part1", "[1{{lastname}}]"}, {"t1013part2", "[2{{lastname}}]"}, {"t1013partend", "[end]"}};
        CString xml;
        QCOMPARE(form.getT1013XMLContent(xml, vars), 0);
        // Every tag, opening or closing, must carry the prefix. This has to be counted before
        // remove() strips the prefixes from xml itself.
        QCOMPARE(xml.count("tris:"), xml.count('<'));
        QCOMPARE(
            xml.remove("tris:"),
            "[1][2Lee]" + sections +
                "<SignatureSection><PrintedName>Ann Lee</PrintedName><LegalRepresentativeSignature>false</LegalRepresentativeSignature>"
                "<SignatureDate><FormDateYear>2026</FormDateYear><FormDateMonth>03</FormDateMonth><FormDateDay>04</FormDateDay>"
                "</SignatureDate></SignatureSection>[end]");
    }

    void stopsAtATemplateThatFails()
    {
        const TaxData_T1013New form;
        // The unclosed braces make the second template fail. No closing template is needed, as
        // rendering stops before it.
        TemplateVars vars{{"t1013part1", "[1]"}, {"t1013part2", "{{"}};
        CString xml = "before";
        QVERIFY(form.getT1013XMLContent(xml, vars) != 0);
        // The output is appended to what the caller had, and the part rendered before the failure
        // is not taken back.
        QCOMPARE(xml, "before[1]");
        // The number is set even though rendering failed. With no identifier it starts with nine
        // blanks, followed by the year, the day of the year (31 + 28 + 4 = 063) and the time
        // 090507.
        QCOMPARE(vars.at("udn"), "         2026063090507666");
    }

    /// The number begins with the identifier's first nine characters, right-aligned in nine places, and never with a part of one.
    void documentNumberBeginsWithTheIdentifier_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("start");
        const QString omega(1, u'Ω');
        const QString doubleStruck = QString::fromUcs4(U"\U0001D7D8"); // two UTF-16 units, four bytes of UTF-8
        QTest::newRow("none") << "" << QString(9, u' ');
        QTest::newRow("a SIN") << "046454286"
                               << "046454286";
        QTest::newRow("short, within blanks") << " 1234 "
                                              << "     1234";
        // Only the first nine characters are used, so the digits 1234 at the end are dropped.
        QTest::newRow("long") << "0464542861234"
                              << "046454286";
        QTest::newRow("two bytes a character") << omega.repeated(20) << omega.repeated(9);
        QTest::newRow("two bytes, short") << omega.repeated(4) << "     " + omega.repeated(4);
        QTest::newRow("mixed") << "12" + omega.repeated(10) << "12" + omega.repeated(7);
        // Nine characters here are 18 UTF-16 units. Cutting or padding by units would keep too few
        // characters or split one in the middle.
        QTest::newRow("beyond the basic plane") << doubleStruck.repeated(10) << doubleStruck.repeated(9);
        QTest::newRow("beyond the basic plane, short") << "1" + doubleStruck << "       1" + doubleStruck;
        const QString withNul = QString("12") + QChar() + "34"; // which printf would end at the NUL
        QTest::newRow("a NUL") << withNul << "    " + withNul;
    }

    void documentNumberBeginsWithTheIdentifier()
    {
        QFETCH(QString, identifier);
        TaxData_T1013New form;
        form.fld_ID = identifier;
        CString number;
        form.GetUniqueDocNum(number);
        // The last 16 characters hold the time part, whose length does not vary. The start is
        // compared apart from it, as its length in UTF-16 units depends on the identifier.
        QTEST(number.chopped(16), "start");
        QCOMPARE(number.last(16), "2026063090507666");
    }

    void theHostFilesWhoAsksAndWhoSigns()
    {
        // The blank before the identifier must be gone from the SIN, the document number and the
        // filer's entry alike.
        const QJsonObject fields{{"fld_ID", " 046454286"},
                                 {"fld_FirstName", "Ann"},
                                 {"fld_LastName", "Lee"},
                                 {"fld_EfilerID", "A1234"},
                                 {"fld_IsRepresentative", true}};
        const QJsonObject result = runBatch({{"form", "t1013"}, {"fields", fields}});
        const QString xml = result["xml"].toString();
        QCOMPARE(xmlTexts(xml, "tris:SIN"), QStringList("046454286"));
        QCOMPARE(xmlTexts(xml, "tris:FirstName"), QStringList("Ann"));
        QCOMPARE(xmlTexts(xml, "tris:LastName"), QStringList("Lee"));
        QCOMPARE(xmlTexts(xml, "tris:EfilerID"), QStringList("A1234"));
        QCOMPARE(xmlTexts(xml, "tris:LegalRepresentativeSignature"), QStringList("true"));
        QCOMPARE(xmlTexts(xml, "tris:UniqueDocumentNumber"), QStringList("0464542862026063090507666"));
        QCOMPARE(result["filer"].toObject(), QJsonObject({{"first", "Ann"}, {"second", "Lee"}, {"type", 1}, {"identifier", "046454286"}}));
    }

    void newYearIsSignedTodayAndNotYetFiled()
    {
        TaxData_T1013New form;
        fill(form, {{"fld_SigDate", "2025-01-01"}, {"fld_FileStatus", 2}, {"fld_ConfirmCode", "OK1"}});
        // The form is signed anew with the clock's date and its filing status returns to 0, while
        // the confirmation code is kept.
        form.ChangeToNewYearData(true);
        QCOMPARE(form.fld_SigDate.value, QDate(2026, 3, 4));
        QCOMPARE(form.fld_FileStatus.value, 0);
        QCOMPARE(form.fld_ConfirmCode.value, "OK1");
    }

    void storesTheBarcodeSectionFromItsVersionOn()
    {
        TaxData_T1013New form;
        // The two versions differ only by a section at the very end, written with length 0 and no
        // block.
        QCOMPARE(stored(form, 0x10191), stored(form, 0x10190) + barcodeSection(0));
        QVERIFY(load(form, stored(form, 0x10190), 0x10190));
    }

    void loadsPastTheBarcodeSection_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<bool>("sound");
        QTest::newRow("a block") << barcodeSection(5, "12345") << true;
        // A negative length is read as no block, and the delimiter bytes are skipped without being
        // compared.
        QTest::newRow("a negative length, other delimiters") << barcodeSection(-1, {}, 'x') << true;
        // The length claims far more bytes than follow, so the load has to fail.
        QTest::newRow("an impossible length") << barcodeSection(0x7FFFFFFF) << false;
        QTest::newRow("cut short") << barcodeSection(0).chopped(1) << false;
        QTest::newRow("missing") << QByteArray() << false;
    }

    void loadsPastTheBarcodeSection()
    {
        QFETCH(QByteArray, section);
        QFETCH(bool, sound);
        TaxData_T1013New old;
        old.fld_LastName = "Stored";
        TaxData_T1013New form;
        form.fld_LastName = "Typed";
        form.fld_Online_Rep_GroupName = "Newer than the data";
        // The fields are stored as of 0x10190 but loaded as 0x10191, so the reader expects a
        // section after them and finds the one from this row.
        QCOMPARE(load(form, stored(old, 0x10190) + section, 0x10191), sound);
        // A load that fails at the section, after the fields, must leave the form as it was.
        QCOMPARE(form.fld_LastName.value, sound ? "Stored" : "Typed");
        // Even a successful load leaves this value alone, because the stored data has nothing for
        // it.
        QCOMPARE(form.fld_Online_Rep_GroupName.value, "Newer than the data");
    }

    void readerSourceFollowsTheStoredSection()
    {
        QTemporaryFile source;
        QVERIFY(source.open());
        FILE* file = std::fopen(qPrintable(source.fileName()), "w");
        TaxData_T1013New form;
        form.WriteJavaFileDeclaration(file);
        form.WriteJavaFileContruction(file);
        form.WriteJavaFileImplementation(file);
        // Closing flushes the buffered text; readAll() on the other handle could otherwise miss
        // some of it.
        std::fclose(file);

        const QByteArray java = source.readAll();
        QVERIFY(java.startsWith("byte[] m_barcode;m_barcode = null;protected void readExtraDataFromStream("));
        // 65937 is 0x10191, the version from which the section is stored, so the generated reader
        // returns early for older data.
        QVERIFY(java.contains("{if (version < 65937){return;}"));
        QVERIFY(java.endsWith("{m_barcode = new byte[bsize1];instrm.readFully(m_barcode);}instrm.readFully(barcode_delimiters);}"));
    }

    void describesItsBarcode()
    {
        const T1013BarcodeFixedData barcode;
        QStringList items;
        // Each item is written as its length and text, which shows that the length matches: 4 for
        // "1013" and 1 for the single characters.
        for (const FixedBarcodeItem* item : barcode.items())
            items << QString::number(item->length) + ':' + item->text;
        QCOMPARE(items, QStringList({"4:1013", "1:+", "1:1", "1:*"}));
    }
};

QTEST_MAIN(TestT1013)
#include "tst_t1013.moc"
