// zevpc-cli: the non-GUI jobs of ZEV-PC for scripting.
#include "CliCommand.h"
#include "data/exchange/ExportOptions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>

#include <memory>

using namespace zev::cli;

namespace {

void PrintHelp()
{
    QString text = QStringLiteral("Usage: zevpc-cli COMMAND [ARGUMENTS]\n\nCommands:\n");
    for (const CliCommand& command : AllCommands())
        text += QStringLiteral("  %1\n      %2\n").arg(command.usage, command.summary);
    text += QStringLiteral("\nOptions:\n  --help      Shows this text; after a command, that command's usage.\n  --version   Shows the version.\n");
    text += QStringLiteral("\nCommands that change a database (db create, delete, rebuild, import; device readout;\n"
                           "record) hold its lock while they run; while another program holds it they change\n"
                           "nothing and fail, naming that program, its process and host. Readers need no lock.\n");
    text += QStringLiteral("\nExit codes: 0 success, 1 failure, 2 bad command line, 3 cancelled,"
                           " 130 interrupted (Ctrl+C; what was stored so far is kept).");
    PrintOut(text);
}

// The command whose words start the argument list, longest match first.
const CliCommand* FindCommand(const QStringList& arguments, int& consumed)
{
    const CliCommand* best = nullptr;
    consumed = 0;
    for (const CliCommand& command : AllCommands()) {
        const int n = int(command.words.size());
        if (n > consumed && arguments.mid(0, n) == command.words) {
            best = &command;
            consumed = n;
        }
    }
    return best;
}

// Commands that draw need a GUI application; as the command line never shows
// a window, it runs on the offscreen platform unless told otherwise.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[])
{
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    int consumed = 0;
    const CliCommand* command = FindCommand(words, consumed);
    if (command == nullptr || !command->paints)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QCoreApplication> application = MakeApplication(argc, argv);
    QCoreApplication& app = *application;
    QCoreApplication::setOrganizationName(QStringLiteral("Tavomi Instruments GmbH"));
    QCoreApplication::setApplicationName(QStringLiteral("ZEVPC"));
    zev::ApplyDateFormatSetting(QSettings());
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty() || arguments[0] == QLatin1String("--help") || arguments[0] == QLatin1String("-h")) {
        PrintHelp();
        return arguments.isEmpty() ? ExitUsage : ExitOk;
    }
    if (arguments[0] == QLatin1String("--version")) {
        PrintOut(QStringLiteral("zevpc-cli (ZEV-PC) %1").arg(QStringLiteral(ZEVPC_VERSION)));
        return ExitOk;
    }
    int consumed = 0;
    const CliCommand* command = FindCommand(arguments, consumed);
    if (command == nullptr) {
        PrintError(QStringLiteral("zevpc-cli: unknown command '%1'. See zevpc-cli --help.").arg(arguments[0]));
        return ExitUsage;
    }
    const QStringList rest = arguments.mid(consumed);
    if (rest.contains(QLatin1String("--help"))) {
        PrintOut(QStringLiteral("Usage: zevpc-cli %1\n%2").arg(command->usage, command->summary));
        return ExitOk;
    }
    return command->run(rest);
}
