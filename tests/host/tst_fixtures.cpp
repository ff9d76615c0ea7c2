#include <framework/Dates.h>
#include <host/Catalogue.h>
#include <host/FormFile.h>
#include <tests/support/Support.h>

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

const QDir fixtures(QT_TESTCASE_SOURCEDIR "/fixtures");

template <class Value> Value& field(Driver& driver, const char* name)
{
    return valueOf<Value>(*driver.form().findField(name));
}

} // namespace

/// Files that earlier versions saved open as they were saved, and save again as they open.
class TestFixtures : public QObject
{
    Q_OBJECT

private slots:
    void opensAsSavedAndSavesAgain_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& file : fixtures.entryList({"*.orvane"}))
            QTest::newRow(qPrintable(file)) << file.chopped(QString(".orvane").size());
    }

    void opensAsSavedAndSavesAgain()
    {
        QFETCH(QString, name);
        const StoppedClock clock(QDateTime({2026, 12, 29}, {2, 30}));
        QFile expected(fixtures.filePath(name + ".json"));
        QVERIFY(expected.open(QIODevice::ReadOnly));

        const auto driver = loadForm(fixtures.filePath(name + ".orvane")).driver;
        driver->calculate();
        QCOMPARE(valuesOf(driver->form()), QJsonDocument::fromJson(expected.readAll()).object());
        QVERIFY(!driver->file().xml.contains(QChar::ReplacementCharacter)); // what it files splits no character

        if (name.endsWith("before-new-year"))
            driver->startNewYear(); // the state that this version refused to save
        const QTemporaryDir directory;
        const QString again = directory.filePath("again.orvane");
        saveForm(*driver, again);
        const auto reopened = loadForm(again).driver;
        reopened->calculate();
        QCOMPARE(valuesOf(reopened->form()), valuesOf(driver->form()));
        QCOMPARE(reopened->hostValues(), driver->hostValues());
    }

    /// The states that the forms make, as worked out from their roll-over and calculation.
    void holdsWhatTheFormsMade_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("2f5107c") << "2f5107c";
        QTest::newRow("1fef8db") << "1fef8db-before-new-year";
    }

    void holdsWhatTheFormsMade()
    {
        QFETCH(QString, version);
        const auto open = [&version](const char* state) {
            auto driver = loadForm(fixtures.filePath(QString("%1-%2.orvane").arg(state, version))).driver;
            if (version.endsWith("before-new-year"))
                driver->startNewYear();
            else
                driver->calculate();
            return driver;
        };

        // The roll-over clears the signature and its request, and drops the signature's date while it keeps the time.
        const auto t183 = open("t183-signed");
        QCOMPARE(field<int>(*t183, "fld_ws_bESigned"), 0);
        QCOMPARE(field<CString>(*t183, "fld_ws_ESignedReturnReqID"), QString());
        QCOMPARE(field<CString>(*t183, "fld_controlnum"), QString());
        QVERIFY(field<QDateTime>(*t183, "fld_ws_ESignedDate").date().isNull());
        QCOMPARE(field<QDateTime>(*t183, "fld_ws_ESignedDate").time(), QTime(9, 5, 7));

        // A signature before 2011 prints as none and loses its date; RC71 keeps the tick over the year.
        const auto rc71 = open("rc71-signed-2009");
        QCOMPARE(field<int>(*rc71, "fld_ws_bESigned"), 1);
        QVERIFY(field<QDateTime>(*rc71, "fld_ws_ESignedDate").date().isNull());
        QCOMPARE(field<QDateTime>(*rc71, "fld_ws_ESignedDate").time(), QTime(14, 15, 16));
        QCOMPARE(field<CString>(*rc71, "fld_printSignDate"), QString());

        // 40 characters, a blank and 40 more, in a field of 80.
        const auto t1013 = open("t1013-long-names");
        QCOMPARE(field<CString>(*t1013, "fld_PrintName"), QString(39, u'F') + "a " + QString(39, u'L') + "z");

        const QTemporaryDir directory;
        for (Driver* driver : {t183.get(), rc71.get(), t1013.get()}) {
            const QString path = directory.filePath("again.orvane");
            saveForm(*driver, path);
            QCOMPARE(valuesOf(loadForm(path).driver->form()), valuesOf(driver->form()));
        }
    }

    // 1fef8db took a host text as long as a request could hold, longer than the window's panel takes one now.
    void keepsAHostTextOfAnyLength()
    {
        const auto driver = loadForm(fixtures.filePath("t183-long-host-text-1fef8db.orvane")).driver;
        QCOMPARE(driver->hostValues()["m_strExemptEfilerNumber"], QString(40000, u'Q'));
    }
};

QTEST_GUILESS_MAIN(TestFixtures)
#include "tst_fixtures.moc"
