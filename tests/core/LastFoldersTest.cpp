/*
 * Tests where the file dialogs of each kind start and which default names they offer for reports
 * and surveys. LastFolders reads and writes its folders through the QSettings it is given, so a
 * restart is imitated by dropping the store and opening the same INI file again. The name helpers
 * are pure functions of the database path, the dataset type and the time.
 */
#include "core/DefaultFileNames.h"
#include "core/LastFolders.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

class LastFoldersTest : public ::testing::Test {
protected:
    QString Ini() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    QString Folder(const char* name) const
    {
        // Creates the folder as well, because a remembered folder that no longer exists is not
        // used.
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        return path;
    }

    QTemporaryDir m_dir;
};

// Each kind opens where its own last file was, also after a restart, and
// never in the working directory.
TEST_F(LastFoldersTest, EachKindStartsInItsOwnLastFolderAfterARestart)
{
    const QString databases = Folder("databases");
    const QString exports = Folder("exports");
    const QDir working = QDir::current();
    // The working directory is moved to a folder of its own so that a fall-back to it would show
    // up as a failure.
    ASSERT_TRUE(QDir::setCurrent(Folder("working")));
    {
        // The block ends both the store and the folders object, which writes the INI file before
        // it is read again.
        QSettings store(Ini(), QSettings::IniFormat);
        LastFolders folders(store);
        EXPECT_NE(folders.StartFolder(FileKind::Pdf), QDir::currentPath());
        folders.Remember(FileKind::Database, databases + QStringLiteral("/site.zvd"));
        // The path passes through a folder that was never created; the stored folder is the
        // cleaned-up one, so exports comes back below.
        folders.Remember(FileKind::DatasetText, exports + QStringLiteral("/sub/../all.csv"));
    }
    QSettings store(Ini(), QSettings::IniFormat);
    LastFolders folders(store);
    EXPECT_EQ(folders.StartFolder(FileKind::Database), databases);
    EXPECT_EQ(folders.StartFolder(FileKind::DatasetText), exports);
    // A bare file name is joined to the kind's last folder.
    EXPECT_EQ(folders.StartPath(FileKind::Database, QStringLiteral("new.zvd")), databases + QStringLiteral("/new.zvd"));
    // A name with a folder of its own stays as it is.
    EXPECT_EQ(folders.StartPath(FileKind::Database, exports + QStringLiteral("/x.zvd")), exports + QStringLiteral("/x.zvd"));
    // A kind with no file yet, or whose folder has gone, starts in the documents folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected fall-back is the documents folder, or the home folder when there is no
    // documents folder on this machine.
    const QString fallback = QDir(documents).exists() ? documents : QDir::homePath();
    EXPECT_EQ(folders.StartFolder(FileKind::Pdf), fallback);
    ASSERT_TRUE(QDir(exports).removeRecursively());
    EXPECT_EQ(folders.StartFolder(FileKind::DatasetText), fallback);
    QDir::setCurrent(working.path());
}

TEST(DefaultFileNamesTest, ReportAndSurveyNamesFollowTheDatabaseAndDataset)
{
    const QDateTime when(QDate(2026, 12, 14), QTime(15, 30, 12), Qt::UTC);
    struct Case {
        QString database;
        QString type;
        QDateTime dateTime;
        QString expected;
    };
    // Parts are joined by underscores: the database's base name, the dataset type, then the time
    // as yyyy-MM-dd_HHmmss; parts that are empty are left out, a ':' becomes '_', and with nothing
    // at all the name is report.pdf.
    const Case cases[] = {
        {QStringLiteral("/data/site north.zvd"), QStringLiteral("SPEC"), when,
         QStringLiteral("site north_SPEC_2026-12-14_153012.pdf")},
        {QString(), QStringLiteral("TAB"), when, QStringLiteral("TAB_2026-12-14_153012.pdf")},
        {QStringLiteral("/data/a:b.zvd"), QString(), QDateTime(), QStringLiteral("a_b.pdf")},
        {QString(), QString(), QDateTime(), QStringLiteral("report.pdf")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportFileName(c.database, c.type, c.dateTime), c.expected) << c.expected.toStdString();
    // The suffix follows the database's base name directly; with no database the fall-back name
    // given is used as it is.
    EXPECT_EQ(NameAfterDatabase(QStringLiteral("/d/site.zvd"), QStringLiteral("-survey.html"), QStringLiteral("x")),
              QStringLiteral("site-survey.html"));
    EXPECT_EQ(NameAfterDatabase(QString(), QStringLiteral("-survey.html"), QStringLiteral("survey.html")),
              QStringLiteral("survey.html"));
}

} // namespace
} // namespace zev
