// Measures the library's largest forms against plain Qt doing the least that the same work could take.

#include <bench/PlainPages.h>
#include <framework/BaseTaxPage.h>
#include <framework/MyDataStream.h>
#include <host/Batch.h>
#include <host/Catalogue.h>
#include <host/MainWindow.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <iostream>

#include <sys/resource.h>

namespace {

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

/// Runs the two in turn, so that both meet the same load on the machine.
template <class Work, class Baseline> Figures compare(Work work, Baseline baseline)
{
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
    } else {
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

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    if (argc > 1)
        return runAsChild(argv[1]);

    bool allMet = true;
    const auto report = [&allMet](const char* work, const char* unit, const Figures& figures, double limit) {
        const double ratio = figures.measured / figures.baseline;
        std::printf("%-34s %8.2f %s %8.2f %s %6.2f %8.2f  %s\n", work, figures.measured, unit, figures.baseline, unit, ratio, limit,
                    ratio <= limit ? "met" : "MISSED");
        allMet = allMet && ratio <= limit;
    };

    const Memory memory = peakMemory(); // first, because a child's peak starts from its parent's size
    std::printf("%-34s %11s %11s %6s %8s\n", "median of", "Orvane", "baseline", "ratio", "at most");
    report("open T1135", "ms", opening("t1135"), 1.5);
    report("open T657", "ms", opening("t657"), 1.5);
    report("one edit in a full T1135", "ms", oneEdit(), 0.25);
    report("the same, whole, in the window", "ms", oneEditInTheWindow(), 1.5);
    report("calculate, check, write its XML", "ms", filing(), 3);
    report("store and load it", "ms", storing(), 3);
    report("peak memory with T1135 open", "MB", memory.whole, 1.25);
    const Figures net{memory.whole.measured - memory.bare, memory.whole.baseline - memory.bare};
    std::printf("  net of Qt's own %4.1f MB %18.2f MB %8.2f MB %6.2f\n", memory.bare, net.measured, net.baseline,
                net.measured / net.baseline);
    return allMet ? 0 : 1;
}
