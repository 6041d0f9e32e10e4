/*
 * Tests that switching the working mode starts a partner program once and that later switches
 * raise the running partner instead. Both shells run in one process: the first shell's starter
 * records the arguments it was given, and those arguments start the second shell. Each shell's
 * PartnerInstance emits raiseRequested when it is asked to come forward, and QSignalSpy waits up
 * to five seconds for that signal. A starter set to fail must instead produce a single error
 * prompt.
 */
#include "ShellFixture.h"

#include "app/CMainFrame.h"
#include "app/PartnerInstance.h"
#include "core/SettingsKeys.h"
#include "core/StartupArguments.h"
#include "core/WorkingMode.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

TEST(PartnerTest, SecondSwitchOnlyRaisesThePartner)
{
    ShellInstance first;
    first.Settings().SetInteger(settings::DefaultMode, ModeConfiguration);
    first.Settings().SetInteger(settings::DefaultModeSelected, 1);
    ASSERT_TRUE(first.Start());

    first.App().SwitchWorkingMode(ModeRemote);
    ASSERT_EQ(first.starter.calls.size(), 1);
    const QStringList arguments = first.starter.calls.front();
    // The only argument is the partner flag, carrying the target mode and the first instance's id.
    EXPECT_EQ(arguments, QStringList{PartnerStartArgument(ModeRemote, first.App().InstanceId())});

    // The started program, here in the same process.
    ShellInstance partner;
    ASSERT_TRUE(partner.Start(arguments));
    EXPECT_EQ(partner.App().WorkingMode(), ModeRemote);
    EXPECT_EQ(partner.App().InstanceId(), first.App().InstanceId());
    // A partner started this way skips the startup screens.
    EXPECT_TRUE(partner.dialogs.startupScreens.empty());

    QSignalSpy raised(&partner.App().Partner(), &PartnerInstance::raiseRequested);
    first.App().SwitchWorkingMode(ModeRemote);
    // The switch finds the running partner, so the starter still has exactly one call.
    EXPECT_EQ(first.starter.calls.size(), 1);
    EXPECT_TRUE(raised.wait(5000));

    // And the way back finds the first instance.
    QSignalSpy back(&first.App().Partner(), &PartnerInstance::raiseRequested);
    // The partner switching back also starts nothing; it raises the first shell instead.
    partner.App().SwitchWorkingMode(ModeConfiguration);
    EXPECT_TRUE(partner.starter.calls.isEmpty());
    EXPECT_TRUE(back.wait(5000));
}

TEST(PartnerTest, FailedStartIsReported)
{
    ShellInstance shell;
    shell.Settings().SetInteger(settings::DefaultMode, ModeRemote);
    shell.Settings().SetInteger(settings::DefaultModeSelected, 1);
    ASSERT_TRUE(shell.Start());
    // From here on the starter reports failure, so the next switch has no partner to raise.
    shell.starter.succeed = false;
    shell.App().SwitchWorkingMode(ModeConfiguration);
    ASSERT_EQ(shell.prompt.asked.size(), 1);
    EXPECT_EQ(shell.prompt.asked.front(), QStringLiteral("Unable to open new window."));
    EXPECT_EQ(shell.prompt.icons.front(), PromptIcon::Error);
}

} // namespace
} // namespace zev::test
