#include "ShellFixture.h"
#include "SimProcess.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/ConnectionHost.h"
#include "app/ControlBars.h"
#include "app/core/SettingsKeys.h"
#include "app/core/WorkingMode.h"
#include "link/CommSettings.h"
#include "link/InstrumentLink.h"
#include "link/SerialPortNames.h"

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
    qputenv("ZEVPC_EXTRA_PORTS", sim.Device().toLocal8Bit());

    ShellInstance shell;
    shell.UseRemoteModeOnExtraPort(true, true);

    ASSERT_TRUE(shell.Start());
    CMainFrame& frame = *shell.App().MainFrame();
    QTRY_COMPARE_WITH_TIMEOUT(frame.Status().ConnectionText(), QStringLiteral("Connected"), 20000);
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
    qunsetenv("ZEVPC_EXTRA_PORTS");
}

} // namespace
} // namespace zev::test
