// zevpc-cli device diag: the instrument's diagnostics table, optionally saved.
#include "CliCommand.h"
#include "CliDeviceSession.h"

#include "link/Diagnostics.h"

namespace zev::cli {
namespace {

int RunDiag(const QStringList& args)
{
    QStringList arguments = args;
    QString out;
    // --out FILE is removed before the session is built, so anything the session constructor
    // leaves in the list is reported as unexpected.
    const qsizetype at = arguments.indexOf(QStringLiteral("--out"));
    if (at >= 0) {
        if (at + 1 >= arguments.size()) {
            UsageError(QStringLiteral("--out needs a file name"));
            return ExitUsage;
        }
        out = arguments[at + 1];
        arguments.remove(at, 2);
    }
    CliDeviceSession session(arguments);
    if (!arguments.isEmpty()) {
        UsageError(QStringLiteral("unexpected argument '%1'").arg(arguments[0]));
        return ExitUsage;
    }
    InstrumentSession& s = session.Session();
    bool done = false;
    QList<DiagnosticsRow> rows;
    // The operation runs once the session connects; the callback stores the table and sets done,
    // and a start that fails sets done too, so both waits below end at once.
    session.SetOperation([&] {
        const bool started = DiagnosticsTarget::Start(s.Link(), s.State().Info(), session.Messages(),
            [&](const QList<DiagnosticsRow>& table, const QString&) {
                rows = table;
                done = true;
            });
        if (!started)
            done = true;
    });
    if (!session.Connect(ConnectTask::DeviceDiagnostics))
        return ExitFailure;
    // The sequence ends (and releases the link) before the table arrives.
    InstrumentSession::RunUntil([&] { return done || s.Link().Link().State() == LinkState::Disconnected; }, 30000);
    // A second, short wait lets the table arrive after the link has dropped; if it never comes,
    // rows stays empty and the command fails.
    InstrumentSession::RunUntil([&] { return done; }, 1000);
    if (rows.isEmpty())
        return ExitFailure;
    for (const DiagnosticsRow& row : rows)
        PrintOut(row.label.isEmpty() ? QString() : row.label + QStringLiteral(": ") + row.value);
    if (!out.isEmpty()) {
        QString error;
        // The saved file uses the list separator that ListSeparator returns.
        if (!SaveDiagnostics(out, rows, ListSeparator(), error)) {
            PrintError(error);
            return ExitFailure;
        }
    }
    return ExitOk;
}

const CliRegistrar registrar({{QStringLiteral("device"), QStringLiteral("diag")},
                              QStringLiteral("Reads the instrument's diagnostics (firmware 1.5 or later) and prints or saves them."),
                              QStringLiteral("[--port PATH] [--out FILE]"), RunDiag});

} // namespace
} // namespace zev::cli
