// A port on which another kind of device streams text that never holds the
// instrument's terminator: the port search gives up on it and goes on, and a
// read on it ends when the link is let go instead of holding everything.
#include "SessionFixture.h"

#include "link/CommandNames.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

// Port 226 streams and is the configured one, so it is probed first; the
// instrument on 225 is found after it. (The streaming device keeps its own
// line speed, so it hears the probes only as noise and logs none of them.)
TEST(StreamingPortSim, PortSearchGivesUpOnAStreamingPortAndFindsTheInstrument)
{
    SessionFixture f(Sims{{}, {"--babble"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseAutomaticSearch(226);
    ASSERT_TRUE(f.Conn().Connect());
    const bool ended = InstrumentSession::RunUntil([&] { return !f.Conn().Searching(); }, 60000);
    if (!ended)
        f.Sim(1).Stop(); // the dropped line ends the stuck read, so the test can end
    ASSERT_TRUE(ended) << "the search was still reading the streaming port after 60 s";
    EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Connecting);
    EXPECT_TRUE(f.prompt.texts.isEmpty()) << f.prompt.texts.join('|').toStdString();
    CommSettings saved;
    LoadCommSettings(f.settings.Store(), saved);
    EXPECT_EQ(saved.port, 225);
}

// The instrument starts streaming (slowly, so no size cap ends the read)
// when it is asked for a stored dataset. Disconnect tells the read to give
// up: the closing commands go out and the port is closed at once, without a
// message.
TEST(StreamingPortSim, DisconnectEndsAReadOnAStreamingLinePromptly)
{
    SessionFixture f(Sims{{"--babble-on", "DL_DATA?", "--babble-pause-us", "20000"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort();
    ASSERT_TRUE(f.ConnectAndWait(ConnectTask::ImportFromDevice, false));
    RecordingTarget target;
    f.Session().Link().Sequence().Begin(&target, 1);
    f.Session().Link().Queue().Enqueue(&target, cmd::DL_DATA_Q, QStringLiteral("1,1"), true, false);
    ASSERT_TRUE(f.Sim().WaitForCommand("DL_DATA? 1,1", 10000));

    f.Conn().Disconnect();
    const bool released = InstrumentSession::RunUntil([&] { return !f.Conn().Disconnecting(); }, 60000);
    if (!released)
        f.Sim().Stop();
    ASSERT_TRUE(released) << "the disconnection still waited for the streaming read after 60 s";
    EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected);
    EXPECT_FALSE(f.Session().Link().Link().IsOpen());
    EXPECT_TRUE(f.Sim().WaitForCommand("REMOTE OFF", 10000)) << "the instrument was not released";
    EXPECT_TRUE(target.responses.isEmpty());
    EXPECT_TRUE(f.prompt.texts.isEmpty()) << f.prompt.texts.join('|').toStdString();
}

// Stop Transmission with the live signal on: the read gives up, the link
// stays, and nothing is shown about the interrupted command.
TEST(StreamingPortSim, StopTransmissionEndsAReadOnAStreamingLinePromptly)
{
    SessionFixture f(Sims{{"--babble-on", "DL_DATA?", "--babble-pause-us", "20000"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort();
    ASSERT_TRUE(f.ConnectAndWait(ConnectTask::LiveSignal, true));
    // The refresh that follows a live connection ends before the read starts.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.Session().Link().Sequence().CanStart(); }, 20000));
    RecordingTarget target;
    f.Session().Link().Sequence().Begin(&target, 1);
    f.Session().Link().Queue().Enqueue(&target, cmd::DL_DATA_Q, QStringLiteral("1,1"), true, false);
    ASSERT_TRUE(f.Sim().WaitForCommand("DL_DATA? 1,1", 10000));

    // Stop waits serving the event loop; a stop still waiting after 60 s
    // is released by dropping the line.
    bool returned = false;
    bool guardFired = false;
    QTimer::singleShot(60000, [&] {
        if (!returned) {
            guardFired = true;
            f.Sim().Stop();
        }
    });
    f.Conn().StopOrDisconnect();
    returned = true;
    EXPECT_FALSE(guardFired) << "Stop Transmission still waited for the streaming read after 60 s";
    EXPECT_EQ(f.Sim().Count("REMOTE OFF"), 0) << "a stop is not a disconnection";
    EXPECT_EQ(target.sequenceEnds, 1);
    EXPECT_TRUE(f.Session().Link().Sequence().CanStart());
    EXPECT_TRUE(f.prompt.texts.isEmpty()) << f.prompt.texts.join('|').toStdString();
}
