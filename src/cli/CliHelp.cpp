/*
 * Builds every help and error text of zevpc-cli from the command descriptions that AllCommands
 * yields, and keeps no state of its own, so each call walks those commands again in their given
 * order. TopLevelHelp lists them all. GroupHelp lists the ones whose first word matches, using
 * GroupCommands. CommandHelp shows one command's usage line, its summary and, when present, its
 * details. UnknownCommandText picks one of three messages: an unknown first word, a group with no
 * second word, or a group followed by a word that is none of its commands. Each message names the
 * valid words.
 */
#include "CliHelp.h"

#include "CliCommand.h"

namespace zev::cli {
namespace {

// Each command takes two lines: its synopsis indented by two blanks, then its summary indented by
// six.
QString CommandList(const std::vector<const CliCommand*>& commands)
{
    QString text = QStringLiteral("Commands:\n");
    for (const CliCommand* command : commands)
        text += QStringLiteral("  %1\n      %2\n").arg(Synopsis(*command), command->summary);
    return text;
}

// The first words, each once, in order: "config", "db", ..., "send".
QStringList FirstWords()
{
    // A group's first word would repeat once per command in the group; the contains check keeps
    // only its first appearance, so the order stays that of AllCommands.
    QStringList words;
    for (const CliCommand& command : AllCommands()) {
        if (!words.contains(command.words.first()))
            words << command.words.first();
    }
    return words;
}

// GroupCommands returns only commands of more than one word, so value(1) always finds a second
// word here.
QStringList SecondWords(const QString& group)
{
    QStringList words;
    for (const CliCommand* command : GroupCommands(group))
        words << command->words.value(1);
    return words;
}

} // namespace

QString TopLevelHelp()
{
    std::vector<const CliCommand*> commands;
    for (const CliCommand& command : AllCommands())
        commands.push_back(&command);
    QString text = QStringLiteral("Usage: zevpc-cli COMMAND [ARGUMENTS]\n"
                                  "Runs the jobs of ZEV-PC without windows: instrument, database and file jobs.\n\n");
    text += CommandList(commands);
    text += QStringLiteral("\nOptions:\n"
                           "  --help      Shows this text; after a command group or a command, its own help.\n"
                           "  --version   Shows the version.\n");
    text += QStringLiteral("\nCommands that change a database (db create, delete, rebuild, import; device readout;\n"
                           "record) hold its lock while they run; while another program holds it they change\n"
                           "nothing and fail, naming that program, its process and host. Readers need no lock.\n");
    text += QStringLiteral("\nExit codes: 0 success, 1 failure, 2 bad command line, 3 cancelled,"
                           " 130 interrupted (Ctrl+C; what was stored so far is kept).");
    return text;
}

std::vector<const CliCommand*> GroupCommands(const QString& group)
{
    std::vector<const CliCommand*> commands;
    for (const CliCommand& command : AllCommands()) {
        // A command of a single word never belongs to a group, so a plain command name like "send"
        // gives an empty list.
        if (command.words.size() > 1 && command.words.first() == group)
            commands.push_back(&command);
    }
    return commands;
}

QString GroupHelp(const QString& group)
{
    return QStringLiteral("Usage: zevpc-cli %1 COMMAND [ARGUMENTS]\n\n").arg(group) + CommandList(GroupCommands(group))
        + QStringLiteral("\nzevpc-cli %1 COMMAND --help shows a command's own help.").arg(group);
}

QString CommandHelp(const CliCommand& command)
{
    QString text = UsageLine(command) + QLatin1Char('\n') + command.summary;
    if (!command.details.isEmpty())
        text += QStringLiteral("\n\n") + command.details;
    return text;
}

QString UnknownCommandText(const QStringList& arguments)
{
    const QString first = arguments.value(0);
    // Example: "zevpc-cli dbx" finds no group and lists all first words; "zevpc-cli db" alone
    // reports the missing COMMAND; "zevpc-cli db foo" names 'foo' and lists the db commands.
    if (GroupCommands(first).empty())
        return QStringLiteral("zevpc-cli: unknown command '%1'; the commands are %2. See zevpc-cli --help.")
            .arg(first, FirstWords().join(QStringLiteral(", ")));
    if (arguments.size() < 2)
        return QStringLiteral("zevpc-cli %1: missing COMMAND; the %1 commands are %2. See zevpc-cli %1 --help.")
            .arg(first, SecondWords(first).join(QStringLiteral(", ")));
    return QStringLiteral("zevpc-cli %1: unknown command '%2'; the %1 commands are %3. See zevpc-cli %1 --help.")
        .arg(first, arguments[1], SecondWords(first).join(QStringLiteral(", ")));
}

} // namespace zev::cli
