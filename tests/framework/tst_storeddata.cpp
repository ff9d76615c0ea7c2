#include <tests/support/SampleForm.h>
#include <tests/support/Support.h>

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
        blank.fld_text = "longer than the field allows";
        QVERIFY(load(form, stored(blank)));
        QCOMPARE(valuesOf(form), valuesOf(blank));
        QVERIFY(form.fld_date.IsZero() && form.fld_time.value.isNull());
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
        const auto afterSoundFields = [](const QByteArray& damaged) {
            QByteArray data = filledData() + damaged.sliced(4);
            ++data[0];
            return data;
        };
        QTest::newRow("wrong kind") << afterSoundFields(record("fld_amount", CField::Kind::Percent, "0000000000000000"));
        QTest::newRow("no such kind") << afterSoundFields(record("fld_other", CField::Kind{99}, ""));
        QTest::newRow("not a number") << afterSoundFields(record("fld_amount", CField::Kind::Amount, "000000000000f87f"));
        QTest::newRow("infinite") << afterSoundFields(record("fld_amount", CField::Kind::Amount, "000000000000f07f"));
        QTest::newRow("huge text") << afterSoundFields(record("fld_text", CField::Kind::Text, "f0ffff7f4100"));
        QTest::newRow("no such day") << afterSoundFields(record("fld_date", CField::Kind::Date, "ffffffffffffff7f"));
        QTest::newRow("huge count") << filledData().replace(0, 4, "\xff\xff\xff\xff");
    }

    void damageChangesNoField()
    {
        QFETCH(QByteArray, data);
        SampleForm form;
        const QJsonObject blank = valuesOf(form);
        QVERIFY(!load(form, data));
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
