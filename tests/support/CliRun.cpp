/*
 * Runs zevpc-cli as a child process in a home of its own and collects its output. Start builds the
 * environment and launches the process, Finish waits for it and reads both channels, and Run
 * chains the two. RunCli uses a throwaway Cli, so each of its runs starts in a fresh home.
 */
#include "CliRun.h"

#include <QDir>
#include <QProcessEnvironment>

namespace zev::test {

Cli::Cli() = default;

QString Cli::ExecutablePath()
{
    const QString fromEnv = qEnvironmentVariable("ZEVPC_CLI_PATH");
    // An empty ZEVPC_CLI_PATH counts as unset and falls back to the default path set at build
    // time.
    return fromEnv.isEmpty() ? QStringLiteral(ZEVPC_CLI_DEFAULT_PATH) : fromEnv;
}

std::unique_ptr<QProcess> Cli::Start(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QDir home(m_home.path());
    // HOME and every XDG directory point into the temporary home, so settings, data and caches
    // land there.
    for (const char* sub : {"config", "data", "cache", "state"})
        home.mkpath(QLatin1String(sub));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("ZEVPC_NO_SYSTEM_PORTS"), QStringLiteral("1"));
    // Only the ports a test names exist for the run.
    environment.remove(QStringLiteral("ZEVPC_EXTRA_PORTS"));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    // The modifier is installed only when one is set, and it runs in the child between fork and
    // exec.
    if (childSetup)
        process->setChildProcessModifier(childSetup);
    process->start(ExecutablePath(), arguments);
    return process;
}

CliResult Cli::Finish(QProcess& process, int timeoutMs, const QString& alreadyRead)
{
    CliResult result;
    const bool finished = process.waitForFinished(timeoutMs);
    // After a timeout the process is killed and given five more seconds, so its buffered output
    // can still be read.
    if (!finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    // Output the caller already consumed is put in front, so `out` holds the run's whole stdout.
    result.out = alreadyRead + QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    if (!finished)
        result.err.prepend(QStringLiteral("[zevpc-cli did not finish within %1 ms and was killed]\n").arg(timeoutMs));
    else if (process.exitStatus() != QProcess::NormalExit)
        result.err.prepend(QStringLiteral("[zevpc-cli crashed]\n"));
    else
        result.exitCode = process.exitCode();
    return result;
}

CliResult Cli::Run(const QStringList& arguments, int timeoutMs)
{
    auto process = Start(arguments);
    return Finish(*process, timeoutMs);
}

CliResult RunCli(const QStringList& arguments, int timeoutMs)
{
    Cli cli;
    return cli.Run(arguments, timeoutMs);
}

} // namespace zev::test
