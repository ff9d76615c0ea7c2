#include <tests/support/SampleForm.h>
#include <tests/support/Support.h>

#include <framework/MyDataStream.h>
#include <framework/Numbers.h>

#include <QBuffer>

namespace {

const QJsonObject filled{
    {"fld_amount", 0.1 + 0.2}, {"fld_total", -7},          {"fld_percent", 12.5},
    {"fld_choice", 9},         {"fld_province", -3},       {"fld_tick", true},
    {"fld_text", " é\n"},      {"fld_date", "2025-12-31"}, {"fld_time", "2026-07-04T09:05:07"},
};

QByteArray filledData(unsigned int version = currentDataVersion)
{
    SampleForm form;
    fill(form, filled);
    return stored(form, version);
}

/// Stored data of one field.
QByteArray record(const QByteArray& name, CField::Kind kind, const char* valueInHex)
{
    return QByteArray::fromHex("01000000") + char(name.size()) + name + char(kind) + QByteArray::fromHex(valueInHex);
}

} // namespace

class TestStoredData : public QObject
{
    Q_OBJECT

private slots:
    void keepsEveryValueExactly()
    {
        SampleForm form;
        QVERIFY(load(form, filledData()));
        QCOMPARE(valuesOf(form), filled);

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
        extremes.fld_time = QDateTime({9999, 12, 31}, QTime(23, 59, 59, 999));
        QVERIFY(load(form, stored(extremes)));
        QCOMPARE(valuesOf(form), valuesOf(extremes));
        QCOMPARE(form.fld_time.value, extremes.fld_time.value);
    }

    void leavesOutFieldsOfLaterVersions()
    {
        SampleForm form;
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
        QVERIFY(load(form, record("fld_Amount", CField::Kind::Amount, "000000000000f03f")));
        QCOMPARE(valuesOf(form), blank);

        QVERIFY(load(form, record("fld_day", CField::Kind::Date, "5968250000000000"))); // Julian day 2,451,545
        QCOMPARE(form.fld_time.value, QDateTime({2000, 1, 1}, {0, 0}));

        QByteArray both = filledData() + record("fld_day", CField::Kind::Date, "5968250000000000").sliced(4);
        ++both[0];
        QVERIFY(load(form, both));
        QCOMPARE(valuesOf(form), filled);
    }

    void damageChangesNoField_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("reason"); // empty where the data is cut or garbled, and no field is to blame
        const auto afterSoundFields = [](const QByteArray& damaged) {
            QByteArray data = filledData() + damaged.sliced(4);
            ++data[0];
            return data;
        };
        const auto row = [&](const char* name, const QByteArray& field, CField::Kind kind, const char* valueInHex, const char* reason) {
            QTest::newRow(name) << afterSoundFields(record(field, kind, valueInHex)) << reason;
        };
        row("wrong kind", "fld_amount", CField::Kind::Percent, "0000000000000000", "fld_amount is stored as another kind");
        row("no such kind", "fld_other", CField::Kind{99}, "", "");
        row("not a number", "fld_amount", CField::Kind::Amount, "000000000000f87f", "fld_amount must be less than 1e13 in size");
        row("infinite", "fld_amount", CField::Kind::Amount, "000000000000f07f", "fld_amount must be less than 1e13 in size");
        row("-1e308", "fld_amount", CField::Kind::Amount, "a0c8eb85f3cce1ff", "fld_amount must be less than 1e13 in size");
        row("1e13", "fld_amount", CField::Kind::Amount, "000040e59c30a242", "fld_amount must be less than 1e13 in size");
        row("percentage of -1e13", "fld_percent", CField::Kind::Percent, "000040e59c30a2c2", "fld_percent must be less than 1e13 in size");
        row("huge text", "fld_text", CField::Kind::Text, "f0ffff7f4100", "");
        row("text of 6 for 5", "fld_text", CField::Kind::Text,
            "0c000000"
            "410042004300440045004600",
            "fld_text must be at most 5");
        row("tick of 2", "fld_tick", CField::Kind::Tick, "02000000", "fld_tick must be 0 or 1");
        row("tick of -1", "fld_tick", CField::Kind::Tick, "ffffffff", "fld_tick must be 0 or 1");
        row("no such day", "fld_date", CField::Kind::Date, "ffffffffffffff7f", "");
        row("year 10000", "fld_date", CField::Kind::Date, "2dfe510000000000", "fld_date must be a date");
        row("year -1", "fld_date", CField::Kind::Date, "51441a0000000000", "fld_date must be a date");
        row("date-time in year 10000", "fld_time", CField::Kind::DateTime, "2dfe51000000000000000000", "fld_time must be a date");
        row("former name in year 10000", "fld_day", CField::Kind::Date, "2dfe510000000000", "fld_time must be a date");
        row("time on no date", "fld_time", CField::Kind::DateTime,
            "0000000000000080"
            "e8030000",
            "");
        QTest::newRow("huge count") << filledData().replace(0, 4, "\xff\xff\xff\xff") << "";
    }

    void damageChangesNoField()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, reason);
        SampleForm form;
        const QJsonObject blank = valuesOf(form);
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream stream(&buffer, MyDataStream::Loading);
        form.Serialize(currentDataVersion, {}, stream);
        QCOMPARE_NE(stream.status(), QDataStream::Ok);
        QVERIFY2(reason.isEmpty() ? stream.damage().isEmpty() : stream.damage().startsWith(reason), qPrintable(stream.damage()));
        QCOMPARE(valuesOf(form), blank);
    }

    void survivesAnyCutOrFlippedBit()
    {
        const QByteArray sound = filledData();
        SampleForm form;
        const QJsonObject blank = valuesOf(form);
        for (qsizetype size = 0; size < sound.size(); ++size) {
            QVERIFY(!load(form, sound.first(size)));
            QCOMPARE(valuesOf(form), blank);
        }
        for (qsizetype bit = 0; bit < sound.size() * 8; ++bit) {
            QByteArray flipped = sound;
            flipped[bit / 8] = char(flipped[bit / 8] ^ 1 << bit % 8);
            load(form, flipped);
            QVERIFY(std::isfinite(form.fld_amount + form.fld_percent));
        }
    }

    void newYearResetsOnlyAmountsAndPercentages()
    {
        SampleForm form;
        fill(form, filled);
        form.ChangeToNewYearData(true);
        QJsonObject expected = filled;
        expected["fld_amount"] = expected["fld_total"] = expected["fld_percent"] = QJsonValue(0);
        QCOMPARE(valuesOf(form), expected);
    }
};

QTEST_MAIN(TestStoredData)
#include "tst_storeddata.moc"
