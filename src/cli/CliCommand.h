#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace zev {
class DatabaseLock;
}

namespace zev::cli {

// Exit codes of zevpc-cli.
enum ExitCode : int {
    ExitOk = 0,
    ExitFailure = 1,   // the job failed (instrument error, file error, ...)
    ExitUsage = 2,     // bad command line
    ExitCancelled = 3, // cancelled by the user
    ExitInterrupted = 130, // ended by Ctrl+C (SIGINT), as shells report it
};

// One sub-command: its words ("send", "device info"), a one-line summary, a
// usage text and the function that runs it with the remaining arguments.
struct CliCommand {
    QStringList words;
    QString summary;
    QString usage;
    std::function<int(const QStringList& arguments)> run;
    // Draws with fonts (reports): runs under a GUI application on the
    // offscreen platform instead of a core application.
    bool paints = false;
};

// Every registered sub-command, ordered by its words.
const std::vector<CliCommand>& AllCommands();

// A file-scope registrar adds a sub-command at program start:
//   static const CliRegistrar registrar(MakeSendCommand());
struct CliRegistrar {
    explicit CliRegistrar(CliCommand command);
};

void PrintError(const QString& text);
void PrintOut(const QString& text);

// The write lock of the database at indexPath for the command's run: a
// command that changes a database takes it before it writes anything. Null,
// after a message that names the holder, when another program holds it.
std::unique_ptr<DatabaseLock> LockDatabaseForWriting(const QString& indexPath);

} // namespace zev::cli
