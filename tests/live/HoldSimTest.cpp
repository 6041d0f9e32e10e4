// Hold against the virtual instrument: the owner keeps the sequence while
// the instrument holds, the sweep counter stands still, and the release.
#include "LiveFixture.h"

#include "core/Hints.h"
#include "link/SerialLink.h"
#include "remote/HoldOwner.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// An operation that owns the sequence (a recording, say).
class OtherOwner : public CommandTarget {
public:
    void OnResponse(RemoteCommand&, int) override {}
    void OnSequenceEnd() override { ++ended; }
    int ended = 0;
};

bool WaitForHoldState(LiveFixture& f, int state)
{
    return InstrumentSession::RunUntil([&] { return f.State().holdState == state && f.Sim().Count("HOLD?") > 0; },
                                       10000);
}

} // namespace

TEST(HoldSim, HoldKeepsTheSequenceAndStopsTheSweeps)
{
    LiveFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(f.Tick());
    ASSERT_TRUE(f.Model().ShowsLive());
    EXPECT_TRUE(f.Remote().HoldEnabled());
    EXPECT_FALSE(f.Remote().HoldChecked());

    f.Mark();
    f.Remote().ToggleHold();
    ASSERT_TRUE(WaitForHoldState(f, 1));
    InstrumentSession::RunUntil([] { return false; }, 100);
    EXPECT_EQ(f.SinceMark(), QStringList({"HOLD ON", "HOLD?"}));
    // The owner stays: other operations wait, Hold itself stays available.
    EXPECT_NE(f.Session().Link().Sequence().Target(), nullptr);
    EXPECT_FALSE(f.Remote().CanStartSequence());
    EXPECT_TRUE(f.Remote().HoldEnabled());
    EXPECT_TRUE(f.Remote().HoldChecked());
    EXPECT_FALSE(f.Remote().LiveSignalEnabled());

    // At most one more spectrum (a sweep that ended before the hold), then none.
    ASSERT_TRUE(f.Tick());
    f.Mark();
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.SinceMark(), QStringList({"REMOTE?", "SWP_COUNT?"}));
    EXPECT_TRUE(f.Model().ShowsLive());

    f.Mark();
    f.Remote().ToggleHold();
    ASSERT_TRUE(f.WaitForIdle());
    EXPECT_EQ(f.SinceMark(), QStringList({"HOLD OFF", "HOLD?"}));
    EXPECT_EQ(f.State().holdState, 2);
    EXPECT_TRUE(f.Remote().CanStartSequence());
    EXPECT_EQ(f.hints.back(), HINT_SEQUENCE_END);
    f.Mark();
    ASSERT_TRUE(f.Tick());
    EXPECT_TRUE(f.SinceMark().contains("SPEC?"));
}

TEST(HoldSim, ReleaseWhileAnotherOwnerHoldsTheSequence)
{
    LiveFixture f({});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    f.Remote().ToggleHold();
    ASSERT_TRUE(WaitForHoldState(f, 1));
    // Another operation takes the running sequence over.
    OtherOwner other;
    f.Session().Link().Sequence().HandOver(&other, 1);
    f.Mark();
    f.Remote().ToggleHold();
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.State().holdState == 2; }, 10000));
    EXPECT_EQ(f.SinceMark(), QStringList({"HOLD OFF", "HOLD?"}));
    // The instrument runs again, so the sequence ends.
    EXPECT_EQ(other.ended, 1);
    EXPECT_EQ(f.Session().Link().Sequence().Target(), nullptr);
}

TEST(HoldSim, UnknownHoldStateDoesNothing)
{
    LiveFixture f({});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    f.State().holdState = 0;
    EXPECT_FALSE(f.Remote().HoldEnabled());
    f.Remote().ToggleHold();
    EXPECT_EQ(f.Session().Link().Sequence().Target(), nullptr);
    InstrumentSession::RunUntil([] { return false; }, 200);
    EXPECT_EQ(f.Sim().Count("HOLD ON"), 0);
}

TEST(HoldSim, AFailedHoldCommandLeavesNoOwnerBehind)
{
    // The refresh of the connection reads "HOLD?" once before it may fail.
    struct Case {
        const char* error;
        bool otherOwner; // hold on while a recording holds the sequence
    };
    for (const Case& c : {Case{"HOLD=404", true}, Case{"HOLD?=404:0:1", true}, Case{"HOLD=404", false},
                          Case{"HOLD?=404:0:1", false}}) {
        SCOPED_TRACE(std::string(c.error) + (c.otherOwner ? " with another owner" : ""));
        ASSERT_EQ(HoldOwner::Instances(), 0);
        OtherOwner other;
        {
            LiveFixture f({"--error", c.error});
            ASSERT_TRUE(f.StartedSims());
            ASSERT_TRUE(f.ConnectLive());
            if (c.otherOwner) {
                f.State().holdState = 1;
                f.Session().Link().Sequence().Begin(&other, 1);
            }
            f.Remote().ToggleHold();
            // The instrument refuses; the link is dropped and the sequence ends.
            ASSERT_TRUE(InstrumentSession::RunUntil(
                [&] { return f.Session().Link().Link().State() == LinkState::Disconnected; }, 10000));
            EXPECT_EQ(f.Session().Link().Sequence().Target(), nullptr);
            EXPECT_EQ(other.ended, c.otherOwner ? 1 : 0);
            EXPECT_FALSE(f.prompt.texts.isEmpty());
        }
        EXPECT_EQ(HoldOwner::Instances(), 0);
    }
}
