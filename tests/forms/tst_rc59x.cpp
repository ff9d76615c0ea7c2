/*
 * Checks how the RC59X form turns a chosen option and a representative's identifier into a print
 * line, messages and XML. Qt Test runs options() once for each row that options_data() adds. A row
 * fills one form, and Calculate, the message check and getXMLContent then work on that same object
 * in this order. A further test validates a form that nobody has signed. The clock stands at
 * 2026-03-04 for the whole class, so a signature of that day does not count as after today.
 */
#include <forms/rc59x/TaxData_RC59X_e.h>
#include <tests/support/Support.h>

class TestRC59X : public QObject
{
    Q_OBJECT

    const StoppedClock m_clock{QDateTime({2026, 3, 4}, {9, 5, 7})};

private slots:
    void options_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QJsonObject>("identifiers");
        QTest::addColumn<QString>("printLine");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("representative");
        QTest::addColumn<QStringList>("messages");
        const QJsonObject nobody;
        const QJsonObject individual{{"fld_Part4RepID", "AB123"}};
        const QJsonObject group{{"fld_Part4GroupID", "4567"}};
        const QJsonObject firm{{"fld_Part4BN", "987"}};
        const QJsonObject two{{"fld_Part4RepID", "AB123"}, {"fld_Part4BN", "987"}};
        const QString all = "Cancel All Prior Business Consent for All Programs";
        const QString from = "Cancel Business Consent for All Programs from ";
        const QString data = "<representativeData>%1</representativeData>";
        const QString repId = data.arg("<racIDType>01</racIDType><repID>AB123</repID>");
        const QString groupId = data.arg("<racIDType>03</racIDType><groupID>G4567</groupID>");
        const QString firmId = data.arg("<racIDType>02</racIDType><repBusinessNumber>987</repBusinessNumber>");
        const QStringList fine;
        const QStringList needsOne{"There shoud be one, and only one row of representative information should be entered!"};
        const QStringList needsNone{"No representative information should be entered if cancelling all!"};
        const QStringList unanswered{"Please answer Part 2 option A, B, C or D."};

        QTest::newRow("A") << 0 << nobody << all << "01"
                           << "" << fine;
        QTest::newRow("A with a name") << 0 << individual << all << "01"
                                       << "" << needsNone;
        // The group is entered as 4567. The print line shows those digits bare, while the XML puts
        // a G in front of them.
        QTest::newRow("B, a group") << 1 << group << from + "Group 4567"
                                    << "02" << groupId << fine;
        QTest::newRow("B, a firm") << 1 << firm << from + "BN 987"
                                   << "02" << firmId << fine;
        // With two identifiers entered, the RepID takes precedence in both outputs: the print line
        // ends in AB123 and the XML has type 01 without the business number. The message about a
        // single row is expected all the same.
        QTest::newRow("B, two") << 1 << two << from + "Rep AB123"
                                << "02" << repId << needsOne;
        QTest::newRow("B, nobody") << 1 << nobody << from << "02" << data.arg("") << needsOne;
        QTest::newRow("C") << 2 << nobody << ""
                           << "03"
                           << "" << fine;
        QTest::newRow("D") << 3 << individual << ""
                           << "04" << repId << fine;
        // An option of -1 brings two messages in a fixed order, first the unanswered question,
        // then the firm's identifier that does not belong there.
        QTest::newRow("unanswered") << -1 << firm << ""
                                    << "03"
                                    << "" << unanswered + needsNone;
    }

    void options()
    {
        QFETCH(int, option);
        QFETCH(QJsonObject, identifiers);
        QFETCH(QString, code);
        QFETCH(QString, representative);
        TaxData_RC59X_e form;
        fill(form, identifiers);
        // These keys do not overlap with the row's identifiers, so the second fill leaves those in
        // place. Both print fields start out as "stale" because Calculate must write both of them;
        // a field it passed over would show that word in the joined text compared below.
        fill(form, {{"fld_BusiName", "Acme"},
                    {"fld_BusiNum", "123456782RC0001"},
                    {"fld_Part4Cancel", option},
                    {"fld_Part4CProgID", "RT"},
                    {"fld_Part3AuthPrint_1", "stale"},
                    {"fld_Part3AuthPrint_4", "stale"},
                    {"fld_Part5FirstName", "Ann"},
                    {"fld_Part5LastName", "Lee"},
                    {"fld_Part5SignDate", "2026-03-04"}});
        form.Calculate();
        QTEST(QString(form.fld_Part3AuthPrint_1.value + form.fld_Part3AuthPrint_4.value), "printLine");
        QTEST(messagesOf(form), "messages");

        CString xml;
        form.getXMLContent(xml);
        // remove() edits xml in place and takes out the namespace prefix, which keeps the expected
        // text short.
        QCOMPARE(
            xml.remove("xscop:"),
            QString("<clientData><clientBusinessNumber>123456782RC0001</clientBusinessNumber><businessName>Acme</businessName></clientData>"
                    "<cancellationCode>%1</cancellationCode>%2"
                    "<signingAuthority><firstName>Ann</firstName><lastName>Lee</lastName></signingAuthority>")
                .arg(code, representative));
    }

    void aNewFormIsUnsignedAndCountsEarlierMessages()
    {
        TaxData_RC59X_e form;
        form.fld_Part4Cancel = TaxData_RC59X_e::Everything;
        std::list<CString> messages{"earlier"};
        // Validate appends to the list it is given, and its result counts what was there before: 1
        // earlier message and 2 new ones make 3.
        QCOMPARE(form.Validate(0, messages), 3);
        QCOMPARE(QStringList(messages.begin(), messages.end()),
                 QStringList({"earlier", "Part 3 certification individual first and last name cannot be blank!",
                              "Part 3 signature date is invalid or after today."}));
    }
};

QTEST_MAIN(TestRC59X)
#include "tst_rc59x.moc"
