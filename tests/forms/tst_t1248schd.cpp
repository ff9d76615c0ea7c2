/*
 * Checks the residency answer, whose stored number depends on the data version while its number in
 * memory stays the same. Each answer is written and read back under four versions against
 * hand-made bytes, and its effect on filing, messages and the default is checked. The last test
 * makes sure that a load which brings no answer leaves the present one alone.
 */
#include <forms/t1248schd/TaxData_T1248SchD.h>
#include <tests/support/Support.h>

#include <QtEndian>

namespace {

/// The stored data of a schedule whose answer has that number.
QByteArray dataWith(qint32 number)
{
    const qint32 littleEndian = qToLittleEndian(number);
    // The bytes are a four-byte field count of 1, the name's length 9, the name, a kind byte and
    // the number. The number is put in little-endian order first, so the bytes are the same on
    // every machine.
    return QByteArray::fromHex("0100000009") + "fld_17700" + char(CField::Kind::Choice) +
           QByteArray(reinterpret_cast<const char*>(&littleEndian), 4);
}

} // namespace

class TestT1248SchD : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("eligible");
        QTest::addColumn<QList<int>>("numbers"); // in the data versions 0x10000, 0x10230, 0x10231 and 0x10232
        QTest::newRow("unanswered") << -1 << true << QList{-1, -1, -1, -1};
        QTest::newRow("non-resident") << 0 << false << QList{2, 2, 1, 0};
        QTest::newRow("deemed non-resident") << 1 << false << QList{3, 3, 2, 1};
        QTest::newRow("factual resident") << 2 << true << QList{1, 1, 0, 2};
        QTest::newRow("not applicable") << 3 << true << QList{0, 0, 3, 3};
        // A number outside the known answers is stored as it is, but blocks both ways of filing.
        QTest::newRow("unknown") << 4 << false << QList{4, 4, 4, 4};
    }

    void answers()
    {
        QFETCH(int, answer);
        TaxData_T1248SchD form;
        form.fld_17700 = answer;
        QTEST(form.isEligibleForNetFile(), "eligible");
        QTEST(form.isEligibleForEFile(), "eligible");
        QCOMPARE(form.isFactualResident(), answer == 2);
        QCOMPARE(messagesOf(form, 0).join('\n'), answer < 0 ? "Please choose the option of residency type or remove this form" : "");

        QFETCH(QList<int>, numbers);
        for (const unsigned int version : {0x10000, 0x10230, 0x10231, 0x10232}) {
            const QByteArray data = dataWith(numbers.takeFirst());
            QCOMPARE(stored(form, version), data);
            // Storing translates the number just for the output and must leave the form's own
            // answer alone.
            QCOMPARE(form.fld_17700.value, answer);

            TaxData_T1248SchD copy;
            QVERIFY(load(copy, data, version));
            // An unknown 4 comes back as 3, not applicable, from the three earlier data versions;
            // the newest keeps it.
            QCOMPARE(copy.fld_17700.value, answer == 4 && version < 0x10232 ? 3 : answer);
        }

        form.setDefaultOptionIfNotSet();
        // Just the unanswered -1 becomes 3; even the unknown 4 is kept.
        QCOMPARE(form.fld_17700.value, answer < 0 ? 3 : answer);
    }

    void onlyALoadedAnswerIsRenumbered()
    {
        TaxData_T1248SchD form;
        form.fld_17700 = TaxData_T1248SchD::NonResident;
        // One missing byte makes the load fail. In this data version a stored 0 means not
        // applicable, so renumbering the answer already in the form would turn 0 into 3.
        QVERIFY(!load(form, dataWith(1).chopped(1), 0x10230));
        QCOMPARE(form.fld_17700.value, 0);
        QVERIFY(load(form, QByteArray::fromHex("00000000"), 0x10230)); // no field at all
        QCOMPARE(form.fld_17700.value, 0);
    }
};

QTEST_MAIN(TestT1248SchD)
#include "tst_t1248schd.moc"
