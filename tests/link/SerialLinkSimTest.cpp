// The serial link against the virtual instrument over a real pseudo-terminal.
#include "SimProcess.h"

#include "link/CommandNames.h"
#include "link/SerialLink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

using namespace zev;
using test::SimProcess;

namespace {

// The timeout is what the link waits for the next byte; an answering
// simulator on a busy machine must never come near it.
CommSettings FastSettings(int timeoutMs = 5000, int repeat = 1)
{
    CommSettings settings;
    settings.timeout = timeoutMs;
    settings.waitTimeAfterWrite = 1;
    settings.repeatCount = repeat;
    return settings;
}

// A simulator with remote switched on and a link open to it.
struct SimLink {
    explicit SimLink(QStringList arguments, CommSettings settings = FastSettings())
        : sim(std::move(arguments))
    {
        started = sim.Start();
        link.SetCloseDelay(0);
        if (started)
            opened = link.OpenDevice(sim.Device(), settings);
    }
    int Run(const char* name, const QString& parameters = QString(), bool check = true)
    {
        last = RemoteCommand(nullptr, name, parameters, check, false);
        return link.Execute(last);
    }
    bool RemoteOn() { return Run(cmd::REMOTE, "ON") == 0; }

    SimProcess sim;
    SerialLink link;
    RemoteCommand last;
    bool started = false;
    int opened = -1;
};

} // namespace

TEST(SerialLinkSim, MissingDeviceDoesNotOpen)
{
    SerialLink link;
    EXPECT_EQ(link.OpenDevice("/dev/zev-no-such-port", FastSettings()), 1);
    EXPECT_FALSE(link.IsOpen());
    RemoteCommand command(nullptr, cmd::MODE_Q, "", true, false);
    EXPECT_EQ(link.Exchange(command), LINK_NO_RESPONSE);
}

TEST(SerialLinkSim, WritesTheLineFormatTheInstrumentExpects)
{
    SimLink s({});
    ASSERT_TRUE(s.started);
    ASSERT_EQ(s.opened, 0);
    ASSERT_TRUE(s.RemoteOn());
    EXPECT_EQ(s.Run(cmd::DEV_ID_Q), 0);
    EXPECT_EQ(s.last.response, "ZEV-101234-0001");
    EXPECT_EQ(s.Run(cmd::MODE, "TIME"), 0); // verified by MODE? even on success
    EXPECT_EQ(s.Run(cmd::MODE_Q), 0);
    EXPECT_EQ(s.last.response, "TIME");
    // ";REMOTE" carries a leading terminator: the instrument sees an empty
    // line first, then the command.
    EXPECT_EQ(s.sim.ReceivedCommands(),
              QStringList({"REMOTE ON", "ERROR?", "DEV_ID?", "MODE TIME", "ERROR?", "MODE?", "MODE?"}));
}

TEST(SerialLinkSim, AnswerIsTrimmedAndTerminatorDropped)
{
    SimLink s({"--answer", "THRESH?=  20,noData,  "});
    ASSERT_EQ(s.opened, 0);
    ASSERT_TRUE(s.RemoteOn());
    ASSERT_EQ(s.Run(cmd::THRESH_Q), 0);
    EXPECT_EQ(s.last.response, "20,noData,");
}

TEST(SerialLinkSim, SlowButSteadyLongAnswerArrivesWhole)
{
    // 4000 bytes at 1 ms each take twice the 2000 ms timeout, but no gap
    // between two bytes comes near it.
    QString body;
    for (int i = 0; body.size() < 4000; ++i)
        body += QStringLiteral("%1,").arg(i);
    SimLink s({"--answer", "TRACE?=" + body, "--byte-delay-us", "1000"}, FastSettings(2000));
    ASSERT_EQ(s.opened, 0);
    ASSERT_TRUE(s.RemoteOn());
    ASSERT_EQ(s.Run(cmd::TRACE_Q), 0);
    EXPECT_EQ(s.last.response, body);
}

TEST(SerialLinkSim, SilenceIsNoResponse)
{
    SimLink s({"--silent", "MODE?"}, FastSettings(150, 0));
    ASSERT_EQ(s.opened, 0);
    ASSERT_TRUE(s.RemoteOn());
    EXPECT_EQ(s.Run(cmd::MODE_Q), LINK_NO_RESPONSE);
}

struct ErrorCase {
    const char* name;
    QStringList simArguments;
    bool check;
    int result;
    int errorQueries;
};

TEST(SerialLinkSim, SettingResultsFromTheErrorQuery)
{
    const ErrorCase cases[] = {
        {"accepted", {}, true, 0, 1},
        {"instrument error", {"--error", "F_MIN=413"}, true, 413, 1},
        {"error answer not a number", {"--garbage", "ERROR?"}, true, LINK_NO_RESPONSE, 1},
        {"unchecked", {}, false, NOT_CONFIRMED, 0},
    };
    for (const ErrorCase& c : cases) {
        SimLink s(c.simArguments, FastSettings(5000, 0));
        ASSERT_EQ(s.opened, 0) << c.name;
        ASSERT_EQ(s.Run(cmd::REMOTE, "ON", false), NOT_CONFIRMED) << c.name;
        EXPECT_EQ(s.Run(cmd::F_MIN, "1e6", c.check), c.result) << c.name;
        EXPECT_EQ(s.sim.Count("ERROR?"), c.errorQueries) << c.name;
    }
}

TEST(SerialLinkSim, ModeIsVerifiedInsteadOfRepeated)
{
    // The error answer is lost, but the instrument did switch: MODE? says so.
    // The lost error answer takes the whole timeout; the MODE? answer must
    // come well within it.
    SimLink s({"--silent", "ERROR?"}, FastSettings(3000, 1));
    ASSERT_EQ(s.opened, 0);
    ASSERT_EQ(s.Run(cmd::REMOTE, "ON", false), NOT_CONFIRMED);
    EXPECT_EQ(s.Run(cmd::MODE, "SAFETY"), 0);
    EXPECT_EQ(s.sim.Count("MODE SAFETY"), 1);
    EXPECT_EQ(s.sim.Count("MODE?"), 1);
}

TEST(SerialLinkSim, ModeRejectedOnceIsRepeatedAfterVerification)
{
    SimLink s({"--error", "MODE=406:1"}, FastSettings(5000, 1));
    ASSERT_EQ(s.opened, 0);
    ASSERT_TRUE(s.RemoteOn());
    EXPECT_EQ(s.Run(cmd::MODE, "UMTS"), 0);
    EXPECT_EQ(s.sim.Count("MODE UMTS"), 2);
    EXPECT_EQ(s.sim.Count("MODE?"), 1); // the final repetition is not verified
}

TEST(SerialLinkSim, TimingErrorRepeatsTheCommandOnce)
{
    SimLink s({"--error", "F_MAX=406"}, FastSettings(5000, 1));
    ASSERT_EQ(s.opened, 0);
    ASSERT_TRUE(s.RemoteOn());
    EXPECT_EQ(s.Run(cmd::F_MAX, "3e9"), 406);
    EXPECT_EQ(s.sim.Count("F_MAX 3e9"), 2);
}

TEST(SerialLinkSim, OtherInstrumentErrorsAreNotRepeated)
{
    SimLink s({"--error", "F_MAX=404"}, FastSettings(5000, 3));
    ASSERT_EQ(s.opened, 0);
    ASSERT_TRUE(s.RemoteOn());
    EXPECT_EQ(s.Run(cmd::F_MAX, "3e9"), 404);
    EXPECT_EQ(s.sim.Count("F_MAX 3e9"), 1);
}

TEST(SerialLinkSim, DroppedLineIsALinkFailure)
{
    SimLink s({"--close-after", "2"}, FastSettings(5000, 0));
    ASSERT_EQ(s.opened, 0);
    ASSERT_TRUE(s.RemoteOn()); // REMOTE ON and ERROR?: two commands
    ASSERT_TRUE(s.sim.WaitForExit(3000));
    // The hung-up line refuses the purge before the write.
    EXPECT_EQ(s.Run(cmd::MODE_Q), LINK_NO_RESPONSE);
    QByteArray out;
    EXPECT_EQ(s.link.ReadUntil(out, 100, ";", 1, false), LINK_IO_ERROR);
}

TEST(SerialLinkSim, LineSpeedMustMatchTheInstrument)
{
    CommSettings slow = FastSettings(2000, 0);
    SimLink atHigh({"--baud", "230400"}, slow);
    ASSERT_EQ(atHigh.opened, 0);
    RemoteCommand probe(nullptr, cmd::REMOTE_Q, "", true, true);
    EXPECT_EQ(atHigh.link.Execute(probe), LINK_NO_RESPONSE);

    CommSettings high = slow;
    high.highBaudRate = true;
    atHigh.link.Close();
    ASSERT_EQ(atHigh.link.OpenDevice(atHigh.sim.Device(), high), 0);
    EXPECT_EQ(atHigh.link.Execute(probe), 0);
    EXPECT_EQ(probe.response, "OFF");

    // ";BAUD LOW" brings the instrument back to 115200.
    RemoteCommand low(nullptr, cmd::BAUD, "LOW", false, true);
    EXPECT_EQ(atHigh.link.Execute(low), NOT_CONFIRMED);
    // The port closes without the usual pause: it may reopen at the new speed
    // only once the instrument has taken the line at the old one.
    ASSERT_TRUE(atHigh.sim.WaitForCommand("BAUD LOW", 10000)) << "the instrument never took the line";
    atHigh.link.Close();
    ASSERT_EQ(atHigh.link.OpenDevice(atHigh.sim.Device(), slow), 0);
    EXPECT_EQ(atHigh.link.Execute(probe), 0);
}


// The abort of a disconnection comes from another thread while the worker
// reads; the instrument streams slowly, so no size cap ends the read.
TEST(SerialLinkSim, AbortFromAnotherThreadEndsAReadOnAStreamingLine)
{
    SimLink s({"--babble-on", "DL_DATA?", "--babble-pause-us", "20000"});
    ASSERT_TRUE(s.started);
    ASSERT_EQ(s.opened, 0);
    ASSERT_TRUE(s.RemoteOn());
    std::future<int> read = std::async(std::launch::async, [&s] { return s.Run(cmd::DL_DATA_Q, "1,1"); });
    ASSERT_TRUE(s.sim.WaitForCommand("DL_DATA? 1,1", 10000));
    s.link.RequestAbort();
    const bool ended = read.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!ended)
        s.sim.Stop(); // the dropped line ends the read, so the test can end
    ASSERT_TRUE(ended) << "the read went on after the abort";
    EXPECT_EQ(read.get(), LINK_ABORTED);
    EXPECT_EQ(s.sim.Count("DL_DATA? 1,1"), 1) << "an aborted command is not repeated";
}

// The instrument answers ";REMOTE ON" and its error query, then streams: the
// status query ends at its size cap, its repetition finds the line still
// busy, and the result is "no response" instead of a read that never ends.
TEST(SerialLinkSim, AStatusQueryOnALineThatStartedStreamingEndsAsNoResponse)
{
    SimLink s({"--babble-after", "2"});
    ASSERT_TRUE(s.started);
    ASSERT_EQ(s.opened, 0);
    ASSERT_TRUE(s.RemoteOn());
    std::future<int> read = std::async(std::launch::async, [&s] { return s.Run(cmd::REMOTE_Q); });
    const bool ended = read.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!ended)
        s.sim.Stop();
    ASSERT_TRUE(ended) << "the read was still taking the stream after 60 s";
    EXPECT_EQ(read.get(), LINK_NO_RESPONSE);
}
