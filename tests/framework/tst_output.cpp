/*
 * Checks what the framework writes out: rounded numbers, a division with a fallback value, netfile
 * records, XML elements and expanded templates. The tests share no state: each builds its own
 * input, calls the framework and compares the result as a whole. A slot whose name ends in _data
 * fills a table, and Qt Test runs the slot it is named after once for each row.
 */
#include <framework/Netfile.h>
#include <framework/Numbers.h>
#include <framework/Xml.h>
#include <tests/support/Support.h>

class TestOutput : public QObject
{
    Q_OBJECT

private slots:
    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // In decimal the product is 145.145, but a double can land a hair below that, where plain
        // rounding gives 145.14. The next row falls short by 0.0001, which is no longer noise and
        // must round down.
        QTest::newRow("binary noise below a half") << 1001 * 0.145 << 2 << "145.15";
        QTest::newRow("truly below a half") << 145.1449 << 2 << "145.14";
        QTest::newRow("a half goes away from zero") << -2.5 << 0 << "-3";
        QTest::newRow("a carry through every digit") << 999.995 << 2 << "1000.00";
        QTest::newRow("no negative zero") << -0.004 << 2 << "0.00";
        QTest::newRow("large") << 9999999999999.5 << 0 << "10000000000000";
    }

    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QTEST(roundedText(value, decimals), "text");
    }

    void divisionFallsBack()
    {
        QCOMPARE(div(1.0, -9e-10, 7.0), 7.0);
        QCOMPARE(div(1.0, -0.5, 7.0), -2.0);
    }

    void netfileRecords()
    {
        // The text already there must survive, as the functions append through block.output.
        CString records = "before\n";
        NetfileGenObjParamStru block{.output = &records};
        // 111 is the field's own number: a first argument of 0 writes the record under it, while 2
        // or 3 takes its place.
        CFloatField field(-12.5, 111);
        NETFILE_DOLLAR_FIELD_Func(0, field, block);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(2, field, block);
        // 0.4 is not zero, yet it rounds to 0 dollars, and the rounded amount decides: one
        // function writes 0, the other 1.
        field = 0.4;
        NETFILE_DOLLAR_FIELD_Func(3, field, block);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(0, field, block);
        NETFILE_DOLLARCENT_VALUE_Func(5, 1200, block);
        NETFILE_NUMERIC_VALUE_Func(6, 100, block);
        NETFILE_NUMERIC_VALUE_Func(7, 2.50, block);
        // The second argument is the width in characters: the line break is dropped, then "ab" is
        // padded with blanks to four.
        NETFILE_STRING_VALUE_Func(8, 4, "a\nb", block);
        NETFILE_STRING_VALUE_Func(9, 2, "éèê", block);
        NETFILE_STRING_VALUE_Func(10, 2, "a\U0001F600b", block); // a character of two UTF-16 units
        NETFILE_STRING_VALUE_Func(11, 3, "\U0001F600", block);
        QCOMPARE(QString(records),
                 "before\n111=-13\n2=-13\n3=0\n111=1\n5=1200.00\n6=100\n7=2.5\n8=ab  \n9=éè\n10=a\U0001F600\n11=\U0001F600  \n");
    }

    void xmlElements()
    {
        CString xml;
        writeXMLOpenTagString(xml, "a");
        writeXMLString(xml, "empty", "", 3);
        writeXMLForLong(xml, "amount", -10.5, false);
        writeXMLForBool(xml, "flag", true, false);
        writeXMLInteger(xml, "month", 3, 2);
        writeXMLCloseTagString(xml, "a");
        QCOMPARE(QString(xml), "<a><empty></empty><amount>-11</amount><flag>true</flag><month>03</month></a>");
    }

    void xmlTextComesOutOfAParserUnchanged()
    {
        const QString text = " A & B <x> \"q\" &amp; ]]> \r\n\t😀 ";
        // XML 1.0 admits none of these three, so they must vanish. The carriage return in the text
        // must be escaped, since a parser turns a bare one into a line feed.
        const QString forbidden = QString(QChar(1)) + QChar(0xFFFF) + QChar(0xD800);
        QCOMPARE(xmlTexts(XmlUtil::xmlTagString("a", CString(forbidden + text)), "a"), QStringList{text});
    }

    void templates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expansion"); // null when the template is malformed
        // The braces come out of a value, so they stay as text; only the template itself is
        // searched for tags.
        QTest::newRow("escaped, in one pass") << "[{{name}}]"
                                              << "[A &amp; {{empty}}]";
        QTest::newRow("markup") << "{{$part}}{{absent}}."
                                << "<b/>.";
        // A section is kept when its name is known, even with an empty value, and dropped with its
        // content when it is not.
        QTest::newRow("sections") << "{{#empty}}a{{#absent}}b{{name}}{{/absent}}c{{/empty}}"
                                  << "ac";
        QTest::newRow("unclosed tag") << "a{{name" << QString();
        QTest::newRow("unclosed section") << "{{#absent}}a" << QString();
        QTest::newRow("stray end") << "a{{/name}}" << QString();
        QTest::newRow("crossed sections") << "{{#a}}{{#b}}{{/a}}{{/b}}" << QString();
    }

    void templates()
    {
        QFETCH(QString, text);
        QFETCH(QString, expansion);
        CString out = "kept:";
        const int result = processStringTemplatePartInString(out, text, {{"name", "A & {{empty}}"}, {"$part", "<b/>"}, {"empty", ""}}, 4);
        QCOMPARE(result != 0, expansion.isNull());
        // A malformed template has a null expansion, so this also checks that a failure leaves the
        // output as it was.
        QCOMPARE(QString(out), "kept:" + expansion);
    }

    void missingTemplateResourceFails()
    {
        std::string out;
        QVERIFY(processTemplatePart(out, ":/no/such.xmt", {}, 1) != 0);
    }
};

QTEST_MAIN(TestOutput)
#include "tst_output.moc"
