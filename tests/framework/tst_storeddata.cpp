/*
 * Checks that a form's fields survive the way to stored bytes and back, and that damaged bytes are
 * refused. Several tests fill a SampleForm, turn it into bytes with stored, load these into a form
 * and compare the two by valuesOf or by storing again. Others use withField to add a handmade
 * record, which reaches names, kinds and values that a form would not write by itself. A refused
 * load has to leave the form as it was, so the tests of damage and of the date range compare with
 * a blank form afterwards. The tests make their own forms and share just the constant values and
 * helpers at the top.
 */
#include <tests/support/SampleForm.h>
#include <tests/support/Support.h>

#include <framework/Dates.h>
#include <framework/MyDataStream.h>
#include <framework/Numbers.h>

#include <QBuffer>

namespace {

// Values that a careless round trip would change: 0.1 + 0.2 is 0.30000000000000004 as a double, so
// a text of few digits would lose its end, and the text starts with a blank, holds a letter
// outside ASCII and ends with a line feed.
const QJsonObject filled{
    {"fld_amount", 0.1 + 0.2}, {"fld_total", -7},          {"fld_percent", 12.5},
    {"fld_choice", 9},         {"fld_province", -3},       {"fld_tick", true},
    {"fld_text", " é\n"},      {"fld_date", "2025-12-31"}, {"fld_time", "2026-07-04T09:05:07"},
};

// A lower version gives the bytes as data of that version, without the fields that came later;
// leavesOutFieldsOfLaterVersions depends on this.
QByteArray filledData(unsigned int version = currentDataVersion)
{
    SampleForm form;
    fill(form, filled);
    return stored(form, version);
}

/// Stored data of one field.
QByteArray record(const QByteArray& name, CField::Kind kind, const char* valueInHex)
{
    // The four zero bytes are the count that stored data begins with, here of no fields, to which
    // withField adds the one record.
    return withField(QByteArray(4, '\0'), name, kind, QByteArray::fromHex(valueInHex));
}

} // namespace

// Qt Test runs the private slots as tests, and runs a slot once for each row that the slot of the
// same name with _data gives. The two names must change together, or the test runs without its
// rows.
class TestStoredData : public QObject
{
    Q_OBJECT

private slots:
    void keepsEveryValueExactly()
    {
        SampleForm form;
        QVERIFY(load(form, filledData()));
        QCOMPARE(valuesOf(form), filled);

        // The form still holds the filled values here, so this load shows that stored blanks
        // replace what a field held.
        SampleForm blank;
        QVERIFY(load(form, stored(blank)));
        QCOMPARE(valuesOf(form), valuesOf(blank));
        QVERIFY(form.fld_date.IsZero() && form.fld_time.value.isNull());

        // What the program itself puts into fields, beyond what a request gives: the clock's milliseconds, and the extremes.
        SampleForm extremes;
        extremes.fld_amount = -(amountLimit - 0.01);
        extremes.fld_percent = 9'999'999'999'999.99;
        extremes.fld_text = QString(5, QChar(0x1F));
        extremes.fld_date = QDate(1, 1, 1);
        extremes.fld_time = wallClock({9999, 12, 31}, QTime(23, 59, 59, 999));
        QVERIFY(load(form, stored(extremes)));
        QCOMPARE(valuesOf(form), valuesOf(extremes));
        // Compared as a date-time too, so that the 999 milliseconds count even where the JSON
        // value would leave them out.
        QCOMPARE(form.fld_time.value, extremes.fld_time.value);
    }

    /// What no entry could be, but calculations and roll-overs make of entries, is stored and loads as it was.
    void keepsWhatTheFormsMake()
    {
        SampleForm made;
        made.fld_amount = 2 * 9e12; // two accepted amounts summed
        made.fld_percent = -1e308;
        made.fld_text = QString(81, u'é'); // two names of 40 joined by a blank, in a field of 5
        made.fld_time = wallClock({2026, 3, 4}, {9, 5, 7});
        made.fld_time.value.setDate({}); // a signature's date dropped, keeping its time
        SampleForm form;
        // Loading must not apply the limits of an entry: the amount of 1.8e13 is past the 1e13
        // that a request has to stay below, and the text is far longer than its field.
        QVERIFY(load(form, stored(made)));
        QCOMPARE(form.fld_amount.value, 18e12);
        QCOMPARE(form.fld_percent.value, -1e308);
        QCOMPARE(form.fld_text.value, QString(81, u'é'));
        // Qt takes any two invalid date-times as equal, so comparing them whole would prove
        // nothing; the missing date and the kept time are checked one by one.
        QVERIFY(form.fld_time.value.date().isNull());
        QCOMPARE(form.fld_time.value.time(), QTime(9, 5, 7));
        QCOMPARE(stored(form), stored(made));
    }

    /// The range of dates is one on every path: what may be entered or requested, what a form may hold, and what a file may.
    void datesKeepOneRange_data()
    {
        QTest::addColumn<bool>("isDateTime");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<bool>("held");
        const QDate first = DateRange::first();
        const QDate last = DateRange::last();
        // "entered" tells whether entryFault accepts the value, and "held" whether existenceFault
        // does and stored data with it loads. A value may be held without being enterable, but no
        // row has it the other way round.
        const auto row = [](const char* name, bool isDateTime, QDate date, QTime time, bool entered, bool held) {
            QTest::newRow(name) << isDateTime << date << time << entered << held;
        };
        row("no date", false, {}, {}, true, true);
        row("first day", false, first, {}, true, true);
        row("last day", false, last, {}, true, true);
        row("day before the first", false, first.addDays(-1), {}, false, false);
        row("day after the last", false, last.addDays(1), {}, false, false);
        row("no date-time", true, {}, {}, true, true);
        // Midnight without a date counts as no date-time, so it may be entered, unlike the 9:05:07
        // of the next row.
        row("no date at midnight", true, {}, {0, 0}, true, true);
        row("a time without its date", true, {}, {9, 5, 7}, false, true); // a signature's date dropped
        row("first moment", true, first, {0, 0}, true, true);
        row("last moment", true, last, {23, 59, 59, 999}, true, true);
        row("last moment before the first day", true, first.addDays(-1), {23, 59, 59, 999}, false, false);
        row("first moment after the last day", true, last.addDays(1), {0, 0}, false, false);
    }

    void datesKeepOneRange()
    {
        QFETCH(bool, isDateTime);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(bool, entered);
        QFETCH(bool, held);
        // Both parts null must give a null QDateTime; a null date with a time goes through
        // wallClock, which keeps the time.
        const QDateTime dateTime = date.isNull() && time.isNull() ? QDateTime() : wallClock(date, time);
        const CField::Kind kind = isDateTime ? CField::Kind::DateTime : CField::Kind::Date;
        const FieldValue value = isDateTime ? FieldValue(dateTime) : FieldValue(date);
        QCOMPARE(entryFault(kind, value, 0).isEmpty(), entered);
        QCOMPARE(existenceFault(kind, value).isEmpty(), held);

        SampleForm made;
        // The field that is not under test stays null, which is within the range, so the load's
        // outcome depends on the other one alone.
        made.fld_date = isDateTime ? QDate() : date;
        made.fld_time = isDateTime ? dateTime : QDateTime();
        SampleForm form;
        SampleForm blank;
        QCOMPARE(load(form, stored(made)), held);
        // Where the load is refused, the form must store the same bytes as one never touched.
        QCOMPARE(stored(form), stored(held ? made : blank));
    }

    /// A roll-over advances dates by years: a date that would leave the range stays, so that the roll-over's form saves.
    void advancingADateKeepsItInTheRange_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("years");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("a year on") << QDate(2025, 6, 15) << 1 << QDate(2026, 6, 15);
        // 2025 has no 29 February, so the date falls back to the 28th and does not move on into
        // March.
        QTest::newRow("from 29 February") << QDate(2024, 2, 29) << 1 << QDate(2025, 2, 28);
        QTest::newRow("to the last day") << QDate(9998, 12, 31) << 1 << QDate(9999, 12, 31);
        QTest::newRow("in the last year") << QDate(9999, 1, 1) << 1 << QDate(9999, 1, 1);
        QTest::newRow("on the last day") << QDate(9999, 12, 31) << 1 << QDate(9999, 12, 31);
        // 9990 + 10 is 10000, one year too far: the date stays whole and is not cut back to the
        // last day of 9999.
        QTest::newRow("past the last year") << QDate(9990, 3, 1) << 10 << QDate(9990, 3, 1);
        QTest::newRow("back from the first year") << QDate(1, 1, 1) << -1 << QDate(1, 1, 1);
        QTest::newRow("no date") << QDate() << 1 << QDate();
    }

    void advancingADateKeepsItInTheRange()
    {
        QFETCH(QDate, date);
        QFETCH(int, years);
        QFETCH(QDate, expected);
        QCOMPARE(DateRange::addYears(date, years), expected);
    }

    void leavesOutFieldsOfLaterVersions()
    {
        SampleForm form;
        // A value that is neither blank nor the stored -7, so that a field left alone can be told
        // from one reset or loaded.
        form.fld_total = 1;
        QVERIFY(load(form, filledData(SampleForm::laterVersion - 1)));
        QCOMPARE(form.fld_total.value, 1);
        QVERIFY(load(form, filledData(SampleForm::laterVersion)));
        QCOMPARE(form.fld_total.value, -7);
    }

    void matchesByNameThenByFormerName()
    {
        SampleForm form;
        const QJsonObject blank = valuesOf(form);
        // Names match by case, so fld_Amount is not fld_amount. A record of an unknown name but a
        // known kind is passed over, and the load still succeeds.
        QVERIFY(load(form, record("fld_Amount", CField::Kind::Amount, "000000000000f03f")));
        QCOMPARE(valuesOf(form), blank);

        // The bytes run from the least significant: 59 68 25 is 0x256859, which is 2,451,545. The
        // record is a Date under the former name of fld_time, a DateTime field, and so becomes
        // midnight of that day.
        QVERIFY(load(form, record("fld_day", CField::Kind::Date, "5968250000000000"))); // Julian day 2,451,545
        QCOMPARE(form.fld_time.value, wallClock({2000, 1, 1}, {0, 0}));

        // With both names in the data, the record under the present name wins, and fld_time keeps
        // the value of filled.
        QVERIFY(load(form, withField(filledData(), "fld_day", CField::Kind::Date, QByteArray::fromHex("5968250000000000"))));
        QCOMPARE(valuesOf(form), filled);
    }

    void damageChangesNoField_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("reason");
        // The bad record joins data that is otherwise sound, so the refusal can come from that
        // record alone. The reason is the beginning of the expected message, not all of it.
        const auto row = [](const char* name, const QByteArray& field, CField::Kind kind, const char* valueInHex, const QString& reason) {
            QTest::newRow(name) << withField(filledData(), field, kind, QByteArray::fromHex(valueInHex)) << reason;
        };
        row("wrong kind", "fld_amount", CField::Kind::Percent, "0000000000000000", "fld_amount is stored as another kind");
        // An unknown name is passed over where its kind is known, but an unknown kind fails the
        // load whatever the name.
        row("no such kind", "fld_other", CField::Kind{99}, "", R"("fld_other" is stored as an unknown kind)");
        row("not a number", "fld_amount", CField::Kind::Amount, "000000000000f87f", "fld_amount must be a finite number");
        row("infinite", "fld_amount", CField::Kind::Amount, "000000000000f07f", "fld_amount must be a finite number");
        row("huge text", "fld_text", CField::Kind::Text, "f0ffff7f4100", "the data ends within fld_text");
        row("tick of 2", "fld_tick", CField::Kind::Tick, "02000000", "fld_tick must be 0 or 1");
        row("tick of -1", "fld_tick", CField::Kind::Tick, "ffffffff", "fld_tick must be 0 or 1");
        row("no such day", "fld_date", CField::Kind::Date, "ffffffffffffff7f",
            "fld_date holds Julian day 9223372036854775807, which is beyond");
        row("year 10000", "fld_date", CField::Kind::Date, "2dfe510000000000", "fld_date must be a date of the years 1 to 9999, or no date");
        row("year -1", "fld_date", CField::Kind::Date, "51441a0000000000", "fld_date must be a date of the years 1 to 9999");
        row("date-time in year 10000", "fld_time", CField::Kind::DateTime, "2dfe51000000000000000000",
            "fld_time must be a date and time of the years 1 to 9999, or none");
        // The message names the field as it is called now, fld_time, though the record bears its
        // former name.
        row("former name in year 10000", "fld_day", CField::Kind::Date, "2dfe510000000000",
            "fld_time must be a date and time of the years");
        // Qt takes these days, but no date-time of them holds a time: it would load as no date.
        row("date-time on Qt's first day", "fld_time", CField::Kind::DateTime, "e106106149ffffffe8030000",
            "fld_time holds Julian day -784350574879, which is beyond every date");
        row("date-time in the year -300,000,000", "fld_time", CField::Kind::DateTime, "3037f47ce6ffffffe8030000",
            "fld_time holds Julian day -109572770000, which is beyond every date");
        // A day has 86,400,000 milliseconds, numbered from 0, so the last one valid is 86,399,999
        // and this is the first past it.
        row("time past the day", "fld_time", CField::Kind::DateTime, "5968250000000000005c2605", "fld_time holds a time of 86400000");
        // Overwrites the leading count, so the data promises far more fields than follow.
        QTest::newRow("huge count") << filledData().replace(0, 4, "\xff\xff\xff\xff") << "the data ends early";
        // A name that no field bears is outside text, quoted in short and with nothing that could end the message, or move or hide
        // its line.
        row("name that clears the screen", QString("\x1b[2J\u202Ex").toUtf8(), CField::Kind{99}, "",
            "\"\\u001b[2J\\u202ex\" is stored as an unknown kind, 99");
        // The size is given because a C string would end at the NUL and leave the name empty.
        row("name with a NUL", QByteArray("\0x", 2), CField::Kind::Date, "ffffffffffffff7f", "\"\\u0000x\" holds Julian day");
        // A long name is quoted by its first 40 and last 16 characters with an ellipsis between,
        // 57 in all.
        row("name of 255 bytes", QByteArray(255, 'n'), CField::Kind::Text, "ffffff",
            "the data ends within \"" + QString(40, u'n') + u'…' + QString(16, u'n') + '"');
    }

    void damageChangesNoField()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, reason);
        SampleForm form;
        const QJsonObject blank = valuesOf(form);
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        // Reads through a stream of its own, since the test needs the stream's status and its
        // damage message.
        MyDataStream stream(&buffer, MyDataStream::Loading);
        form.Serialize(currentDataVersion, {}, stream);
        QCOMPARE_NE(stream.status(), QDataStream::Ok);
        QVERIFY2(stream.damage().startsWith(reason), qPrintable(stream.damage()));
        // The sound records beside the bad one must not reach the form either: a load changes
        // everything or nothing.
        QCOMPARE(valuesOf(form), blank);
    }

    void survivesAnyCutOrFlippedBit()
    {
        const QByteArray sound = filledData();
        SampleForm form;
        const QJsonObject blank = valuesOf(form);
        // Stops one byte short of the whole, which would load. One form serves all sizes, as each
        // refused load must leave it blank.
        for (qsizetype size = 0; size < sound.size(); ++size) {
            QVERIFY(!load(form, sound.first(size)));
            QCOMPARE(valuesOf(form), blank);
        }
        // The load's result is not checked, because a flipped bit may give another valid value,
        // such as a different letter. What must hold is that the load returns and lets in no
        // number that is not finite.
        for (qsizetype bit = 0; bit < sound.size() * 8; ++bit) {
            QByteArray flipped = sound;
            // The shift binds tighter than the exclusive or: bit 13 is in byte 1, where 1 << 5
            // flips the value 32.
            flipped[bit / 8] = char(flipped[bit / 8] ^ 1 << bit % 8);
            load(form, flipped);
            // One check covers both fields, as a NaN or an infinity in either makes the sum
            // non-finite.
            QVERIFY(std::isfinite(form.fld_amount + form.fld_percent));
        }
    }

    void newYearResetsOnlyAmountsAndPercentages()
    {
        SampleForm form;
        fill(form, filled);
        form.ChangeToNewYearData(true);
        // Starting from all the filled values makes the test fail also where the roll-over changes
        // a choice, a tick, a text or a date.
        QJsonObject expected = filled;
        expected["fld_amount"] = expected["fld_total"] = expected["fld_percent"] = QJsonValue(0);
        QCOMPARE(valuesOf(form), expected);
    }
};

QTEST_MAIN(TestStoredData)
#include "tst_storeddata.moc"
