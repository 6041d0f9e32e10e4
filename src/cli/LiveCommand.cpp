// zevpc-cli live: the live measurement cycle without a window, one line per
// new live dataset, a small logger for scripts.
#include "CliCommand.h"
#include "CliDeviceSession.h"

#include "core/Hints.h"
#include "data/DatasetData.h"
#include "link/InstrumentState.h"
#include "remote/DisplayModelSummary.h"
#include "remote/LiveUpdateWatch.h"
#include "remote/RemoteOperation.h"

#include <QDateTime>
#include <QJsonDocument>

#include <csignal>
#include <limits>

namespace zev::cli {
namespace {

// Set by the handler and read in the RunUntil predicate, where Ctrl+C ends the command.
volatile std::sig_atomic_t g_interrupted = 0;

void OnInterrupt(int)
{
    g_interrupted = 1;
}

// Restores the previous Ctrl+C handling when the command ends.
class InterruptGuard {
public:
    // Clears the flag before installing the handler, so an interrupt left over from an earlier run
    // does not end this one.
    InterruptGuard()
    {
        g_interrupted = 0;
        m_previous = std::signal(SIGINT, OnInterrupt);
    }
    ~InterruptGuard() { std::signal(SIGINT, m_previous); }

private:
    void (*m_previous)(int) = SIG_DFL;
};

struct LiveOptions {
    int mode = InstrumentState::ModeUnknown; // keep the instrument's mode
    int count = 0;                           // 0: until Ctrl+C
    bool json = false;
};

// Every word the session leaves must be --json, or --mode or --count followed by a value; anything
// else is a usage error. A repeated option keeps its last value.
bool ParseOptions(QStringList& arguments, LiveOptions& options)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == QLatin1String("--json")) {
            options.json = true;
        } else if (word == QLatin1String("--mode") || word == QLatin1String("--count")) {
            if (i + 1 >= arguments.size()) {
                UsageError(QStringLiteral("%1 needs a value").arg(word));
                return false;
            }
            const QString value = arguments[++i];
            if (word == QLatin1String("--mode")) {
                // The keyword is upper-cased first, so --mode spectrum is accepted too.
                options.mode = InstrumentState::ModeFromKeyword(value.toUpper());
                if (options.mode == InstrumentState::ModeUnknown) {
                    UsageError(QStringLiteral("--mode takes SPECTRUM, SAFETY, TIME or UMTS"));
                    return false;
                }
            } else {
                bool ok = false;
                // A count of 0, a negative number or a non-number is refused; 0 meaning 'until
                // Ctrl+C' is reachable only as the default.
                options.count = value.toInt(&ok);
                if (!ok || options.count < 1) {
                    UsageError(QStringLiteral("--count takes a number of datasets, at least 1"));
                    return false;
                }
            }
        } else {
            UsageError(QStringLiteral("unexpected argument '%1'").arg(word));
            return false;
        }
    }
    return true;
}

// Prints a summary of the display model's dataset, stamped with the local time of printing; in
// JSON it adds that time and the sweep counter and is written as one compact line.
void PrintDataset(const RemoteOperation& operation, bool json)
{
    const CDisplayModel& model = operation.Model();
    const CDatasetData& dataset = *model.Dataset();
    const QString time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    const PeakList* peaks = &model.Spectrum().peaks;
    if (json) {
        QJsonObject line = DatasetSummaryJson(dataset, peaks);
        line[QStringLiteral("time")] = time;
        line[QStringLiteral("sweep")] = double(operation.Status().sweepCounter);
        PrintOut(QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)));
    } else {
        PrintOut(time + QLatin1Char(' ') + DatasetSummaryLine(dataset, peaks));
    }
}

int RunLive(const QStringList& args)
{
    QStringList arguments = args;
    LiveOptions options;
    CliDeviceSession session(arguments);
    if (!ParseOptions(arguments, options))
        return ExitUsage;
    InstrumentSession& s = session.Session();
    Connection& connection = s.Connect();
    RemoteOperation operation(s.Link(), s.State(), s.Notify(), connection, session.Messages());

    int printed = 0;
    // With no --mode there is nothing to switch, so printing may begin at once; otherwise
    // modeAsked becomes true only when the loop below handles the mode.
    bool modeAsked = options.mode == InstrumentState::ModeUnknown;
    LiveUpdateWatch newData;
    QObject::connect(&s.Notify(), &Notifier::notified, [&](int hint, void*) {
        // Prints only for display changes where newData.TakeNew reports new data from the model.
        if (hint == HINT_DISPLAY_CHANGED && newData.TakeNew(operation.Model())) {
            // Data of another mode than asked for is not what the user wants.
            if (modeAsked && (options.mode == InstrumentState::ModeUnknown || s.State().mode == options.mode)) {
                PrintDataset(operation, options.json);
                ++printed;
            }
        }
    });

    // A mode the instrument refuses (no service table) never brings data.
    bool refused = false;
    QObject::connect(&operation, &RemoteOperation::modeSwitchRefused, [&] { refused = true; });

    InterruptGuard interrupt;
    // The live signal is set before connecting. Until the link has been Connected once,
    // Disconnected ends the wait only after the live signal is off; after that, any drop ends it.
    connection.SetLiveSignal(true);
    connection.StartTimers();
    if (!connection.Connect()) {
        PrintError(QStringLiteral("Unable to connect to device."));
        return ExitFailure;
    }
    bool wasConnected = false;
    // No practical timeout: the wait ends only through the predicate.
    InstrumentSession::RunUntil([&] {
        const LinkState state = s.Link().Link().State();
        if (state == LinkState::Connected)
            wasConnected = true;
        // Once the refresh has read the mode, switch to the one asked for.
        if (!modeAsked && wasConnected && s.State().mode != InstrumentState::ModeUnknown
            && operation.CanStartSequence()) {
            modeAsked = true;
            // No switch is sent when the instrument is already in the requested mode.
            if (s.State().mode != options.mode)
                operation.SwitchMode(options.mode);
        }
        return g_interrupted || refused || (options.count > 0 && printed >= options.count)
            || (state == LinkState::Disconnected && (wasConnected || !connection.LiveSignal()));
    }, std::numeric_limits<int>::max());
    // Read before the command disconnects on its own, so lost shows a drop that happened during
    // the wait.
    const bool lost = s.Link().Link().State() == LinkState::Disconnected;
    // A refused mode switch is a failure, however many lines were printed.
    if (refused) {
        connection.StopTimers();
        connection.DisconnectAndWait();
        return ExitFailure;
    }
    connection.StopTimers();
    connection.DisconnectAndWait();
    // A lost link is a failure only if it came before Ctrl+C and before the requested count was
    // printed; with no count, any drop not caused by Ctrl+C is a failure.
    if (lost && !g_interrupted && (options.count == 0 || printed < options.count)) {
        // The generic message is printed only when the link never connected and no error was
        // collected, so a reason already reported is not repeated.
        if (!wasConnected && session.Messages().Errors().isEmpty())
            PrintError(QStringLiteral("Unable to connect to device."));
        return ExitFailure;
    }
    return ExitOk;
}

const CliRegistrar registrar({{QStringLiteral("live")},
                              QStringLiteral("Runs the live measurement and prints one line per new dataset."),
                              QStringLiteral("[--port PATH] [--mode SPECTRUM|SAFETY|TIME|UMTS] [--count N] [--json]"),
                              RunLive, false,
                              QStringLiteral("Connects with the live signal, switches to the given mode and prints the\n"
                                             "time, type and main values of every new live dataset (SPEC: the highest\n"
                                             "peaks; TAB: the total; VAL: the value; UTAB: the totals). Ends after N\n"
                                             "datasets or with Ctrl+C, releasing the instrument.")});

} // namespace
} // namespace zev::cli
