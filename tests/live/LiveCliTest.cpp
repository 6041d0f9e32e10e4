// zevpc-cli live against the virtual instrument.
#include "CliRun.h"
#include "SimProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev::test;

namespace {

// The tool's output as lines.
struct Result {
    int exitCode = -1;
    QStringList lines;
    QString err;
};

// Runs the tool once and keeps its exit code, its output already split into lines, and its error
// text, so each test checks line counts and exit codes directly.
Result RunLive(const QStringList& arguments)
{
    const CliResult r = RunCli(arguments);
    return {r.exitCode, r.Lines(), r.err};
}

} // namespace

TEST(LiveCli, PrintsTheTopPeaksOfEachSpectrumAsJsonAndReleasesTheInstrument)
{
    // The answers to F_MIN? and F_MAX? fix the simulated span to 100 MHz up to 200 MHz, and the
    // peak frequency check below relies on that span.
    SimProcess sim({"--sweep-ms", "100", "--answer", "F_MIN?=1e+08", "--answer", "F_MAX?=2e+08"});
    ASSERT_TRUE(sim.Start());
    const Result r = RunLive({"live", "--port", sim.Device(), "--count", "2", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_EQ(r.lines.size(), 2);
    for (const QString& line : r.lines) {
        const QJsonObject json = QJsonDocument::fromJson(line.toUtf8()).object();
        EXPECT_EQ(json.value("type").toString(), "SPEC");
        EXPECT_EQ(json.value("unit").toString(), "V/m");
        EXPECT_FALSE(json.value("time").toString().isEmpty());
        const QJsonArray peaks = json.value("peaks").toArray();
        // Each JSON line carries three peaks, strongest first, as the level comparison below
        // checks.
        ASSERT_EQ(peaks.size(), 3);
        // The strongest carrier of the simulated spectrum sits at a fifth of the span.
        EXPECT_NEAR(peaks[0].toObject().value("frequency").toDouble(), 1.21e8, 2e5);
        EXPECT_GT(peaks[0].toObject().value("level").toDouble(), peaks[1].toObject().value("level").toDouble());
    }
    const QStringList received = sim.ReceivedCommands();
    // One SPEC? query per printed spectrum; on exit, the last three commands hand the instrument
    // back in this exact order.
    EXPECT_EQ(received.count("SPEC?"), 2);
    EXPECT_EQ(received.mid(received.size() - 3), QStringList({"MEAS_RUN START", "REMOTE OFF", "BAUD LOW"}));
}

TEST(LiveCli, SwitchesToTheAskedModeAndPrintsItsValues)
{
    struct Case {
        const char* mode;
        const char* expected;
    };
    // The spaces around each marker make it match a whole word of the printed line.
    for (const Case& c : {Case{"TIME", " VAL value "}, Case{"UMTS", " UTAB total "}, Case{"SAFETY", " TAB total "}}) {
        SCOPED_TRACE(c.mode);
        // A fresh simulator for each case, so the MODE count below starts from zero every time.
        SimProcess sim({"--sweep-ms", "100"});
        ASSERT_TRUE(sim.Start());
        const Result r = RunLive({"live", "--port", sim.Device(), "--mode", c.mode, "--count", "1"});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        ASSERT_EQ(r.lines.size(), 1);
        EXPECT_TRUE(r.lines[0].contains(c.expected)) << r.lines[0].toStdString();
        EXPECT_EQ(sim.Count(QStringLiteral("MODE %1").arg(c.mode)), 1);
    }
}

TEST(LiveCli, RefusedModeAndBadArgumentsFail)
{
    SimProcess sim({"--no-service-table"});
    ASSERT_TRUE(sim.Start());
    const Result refused = RunLive({"live", "--port", sim.Device(), "--mode", "SAFETY", "--count", "1"});
    // Exit code 1 stands for the instrument's refusal: the message goes to the error text and
    // nothing is printed.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("No service table is available on ZEV."));
    EXPECT_TRUE(refused.lines.isEmpty());

    // Exit code 2, apart from the refusal's 1, for arguments the tool rejects: an unknown mode and
    // a count of zero.
    EXPECT_EQ(RunLive({"live", "--mode", "RADIO"}).exitCode, 2);
    EXPECT_EQ(RunLive({"live", "--count", "0"}).exitCode, 2);
}
