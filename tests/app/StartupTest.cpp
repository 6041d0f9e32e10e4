#include "ShellFixture.h"

#include "app/CMainFrame.h"
#include "link/Connection.h"
#include "core/PasswordStore.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentSession.h"

#include <QTest>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

using namespace zev::settings;

// One startup case: the stored default mode and its selected flag, whether the startup screen
// should appear, which mode it should preselect, and the working mode expected after the start.
struct DefaultsCase {
    int defaultMode;
    int selected;
    bool screenShown;
    int screenPreselect;
    int mode; // after start, with the screen answered "Remote & Data Analysis"
};

class StartupDefaultsTest : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(StartupDefaultsTest, StartupScreenFollowsTheDefaults)
{
    const DefaultsCase c = GetParam();
    ShellInstance shell;
    shell.Settings().SetInteger(DefaultMode, c.defaultMode);
    shell.Settings().SetInteger(DefaultModeSelected, c.selected);
    shell.dialogs.chosenMode = ModeRemote;

    ASSERT_TRUE(shell.Start());
    EXPECT_EQ(shell.dialogs.startupScreens.size(), c.screenShown ? 1u : 0u);
    if (c.screenShown) {
        EXPECT_EQ(shell.dialogs.startupScreens.front(), c.screenPreselect);
        // The screen's choice becomes the default, to be asked again next time.
        EXPECT_EQ(shell.Settings().DefaultMode(), ModeRemote);
        EXPECT_EQ(shell.Settings().DefaultModeSelected(), 0);
    }
    EXPECT_EQ(shell.App().WorkingMode(), c.mode);
    // The main window's title has to follow the mode that was actually started.
    EXPECT_EQ(shell.App().MainFrame()->windowTitle(), MainWindowTitle(c.mode));
}

// For example, {2, 0, true, 2, ModeRemote}: the flag is 0, so the screen appears with the stored 2
// preselected, and its answer, remote, becomes the mode. With {2, 1, ...} the same default skips
// the screen. {5, 1, ...} still shows it, preselecting 0.
INSTANTIATE_TEST_SUITE_P(Defaults, StartupDefaultsTest,
                         ::testing::Values(DefaultsCase{5, 1, true, 0, ModeRemote},
                                           DefaultsCase{2, 1, false, 0, ModeRemote},
                                           DefaultsCase{1, 1, false, 0, ModeConfiguration},
                                           DefaultsCase{2, 0, true, 2, ModeRemote},
                                           DefaultsCase{1, 0, true, 1, ModeRemote}),
                         [](const auto& info) {
                             return "Mode" + std::to_string(info.param.defaultMode) + "Selected" +
                                    std::to_string(info.param.selected);
                         });

// Default settings bring up the screen, and an answer of ModeNone makes Start() return false after
// that single screen.
TEST(StartupTest, CancelledStartupScreenEndsTheProgram)
{
    ShellInstance shell;
    shell.dialogs.chosenMode = ModeNone;
    EXPECT_FALSE(shell.Start());
    EXPECT_EQ(shell.dialogs.startupScreens.size(), 1u);
}

// A database file on the command line picks remote mode by itself: no screen and no message.
TEST(StartupTest, DatabasePathChoosesRemoteModeWithoutTheScreen)
{
    ShellInstance shell;
    const QString path = WriteFile(shell.TempPath(QStringLiteral("site.zvd")), "index");
    ASSERT_TRUE(shell.Start({path}));
    EXPECT_TRUE(shell.dialogs.startupScreens.empty());
    EXPECT_EQ(shell.App().WorkingMode(), ModeRemote);
    EXPECT_TRUE(shell.prompt.asked.isEmpty());
}

// Start() fails and the only message names the missing file.
TEST(StartupTest, MissingDocumentOnTheCommandLineEndsWithItsMessage)
{
    ShellInstance shell;
    EXPECT_FALSE(shell.Start({shell.TempPath(QStringLiteral("gone.zvd"))}));
    ASSERT_EQ(shell.prompt.asked.size(), 1);
    EXPECT_TRUE(shell.prompt.asked.front().contains(QStringLiteral("could not be found")));
}

// In remote mode a configuration file is refused with one error message, and the mode does not
// change.
TEST(StartupTest, ConfigurationFileRefusedInRemoteMode)
{
    ShellInstance shell;
    shell.Settings().SetInteger(DefaultMode, ModeRemote);
    shell.Settings().SetInteger(DefaultModeSelected, 1);
    ASSERT_TRUE(shell.Start());
    const QString path = WriteFile(shell.TempPath(QStringLiteral("unit.zvc")), "config");
    EXPECT_FALSE(shell.App().OpenDocumentFile(path));
    ASSERT_EQ(shell.prompt.asked.size(), 1);
    EXPECT_EQ(shell.prompt.asked.front(), QStringLiteral("Unable to open specified file."));
    EXPECT_EQ(shell.prompt.icons.front(), PromptIcon::Error);
    EXPECT_EQ(shell.App().WorkingMode(), ModeRemote);

    // A ZIP file goes to the database's import, and to nothing else.
    QString imported;
    // The importer hook records the path it receives, so the test can see where the ZIP went.
    shell.App().SetZipImporter([&imported](const QString& zip) { imported = zip; });
    // The upper-case extension still reaches the importer, and the message count stays at 1, so no
    // prompt is added.
    EXPECT_TRUE(shell.App().OpenDocumentFile(QStringLiteral("/x/data.ZIP")));
    EXPECT_EQ(imported, QStringLiteral("/x/data.ZIP"));
    EXPECT_EQ(shell.prompt.asked.size(), 1);
}

struct PasswordCase {
    int protectedMode;
    int startMode;
    bool asked;
    bool accepted;
    bool started;
};

class StartupPasswordTest : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(StartupPasswordTest, OnlyTheStartedModesPasswordIsAsked)
{
    const PasswordCase c = GetParam();
    ShellInstance shell;
    const QString record = PasswordStore::Encode(QStringLiteral("geheim"));
    shell.Settings().SetPasswordRecord(c.protectedMode, record);
    shell.Settings().SetInteger(DefaultMode, c.startMode);
    shell.Settings().SetInteger(DefaultModeSelected, 1);
    shell.dialogs.passwordAccepted = c.accepted;

    // When the dialog is asked, it has to receive exactly the stored record.
    EXPECT_EQ(shell.Start(), c.started);
    ASSERT_EQ(shell.dialogs.passwordRecords.size(), c.asked ? 1 : 0);
    if (c.asked) {
        EXPECT_EQ(shell.dialogs.passwordRecords.front(), record);
    }
}

// A record on configuration mode is not asked for when remote mode starts. When configuration mode
// starts and the answer is refused, Start() fails. An accepted answer lets the protected remote
// mode start.
INSTANTIATE_TEST_SUITE_P(Passwords, StartupPasswordTest,
                         ::testing::Values(PasswordCase{ModeConfiguration, ModeRemote, false, false, true},
                                           PasswordCase{ModeConfiguration, ModeConfiguration, true, false, false},
                                           PasswordCase{ModeRemote, ModeRemote, true, true, true}),
                         [](const auto& info) {
                             return "Protected" + std::to_string(info.param.protectedMode) + "Started" +
                                    std::to_string(info.param.startMode);
                         });

// OnEditPassword writes a record only under the mode that is running, here configuration mode.
// Reread() shows what was actually stored.
TEST(StartupTest, EditPasswordStoresARecordForTheCurrentModeOnly)
{
    ShellInstance shell;
    shell.Settings().SetInteger(DefaultMode, ModeConfiguration);
    shell.Settings().SetInteger(DefaultModeSelected, 1);
    ASSERT_TRUE(shell.Start());
    shell.dialogs.newPassword = QStringLiteral("Antenne");
    shell.App().OnEditPassword();
    const QString record = shell.Reread()->PasswordRecord(ModeConfiguration);
    EXPECT_TRUE(PasswordStore::Matches(record, QStringLiteral("Antenne")));
    EXPECT_TRUE(shell.Reread()->PasswordRecord(ModeRemote).isEmpty());
    // Two empty fields remove it.
    shell.dialogs.newPassword.clear();
    shell.App().OnEditPassword();
    EXPECT_TRUE(shell.Reread()->PasswordRecord(ModeConfiguration).isEmpty());
}

// The first toggle turns the screen off and stores the current mode as the default with the
// selected flag at 1. The second toggle sets the flag back to 0.
TEST(StartupTest, ShowStartupScreenTogglesAndRemembersTheMode)
{
    ShellInstance shell;
    shell.dialogs.chosenMode = ModeConfiguration;
    ASSERT_TRUE(shell.Start());
    EXPECT_TRUE(shell.App().StartupScreenShown());
    shell.App().OnShowStartupScreen();
    EXPECT_FALSE(shell.App().StartupScreenShown());
    EXPECT_EQ(shell.Reread()->DefaultMode(), ModeConfiguration);
    EXPECT_EQ(shell.Reread()->DefaultModeSelected(), 1);
    shell.App().OnShowStartupScreen();
    EXPECT_EQ(shell.Reread()->DefaultModeSelected(), 0);
}

// One exit case: the stored live-signal flag, the link state forced before the close, the stored
// "Automatic Connection" text before the start, and both stored texts expected after the exit.
struct ExitCase {
    const char* name;
    bool liveAtStart;
    LinkState link; // at the close
    const char* automaticBefore;
    const char* liveAfter;
    const char* automaticAfter;
};

class ExitSequenceTest : public ::testing::TestWithParam<ExitCase> {};

// The close asks the database before anything releases the link; the exit
// sequence then records the link as the user left it.
TEST_P(ExitSequenceTest, LiveSignalAndAutomaticConnectionRecordTheLink)
{
    const ExitCase c = GetParam();
    ScopedTestDocuments documents(QStringLiteral(".zvd"));
    ShellInstance shell;
    shell.Settings().SetInteger(DefaultMode, ModeRemote);
    shell.Settings().SetInteger(DefaultModeSelected, 1);
    shell.Settings().SetFlag(LiveSignal, c.liveAtStart);
    shell.Settings().SetText(AutomaticConnection, QLatin1String(c.automaticBefore));
    ASSERT_TRUE(shell.Start());
    // "Automatic Connection" starts a search, which finds nothing here.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !shell.App().Connection().Searching(); }, 20000))
        << "waiting for the port search to end";
    EXPECT_EQ(shell.App().Connection().LiveSignal(), c.liveAtStart);
    // Sets the link state directly, as if the user had left it this way.
    shell.App().Link().Link().SetState(c.link);
    TestDocument* database = ScopedTestDocuments::Of(shell.App(), QStringLiteral(".zvd"));
    ASSERT_NE(database, nullptr);
    std::vector<LinkState> atQuestion;
    // Records the link state at the moment the database is asked to save. Returning true lets the
    // close go on.
    database->saveModified = [&] {
        atQuestion.push_back(shell.App().Link().Link().State());
        return true;
    };

    shell.Exit();
    // Exactly one save question is expected, and it must see the state that was forced before the
    // close.
    EXPECT_EQ(atQuestion, std::vector<LinkState>{c.link}) << "the link was released before the save question";
    const auto stored = shell.Reread();
    EXPECT_EQ(stored->Text(LiveSignal), QLatin1String(c.liveAfter));
    EXPECT_EQ(stored->Text(AutomaticConnection), QLatin1String(c.automaticAfter));
    EXPECT_EQ(shell.App().Link().Link().State(), LinkState::Disconnected);
}

// In every case the stored live flag keeps its start value. "Automatic Connection" ends as "true"
// when the link was Connected or Connecting at the close and "false" when it was Disconnected. For
// example, NotLiveLinkDown turns a stored "true" into "false".
INSTANTIATE_TEST_SUITE_P(
    Exit, ExitSequenceTest,
    ::testing::Values(ExitCase{"LiveLinkUp", true, LinkState::Connected, "", "true", "true"},
                      ExitCase{"NotLiveLinkDown", false, LinkState::Disconnected, "true", "false", "false"},
                      ExitCase{"LiveLinkDown", true, LinkState::Disconnected, "false", "true", "false"},
                      // A one-off operation holds the link: "Automatic Connection" stays.
                      ExitCase{"OneOffOperation", false, LinkState::Connected, "true", "false", "true"},
                      // Connecting for the live signal: the next start connects again.
                      ExitCase{"ConnectingLive", true, LinkState::Connecting, "false", "true", "true"}),
    [](const auto& info) { return std::string(info.param.name); });

// When the database refuses to close, the window stays and the stop ends as
// Stop Transmission would: a one-off operation's link is released.
TEST(StartupTest, RefusedCloseKeepsTheWindowAndReleasesAOneOffLink)
{
    // With the save question answered false, close() fails and the window stays visible, yet the
    // connected link ends up disconnected.
    ScopedTestDocuments documents(QStringLiteral(".zvd"));
    ShellInstance shell;
    shell.Settings().SetInteger(DefaultMode, ModeRemote);
    shell.Settings().SetInteger(DefaultModeSelected, 1);
    ASSERT_TRUE(shell.Start());
    shell.App().Link().Link().SetState(LinkState::Connected);
    TestDocument* database = ScopedTestDocuments::Of(shell.App(), QStringLiteral(".zvd"));
    ASSERT_NE(database, nullptr);
    database->saveModified = [] { return false; };

    EXPECT_FALSE(shell.App().MainFrame()->close());
    EXPECT_TRUE(shell.App().MainFrame()->isVisible());
    EXPECT_EQ(shell.App().Link().Link().State(), LinkState::Disconnected);
    // Cleared so that a later close is not refused by this hook.
    database->saveModified = {};
}

// Opening a database that does not load keeps the open one, and its lock.
TEST(StartupTest, FailedOpenKeepsThePreviousDatabaseLocked)
{
    // Opening good.zvd has to set the lock on its path before the corrupt file is tried.
    ScopedTestDocuments documents(QStringLiteral(".zvd"));
    ShellInstance shell;
    shell.Settings().SetInteger(DefaultMode, ModeRemote);
    shell.Settings().SetInteger(DefaultModeSelected, 1);
    ASSERT_TRUE(shell.Start());
    TestDocument* database = ScopedTestDocuments::Of(shell.App(), QStringLiteral(".zvd"));
    ASSERT_NE(database, nullptr);
    const QString good = WriteFile(shell.TempPath(QStringLiteral("good.zvd")), "ZVD index");
    const QString corrupt = WriteFile(shell.TempPath(QStringLiteral("corrupt.zvd")), "not an index");
    ASSERT_TRUE(shell.App().OpenDocumentFile(good));
    ASSERT_EQ(database->lockedPath, good);

    // A file that does not load leaves both the open path and its lock on good.zvd.
    EXPECT_FALSE(shell.App().OpenDocumentFile(corrupt));
    EXPECT_EQ(database->PathName(), good);
    EXPECT_EQ(database->lockedPath, good) << "the open database lost its lock";
    EXPECT_EQ(shell.App().WorkingMode(), ModeRemote);
}

// One reopen case. Each name is a temporary file: "good" loads, "corrupt" exists but does not
// load, "gone" is never written, and "" means no path.
struct ReopenCase {
    const char* name;
    const char* remembered; // "Last Opened Database File": "good", "gone", "corrupt" or ""
    const char* machine;    // machine-wide "Default Database File": the same
    const char* opened;     // the database open after the start, "" for none
    const char* rememberedAfter;
};

class ReopenAtStartTest : public ::testing::TestWithParam<ReopenCase> {};

// The database of the last run opens again; when it is gone, the machine's
// default database opens instead. When the file tried last does not open,
// the remembered one is forgotten.
TEST_P(ReopenAtStartTest, OpensTheLastDatabaseOrTheMachineDefault)
{
    const ReopenCase c = GetParam();
    ScopedTestDocuments documents(QStringLiteral(".zvd"));
    ShellInstance shell;
    // Maps an empty name to an empty path, so "no file" compares equal to an empty setting.
    const auto path = [&](const QString& which) { return which.isEmpty() ? QString() : shell.TempPath(which + ".zvd"); };
    WriteFile(path("good"), "ZVD index");
    WriteFile(path("corrupt"), "not an index");
    shell.Settings().SetInteger(DefaultMode, ModeRemote);
    shell.Settings().SetInteger(DefaultModeSelected, 1);
    shell.Settings().SetText(LastOpenedDatabaseFile, path(c.remembered));
    {
        // Scoped so that the QSettings object writes the machine-wide file when it is destroyed,
        // before Start() reads it.
        QSettings machine(shell.MachineSettingsPath(), QSettings::IniFormat);
        machine.setValue(QLatin1String(GeneralSection) + QLatin1Char('/') + QLatin1String(DefaultDatabaseFile), path(c.machine));
    }

    ASSERT_TRUE(shell.Start());
    TestDocument* database = ScopedTestDocuments::Of(shell.App(), QStringLiteral(".zvd"));
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->PathName(), path(c.opened));
    // The remembered path has to match the expected one after the start, whether it was kept or
    // cleared.
    EXPECT_EQ(shell.Settings().Text(LastOpenedDatabaseFile), path(c.rememberedAfter));
}

// RememberedDatabaseGone opens the machine's good default yet keeps "gone" remembered, because the
// file that opened last did load. RememberedDatabaseThatDoesNotLoad and NeitherExists open nothing
// and clear the remembered path.
INSTANTIATE_TEST_SUITE_P(
    Documents, ReopenAtStartTest,
    ::testing::Values(ReopenCase{"RememberedDatabase", "good", "corrupt", "good", "good"},
                      ReopenCase{"RememberedDatabaseGone", "gone", "good", "good", "gone"},
                      ReopenCase{"NothingRemembered", "", "good", "good", ""},
                      ReopenCase{"MachineDefaultThatDoesNotLoad", "", "corrupt", "", ""},
                      ReopenCase{"RememberedDatabaseThatDoesNotLoad", "corrupt", "", "", ""},
                      ReopenCase{"NeitherExists", "gone", "gone", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored text "XP" selects Theme::XP. ChangeTheme moves to Studio2005, and the exit stores
// that theme under its name.
TEST(StartupTest, ThemeIsReadAndWrittenByItsName)
{
    ShellInstance shell;
    shell.Settings().SetInteger(DefaultMode, ModeConfiguration);
    shell.Settings().SetInteger(DefaultModeSelected, 1);
    shell.Settings().SetText(UserInterfaceTheme, QStringLiteral("XP"));
    ASSERT_TRUE(shell.Start());
    EXPECT_EQ(shell.App().CurrentTheme(), Theme::XP);
    shell.App().ChangeTheme();
    EXPECT_EQ(shell.App().CurrentTheme(), Theme::Studio2005);
    shell.Exit();
    EXPECT_EQ(shell.Reread()->Text(UserInterfaceTheme), QStringLiteral("Studio2005"));
}

} // namespace
} // namespace zev::test
