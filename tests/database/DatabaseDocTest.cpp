// The database document: New, Open, Save As, Close, the question before
// temporary datasets are lost and the database remembered between runs.
#include "DatabaseDocFixture.h"
#include "DatasetFixtures.h"

#include "core/Hints.h"
#include "data/DatasetFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;
namespace fx = zev::fixture;

namespace {

// The prompt texts are compared whole through QStringList equality, so each constant must match
// the document's wording exactly, including the trailing spaces. This one is the question asked
// before a temporary database that holds datasets is replaced.
const QString kKeepTemporary = QStringLiteral(
    "Your current database is in temporary memory only.\nWould you like to save it first?    ");
// New asks this when the chosen name already has a data directory with dataset files in it. The
// answer decides whether those files are indexed into the new database.
const QString kIntegrate = QStringLiteral(
    "There were dataset files detected for this file name.\nWould you like to integrate them in the new database?    ");
// New shows this when the path the dialog returned already exists as a file, as taken.zvd does
// below.
const QString kUniqueName = QStringLiteral("Please specify a unique file name when you create a new database.");
// New shows this when the data directory for the chosen name already exists, even though it holds
// no dataset files.
const QString kDirectoryExists =
    QStringLiteral("Unable to create a dataset directory.\nThere already is a directory with the required name.");

// Returns the whole file, or an empty array when the file cannot be opened. A missing file and an
// empty one therefore compare equal, which the Missing damage case relies on after clearing its
// expected bytes.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts only regular files matching *.dat directly inside the directory. A directory that does
// not exist yields 0.
int DatFileCount(const QString& directory)
{
    return int(QDir(directory).entryList({QStringLiteral("*.dat")}, QDir::Files).size());
}

// Checks only that the code is present, not how often it occurs or where it sits among the
// collected hints.
bool Contains(const std::vector<int>& hints, int code)
{
    return std::find(hints.begin(), hints.end(), code) != hints.end();
}

// ---- New with dataset files left from an earlier database -----------------------

struct LeftoverCase {
    // The answer given to the integrate question.
    PromptAnswer answer;
    // Whether New is expected to report success.
    bool created;
    // The number of datasets the new database should hold afterwards.
    int datasets;
};

// Runs once for each of the three answers listed in the instantiation below.
class NewOverLeftoverFilesTest : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(NewOverLeftoverFilesTest, AsksToIntegrateTheDatasetFiles)
{
    const LeftoverCase& c = GetParam();
    DocFixture f;
    const QString path = f.Path(QStringLiteral("survey.zvd"));
    // Three datasets are written, two of them for A-1. The data directory therefore holds three
    // .dat files, while the device list should show only two serials.
    f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1"), QStringLiteral("B-2"), QStringLiteral("A-1")});
    // Removing the index leaves its data directory behind, which is what New then finds under the
    // same name.
    ASSERT_TRUE(QFile::remove(path)); // only "survey (Data)" is left
    // The fake file dialog hands out these paths in order, one per request.
    f.files.newPaths = {path};
    // A single answer is queued because exactly one question is expected.
    f.prompt.Script({c.answer});

    // Yes and No both create the database, so New returns true for both; only Cancel makes it
    // return false.
    EXPECT_EQ(f.doc.New(), c.created);

    EXPECT_EQ(f.prompt.asked, QStringList{kIntegrate});
    EXPECT_EQ(f.doc.Data().IsPersistent(), c.created);
    // After Cancel, no index file is written at the path.
    EXPECT_EQ(QFileInfo::exists(path), c.created);
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), c.datasets);
    // The files stay whatever the answer.
    EXPECT_EQ(DatFileCount(DataDirectoryOf(path)), 3);
    // Only the Yes case integrates the files, so only it has datasets and devices to check.
    if (c.datasets > 0) {
        // Each serial appears once, with A-1 before B-2, even though A-1 owns two of the three
        // datasets.
        EXPECT_EQ(f.doc.Devices().Serials(), (QStringList{QStringLiteral("A-1"), QStringLiteral("B-2")}));
        // The rebuilt index is on disk: the database opens with its datasets.
        Database reopened;
        // A separate Database reads the index straight from disk, so the count shows what New
        // wrote rather than what it holds in memory.
        reopened.OpenDatabase(path);
        EXPECT_EQ(reopened.Tree().DatasetCount(), 3);
    }
    // HINT_DATABASE_CHANGED is among the hints only when New actually created a database.
    EXPECT_EQ(Contains(f.TakeHints(), HINT_DATABASE_CHANGED), c.created);
}

// With Yes, all three leftover files become datasets. With No, the database is created empty. With
// Cancel, nothing is created.
INSTANTIATE_TEST_SUITE_P(Answers, NewOverLeftoverFilesTest,
                         ::testing::Values(LeftoverCase{PromptAnswer::Yes, true, 3},
                                           LeftoverCase{PromptAnswer::No, true, 0},
                                           LeftoverCase{PromptAnswer::Cancel, false, 0}));

// New keeps asking the file dialog for a path until one is accepted. Each rejected path costs one
// message.
TEST(DatabaseDocTest, NewRefusesAnExistingFileAndAnEmptyDataDirectoryUntilANameFits)
{
    DocFixture f;
    const QString taken = f.Path(QStringLiteral("taken.zvd"));
    // An index with no datasets, so that taken.zvd exists as a file.
    f.MakeDatabaseOnDisk(taken, {});
    const QString blocked = f.Path(QStringLiteral("blocked.zvd"));
    // Only the empty data directory exists for this name; it has no index file.
    ASSERT_TRUE(QDir().mkpath(DataDirectoryOf(blocked)));
    const QString fresh = f.Path(QStringLiteral("fresh.zvd"));
    f.files.newPaths = {taken, blocked, fresh};

    ASSERT_TRUE(f.doc.New());

    // The two refusals come in dialog order, and fresh.zvd is then accepted without any message.
    EXPECT_EQ(f.prompt.asked, (QStringList{kUniqueName, kDirectoryExists}));
    EXPECT_EQ(f.doc.Data().IndexPath(), fresh);
    // New creates the data directory for the name it accepts.
    EXPECT_TRUE(QFileInfo(DataDirectoryOf(fresh)).isDir());
    // A rejected name gets no index file.
    EXPECT_FALSE(QFileInfo::exists(blocked));
}

// ---- the question before temporary datasets are lost ---------------------------

struct KeepCase {
    // Used as the test-name suffix by the lambda at the end of the instantiation.
    const char* name;
    // Whether the temporary database holds a dataset before New is called.
    bool holdsDataset;
    PromptAnswer answer;
    bool saveAsChosen; // the Save As dialog gets a name
    // Whether the keep-temporary question is expected to appear.
    bool asked;
    // The value New should return, and whether new.zvd should exist afterwards.
    bool newCreated;
    bool savedCopy; // the temporary dataset ends up in saved.zvd
};

class KeepTemporaryTest : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepTemporaryTest, NewAsksBeforeTemporaryDatasetsAreLost)
{
    const KeepCase& c = GetParam();
    DocFixture f;
    if (c.holdsDataset) {
        AddDataset(f.doc.Data(), QStringLiteral("A-1"), fx::Spec);
        f.doc.TreeChanged();
    }
    const QString saved = f.Path(QStringLiteral("saved.zvd"));
    const QString created = f.Path(QStringLiteral("new.zvd"));
    // Without a Save As path, the fake dialog returns no name, which acts as a cancelled Save As.
    if (c.saveAsChosen)
        f.files.saveAsPaths = {saved};
    f.files.newPaths = {created};
    // In the empty case the answer is Cancel but is never consumed; New still succeeds, which
    // shows the question was skipped.
    f.prompt.Script({c.answer});

    EXPECT_EQ(f.doc.New(), c.newCreated);

    // When the temporary database is empty, no question is asked at all.
    EXPECT_EQ(f.prompt.asked, c.asked ? QStringList{kKeepTemporary} : QStringList{});
    EXPECT_EQ(QFileInfo::exists(created), c.newCreated);
    if (c.newCreated) {
        EXPECT_EQ(f.doc.Data().IndexPath(), created);
        EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 0);
    } else {
        // Abandoned: the temporary database is still there with its dataset.
        EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), c.holdsDataset ? 1 : 0);
    }
    // In YesSavesThenCreates, saved.zvd receives the temporary dataset and new.zvd is then created
    // empty. In every other case saved.zvd never appears.
    EXPECT_EQ(QFileInfo::exists(saved), c.savedCopy);
    if (c.savedCopy) {
        Database copy;
        copy.OpenDatabase(saved);
        EXPECT_EQ(copy.Tree().DatasetCount(), 1);
    }
}

// The lambda turns each case's name into the test suffix, so a failure reads, for example,
// Answers/KeepTemporaryTest.NewAsksBeforeTemporaryDatasetsAreLost/CancelStops.
INSTANTIATE_TEST_SUITE_P(
    Answers, KeepTemporaryTest,
    ::testing::Values(KeepCase{"EmptyTemporaryIsNotAsked", false, PromptAnswer::Cancel, false, false, true, false},
                      KeepCase{"YesSavesThenCreates", true, PromptAnswer::Yes, true, true, true, true},
                      KeepCase{"YesWithSaveAsCancelledStops", true, PromptAnswer::Yes, false, true, false, false},
                      KeepCase{"NoDiscards", true, PromptAnswer::No, false, true, true, false},
                      KeepCase{"CancelStops", true, PromptAnswer::Cancel, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatabaseDocTest, OpenAsksTheSameQuestionAndCancelLeavesTheDialogUnshown)
{
    DocFixture f;
    AddDataset(f.doc.Data(), QStringLiteral("A-1"), fx::Spec);
    const QString other = f.Path(QStringLiteral("other.zvd"));
    f.MakeDatabaseOnDisk(other, {QStringLiteral("B-2")});
    f.files.openPaths = {other};
    f.prompt.Script({PromptAnswer::Cancel});

    // Cancel to the keep-temporary question ends Open before the file dialog is shown, so
    // files.asked stays at 0.
    EXPECT_FALSE(f.doc.Open());
    EXPECT_EQ(f.prompt.asked, QStringList{kKeepTemporary});
    EXPECT_EQ(f.files.asked, 0);

    // The second attempt answers No: the temporary dataset is discarded and other.zvd opens.
    f.prompt.Script({PromptAnswer::No});
    EXPECT_TRUE(f.doc.Open());
    EXPECT_EQ(f.doc.Data().IndexPath(), other);
    // The device list follows the newly opened database and shows only its serial.
    EXPECT_EQ(f.doc.Devices().Serials(), QStringList{QStringLiteral("B-2")});
}

// ---- bad index files -----------------------------------------------------------

enum class Damage { Missing, Corrupt, Truncated };

struct BadIndexCase {
    // The kind of damage applied to the index file.
    Damage damage;
    // The expected beginning of the error message. Missing and damaged files produce different
    // wording.
    const char* messageStart;
};

class BadIndexTest : public ::testing::TestWithParam<BadIndexCase> {};

TEST_P(BadIndexTest, OpenShowsTheStoreMessageAndKeepsDocumentAndFiles)
{
    const BadIndexCase& c = GetParam();
    DocFixture f;
    const QString good = f.Path(QStringLiteral("good.zvd"));
    f.MakeDatabaseOnDisk(good, {QStringLiteral("A-1")});
    // A good database is opened first, so the test can show that the failed Open leaves it in
    // place.
    ASSERT_TRUE(f.doc.OpenPath(good));
    const QString bad = f.Path(QStringLiteral("bad.zvd"));
    f.MakeDatabaseOnDisk(bad, {QStringLiteral("B-2"), QStringLiteral("C-3")});
    // The original bytes are read before any damage is done.
    QByteArray bytes = ReadAll(bad);
    if (c.damage == Damage::Missing) {
        QFile::remove(bad);
        bytes.clear();
    } else {
        // Corrupt keeps the length but fills every byte with one repeated value. Truncated keeps
        // the first half, so a 100-byte index would keep 50 bytes.
        bytes = c.damage == Damage::Corrupt ? QByteArray(bytes.size(), '\x5A') : bytes.left(bytes.size() / 2);
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Hints from the earlier opens are drained here, so the later check sees only what the failed
    // Open produced.
    f.TakeHints();
    f.files.openPaths = {bad};

    EXPECT_FALSE(f.doc.Open());

    // Exactly one message is expected. No keep-temporary question comes first, because the open
    // database is persistent.
    ASSERT_EQ(f.prompt.asked.size(), 1);
    EXPECT_TRUE(f.prompt.asked[0].startsWith(QLatin1String(c.messageStart))) << f.prompt.asked[0].toStdString();
    // The message ends with the file name in quotes followed by a period.
    EXPECT_TRUE(f.prompt.asked[0].endsWith(QStringLiteral("bad.zvd\"."))) << f.prompt.asked[0].toStdString();
    EXPECT_EQ(f.doc.Data().IndexPath(), good);
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 1);
    EXPECT_TRUE(f.TakeHints().empty());
    // The failed Open must not rewrite the damaged file or remove it.
    EXPECT_EQ(ReadAll(bad), bytes);
    // The data directory still holds the two dataset files written for B-2 and C-3.
    EXPECT_EQ(DatFileCount(DataDirectoryOf(bad)), 2);
}

INSTANTIATE_TEST_SUITE_P(Damages, BadIndexTest,
                         ::testing::Values(BadIndexCase{Damage::Missing, "Unable to open index file \""},
                                           BadIndexCase{Damage::Corrupt, "Unable to read index file \""},
                                           BadIndexCase{Damage::Truncated, "Unable to read index file \""}));

TEST(DatabaseDocTest, TemporaryDatasetsSurviveAFailedOpen)
{
    DocFixture f;
    DatasetNode& node = AddDataset(f.doc.Data(), QStringLiteral("A-1"), fx::Spec);
    // The temporary dataset's file path is kept so it can be checked after the failed Open.
    const QString temporaryFile = node.filePath;
    f.files.openPaths = {f.Path(QStringLiteral("absent.zvd"))};
    // No would discard the temporary datasets if Open went ahead. Because absent.zvd cannot be
    // opened, the dataset must survive anyway.
    f.prompt.Script({PromptAnswer::No});

    EXPECT_FALSE(f.doc.Open());

    EXPECT_FALSE(f.doc.Data().IsPersistent());
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 1);
    EXPECT_TRUE(QFileInfo::exists(temporaryFile));
}

// ---- Save As, Close and the database remembered between runs --------------------

TEST(DatabaseDocTest, SaveAsMakesTheTemporaryDatabasePersistent)
{
    DocFixture f;
    AddDataset(f.doc.Data(), QStringLiteral("A-1"), fx::Spec);
    const QString path = f.Path(QStringLiteral("kept.zvd"));
    f.files.saveAsPaths = {path};

    ASSERT_TRUE(f.doc.SaveAs());

    EXPECT_TRUE(f.doc.Data().IsPersistent());
    // Save As copies the one temporary dataset into the new data directory as a single .dat file.
    EXPECT_EQ(DatFileCount(DataDirectoryOf(path)), 1);
    EXPECT_TRUE(Contains(f.TakeHints(), HINT_DATABASE_CHANGED));
}

TEST(DatabaseDocTest, CloseReturnsToAnEmptyTemporaryDatabaseAndLeavesTheFiles)
{
    DocFixture f;
    // Close returns false when the current database is already temporary.
    EXPECT_FALSE(f.doc.Close()); // nothing to close while temporary
    const QString path = f.Path(QStringLiteral("survey.zvd"));
    f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1")});
    ASSERT_TRUE(f.doc.OpenPath(path));
    // Hints from OpenPath are drained so that only those from Close are compared below.
    f.TakeHints();

    ASSERT_TRUE(f.doc.Close());

    EXPECT_FALSE(f.doc.Data().IsPersistent());
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 0);
    EXPECT_TRUE(f.doc.Devices().Serials().isEmpty());
    // Close broadcasts exactly one hint, and it is HINT_DATABASE_CHANGED.
    EXPECT_EQ(f.TakeHints(), std::vector<int>{HINT_DATABASE_CHANGED});
    // Close drops the database from the document but leaves its files on disk.
    EXPECT_EQ(DatFileCount(DataDirectoryOf(path)), 1);
}

TEST(DatabaseDocTest, TheLastOpenedDatabaseIsRememberedAtCloseAndReopenedAtStart)
{
    DocFixture f;
    const QString path = f.Path(QStringLiteral("survey.zvd"));
    f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1")});
    ASSERT_TRUE(f.doc.OpenPath(path));
    // RememberLastOpened stores the open index path in the settings store under this key.
    f.doc.RememberLastOpened();
    EXPECT_EQ(f.store.value(QStringLiteral("General Settings/Last Opened Database File")).toString(), path);

    // A second document sharing the same store stands in for the next run of the program.
    CDatabaseDoc next(f.store, f.notifier, f.prompt, f.files);
    ASSERT_TRUE(next.OpenLastOpened());
    EXPECT_EQ(next.Data().IndexPath(), path);
    EXPECT_EQ(next.Data().Tree().DatasetCount(), 1);

    // A temporary database at close leaves nothing to reopen.
    ASSERT_TRUE(next.Close());
    // After Close, the database is temporary, so an empty string is stored and nothing will be
    // reopened.
    next.RememberLastOpened();
    EXPECT_EQ(f.store.value(QStringLiteral("General Settings/Last Opened Database File")).toString(), QString());
}

TEST(DatabaseDocTest, AVanishedLastDatabaseFallsBackToTheMachineDefault)
{
    DocFixture f;
    // The remembered path points at a file that was never created.
    f.store.setValue(QStringLiteral("General Settings/Last Opened Database File"), f.Path(QStringLiteral("gone.zvd")));
    const QString fallback = f.Path(QStringLiteral("default.zvd"));
    f.MakeDatabaseOnDisk(fallback, {QStringLiteral("A-1")});

    // The argument is the fallback path. When the remembered file is gone, OpenLastOpened opens
    // the fallback instead and shows no message.
    ASSERT_TRUE(f.doc.OpenLastOpened(fallback));

    EXPECT_EQ(f.doc.Data().IndexPath(), fallback);
    EXPECT_TRUE(f.prompt.asked.isEmpty());
}

TEST(DatabaseDocTest, AnIndexWithoutWritePermissionIsReadOnly)
{
    DocFixture f;
    const QString path = f.Path(QStringLiteral("survey.zvd"));
    f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1")});
    ASSERT_TRUE(f.doc.OpenPath(path));
    EXPECT_FALSE(f.doc.IsReadOnly());

    // Only the index file loses its write permission.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Reopening the same path picks up the new permission and marks the document read-only.
    ASSERT_TRUE(f.doc.OpenPath(path));
    EXPECT_TRUE(f.doc.IsReadOnly());

    // Save As under a new name gives a writable database again.
    f.files.saveAsPaths = {f.Path(QStringLiteral("copy.zvd"))};
    // Save As under a new name writes a fresh index that keeps its write permission.
    ASSERT_TRUE(f.doc.SaveAs());
    EXPECT_FALSE(f.doc.IsReadOnly());
}

} // namespace

// A recording adds its dataset and says so with HINT_DATASET_ADDED: a device
// new to the database is listed at once, as after a read-out.
TEST(DatabaseDocTest, ADatasetRecordedForANewDeviceSelectsIt)
{
    DocFixture f;
    const QString path = f.Path(QStringLiteral("survey.zvd"));
    f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1")});
    ASSERT_TRUE(f.doc.OpenPath(path));
    // Closing leaves an empty temporary database whose device list is empty.
    ASSERT_TRUE(f.doc.Close()); // just closed: an empty temporary database
    ASSERT_TRUE(f.doc.Devices().Serials().isEmpty());

    DatasetNode& node = AddDataset(f.doc.Data(), QStringLiteral("B-2"), fx::Spec);
    // Broadcasting the hint with the new node adds that node's serial to the device list.
    f.notifier.Broadcast(HINT_DATASET_ADDED, &node);
    EXPECT_EQ(f.doc.Devices().Serials(), QStringList{QStringLiteral("B-2")});

    // A device the user left out stays out when it records again.
    f.doc.Devices().Set({});
    f.notifier.Broadcast(HINT_DATASET_ADDED, &AddDataset(f.doc.Data(), QStringLiteral("B-2"), fx::Spec));
    EXPECT_TRUE(f.doc.Devices().Serials().isEmpty());
}

TEST(DatabaseDocTest, SaveAsFromAReadOnlyDatabaseLeavesItsDatasetFiles)
{
    DocFixture f;
    const QString path = f.Path(QStringLiteral("archive.zvd"));
    f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1"), QStringLiteral("B-2")});
    // The index is made read-only before it is opened, so the document starts out read-only.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(f.doc.OpenPath(path));
    ASSERT_TRUE(f.doc.IsReadOnly());
    const QString copy = f.Path(QStringLiteral("working.zvd"));
    f.files.saveAsPaths = {copy};

    ASSERT_TRUE(f.doc.SaveAs());

    // The read-only database still opens with both datasets readable.
    EXPECT_EQ(DatFileCount(DataDirectoryOf(path)), 2);
    // A second document opens the original path to check that its datasets still read after Save
    // As.
    CDatabaseDoc original(f.store, f.notifier, f.prompt, f.files);
    ASSERT_TRUE(original.OpenPath(path));
    // Sub-dataset 0 is the first one. If the call throws, the dataset's file is no longer
    // readable.
    for (DatasetNode* node : original.Data().AllDatasets())
        EXPECT_NO_THROW(original.Data().ReadSubDataset(*node, 0));
    // The copy is complete and writable.
    EXPECT_EQ(DatFileCount(DataDirectoryOf(copy)), 2);
    EXPECT_FALSE(f.doc.IsReadOnly());
    // No message of any kind appears: none for the read-only index and none from Save As.
    EXPECT_TRUE(f.prompt.asked.isEmpty());
}

TEST(DatabaseDocTest, ADamagedSidecarOpensTheDatabaseWithAWarning)
{
    DocFixture f;
    const QString path = f.Path(QStringLiteral("survey.zvd"));
    f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1"), QStringLiteral("B-2")});
    // The sidecar shares the index's base name and uses the .zvx extension.
    QFile sidecar(f.Path(QStringLiteral("survey.zvx")));
    ASSERT_TRUE(sidecar.open(QIODevice::WriteOnly));
    // The JSON stops right after the opening bracket of the array, so it cannot be parsed.
    sidecar.write("{\"format\": \"ZEV-PC index extensions\", \"generations\": [");
    sidecar.close();
    f.files.openPaths = {path};

    // A damaged sidecar does not stop Open; the database still opens.
    EXPECT_TRUE(f.doc.Open());

    // The one message is the warning about the extensions file.
    ASSERT_EQ(f.prompt.asked.size(), 1);
    EXPECT_TRUE(f.prompt.asked[0].startsWith(QLatin1String("Unable to read the extensions file \"")))
        << f.prompt.asked[0].toStdString();
    EXPECT_EQ(f.doc.Data().IndexPath(), path);
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 2);
}
