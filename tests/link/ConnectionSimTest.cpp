// The connection set-up, refresh and polls against virtual instruments.
#include "SessionFixture.h"

#include "core/Hints.h"
#include "link/CommandNames.h"
#include "link/ParameterTable.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

TEST(ConnectionSim, SetUpIdentifiesTheInstrumentAndStartsTheOperation)
{
    SessionFixture f(Sims{{"--serial", "4711", "--meas-stopped"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort();
    ASSERT_TRUE(f.ConnectAndWait(ConnectTask::ImportFromDevice, false));
    EXPECT_EQ(f.started, std::vector<ConnectTask>({ConnectTask::ImportFromDevice}));
    EXPECT_EQ(f.State().Info().SerialNumber(), "4711");
    EXPECT_EQ(f.State().Info().FirmwareVersion(), "V1.5.7");
    EXPECT_EQ(f.State().Info().IdentificationNumber(), "ZEV-4711-0001");
    EXPECT_EQ(f.State().Info().CalibrationDate(), QDate(2026, 3, 15));
    // A stopped instrument stays stopped for a device operation.
    EXPECT_EQ(f.CommandsWithoutErrorQueries(),
              QStringList({"REMOTE ON", "MODE?", "MODE SPECTRUM", "MODE?", "ISO_MODE?", "DEV_INFO?", "DEV_ID?",
                           "MEAS_RUN?"}));
    EXPECT_EQ(f.view.panes.back(), ConnectionPane::Connected);
}

struct SetupBranch {
    const char* name;
    QStringList simArguments;
    bool liveSignal;
    QStringList expectedTail;
    QStringList messages;
};

TEST(ConnectionSim, SetUpBranches)
{
    const SetupBranch cases[] = {
        {"safety without service table, live off", {"--mode", "SAFETY", "--no-service-table"}, false,
         {"CT_SRV_SEL?", "MODE TIME", "MODE?", "ISO_MODE?"}, {}},
        {"safety without service table, live on", {"--mode", "SAFETY", "--no-service-table"}, true,
         {"CT_SRV_SEL?", "MODE SPECTRUM", "MODE?", "ISO_MODE?"},
         {"No service table is available on ZEV.\nPlease use a different mode."}},
        {"mode answered 406", {"--mode", "SAFETY", "--no-service-table", "--error", "MODE=406:2"}, false,
         {"CT_SRV_SEL?", "MODE TIME", "MODE?", "MODE TIME", "MODE SPECTRUM", "MODE?", "ISO_MODE?"}, {}},
        {"three-channel operation", {"--iso", "UNI_ISO"}, false, {"ISO_MODE?", "ISO_MODE UNI_SINGLE", "DEV_INFO?"}, {}},
    };
    for (const SetupBranch& c : cases) {
        SessionFixture f(Sims{c.simArguments});
        ASSERT_TRUE(f.StartedSims());
        f.UseManualPort();
        f.Conn().SetLiveSignal(c.liveSignal);
        ASSERT_TRUE(f.ConnectAndWait(c.liveSignal ? ConnectTask::LiveSignal : ConnectTask::DeleteDeviceDatasets,
                                     c.liveSignal)) << c.name;
        const QStringList lines = f.CommandsWithoutErrorQueries();
        const qsizetype at = lines.indexOf(c.expectedTail.first());
        ASSERT_GE(at, 0) << c.name;
        EXPECT_EQ(lines.mid(at, c.expectedTail.size()), c.expectedTail) << c.name;
        EXPECT_EQ(f.prompt.texts, c.messages) << c.name;
    }
}

TEST(ConnectionSim, FirmwareBefore14IsRefused)
{
    SessionFixture f(Sims{{"--firmware", "V1.3.9"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort();
    EXPECT_FALSE(f.ConnectAndWait(ConnectTask::ImportFromDevice, false));
    EXPECT_EQ(f.prompt.texts,
              QStringList({"This software can only connect to a device with\nfirmware version 1.4.0 or higher."}));
    EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected);
    EXPECT_TRUE(f.started.empty());
    // The instrument is released: measuring, out of remote, back at 115200.
    EXPECT_EQ(f.CommandsWithoutErrorQueries().last(3), QStringList({"MEAS_RUN START", "REMOTE OFF", "BAUD LOW"}));
}

TEST(ConnectionSim, Firmware14SkipsTheMeasurementQuery)
{
    SessionFixture f(Sims{{"--firmware", "V1.4.2"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort();
    ASSERT_TRUE(f.ConnectAndWait(ConnectTask::ImportFromDevice, false));
    EXPECT_EQ(f.CommandsWithoutErrorQueries().last(), "DEV_ID?");
}

TEST(ConnectionSim, BaudNegotiationFromAnInstrumentLeftAt230400)
{
    SessionFixture f(Sims{{"--baud", "230400"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort(true);
    ASSERT_TRUE(f.ConnectAndWait(ConnectTask::ImportFromDevice, false));
    EXPECT_EQ(f.CommandsWithoutErrorQueries().mid(0, 3), QStringList({"BAUD LOW", "BAUD HIGH", "REMOTE ON"}));
}

TEST(ConnectionSim, AutomaticSearchProbesTheConfiguredPortFirstThenDescending)
{
    // Ports 225..227; only 225 answers; 226 is configured: 226, 227, 226, 225.
    SessionFixture f(Sims{{}, {"--silent", "REMOTE?"}, {"--silent", "REMOTE?"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseAutomaticSearch(226);
    CommSettings settings;
    LoadCommSettings(f.settings.Store(), settings);
    ASSERT_TRUE(f.Conn().TryConnect(settings));
    EXPECT_EQ(settings.port, 225);
    EXPECT_EQ(settings.timeout, 5000);
    // Each failed probe is one question and its repetition. A silent
    // instrument may log what it read only after the search moved on.
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return f.Sim(1).Count("REMOTE?") >= 4 && f.Sim(2).Count("REMOTE?") >= 2; }, 10000))
        << "waiting for the silent instruments to log the probes";
    EXPECT_EQ(f.Sim(1).Count("REMOTE?"), 4);
    EXPECT_EQ(f.Sim(2).Count("REMOTE?"), 2);
    EXPECT_EQ(f.Sim(0).Count("REMOTE?"), 1);
    CommSettings saved;
    LoadCommSettings(f.settings.Store(), saved);
    EXPECT_EQ(saved.port, 225);
    EXPECT_TRUE(saved.highBaudRate);
}

// Ports 225..227; only 225 answers and the silent 226 is configured, so the
// search spends seconds on 226, 227 and 226 again. Connect only starts it: the
// thread's event loop keeps serving its timers (and paints "Searching...")
// until the found port comes back and the set-up begins.
TEST(ConnectionSim, PortSearchLeavesTheEventLoopRunning)
{
    SessionFixture f(Sims{{}, {"--silent", "REMOTE?"}, {"--silent", "REMOTE?"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseAutomaticSearch(226);
    f.Conn().SetLiveSignal(true);
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();

    ASSERT_TRUE(f.Conn().Connect());
    EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected);
    ASSERT_FALSE(f.view.panes.empty());
    EXPECT_EQ(f.view.panes.back(), ConnectionPane::Searching);
    const int ticksAtStart = ticks;
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return f.Session().Link().Link().State() == LinkState::Connecting; }, 20000))
        << "the search did not reach the set-up";
    EXPECT_GE(ticks - ticksAtStart, 10) << "the search blocked the event loop";
    EXPECT_FALSE(f.Conn().Searching());
    EXPECT_TRUE(f.prompt.texts.isEmpty()) << f.prompt.texts.join('|').toStdString();
    CommSettings saved;
    LoadCommSettings(f.settings.Store(), saved);
    EXPECT_EQ(saved.port, 225);
    EXPECT_EQ(saved.timeout, 5000);
}

// Stop Transmission during the search ends it like a disconnection: no
// message about ports, the live signal off, nothing sent after the stop.
TEST(ConnectionSim, StopTransmissionEndsAPortSearch)
{
    SessionFixture f(Sims{{"--silent", "REMOTE?"}, {"--silent", "REMOTE?"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseAutomaticSearch(226);
    f.Conn().SetLiveSignal(true);
    ASSERT_TRUE(f.Conn().Connect());
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.Sim(1).Count("REMOTE?") >= 1; }, 10000))
        << "the search did not probe the configured port";

    f.Conn().StopOrDisconnect();
    EXPECT_FALSE(f.Conn().LiveSignal());
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !f.Conn().Searching(); }, 10000))
        << "the search did not end";
    EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected);
    EXPECT_TRUE(f.prompt.texts.isEmpty()) << f.prompt.texts.join('|').toStdString();
    EXPECT_EQ(f.view.panes.back(), ConnectionPane::Disconnected);
    // A whole search asks each port four times; it stopped at the first.
    EXPECT_EQ(f.Sim(0).Count("REMOTE?"), 0);
    EXPECT_LE(f.Sim(1).Count("REMOTE?"), 2);
    EXPECT_EQ(f.Sim(1).Count("REMOTE ON"), 0);
}

TEST(ConnectionSim, OneOffOperationDisconnectsWhenItsSequenceEnds)
{
    SessionFixture f(Sims{{}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort();
    ASSERT_TRUE(f.ConnectAndWait(ConnectTask::ImportFromDevice, false));
    RecordingTarget target;
    f.Session().Link().Sequence().Begin(&target, 1);
    f.Session().Link().Queue().Enqueue(&target, cmd::DL_NUMBER_Q, QString(), true, false);
    // The owner ends its sequence after the answer, as a read-out does; the
    // link is released afterwards.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !target.responses.isEmpty(); }, 5000));
    f.Session().Link().Sequence().End();
    ASSERT_EQ(target.sequenceEnds, 1);
    InstrumentSession::RunUntil([&] { return false; }, 100);
    EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected);
}

TEST(ConnectionSim, RemoteSwitchedOffAtTheDeviceIsReportedOnce)
{
    SessionFixture f(Sims{{"--remote-off-after", "0"}});
    ASSERT_TRUE(f.StartedSims());
    f.UseManualPort();
    f.Conn().SetLiveSignal(true);
    ASSERT_TRUE(f.ConnectAndWait(ConnectTask::ImportFromDevice, true));
    for (int i = 0; i < 3; ++i) {
        f.Conn().OnSecondTick();
        InstrumentSession::RunUntil([&] { return !f.Conn().StepPending(); }, 2000);
    }
    EXPECT_EQ(f.prompt.texts.count("Remote mode was deactivated manually on the device.\n"
                                   "The current connection will be terminated."), 1);
    EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected);
}

// 412 means the instrument is no longer under remote control, whichever
// background query learns it first. A query has no error answer of its own:
// the code arrives when its read fails and "ERROR?" answers 412, which the
// completion handling passes on to the dispatcher as the result.
TEST(ConnectionSim, RemoteNotActivatedResultEndsTheConnectionAsRemoteOff)
{
    struct Case {
        const char* name;
        const char* query;
        bool statusPoll;
    };
    const Case cases[] = {
        {"remote poll", cmd::REMOTE_Q, false},
        {"status poll", cmd::BATTERY_Q, true},
    };
    for (const Case& c : cases) {
        SessionFixture f(Sims{{}});
        ASSERT_TRUE(f.StartedSims());
        f.UseManualPort();
        ASSERT_TRUE(f.ConnectAndWait(ConnectTask::ImportFromDevice, false)) << c.name;
        // The query is on its way, as the timers leave it.
        if (c.statusPoll)
            f.Conn().SetPollPending(true);
        else
            f.Conn().SetStepPending(true);
        RemoteCommand completed(nullptr, c.query, QString(), true, true);
        f.Conn().DispatchResponse(completed, 412);
        EXPECT_EQ(f.prompt.texts, QStringList({"Remote mode was deactivated manually on the device.\n"
                                               "The current connection will be terminated."}))
            << c.name;
        EXPECT_EQ(f.Session().Link().Link().State(), LinkState::Disconnected) << c.name;
        EXPECT_FALSE(f.Conn().StepPending()) << c.name;
        EXPECT_FALSE(f.Conn().PollPending()) << c.name;
        const QStringList lines = f.CommandsWithoutErrorQueries();
        EXPECT_EQ(lines.mid(lines.size() - 3), QStringList({"MEAS_RUN START", "REMOTE OFF", "BAUD LOW"}))
            << c.name << ": the instrument is released";
    }
}
