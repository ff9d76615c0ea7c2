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

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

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

/// The arguments as text. An argument that is not UTF-8 (in which macOS names files, and Linux by custom) reads with U+FFFD for each
/// byte that is not, and would name another file as a path: `notText` tells why it is refused.
QStringList argumentsOf(int argc, char** argv, std::optional<HostError>& notText)
{
    QStringList arguments{programName}; // the help names the program as people call it, not by the path that started it
    for (int at = 1; at < argc; ++at) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        arguments << utf8.decode(QByteArrayView(argv[at]));
        if (utf8.hasError() && !notText)
            notText = HostError(QString("the argument %1 is not UTF-8 text (\uFFFD stands for the bytes that are not): as a path it would "
                                        "name another file")
                                    .arg(quoted(arguments.last())));
    }
    return arguments;
}

/// A path names a file, and an empty one none: Qt would read no file, or save to an anonymous one.
QString pathOf(const QString& path, const QString& what)
{
    if (path.isEmpty())
        throw HostError(QString("the path for %1 is empty: it names no file").arg(what));
    return path;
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
        return {Command::Window, pathOf(arguments.value(0, defaultForm), "FORM or FILE")};
    const auto path = [&parser](const QString& option) {
        return parser.isSet(option) ? std::optional(pathOf(parser.value(option), "--" + option)) : std::nullopt;
    };
    return {Command::Batch, *path("batch"), {path("load"), parser.isSet("new-year"), path("save")}};
}

/// Needs no display, since which kind of application to start depends on the answer. An argument that is not text is refused before
/// anything is read or written; the window tells why in a box as well. Qt reads no argument, so that each is judged as it was given:
/// it would take out the options of its own, such as -qmljsdebugger or -reverse, and leave the rest shifted.
Command parseCommand(int argc, char** argv)
{
    std::optional<HostError> notText;
    const QStringList arguments = argumentsOf(argc, argv, notText);
    std::string name = programName;
    char* named[]{name.data(), nullptr};
    int count = 1;
    const QCoreApplication application(count, named);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions); // which names an unknown option whole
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
        {"new-year", "With --batch: roll the form over into a new year, once the request's values are entered."},
        {"save", "With --batch: save the form to this file.", "FILE"},
    });
    if (!parser.parse(arguments)) {
        // Qt's sentence holds an unknown option's name as it was typed, which may be anything; its others name options of ours.
        QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            throw HostError(parser.errorText());
        for (QString& name : unknown)
            name = quoted(name);
        throw HostError((unknown.size() == 1 ? "unknown option " : "unknown options ") + unknown.join(", "));
    }
    Command command = commandOf(parser);
    if (notText) {
        if (command.action != Command::Window)
            throw *notText;
        command.refusal = notText;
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
#ifdef SIGPIPE
    // A reader that has gone makes the result's write fail, which puts the saved file's old content back, rather than end the process.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const QJsonObject result =
        runBatch(readRequest(command.argument), command.options, [](const QJsonObject& result) { print(QJsonDocument(result).toJson()); });
    return result["messages"].toArray().isEmpty() ? Success : HasMessages;
}

/// Which standard streams are closed, said as a sentence ("standard output is closed"), or empty for none. Each closed one is now open
/// on /dev/null, so that no file of ours or Qt's takes its number: Qt's event descriptor would then take the result, or give the
/// request. Call this before anything opens a file.
QString closedStreams()
{
    const char* const names[]{"standard input", "standard output", "standard error"};
    QStringList closed;
    for (int number = STDIN_FILENO; number <= STDERR_FILENO; ++number) {
        if (::fcntl(number, F_GETFD) == -1 && errno == EBADF) {
            ::open("/dev/null", number == STDIN_FILENO ? O_RDONLY : O_WRONLY); // which takes the lowest free number, this one
            closed << names[number];
        }
    }
    if (closed.isEmpty())
        return {};
    const QString last = closed.takeLast();
    return closed.isEmpty() ? last + " is closed" : closed.join(", ") + " and " + last + " are closed";
}

/// Qt has no way to ask for a display: it tries, and aborts if it finds none. This handler takes the place of the abort.
void exitWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "orvane-host: there is no display for the window. These need none:\n%s", batchUsage);
    std::_Exit(BadInput);
}

int window(const Command& command, char** argv)
{
    const QtMessageHandler usualHandler = qInstallMessageHandler(exitWithoutDisplay);
    int count = 1; // the arguments are the command's alone
    const QApplication application(count, argv);
    qInstallMessageHandler(usualHandler);

    std::unique_ptr<MainWindow> mainWindow;
    try {
        if (command.refusal)
            throw *command.refusal;
        mainWindow = windowFor(command.argument);
    } catch (const HostError& error) {
        showError(nullptr, error); // a file opened from a file manager has no terminal to tell
        throw;
    }
    mainWindow->show();
    mainWindow->activateWindow(); // an X server without a window manager gives no window the focus by itself
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QString closed = closedStreams();
    // Qt's remark on the locale would spoil the one line that an error gets on standard error.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    try {
        const Command command = parseCommand(argc, argv);
        qInstallMessageHandler(nullptr);
        // The window tells in boxes what goes wrong, and needs no stream: a desktop may start it without a terminal.
        if (!closed.isEmpty() && command.action != Command::Window)
            throw HostError(closed);
        switch (command.action) {
        case Command::Print: print(command.argument.toUtf8()); return Success;
        case Command::Batch: return batch(command);
        case Command::Window: return window(command, argv);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvane-host: %s\n", error.what());
    }
    return BadInput;
}
