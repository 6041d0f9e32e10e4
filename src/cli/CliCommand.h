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

// One sub-command, described once: the top-level help, the group's help,
// the command's own --help, the manual page (written from the help) and the
// missing-argument messages are all made from these fields.
struct CliCommand {
    QStringList words;  // "send", {"device", "info"}
    QString summary;    // one line
    // What follows the words: positional arguments first, then the options,
    // optional parts in [ ], choices in ( | ), "..." for repeats; one line.
    QString arguments;
    std::function<int(const QStringList& arguments)> run;
    // Draws with fonts (reports): runs under a GUI application on the
    // offscreen platform instead of a core application.
    bool paints = false;
    // Further lines for the command's own --help only (each printed as given).
    QString details = {};
};

// "db view DB.zvd INDEX [--sub N] ...": the words and the arguments.
QString Synopsis(const CliCommand& command);
// "Usage: zevpc-cli " and the synopsis.
QString UsageLine(const CliCommand& command);

// Every registered sub-command, ordered by its words.
const std::vector<CliCommand>& AllCommands();

// A file-scope registrar adds a sub-command at program start:
//   static const CliRegistrar registrar(MakeSendCommand());
struct CliRegistrar {
    explicit CliRegistrar(CliCommand command);
};

// The command being run (set once by main), so its usage errors can name it.
void SetRunningCommand(const CliCommand* command);
// Prints "zevpc-cli WORDS: PROBLEM" and the command's usage line; ExitUsage.
int UsageError(const QString& problem);
// The positional arguments left once the options are taken, against their
// names ("DB.zvd", "SOURCE..."; a last name with "..." takes any number
// from one): false after the usage error "missing NAME" or "unexpected
// argument 'WORD'".
bool ExpectPositionals(const QStringList& arguments, const QStringList& names);

void PrintError(const QString& text);
void PrintOut(const QString& text);

// The write lock of the database at indexPath for the command's run: a
// command that changes a database takes it before it writes anything. Null,
// after a message that names the holder, when another program holds it.
std::unique_ptr<DatabaseLock> LockDatabaseForWriting(const QString& indexPath);

} // namespace zev::cli
