#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace zev::test {

// What one run of zevpc-cli gave. A run that crashed or was stopped for
// taking too long has no exit code (-1), and `err` says which.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;

    QStringList Lines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// zevpc-cli in a home of its own: HOME and the XDG directories point into a
// temporary directory kept for the object's life (so settings carry over
// from one run to the next), and no real serial port is ever probed.
class Cli {
public:
    static constexpr int DefaultTimeoutMs = 60000;

    Cli();

    CliResult Run(const QStringList& arguments, int timeoutMs = DefaultTimeoutMs);

    // For runs the test talks to while they go on: started, not awaited.
    std::unique_ptr<QProcess> Start(const QStringList& arguments);
    // Waits for a started run; the output read so far is in `alreadyRead`.
    static CliResult Finish(QProcess& process, int timeoutMs = DefaultTimeoutMs, const QString& alreadyRead = {});

    QString Home() const { return m_home.path(); }
    static QString ExecutablePath();

    // Runs in the child before the program starts (limits, signals).
    std::function<void()> childSetup;

private:
    QTemporaryDir m_home;
};

// One run in a fresh home.
CliResult RunCli(const QStringList& arguments, int timeoutMs = Cli::DefaultTimeoutMs);

} // namespace zev::test
