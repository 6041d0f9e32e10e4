// zevpc-cli: the non-GUI jobs of ZEV-PC for scripting.
#include "CliCommand.h"
#include "CliHelp.h"
#include "CliSynopsis.h"
#include "data/exchange/ExportOptions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>

#include <memory>

using namespace zev::cli;

namespace {

// The command whose words start the argument list, longest match first.
const CliCommand* FindCommand(const QStringList& arguments, int& consumed)
{
    // Longest prefix wins. If both "db" and "db survey-report" were registered, "db survey-report
    // x" would match two words. With equal lengths, the first command registered is kept because
    // the comparison is strict.
    const CliCommand* best = nullptr;
    consumed = 0;
    for (const CliCommand& command : AllCommands()) {
        const int n = int(command.words.size());
        // mid returns fewer than n words when the arguments are shorter, so the comparison then
        // fails.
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
    // This runs before any application object exists, so argv is decoded directly, skipping the
    // program name.
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    int consumed = 0;
    const CliCommand* command = FindCommand(words, consumed);
    // Unknown commands and commands that do not paint get a plain core application.
    if (command == nullptr || !command->paints)
        return std::make_unique<QCoreApplication>(argc, argv);
    // The platform is set only when the variable is empty, so the user's choice wins. It must
    // happen before QGuiApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QCoreApplication> application = MakeApplication(argc, argv);
    QCoreApplication& app = *application;
    // The names must be set before QSettings() is constructed so that it opens this program's
    // settings.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavomi Instruments GmbH"));
    QCoreApplication::setApplicationName(QStringLiteral("ZEVPC"));
    zev::ApplyDateFormatSetting(QSettings());
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty() || arguments[0] == QLatin1String("--help") || arguments[0] == QLatin1String("-h")) {
        PrintOut(TopLevelHelp());
        // An empty command line prints the help but exits with a usage error, while an explicit
        // --help exits normally.
        return arguments.isEmpty() ? ExitUsage : ExitOk;
    }
    if (arguments[0] == QLatin1String("--version")) {
        PrintOut(QStringLiteral("zevpc-cli (ZEV-PC) %1").arg(QStringLiteral(ZEVPC_VERSION)));
        return ExitOk;
    }
    int consumed = 0;
    const CliCommand* command = FindCommand(arguments, consumed);
    if (command == nullptr) {
        // value(1) gives an empty string when there is no second word. Group help is shown only
        // when the first word names a group and the second asks for help.
        const QString help = arguments.value(1);
        if (!GroupCommands(arguments[0]).empty() && (help == QLatin1String("--help") || help == QLatin1String("-h"))) {
            PrintOut(GroupHelp(arguments[0]));
            return ExitOk;
        }
        PrintError(UnknownCommandText(arguments));
        return ExitUsage;
    }
    const QStringList rest = arguments.mid(consumed);
    // --help anywhere after the command words prints that command's help instead of running it.
    if (rest.contains(QLatin1String("--help"))) {
        PrintOut(CommandHelp(*command));
        return ExitOk;
    }
    SetRunningCommand(command);
    const QString missing = MissingArgument(*command, rest);
    if (!missing.isEmpty())
        return UsageError(QStringLiteral("missing ") + missing);
    return command->run(rest);
}
