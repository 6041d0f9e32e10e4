/*
 * Tests the recent-file list, which is kept newest first in QSettings under the "Recent File List"
 * group and is shown split by the working mode each file belongs to. Paths are compared after
 * normalisation, so one file under several spellings stays a single entry. Files that belong to no
 * mode and empty paths are not added.
 */
#include "core/RecentFileList.h"
#include "core/WorkingMode.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

class RecentFileListTest : public ::testing::Test {
protected:
    QString Ini() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    QString File(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};

TEST_F(RecentFileListTest, NewestFirstPerModeAndSurvivesARestart)
{
    {
        QSettings store(Ini(), QSettings::IniFormat);
        RecentFileList list(store);
        // Five databases and two configuration files go in, so the remote list has more entries
        // than it keeps.
        for (const char* name : {"a.zvd", "unit.zvc", "b.zvd", "c.zvd", "lib.zvl", "d.zvd", "e.zvd"})
            list.Add(File(name));
        list.Add(File("b.zvd")); // opened again: first, not twice
    }
    QSettings reopened(Ini(), QSettings::IniFormat);
    RecentFileList list(reopened);
    // At most four databases are shown, newest first; "a", the oldest, has dropped out.
    EXPECT_EQ(list.ForMode(ModeRemote),
              (QStringList{File("b.zvd"), File("e.zvd"), File("d.zvd"), File("c.zvd")}));
    EXPECT_EQ(list.ForMode(ModeConfiguration), (QStringList{File("lib.zvl"), File("unit.zvc")}));
    // The oldest database dropped out of the stored list too.
    EXPECT_EQ(reopened.value(QStringLiteral("Recent File List/File7")).toString(), QString());
    EXPECT_EQ(reopened.value(QStringLiteral("Recent File List/File1")).toString(), File("b.zvd"));
}

TEST_F(RecentFileListTest, SpellingsOfOneFileAreOneEntryAndOtherFilesAreIgnored)
{
    QSettings store(Ini(), QSettings::IniFormat);
    RecentFileList list(store);
    list.Add(File("survey.zvd"));
    // The same file written through a "sub/.." detour is recognised and not added again.
    list.Add(m_dir.path() + QStringLiteral("/sub/../survey.zvd"));
    list.Add(File("export.zip"));
    list.Add(QString());
    EXPECT_EQ(list.ForMode(ModeRemote), QStringList{File("survey.zvd")});
    list.Remove(m_dir.path() + QStringLiteral("/./survey.zvd"));
    EXPECT_TRUE(list.ForMode(ModeRemote).isEmpty());
}

TEST(RecentFileMenuTextTest, NumberNameAndFolderWithAmpersandsKept)
{
    // The menu text is "&" plus the number, the file name, two spaces and the folder in brackets,
    // and every '&' in the name or folder is doubled so it is shown as itself rather than marking
    // a shortcut.
    EXPECT_EQ(RecentFileMenuText(2, QStringLiteral("/home/k/R&D/site & tower.zvd")),
              QStringLiteral("&2 site && tower.zvd  (/home/k/R&&D)"));
}

} // namespace
} // namespace zev
