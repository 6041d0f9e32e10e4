// The state refresh and the status poll against the virtual instrument.
#include "SessionFixture.h"

#include "link/CommandNames.h"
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
    SessionFixture f(Sims{{"--mode", "TIME", "--answer", "NOISE_CAP_FACT?=6", "--answer", "NOISE_CAP?=ON"}});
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
    // What F5 does not read keeps the value of the full refresh, so live and
    // stored datasets still record the noise threshold.
    ASSERT_NE(f.State().Parameter(labels::NoiseCapFactor), nullptr);
    EXPECT_EQ(f.State().Parameter(labels::NoiseCapFactor)->ToText(), "6");
    ASSERT_NE(f.State().Parameter(labels::NoiseCap), nullptr);
    EXPECT_EQ(f.State().Parameter(labels::NoiseCap)->ToText(), "ON");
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

namespace {

struct CarriedSwitch {
    const char* name;
    const char* simOption;
    QString message;
};

const CarriedSwitch kCarriedSwitches[] = {
    {"antenna", "--antenna-21-after", "The antenna was switched manually on the device.\nThe connection will be terminated."},
    {"cable", "--cable-21-after", "The cable was switched manually on the device.\nThe connection will be terminated."},
};

} // namespace

TEST(RefreshSim, SwitchSeenByTheForegroundPollClosesTheLink)
{
    for (const CarriedSwitch& c : kCarriedSwitches) {
        // The poll after connecting sees slot 1, the one after F5 the carried object.
        SessionFixture f(Sims{{c.simOption, "1"}});
        ASSERT_TRUE(f.StartedSims());
        ASSERT_TRUE(ConnectLive(f)) << c.name;
        ASSERT_TRUE(f.Conn().Refresh(false)) << c.name;
        ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !f.prompt.texts.isEmpty(); }, 10000))
            << c.name << ": no message";
        EXPECT_EQ(f.prompt.texts, QStringList({c.message})) << c.name;
        EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected) << c.name;
        EXPECT_EQ(f.Session().Link().Sequence().Target(), nullptr) << c.name;
        // The switch is remembered, so it is reported once only.
        EXPECT_EQ(c.name == QLatin1String("antenna") ? f.State().antennaSelection : f.State().cableSelection, 21)
            << c.name;
    }
}

TEST(RefreshSim, NextConnectionStaysUpWithTheCarriedObject)
{
    // The carried antenna is picked at the device while connected (the
    // background poll closes the link) or while disconnected.
    for (const bool closedBySwitch : {true, false}) {
        SessionFixture f(Sims{{"--antenna-21-after", "1"}});
        ASSERT_TRUE(f.StartedSims());
        ASSERT_TRUE(ConnectLive(f));
        if (closedBySwitch) {
            f.Conn().OnPollTick();
            ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !f.prompt.texts.isEmpty(); }, 5000));
        } else {
            f.Conn().Disconnect();
        }
        ASSERT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected);
        const qsizetype messages = f.prompt.texts.size();

        // A new connection starts without a selection: the carried antenna is
        // no switch, and its name comes from the selection answer.
        ASSERT_TRUE(ConnectLive(f)) << closedBySwitch;
        f.Conn().OnPollTick();
        ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !f.Conn().PollPending(); }, 5000)) << closedBySwitch;
        EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Connected) << closedBySwitch;
        EXPECT_EQ(f.prompt.texts.size(), messages) << closedBySwitch;
        EXPECT_TRUE(f.State().StateComplete()) << closedBySwitch;
        EXPECT_EQ(f.State().antennaSelection, 21) << closedBySwitch;
        EXPECT_EQ(f.State().antennaName, "Ext") << closedBySwitch;
        EXPECT_EQ(f.State().currentAntenna, nullptr) << closedBySwitch;
    }
}

TEST(RefreshSim, CarriedCableFromTheStartIsKnownByName)
{
    SessionFixture f(Sims{{"--cable-21-after", "0"}});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(ConnectLive(f));
    EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Connected);
    EXPECT_TRUE(f.State().StateComplete());
    EXPECT_EQ(f.State().cableSelection, 21);
    EXPECT_EQ(f.State().cableName, "ExtC");
    // The instrument refuses a data set for slot 21; the poll goes on with
    // the service table instead.
    const QStringList lines = f.CommandsWithoutErrorQueries();
    EXPECT_FALSE(lines.contains("CT_CBL_DS? 21"));
    EXPECT_EQ(lines.mid(lines.lastIndexOf("CT_CBL_SEL?"), 2), QStringList({"CT_CBL_SEL?", "CT_SRV_SEL?"}));
    EXPECT_TRUE(f.prompt.texts.isEmpty());
}

TEST(RefreshSim, StopTransmissionIsRefusedWhileTheInstrumentHolds)
{
    SessionFixture f(Sims{{}});
    ASSERT_TRUE(f.StartedSims());
    EXPECT_FALSE(f.Conn().CanStopTransmission()); // nothing to stop
    ASSERT_TRUE(ConnectLive(f));
    EXPECT_TRUE(f.Conn().CanStopTransmission());

    // The instrument is put on hold; the refresh reads it back.
    RecordingTarget hold;
    f.Session().Link().Sequence().Begin(&hold, 1);
    f.Session().Link().Queue().Enqueue(&hold, cmd::HOLD, QStringLiteral("ON"), true, false);
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !hold.responses.isEmpty(); }, 5000));
    f.Session().Link().Sequence().End();
    ASSERT_TRUE(f.Conn().Refresh(false));
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.Session().Link().Sequence().Target() == nullptr; }, 10000));
    ASSERT_EQ(f.State().holdState, 1);
    EXPECT_FALSE(f.Conn().CanStopTransmission());
}

// A connection with the live signal off and no device operation to run (the
// window's automatic connection at start): when the link is to be held, the
// state with the setup list is read and the link stays up after that
// sequence; otherwise the connection is handed to its starter untouched.
TEST(RefreshSim, IdleConnectionWithoutTheLiveSignal)
{
    struct Case {
        const char* name;
        bool holdIdleLink;
        int setupLists;
        int antennaLists;
        std::vector<ConnectTask> started;
    };
    const Case cases[] = {
        {"held", true, 1, 1, {}},
        {"handed to the starter", false, 0, 0, {ConnectTask::LiveSignal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionFixture f(Sims{{"--setup-count", "3"}});
        ASSERT_TRUE(f.StartedSims());
        f.UseManualPort();
        f.Conn().SetHoldIdleLink(c.holdIdleLink);
        ASSERT_TRUE(f.ConnectAndWait(ConnectTask::LiveSignal, false));
        ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.Session().Link().Sequence().Target() == nullptr; }, 10000));
        EXPECT_EQ(f.CommandsWithoutErrorQueries().count("SU_LIST?"), c.setupLists);
        EXPECT_EQ(f.CommandsWithoutErrorQueries().count("CT_ANT_LST?"), c.antennaLists);
        EXPECT_EQ(f.started, c.started);
        if (c.holdIdleLink) {
            EXPECT_TRUE(f.State().StateComplete());
            EXPECT_EQ(f.State().freeSetupCount, 17);
            EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Connected);
            EXPECT_TRUE(f.Conn().HoldsLink());
            EXPECT_FALSE(f.view.liveBars);
            // Live Signal on over the held link goes on as a live connection:
            // its bars show and the state is read again.
            f.Conn().ToggleLiveSignal();
            EXPECT_TRUE(f.view.liveBars);
            ASSERT_TRUE(InstrumentSession::RunUntil(
                [&] { return f.CommandsWithoutErrorQueries().count("SU_LIST?") == 2; }, 10000))
                << "waiting for the state to be read again";
            EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Connected);
        }
        // Letting go ends the hold: the next sequence's end would drop the link.
        f.Conn().Disconnect();
        EXPECT_FALSE(f.Conn().HoldsLink());
    }
}
