#include <host/Json.h>
#include <tests/support/Support.h>

#include <QJsonArray>

#include <limits>

namespace {

/// `depth` arrays, one within the other.
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

} // namespace

class TestJson : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatJsonHasNot_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char* name, const QByteArray& text, qsizetype offset, const char* reason) {
            QTest::newRow(name) << text << offset << QString(reason);
        };
        // UTF-8 goes wrong at the first byte that cannot continue the shortest form of a character that is not a surrogate.
        row("continuation alone", "[\"\x80\"]", 2, "invalid UTF8 string");
        row("two bytes, overlong", "[\"\xC0\x80\"]", 2, "invalid UTF8 string");
        row("three bytes, overlong", "[\"\xE0\x9F\xBF\"]", 3, "invalid UTF8 string");
        row("four bytes, overlong", "[\"\xF0\x8F\xBF\xBF\"]", 3, "invalid UTF8 string");
        row("surrogate", "[\"\xED\xA0\x80\"]", 3, "invalid UTF8 string");
        row("past U+10FFFF", "[\"\xF4\x90\x80\x80\"]", 3, "invalid UTF8 string");
        row("lead past U+10FFFF", "[\"\xF5\x80\x80\x80\"]", 2, "invalid UTF8 string");
        row("cut by an ASCII byte", "[\"\xE2\x82X\"]", 4, "invalid UTF8 string");
        row("cut by the end", "[\"\xE2\x82", 4, "unterminated string");
        // A number that a double cannot hold, neither as infinity nor as zero, both ways from the edges.
        row("past the largest double", "[1.7976931348623159e308]", 1, "number out of range");
        row("past it by its digits", "[-" + QByteArray(310, '9') + "]", 1, "number out of range");
        row("far past it", "[1e400]", 1, "number out of range");
        row("far past it, negative", "[0, -1e400]", 4, "number out of range");
        row("below the least double", "[2.4703282292062327e-324]", 1, "number out of range");
        row("far below it", "[1e-400]", 1, "number out of range");
        row("far below it by its digits", "[0." + QByteArray(400, '0') + "1]", 1, "number out of range");
        row("too deeply nested", "[" + nested(1024) + "]", 1024, "too deeply nested document");
        row("too deeply nested object", QByteArray(1024, '[') + "{}" + QByteArray(1024, ']'), 1024, "too deeply nested document");
        // A key is told apart by what it reads as, at any depth, and the first key named twice is told first.
        row("key named twice in its escapes", "{\"\xF0\x9F\x98\x80\":1,\"\\ud83d\\ude00\":2}", 10,
            "the key \"\xF0\x9F\x98\x80\" is named twice in one object");
        row("key named twice within", R"([{"a":{"b":1,"b":2}}])", 13, R"(the key "b" is named twice in one object)");
        row("key named twice before one within", R"({"a":1,"a":{"b":1,"b":2}})", 7, R"(the key "a" is named twice in one object)");
        row("key named twice before a fault", R"({"a":1,"a":2 "b"})", 7, R"(the key "a" is named twice in one object)");
        row("key named twice before bad UTF-8", "{\"a\":1,\"a\":\"\xC0\"}", 7, R"(the key "a" is named twice in one object)");
        // A byte-order mark is a character of its key, wherever it stands, raw or escaped.
        row("marked key apart from its plain one", "{\"\xEF\xBB\xBFk\": 1, \"k\": 2, \"x\": tru}", 28, "illegal value");
        row("key marked after an escape apart from its plain one", "{\"\\n\xEF\xBB\xBFk\": 1, \"\\nk\": 2, \"x\": tru}", 32,
            "illegal value");
        row("marked key named twice in its escape", "{\"\xEF\xBB\xBFk\": 1, \"\\ufeffk\": 2}", 12,
            R"(the key "\ufeffk" is named twice in one object)");
        // Escaped and raw, a key past U+FFFF sorts apart from itself by its UTF-16 and its UTF-8, with one from U+E000 between.
        row("key named twice past U+FFFF", "{\"\\ud83d\\ude00\": 1, \"\\ueffa\": 2, \"\xF0\x9F\x98\x80\": 3}", 33,
            "the key \"\xF0\x9F\x98\x80\" is named twice in one object");
    }

    void refusesWhatJsonHasNot()
    {
        QFETCH(QByteArray, text);
        QFETCH(qsizetype, offset);
        QFETCH(QString, reason);
        try {
            readJson(text);
            QFAIL("The text was read.");
        } catch (const JsonFault& fault) {
            QCOMPARE(fault.reason, reason);
            QCOMPARE(fault.offset, offset);
        }
    }

    void readsWhatJsonHas_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QJsonValue>("value");
        const auto row = [](const char* name, const QByteArray& text, const QJsonValue& value) { QTest::newRow(name) << text << value; };
        QJsonValue deepest = QJsonArray();
        for (int depth = 1; depth < 1024; ++depth)
            deepest = QJsonArray{deepest};
        row("as deep as may be", nested(1024), deepest);
        row("the largest double", "[1.7976931348623157e308, -1.7976931348623158e308]",
            QJsonArray{std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()});
        row("the least double", "[4.9e-324, 2.4703282292062328e-324]",
            QJsonArray{std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min()});
        row("a small double by its digits", "[0." + QByteArray(330, '0') + "1e20]", QJsonArray{1e-311});
        row("zero, however small or large", "[0e-400, -0.000e999]", QJsonArray{0, 0});
        row("integers and doubles", "[9223372036854775807, -9223372036854775808, 9223372036854775808, 1.0, 1.5]",
            QJsonArray{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), 0x1p63, 1, 1.5});
        row("a value that is no object", "\"x\"", "x");
        // A byte-order mark may come before the document; within a string, it is a character as any other, at its start too.
        row("byte-order marks", "\xEF\xBB\xBF[\"\xEF\xBB\xBFx\", \"x\xEF\xBB\xBF\"]",
            QJsonArray{QStringLiteral("\uFEFFx"), QStringLiteral("x\uFEFF")});
        row("marked key", "{\"\xEF\xBB\xBFk\": 1, \"k\": 2}", QJsonObject{{QStringLiteral("\uFEFFk"), 1}, {"k", 2}});
        // An escaped surrogate without its partner stands for itself, apart from any other.
        row("surrogates alone", R"({"\ud800": ["\udc00x"], "\ufffd": 2, "\ud801": 3})",
            QJsonObject{{QString(QChar(0xD800)), QJsonArray{QString(QChar(0xDC00)) + 'x'}},
                        {QString(QChar(0xFFFD)), 2},
                        {QString(QChar(0xD801)), 3}});
    }

    void readsWhatJsonHas()
    {
        QFETCH(QByteArray, text);
        QFETCH(QJsonValue, value);
        try {
            QCOMPARE(readJson(text), value);
        } catch (const JsonFault& fault) {
            QFAIL(qPrintable(QString("refused at byte %1: %2").arg(fault.offset).arg(fault.reason)));
        }
    }
};

QTEST_MAIN(TestJson)
#include "tst_json.moc"
