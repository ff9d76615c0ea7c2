#include <host/Batch.h>
#include <host/Catalogue.h>
#include <host/FormFile.h>
#include <host/HostError.h>
#include <host/MainWindow.h>
#include <host/Questions.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

enum ExitStatus { Success = 0, HasMessages = 1, BadInput = 2 };

constexpr char defaultForm[] = "sch12"; // it needs no supplied value
constexpr char programName[] = "orvane-host";

constexpr char batchUsage[] = "orvane-host --list\n"
                              "orvane-host --batch REQUEST [--load FILE] [--new-year] [--save FILE]\n";

struct Command
{
    enum Action { Print, Batch, Window } action = Print;
    QString argument; ///< the text to print, the request's path, or the form or file to open
    BatchOptions options{};
    std::optional<HostError> refusal{}; ///< why the window cannot take its argument
};

QString formList()
{
    QString list;
    for (const CatalogueEntry& entry : catalogue())
        list += QString("%1\t%2\n").arg(entry.name, entry.title);
    return list;
}

/// Qt takes the arguments for UTF-8, in which macOS names files and Linux by custom, and reads each byte that is not UTF-8 as U+FFFD.
/// As a path such an argument would name another file, so it is refused.
std::optional<HostError> notText(int argc, char** argv, const QStringList& arguments)
{
    for (int at = 1; at < argc; ++at) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        if (const QString decoded = utf8.decode(QByteArrayView(argv[at])); utf8.hasError())
            return HostError(QString("the argument %1 is not UTF-8 text (\uFFFD stands for the bytes that are not): as a path it would "
                                     "name another file")
                                 .arg(quoted(arguments[at])));
    }
    return std::nullopt;
}

/// What the parsed command line asks for.
Command commandOf(const QCommandLineParser& parser)
{
    if (parser.isSet("help"))
        return {Command::Print, parser.helpText()};
    if (parser.isSet("version"))
        return {Command::Print, "orvane-host " ORVANE_VERSION "\n"};

    const bool isBatch = parser.isSet("batch");
    for (const char* option : {"load", "new-year", "save"}) {
        if (parser.isSet(option) && !isBatch)
            throw HostError(QString("--%1 needs --batch").arg(option));
    }
    if (isBatch && parser.isSet("list"))
        throw HostError("--list cannot go with --batch");
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() > (isBatch || parser.isSet("list") ? 0 : 1))
        throw HostError("unexpected argument " + quoted(arguments.last()));

    if (parser.isSet("list"))
        return {Command::Print, formList()};
    if (!isBatch)
        return {Command::Window, arguments.value(0, defaultForm)};
    const auto path = [&parser](const char* option) { return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt; };
    return {Command::Batch, parser.value("batch"), {path("load"), parser.isSet("new-year"), path("save")}};
}

/// Needs no display, since which kind of application to start depends on the answer. An argument that is not text is refused before
/// anything is read or written; the window tells why in a box as well.
Command parseCommand(int argc, char** argv)
{
    // The help names the program as people call it, not by the path that started it.
    std::vector<char*> named(argv, argv + argc);
    std::string name = programName;
    named[0] = name.data();
    int count = argc;
    const QCoreApplication application(count, named.data());
    QCommandLineParser parser;
    parser.setApplicationDescription("Fills, calculates, checks and writes Canadian federal tax forms, in a window or in batch.");
    parser.addPositionalArgument("form", "The name of a form, or a saved file, to open in the window.", "[FORM or FILE]");
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {{"v", "version"}, "Show the version."},
        {"list", "List the forms: a name, a tab and a title on each line."},
        {"batch",
         QString("Run the JSON request in this file, or - for standard input, and print the result. Exit status: 0, 1 with messages, 2 "
                 "for bad input. A request may hold at most %1, a saved file %2.")
             .arg(requestLimit.text, fileLimit.text),
         "REQUEST"},
        {"load", "With --batch: start from this saved form.", "FILE"},
        {"new-year", "With --batch: roll the form over into a new year."},
        {"save", "With --batch: save the form to this file.", "FILE"},
    });
    if (!parser.parse(QCoreApplication::arguments()))
        throw HostError(shown(parser.errorText()));
    Command command = commandOf(parser);
    if (std::optional<HostError> refusal = notText(argc, argv, QCoreApplication::arguments())) {
        if (command.action != Command::Window)
            throw *refusal;
        command.refusal = refusal;
    }
    return command;
}

void print(const QByteArray& text)
{
    if (std::fwrite(text.constData(), 1, text.size(), stdout) != static_cast<std::size_t>(text.size()) || std::fflush(stdout) != 0)
        throw HostError(QString("cannot write the result to standard output: %1").arg(std::strerror(errno)));
}

int batch(const Command& command)
{
    const QJsonObject result =
        runBatch(readRequest(command.argument), command.options, [](const QJsonObject& result) { print(QJsonDocument(result).toJson()); });
    return result["messages"].toArray().isEmpty() ? Success : HasMessages;
}

/// Qt has no way to ask for a display: it tries, and aborts if it finds none. This handler takes the place of the abort.
void exitWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "orvane-host: there is no display for the window. These need none:\n%s", batchUsage);
    std::_Exit(BadInput);
}

int window(const Command& command, int argc, char** argv)
{
    const QtMessageHandler usualHandler = qInstallMessageHandler(exitWithoutDisplay);
    const QApplication application(argc, argv);
    qInstallMessageHandler(usualHandler);

    const CatalogueEntry* entry = findForm(command.argument);
    std::unique_ptr<Driver> driver;
    try {
        if (command.refusal)
            throw *command.refusal;
        driver = entry ? entry->create() : loadForm(command.argument);
    } catch (const HostError& error) {
        showError(nullptr, error); // a file opened from a file manager has no terminal to tell
        throw;
    }
    MainWindow mainWindow(std::move(driver), entry ? QString() : command.argument);
    mainWindow.show();
    mainWindow.activateWindow(); // an X server without a window manager gives no window the focus by itself
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Qt's remark on the locale would spoil the one line that an error gets on standard error.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    try {
        const Command command = parseCommand(argc, argv);
        qInstallMessageHandler(nullptr);
        switch (command.action) {
        case Command::Print: print(command.argument.toUtf8()); return Success;
        case Command::Batch: return batch(command);
        case Command::Window: return window(command, argc, argv);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvane-host: %s\n", error.what());
    }
    return BadInput;
}
