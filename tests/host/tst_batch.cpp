// Runs the real program.

#include <framework/MyDataStream.h>
#include <framework/Numbers.h>
#include <host/Catalogue.h>
#include <host/FormFile.h>
#include <host/HostError.h>
#include <tests/support/Support.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#ifdef __linux__
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <thread>

namespace {

struct Run
{
    int status; ///< the exit status, or -1 for a run that a signal stopped or that never ended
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

/// What a save of the form writes, saved at the path, which is free again afterwards.
QByteArray savedBytes(Driver& driver, const QString& path)
{
    saveForm(driver, path);
    const QByteArray saved = contentOf(path);
    QFile::remove(path);
    return saved;
}

/// Ids that no user has, for saves by a user who is not root: the saver, another user, a third, and a group that the saver may be a
/// member of.
constexpr uid_t theSaver = 61001;
constexpr uid_t anotherUser = 61002;
constexpr uid_t aThirdUser = 61003;
constexpr gid_t aSharedGroup = 61500;

/// Whether every fsync of this thread, and of those that it starts, fails from now on with EIO, as on a failing disk.
bool everySyncFails()
{
#ifdef __linux__
    sock_filter failingSyncs[]{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{std::size(failingSyncs), failingSyncs};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
#else
    return false;
#endif
}

/// The group of a file that is saved over: its owner's own, a group that the saver is a member of, or one that it is not.
enum class FileGroup { TheOwners, ASaversGroup, NotTheSavers };

/// A program's own handler for a stop signal: none, one that exits with 42, or one that returns.
enum OwnHandler { NoHandler, ExitingHandler, ReturningHandler };

/// Works in the folder while it lives.
struct InFolder
{
    explicit InFolder(const QString& folder) { QDir::setCurrent(folder); }
    ~InFolder() { QDir::setCurrent(former); }
    Q_DISABLE_COPY_MOVE(InFolder)

    const QString former = QDir::currentPath();
};

/// Every entry under the folder by its path there, and what it holds: a link's target, or a file's content.
QMap<QString, QByteArray> entriesOf(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator entry(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entry.hasNext()) {
        const QFileInfo info(entry.next());
        entries[QDir(folder).relativeFilePath(info.filePath())] = info.isSymLink() ? "link to " + QFile::encodeName(info.symLinkTarget())
                                                                  : info.isDir()   ? "folder"
                                                                                   : contentOf(info.filePath());
    }
    return entries;
}

/// The files that initTestCase writes with one value that no form could make, and what each is refused for.
const std::pair<const char*, const char*> damagedFiles[]{
    {"amount", "fld_FundMax_1 must be a finite number"},
    {"tick", "fld_Amended must be 0 or 1"},
    {"date", "fld_date must be a date of the years 1 to 9999"},
    {"host value", "m_bFilingStatusEditable must be true or false"},
    {"unknown host value", "unknown host value \"m_nothing\""},
    {"host value named twice", "the host's values are malformed JSON at byte 32: the key \"m_bFilingStatusEditable\" is named twice"},
    {"host values not JSON", "the host's values are malformed JSON at byte 25: unescaped control character U+0009"},
};

/// The files that initTestCase writes with a field of no kind under a name from outside, and how the reason quotes that name.
const struct
{
    const char* file;
    QByteArray storedName;
    QString quoted;
} strangelyNamedFiles[]{
    {"moving", QString("\x1b[2J\u202Ex").toUtf8(), "\"\\u001b[2J\\u202ex\""},
    {"cut short", QByteArray("\0x", 2), "\"\\u0000x\""},
    {"long", QByteArray(250, 'n'), '"' + QString(40, u'n') + u'…' + QString(16, u'n') + '"'},
};

/// A request that gives every field of the form the value at an edge of what a request may hold, and the host's texts at their
/// longest: amounts just under 1e13, every tick, a choice of 1, texts at their longest (a masked one with all the digits that its
/// mask holds), the last date, and a date-time that Toronto's clocks skip.
QJsonObject requestAtTheEdge(const CatalogueEntry& entry)
{
    const auto driver = entry.create();
    QJsonObject fields;
    for (CField* field : driver->form().fields()) {
        const Value value(*field);
        QJsonValue json;
        switch (field->kind()) {
        case CField::Kind::Amount:
        case CField::Kind::Percent: json = std::nextafter(amountLimit, 0.0); break;
        case CField::Kind::Choice: json = 1; break;
        case CField::Kind::Tick: json = true; break;
        case CField::Kind::Text:
            json = value.inputMask().isEmpty() ? longestText(value.maxLength())
                                               : QString("9876543210").repeated(2).left(value.inputMask().count(u'0'));
            break;
        case CField::Kind::Date: json = "9999-12-31"; break;
        case CField::Kind::DateTime: json = "2025-03-09T02:30:00"; break;
        }
        fields[QString::fromStdString(field->name)] = json;
    }
    QJsonObject host = driver->hostValues();
    for (const QString& key : host.keys()) {
        if (host[key].isString())
            host[key] = longestText(hostTextLimit);
    }
    return {{"form", entry.name}, {"fields", fields}, {"host", host}};
}

/// The result without the local time at which T1013's document number was made: its digits after the identifier, before "666".
QJsonObject withoutTheMoment(QJsonObject result)
{
    static const QRegularExpression moment("(<tris:UniqueDocumentNumber>.{9})[0-9]{13}");
    result["xml"] = result["xml"].toString().replace(moment, "\\1");
    return result;
}

} // namespace

class TestBatch : public QObject
{
    Q_OBJECT

    QTemporaryDir directory;

    /// Starts the host without a display, in the test's directory, after the shell commands `setUp`. The host has the process's id.
    void start(QProcess& process, const QStringList& arguments, const QString& setUp = {})
    {
        process.setWorkingDirectory(directory.path());
        const QString script = "unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; export LC_ALL=C; " + setUp + R"( exec "$0" "$@")";
        process.start("sh", QStringList{"-c", script, HOST_PROGRAM} + arguments);
    }

    Run run(const QStringList& arguments, const QByteArray& input = {}, const QString& setUp = {})
    {
        QProcess process;
        start(process, arguments, setUp);
        process.write(input);
        process.closeWriteChannel();
        const bool ended = process.waitForFinished(120000);
        return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    /// The shell's words that run what follows them as `user`, a member of the shared group where `shared` says, and of no other.
    static QString asUser(uid_t user, bool shared = false)
    {
        return QString("setpriv --reuid=%1 --regid=%1 %2 ")
            .arg(user)
            .arg(shared ? QString("--groups=%1").arg(aSharedGroup) : "--clear-groups");
    }

    bool anotherUserRunsTheProgram() { return run({"--version"}, {}, "exec " + asUser(theSaver) + R"("$0" "$@";)").status == 0; }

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
        write(directory.filePath("big.orvane"), "ORVN" + QByteArray(5000000, 'x'));

        // Each file has one value that no form could make, and all else as a new form has it.
        const auto damaged = [this](const char* name, const std::function<void(CTaxData_Form&)>& spoil,
                                    const QByteArray& hostValues = "{}") {
            const auto driver = findForm("t1135")->create();
            spoil(driver->form());
            write(directory.filePath(QString("damaged.%1.orvane").arg(name)),
                  sealed(driver->form().formNumber(), stored(driver->form()), hostValues));
        };
        damaged("amount", [](CTaxData_Form& form) { valueOf<double>(*form.findField("fld_FundMax_1")) = -qInf(); });
        damaged("tick", [](CTaxData_Form& form) { valueOf<int>(*form.findField("fld_Amended")) = 2; });
        damaged("date", [](CTaxData_Form& form) { valueOf<QDate>(*form.findField("fld_date")) = QDate(10000, 1, 1); });
        damaged(
            "host value", [](CTaxData_Form&) {}, R"({"m_bFilingStatusEditable":2})");
        damaged(
            "unknown host value", [](CTaxData_Form&) {}, R"({"m_nothing":1})");
        damaged(
            "host value named twice", [](CTaxData_Form&) {}, R"({"m_bFilingStatusEditable":true,"m_bFilingStatusEditable":false})");
        damaged(
            "host values not JSON", [](CTaxData_Form&) {}, "{\"m_bFilingStatusEditable\t\":true}");
        const auto t1212 = findForm("t1212")->create();
        write(directory.filePath("cut.orvane"), sealed(t1212->form().formNumber(), stored(t1212->form()).first(2)));
        for (const auto& [file, storedName, quoted] : strangelyNamedFiles) {
            const auto driver = findForm("t1212")->create();
            write(directory.filePath(QString("%1.orvane").arg(file)),
                  sealed(driver->form().formNumber(), withField(stored(driver->form()), storedName, CField::Kind{99})));
        }
        const InFolder inDirectory(directory.path()); // where the socket's name is short enough to bind
        QVERIFY(makeSocket("socket"));
        QVERIFY(QDir(directory.path()).mkdir("folder"));
    }

    void tellsOfItself()
    {
        QVERIFY(run({"--list"}).output.contains("t5004\tT5004 Claim for Tax Shelter Loss or Deduction\n"));
        const QByteArray help = run({"--help"}).output;
        QVERIFY(help.startsWith("Usage: orvane-host [options] [FORM or FILE]\n"));
        QVERIFY(help.contains("--new-year") && help.simplified().contains("may hold at most 1 MB"));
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

        // A window started from a desktop may have no terminal: it needs none of the standard streams, and goes on without them.
        const Run streamless = run({}, {}, "exec <&- >&-;");
        QCOMPARE(streamless.errors, window.errors);
    }

    // A stream closed as the program starts would give its number to the next file that opens, such as Qt's event descriptor, which
    // would then take the result. A run that reads or prints says at once which is closed, and reads and saves nothing.
    void aClosedStreamIsToldAtOnce_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("told");
        const QStringList batch{"--batch", "-", "--save", "closed.orvane"};
        QTest::newRow("input") << "<&-" << batch << "orvane-host: standard input is closed\n";
        QTest::newRow("output") << ">&-" << batch << "orvane-host: standard output is closed\n";
        QTest::newRow("error, which tells nothing") << "2>&-" << batch << "";
        QTest::newRow("input and output") << "<&- >&-" << batch << "orvane-host: standard input and standard output are closed\n";
        QTest::newRow("output of the list") << ">&-" << QStringList{"--list"} << "orvane-host: standard output is closed\n";
    }

    void aClosedStreamIsToldAtOnce()
    {
        QFETCH(QString, closing);
        QFETCH(QStringList, arguments);
        const Run refused = run(arguments, R"({"form": "t1212"})", "exec " + closing + ";");
        QCOMPARE(refused.status, 2);
        QCOMPARE(refused.output, "");
        QTEST(refused.errors, "told");
        QVERIFY(!QFile::exists(directory.filePath("closed.orvane")));
    }

    // The window goes on without the streams, each open on /dev/null: else the descriptors that Qt opens first take their numbers, as
    // the display's connection does under X, which Qt's messages for standard error then break before the window shows.
    void aWindowWithoutStreamsKeepsTheirNumbersOnDevNull()
    {
        if (!QFileInfo::exists("/proc/self/fd"))
            QSKIP("This system shows no process's descriptors.");
        QProcess process;
        start(process, {"t1212"}, "export QT_QPA_PLATFORM=offscreen; exec <&- >&- 2>&-;");
        QVERIFY(process.waitForStarted());
        const auto linked = [&process](const QString& entry) {
            std::error_code gone;
            const auto target =
                std::filesystem::read_symlink(QString("/proc/%1/%2").arg(process.processId()).arg(entry).toStdString(), gone);
            return gone ? QString() : QString::fromStdString(target.string());
        };
        const QString program = QFileInfo(HOST_PROGRAM).canonicalFilePath();
        QStringList streams;
        const QDeadlineTimer deadline(60000);
        for (bool started = false; !(started && !streams.contains(QString())) && !deadline.hasExpired(); QThread::msleep(10)) {
            started = linked("exe") == program; // and no longer the shell that starts it
            streams.clear();
            for (const int number : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
                streams << linked(QString("fd/%1").arg(number));
        }
        process.kill();
        process.waitForFinished();
        QCOMPARE(streams, QStringList(3, "/dev/null"));
    }

    void loadsAppliesAndRollsOver()
    {
        const Run rolled = run({"--batch", "-", "--load", "t1212.orvane", "--new-year"}, R"({"fields": {"fld_65210": 100}})");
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

    void everyFormAtTheEdgeSavesAndOpensInAnyZone_data()
    {
        everyExampleSurvivesItsFile_data();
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

    /// What a request at the edges becomes after a roll-over is saved in one time zone, opens in another as it was, and saves alike.
    void everyFormAtTheEdgeSavesAndOpensInAnyZone()
    {
        QFETCH(QString, form);
        const QByteArray request = QJsonDocument(requestAtTheEdge(*findForm(form))).toJson(QJsonDocument::Compact);
        const Run saved = run({"--batch", "-", "--new-year", "--save", "edge.orvane"}, request, "export TZ=UTC;");
        QVERIFY2(saved.status < 2, qPrintable(saved.errors));
        const Run opened = run({"--batch", "-", "--load", "edge.orvane", "--save", "again.orvane"},
                               QJsonDocument(QJsonObject{{"form", form}}).toJson(), "export TZ=America/Toronto;");
        QVERIFY2(opened.status < 2, qPrintable(opened.errors));
        QCOMPARE(opened.result()["fields"], saved.result()["fields"]);
        QVERIFY(contentOf(directory.filePath("again.orvane")) == contentOf(directory.filePath("edge.orvane")));

        // Taken in Toronto as in UTC, but for the local time at which a document number is made.
        const Run inUtc = run({"--batch", "-"}, request, "export TZ=UTC;");
        const Run inToronto = run({"--batch", "-"}, request, "export TZ=America/Toronto;");
        QVERIFY2(inToronto.status < 2, qPrintable(inToronto.errors));
        QCOMPARE(inToronto.status, inUtc.status);
        QCOMPARE(withoutTheMoment(inToronto.result()), withoutTheMoment(inUtc.result()));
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
        // What a lenient reader lets by: a key named twice at any level, however it is written, an escape that JSON has not, a raw
        // control, a number cut short at its point.
        row("form named twice", R"({"form": "t1212", "form": "sch12"})", R"(at byte 18: the key "form" is named twice in one object)");
        row("field named twice", R"({"form": "t1212", "fields": {"fld_1": "x", "fld_1": 5}})",
            R"(at byte 43: the key "fld_1" is named twice in one object)");
        row("host value named twice", R"({"form": "sch15", "host": {"m_taxpayerAge": 31, "m_taxpayerAge": 32}})",
            R"(at byte 48: the key "m_taxpayerAge" is named twice)");
        row("key named twice after an object", R"({"fields": {"fld_1": 900}, "form": "t1212", "fields": {}})",
            R"(at byte 44: the key "fields" is named twice)");
        row("key named twice before a fault in its value", R"({"fields": {}, "form": "t1212", "fields": {"fld_1" 1}})",
            R"(at byte 32: the key "fields" is named twice)");
        row("key named twice without its colon", R"({"form": "t1212", "form" "sch12"})", R"(at byte 18: the key "form" is named twice)");
        row("key named twice by its escapes", R"({"form": "t1212", "\u0066orm": "sch12"})", R"(at byte 18: the key "form" is named twice)");
        row("key of the request in its fields", R"({"form": "t1212", "fields": {"form": 1}})", R"(unknown field "form" in the form t1212)");
        row("escape that JSON has not", R"({"form": "\x74"})", "malformed JSON in standard input at byte 11: invalid escape sequence");
        row("number without a digit after its point", R"({"form": "t1212", "fields": {"fld_1": 1.}})", "at byte 40: illegal number");
        row("number without a digit before its point", R"({"form": "t1212", "fields": {"fld_1": -.5}})", "at byte 39: illegal number");
        row("raw tab in a text", "{\"form\": \"t12\t12\"}", "at byte 13: unescaped control character U+0009");
        // The first fault of the text is told, at its own byte.
        row("key without its colon", R"({"a" 1})", "malformed JSON in standard input at byte 5: missing name separator");
        row("member without its comma before a control", "{\"a\":1 \"\x01\"}", "at byte 7: missing value separator");
        row("word that goes wrong at its end", R"({"form": tru})", "malformed JSON in standard input at byte 12: illegal value");
        row("word that no value begins with", R"({"form": True})", "malformed JSON in standard input at byte 9: illegal value");
        row("member without its value", R"({"form": })", "malformed JSON in standard input at byte 9: illegal value");
        row("comma without its member", R"({"form": "t1212",, "x": 1})", "malformed JSON in standard input at byte 17: missing key");
        row("key that is no text", R"({1: 2})", "malformed JSON in standard input at byte 1: missing key");
        row("raw control in a key", "{\"form\": \"t1212\", \"fields\": {\"fld\x01\": 1}}",
            "malformed JSON in standard input at byte 33: unescaped control character U+0001");
        row("not an object", "[]", "object");
        row("a value, but not an object", "null", "the request in standard input must be a JSON object");
        row("no form", "{}", "form");
        row("unknown form", R"({"form": "t4"})", "t4");
        row("unknown key", R"({"form": "t5004", "feilds": {}})", "feilds");
        row("fields not an object", R"({"form": "t5004", "fields": []})", "fields");
        row("unknown host value", R"({"form": "t5004", "host": {"m_age": 3}})", "m_age");
        row("unknown field", fields(R"("fld_Name": "A")"), "fld_Name");
        row("a name of two lines", fields(R"("fld\nx": 1)"), R"(fld\nx)");
        row("a name with a NUL", fields(R"("fld\u0000x": 1)"), R"(unknown field "fld\u0000x" in the form t5004)");
        row("a name with a backslash", fields(R"("fld\\nx": 1)"), R"(unknown field "fld\\nx" in the form t5004)");
        row("a name with a quote", fields(R"("fld\u0022x": 1)"), "unknown field \"fld\\\"x\" in the form t5004");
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
        row("answer that no button gives", R"({"form": "t1248schd", "fields": {"fld_17700": 99}})",
            "fld_17700 must be -1 for no answer, or an integer from 0 to 3");
        row("province past the list", R"({"form": "t1044", "fields": {"fld_province": 14}})",
            "fld_province must be an integer from 0 to 13");
        row("no province at all", R"({"form": "t1044", "fields": {"fld_province": -1}})", "fld_province must be an integer from 0 to 13");
        row("supplied province past the list", R"({"form": "t1172", "host": {"m_iProv": 99}})", "m_iProv must be an integer from 0 to 13");
        row("supplied province before the list", R"({"form": "t1172", "host": {"m_iProv": -2}})",
            "m_iProv must be an integer from 0 to 13");
        row("age below 0", R"({"form": "sch15", "host": {"m_taxpayerAge": -1}})", "m_taxpayerAge must be an integer from 0 to 150");
        row("sequence past three digits", R"({"form": "t183", "host": {"m_nDCNSequence": 1000}})",
            "m_nDCNSequence must be an integer from 0 to 999");
        row("letter in an account", R"({"form": "t185", "fields": {"fld_pad_acct": "5O17734"}})",
            R"(fld_pad_acct: "5O17734" was not taken: it holds "O")");
        row("letters for a phone", R"({"form": "t1044", "fields": {"fld_phone": "abc"}})", R"(fld_phone: "abc" was not taken)");
        row("long SIN", R"({"form": "t1135", "fields": {"fld_SIN": "046 454 2861"}})",
            "fld_SIN: \"046 454 2861\" was not taken: it has 10 digits, and the line holds 9");
        row("another form's file", fields(""), "t1212.orvane", {"--load", "t1212.orvane"});
        row("missing file", fields(""), "gone.orvane", {"--load", "gone.orvane"});
        row("foreign file", fields(""), "letter.txt: it is not", {"--load", "letter.txt"});
        row("newer file", fields(""), "newer.orvane: it was saved by a newer", {"--load", "newer.orvane"});
        row("file cut short", R"({"form": "t1212"})", "cannot open cut.orvane: it is damaged: the data ends early",
            {"--load", "cut.orvane"});
        row("failed save", fields(""), "nowhere/a.orvane", {"--save", "nowhere/a.orvane"});
        row("save that fails as the file takes its place", fields(""), "File name too long", {"--save", QString(256, u'n')});
        row("form not a name with a file", R"({"form": 1212})", "\"form\" must be the name of a form", {"--load", "t1212.orvane"});
        row("empty request path", "", "the path for --batch is empty: it names no file", {"--batch", ""});
        row("empty load path", fields(""), "the path for --load is empty: it names no file", {"--load", ""});
        row("empty save path", fields(""), "the path for --save is empty: it names no file", {"--save", ""});
        row("empty save path given with =", fields(""), "the path for --save is empty", {"--save="});
        row("unknown option", fields(""), "print", {"--print"});
        // Qt's sentence is not quoted whole: the culprit is, and a sentence that names only an option of ours stands as it is.
        row("unknown options, one with a backslash", fields(""), R"(orvane-host: unknown options "a\\b", "c")", {"--a\\b", "-c"});
        row("option without its value", fields(""), "orvane-host: Missing value after '--load'.", {"--load"});
        row("request of 2 MB", QByteArray(2000000, ' '), "cannot read standard input: it is larger than 1 MB");
        row("endless request", "", "cannot read /dev/zero: it is larger than 1 MB", {"--batch", "/dev/zero"});
        row("endless file", fields(""), "/dev/zero", {"--load", "/dev/zero"});
        row("file of 5 MB", fields(""), "big.orvane: it is larger than 4 MB", {"--load", "big.orvane"});
        // What gives nothing to read is told by its kind (a pipe or a device is read: see aLoadReadsAPipeHoweverLateItsWriter).
        row("socket", fields(""), "cannot open socket: it is not an ordinary file", {"--load", "socket"});
        row("folder", fields(""), "cannot open folder: it is not an ordinary file", {"--load", "folder"});
        row("socket for the request", "", "cannot read socket: it is not an ordinary file", {"--batch", "socket"});
        for (const auto& [name, fault] : damagedFiles) {
            const QString file = QString("damaged.%1.orvane").arg(name);
            row(name, R"({"form": "t1135"})", qPrintable(file + ": it is damaged: " + fault), {"--load", file});
        }
        for (const auto& [file, storedName, quoted] : strangelyNamedFiles) {
            const QString path = QString("%1.orvane").arg(file);
            row(file, R"({"form": "t1212"})", qPrintable(path + ": it is damaged: " + quoted + " is stored as an unknown kind, 99"),
                {"--load", path});
        }
    }

    void badInputChangesNothing()
    {
        QFETCH(QByteArray, request);
        QFETCH(QStringList, options);
        QFETCH(QString, culprit);
        const QByteArray before = contentOf(directory.filePath("t1212.orvane"));
        const QMap<QString, QByteArray> entries = entriesOf(directory.path());
        const Run refused = run(QStringList{"--batch", "-", "--save", "t1212.orvane"} + options, request);
        QCOMPARE(refused.status, 2);
        QCOMPARE(refused.output, "");
        QVERIFY2(refused.errors.contains(culprit) && refused.errors.count('\n') == 1, qPrintable(refused.errors));
        QCOMPARE(contentOf(directory.filePath("t1212.orvane")), before);
        QCOMPARE(entriesOf(directory.path()), entries);
    }

    // A load in batch reads a pipe as a Unix tool reads its input, however late its writer: a named pipe, and one that a | or the
    // shell's <(…) gives, named /dev/fd/N.
    void aLoadReadsAPipeHoweverLateItsWriter_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("load");
        QTest::newRow("named pipe") << "rm -f late; mkfifo late; { sleep 1; cat t1212.orvane >late; } &"
                                    << "late";
        QTest::newRow("pipe") << "{ sleep 1; cat t1212.orvane; } |"
                              << "/dev/stdin";
    }

    void aLoadReadsAPipeHoweverLateItsWriter()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, load);
        write(directory.filePath("t1212.json"), R"({"form": "t1212"})");
        const Run loaded = run({"--batch", "t1212.json", "--load", load}, {}, setUp);
        QFile::remove(directory.filePath("late")); // which the other tests would wait on
        QFile::remove(directory.filePath("t1212.json"));
        QVERIFY2(loaded.status == 0 || loaded.status == 1, qPrintable(loaded.errors));
        QCOMPARE(QJsonDocument::fromJson(loaded.output)["fields"]["fld_1"].toInt(), 900);
    }

    // A window that is named a pipe that nobody writes refuses it at once, by its kind (tst_window reads the box), rather than wait
    // in its open for a writer: it goes on to its event loop, where the box waits for an answer. So it does where a pipe takes the
    // file's place between its look at the file and its open, and it reads nothing from that pipe.
    void aWindowWaitsForNoPipe_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QByteArray>("held"); ///< what the pipe holds as the window opens it
        const QString swapped = QString("export PIPE_IN_PLACE_OF=form.orvane LD_PRELOAD=%1 "
                                        "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0;")
                                    .arg(PIPE_IN_ITS_PLACE);
        QTest::newRow("a pipe") << "unwritten" << QString() << QByteArray();
        QTest::newRow("a pipe in the file's place") << "form.orvane" << swapped << QByteArray();
        QTest::newRow("a pipe that holds bytes, in the file's place")
            << "form.orvane" << swapped + " export PIPE_HOLDS=ORVN;" << QByteArray("ORVN");
    }

    void aWindowWaitsForNoPipe()
    {
        QFETCH(QString, path);
        QFETCH(QString, setUp);
        QFETCH(QByteArray, held);
        if (!QFileInfo::exists("/proc/self/wchan"))
            QSKIP("This system shows not where a process waits.");
        const QByteArray name = QFile::encodeName(directory.filePath(path));
        if (setUp.isEmpty())
            QVERIFY(::mkfifo(name.constData(), S_IRUSR | S_IWUSR) == 0);
        else
            QVERIFY(QFile::copy(directory.filePath("t1212.orvane"), directory.filePath(path)));
        QProcess process;
        start(process, {path}, "export QT_QPA_PLATFORM=offscreen; " + setUp);
        QVERIFY(process.waitForStarted());
        QByteArray waitsIn;
        const QDeadlineTimer deadline(60000);
        for (; !waitsIn.contains("poll") && process.state() == QProcess::Running && !deadline.hasExpired(); QThread::msleep(10))
            waitsIn = contentOf(QString("/proc/%1/wchan").arg(process.processId()));
        struct stat status = {};
        const bool isPipe = ::stat(name.constData(), &status) == 0 && S_ISFIFO(status.st_mode);
        QByteArray left(held.size() + 1, 0); // what the pipe holds still, while the window keeps its writer
        if (const int pipe = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); pipe >= 0) {
            left.resize(std::max<qsizetype>(0, ::read(pipe, left.data(), left.size())));
            ::close(pipe);
        }
        process.kill();
        process.waitForFinished();
        QFile::remove(directory.filePath(path)); // which the other tests would wait on
        QVERIFY2(waitsIn.contains("poll"), waitsIn.constData());
        QVERIFY(isPipe);
        QCOMPARE(left, held);
    }

    // A path is used as the bytes that it is, UTF-8 also in the C locale, and U+FFFD in it is text like any other. A path that is not
    // UTF-8 would name another file: it is refused before anything is read or written.
    void aPathIsItsBytesOrRefused()
    {
        const QString replaced = QString::fromUtf8("a\uFFFDb");
        const Run saved = run(QStringList{"--batch", "-", "--save", replaced}, R"({"form": "t1212", "fields": {"fld_1": 900}})");
        QCOMPARE(saved.status, 0);
        const Run opened = run(QStringList{"--batch", "-", "--load", replaced}, R"({"form": "t1212"})");
        QCOMPARE(QJsonDocument::fromJson(opened.output)["fields"]["fld_1"].toInt(), 900);
        const QStringList files = QDir(directory.path()).entryList(QDir::Files);
        QVERIFY(files.contains(replaced));
        const QByteArray before = contentOf(directory.filePath(replaced));

        for (const char* arguments : {R"x(--batch "$(printf 'a\377b')")x", R"x(--batch - --load "$(printf 'a\377b')")x",
                                      R"x(--batch - --save "$(printf 'a\233b')")x", R"x(--batch - "--save=$(printf 'a\233b')")x",
                                      R"x(--batch - --load "$(printf 'a\355\240\200b')" --save out.orvane)x"}) {
            const Run refused = run({}, R"({"form": "t1212"})", QString("set -- %1;").arg(arguments));
            QCOMPARE(refused.status, 2);
            QCOMPARE(refused.output, "");
            QVERIFY2(refused.errors.startsWith("orvane-host: the argument \"") && refused.errors.contains("a\uFFFD") &&
                         refused.errors.contains("is not UTF-8 text") && refused.errors.count('\n') == 1,
                     qPrintable(refused.errors));
        }
        QCOMPARE(QDir(directory.path()).entryList(QDir::Files), files);
        QCOMPARE(contentOf(directory.filePath(replaced)), before);

        // Qt takes none of the arguments for its own, so that none is left out of those judged, in the batch and the window alike.
        const std::pair<const char*, const char*> qtOptions[]{{"-qmljsdebugger=port:1", "qmljsdebugger"},
                                                              {"-platform offscreen", "platform"},
                                                              {"-style fusion", "style"},
                                                              {"-reverse", "reverse"}};
        for (const auto& [option, name] : qtOptions) {
            for (const char* rest : {R"x(--batch - --save "$(printf 'a\377b')")x", R"x("$(printf 'a\377b')")x"}) {
                const Run refused = run({}, R"({"form": "t1212"})", QString("set -- %1 %2;").arg(option, rest));
                QCOMPARE(refused.status, 2);
                QCOMPARE(refused.output, "");
                QCOMPARE(refused.errors, QString("orvane-host: unknown option \"%1\"\n").arg(name));
            }
        }
        QCOMPARE(QDir(directory.path()).entryList(QDir::Files), files);

        // An empty path names no file: the window refuses it at once, as the batch does (see badInputChangesNothing).
        const Run empty = run({""});
        QCOMPARE(empty.status, 2);
        QCOMPARE(empty.errors, "orvane-host: the path for FORM or FILE is empty: it names no file\n");
    }

    // Each escape of JSON stands for its character, in a text as in a name.
    void everyEscapeOfJsonIsRead()
    {
        const Run run = this->run({"--batch", "-"}, "{\"form\": \"t1044\", \"fields\": {\"fld_org_\\u006eame\": "
                                                    "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\"}}");
        QVERIFY2(run.status < 2, qPrintable(run.errors));
        QCOMPARE(run.result()["fields"].toObject()["fld_org_name"].toString(), QString::fromUtf8("\"\\/\b\f\n\r\t\u00e9\U0001F600"));
    }

    // Qt's parser drops a raw byte-order mark that begins a string. A text or a name keeps it, in a request and in a file: a mark and
    // "Q9087" is not the e-filer number that T183 exempts from its checks, and a field's name that begins with one names no field.
    void aByteOrderMarkInAStringIsKept()
    {
        const auto t183 = [](const QString& exempt) {
            return QJsonDocument(QJsonObject{{"form", "t183"},
                                             {"fields", QJsonObject{{"fld_efilenum", "Q9087"}}},
                                             {"host", QJsonObject{{"m_strExemptEfilerNumber", exempt}}}})
                .toJson();
        };
        QCOMPARE(run({"--batch", "-"}, t183("Q9087")).status, 0);
        const Run marked = run({"--batch", "-", "--save", "mark.orvane"}, t183(QChar(0xFEFF) + QString("Q9087")));
        QCOMPARE(marked.status, 1);
        QCOMPARE(run({"--batch", "-", "--load", "mark.orvane"}, R"({"form": "t183"})").output, marked.output);

        const Run name = run({"--batch", "-"}, "{\"form\": \"t183\", \"fields\": {\"\xEF\xBB\xBF"
                                               "fld_fn\": 1}}");
        QCOMPARE(name.errors, "orvane-host: unknown field \"\\ufefffld_fn\" in the form t183\n");

        // A mark outside a string, or after a backslash, is malformed JSON, and an error's place counts the bytes as given.
        for (const char* request : {"{\"form\": \"t183\",\xEF\xBB\xBF \"fields\": {}}", "{\"form\": \"t183\\\xEF\xBB\xBF\"}"})
            QVERIFY2(run({"--batch", "-"}, request).errors.startsWith("orvane-host: malformed JSON"), request);
        const Run plain = run({"--batch", "-"}, "{\"fields\": {\"fld_fn\": 1,,}}");
        const Run twoMarks = run({"--batch", "-"}, "{\"fields\": {\"\xEF\xBB\xBF\xEF\xBB\xBF"
                                                   "fld_fn\": 1,,}}");
        static const QRegularExpression place("at byte ([0-9]+):");
        QCOMPARE(place.match(twoMarks.errors).captured(1).toInt(), place.match(plain.errors).captured(1).toInt() + 6);
    }

    // As if pasted into its edit: the separators fall away, and the mask's own are there.
    void maskedEntriesAreStoredAsTheirEditsStoreThem_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        const auto row = [](const char* form, const char* field, const char* given, const char* stored) {
            QTest::addRow("%s %s \"%s\"", form, field, given) << form << field << given << stored;
        };
        row("t1135", "fld_SIN", "046 454 286", "046454286");
        row("t1044", "fld_phone", "+1 613.555.0142", "(613)-5550142");
        row("rc59", "fld_RepPhone", "", "()-");
        row("t185", "fld_pad_acct", " 5017734", "5017734");
    }

    void maskedEntriesAreStoredAsTheirEditsStoreThem()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, given);
        const QJsonObject request{{"form", form}, {"fields", QJsonObject{{field, given}}}};
        const Run run = this->run({"--batch", "-"}, QJsonDocument(request).toJson());
        QVERIFY2(run.status != 2, qPrintable(run.errors));
        QTEST(run.result()["fields"][field].toString(), "stored");
        if (form == "t1135")
            QCOMPARE(xmlTexts(run.result()["xml"].toString(), "ccms:SocialInsuranceNumber"), QStringList{"046454286"});
    }

    void messagesQuoteInShort()
    {
        const QString name = "fld_" + QString(500000, u'x') +
                             "\t\x01"
                             "end";
        const QJsonObject requests[]{
            {{"form", name}},
            {{"form", "t5004"}, {"fields", QJsonObject{{name, 1}}}},
            {{"form", "t5004"}, {"host", QJsonObject{{name, 1}}}},
        };
        for (const QJsonObject& request : requests) {
            const Run refused = run({"--batch", "-"}, QJsonDocument(request).toJson());
            QCOMPARE(refused.status, 2);
            QVERIFY2(refused.errors.size() < 200 && refused.errors.count('\n') == 1, qPrintable(refused.errors.left(300)));
            QVERIFY2(refused.errors.contains("\"fld_xxxx") && refused.errors.contains("xxx\\t\\u0001end\""), qPrintable(refused.errors));
        }
        const Run longPath = run({"--batch", QString(100000, u'p')});
        QVERIFY2(longPath.status == 2 && longPath.errors.size() < 200, qPrintable(longPath.errors.left(300)));

        // A cut keeps whole characters, and a character that could reorder or hide the line is written as JSON escapes it.
        const QString emoji = QString::fromUtf8("\U0001F600");
        const struct
        {
            QString form;
            QString shown;
        } cases[]{
            {QString(39, u'a') + emoji + QString(30, u'b') + emoji + QString(15, u'c'), QString(39, u'a') + u'…' + QString(15, u'c')},
            {QString(10, u'a') + emoji + QString(50, u'b') + emoji + QString(14, u'c'),
             QString(10, u'a') + emoji + QString(28, u'b') + u'…' + emoji + QString(14, u'c')},
            {QString::fromUtf8("t5004\u202Ecod.exe"), "t5004\\u202ecod.exe"},
            {QString::fromUtf8("t\u200Bx\u2066y"), "t\\u200bx\\u2066y"},
            {QString::fromUtf8("t\u2028x\u2029y"), "t\\u2028x\\u2029y"}, // which would break the line
        };
        for (const auto& [form, expected] : cases) {
            const Run refused = run({"--batch", "-"}, QJsonDocument(QJsonObject{{"form", form}}).toJson());
            QCOMPARE(refused.errors, "orvane-host: unknown form \"" + expected + "\"\n");
        }
        QCOMPARE(HostError(QString::fromUtf8("cut\0short", 9)).message(), "cut\\u0000short");

        // A quote is short as it shows: of a name and a path of 85 U+202E, six escapes and two. The path is quoted, as it shows escaped.
        const QString reversing(85, QChar(0x202E));
        const auto driver = findForm("t1212")->create();
        write(directory.filePath(reversing),
              sealed(driver->form().formNumber(), withField(stored(driver->form()), reversing.toUtf8(), CField::Kind{99})));
        const QString inShort = QString("\\u202e").repeated(6) + u'…' + QString("\\u202e").repeated(2);
        QCOMPARE(run(QStringList{"--batch", "-", "--load", reversing}, R"({"form": "t1212"})").errors,
                 "orvane-host: cannot open \"" + inShort + "\": it is damaged: \"" + inShort + "\" is stored as an unknown kind, 99\n");
    }

    // A message names a file as it was given, blanks and all, and quotes the name where it would read otherwise: with a blank at
    // either end, a colon followed by a blank, a backslash, a quote or a character that is shown escaped. In the quote, a backslash and a
    // quote are escaped as JSON escapes them, so that a line feed and a backslash followed by n read apart.
    void messagesNameAFileAsGiven_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("named");
        const auto row = [](const char* name, const char* given, const char* named) {
            QTest::newRow(name) << QString(given) << QString(named);
        };
        row("plain", "plain.orvane", "plain.orvane");
        row("two blanks within", "a  b", "a  b");
        row("a blank first", " lead", "\" lead\"");
        row("a blank last", "trail ", "\"trail \"");
        row("a line feed", "a\nb", R"("a\nb")");
        row("a backslash and n", "a\\nb", R"("a\\nb")");
        row("a quote", "a\"b", "\"a\\\"b\"");
        row("a colon and a blank", "a: b", "\"a: b\"");
    }

    void messagesNameAFileAsGiven()
    {
        QFETCH(QString, name);
        QFETCH(QString, named);
        QCOMPARE(run({"--batch", name}).errors, "orvane-host: cannot read " + named + ": No such file or directory\n");
        QCOMPARE(run({"--batch", "-", "--load", name}, R"({"form": "t1212"})").errors,
                 "orvane-host: cannot open " + named + ": No such file or directory\n");

        QVERIFY(QFile::copy(directory.filePath("t1212.orvane"), directory.filePath(name)));
        QCOMPARE(run({"--batch", "-", "--load", name}, R"({"form": "t5004"})").errors,
                 "orvane-host: " + named + " holds the form t1212, not t5004\n");
        QVERIFY(QFile::remove(directory.filePath(name)));

        QVERIFY(QDir(directory.path()).mkdir(name));
        QCOMPARE(run({"--batch", "-", "--save", name}, R"({"form": "t1212"})").errors,
                 "orvane-host: cannot save " + named + ": it is not an ordinary file\n");
        QVERIFY(QDir(directory.path()).rmdir(name));
    }

    // A save replaces an ordinary file alone. The names of the standard streams and of a descriptor in /proc are links whose text
    // names no file where they lead to a pipe, a socket or a file deleted since: such a save is refused by what is there.
    void aNameThatLeadsToNoOrdinaryFileIsRefused_data()
    {
        QTest::addColumn<QString>("setUp"); ///< where $socket is a descriptor on a socket
        QTest::addColumn<QString>("path");
        QTest::newRow("a device") << QString() << "/dev/null";
        QTest::newRow("standard output into a pipe") << QString() << "/dev/stdout";
        QTest::newRow("standard input from a pipe") << QString() << "/dev/stdin";
        QTest::newRow("standard error into a pipe") << QString() << "/dev/stderr";
        QTest::newRow("standard output into a socket") << "exec >&$socket;"
                                                       << "/dev/stdout";
        QTest::newRow("a descriptor on a file deleted since") << "exec 3>deleted.orvane && rm deleted.orvane;"
                                                              << "/proc/self/fd/3";
        // A descriptor's file, whose place a save would take from under the program that has it open: here, its own output.
        QTest::newRow("standard output into a file") << "exec >>t1212.orvane;"
                                                     << "/dev/stdout";
        QTest::newRow("a descriptor on a file") << "exec 3>>t1212.orvane;"
                                                << "/proc/self/fd/3";
        // Where a look cannot tell a link for a descriptor's, the kernel's way through it still leads to another file than its text
        // names, here a file that is named as that text.
        QTest::newRow("a descriptor on a file deleted since, whose link is not told for one")
            << "exec 3>deleted.orvane && rm deleted.orvane && exec env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq "
               "-o /dev/null -e trace=statfs -e inject=statfs:error=EIO \"$0\" \"$@\";"
            << "/proc/self/fd/3";
    }

    void aNameThatLeadsToNoOrdinaryFileIsRefused()
    {
        if (!QFileInfo::exists("/proc/self/fd"))
            QSKIP("This system shows no process's descriptors.");
        QFETCH(QString, setUp);
        QFETCH(QString, path);
        if (setUp.contains("strace") && QStandardPaths::findExecutable("strace").isEmpty())
            QSKIP("strace, which makes the look at a link's folder fail, is not installed.");
        write(directory.filePath("deleted.orvane (deleted)"), "named as the link's text");
        const auto removed = qScopeGuard([this] { QFile::remove(directory.filePath("deleted.orvane (deleted)")); });
        int socket[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, socket), 0); // whose descriptors the program is given
        const QMap<QString, QByteArray> before = entriesOf(directory.path());
        const Run refused = run({"--batch", "-", "--save", path}, R"({"form": "t1212"})", QString("socket=%1;").arg(socket[0]) + setUp);
        ::close(socket[0]);
        ::close(socket[1]);
        QCOMPARE(refused.errors, "orvane-host: cannot save " + path + ": it is not an ordinary file\n");
        QCOMPARE(refused.status, 2);
        QCOMPARE(refused.output, "");
        QCOMPARE(entriesOf(directory.path()), before);
    }

    void resultThatCannotBePrintedSavesNothing()
    {
        const QByteArray before = contentOf(directory.filePath("t1212.orvane"));
        const QStringList files = QDir(directory.path()).entryList(QDir::Files | QDir::Hidden);
        // A full device, and a pipe whose reader has gone: one that opened it and left at once.
        const std::pair<const char*, const char*> outputs[]{
            {"exec >/dev/full;", "No space left on device"},
            {"rm -f gone && mkfifo gone && { sh -c 'exec <gone' & } && exec >gone && wait && rm gone;", "Broken pipe"},
        };
        for (const auto& [output, reason] : outputs) {
            for (const char* path : {"t1212.orvane", "unprinted.orvane"}) {
                const Run unprinted = run({"--batch", "-", "--save", path}, R"({"form": "t1212"})", output);
                QCOMPARE(unprinted.status, 2);
                QVERIFY2(unprinted.errors.contains(QString("standard output: ") + reason) && unprinted.errors.count('\n') == 1,
                         qPrintable(unprinted.errors));
            }
        }
        QCOMPARE(contentOf(directory.filePath("t1212.orvane")), before);
        QCOMPARE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden), files);
    }

    // A look at the file that fails, as one on a network may, tells nothing of it: whichever look fails, a run whose result cannot be
    // printed leaves the old file as it was, and nothing beside it.
    void aFailedLookAtTheFileLosesNothing()
    {
        if (QStandardPaths::findExecutable("strace").isEmpty())
            QSKIP("strace, which makes a look fail, is not installed.");
        QVERIFY(QDir().mkpath(directory.filePath("looked")));
        write(directory.filePath("looked/form.orvane"), "old");
        const QMap<QString, QByteArray> before = entriesOf(directory.filePath("looked"));
        for (int look = 1; look <= 6; ++look) {
            // The leak sanitizer cannot run under strace.
            const QString failing = QString("exec >/dev/full; ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 exec strace -f "
                                            "-qq -o /dev/null -P looked/form.orvane -e trace=%%stat -e inject=%%stat:error=EIO:when=%1 "
                                            "\"$0\" \"$@\";")
                                        .arg(look);
            const Run unprinted = run({"--batch", "-", "--save", "looked/form.orvane"}, R"({"form": "t1212"})", failing);
            QVERIFY2(unprinted.status == 2, qPrintable(QString("look %1: %2").arg(look).arg(unprinted.errors)));
            QCOMPARE(entriesOf(directory.filePath("looked")), before);
        }
    }

    // Once the file is in place, its folder is synced before the result is out, so that a save that said it is done outlives a power
    // cut. A file system that cannot sync a folder saves all the same; a sync that fails fails the save, and the folder is as it was.
    void theFolderIsSyncedOnceTheFileIsInPlace_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("existed");
        QTest::addColumn<QString>("fault");     ///< what the folder's sync gives, where it fails
        QTest::addColumn<QStringList>("calls"); ///< those that strace shows on the folder or the file, by their results: not a plain
                                                ///< rename, which it shows by the name that goes
        QTest::addColumn<QString>("errors");    ///< the save's refusal, or none where it saves
        QTest::newRow("synced") << "synced" << true << QString() << QStringList{"rename 0", "fsync 0"} << QString();
        QTest::newRow("a folder that cannot be synced")
            << "unsyncable" << true << "EINVAL" << QStringList{"rename 0", "fsync -1"} << QString();
        QTest::newRow("a failed sync") << "unsynced" << true << "EIO" << QStringList{"rename 0", "fsync -1"} << "Input/output error";
        QTest::newRow("a failed sync of a new file")
            << "unsynced new" << false << "EIO" << QStringList{"fsync -1", "unlink 0"} << "Input/output error";
    }

    void theFolderIsSyncedOnceTheFileIsInPlace()
    {
        QFETCH(QString, folder);
        QFETCH(bool, existed);
        QFETCH(QString, fault);
        QFETCH(QStringList, calls);
        QFETCH(QString, errors);
        if (QStandardPaths::findExecutable("strace").isEmpty())
            QSKIP("strace, which shows the sync and makes it fail, is not installed.");
        QVERIFY(QDir(directory.path()).mkdir(folder));
        // The whole path, as strace matches it, and as the program then names it in its calls.
        const QString place = QDir(directory.path()).canonicalPath() + '/' + folder;
        const QString path = place + "/form.orvane";
        if (existed)
            write(path, "old");
        QMap<QString, QByteArray> expected = entriesOf(place);
        // The leak sanitizer cannot run under strace.
        const QString traced = QString("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 exec strace -f -qq -o '%1.trace' "
                                       "-P '%1' -P '%2' -e trace=fsync,/^rename,/^unlink %3 \"$0\" \"$@\";")
                                   .arg(place, path, fault.isEmpty() ? QString() : "-e inject=fsync:error=" + fault);
        const Run saved = run({"--batch", "-", "--save", path}, R"({"form": "t1212"})", traced);
        if (errors.isEmpty())
            QCOMPARE(saved.errors, "");
        else // which names the path in short
            QVERIFY2(saved.errors.startsWith("orvane-host: cannot save ") && saved.errors.endsWith(": " + errors + '\n') &&
                         saved.errors.count('\n') == 1,
                     qPrintable(saved.errors));
        QCOMPARE(saved.status, errors.isEmpty() ? 0 : 2);
        QCOMPARE(saved.output.isEmpty(), !errors.isEmpty());
        static const QRegularExpression call(R"(^[0-9]+ +(rename|unlink|fsync)\w*\(.*\) += (-?[0-9]+))",
                                             QRegularExpression::MultilineOption);
        QStringList made;
        for (const QRegularExpressionMatch& match : call.globalMatch(contentOf(place + ".trace")))
            made << match.captured(1) + ' ' + match.captured(2);
        QCOMPARE(made, calls);
        if (errors.isEmpty()) {
            QCOMPARE(run({"--batch", "-", "--save", folder + ".orvane"}, R"({"form": "t1212"})").status, 0);
            expected["form.orvane"] = contentOf(directory.filePath(folder + ".orvane"));
        }
        QCOMPARE(entriesOf(place), expected);
    }

    // The window's save passes nothing to run once the file is in place: where the folder's sync fails, as on NFS or a failing disk,
    // the old file is back all the same, as it kept its second name until the sync. Every fsync fails once the new file is written.
    void theWindowsSavePutsTheOldFileBackWhereTheSyncFails()
    {
#ifndef __linux__
        QSKIP("Only Linux filters a program's system calls as this test does.");
#endif
        const QTemporaryDir folder;
        const QString path = folder.filePath("form.orvane");
        write(path, "old");
        const auto driver = findForm("t1212")->create();
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                PendingSave save(*driver, path);
                if (!everySyncFails())
                    std::_Exit(5);
                save.commit();
            } catch (const HostError& error) {
                std::_Exit(error.message().endsWith(": Input/output error") ? 0 : 3);
            }
            std::_Exit(4);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(status)));
        QCOMPARE(entriesOf(folder.path()), (QMap<QString, QByteArray>{{"form.orvane", "old"}}));
    }

    // A save through a link writes the file that the link leads to, through a link to a link, each target read from its own folder;
    // the links stay. A run that fails leaves the folder as it was: the links, and the file they lead to as it was or not there.
    void aSaveThroughALinkKeepsTheLink()
    {
        QCOMPARE(run({"--batch", "-", "--save", "unlinked.orvane"}, R"({"form": "t1212"})").status, 0);
        const QByteArray saved = contentOf(directory.filePath("unlinked.orvane"));
        const struct
        {
            const char* folder;
            std::vector<std::pair<std::string, std::string>> links; ///< a link's path in the folder, and its target
            QString place;                                          ///< the file that the links lead to, in the folder
            bool placeExists;
        } cases[]{
            {"linked to none", {{"link.orvane", "target.orvane"}}, "target.orvane", false},
            {"linked to a file", {{"link.orvane", "target.orvane"}}, "target.orvane", true},
            {"linked to a link to none",
             {{"link.orvane", "inner/hop.orvane"}, {"inner/hop.orvane", "../target.orvane"}},
             "target.orvane",
             false},
        };
        for (const auto& [name, links, place, placeExists] : cases) {
            const QString folder = directory.filePath(name);
            QVERIFY(QDir().mkpath(folder + "/inner"));
            for (const auto& [link, target] : links)
                std::filesystem::create_symlink(target, QFile::encodeName(folder + '/' + QString::fromStdString(link)).toStdString());
            if (placeExists)
                write(folder + '/' + place, "old");
            const QMap<QString, QByteArray> before = entriesOf(folder);
            const QStringList arguments{"--batch", "-", "--save", QString(name) + "/link.orvane"};

            const Run unprinted = run(arguments, R"({"form": "t1212"})", "exec >/dev/full;");
            QVERIFY2(unprinted.status == 2 && unprinted.errors.contains("No space left on device"), qPrintable(unprinted.errors));
            QCOMPARE(entriesOf(folder), before);

            QCOMPARE(run(arguments, R"({"form": "t1212"})").status, 0);
            QMap<QString, QByteArray> after = before;
            after[place] = saved;
            QCOMPARE(entriesOf(folder), after);
        }
    }

    void aChainOfLinksIsFollowedAsFarAsLinuxFollowsOne_data()
    {
        QTest::addColumn<int>("links");   ///< from the path given, each to the next
        QTest::addColumn<bool>("looped"); ///< the last leads back to the first, or else to the file
        QTest::addColumn<bool>("saves");
        QTest::newRow("a loop") << 2 << true << false;
        QTest::newRow("a chain of 41") << 41 << false << false;
        QTest::newRow("a chain of 40") << 40 << false << true;
    }

    // Linux follows 40 links in a row, and so does a save: past them it is refused with its reason, and the folder stays as it was.
    void aChainOfLinksIsFollowedAsFarAsLinuxFollowsOne()
    {
        QFETCH(int, links);
        QFETCH(bool, looped);
        QFETCH(bool, saves);
        const QString folder = QString("links, ") + QTest::currentDataTag();
        QVERIFY(QDir(directory.path()).mkdir(folder));
        const auto link = [](int at) { return QString("link%1.orvane").arg(at); };
        for (int at = 0; at < links; ++at) {
            const QString target = at + 1 < links ? link(at + 1) : looped ? link(0) : "form.orvane";
            std::filesystem::create_symlink(QFile::encodeName(target).toStdString(),
                                            QFile::encodeName(directory.filePath(folder + '/' + link(at))).toStdString());
        }
        QMap<QString, QByteArray> expected = entriesOf(directory.filePath(folder)); // and the file saved where it saves
        const Run saved = run({"--batch", "-", "--save", folder + '/' + link(0)}, R"({"form": "t1212"})");
        if (saves) {
            QCOMPARE(saved.status, 0);
            QCOMPARE(run({"--batch", "-", "--save", folder + ".orvane"}, R"({"form": "t1212"})").status, 0);
            expected["form.orvane"] = contentOf(directory.filePath(folder + ".orvane"));
        } else {
            QCOMPARE(saved.status, 2);
            QVERIFY2(saved.errors.endsWith(": Too many levels of symbolic links\n") && saved.errors.count('\n') == 1,
                     qPrintable(saved.errors));
        }
        QCOMPARE(entriesOf(directory.filePath(folder)), expected);
    }

    // A run stopped while its result waits on a pipe that no one reads (a pager quit with Ctrl+C, a job ended) never gave its result,
    // so the old file goes back and no copy stays, or the new file goes; the exit status still tells the signal.
    void aStoppedRunLeavesTheFolderAsItWas()
    {
        // Far more than a pipe holds.
        write(directory.filePath("edge.json"), QJsonDocument(requestAtTheEdge(*findForm("t1135"))).toJson());
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            for (const bool existed : {true, false}) {
                const QString folder = directory.filePath(QString("stopped by %1%2").arg(signal).arg(existed ? " over a file" : ""));
                QVERIFY(QDir().mkpath(folder));
                const QString path = folder + "/form.orvane";
                if (existed)
                    write(path, "old");
                const QMap<QString, QByteArray> before = entriesOf(folder);

                QProcess process;
                start(process, {"--batch", "edge.json", "--save", path}, "ulimit -c 0;"); // Ctrl+\\ writes no core
                const QDeadlineTimer deadline(60000);
                while (contentOf(path) == before.value("form.orvane") && !deadline.hasExpired())
                    QThread::msleep(10);
                QVERIFY2(!deadline.hasExpired(), "the new file never took the old one's place");
                ::kill(static_cast<pid_t>(process.processId()), signal);
                QVERIFY(process.waitForFinished(60000));
                QCOMPARE(process.exitStatus(), QProcess::CrashExit);
                QCOMPARE(process.exitCode(), signal);
                QCOMPARE(entriesOf(folder), before);
            }
        }
    }

    // A hangup that the caller ignores, as nohup has it, stays ignored while the run saves: one that comes while the result waits on
    // its pipe keeps the save, and the run ends as one that no signal came to.
    void anIgnoredHangupKeepsTheSave()
    {
        write(directory.filePath("edge.json"), QJsonDocument(requestAtTheEdge(*findForm("t1135"))).toJson()); // far more than a pipe holds
        const Run unsignalled = run({"--batch", "edge.json", "--save", "unsignalled.orvane"});
        const QString path = directory.filePath("hung up.orvane");
        write(path, "old");
        QProcess process;
        start(process, {"--batch", "edge.json", "--save", path}, "trap '' HUP;");
        const QDeadlineTimer deadline(60000);
        while (contentOf(path) == "old" && !deadline.hasExpired())
            QThread::msleep(10);
        QVERIFY2(!deadline.hasExpired(), "the new file never took the old one's place");
        ::kill(static_cast<pid_t>(process.processId()), SIGHUP);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.readAllStandardError(), "");
        QCOMPARE(process.exitCode(), unsignalled.status);
        QCOMPARE(process.readAllStandardOutput(), unsignalled.output);
        QCOMPARE(contentOf(path), contentOf(directory.filePath("unsignalled.orvane")));
    }

    // A program with threads besides the one that saves, as the window has: a stop signal waits for the save wherever the kernel sends
    // it, then ends the program as it would have, after it has put the old file back if it came while the result was on its way. Where
    // the program's own handler returns, a commit that the signal took back says so, and the program's next save stands.
    void aStopSignalWaitsForTheSaveOnAnyThread_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("whilePrinting"); ///< it comes while `commit` runs its `then`, not while the file is written
        QTest::addColumn<int>("handler");        ///< an OwnHandler
        for (const auto& [name, signal] : {std::pair("SIGINT", SIGINT), {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGQUIT", SIGQUIT}})
            QTest::addRow("%s while saving", name) << signal << false << int{NoHandler};
        QTest::newRow("SIGTERM while saving, handled") << SIGTERM << false << int{ExitingHandler};
        QTest::newRow("SIGTERM while saving, handled by one that returns") << SIGTERM << false << int{ReturningHandler};
        QTest::newRow("SIGTERM while printing") << SIGTERM << true << int{NoHandler};
        QTest::newRow("SIGTERM while printing, handled") << SIGTERM << true << int{ExitingHandler};
        QTest::newRow("SIGTERM while printing, handled by one that returns") << SIGTERM << true << int{ReturningHandler};
    }

    void aStopSignalWaitsForTheSaveOnAnyThread()
    {
        QFETCH(int, signal);
        QFETCH(bool, whilePrinting);
        QFETCH(int, handler);
        const QTemporaryDir folder;
        const QString path = folder.filePath("form.orvane");
        const auto driver = findForm("t1212")->create();
        saveForm(*driver, path);
        const QByteArray saved = contentOf(path);
        write(path, "old");
        const InFolder inFolder(folder.path()); // so that a message names the file as it was given

        const pid_t child = ::fork();
        if (child == 0) {
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            // The test's framework has handlers of its own, which the program has not.
            static std::atomic<bool> taken;    // by the other thread, whose handler has returned
            static std::atomic<bool> returned; // by the program's own handler
            void (*const handlers[])(int){SIG_DFL, [](int) { std::_Exit(42); }, [](int) { returned = true; }};
            std::signal(signal, handlers[handler]);
            const auto waitUntil = [](const std::function<bool()>& done) {
                const QDeadlineTimer deadline(10000);
                while (!done() && !deadline.hasExpired())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            };
            std::thread([] {
                for (;;) {
                    ::pause();
                    taken = true;
                }
            }).detach();
            // The save is held open until the other thread has taken the signal: one that took it only once a quick save was over
            // would pass for one that waited.
            const auto stop = [signal, &waitUntil] {
                ::kill(::getpid(), signal); // which the kernel gives to the other thread while this one holds it back
                waitUntil([] { return taken || returned; });
            };
            try {
                PendingSave save(*driver, "form.orvane");
                if (whilePrinting) {
                    save.commit(stop);
                } else {
                    stop();
                    save.commit();
                }
            } catch (const HostError& error) {
                if (error.message() != "cannot save form.orvane: a stop signal took it back")
                    std::_Exit(4);
                // The program goes on, and its next save, which no signal takes back, stands.
                try {
                    saveForm(*driver, "next.orvane");
                } catch (const HostError&) {
                    std::_Exit(6);
                }
                std::_Exit(3);
            }
            // The signal that waited comes now, and no other is sent: one that the save lost would leave the child to exit with 5.
            waitUntil([] { return returned.load(); });
            std::_Exit(returned ? 0 : 5);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        if (handler == ExitingHandler)
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 42, qPrintable(QString::number(status)));
        else if (handler == ReturningHandler) // and commit told what the folder holds
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == (whilePrinting ? 3 : 0), qPrintable(QString::number(status)));
        else
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == signal, qPrintable(QString::number(status)));
        QMap<QString, QByteArray> left{{"form.orvane", whilePrinting ? "old" : saved}};
        if (handler == ReturningHandler && whilePrinting)
            left["next.orvane"] = saved;
        QCOMPARE(entriesOf(folder.path()), left);
    }

    // A save leaves the signals as it found them: the stop signals' dispositions, a file size limit's, and the thread's mask, after a
    // save that stood and after saves that failed. A program holds one save at a time: a second is refused at once, on the saving
    // thread (a save inside a save, for which a wait would never end) and on another, and changes nothing that the first must restore.
    void aSaveLeavesTheSignalsAsItFoundThem()
    {
        const int kinds[]{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ};
        const auto state = [&kinds] {
            QList<quintptr> state;
            sigset_t mask;
            pthread_sigmask(SIG_SETMASK, nullptr, &mask);
            for (const int signal : kinds) {
                struct sigaction action = {};
                sigaction(signal, nullptr, &action);
                state << reinterpret_cast<quintptr>(action.sa_handler) << quintptr(action.sa_flags) << quintptr(sigismember(&mask, signal));
            }
            return state;
        };
        struct sigaction framework[std::size(kinds)] = {};
        for (std::size_t at = 0; at < std::size(kinds); ++at)
            sigaction(kinds[at], nullptr, &framework[at]);
        sigset_t quit, formerMask;
        sigemptyset(&quit);
        sigaddset(&quit, SIGQUIT);
        pthread_sigmask(SIG_BLOCK, &quit, &formerMask);
        const auto restored = qScopeGuard([&] { // for the programs that the tests after this one start
            pthread_sigmask(SIG_SETMASK, &formerMask, nullptr);
            for (std::size_t at = 0; at < std::size(kinds); ++at)
                sigaction(kinds[at], &framework[at], nullptr);
        });
        // One handled by the program, one as the test's framework has it, one ignored, one held back, and a file size limit's default.
        std::signal(SIGINT, [](int) {});
        std::signal(SIGHUP, SIG_IGN);
        std::signal(SIGQUIT, SIG_DFL);
        std::signal(SIGXFSZ, SIG_DFL);
        const QList<quintptr> before = state();

        const QTemporaryDir folder;
        const InFolder inFolder(folder.path()); // so that a message names the file as it was given
        const auto driver = findForm("t1212")->create();
        const auto refusal = [&] {
            try {
                PendingSave(*driver, "second.orvane").commit();
            } catch (const HostError& error) {
                return error.message();
            }
            return QString();
        };
        QString onThisThread, onAnother, whilePrinting;
        {
            PendingSave first(*driver, "first.orvane");
            onThisThread = refusal();
            std::thread([&] { onAnother = refusal(); }).join();
            first.commit([&] { whilePrinting = refusal(); });
        }
        const QString refused = "cannot save second.orvane: another save is still under way";
        QCOMPARE(onThisThread, refused);
        QCOMPARE(onAnother, refused);
        QCOMPARE(whilePrinting, refused);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"first.orvane"});
        QCOMPARE(state(), before);
        QVERIFY_THROWS_EXCEPTION(HostError, PendingSave(*driver, "no folder/form.orvane"));
        QVERIFY_THROWS_EXCEPTION(HostError,
                                 PendingSave(*driver, "second.orvane").commit([] { throw HostError("the result did not come out"); }));
        QCOMPARE(state(), before);
    }

    // The new file is written under a short name of its own beside the old, so that a name as long as the file system takes is saved,
    // and saved over.
    void theLongestNamesAreSavedOver()
    {
        for (const int length : {249, 255}) {
            const QString name(length, u'l');
            for (int time = 0; time < 2; ++time) {
                const Run saved = run({"--batch", "-", "--save", name}, R"({"form": "t1212"})");
                QVERIFY2(saved.status == 0, qPrintable(saved.errors));
            }
            QVERIFY(QFile::remove(directory.filePath(name)));
        }
        QCOMPARE(QDir(directory.path()).entryList({".orvane-*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    void aNewFileIsItsOwnersAloneAndAnOldOneKeepsItsModeWhateverTheUmask_data()
    {
        QTest::addColumn<QString>("umask");
        QTest::newRow("one that takes nothing") << "0";
        QTest::newRow("one that takes all, the owner's too") << "0777";
    }

    // A new file is for its owner alone to read and write, whatever the umask takes from that or leaves to others; a file saved over
    // keeps the mode that its owner gave it.
    void aNewFileIsItsOwnersAloneAndAnOldOneKeepsItsModeWhateverTheUmask()
    {
        QFETCH(QString, umask);
        const QString name = "umask " + umask + ".orvane";
        const QString path = directory.filePath(name);
        const auto modeOf = [&path] {
            return QString::number(static_cast<int>(std::filesystem::status(QFile::encodeName(path).toStdString()).permissions()), 8);
        };
        const auto saved = [&] { return run({"--batch", "-", "--save", name}, R"({"form": "t1212"})", "umask " + umask + ';'); };
        const Run created = saved();
        QVERIFY2(created.status == 0, qPrintable(created.errors));
        QCOMPARE(modeOf(), "600");
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        const Run savedOver = saved();
        QVERIFY2(savedOver.status == 0, qPrintable(savedOver.errors));
        QCOMPARE(modeOf(), "644");
    }

    // Until its result is out, the old file has a second name beside it, under which it goes back. That name goes whatever happens.
    void aCommitTakesTheSecondNameAway_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::addColumn<bool>("newFileGone");
        QTest::addColumn<bool>("savedSince"); ///< another run saves "since" in the file's place before the result is out
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("left"); ///< the file's content afterwards, "new" for what the save wrote, or empty for none
        const QString notOut = "the result did not come out";
        QTest::newRow("result out") << true << false << false << QString() << QByteArray("new");
        QTest::newRow("result not out") << true << false << false << notOut << QByteArray("old");
        QTest::newRow("new file's result not out") << false << false << false << notOut << QByteArray();
        QTest::newRow("commit that fails, its new file taken away")
            << true << true << false << "cannot save form.orvane: No such file or directory" << QByteArray("old");
        QTest::newRow("result not out, another save since") << true << false << true << notOut << QByteArray("since");
        QTest::newRow("new file's result not out, another save since") << false << false << true << notOut << QByteArray("since");
    }

    void aCommitTakesTheSecondNameAway()
    {
        QFETCH(bool, existed);
        QFETCH(bool, newFileGone);
        QFETCH(bool, savedSince);
        QFETCH(QString, fault);
        QFETCH(QByteArray, left);
        const QTemporaryDir folder;
        const auto driver = findForm("t1212")->create();
        const QByteArray saved = savedBytes(*driver, folder.filePath("saved"));
        const QString path = folder.filePath("form.orvane");
        if (existed)
            write(path, "old");
        const InFolder inFolder(folder.path()); // so that the message names the file as it was given

        QString told;
        try {
            PendingSave save(*driver, "form.orvane");
            const QStringList written = QDir(folder.path()).entryList({".orvane-*"}, QDir::Files | QDir::Hidden);
            QCOMPARE(written.size(), 1);
            if (newFileGone)
                QVERIFY(QFile::remove(folder.filePath(written.first())));
            save.commit([&] {
                QCOMPARE(contentOf(path), saved);
                const QStringList second = QDir(folder.path()).entryList({".orvane-*"}, QDir::Files | QDir::Hidden);
                QCOMPARE(second.size(), existed ? 1 : 0);
                if (existed)
                    QCOMPARE(contentOf(folder.filePath(second.first())), "old");
                if (savedSince) { // as a save does, by a new file that takes the place
                    write(folder.filePath("since"), "since");
                    std::filesystem::rename(QFile::encodeName(folder.filePath("since")).toStdString(),
                                            QFile::encodeName(path).toStdString());
                }
                if (!fault.isEmpty())
                    throw HostError(fault);
            });
        } catch (const HostError& error) {
            told = error.message();
        }
        QCOMPARE(told, fault);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 left.isEmpty() ? QStringList() : QStringList{"form.orvane"});
        QCOMPARE(contentOf(path), left == "new" ? saved : left);
    }

    // A hidden name may be taken already, as by a run that the system stopped: the new file is written under a name of its own, and
    // what was there stays. Until the result is out, the old file has the new file's name, which the two exchanged. A copy of the
    // generator of names gives the names that come next.
    void aHiddenNameAlreadyTakenIsLeftAlone()
    {
        const QTemporaryDir folder;
        const auto driver = findForm("t1212")->create();
        const QByteArray saved = savedBytes(*driver, folder.filePath("saved"));
        const QString path = folder.filePath("form.orvane");
        write(path, "old");
        QRandomGenerator names = *QRandomGenerator::global();
        const auto next = [&names] { return ".orvane-" + QString::number(names.generate()); };
        const QString taken = next();
        const QString newFile = next();
        write(folder.filePath(taken), "taken");

        PendingSave save(*driver, path);
        QCOMPARE(contentOf(folder.filePath(taken)), "taken");
        QCOMPARE(contentOf(folder.filePath(newFile)), saved);
        save.commit([&] { QCOMPARE(contentOf(folder.filePath(newFile)), "old"); });
        QCOMPARE(contentOf(path), saved);
        QStringList expected{taken, "form.orvane"};
        expected.sort();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    void fullDiskIsNamed()
    {
        // A file system of 8 kB of its own, where a user namespace may mount one without being root.
        const QString small = "mkdir -p small && exec unshare -rm sh -c 'mount -t tmpfs -o size=8k tmpfs small && exec \"$0\" \"$@\"' "
                              "\"$0\" \"$@\";";
        const Run full = run({"--batch", EXAMPLES_DIRECTORY "/t1135.json", "--save", "small/t1135.orvane"}, {}, small);
        if (full.errors.contains("unshare") || full.errors.contains("mount"))
            QSKIP("This system lets no user namespace mount a file system.");
        QCOMPARE(full.status, 2);
        QCOMPARE(full.output, "");
        QVERIFY2(full.errors.contains("cannot save small/t1135.orvane: No space left on device") && full.errors.count('\n') == 1,
                 qPrintable(full.errors));
    }

    // Where no file can have a second name by a link, nor two names be exchanged, the old file is copied beside the new one before its
    // result is out, with its mode, which it keeps where it goes back. A copy that fails is gone again, and tells its own reason: a full
    // stick, or a file size limit. Where links are and the exchange is not, the second name is a link, for which a full stick has room.
    void aFileSystemWithoutLinksGetsACopy_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("setUp");   ///< the shell's commands before the run: a limit, or where its output goes
        QTest::addColumn<bool>("small");      ///< the folder is a file system of 128 kB, which the old file and the new fill
        QTest::addColumn<QString>("preload"); ///< what the folder's file system lacks: hard links and the exchange, or the exchange
        QTest::addColumn<QString>("errors");
        const QString unsaved = "orvane-host: cannot save %1/form.orvane: %2\n";
        QTest::newRow("a copy") << "copied" << QString() << false << NO_HARD_LINKS << QString();
        QTest::newRow("a copy whose result is not out")
            << "unprinted"
            << "exec >/dev/full;" << false << NO_HARD_LINKS
            << "orvane-host: cannot write the result to standard output: No space left on device\n";
        QTest::newRow("a copy beyond the file size limit")
            << "limited"
            << "ulimit -f 100;" << false << NO_HARD_LINKS << unsaved.arg("limited", "File too large");
        QTest::newRow("a copy on a full stick")
            << "full" << QString() << true << NO_HARD_LINKS << unsaved.arg("full", "No space left on device");
        QTest::newRow("a link on a full stick, where no exchange is") << "linked" << QString() << true << NO_EXCHANGE << QString();
    }

    void aFileSystemWithoutLinksGetsACopy()
    {
        QFETCH(QString, folder);
        QFETCH(QString, setUp);
        QFETCH(bool, small);
        QFETCH(QString, preload);
        QFETCH(QString, errors);
        // The old file is too large for a copy, and the new one is not. What is left is told from inside the small file system. Where
        // root saves, the old file is another user's, whose copy goes back with its owner as with its mode; the small file system's
        // user namespace has no other user.
        const uid_t owner = ::geteuid() == 0 && !small ? 61002 : ::geteuid();
        const QString owned = small ? "" : QString("chown %1 %2/form.orvane && ").arg(owner).arg(folder);
        const QString shown = small ? "%a" : "%a:%u";
        QString script = QString("head -c 100000 /dev/zero >%1/form.orvane && %4chmod 604 %1/form.orvane && %3 LD_PRELOAD=%2 "
                                 "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \"$0\" \"$@\"; status=$?; "
                                 "{ ls -A %1 && wc -c <%1/form.orvane && stat -c %5 %1/form.orvane; } >%1.left; exit $status")
                             .arg(folder, preload, setUp, owned, shown);
        if (small)
            script = QString("exec unshare -rm sh -c 'mount -t tmpfs -o size=128k tmpfs %1 && %2' \"$0\" \"$@\"").arg(folder, script);
        const Run saved =
            run({"--batch", "-", "--save", folder + "/form.orvane"}, R"({"form": "t1212"})", "mkdir " + folder + " && " + script + ';');
        if (small && (saved.errors.contains("unshare") || saved.errors.contains("mount")))
            QSKIP("This system lets no user namespace mount a file system.");
        QCOMPARE(saved.errors, errors);
        QCOMPARE(saved.status, errors.isEmpty() ? 0 : 2);
        // The new file, as the old one goes back, keeps the old one's mode and, where root saves, its owner.
        const QString kept = "604" + (small ? "" : QString(":%1").arg(owner)) + '\n';
        const QString left = contentOf(directory.filePath(folder + ".left"));
        if (errors.isEmpty()) {
            QCOMPARE(run({"--batch", "-", "--save", "copied.linked"}, R"({"form": "t1212"})").status, 0);
            const QByteArray linked = contentOf(directory.filePath("copied.linked"));
            if (!small)
                QCOMPARE(contentOf(directory.filePath(folder + "/form.orvane")), linked);
            QCOMPARE(left, QString("form.orvane\n%1\n").arg(linked.size()) + kept);
        } else {
            QCOMPARE(left, "form.orvane\n100000\n" + kept);
        }
    }

    // A save by a user who may not write the file, or not take it from its folder (another user's file in a folder with the sticky
    // bit, as /tmp has), is refused with the system's reason, also where the file system cannot exchange two names, and leaves the
    // file as it was with nothing beside it. Root may write any file, and a folder that its user may write and not read takes the
    // file, though its user cannot sync it. A file saved over keeps its mode, its group where the saver is root or a member of it, and
    // its owner where root saves, so that its owner opens it as before; another user's save gives it to the saver.
    void aFileThatItsUserMayNotReplaceIsKept_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<uint>("folderOwner");
        QTest::addColumn<uint>("owner"); ///< the file's
        QTest::addColumn<FileGroup>("fileGroup");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("byRoot");
        QTest::addColumn<QString>("fault");  ///< what strace makes a call give, such as no exchange of two names in one step
        QTest::addColumn<QString>("reason"); ///< the save's refusal, or none where it saves
        QTest::addColumn<bool>("printed");   ///< the result, else its save is undone
        QTest::addColumn<QString>("left");   ///< the saved file's owner, group and mode, where the save stands
        const uint root = 0;
        const QString noExchange = "-e trace=renameat2 -e inject=renameat2:error=EINVAL:when=1";
        QTest::newRow("a read-only file") << 0777 << root << theSaver << FileGroup::TheOwners << 0444 << false << QString()
                                          << "Permission denied" << true << QString();
        QTest::newRow("a read-only file, saved by root")
            << 0777 << root << theSaver << FileGroup::TheOwners << 0444 << true << QString() << QString() << true << "61001:61001 444";
        QTest::newRow("another user's file in a shared folder") << 01777 << root << anotherUser << FileGroup::TheOwners << 0666 << false
                                                                << QString() << "Operation not permitted" << true << QString();
        QTest::newRow("another user's file in a shared folder, without the exchange")
            << 01777 << root << anotherUser << FileGroup::TheOwners << 0666 << false << noExchange << "Operation not permitted" << true
            << QString();
        QTest::newRow("another user's file, without the exchange")
            << 0777 << root << anotherUser << FileGroup::TheOwners << 0666 << false << noExchange << QString() << true << "61001:61001 666";
        // Where the saver may remove a link to it, the old file keeps its second name by a link, and so its owner when it goes back:
        // in a folder with the sticky bit, root and the folder's owner may.
        QTest::newRow("another user's file, without the exchange, undone")
            << 0777 << root << anotherUser << FileGroup::TheOwners << 0666 << false << noExchange << QString() << false << QString();
        QTest::newRow("another user's file in a shared folder of theirs, without the exchange, undone by root")
            << 01777 << anotherUser << anotherUser << FileGroup::TheOwners << 0666 << true << noExchange << QString() << false << QString();
        QTest::newRow("another user's file in the saver's shared folder, without the exchange, undone")
            << 01777 << theSaver << anotherUser << FileGroup::TheOwners << 0666 << false << noExchange << QString() << false << QString();
        // A group that the file cannot keep gets no more than others had: the saver's own may be one that the old file shut out.
        QTest::newRow("the saver's own file of a group that it is not in")
            << 0777 << root << theSaver << FileGroup::NotTheSavers << 02640 << false << QString() << QString() << true << "61001:61001 600";
        QTest::newRow("a folder that its user may write and not read")
            << 0333 << root << theSaver << FileGroup::TheOwners << 0600 << false << QString() << QString() << true << "61001:61001 600";
        QTest::newRow("another user's file of a group, saved by a member") << 0775 << root << anotherUser << FileGroup::ASaversGroup << 0664
                                                                           << false << QString() << QString() << true << "61001:61500 664";
        // And a set-id bit, which a change of owner clears. A set-user-id bit stays only where the owner does, as it would run the
        // file as the new one, and a set-group-id bit only where the group does.
        QTest::newRow("another user's file of a group, saved by root") << 0775 << root << anotherUser << FileGroup::ASaversGroup << 04640
                                                                       << true << QString() << QString() << true << "61002:61500 4640";
        QTest::newRow("another user's set-user-id file of a group, saved by a member")
            << 0775 << root << anotherUser << FileGroup::ASaversGroup << 04664 << false << QString() << QString() << true
            << "61001:61500 664";
        QTest::newRow("another user's set-user-id and set-group-id file of a group, saved by a member")
            << 0775 << root << anotherUser << FileGroup::ASaversGroup << 06664 << false << QString() << QString() << true
            << "61001:61500 2664";
        // A write clears a set-group-id bit of a group-executable file, which the saver then gives it again.
        QTest::newRow("another user's set-group-id, group-executable file of a group, saved by a member")
            << 0775 << root << anotherUser << FileGroup::ASaversGroup << 02775 << false << QString() << QString() << true
            << "61001:61500 2775";
        QTest::newRow("another user's set-user-id file of a group, saved by root, who is refused the owner")
            << 0775 << root << anotherUser << FileGroup::ASaversGroup << 04755 << true
            << "-e trace=fchown -e inject=fchown:error=EPERM:when=2" << QString() << true << "0:61500 755";
        // As in a container of its own users, where an id that it does not map gives EINVAL; and on a file system that keeps modes
        // and no access lists, as NFS or one mounted without them.
        QTest::newRow("another user's file of a group, saved by root, whose owner the file system cannot hold")
            << 0775 << root << anotherUser << FileGroup::ASaversGroup << 0640 << true
            << "-e trace=fchown -e inject=fchown:error=EINVAL:when=2" << QString() << true << "0:61500 640";
        QTest::newRow("another user's file of a group, saved by a member, where the file system has no access lists")
            << 0775 << root << anotherUser << FileGroup::ASaversGroup << 0664 << false
            << "-e trace=getxattr,fsetxattr,fremovexattr -e inject=getxattr,fsetxattr,fremovexattr:error=EOPNOTSUPP" << QString() << true
            << "61001:61500 664";
        // A look at the file, or a change of its owner, that fails for another reason than the saver's not being allowed, fails the
        // save with that reason.
        for (const auto& [fault, reason] : {std::pair{"EIO", "Input/output error"}, {"EACCES", "Permission denied"}})
            QTest::addRow("another user's file of a group, saved by a member, whose look gives %s", fault)
                << 0775 << root << anotherUser << FileGroup::ASaversGroup << 0664 << false
                << QString("-P form.orvane -e trace=%%stat -e inject=%%stat:error=%1:when=2").arg(fault) << reason << true << QString();
        QTest::newRow("another user's file of a group, saved by root, whose change of owner fails")
            << 0775 << root << anotherUser << FileGroup::ASaversGroup << 0640 << true << "-e trace=fchown -e inject=fchown:error=EIO"
            << "Input/output error" << true << QString();
    }

    void aFileThatItsUserMayNotReplaceIsKept()
    {
        QFETCH(int, folderMode);
        QFETCH(uint, folderOwner);
        QFETCH(uint, owner);
        QFETCH(FileGroup, fileGroup);
        QFETCH(int, mode);
        QFETCH(bool, byRoot);
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QFETCH(bool, printed);
        QFETCH(QString, left);
        if (::geteuid() != 0)
            QSKIP("Only root can give a file to another user, and run the program as one.");
        if (!fault.isEmpty() && QStandardPaths::findExecutable("strace").isEmpty())
            QSKIP("strace, which makes a call fail, is not installed.");
        const bool shared = fileGroup == FileGroup::ASaversGroup;
        const gid_t group = fileGroup == FileGroup::TheOwners ? owner : aSharedGroup;
        const auto as = [shared](uid_t user) { return asUser(user, shared); };
        if (!anotherUserRunsTheProgram())
            QSKIP("Another user cannot run the program where it was built.");
        QCOMPARE(run({"--batch", "-", "--save", "by root.orvane"}, R"({"form": "t1212"})").status, 0);

        const QTemporaryDir folder;
        QCOMPARE(::chown(QFile::encodeName(folder.path()).constData(), folderOwner, shared ? group : 0), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), folderMode), 0);
        const QByteArray path = QFile::encodeName(folder.filePath("form.orvane"));
        write(path, "old");
        QCOMPARE(::chown(path.constData(), owner, group), 0);
        QCOMPARE(::chmod(path.constData(), mode), 0);
        struct stat old = {};
        QCOMPARE(::stat(path.constData(), &old), 0);
        // The saver starts in the folder, whose own folders it need not reach.
        const QString inFolder = "cd '" + folder.path() + "' && exec ";
        QString setUp = QString(printed ? "" : "exec >/dev/full; ") + inFolder;
        if (!fault.isEmpty())
            setUp += "env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f --quiet=all -o /dev/null " + fault + ' ';
        if (!byRoot)
            setUp += as(theSaver);
        const Run saved = run({"--batch", "-", "--save", "form.orvane"}, R"({"form": "t1212"})", setUp + R"("$0" "$@";)");
        const bool stands = reason.isEmpty() && printed;
        if (printed)
            QCOMPARE(saved.errors, reason.isEmpty() ? QString() : "orvane-host: cannot save form.orvane: " + reason + '\n');
        else
            QCOMPARE(saved.errors, "orvane-host: cannot write the result to standard output: No space left on device\n");
        QCOMPARE(saved.status, stands ? 0 : 2);
        const QByteArray content = stands ? contentOf(directory.filePath("by root.orvane")) : "old";
        QCOMPARE(entriesOf(folder.path()), (QMap<QString, QByteArray>{{"form.orvane", content}}));
        struct stat status = {};
        QCOMPARE(::stat(path.constData(), &status), 0);
        QCOMPARE(status.st_nlink, nlink_t{1});
        const auto shown = [](const struct stat& file) {
            return QString("%1:%2 %3").arg(file.st_uid).arg(file.st_gid).arg(file.st_mode & 07777, 0, 8);
        };
        if (stands) {
            QCOMPARE(shown(status), left);
            const Run opened =
                run({"--batch", "-", "--load", "form.orvane"}, R"({"form": "t1212"})", inFolder + as(owner) + R"("$0" "$@";)");
            QVERIFY2(opened.status == 0, qPrintable(opened.errors));
        } else { // the very file, which went back where it was undone
            QCOMPARE(shown(status), shown(old));
            QCOMPARE(status.st_ino, old.st_ino);
        }
    }

    // A file saved over keeps its access list, or has none where it had none, whatever the folder's default list gives a new file: no
    // one gains a right to it, not its group by the list's mask, and no one loses one. Where the saver cannot give it the old group,
    // the list's entry for the file's own group takes what others had, and those that the list names keep what they had.
    void aSavedFileKeepsItsAccessList_data()
    {
        QTest::addColumn<QString>("fileList");   ///< setfacl's entries for the file, or none
        QTest::addColumn<QString>("folderList"); ///< setfacl's default entries for the folder, or none
        QTest::addColumn<uint>("owner");         ///< the file's, whose group is the shared one
        QTest::addColumn<bool>("member");        ///< whether the saver is a member of that group
        QTest::addColumn<QByteArray>("left");    ///< getfacl's list once saved, or none where it is the one before
        QTest::newRow("a list whose mask lets more than the group")
            << QString("g::r--,u:%1:rw-").arg(anotherUser) << QString() << theSaver << true << QByteArray();
        QTest::newRow("none, in a folder whose default list lets another user")
            << QString() << QString("u:%1:rw").arg(anotherUser) << theSaver << true << QByteArray();
        QTest::newRow("another user's, naming the saver and a third user, saved by one not of its group")
            << QString("g::rw-,u:%1:rw-,u:%2:rw-").arg(theSaver).arg(aThirdUser) << QString() << anotherUser << false
            << QByteArray("user::rw-\nuser:61001:rw-\nuser:61003:rw-\ngroup::---\nmask::rw-\nother::---\n\n");
    }

    void aSavedFileKeepsItsAccessList()
    {
        QFETCH(QString, fileList);
        QFETCH(QString, folderList);
        QFETCH(uint, owner);
        QFETCH(bool, member);
        QFETCH(QByteArray, left);
        if (::geteuid() != 0)
            QSKIP("Only root can give a file to another user, and run the program as one.");
        if (QStandardPaths::findExecutable("setfacl").isEmpty() || QStandardPaths::findExecutable("getfacl").isEmpty())
            QSKIP("setfacl and getfacl, which give and show access lists, are not installed.");
        if (!anotherUserRunsTheProgram())
            QSKIP("Another user cannot run the program where it was built.");
        const QTemporaryDir folder;
        QCOMPARE(::chown(QFile::encodeName(folder.path()).constData(), theSaver, theSaver), 0);
        const QString path = folder.filePath("form.orvane");
        write(path, "old");
        QCOMPARE(::chown(QFile::encodeName(path).constData(), owner, aSharedGroup), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        if ((!fileList.isEmpty() && QProcess::execute("setfacl", {"-m", fileList, path}) != 0) ||
            (!folderList.isEmpty() && QProcess::execute("setfacl", {"-d", "-m", folderList, folder.path()}) != 0))
            QSKIP("The file system here takes no access lists.");
        const auto listOf = [&path] {
            QProcess getfacl;
            getfacl.start("getfacl", {"--omit-header", "--numeric", path});
            return getfacl.waitForFinished() ? getfacl.readAllStandardOutput() : QByteArray();
        };
        const QByteArray before = listOf();
        QVERIFY(!before.isEmpty());
        const Run saved = run({"--batch", "-", "--save", "form.orvane"}, R"({"form": "t1212"})",
                              "cd '" + folder.path() + "' && exec " + asUser(theSaver, member) + R"("$0" "$@";)");
        QVERIFY2(saved.status == 0, qPrintable(saved.errors));
        QCOMPARE(listOf(), left.isEmpty() ? before : left);
    }

    // Where links in a shared folder with the sticky bit are protected, the kernel follows another user's link there for no one else
    // but the folder's owner: a save through one is refused as the kernel refuses it, and the file that it leads to stays as it was.
    void aProtectedLinkIsNotFollowed()
    {
        if (::geteuid() != 0)
            QSKIP("Only root can make a link as another user, and save as one.");
        QFile setting("/proc/sys/fs/protected_symlinks");
        if (!setting.open(QIODevice::ReadOnly) || setting.readAll() != "1\n")
            QSKIP("This system does not protect links in shared folders.");
        if (!anotherUserRunsTheProgram())
            QSKIP("Another user cannot run the program where it was built.");
        const QTemporaryDir folder;
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
        const QByteArray path = QFile::encodeName(folder.filePath("form.orvane"));
        write(path, "old");
        QCOMPARE(::chown(path.constData(), theSaver, theSaver), 0);
        const QByteArray link = QFile::encodeName(folder.filePath("link.orvane"));
        QCOMPARE(::symlink("form.orvane", link.constData()), 0);
        QCOMPARE(::lchown(link.constData(), anotherUser, anotherUser), 0);
        const QMap<QString, QByteArray> before = entriesOf(folder.path());
        const Run refused = run({"--batch", "-", "--save", "link.orvane"}, R"({"form": "t1212"})",
                                "cd '" + folder.path() + "' && exec " + asUser(theSaver) + R"("$0" "$@";)");
        QCOMPARE(refused.errors, "orvane-host: cannot save link.orvane: Permission denied\n");
        QCOMPARE(refused.status, 2);
        QCOMPARE(entriesOf(folder.path()), before);
    }

    // A folder that lets no name in it go, append-only or immutable, where a new file could neither take the old one's place nor be
    // taken away again, is refused before anything is written, with the system's reason, and nothing stays: also one that its user
    // may write and enter but not read, and one on a file system that tells no such flag in a file's status.
    void aFolderThatLetsNoNameGoKeepsNone_data()
    {
        QTest::addColumn<QString>("attribute"); ///< chattr's
        QTest::addColumn<bool>("existed");
        QTest::addColumn<bool>("unread");   ///< a folder of mode 0333, the saver's, which is not root
        QTest::addColumn<QString>("fault"); ///< what strace makes a call give, or none
        QTest::newRow("append-only, over a file") << "a" << true << false << QString();
        QTest::newRow("append-only, for a new name") << "a" << false << false << QString();
        QTest::newRow("append-only, that its user cannot read, over a file") << "a" << true << true << QString();
        QTest::newRow("append-only, that its user cannot read, for a new name") << "a" << false << true << QString();
        QTest::newRow("append-only, without flags in a file's status")
            << "a" << true << false << "-e trace=statx -e inject=statx:error=ENOSYS";
        QTest::newRow("immutable, over a file") << "i" << true << false << QString();
    }

    void aFolderThatLetsNoNameGoKeepsNone()
    {
        QFETCH(QString, attribute);
        QFETCH(bool, existed);
        QFETCH(bool, unread);
        QFETCH(QString, fault);
        if (::geteuid() != 0)
            QSKIP("Only root can make a folder append-only or immutable.");
        if (!fault.isEmpty() && QStandardPaths::findExecutable("strace").isEmpty())
            QSKIP("strace, which makes a call fail, is not installed.");
        if (unread && !anotherUserRunsTheProgram())
            QSKIP("Another user cannot run the program where it was built.");
        const QTemporaryDir folder;
        if (existed)
            write(folder.filePath("form.orvane"), "old");
        if (unread) {
            QCOMPARE(::chown(QFile::encodeName(folder.path()).constData(), theSaver, theSaver), 0);
            QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0333), 0);
            if (existed)
                QCOMPARE(::chown(QFile::encodeName(folder.filePath("form.orvane")).constData(), theSaver, theSaver), 0);
        }
        const QMap<QString, QByteArray> before = entriesOf(folder.path());
        if (QProcess::execute("chattr", {'+' + attribute, folder.path()}) != 0)
            QSKIP("chattr is not installed, or the file system here takes no such attribute.");
        const auto cleared = qScopeGuard([&] { QProcess::execute("chattr", {'-' + attribute, folder.path()}); });
        QString setUp = "cd '" + folder.path() + "' && exec ";
        if (!fault.isEmpty())
            setUp += "env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f --quiet=all -o /dev/null " + fault + ' ';
        if (unread)
            setUp += asUser(theSaver);
        const Run refused = run({"--batch", "-", "--save", "form.orvane"}, R"({"form": "t1212"})", setUp + R"("$0" "$@";)");
        QCOMPARE(refused.errors, "orvane-host: cannot save form.orvane: Operation not permitted\n");
        QCOMPARE(refused.status, 2);
        QCOMPARE(entriesOf(folder.path()), before);
    }

    void whatTheFormsMakeIsSavedAndOpens()
    {
        // The new year carries T1212's closing balance of -1.8e13 forward, which no entry could be.
        const Run carried = run({"--batch", "-", "--new-year", "--save", "carried.orvane"},
                                R"({"form": "t1212", "fields": {"fld_1": -9e12, "fld_65210": 9e12}})");
        QVERIFY2(carried.status < 2, qPrintable(carried.errors));
        const Run opened = run({"--batch", "-", "--load", "carried.orvane"}, R"({"form": "t1212"})");
        QVERIFY2(opened.status < 2, qPrintable(opened.errors));
        QCOMPARE(QJsonDocument::fromJson(opened.output)["fields"]["fld_1"].toDouble(), -1.8e13);

        // T183's roll-over drops the signature's date and keeps its time; a request's host text has a bound of its own.
        const Run signedForm = run({"--batch", "-", "--new-year", "--save", "signed.orvane"},
                                   R"({"form": "t183", "fields": {"fld_ws_bESigned": true, "fld_ws_ESignedDate": "2026-03-04T09:05:07"}})");
        QVERIFY2(signedForm.status < 2, qPrintable(signedForm.errors));
        QVERIFY2(run({"--batch", "-", "--load", "signed.orvane"}, R"({"form": "t183"})").status < 2, "signed.orvane does not open");
        const Run longText =
            run({"--batch", "-"}, QString(R"({"form": "t183", "host": {"m_strHostText1": "%1"}})").arg(QString(32768, u'a')).toUtf8());
        QCOMPARE(longText.status, 2);
        QVERIFY2(longText.errors.contains("m_strHostText1 must be at most 32767 characters long"), qPrintable(longText.errors));
    }

    // A file system that keeps no modes saves, a new file and one saved over, where the old one is copied too: one that has no call to
    // set a mode (FAT through FUSE) or does not support it, and one that refuses a mode or an owner that it does not show, as the
    // kernel's FAT drivers mounted with a mask do, where a file just made shows more than the mode that it was made with. A mode that a
    // file system keeping modes refuses fails the save with its reason.
    void aFileSystemWithoutModesSaves_data()
    {
        QTest::addColumn<QString>("fault");  ///< what strace makes each change of mode give, or none
        QTest::addColumn<bool>("masked");    ///< as on a stick mounted with a mask of 022, which MASKED_MODES is
        QTest::addColumn<QString>("reason"); ///< the save's refusal, or none where it saves
        QTest::newRow("no call to set a mode") << "ENOSYS" << false << QString();
        QTest::newRow("no support to set a mode") << "EOPNOTSUPP" << false << QString();
        QTest::newRow("a mask") << QString() << true << QString();
        QTest::newRow("a mode refused where modes are kept") << "EPERM" << false << "Operation not permitted";
    }

    void aFileSystemWithoutModesSaves()
    {
        QFETCH(QString, fault);
        QFETCH(bool, masked);
        QFETCH(QString, reason);
        if (!fault.isEmpty() && QStandardPaths::findExecutable("strace").isEmpty())
            QSKIP("strace, which takes the modes away, is not installed.");
        QCOMPARE(run({"--batch", "-", "--save", "modeless.orvane"}, R"({"form": "t1212"})").status, 0);
        const QByteArray written = contentOf(directory.filePath("modeless.orvane"));
        for (const bool existed : {false, true}) {
            for (const bool links : {true, false}) {
                const QString folder =
                    directory.filePath(QString("modeless %1 %2 %3").arg(QTest::currentDataTag()).arg(existed).arg(links));
                QVERIFY(QDir().mkdir(folder));
                const QByteArray path = QFile::encodeName(folder + "/form.orvane");
                if (existed) {
                    write(path, "old");
                    QCOMPARE(::chmod(path.constData(), 0644), 0);
                    // Another user's, where root saves, which a stick refuses to give the new file.
                    if (::geteuid() == 0)
                        QCOMPARE(::chown(path.constData(), anotherUser, anotherUser), 0);
                }
                const QMap<QString, QByteArray> before = entriesOf(folder);
                const QString preloads = QStringList{links ? "" : NO_HARD_LINKS, masked ? MASKED_MODES : ""}.join(' ');
                const QString modeless =
                    "exec " + (fault.isEmpty() ? QString("env LD_PRELOAD='%1' ").arg(preloads)
                                               : QString("env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o "
                                                         "/dev/null -E LD_PRELOAD='%1' -e trace=fchmod -e inject=fchmod:error=%2 ")
                                                     .arg(preloads, fault));
                const Run saved =
                    run({"--batch", "-", "--save", folder + "/form.orvane"}, R"({"form": "t1212"})",
                        "export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0; " + modeless + R"("$0" "$@";)");
                const QString tag = QString("%1 a file, %2 links").arg(existed ? "over" : "for", links ? "with" : "without");
                if (reason.isEmpty()) {
                    QVERIFY2(saved.status == 0, qPrintable(tag + ": " + saved.errors));
                    QCOMPARE(entriesOf(folder), (QMap<QString, QByteArray>{{"form.orvane", written}}));
                    struct stat status = {};
                    QCOMPARE(::stat(path.constData(), &status), 0);
                    if (masked)
                        QCOMPARE(status.st_mode & 07777, 0644u);
                } else {
                    QVERIFY2(saved.status == 2 && saved.errors.endsWith(": " + reason + '\n'), qPrintable(tag + ": " + saved.errors));
                    QCOMPARE(entriesOf(folder), before);
                }
            }
        }
    }

    // And the real thing, where the machine lends a loop device and FUSE: an exFAT stick mounted for all users, whose files are then
    // root's, where another user saves a file and saves over one, which both open.
    void aStickOfExfatTakesAnotherUsersSave()
    {
        const ExfatStick exfat;
        if (!exfat.missing().isEmpty())
            QSKIP(qPrintable(exfat.missing()));
        const QString stick = exfat.path();
        write(stick + "/old.orvane", "old");

        const QString asSaver = QString("cd '%1' && exec setpriv --reuid=%2 --regid=%2 --clear-groups ").arg(stick).arg(theSaver);
        for (const char* name : {"new.orvane", "old.orvane"}) {
            const Run saved =
                run({"--batch", "-", "--save", name}, R"({"form": "t1212", "fields": {"fld_1": 900}})", asSaver + R"("$0" "$@";)");
            QVERIFY2(saved.status == 0, qPrintable(saved.errors));
            const Run opened = run({"--batch", "-", "--load", name}, R"({"form": "t1212"})", asSaver + R"("$0" "$@";)");
            QVERIFY2(opened.status == 0, qPrintable(opened.errors));
            QCOMPARE(opened.result()["fields"].toObject()["fld_1"].toInt(), 900);
        }
        QCOMPARE(QDir(stick).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), (QStringList{"new.orvane", "old.orvane"}));
    }

    // A file size limit fails the write with its reason, as it does where the caller ignores the signal that it would otherwise send.
    void saveThatRunsOutOfRoomLeavesTheOldFile()
    {
        const QMap<QString, QByteArray> before = entriesOf(directory.path());
        for (const char* limit : {"trap '' XFSZ; ulimit -f 1;", "ulimit -f 1;"}) {
            const Run full = run({"--batch", "-", "--save", "t1212.orvane"}, R"({"form": "t5004"})", limit);
            QCOMPARE(full.status, 2);
            QCOMPARE(full.errors, "orvane-host: cannot save t1212.orvane: File too large\n");
            QCOMPARE(entriesOf(directory.path()), before);
        }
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
