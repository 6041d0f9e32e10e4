#include "CliCommand.h"

#include "data/DatabaseLock.h"

#include <cstdio>
#include <algorithm>
#include <vector>

namespace zev::cli {

namespace {

std::vector<CliCommand>& Registry()
{
    static std::vector<CliCommand> commands;
    return commands;
}

} // namespace

CliRegistrar::CliRegistrar(CliCommand command)
{
    auto& commands = Registry();
    const auto position = std::upper_bound(commands.begin(), commands.end(), command,
        [](const CliCommand& a, const CliCommand& b) { return a.words.join(' ') < b.words.join(' '); });
    commands.insert(position, std::move(command));
}

const std::vector<CliCommand>& AllCommands()
{
    return Registry();
}

void PrintError(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void PrintOut(const QString& text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

std::unique_ptr<DatabaseLock> LockDatabaseForWriting(const QString& indexPath)
{
    auto lock = std::make_unique<DatabaseLock>();
    if (lock->Lock(indexPath))
        return lock;
    PrintError(lock->Refusal());
    return nullptr;
}

} // namespace zev::cli
