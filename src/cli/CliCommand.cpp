/*
 * Holds the process-wide registry of CLI sub-commands and the shared output and usage helpers.
 * Registrars insert commands during static initialisation, and the registry is kept sorted by the
 * commands' joined words. Once main sets the running command, UsageError adds its words and usage
 * line to every message.
 */
#include "CliCommand.h"

#include "data/DatabaseLock.h"

#include <cstdio>
#include <algorithm>
#include <vector>

namespace zev::cli {

namespace {

std::vector<CliCommand>& Registry()
{
    // A function-local static exists before its first use, so registrars in any file can insert
    // during static initialisation whatever the file order.
    static std::vector<CliCommand> commands;
    return commands;
}

const CliCommand* g_running = nullptr;

} // namespace

CliRegistrar::CliRegistrar(CliCommand command)
{
    auto& commands = Registry();
    // Commands are compared by their joined words, so "db list" sorts before "db view".
    // upper_bound keeps equal word lists in registration order.
    const auto position = std::upper_bound(commands.begin(), commands.end(), command,
        [](const CliCommand& a, const CliCommand& b) { return a.words.join(' ') < b.words.join(' '); });
    commands.insert(position, std::move(command));
}

const std::vector<CliCommand>& AllCommands()
{
    return Registry();
}

QString Synopsis(const CliCommand& command)
{
    const QString words = command.words.join(QLatin1Char(' '));
    return command.arguments.isEmpty() ? words : words + QLatin1Char(' ') + command.arguments;
}

QString UsageLine(const CliCommand& command)
{
    return QStringLiteral("Usage: zevpc-cli ") + Synopsis(command);
}

void SetRunningCommand(const CliCommand* command)
{
    g_running = command;
}

int UsageError(const QString& problem)
{
    // With no running command, the message carries only the program prefix.
    if (g_running == nullptr) {
        PrintError(QStringLiteral("zevpc-cli: ") + problem);
        return ExitUsage;
    }
    PrintError(QStringLiteral("zevpc-cli %1: %2\n%3")
                   .arg(g_running->words.join(QLatin1Char(' ')), problem, UsageLine(*g_running)));
    return ExitUsage;
}

bool ExpectPositionals(const QStringList& arguments, const QStringList& names)
{
    // The list is open when the last name ends in "...". For example, names {DB.zvd, SOURCE...}
    // with only a database given report "missing SOURCE".
    const bool open = !names.isEmpty() && names.last().endsWith(QLatin1String("..."));
    if (arguments.size() < names.size()) {
        QString name = names[arguments.size()];
        if (name.endsWith(QLatin1String("...")))
            name.chop(3);
        UsageError(QStringLiteral("missing ") + name);
        return false;
    }
    // Extra arguments are refused unless the last name is open.
    if (arguments.size() > names.size() && !open) {
        UsageError(QStringLiteral("unexpected argument '%1'").arg(arguments[names.size()]));
        return false;
    }
    return true;
}

void PrintError(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void PrintOut(const QString& text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    // stdout is flushed after each line, so output keeps its order against the unbuffered error
    // lines.
    std::fflush(stdout);
}

std::unique_ptr<DatabaseLock> LockDatabaseForWriting(const QString& indexPath)
{
    auto lock = std::make_unique<DatabaseLock>();
    // The lock lasts as long as the caller keeps the returned pointer.
    if (lock->Lock(indexPath))
        return lock;
    PrintError(lock->Refusal());
    return nullptr;
}

} // namespace zev::cli
