// zevpc-cli on a line that never ends an answer (another device streaming on
// the port, or an instrument that starts to) and with parameters that would
// hide a second command: every run ends, with the link's message.
#include "CliRun.h"
#include "SimProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zev;
using namespace zev::test;

namespace {

constexpr int kGuardMs = 120000;
const char* const kLostLink = "Unable to maintain connection.";

} // namespace

TEST(StreamingPortCli, SendOnAStreamingPortEndsWithTheLinkMessage)
{
    SimProcess sim({"--babble"});
    ASSERT_TRUE(sim.Start());
    const CliResult r = RunCli({"send", "--port", sim.Device(), "REMOTE?"}, kGuardMs);
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_EQ(r.err.trimmed(), kLostLink);
}

TEST(StreamingPortCli, LiveAndReadOutEndWhenTheInstrumentStartsStreaming)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* streamsOn;
        QStringList arguments;
    };
    const Case cases[] = {
        {"live", "SPEC?", {"live", "--count", "3"}},
        {"read-out", "DL_DATA?", {"device", "readout", "--db", dir.filePath("out.zvd"), "--all"}},
    };
    for (const Case& c : cases) {
        SimProcess sim({"--babble-on", c.streamsOn});
        ASSERT_TRUE(sim.Start());
        const CliResult r = RunCli(c.arguments + QStringList{"--port", sim.Device()}, kGuardMs);
        EXPECT_EQ(r.exitCode, 1) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(kLostLink)) << c.name << ": " << r.err.toStdString();
        const QStringList received = sim.ReceivedCommands();
        EXPECT_TRUE(std::any_of(received.begin(), received.end(),
                                [&](const QString& line) { return line.startsWith(c.streamsOn); }))
            << c.name << ": the instrument was never asked for " << c.streamsOn;
    }
}

TEST(StreamingPortCli, SendNeverSendsTwoCommandsFromOneArgument)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    Cli cli;
    const CliResult hidden = cli.Run({"send", "--port", sim.Device(), "SU_STORE", "3,x;SU_CLR_ALL"});
    EXPECT_EQ(hidden.exitCode, 2);
    EXPECT_TRUE(hidden.err.contains("may not contain ';'")) << hidden.err.toStdString();
    // A name with its leading terminator is one command.
    const CliResult remote = cli.Run({"send", "--port", sim.Device(), ";REMOTE", "ON"});
    EXPECT_EQ(remote.exitCode, 0) << remote.err.toStdString();
    QStringList received = sim.ReceivedCommands();
    received.removeAll("ERROR?");
    EXPECT_EQ(received, QStringList({"REMOTE ON"}));
}
