// Measures the library's largest forms against plain Qt doing the least that the same work could take.

#include <bench/PlainPages.h>
#include <framework/BaseTaxPage.h>
#include <framework/MyDataStream.h>
#include <host/Batch.h>
#include <host/Catalogue.h>
#include <host/FormFile.h>
#include <host/Json.h>
#include <host/MainWindow.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>

#include <sys/resource.h>

namespace {

enum class Side : std::uint8_t { Measured, Baseline };

/// Only what runs within this function is counted (callgrind's --toggle-collect names it), so that neither starting the process nor
/// setting the work up is.
[[gnu::noinline]] void countedRun(const std::function<void()>& work)
{
    work();
}

constexpr int repetitions = 21;
constexpr QRect viewport(0, 0, 1040, 590);

struct Figures
{
    double measured;
    double baseline;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Whatever `work` returns is destroyed after the clock has stopped.
template <class Work> double milliseconds(Work& work)
{
    QElapsedTimer timer;
    timer.start();
    [[maybe_unused]] const auto kept = work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// Set in a child that runs under callgrind: `compare` then runs each side twice, and callgrind counts this side's second run.
std::optional<Side> countedSide;

/// Runs `work`, within `countedRun` if `counted`. Whatever it returns is destroyed outside.
template <class Work> void runOnce(Work& work, bool counted)
{
    std::optional<decltype(work())> kept;
    if (counted)
        countedRun([&] { kept.emplace(work()); });
    else
        kept.emplace(work());
}

/// Runs the two in turn, so that both meet the same load on the machine.
template <class Work, class Baseline> Figures compare(Work work, Baseline baseline)
{
    if (countedSide) {
        // In turn as below, once to fill what a first run fills (fonts, styles, caches), and then once more for the count.
        for (const bool counted : {false, true}) {
            runOnce(work, counted && *countedSide == Side::Measured);
            runOnce(baseline, counted && *countedSide == Side::Baseline);
        }
        return {};
    }
    std::vector<double> measured;
    std::vector<double> baselines;
    for (int run = 0; run < repetitions; ++run) {
        measured.push_back(milliseconds(work));
        baselines.push_back(milliseconds(baseline));
    }
    return {median(measured), median(baselines)};
}

void paintFirstPage(QWidget& window)
{
    auto* page = window.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    page->resize(viewport.size().expandedTo(page->minimumSizeHint()));
    page->grab(viewport);
}

struct OpenForm
{
    explicit OpenForm(std::unique_ptr<Driver> form) : driver(std::move(form))
    {
        driver->form().getUIPages(pages, &window);
        for (BaseTaxPage* page : pages)
            page->AssociateFormData();
        refresh();
        paintFirstPage(window);
    }

    void refresh() const
    {
        for (BaseTaxPage* page : pages)
            page->GetDataFromDoc();
    }

    std::unique_ptr<Driver> driver;
    QWidget window;
    std::list<BaseTaxPage*> pages;
};

std::unique_ptr<OpenForm> openForm(const char* name)
{
    return std::make_unique<OpenForm>(findForm(name)->create());
}

std::unique_ptr<QWidget> openPlain(const QByteArray& description)
{
    auto window = std::make_unique<QWidget>();
    buildPlainPages(description, *window);
    paintFirstPage(*window);
    return window;
}

/// The example, with every row of every table of Part B filled in.
std::unique_ptr<Driver> fullT1135()
{
    auto driver = openRequest(readRequest(EXAMPLES_DIRECTORY "/t1135.json"));
    const QRegularExpression cell("^fld_(Fund|Share|Indebt|Interest|Property|OtherProp|PropHeldCAN).*_[0-9]+$");
    double amount = 900'000;
    for (CField* field : driver->form().fields()) {
        const QString name = QString::fromStdString(field->name);
        if (!cell.match(name).hasMatch())
            continue;
        if (field->kind() == CField::Kind::Text)
            valueOf<CString>(*field) = name.contains("Country") ? QString("USA") : "Holding & Co. " + name;
        else
            valueOf<double>(*field) = amount -= 12.34;
        driver->enter(*field);
    }
    driver->calculate();
    if (const QStringList messages = driver->file().messages; !messages.isEmpty())
        qFatal("The full T1135 is not fit to file: %s", qPrintable(messages.first()));
    return driver;
}

Figures opening(const char* name)
{
    const QByteArray description = describePages(openForm(name)->window);
    return compare([&] { return openForm(name); }, [&] { return openPlain(description); });
}

/// Enters an amount into the T1135 that `window` shows. The baseline sets the text of every edit of the same pages.
Figures editing(const QWidget& window)
{
    auto* entry = window.findChild<QLineEdit*>("fld_ShareIncome_50");
    const auto plain = openPlain(describePages(openForm("t1135")->window));
    const auto plainEdits = plain->findChildren<QLineEdit*>();

    int amount = 1000;
    return compare(
        [&] {
            entry->setText(QString::number(++amount));
            emit entry->editingFinished();
            return amount;
        },
        [&] {
            const QString text = QString::number(amount);
            for (QLineEdit* edit : plainEdits)
                edit->setText(text);
            return amount;
        });
}

Figures oneEdit()
{
    const OpenForm form(fullT1135());
    for (BaseTaxPage* page : form.pages) {
        QObject::connect(page, &BaseTaxPage::entered, page, [&form](CField* field) {
            form.driver->enter(*field);
            form.driver->calculate();
            form.refresh();
        });
    }
    return editing(form.window);
}

/// With the checks, the XML and the panes that show them.
Figures oneEditInTheWindow()
{
    MainWindow window(fullT1135());
    window.show();
    QApplication::processEvents();
    return editing(window);
}

Figures filing()
{
    const auto driver = fullT1135();
    std::vector<std::pair<QXmlStreamReader::TokenType, QString>> tokens;
    for (QXmlStreamReader reader(driver->file().xml); !reader.atEnd();) {
        const auto type = reader.readNext();
        tokens.emplace_back(type, (reader.isCharacters() ? reader.text() : reader.qualifiedName()).toString());
    }

    return compare(
        [&] {
            driver->calculate();
            return driver->file();
        },
        [&] {
            QString xml;
            QXmlStreamWriter writer(&xml);
            for (const auto& [type, text] : tokens) {
                if (type == QXmlStreamReader::StartElement)
                    writer.writeStartElement(text);
                else if (type == QXmlStreamReader::EndElement)
                    writer.writeEndElement();
                else if (type == QXmlStreamReader::Characters)
                    writer.writeCharacters(text);
            }
            return xml;
        });
}

Figures storing()
{
    const auto driver = fullT1135();
    CTaxData_Form& form = driver->form();
    const auto thereAndBack = [](const auto& transfer) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        for (const auto direction : {MyDataStream::Storing, MyDataStream::Loading}) {
            buffer.seek(0);
            MyDataStream stream(&buffer, direction);
            transfer(stream);
        }
        return buffer.size();
    };
    const auto plainTransfer = [&form](MyDataStream& stream) {
        QByteArray name;
        for (CField* field : form.fields()) {
            if (stream.IsLoading())
                visitValue(*field, [&](auto& value) { stream >> name >> value; });
            else
                visitValue(*field, [&](auto& value) { stream.writeBytes(field->name.data(), field->name.size()) << value; });
        }
    };
    return compare([&] { return thereAndBack([&form](MyDataStream& stream) { form.Serialize(currentDataVersion, {}, stream); }); },
                   [&] { return thereAndBack(plainTransfer); });
}

/// Reads the text as the host does, against Qt's own parser on the same bytes.
Figures readingJson(const QByteArray& text)
{
    return compare([&] { return readJson(text); }, [&] { return QJsonDocument::fromJson(text); });
}

/// As large as a request may be: every field a short text, plain or accented, as names, places and postal codes are.
Figures readingRequest()
{
    const char* const texts[] = {"Jean Tremblay", "Montréal", "K1A 0B1", "Zoë Côté-Lévesque", "Holding & Co.", "Île-d’Orléans"};
    QByteArray request = R"({"form": "t1135", "host": {"m_taxpayerAge": 31}, "fields": {)";
    for (int field = 0; request.size() < requestLimit.bytes - 100; ++field)
        request += QString(R"("fld_Text_%1": "%2", )").arg(field).arg(texts[field % std::size(texts)]).toUtf8();
    request.chop(2);
    return readingJson(request + "}}");
}

/// The host's values as the largest file that may be opened holds them, written as a file writes them: texts at their longest,
/// with what JSON escapes, accents and other scripts.
Figures readingFile()
{
    const QString pattern = QStringLiteral("Ωé<&\"' z\t\n\u0001\\/ 東京 \U0001F600 plain text");
    QString text;
    while (text.size() < hostTextLimit)
        text += pattern;
    QJsonObject host{{"m_taxpayerAge", 31}, {"m_bFilingStatusEditable", true}};
    for (int key = 0; QJsonDocument(host).toJson(QJsonDocument::Compact).size() < fileLimit.bytes - qint64{hostTextLimit} * 6; ++key)
        host[QString("m_strText%1").arg(key)] = text.left(hostTextLimit);
    return readingJson(QJsonDocument(host).toJson(QJsonDocument::Compact));
}

// Peak memory belongs to a whole process, so each side is measured in a process of its own.

int runAsChild(const QString& task)
{
    if (task == "describe") {
        std::cout << describePages(openForm("t1135")->window).toBase64().constData();
        return 0;
    }
    if (task == "plain") {
        std::string description;
        std::cin >> description;
        openPlain(QByteArray::fromBase64(description.c_str()));
    } else if (task == "bare") { // Qt itself, painting a page of one edit
        QWidget window;
        new QLineEdit("0", new QWidget(&window));
        paintFirstPage(window);
    } else if (task == "form") {
        openForm("t1135");
    }
#ifdef Q_OS_MACOS
    constexpr double unitsPerMegabyte = 1024 * 1024;
#else
    constexpr double unitsPerMegabyte = 1024;
#endif
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << static_cast<double>(usage.ru_maxrss) / unitsPerMegabyte;
    return 0;
}

QByteArray outputOfChild(const QString& task, const QByteArray& input = {})
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {task});
    child.write(input);
    child.closeWriteChannel();
    if (!child.waitForFinished() || child.exitStatus() != QProcess::NormalExit)
        qFatal("The measurement of memory failed.");
    return child.readAllStandardOutput();
}

struct Memory
{
    Figures whole;
    double bare;
};

Memory peakMemory()
{
    const QByteArray description = outputOfChild("describe");
    const auto peak = [](const QString& task, const QByteArray& input) {
        return median(
            {outputOfChild(task, input).toDouble(), outputOfChild(task, input).toDouble(), outputOfChild(task, input).toDouble()});
    };
    return {{peak("form", {}), peak("plain", description)}, peak("bare", {})};
}

struct Figure
{
    const char* work;
    const char* unit;
    Figures (*measure)();
    double limit;
};

/// In the order that they are printed, which numbers them for `count FIGURE SIDE`.
const Figure figures[] = {
    {"open T1135", "ms", [] { return opening("t1135"); }, 1.5},        // 0
    {"open T657", "ms", [] { return opening("t657"); }, 1.5},          // 1
    {"one edit in a full T1135", "ms", oneEdit, 0.25},                 // 2
    {"the same, whole, in the window", "ms", oneEditInTheWindow, 1.5}, // 3
    {"calculate, check, write its XML", "ms", filing, 3},              // 4
    {"store and load it", "ms", storing, 3},                           // 5
    {"read a 1 MB request of short texts", "ms", readingRequest, 1.3}, // 6
    {"read a 4 MB file's host values", "ms", readingFile, 1.3},        // 7
};

/// The instructions that one run of a side of the figure takes, as callgrind counts them in a child process. Qt's hashes are seeded
/// alike in every run, and malloc keeps no fast bins, whose merging comes at moments that vary from run to run: so the count is the
/// same to a few in ten thousand, whatever else the machine does.
class Count
{
public:
    Count(std::size_t figure, Side side)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_HASH_SEED", "0");
        environment.insert("GLIBC_TUNABLES", "glibc.malloc.mxfast=0");
        m_child.setProcessEnvironment(environment);
        m_child.start("valgrind", {"--tool=callgrind", "--toggle-collect=*countedRun*", "--callgrind-out-file=/dev/null",
                                   QCoreApplication::applicationFilePath(), "count", QString::number(figure),
                                   side == Side::Measured ? "measured" : "baseline"});
    }

    double instructions()
    {
        constexpr int bound = 5 * 60 * 1000; // some thirty times what it takes here
        if (!m_child.waitForFinished(bound) || m_child.exitStatus() != QProcess::NormalExit || m_child.exitCode() != 0) {
            m_child.kill();
            qFatal("Counting the instructions under valgrind failed: %s\n%s", qPrintable(m_child.errorString()),
                   m_child.readAllStandardError().constData());
        }
        static const QRegularExpression collected("== Collected : ([0-9]+)");
        const QRegularExpressionMatch match = collected.match(QString::fromUtf8(m_child.readAllStandardError()));
        if (!match.hasMatch())
            qFatal("callgrind said nothing of the instructions that it counted.");
        return match.captured(1).toDouble();
    }

private:
    QProcess m_child;
};

/// Both sides of a figure are counted at once, each in a process of its own.
double instructionRatio(std::size_t figure)
{
    Count measured(figure, Side::Measured);
    Count baseline(figure, Side::Baseline);
    return measured.instructions() / baseline.instructions();
}

/// The offscreen platform, on which the benchmark runs, cannot pass a window's size hints on to a window system, and says so whenever
/// the window sets them; the figures are the same for it, and the remark would stand among them.
QtMessageHandler usualHandler = nullptr;

void dropTheOffscreenRemark(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
        usualHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    usualHandler = qInstallMessageHandler(dropTheOffscreenRemark);
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (const QStringList sides{"measured", "baseline"};
        arguments.size() == 3 && arguments[0] == "count" && arguments[1].toUInt() < std::size(figures) && sides.contains(arguments[2])) {
        countedSide = arguments[2] == sides[0] ? Side::Measured : Side::Baseline;
        figures[arguments[1].toUInt()].measure();
        return 0;
    }
    if (arguments.size() == 1 && QStringList{"describe", "plain", "bare", "form"}.contains(arguments[0]))
        return runAsChild(arguments[0]);
    const bool counting = arguments == QStringList{"--instructions"};
    if (!arguments.isEmpty() && !counting) {
        std::fprintf(stderr, "Usage: orvane-bench [--instructions]\n"
                             "Times the library against plain Qt. With --instructions, callgrind also counts the instructions of each\n"
                             "figure's work, and that ratio, which the machine's load does not change, judges the figure.\n");
        return 2;
    }

    bool allMet = true;
    const auto report = [&allMet, counting](const char* work, const char* unit, const Figures& figures, double limit,
                                            std::optional<double> instructions = {}) {
        const double ratio = figures.measured / figures.baseline;
        // Counted instructions do not vary with the load on the machine: where they were counted, they judge the figure.
        const double judged = instructions.value_or(ratio);
        std::printf("%-34s %8.2f %s %8.2f %s %6.2f", work, figures.measured, unit, figures.baseline, unit, ratio);
        if (instructions)
            std::printf(" %12.2f", *instructions);
        else if (counting)
            std::printf(" %12s", "");
        std::printf(" %8.2f  %s\n", limit, judged <= limit ? "met" : "MISSED");
        std::fflush(stdout);
        allMet = allMet && judged <= limit;
    };

    const Memory memory = peakMemory(); // first, because a child's peak starts from its parent's size
    std::printf("%-34s %11s %11s %6s%s %8s\n", "median of", "Orvane", "baseline", "ratio", counting ? " instructions" : "", "at most");
    for (std::size_t index = 0; index < std::size(figures); ++index) {
        const Figure& figure = figures[index];
        const Figures timed = figure.measure(); // before the count, whose children would load the machine
        report(figure.work, figure.unit, timed, figure.limit, counting ? std::optional(instructionRatio(index)) : std::nullopt);
    }
    report("peak memory with T1135 open", "MB", memory.whole, 1.25);
    const Figures net{memory.whole.measured - memory.bare, memory.whole.baseline - memory.bare};
    std::printf("  net of Qt's own %4.1f MB %18.2f MB %8.2f MB %6.2f\n", memory.bare, net.measured, net.baseline,
                net.measured / net.baseline);
    return allMet ? 0 : 1;
}
