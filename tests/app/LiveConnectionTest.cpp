#include "ScopedExtraPorts.h"
#include "ShellFixture.h"
#include "SimProcess.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "link/Connection.h"
#include "app/ControlBars.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "link/CommSettings.h"
#include "link/InstrumentLink.h"
#include "link/SerialPortNames.h"
#include "link/InstrumentSession.h"

#include <QAction>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// The program in "Remote & Data Analysis" with automatic connection, against
// the virtual instrument: it connects at start, resumes the live signal and
// records both on exit.
TEST(LiveConnectionTest, AutomaticConnectionReachesConnectedWithTheLiveSignal)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    ScopedExtraPorts ports(sim.Device());

    ShellInstance shell;
    shell.UseRemoteModeOnExtraPort(true, true);

    ASSERT_TRUE(shell.Start());
    CMainFrame& frame = *shell.App().MainFrame();
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return frame.Status().ConnectionText() == QStringLiteral("Connected"); }, 20000))
        << "waiting for the status bar to say Connected, it says "
        << frame.Status().ConnectionText().toStdString();
    EXPECT_TRUE(frame.Status().ShowsConnectedIcon());
    EXPECT_TRUE(shell.App().Connection().LiveSignal());
    EXPECT_FALSE(frame.Bars().LiveBarsHidden());
    frame.UpdateCommandUi();
    EXPECT_TRUE(frame.Action(cmd_id::LiveSignal)->isChecked());
    EXPECT_TRUE(shell.prompt.asked.isEmpty()) << shell.prompt.asked.join(QLatin1Char('|')).toStdString();

    const QString directory = qEnvironmentVariable("ZEV_SCREENSHOT_DIR");
    if (!directory.isEmpty()) {
        QTest::qWait(2500);
        frame.grab().save(QDir(directory).filePath(QStringLiteral("mainframe-live.png")));
    }

    shell.Exit();
    EXPECT_EQ(shell.Reread()->Text(settings::LiveSignal), QStringLiteral("true"));
    EXPECT_EQ(shell.Reread()->Text(settings::AutomaticConnection), QStringLiteral("true"));
    // The instrument was released for the next connection.
    EXPECT_GE(sim.Count(QStringLiteral("REMOTE OFF")), 1);
}

// Automatic connection with the automatic search over the virtual instruments
// given (the extra ports), the silent one configured so it is tried first.
void UseAutomaticSearch(ShellInstance& shell, int configuredPort)
{
    shell.UseRemoteModeOnExtraPort(true, true);
    CommSettings comm;
    LoadCommSettings(shell.Settings().Store(), comm);
    comm.automaticSearch = true;
    comm.port = configuredPort;
    SaveCommSettings(shell.Settings().Store(), comm);
}

// The search over several ports takes seconds: the window is up and shows
// "Searching..." meanwhile, and the connection follows when it ends.
TEST(LiveConnectionTest, PortSearchRunsBehindTheShownWindow)
{
    SimProcess instrument;
    SimProcess silent({"--silent", "REMOTE?"});
    ASSERT_TRUE(instrument.Start() && silent.Start());
    ScopedExtraPorts ports({instrument.Device(), silent.Device()});
    ShellInstance shell;
    UseAutomaticSearch(shell, SerialPortNames::FirstExtraPort + 1);

    ASSERT_TRUE(shell.Start());
    CMainFrame& frame = *shell.App().MainFrame();
    EXPECT_EQ(shell.App().Link().Link().State(), LinkState::Disconnected) << "the search ran before the window";
    EXPECT_EQ(frame.Status().ConnectionText(), QStringLiteral("Searching..."));
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return frame.Status().ConnectionText() == QStringLiteral("Connected"); }, 30000))
        << "waiting for the status bar to say Connected, it says "
        << frame.Status().ConnectionText().toStdString();
    EXPECT_TRUE(shell.prompt.asked.isEmpty()) << shell.prompt.asked.join(QLatin1Char('|')).toStdString();
    shell.Exit();
}

// Closing the window while the search runs ends it without its messages, and
// the next start connects again.
TEST(LiveConnectionTest, ExitDuringThePortSearchKeepsTheAutomaticConnection)
{
    SimProcess first({"--silent", "REMOTE?"});
    SimProcess second({"--silent", "REMOTE?"});
    ASSERT_TRUE(first.Start() && second.Start());
    ScopedExtraPorts ports({first.Device(), second.Device()});
    ShellInstance shell;
    UseAutomaticSearch(shell, SerialPortNames::FirstExtraPort);

    ASSERT_TRUE(shell.Start());
    ASSERT_TRUE(shell.App().Connection().Searching());
    shell.Exit();
    EXPECT_TRUE(shell.prompt.asked.isEmpty()) << shell.prompt.asked.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shell.Reread()->Text(settings::LiveSignal), QStringLiteral("true"));
    EXPECT_EQ(shell.Reread()->Text(settings::AutomaticConnection), QStringLiteral("true"));
}

} // namespace
} // namespace zev::test
