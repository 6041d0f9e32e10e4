/*
 * Tests how the status bar behaves while the error box for a failed instrument command is open. A
 * simulated instrument answers MODE with error 404; the link is opened on it directly and marked
 * Connected without a handshake, and one MODE SPECTRUM command is queued. The prompt's during
 * callback runs while the box is shown and records the status pane before and after a competing
 * "Ready" message. After the box closes, the pinned text must be gone and the link must be
 * Disconnected.
 */
#include "ShellFixture.h"
#include "SimProcess.h"

#include "app/CMainFrame.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "link/CommandNames.h"
#include "link/InstrumentLink.h"
#include "link/Protocol.h"
#include "link/InstrumentSession.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

TEST(PinnedErrorTest, FailingCommandStaysInTheStatusBarWhileItsBoxIsOpen)
{
    SimProcess sim({QStringLiteral("--error"), QStringLiteral("MODE=404")});
    ASSERT_TRUE(sim.Start());

    ShellInstance shell;
    shell.Settings().SetInteger(settings::DefaultMode, ModeRemote);
    shell.Settings().SetInteger(settings::DefaultModeSelected, 1);
    ASSERT_TRUE(shell.Start());
    CMainFrame& frame = *shell.App().MainFrame();

    QStringList paneDuringBox;
    QStringList connectionDuringBox;
    shell.prompt.during = [&](const QString&) {
        paneDuringBox << frame.Status().MessageText();
        connectionDuringBox << frame.Status().ConnectionText();
        // Anything the status bar is told meanwhile must not replace the text.
        frame.ShowMessage(QStringLiteral("Ready"));
        paneDuringBox << frame.Status().MessageText();
    };

    SerialLink& link = shell.App().Link().Link();
    CommSettings settings;
    settings.timeout = 1000;
    // A close delay of 0 lets the link drop at once when the command fails.
    link.SetCloseDelay(0);
    ASSERT_EQ(link.OpenDevice(sim.Device(), settings), 0);
    link.SetState(LinkState::Connected);

    // Built only to get the expected display text; it uses the same arguments as the queued
    // command.
    RemoteCommand sent(nullptr, cmd::MODE, QStringLiteral("SPECTRUM"), true, false);
    shell.App().Link().Queue().Enqueue(nullptr, cmd::MODE, QStringLiteral("SPECTRUM"), true, false);
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return shell.prompt.asked.size() == 1; }, 10000)) << "waiting for the error box";

    EXPECT_EQ(shell.prompt.asked.front(), ErrorCodeText(404));
    EXPECT_EQ(shell.prompt.icons.front(), PromptIcon::Error);
    // Two entries, one from before and one from after ShowMessage("Ready"), and both must still
    // show the command, "MODE SPECTRUM".
    EXPECT_EQ(paneDuringBox, (QStringList{CommandDisplayText(sent), CommandDisplayText(sent)}));
    EXPECT_EQ(CommandDisplayText(sent), QStringLiteral("MODE SPECTRUM"));
    // The link was dropped before the box opened.
    EXPECT_EQ(connectionDuringBox.front(), QStringLiteral("Disconnected"));
    EXPECT_EQ(link.State(), LinkState::Disconnected);
    // Closed, the box takes its text with it.
    EXPECT_FALSE(frame.Status().IsPinned());
    // After the box closes, the pane holds a single space rather than the command.
    EXPECT_EQ(frame.Status().MessageText(), QStringLiteral(" "));
}

} // namespace
} // namespace zev::test
