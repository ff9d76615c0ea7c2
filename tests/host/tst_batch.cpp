// Runs the real program.

#include <host/Catalogue.h>
#include <host/FormFile.h>
#include <host/HostError.h>
#include <tests/support/Support.h>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Run
{
    int status;
    QByteArray output;
    QString errors;

    QJsonObject result() const { return QJsonDocument::fromJson(output).object(); }
};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
}

} // namespace

class TestBatch : public QObject
{
    Q_OBJECT

    QTemporaryDir directory;

    /// Runs the host without a display, in the test's directory, after the shell commands `setUp`.
    Run run(const QStringList& arguments, const QByteArray& input = {}, const QString& setUp = {})
    {
        QProcess process;
        process.setWorkingDirectory(directory.path());
        const QString script = "unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; export LC_ALL=C; " + setUp + R"( exec "$0" "$@")";
        process.start("sh", QStringList{"-c", script, HOST_PROGRAM} + arguments);
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(120'000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

private slots:
    void initTestCase()
    {
        const Run saved =
            run({"--batch", "-", "--save", "t1212.orvane"}, R"({"form": "t1212", "fields": {"fld_1": 900, "fld_65210": 400}})");
        QCOMPARE(saved.status, 0);

        QByteArray newer = contentOf(directory.filePath("t1212.orvane")).chopped(32);
        ++newer[8];
        write(directory.filePath("newer.orvane"), newer + QCryptographicHash::hash(newer, QCryptographicHash::Sha256));
        write(directory.filePath("letter.txt"), "Dear Sir");
    }

    void tellsOfItself()
    {
        QVERIFY(run({"--list"}).output.contains("t5004\tT5004 Claim for Tax Shelter Loss or Deduction\n"));
        QVERIFY(run({"--help"}).output.contains("--new-year"));
        QVERIFY(run({"--version"}).output.startsWith("orvane-host 1."));
    }

    void withoutADisplayPointsToTheBatchMode()
    {
#ifdef Q_OS_MACOS
        QSKIP("There is always a display.");
#endif
        const Run window = run({});
        QCOMPARE(window.status, 2);
        QVERIFY(window.errors.contains("no display") && window.errors.contains("--batch REQUEST"));
    }

    void loadsAppliesAndRollsOver()
    {
        const Run rolled =
            run({"--batch", "-", "--load", "t1212.orvane", "--new-year"}, R"({"form": "t1212", "fields": {"fld_65210": 100}})");
        const QJsonObject expected{
            {"form", "t1212"},
            {"fields", QJsonObject{{"fld_1", 800}, {"fld_65210", 0}, {"fld_65220", 800}}},
            {"messages", QJsonArray()},
            {"netfile", "65210=0\n65220=800\n"},
            {"xml", ""},
            {"filer", QJsonValue::Null},
        };
        QCOMPARE(rolled.result(), expected);
        QCOMPARE(rolled.status, 0);
        QCOMPARE(rolled.errors, "");
    }

    void messagesGiveStatus1AndHostValuesOutliveTheYear()
    {
        const Run young = run({"--batch", "-", "--save", "sch15.orvane"},
                              R"({"form": "sch15", "fields": {"fld_68930": true}, "host": {"m_taxpayerAge": 17}})");
        QCOMPARE(young.status, 1);
        QCOMPARE(young.result()["messages"].toArray().size(), 1);
        QVERIFY(young.result()["netfile"].toString().startsWith("68930=1\n"));

        const QStringList again{"--batch", "-", "--load", "sch15.orvane", "--save", "sch15.orvane", "--new-year"};
        QCOMPARE(run(again, R"({"form": "sch15", "host": {"m_taxpayerAge": 18}})").status, 0);
        QCOMPARE(run(again, R"({"form": "sch15"})").status, 0);
    }

    void everyExampleSurvivesItsFile_data()
    {
        QTest::addColumn<QString>("form");
        for (const CatalogueEntry& entry : catalogue())
            QTest::newRow(entry.name) << entry.name;
    }

    void everyExampleSurvivesItsFile()
    {
        QFETCH(QString, form);
        const Run first = run({"--batch", EXAMPLES_DIRECTORY "/" + form + ".json", "--save", "example.orvane"});
        QVERIFY2(first.status == 0, first.errors.toUtf8() + first.output);
        if (const QString xml = first.result()["xml"].toString(); !xml.isEmpty())
            xmlTexts(xml, {});
        QCOMPARE(QFile::permissions(directory.filePath("example.orvane")) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        const Run second = run({"--batch", "-", "--load", "example.orvane"}, QJsonDocument(QJsonObject{{"form", form}}).toJson());
        QCOMPARE(second.result()["fields"], first.result()["fields"]);
        QCOMPARE(second.result()["netfile"], first.result()["netfile"]);
    }

    void badInputChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("culprit");
        const auto row = [](const char* name, const QByteArray& request, const char* culprit, const QStringList& options = {}) {
            QTest::newRow(name) << request << options << culprit;
        };
        const auto fields = [](const char* members) { return R"({"form": "t5004", "fields": {)" + QByteArray(members) + "}}"; };

        row("malformed JSON", "{\"form\": ", "malformed JSON");
        row("not an object", "[]", "object");
        row("no form", "{}", "form");
        row("unknown form", R"({"form": "t4"})", "t4");
        row("unknown key", R"({"form": "t5004", "feilds": {}})", "feilds");
        row("fields not an object", R"({"form": "t5004", "fields": []})", "fields");
        row("unknown host value", R"({"form": "t5004", "host": {"m_age": 3}})", "m_age");
        row("unknown field", fields(R"("fld_Name": "A")"), "fld_Name");
        row("a name of two lines", fields(R"("fld\nx": 1)"), "fld x");
        row("text for an amount", fields(R"("fld_amount_1": "12")"), "fld_amount_1");
        row("amount for a text", fields(R"("fld_id": 12)"), "fld_id");
        row("null for an amount", fields(R"("fld_amount_1": null)"), "fld_amount_1");
        row("number for a tick", R"({"form": "sch15", "fields": {"fld_68930": 1}})", "fld_68930");
        row("fraction for an integer", R"({"form": "sch15", "host": {"m_taxpayerAge": 31.5}})", "m_taxpayerAge");
        row("impossible time", R"({"form": "t183", "fields": {"fld_ws_ESignedDate": "2026-03-04T25:00:00"}})", "fld_ws_ESignedDate");
        row("impossible date", fields(R"("fld_date_1": "2025-02-29")"), "fld_date_1");
        row("empty date", fields(R"("fld_date_1": "")"), "fld_date_1");
        row("huge amount", fields(R"("fld_amount_1": -1e13)"), "fld_amount_1");
        row("long text", fields(R"("fld_tsID_1": "1234567")"), "fld_tsID_1");
        row("another form's file", fields(""), "t1212.orvane", {"--load", "t1212.orvane"});
        row("missing file", fields(""), "gone.orvane", {"--load", "gone.orvane"});
        row("foreign file", fields(""), "letter.txt: it is not", {"--load", "letter.txt"});
        row("newer file", fields(""), "newer.orvane: it was saved by a newer", {"--load", "newer.orvane"});
        row("failed save", fields(""), "nowhere/a.orvane", {"--save", "nowhere/a.orvane"});
        row("unknown option", fields(""), "print", {"--print"});
    }

    void badInputChangesNothing()
    {
        QFETCH(QByteArray, request);
        QFETCH(QStringList, options);
        QFETCH(QString, culprit);
        const QByteArray before = contentOf(directory.filePath("t1212.orvane"));
        const Run refused = run(QStringList{"--batch", "-", "--save", "t1212.orvane"} + options, request);
        QCOMPARE(refused.status, 2);
        QCOMPARE(refused.output, "");
        QVERIFY2(refused.errors.contains(culprit) && refused.errors.count('\n') == 1, qPrintable(refused.errors));
        QCOMPARE(contentOf(directory.filePath("t1212.orvane")), before);
    }

    void saveThatRunsOutOfRoomLeavesTheOldFile()
    {
        const QByteArray before = contentOf(directory.filePath("t1212.orvane"));
        const Run full = run({"--batch", "-", "--save", "t1212.orvane"}, R"({"form": "t5004"})", "trap '' XFSZ; ulimit -f 1;");
        QCOMPARE(full.status, 2);
        QCOMPARE(contentOf(directory.filePath("t1212.orvane")), before);
    }

    void anyCutOrFlippedBitIsRefused()
    {
        const QByteArray sound = contentOf(directory.filePath("t1212.orvane"));
        const QString path = directory.filePath("damaged.orvane");
        for (qsizetype size = 0; size < sound.size(); ++size) {
            write(path, sound.first(size));
            QVERIFY_THROWS_EXCEPTION(HostError, loadForm(path));
        }
        for (qsizetype bit = 0; bit < sound.size() * 8; ++bit) {
            QByteArray flipped = sound;
            flipped[bit / 8] = char(flipped[bit / 8] ^ 1 << bit % 8);
            write(path, flipped);
            QVERIFY_THROWS_EXCEPTION(HostError, loadForm(path));
        }
    }
};

QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
