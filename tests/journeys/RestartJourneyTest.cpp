// Ending the program and starting it again: the documents of the last run
// come back, the recent-file list follows New, Save As and Open, and the
// options of the storing bar live in the program's one settings file.
#include "JourneyProgram.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/database/DatabaseDocument.h"
#include "config/ConfigDocument.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "ui/config/CConfigView.h"
#include "ui/config/ConfigPane.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

QString General(const char* key)
{
    // Builds a "section/key" name, the way QSettings addresses a key inside a group.
    return QLatin1String(settings::GeneralSection) + QLatin1Char('/') + QLatin1String(key);
}

QString Storing(const char* key)
{
    return QLatin1String(settings::StoringSection) + QLatin1Char('/') + QLatin1String(key);
}

QString Absolute(const QString& path)
{
    // Resolves relative paths against the current directory, so paths compare equal however they
    // were written.
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

TEST(RestartJourney, ConfigurationAndLibraryComeBackAndRecentFilesFollow)
{
    JourneyProgram program;
    program.dialogs.chosenMode = ModeConfiguration;
    ASSERT_TRUE(program.Start());
    CConfigView* view = program.ConfigView();
    ASSERT_NE(view, nullptr);

    // Save As of each document, from its own pane.
    const QString configuration = program.FilePath(QStringLiteral("site.zvc"));
    const QString library = program.FilePath(QStringLiteral("mine.zvl"));
    // FocusPane(false) makes the configuration pane the target of the next Save As, and
    // FocusPane(true) the library pane; the two path checks below confirm this.
    view->FocusPane(false);
    // The file dialog opened by the click is answered with the path queued here.
    program.fileNames.push_back(configuration);
    ASSERT_TRUE(program.Click(cmd_id::ConfigurationSaveAs));
    view->FocusPane(true);
    program.fileNames.push_back(library);
    ASSERT_TRUE(program.Click(cmd_id::ConfigurationSaveAs));
    ASSERT_EQ(view->ConfigurationPane().Document().Path(), configuration) << program.dialogsShown.join('|').toStdString();
    ASSERT_EQ(view->LibraryPane().Document().Path(), library) << program.dialogsShown.join('|').toStdString();
    // The newest entry comes first: the library was saved last, so it leads the list.
    EXPECT_EQ(program.App().RecentFilesOfMode(), (QStringList{Absolute(library), Absolute(configuration)}));
    EXPECT_EQ(program.StoredValue(General(settings::LastOpenedConfigurationFile)).toString(), Absolute(configuration));
    EXPECT_EQ(program.StoredValue(General(settings::LastOpenedLibraryFile)).toString(), Absolute(library));

    // The next start shows both again.
    program.Exit();
    ASSERT_TRUE(program.Start());
    view = program.ConfigView();
    ASSERT_NE(view, nullptr);
    // Both sides are made absolute, because the restored path may be stored in another form.
    EXPECT_EQ(Absolute(view->ConfigurationPane().Document().Path()), Absolute(configuration));
    EXPECT_EQ(Absolute(view->LibraryPane().Document().Path()), Absolute(library));

    // Open puts its file first in the list and remembers it.
    CConfigDoc other;
    // Made outside the program and saved, so Open finds a real configuration file.
    other.New();
    const QString opened = program.FilePath(QStringLiteral("other.zvc"));
    other.Save(opened);
    program.fileNames.push_back(opened);
    ASSERT_TRUE(program.Click(cmd_id::FileOpen));
    EXPECT_EQ(view->ConfigurationPane().Document().Path(), opened);
    // value(0) returns an empty string for an empty list, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(program.App().RecentFilesOfMode().value(0), Absolute(opened));
    EXPECT_EQ(program.StoredValue(General(settings::LastOpenedConfigurationFile)).toString(), Absolute(opened));

    // New leaves no configuration file to reopen; the library stays.
    ASSERT_TRUE(program.Click(cmd_id::FileNew));
    EXPECT_TRUE(view->ConfigurationPane().Document().Path().isEmpty());
    program.Exit();
    // After Exit the stored last configuration is empty, while the library entry is untouched.
    EXPECT_EQ(program.StoredValue(General(settings::LastOpenedConfigurationFile)).toString(), QString());
    EXPECT_EQ(program.StoredValue(General(settings::LastOpenedLibraryFile)).toString(), Absolute(library));
    ASSERT_TRUE(program.Start());
    // The second start therefore opens no configuration file, but it does open the library.
    EXPECT_TRUE(program.ConfigView()->ConfigurationPane().Document().Path().isEmpty());
    EXPECT_EQ(Absolute(program.ConfigView()->LibraryPane().Document().Path()), Absolute(library));
}

TEST(RestartJourney, DatabaseComesBackAndRecentFilesFollowNewSaveAsOpen)
{
    JourneyProgram program;
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    const QString created = program.FilePath(QStringLiteral("survey.zvd"));
    const QString moved = program.FilePath(QStringLiteral("moved.zvd"));
    const QString other = program.FilePath(QStringLiteral("other.zvd"));

    // The first New creates other.zvd, so that file exists for the Open further down. The second
    // New makes survey.zvd the current database.
    program.fileNames.push_back(other);
    ASSERT_TRUE(program.Click(cmd_id::DatabaseNew));
    program.fileNames.push_back(created);
    ASSERT_TRUE(program.Click(cmd_id::DatabaseNew));
    ASSERT_EQ(DatabaseDocumentOf(program.App())->PathName(), created) << program.dialogsShown.join('|').toStdString();
    // Newest first: created, then other.
    EXPECT_EQ(program.App().RecentFilesOfMode(), (QStringList{Absolute(created), Absolute(other)}));

    program.fileNames.push_back(moved);
    // Save As moves the open database to moved.zvd and puts that path at the head of the recent
    // list.
    ASSERT_TRUE(program.Click(cmd_id::DatabaseSaveAs));
    ASSERT_EQ(DatabaseDocumentOf(program.App())->PathName(), moved);
    EXPECT_EQ(program.App().RecentFilesOfMode().value(0), Absolute(moved));

    program.fileNames.push_back(other);
    ASSERT_TRUE(program.Click(cmd_id::DatabaseOpen));
    ASSERT_EQ(DatabaseDocumentOf(program.App())->PathName(), other);
    EXPECT_EQ(program.App().RecentFilesOfMode().value(0), Absolute(other));

    program.Exit();
    ASSERT_TRUE(program.Start());
    // After the restart the database opened last comes back, not the one that was created or
    // moved.
    EXPECT_EQ(Absolute(DatabaseDocumentOf(program.App())->PathName()), Absolute(other));
}

// Options a user set before they moved into the program's settings file are
// taken over once; what the storing bar changes lands in that one file.
TEST(RestartJourney, StoringOptionsLiveInTheProgramsSettingsFile)
{
    JourneyProgram program;
    // The file QSettings uses for the organisation and application in native format and user
    // scope; the assertion below checks this path.
    const QString oldFile = program.SettingsFolder() + QStringLiteral("/") + QLatin1String(settings::Organisation)
                            + QStringLiteral("/ZEVPC.conf");
    {
        // Kept in its own block, so the QSettings destructor writes the value to disk before the
        // program starts.
        QSettings old(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(settings::Organisation),
                      QLatin1String(settings::Application));
        ASSERT_EQ(old.fileName(), oldFile);
        old.setValue(Storing(settings::StoringType), 1);
    }
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    QComboBox* type = nullptr;
    // The storing type box is found by its contents: two items, the second being "Time Controlled
    // Storing". If several boxes match, the last one found is used.
    for (QComboBox* box : program.Frame().findChildren<QComboBox*>()) {
        if (box->count() == 2 && box->itemText(1) == QStringLiteral("Time Controlled Storing"))
            type = box;
    }
    ASSERT_NE(type, nullptr);
    // Index 1 shows the value was taken over from the old file.
    EXPECT_EQ(type->currentIndex(), 1);
    program.Exit();
    // After Exit the value sits in the program's own settings file.
    EXPECT_EQ(program.StoredValue(Storing(settings::StoringType)).toInt(), 1);

    ASSERT_TRUE(program.Start());
    type = nullptr;
    for (QComboBox* box : program.Frame().findChildren<QComboBox*>()) {
        if (box->count() == 2 && box->itemText(1) == QStringLiteral("Time Controlled Storing"))
            type = box;
    }
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->currentIndex(), 1);
    type->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so it is
    // emitted here to run the bar's own handler.
    emit type->activated(0);
    program.Exit();
    // The change made in the bar is what gets stored.
    EXPECT_EQ(program.StoredValue(Storing(settings::StoringType)).toInt(), 0);
    // The old file is read once and not written again.
    EXPECT_EQ(QSettings(oldFile, QSettings::NativeFormat).value(Storing(settings::StoringType)).toInt(), 1);
}
