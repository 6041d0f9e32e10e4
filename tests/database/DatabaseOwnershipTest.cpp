// Who may write the open database: the document holds its write lock, a
// database that another program writes opens read-only, and Save As never
// loses the files it moves nor another database it would replace unasked.
#include "DatabaseDocFixture.h"
#include "DatasetFixtures.h"

#include "data/DatabaseLock.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace zev;
using namespace zev::test;
namespace fx = zev::fixture;

namespace {

// Checked as the end of the lock-holder message, after the holder's machine name and process id.
const QString kOpenedReadOnly = QStringLiteral("The database is opened read-only.");

// Every file of a database with its bytes.
QMap<QString, QByteArray> Snapshot(const QString& index)
{
    // Maps file name to contents for the index and for every file in its data directory, hidden
    // files included. Files that cannot be opened are left out. QMap equality then compares both
    // the set of names and each file's bytes.
    QMap<QString, QByteArray> files;
    const auto take = [&files](const QString& path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QFileInfo(path).fileName(), file.readAll());
    };
    // Entries are keyed by file name alone, so the index and its data files share one flat map.
    take(index);
    const QDir data(DataDirectoryOf(index));
    for (const QString& name : data.entryList(QDir::Files | QDir::Hidden))
        take(data.filePath(name));
    return files;
}

// Every dataset of the database at path reads back.
int ReadableDatasets(const QString& path)
{
    // Counts the datasets whose first sub-dataset reads without a CDatasetArchiveException. Any
    // other exception propagates to the caller.
    Database db;
    db.OpenDatabase(path);
    int readable = 0;
    for (DatasetNode* node : db.AllDatasets()) {
        try {
            db.ReadSubDataset(*node, 0);
            ++readable;
        } catch (const CDatasetArchiveException&) {
        }
    }
    return readable;
}

// Another program's lock stands in a DatabaseLock of this test.
bool OthersCanLock(const QString& path)
{
    // Returns true when a fresh lock on the path can be taken right now.
    DatabaseLock probe;
    return probe.Lock(path);
}

// ---- the write lock ------------------------------------------------------------------

TEST(DatabaseOwnershipTest, TheOpenDatabaseIsLockedUntilItCloses)
{
    DocFixture f;
    const QString path = f.Path(QStringLiteral("survey.zvd"));
    f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1")});
    // Before anything is opened, the database is free to lock.
    ASSERT_TRUE(OthersCanLock(path));

    ASSERT_TRUE(f.doc.OpenPath(path));
    // While the document has the database open, it holds the lock, so the probe fails.
    EXPECT_FALSE(OthersCanLock(path)) << "a second writer could take the open database";
    EXPECT_FALSE(f.doc.IsReadOnly());

    ASSERT_TRUE(f.doc.Close());
    // Close releases the lock.
    EXPECT_TRUE(OthersCanLock(path));
}

TEST(DatabaseOwnershipTest, ADatabaseAnotherProgramWritesOpensReadOnlyWithItsHolder)
{
    DocFixture f;
    const QString path = f.Path(QStringLiteral("survey.zvd"));
    f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1")});
    // This lock is held by the test's own process, so the holder details in the message are this
    // machine's name and this process's id.
    DatabaseLock other;
    ASSERT_TRUE(other.Lock(path));

    ASSERT_TRUE(f.doc.OpenPath(path));

    EXPECT_TRUE(f.doc.IsReadOnly());
    ASSERT_EQ(f.prompt.asked.size(), 1);
    const QString& text = f.prompt.asked.front();
    // The message names the holder's machine and process id, and then says the database opened
    // read-only.
    EXPECT_TRUE(text.contains(QSysInfo::machineHostName())) << qPrintable(text);
    EXPECT_TRUE(text.contains(QString::number(QCoreApplication::applicationPid()))) << qPrintable(text);
    EXPECT_TRUE(text.endsWith(kOpenedReadOnly)) << qPrintable(text);
    // The command state reports read-only as well.
    EXPECT_TRUE(f.doc.CommandState(true).readOnly);

    // Once the other program is done, opening again gives a writable database.
    other.Unlock();
    // With the lock released, reopening takes the lock itself, so the probe fails again.
    ASSERT_TRUE(f.doc.OpenPath(path));
    EXPECT_FALSE(f.doc.IsReadOnly());
    EXPECT_FALSE(OthersCanLock(path));
}

TEST(DatabaseOwnershipTest, SaveAsOntoADatabaseAnotherProgramWritesIsRefused)
{
    DocFixture f;
    AddDataset(f.doc.Data(), QStringLiteral("A-1"), fx::Spec);
    const QString target = f.Path(QStringLiteral("busy.zvd"));
    f.MakeDatabaseOnDisk(target, {QStringLiteral("B-2")});
    // Taken before Save As is tried, to prove that busy.zvd is left byte for byte as it was.
    const auto before = Snapshot(target);
    DatabaseLock other;
    ASSERT_TRUE(other.Lock(target));
    f.files.saveAsPaths = {target};

    EXPECT_FALSE(f.doc.SaveAs());

    EXPECT_FALSE(f.doc.Data().IsPersistent());
    EXPECT_EQ(Snapshot(target), before);
    ASSERT_FALSE(f.prompt.asked.isEmpty());
    // The last message names the machine of the program holding the lock.
    EXPECT_TRUE(f.prompt.asked.back().contains(QSysInfo::machineHostName()));
}

// ---- Save As to a path that reaches the same files ------------------------------------

struct SameFilesCase {
    const char* name;
    // Prepares the folders under `root` with the database at root/real and
    // returns the Save As path.
    QString (*prepare)(const QString& root);
};

// root/link is a symbolic link to root/real, so link/survey.zvd reaches the very index that is
// open. symlink returns 0 on success.
QString ThroughSymlinkedFolder(const QString& root)
{
    EXPECT_EQ(::symlink(QFile::encodeName(root + "/real").constData(), QFile::encodeName(root + "/link").constData()), 0);
    return root + "/link/survey.zvd";
}

// A copy of the data directory made of hard links, under the new title.
QString OverHardLinkedFiles(const QString& root)
{
    // Each file in survey's data directory gets a second hard link in copy's data directory, so
    // Save As to copy.zvd targets files that share their contents with its own source.
    const QDir source(DataDirectoryOf(root + "/real/survey.zvd"));
    const QString target = DataDirectoryOf(root + "/real/copy.zvd");
    EXPECT_TRUE(QDir().mkpath(target));
    for (const QString& name : source.entryList(QDir::Files)) {
        QString renamed = name;
        renamed.replace(0, 6, QStringLiteral("copy")); // "survey" -> "copy"
        EXPECT_EQ(::link(QFile::encodeName(source.filePath(name)).constData(),
                         QFile::encodeName(target + "/" + renamed).constData()),
                  0);
    }
    return root + "/real/copy.zvd";
}

class SaveAsSameFilesTest : public ::testing::TestWithParam<SameFilesCase> {};

TEST_P(SaveAsSameFilesTest, KeepsEveryDatasetReadable)
{
    DocFixture f;
    // The fixture's temporary directory serves as the root for both folder layouts.
    const QString root = f.dir.path();
    ASSERT_TRUE(QDir().mkpath(root + "/real"));
    const QString original = root + "/real/survey.zvd";
    f.MakeDatabaseOnDisk(original, {QStringLiteral("A-1"), QStringLiteral("B-2")});
    ASSERT_TRUE(f.doc.OpenPath(original));
    const QString path = GetParam().prepare(root);
    f.files.saveAsPaths = {path};
    // Yes is queued in case Save As asks to replace what it finds at the path.
    f.prompt.Script({PromptAnswer::Yes});

    // On failure, all the messages shown are joined with | into the output.
    ASSERT_TRUE(f.doc.SaveAs()) << qPrintable(f.prompt.asked.join(QLatin1Char('|')));

    // A fresh Database reads the saved index from disk and must find both datasets readable.
    EXPECT_EQ(ReadableDatasets(f.doc.Data().IndexPath()), 2);
    for (DatasetNode* node : f.doc.Data().AllDatasets())
        EXPECT_NO_THROW(f.doc.Data().ReadSubDataset(*node, 0)) << qPrintable(node->filePath);
    // No .part files may be left behind in the target data directory.
    EXPECT_TRUE(QDir(DataDirectoryOf(path)).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveAsSameFilesTest,
                         ::testing::Values(SameFilesCase{"SymlinkedFolder", ThroughSymlinkedFolder},
                                           SameFilesCase{"HardLinkedFiles", OverHardLinkedFiles}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Save As onto another database -----------------------------------------------------

const QString kReplace = QStringLiteral("already exists.\nDo you want to replace it?");

TEST(DatabaseOwnershipTest, SaveAsOntoAnotherDatabaseAsksAndNoKeepsItWhole)
{
    DocFixture f;
    AddDataset(f.doc.Data(), QStringLiteral("A-1"), fx::Spec);
    const QString target = f.Path(QStringLiteral("other.zvd"));
    f.MakeDatabaseOnDisk(target, {QStringLiteral("A-1"), QStringLiteral("B-2")});
    const auto before = Snapshot(target);
    f.files.saveAsPaths = {target};
    // The answer to the replace question is No.
    f.prompt.Script({PromptAnswer::No});

    EXPECT_FALSE(f.doc.SaveAs());

    ASSERT_EQ(f.prompt.asked.size(), 1);
    EXPECT_TRUE(f.prompt.asked.front().contains(kReplace)) << qPrintable(f.prompt.asked.front());
    // Refusing to replace leaves every file of the other database unchanged.
    EXPECT_EQ(Snapshot(target), before) << "the other database was changed without the user's word";
    EXPECT_FALSE(f.doc.Data().IsPersistent());
    // The document stays temporary and keeps its one dataset.
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 1);
}

TEST(DatabaseOwnershipTest, SaveAsOntoAnotherDatabaseWithYesReplacesItWhole)
{
    DocFixture f;
    AddDataset(f.doc.Data(), QStringLiteral("A-1"), fx::Spec);
    const QString target = f.Path(QStringLiteral("other.zvd"));
    // The target starts with three datasets, and replacing it must leave none of them behind.
    f.MakeDatabaseOnDisk(target, {QStringLiteral("A-1"), QStringLiteral("B-2"), QStringLiteral("C-3")});
    f.files.saveAsPaths = {target};
    f.prompt.Script({PromptAnswer::Yes});

    ASSERT_TRUE(f.doc.SaveAs());

    // Only this database's dataset is left; none of the other's is orphaned.
    EXPECT_EQ(ReadableDatasets(target), 1);
    // The data directory holds exactly one file: the saved A-1 dataset.
    EXPECT_EQ(QDir(DataDirectoryOf(target)).entryList(QDir::Files).size(), 1);
}

TEST(DatabaseOwnershipTest, AFailedSaveAsLeavesTheReplacedDatabaseWhole)
{
    DocFixture f;
    const QString source = f.Path(QStringLiteral("survey.zvd"));
    f.MakeDatabaseOnDisk(source, {QStringLiteral("A-1"), QStringLiteral("B-2")});
    ASSERT_TRUE(f.doc.OpenPath(source));
    // The second dataset's file is gone, so its copy fails after the first.
    const std::vector<DatasetNode*> nodes = f.doc.Data().AllDatasets();
    // The last dataset's file is removed, so copying fails partway through, after the first
    // dataset has been copied.
    ASSERT_TRUE(QFile::remove(nodes.back()->filePath));
    const QString target = f.Path(QStringLiteral("other.zvd"));
    f.MakeDatabaseOnDisk(target, {QStringLiteral("A-1"), QStringLiteral("B-2")});
    const auto before = Snapshot(target);
    f.files.saveAsPaths = {target};
    f.prompt.Script({PromptAnswer::Yes});

    EXPECT_FALSE(f.doc.SaveAs());

    // Even with Yes given, a failed Save As leaves the target database exactly as it was.
    EXPECT_EQ(Snapshot(target), before);
    // The document stays on its source database.
    EXPECT_EQ(f.doc.Data().IndexPath(), source);
    // The source's remaining dataset file is still in place.
    EXPECT_TRUE(QFileInfo::exists(nodes.front()->filePath));
}

} // namespace
