// How connecting fails and how Stop Transmission ends a running sequence,
// against virtual instruments.
#include "SessionFixture.h"

#include "link/CommSettings.h"
#include "link/CommandNames.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

LinkState StateOf(SessionFixture& f)
{
    return f.Session().Link().Link().State();
}

bool OpeningEnded(SessionFixture& f)
{
    return InstrumentSession::RunUntil([&] { return !f.Conn().Searching(); }, 30000);
}

void SaveManualPort(SessionFixture& f, int port, bool alwaysShowDialog)
{
    CommSettings comm;
    comm.automaticSearch = false;
    comm.alwaysShowDialog = alwaysShowDialog;
    comm.port = port;
    comm.waitTimeAfterWrite = 1;
    comm.timeout = 1000;
    SaveCommSettings(f.settings.Store(), comm);
}

} // namespace

TEST(ConnectionFailureSim, SearchFindingNoInstrumentSaysSoAndOffersTheSettings)
{
    // Two ports, neither of them with an instrument that answers.
    SessionFixture f(Sims{{"--silent", "REMOTE?"}, {"--silent", "REMOTE?"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseAutomaticSearch(225);
    f.Conn().SetLiveSignal(true);
    ASSERT_TRUE(f.Conn().Connect());
    ASSERT_TRUE(OpeningEnded(f)) << "the search did not end";

    EXPECT_EQ(f.prompt.texts, QStringList{"Unable to find any valid COM port."});
    EXPECT_EQ(f.view.dialogs, 1); // offered after the message, and cancelled
    EXPECT_EQ(StateOf(f), LinkState::Disconnected);
    EXPECT_FALSE(f.Conn().LiveSignal());
    EXPECT_EQ(f.view.panes.back(), ConnectionPane::Disconnected);
    // Both ports were asked; neither was taken.
    EXPECT_GE(f.Sim(0).Count("REMOTE?"), 2);
    EXPECT_GE(f.Sim(1).Count("REMOTE?"), 2);
    EXPECT_EQ(f.Sim(0).Count("REMOTE ON") + f.Sim(1).Count("REMOTE ON"), 0);
    CommSettings saved;
    LoadCommSettings(f.settings.Store(), saved);
    EXPECT_EQ(saved.port, 225) << "a failed search stores nothing";
}

// The set-up never completes (the device information does not parse): every
// tick starts it over until the twentieth gives up.
TEST(ConnectionFailureSim, SetUpNotCompletedWithinTwentyTicks)
{
    SessionFixture f(Sims{{"--garbage", "DEV_INFO?"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort();
    f.Conn().StartDeviceOperation(ConnectTask::ImportFromDevice);
    ASSERT_TRUE(OpeningEnded(f));
    ASSERT_EQ(StateOf(f), LinkState::Connecting);

    for (int tick = 1; tick < 20; ++tick) {
        f.Conn().OnSecondTick();
        ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !f.Conn().StepPending(); }, 10000)) << "tick " << tick;
        ASSERT_EQ(StateOf(f), LinkState::Connecting) << "tick " << tick;
        ASSERT_TRUE(f.prompt.texts.isEmpty()) << "tick " << tick;
    }
    f.Conn().OnSecondTick();

    EXPECT_EQ(StateOf(f), LinkState::Disconnected);
    EXPECT_EQ(f.prompt.texts, QStringList{"Unable to connect to device."});
    EXPECT_TRUE(f.started.empty()) << "the operation started without a connection";
    // Nineteen attempts, then the instrument is released.
    EXPECT_EQ(f.Sim().Count("REMOTE ON"), 19);
    const QStringList lines = f.CommandsWithoutErrorQueries();
    EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({"MEAS_RUN START", "REMOTE OFF", "BAUD LOW"}));
}

struct DialogLoopCase {
    const char* name;
    int fixedAtDialog;          // the dialog that sets the working port (0: none)
    int alwaysOffAtDialog;      // the dialog that clears "Always Show Dialog" (0: none)
    int cancelledAtDialog;      // the dialog that is cancelled (0: none)
    int dialogs;
    int failures;               // "Unable to open COM port." boxes
    LinkState state;
    bool liveSignal;
};

class ConnectionDialogLoop : public ::testing::TestWithParam<DialogLoopCase> {};

// The configured port 226 does not exist: the dialog comes back after each
// failure while "Always Show Dialog" is on.
TEST_P(ConnectionDialogLoop, AsksAgainUntilAPortOpensOrTheUserGivesUp)
{
    const DialogLoopCase c = GetParam();
    SessionFixture f(Sims{{}});
    ASSERT_TRUE(f.StartedSims());
    SaveManualPort(f, 226, true);
    f.Conn().SetLiveSignal(true);
    f.view.onDialog = [&](int number) {
        if (number == c.cancelledAtDialog || number > 5)
            return false;
        if (number == c.fixedAtDialog)
            SaveManualPort(f, 225, true);
        if (number == c.alwaysOffAtDialog)
            SaveManualPort(f, 226, false);
        return true;
    };

    f.Conn().Connect();
    ASSERT_TRUE(OpeningEnded(f));

    EXPECT_EQ(f.view.dialogs, c.dialogs);
    EXPECT_EQ(f.prompt.texts, QStringList(c.failures, "Unable to open COM port."));
    EXPECT_EQ(StateOf(f), c.state);
    EXPECT_EQ(f.Conn().LiveSignal(), c.liveSignal);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ConnectionDialogLoop,
    ::testing::Values(DialogLoopCase{"FixedAtTheThirdDialog", 3, 0, 0, 3, 2, LinkState::Connecting, true},
                      DialogLoopCase{"CancelledAtTheSecondDialog", 0, 0, 2, 2, 1, LinkState::Disconnected, false},
                      DialogLoopCase{"AlwaysShowDialogClearedAtTheFirst", 0, 1, 0, 1, 1, LinkState::Disconnected, false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A sequence whose first command is on the line (the instrument does not
// answer it) when Stop Transmission is pressed; two more wait behind it.
struct StoppedSequence {
    explicit StoppedSequence(SessionFixture& fixture) : f(fixture) {}

    bool StartAndStop()
    {
        devIdsBefore = f.Sim().Count("DEV_ID?");
        f.Session().Link().Sequence().Begin(&target, 3);
        f.Session().Link().Queue().Enqueue(&target, cmd::DL_NUMBER_Q, QString(), true, false);
        f.Session().Link().Queue().Enqueue(&target, cmd::DEV_ID_Q, QString(), true, false);
        f.Session().Link().Queue().Enqueue(&target, cmd::DEV_ID_Q, QString(), true, false);
        if (!InstrumentSession::RunUntil([&] { return f.Sim().Count("DL_NUMBER?") >= 1; }, 10000))
            return false;
        f.Conn().StopOrDisconnect();
        return InstrumentSession::RunUntil([&] { return !f.Session().Link().Queue().IsBusy(); }, 30000);
    }

    SessionFixture& f;
    RecordingTarget target;
    int devIdsBefore = 0;
};

} // namespace

TEST(ConnectionFailureSim, StopTransmissionWithTheLiveSignalKeepsTheLinkWithoutAMessage)
{
    SessionFixture f(Sims{{"--silent", "DL_NUMBER?"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort();
    ASSERT_TRUE(f.ConnectAndWait(ConnectTask::LiveSignal, true));
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.Session().Link().Sequence().Target() == nullptr; }, 10000));
    StoppedSequence run(f);
    ASSERT_TRUE(run.StartAndStop());
    InstrumentSession::RunUntil([] { return false; }, 200);

    EXPECT_EQ(StateOf(f), LinkState::Connected);
    EXPECT_TRUE(f.prompt.texts.isEmpty()) << f.prompt.texts.join('|').toStdString();
    EXPECT_EQ(run.target.sequenceEnds, 1);
    EXPECT_TRUE(run.target.responses.isEmpty());
    EXPECT_EQ(f.Sim().Count("DEV_ID?"), run.devIdsBefore) << "commands after the stopped one were sent";
    EXPECT_TRUE(f.Conn().StopRequested());
    EXPECT_TRUE(f.Conn().LiveSignal());

    // The next remote poll that succeeds ends the stop.
    f.Conn().OnSecondTick();
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !f.Conn().StepPending(); }, 10000));
    EXPECT_FALSE(f.Conn().StopRequested());
    EXPECT_EQ(StateOf(f), LinkState::Connected);
}

TEST(ConnectionFailureSim, StopTransmissionWithoutTheLiveSignalReleasesTheInstrument)
{
    SessionFixture f(Sims{{"--silent", "DL_NUMBER?"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort();
    ASSERT_TRUE(f.ConnectAndWait(ConnectTask::ImportFromDevice, false));
    StoppedSequence run(f);
    ASSERT_TRUE(run.StartAndStop());
    InstrumentSession::RunUntil([] { return false; }, 200);

    EXPECT_EQ(StateOf(f), LinkState::Disconnected);
    EXPECT_TRUE(f.prompt.texts.isEmpty()) << f.prompt.texts.join('|').toStdString();
    EXPECT_EQ(run.target.sequenceEnds, 1);
    EXPECT_EQ(f.Sim().Count("DEV_ID?"), run.devIdsBefore) << "commands after the stopped one were sent";
    const QStringList lines = f.CommandsWithoutErrorQueries();
    EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({"MEAS_RUN START", "REMOTE OFF", "BAUD LOW"}));
    EXPECT_EQ(f.view.panes.back(), ConnectionPane::Disconnected);
}
