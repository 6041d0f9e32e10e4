#include "CliCommand.h"

#include <cstdio>
#include <vector>

namespace zev::cli {

std::span<const CliCommand> AllCommands()
{
    static const std::vector<CliCommand> commands = {
        SendCliCommand(),
    };
    return commands;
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

} // namespace zev::cli
