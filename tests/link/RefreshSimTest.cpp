// The state refresh and the status poll against the virtual instrument.
#include "SessionFixture.h"

#include "link/ParameterTable.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// Connects with the live signal, which runs the full refresh and the
// foreground status poll; waits until that sequence has ended.
bool ConnectLive(SessionFixture& f)
{
    f.UseManualPort();
    if (!f.ConnectAndWait(ConnectTask::LiveSignal, true))
        return false;
    return InstrumentSession::RunUntil([&] { return f.Session().Link().Sequence().Target() == nullptr; }, 10000);
}

// The queries of the last refresh: everything after its "MODE?".
QStringList RefreshQueries(SessionFixture& f)
{
    const QStringList lines = f.CommandsWithoutErrorQueries();
    const qsizetype suList = lines.lastIndexOf("SU_LIST?");
    QStringList queries = lines.mid(suList + 2);
    const qsizetype poll = queries.indexOf("POWER_MODE?");
    return poll < 0 ? queries : queries.mid(0, poll);
}

} // namespace

TEST(RefreshSim, FullRefreshAfterConnectingCompletesTheState)
{
    SessionFixture f(Sims{{}});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(ConnectLive(f));
    const InstrumentState& s = f.State();
    EXPECT_TRUE(s.StateComplete());
    EXPECT_EQ(s.mode, InstrumentState::ModeSpectrum);
    EXPECT_EQ(s.freeSetupCount, 18); // two of the 20 setup slots are in use
    EXPECT_EQ(s.standardSelection, 1);
    EXPECT_EQ(s.holdState, 2);
    EXPECT_EQ(s.batteryLevel, 87);
    EXPECT_EQ(s.memoryLevel, 12);
    EXPECT_EQ(s.powerSource, 1);
    ASSERT_NE(s.Parameter(labels::Fmin), nullptr);
    EXPECT_EQ(s.Parameter(labels::Fmin)->ToText(), "1e+08");
    ASSERT_NE(s.Limit(labels::FrequencyLimits), nullptr);
    EXPECT_EQ(s.Limit(labels::FrequencyLimits)->high->ToText(), "6e+09");
    // The stored lists and the selected antenna's data.
    ASSERT_NE(s.StoredObject(0, 2), nullptr);
    EXPECT_EQ(s.StoredObject(0, 2)->ShortName().Text(), "HF-1");
    EXPECT_EQ(s.StoredObject(0, 3), nullptr);
    EXPECT_EQ(s.antennaSelection, 1);
    ASSERT_NE(s.currentAntenna, nullptr);
    EXPECT_EQ(s.currentAntenna->ShortName().Text(), "EF-1");
    EXPECT_EQ(s.cellNameTableSelection, 0);
}

TEST(RefreshSim, SafetyModeOnFirmware14AsksEighteenQueries)
{
    SessionFixture f(Sims{{"--firmware", "V1.4.0", "--mode", "SAFETY"}});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(ConnectLive(f));
    EXPECT_EQ(RefreshQueries(f),
              QStringList({"HOLD?", "NUM_FORMAT?", "MR_AUTO?", "MR?", "MR_LIMITS?", "TRACE?", "UNIT?", "THRESH?",
                           "THRESH_LIMITS?", "ISO_MODE?", "N_AVG?", "RBW?", "FE_MIN?", "FE_MAX?", "IE_MIN?",
                           "IE_MAX?", "IE_LIMITS?", "DISPLAY_COND?"}));
    ASSERT_NE(f.State().Parameter(labels::AverageType), nullptr);
    EXPECT_EQ(f.State().Parameter(labels::AverageType)->ToText(), "NUMBER");
}

TEST(RefreshSim, OnlyTheFullRefreshReadsTheNoiseParameters)
{
    SessionFixture f(Sims{{"--mode", "TIME"}});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(ConnectLive(f));
    EXPECT_TRUE(RefreshQueries(f).contains("NOISE_CAP_FACT?"));
    ASSERT_TRUE(f.Conn().Refresh(false));
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.Session().Link().Sequence().Target() == nullptr; }, 10000));
    const QStringList queries = RefreshQueries(f);
    EXPECT_FALSE(queries.contains("NOISE_CAP_FACT?"));
    EXPECT_FALSE(queries.contains("NOISE_CAP?"));
    EXPECT_TRUE(queries.contains("T_OBS?"));
    EXPECT_TRUE(f.State().StateComplete());
}

TEST(RefreshSim, ParseFailuresLeaveTheStateIncomplete)
{
    struct Case {
        const char* name;
        QStringList simArguments;
    };
    const Case cases[] = {
        {"limit with one field", {"--answer", "F_LIMITS?=9000"}},
        {"19 setup records", {"--setup-records", "19"}},
    };
    for (const Case& c : cases) {
        SessionFixture f(Sims{c.simArguments});
        ASSERT_TRUE(f.StartedSims());
        ASSERT_TRUE(ConnectLive(f)) << c.name;
        EXPECT_FALSE(f.State().StateComplete()) << c.name;
        EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Connected) << c.name;
    }
    SessionFixture f(Sims{{"--answer", "F_LIMITS?=9000"}});
    ASSERT_TRUE(ConnectLive(f));
    EXPECT_FALSE(f.CommandsWithoutErrorQueries().contains("POWER_MODE?")); // no status poll
}

TEST(RefreshSim, AntennaSwitchedToTheCarriedObjectClosesTheLink)
{
    SessionFixture f(Sims{{"--antenna-21-after", "1"}});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(ConnectLive(f));
    EXPECT_EQ(f.State().antennaSelection, 1);
    f.Conn().OnPollTick(); // the background poll
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !f.prompt.texts.isEmpty(); }, 5000));
    EXPECT_EQ(f.prompt.texts,
              QStringList({"The antenna was switched manually on the device.\nThe connection will be terminated."}));
    EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected);
}
