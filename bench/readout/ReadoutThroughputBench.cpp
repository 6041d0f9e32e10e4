// Read-out throughput from a virtual instrument whose answers are paced to a
// 230400 baud line (23040 bytes per second), against that line rate. The
// program's own communication settings are used as shipped (wait after
// write included); only the port is fixed.
//
// The read-out runs twice: on the machine as it is, then with a load
// generator inside the benchmark keeping every core busy.
//
// Usage: bench_readout_throughput [--spec-points N] [--subs N] [--wait-after-write MS]
//        [--pace BAUD] (0: answers unpaced, which shows the program's own cost)
//        [--idle-only]
#include "core/Prompt.h"
#include "data/Database.h"
#include "data/readout/DatasetReadout.h"
#include "data/readout/DatasetSelection.h"
#include "link/CommSettings.h"
#include "link/ConnectionControl.h"
#include "link/InstrumentSession.h"
#include "link/SerialPortNames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// Default pacing of the simulator and base of every reported ratio. At 10 bit times per byte,
// 230400 baud gives 23040 bytes per second.
constexpr int kBaud = 230400;

// The session needs these callbacks. All of them do nothing, so the read-out runs with no window,
// and ShowCommunicationSettings always declines.
class QuietWindows : public zev::ConnectionView, public zev::StatusDisplay {
public:
    void ShowConnectionPane(zev::ConnectionPane, bool) override {}
    bool ShowCommunicationSettings() override { return false; }
    void SetWaitCursor(bool) override {}
    void ShowLiveBars(bool) override {}
    void ShowMessage(const QString&) override {}
    void PinMessage(const QString&) override {}
    void UnpinMessage() override {}
    void SetProgress(int) override {}
};

// Returns the integer after name, or fallback when name is absent or is the last argument. "--subs
// 7" gives 7, and a trailing "--subs" gives the fallback. A value toInt cannot parse gives 0.
int Option(const QStringList& arguments, const QString& name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

// Adds one integer per line of the simulator's answer-bytes log. A file that cannot be opened
// gives 0, and a line that does not parse adds 0.
qint64 SumOfLines(const QString& path)
{
    QFile file(path);
    qint64 sum = 0;
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd())
            sum += file.readLine().trimmed().toLongLong();
    }
    return sum;
}

// One busy thread per core until destroyed.
class LoadGenerator {
public:
    LoadGenerator()
    {
        // hardware_concurrency may report 0; max keeps at least one busy thread.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i) {
            m_threads.emplace_back([this, i] {
                double x = 1.0 + i;
                // A relaxed load is enough because the flag only has to be seen eventually, and
                // join in the destructor orders the rest.
                while (!m_stop.load(std::memory_order_relaxed)) {
                    for (int k = 0; k < 10000; ++k)
                        x = std::sqrt(x * x + 1.0);
                }
                m_sink = x;
            });
        }
    }
    // Blocks until every thread has seen m_stop and finished its current batch of 10000 square
    // roots.
    ~LoadGenerator()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }
    std::size_t Threads() const { return m_threads.size(); }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_sink{0.0}; // keeps the busy loop from being optimised away
    std::vector<std::thread> m_threads;
};

// One read-out; the ratio to the line rate, or a negative number on failure.
double RunReadout(const QStringList& arguments, const char* label)
{
    // Defaults are 1000 points per spectrum and 5 sub-datasets per dataset.
    const int specPoints = Option(arguments, QStringLiteral("--spec-points"), 1000);
    const int subs = Option(arguments, QStringLiteral("--subs"), 5);

    QTemporaryDir dir;
    const QString bytesLog = dir.filePath(QStringLiteral("answers.txt"));
    QProcess sim;
    // The simulator gets the pacing baud (--pace, default kBaud, where 0 means unpaced), the log
    // file of answer bytes and a dataset list of eight entries, four of them SPEC.
    sim.start(QStringLiteral(ZEV_SIM_PATH),
              {"--baud-limit", QString::number(Option(arguments, QStringLiteral("--pace"), kBaud)), "--answer-bytes-log", bytesLog, "--datasets",
               "SPEC,TAB,LIST,VAL,UTAB,SPEC,SPEC,SPEC", "--dataset-subs", QString::number(subs), "--spec-points",
               QString::number(specPoints), "--list-records", "2000", "--history-records", "200"});
    if (!sim.waitForStarted() || !sim.waitForReadyRead(10000)) {
        std::fprintf(stderr, "zev-sim did not start\n");
        return -1.0;
    }
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    // Puts the simulator's device into the port list through the environment and turns system
    // ports off; the settings below then pick FirstExtraPort with automatic search off.
    qputenv("ZEVPC_EXTRA_PORTS", device.toLocal8Bit());
    qputenv("ZEVPC_NO_SYSTEM_PORTS", "1");

    // The settings live in an ini file inside the temporary directory and go away with it.
    QSettings store(dir.filePath(QStringLiteral("zevpc.ini")), QSettings::IniFormat);
    zev::CommSettings comm;
    comm.automaticSearch = false;
    comm.alwaysShowDialog = false;
    comm.port = zev::SerialPortNames::FirstExtraPort;
    comm.highBaudRate = true;
    // Only the wait after write may be overridden. Otherwise the value CommSettings starts with is
    // kept, as shipped.
    comm.waitTimeAfterWrite = Option(arguments, QStringLiteral("--wait-after-write"), comm.waitTimeAfterWrite);
    zev::SaveCommSettings(store, comm);

    // Every question is answered Yes. The questions asked are kept for the failure message below.
    zev::FixedAnswerPrompt prompt(zev::PromptAnswer::Yes);
    QuietWindows windows;
    zev::InstrumentSession session(store, prompt, windows, windows);
    zev::Database database;
    database.CreateDatabase(dir.filePath(QStringLiteral("bench.zvd")));
    zev::IndexSelection all = zev::IndexSelection::All();
    zev::DatasetReadout readout(session.Link(), session.State().Info(), prompt, all, &database);

    QElapsedTimer timer;
    bool started = false;
    // The starter must be installed before StartDeviceOperation. It runs once the connection is
    // set up, so the byte count and timer cover the read-out alone.
    zev::Connection& connection = session.Connect();
    connection.SetWorkingMode(zev::Connection::ModeRemote);
    qint64 bytesBefore = 0;
    connection.SetDeviceOperationStarter([&](zev::ConnectTask) {
        bytesBefore = SumOfLines(bytesLog); // the read-out only, not the connection set-up
        timer.start();
        started = readout.Start(zev::DeviceDatasetTask::Readout);
    });
    connection.StartTimers();
    connection.StartDeviceOperation(zev::ConnectTask::ImportFromDevice);
    // Runs the event loop until the read-out has started and then stopped, for at most 600000 ms.
    zev::InstrumentSession::RunUntil([&] { return started && !readout.Running(); }, 600000);
    // When the starter never ran, the timer was never started; the !started check below rejects
    // that case before seconds is used.
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    sim.terminate();
    sim.waitForFinished(5000);
    if (!started || readout.Outcome() != zev::DeviceDatasetOutcome::Completed) {
        std::fprintf(stderr, "read-out did not complete: %s\n", qPrintable(prompt.Asked().join(QStringLiteral(" / "))));
        return -1.0;
    }
    // For example, a log sum of 520000 after and 20000 before gives 500000 bytes. In 21.7 s that
    // is about 23041 bytes/s, a ratio near 1.0.
    const qint64 bytes = SumOfLines(bytesLog) - bytesBefore;
    // The ratio base stays kBaud even when --pace paces the answers at another rate.
    const double lineRate = kBaud / 10.0;
    const double rate = double(bytes) / seconds;
    int stored = 0;
    for (const zev::DatasetNode* node : readout.StoredDatasets())
        stored += node->header->SubCount();
    std::printf("%s read-out: %lld bytes in %d sub-datasets (%d answers) in %.3f s = %.0f bytes/s\n",
                label, static_cast<long long>(bytes), stored, readout.ProgressTotal(), seconds, rate);
    std::printf("line rate at %d baud: %.0f bytes/s (wait after write %d ms)\n", kBaud, lineRate,
                comm.waitTimeAfterWrite);
    return rate / lineRate;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The idle run comes first. A negative result from either run ends the program with exit code
    // 1.
    const double idle = RunReadout(arguments, "idle");
    if (idle < 0.0)
        return 1;
    std::printf("ratio idle: %.3f (goal >= 0.96)\n", idle);
    if (arguments.contains(QStringLiteral("--idle-only")))
        return 0;
    double loaded = 0.0;
    {
        // The generator lives only in this block, so its threads are stopped and joined right
        // after the loaded run.
        LoadGenerator load;
        std::printf("load generator: %zu busy threads\n", load.Threads());
        loaded = RunReadout(arguments, "loaded");
    }
    if (loaded < 0.0)
        return 1;
    std::printf("ratio loaded: %.3f (goal >= 0.95)\n", loaded);
    return 0;
}
