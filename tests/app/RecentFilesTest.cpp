/*
 * Tests Database > Recent Files across a restart and with a file that has been removed. Documents
 * are opened through the application in one shell, and a second shell started on the same user
 * settings path must list them newest first. The list is read the way a user would see it: the
 * submenus are found by their exact texts, and aboutToShow is emitted before the actions are read.
 * Triggering an entry opens its file, or, when the file is gone, gives a message and drops the
 * entry.
 */
#include "ShellFixture.h"

#include "app/CMainFrame.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "link/InstrumentSession.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

using namespace zev::settings;

// Returns nullptr when no action has this exact text, ampersands included, or when the matching
// action has no submenu.
QMenu* SubMenu(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* action : actions) {
        if (action->text() == text && action->menu() != nullptr)
            return action->menu();
    }
    return nullptr;
}

// The entries of Database > Recent Files as the user sees them on opening it.
QList<QAction*> RecentEntries(CZEVPCApp& app)
{
    QMenu* database = SubMenu(app.MainFrame()->menuBar()->actions(), QStringLiteral("Data&base"));
    QMenu* recent = database != nullptr ? SubMenu(database->actions(), QStringLiteral("&Recent Files")) : nullptr;
    // A missing menu gives an empty list, so the callers' size checks fail instead of
    // dereferencing null.
    if (recent == nullptr)
        return {};
    // Emitting aboutToShow gives the menu the chance to refresh its entries, as it would when the
    // user opens it.
    emit recent->aboutToShow();
    return recent->actions();
}

void StartInRemoteMode(ShellInstance& shell)
{
    shell.Settings().SetInteger(DefaultMode, ModeRemote);
    shell.Settings().SetInteger(DefaultModeSelected, 1);
    ASSERT_TRUE(shell.Start());
}

TEST(RecentFilesTest, DatabasesOpenedBeforeARestartOpenFromTheMenu)
{
    ScopedTestDocuments documents(QStringLiteral(".zvd"));
    ShellInstance first;
    StartInRemoteMode(first);
    const QString older = WriteFile(first.TempPath(QStringLiteral("tower.zvd")), "ZVD index");
    const QString newer = WriteFile(first.TempPath(QStringLiteral("roof & mast.zvd")), "ZVD index");
    ASSERT_TRUE(first.App().OpenDocumentFile(older));
    ASSERT_TRUE(first.App().OpenDocumentFile(newer));
    first.Exit();

    // The second program reads the user settings that the first one wrote when it exited.
    ShellInstance second(first.UserSettingsPath());
    StartInRemoteMode(second);
    const QList<QAction*> entries = RecentEntries(second.App());
    ASSERT_EQ(entries.size(), 2);
    // The newer file comes first; its "&" is doubled so that it shows as a literal ampersand, and
    // the entry number carries the access key.
    EXPECT_TRUE(entries[0]->text().startsWith(QStringLiteral("&1 roof && mast.zvd  (")));
    EXPECT_TRUE(entries[1]->text().startsWith(QStringLiteral("&2 tower.zvd  (")));
    // Entry index 1 is the older file, "tower.zvd".
    entries[1]->trigger();
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return ScopedTestDocuments::Of(second.App(), QStringLiteral(".zvd"))->PathName() == older; }, 5000))
        << "waiting for the second program to open the older file";
    // Opened again: first in the list.
    EXPECT_TRUE(RecentEntries(second.App())[0]->text().startsWith(QStringLiteral("&1 tower.zvd")));
}

TEST(RecentFilesTest, AFileThatIsGoneGivesItsMessageAndLeavesTheList)
{
    ScopedTestDocuments documents(QStringLiteral(".zvd"));
    ShellInstance shell;
    StartInRemoteMode(shell);
    const QString path = WriteFile(shell.TempPath(QStringLiteral("moved.zvd")), "ZVD index");
    ASSERT_TRUE(shell.App().OpenDocumentFile(path));
    // The file is deleted after being opened, so triggering its entry finds nothing.
    ASSERT_TRUE(QFile::remove(path));
    RecentEntries(shell.App()).at(0)->trigger();
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return shell.prompt.asked.size() == qsizetype(1); }, 5000))
        << "waiting for one message box";
    EXPECT_TRUE(shell.prompt.asked.front().contains(QStringLiteral("could not be found")));
    const QList<QAction*> entries = RecentEntries(shell.App());
    ASSERT_EQ(entries.size(), 1);
    // With the only entry gone, the list shows a disabled placeholder.
    EXPECT_EQ(entries[0]->text(), QStringLiteral("(No recent files)"));
    EXPECT_FALSE(entries[0]->isEnabled());
}

} // namespace
} // namespace zev::test
