// Recording runs against the virtual instrument: single records, the two
// conditional modes with the record limit, time-controlled runs on a clock
// the test moves, the programmed start, Stop, the instrument's own store, a
// database that cannot be written and one whose disk fills up.
#include "FileSizeLimit.h"
#include "LockedPath.h"
#include "StoringFixture.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetLabels.h"
#include "link/InstrumentLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// The header's store-mode keyword: "MAN" for single records and timed runs, "C_FIRST" and "C_ALL"
// for the two conditional modes.
QString StoreMode(const DatasetNode& node)
{
    return node.header->StoreModeKeyword();
}

// Time Analysis answers one level per "VAL?"; the threshold is 0.01 V/m.
QStringList ValuesInTimeMode(const char* schedule)
{
    // The schedule is a comma list of levels, one per VAL? answer.
    return {"--mode", "TIME", "--sweep-ms", "1", "--value-schedule", schedule};
}

TEST(StoringSessionSim, SingleRecordStoresOneDatasetUnderTheDevice)
{
    StoringFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(f.Storing().CanSaveSingleRecord());
    f.Mark();
    // A single record asks SWP_COUNT? first and SPEC? last. The commands between them are not
    // checked.
    ASSERT_TRUE(f.Storing().SaveSingleRecord());
    ASSERT_TRUE(f.WaitForRunEnd());
    ASSERT_TRUE(f.WaitForIdle());
    const QStringList sent = f.SinceMark();
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(sent.first(), "SWP_COUNT?");
    EXPECT_EQ(sent.last(), "SPEC?");

    DeviceNode* device = f.Data().Tree().FindDevice("101234");
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->datasets.size(), 1u);
    EXPECT_EQ(device->datasets[0]->header->SubCount(), 1);
    EXPECT_EQ(StoreMode(*device->datasets[0]), "MAN");
    EXPECT_EQ(f.DatasetFiles().size(), 1);
    // The record is also the live dataset on display.
    EXPECT_TRUE(f.Model().ShowsLive());
    // A persistent database has its index written after the record.
    Database reopened;
    // Opening the index anew shows it reached the disk, not only the in-memory tree.
    reopened.OpenDatabase(f.Data().IndexPath());
    EXPECT_EQ(reopened.Tree().DatasetCount(), 1);
}

// Each recording says what it stored, for the status bar.
TEST(StoringSessionSim, ARecordingSaysWhatItStoredAndWhere)
{
    StoringFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    QStringList said;
    QObject::connect(&f.Remote().Notify(), &Notifier::announced, [&](const QString& text) { said << text; });
    for (int record = 0; record < 2; ++record) {
        // Each record waits until a single record is possible again, because the previous sequence
        // may still be ending. The second record opens dataset 2 rather than adding to dataset 1.
        ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.Storing().CanSaveSingleRecord(); }, 10000));
        ASSERT_TRUE(f.Storing().SaveSingleRecord());
        ASSERT_TRUE(f.WaitForRunEnd());
        ASSERT_TRUE(f.WaitForIdle());
    }
    EXPECT_EQ(said, (QStringList{"1 record stored in dataset 1", "1 record stored in dataset 2"}));
}

TEST(StoringSessionSim, FirstOverThresholdStoresOneRecordPerExcursion)
{
    // Over, over, under, over: the first two overs are one excursion and give one record, the
    // under ends that excursion, and the last over starts a second one. The result is two
    // sub-datasets.
    StoringFixture f(ValuesInTimeMode("0.5,0.5,0.001,0.5"));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    StoringOptions options = f.Storing().Options();
    options.storingType = StoringOptions::Conditional;
    options.conditionalMode = StoringOptions::FirstOverThreshold;
    options.numberOfDatasets = -1;
    f.Storing().SetOptions(options);
    f.Mark();
    ASSERT_TRUE(f.Storing().StartNow());
    EXPECT_TRUE(f.Storing().Running());
    // Two answers beyond the four of the schedule (both over, the last repeated).
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.SinceMark().count("VAL?") >= 6; }, 15000));
    f.Storing().Stop();
    ASSERT_TRUE(f.WaitForIdle());
    EXPECT_EQ(f.Storing().CurrentPhase(), StoringSession::Phase::Idle);

    DeviceNode* device = f.Data().Tree().FindDevice("101234");
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->datasets.size(), 1u);
    EXPECT_EQ(device->datasets[0]->header->SubCount(), 2);
    EXPECT_EQ(StoreMode(*device->datasets[0]), "C_FIRST");
}

TEST(StoringSessionSim, AllOverThresholdWithLimitOneEndsAfterTheFirstRecord)
{
    // Under, then over: with a limit of one, the first over-threshold record ends the run, so only
    // two VAL? queries go out.
    StoringFixture f(ValuesInTimeMode("0.001,0.5,0.5"));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    StoringOptions options = f.Storing().Options();
    options.conditionalMode = StoringOptions::AllOverThreshold;
    options.numberOfDatasets = 1;
    f.Storing().SetOptions(options);
    f.Mark();
    ASSERT_TRUE(f.Storing().StartNow());
    ASSERT_TRUE(f.WaitForRunEnd());
    ASSERT_TRUE(f.WaitForIdle());
    EXPECT_EQ(f.SinceMark().count("VAL?"), 2); // under, then over: stored, and the run is over
    EXPECT_EQ(f.Storing().RecordsInRun(), 1);
    ASSERT_NE(f.Storing().RunNode(), nullptr);
    EXPECT_EQ(f.Storing().RunNode()->header->SubCount(), 1);
    EXPECT_EQ(StoreMode(*f.Storing().RunNode()), "C_ALL");
    // A run that ends by itself gives the sequence back.
    EXPECT_TRUE(f.Remote().CanStartSequence());
}

TEST(StoringSessionSim, TimedRunStoresOneSubDatasetPerIntervalUntilItsEnd)
{
    StoringFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    StoringOptions options = f.Storing().Options();
    options.storingType = StoringOptions::TimeControlled;
    options.asOftenAsPossible = false;
    // A resolution of 1 s and a duration of 3 s: records at seconds 0, 1 and 2, and the tick at
    // second 3 ends the run. After the first record the countdown reads three seconds.
    options.resolutionSeconds = 1;
    options.durationSeconds = 3;
    f.Storing().SetOptions(options);
    ASSERT_TRUE(f.Storing().StartNow());
    ASSERT_TRUE(f.WaitForRecords(1));
    EXPECT_EQ(f.Storing().CountdownLabel(), "Time remaining: 00:00:03");

    // While the run waits, the live tick fetches nothing.
    EXPECT_EQ(f.Session().Link().Sequence().Target(), &f.Storing()); // the run keeps the sequence
    f.Mark();
    // The live tick only checks REMOTE?, because the waiting run still owns the sequence.
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.SinceMark(), QStringList({"REMOTE?"}));

    for (int second = 1; second <= 2; ++second) {
        // The clock moves one second and OnTick is called by hand. Each such tick starts one
        // record.
        f.now = f.now.addSecs(1);
        f.Storing().OnTick();
        ASSERT_TRUE(f.WaitForRecords(second + 1)) << "record " << second + 1;
    }
    EXPECT_EQ(f.Storing().CountdownLabel(), "Time remaining: 00:00:01");
    // At three seconds the duration is reached, so this tick ends the run instead of storing.
    f.now = f.now.addSecs(1);
    f.Storing().OnTick();
    ASSERT_TRUE(f.WaitForRunEnd());

    DeviceNode* device = f.Data().Tree().FindDevice("101234");
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->datasets.size(), 1u);
    DatasetNode& node = *device->datasets[0];
    EXPECT_EQ(node.header->SubCount(), 3);
    EXPECT_EQ(StoreMode(node), "MAN");
    // Each sub-dataset carries the moment it was recorded.
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<CDatasetData> sub = f.Data().ReadSubDataset(node, i);
        ASSERT_NE(sub, nullptr);
        // The time stamps follow the fixture clock, i seconds after its start.
        EXPECT_EQ(sub->Parameter(label::Time)->ToText(), QStringLiteral("09:00:0%1").arg(i));
    }
}

TEST(StoringSessionSim, ProgrammedStartCountsDownInDaysThenStarts)
{
    StoringFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    StoringOptions options = f.Storing().Options();
    options.storingType = StoringOptions::TimeControlled;
    options.resolutionSeconds = 10;
    options.durationSeconds = 60;
    // The start is 25 h ahead, so the label shows 1 day and 01:00:00. Moving 25 h minus 5 s leaves
    // 00:00:05, and the tick at the start moment switches from Armed to Running.
    options.startDate = f.now.addSecs(25 * 3600);
    f.Storing().SetOptions(options);
    ASSERT_TRUE(f.Storing().ProgrammedStart());
    EXPECT_EQ(f.Storing().CurrentPhase(), StoringSession::Phase::Armed);
    EXPECT_EQ(f.Storing().CountdownLabel(), "Countdown: 1 day(s), 01:00:00");
    f.now = f.now.addSecs(25 * 3600 - 5);
    f.Storing().OnTick();
    EXPECT_EQ(f.Storing().CountdownLabel(), "Countdown: 00:00:05");
    f.now = f.now.addSecs(5);
    f.Storing().OnTick();
    EXPECT_EQ(f.Storing().CurrentPhase(), StoringSession::Phase::Running);
    ASSERT_TRUE(f.WaitForRecords(1));
    f.Storing().Stop();
    EXPECT_TRUE(f.WaitForIdle());
}

TEST(StoringSessionSim, ProgrammedStartDueWhileAnotherSequenceRunsIsDisarmed)
{
    StoringFixture f({});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    StoringOptions options = f.Storing().Options();
    options.startDate = f.now.addSecs(10);
    f.Storing().SetOptions(options);
    ASSERT_TRUE(f.Storing().ProgrammedStart());
    // The refresh holds the sequence when the programmed start falls due, so the session drops to
    // Idle with the prompt instead of waiting.
    ASSERT_TRUE(f.Remote().StartStateRefresh(false)); // another owner takes the sequence
    f.now = f.now.addSecs(10);
    f.Storing().OnTick();
    EXPECT_EQ(f.Storing().CurrentPhase(), StoringSession::Phase::Idle);
    EXPECT_EQ(f.prompt.texts.value(0), "Unable to start recording because there\nis another command sequence in progress.");
    EXPECT_TRUE(f.WaitForIdle());
}

TEST(StoringSessionSim, StartWhileHoldingIsRefusedWithItsMessage)
{
    // Sweeps of 1 ms: the hold lands after the first sweep has ended.
    StoringFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    f.Remote().ToggleHold();
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.State().holdState == 1; }, 10000));
    // StartNow is refused while the instrument holds. A single record still runs, sends only
    // SWP_COUNT? and SPEC?, and leaves the hold in place with the sequence still owned.
    EXPECT_FALSE(f.Storing().StartNow());
    EXPECT_EQ(f.prompt.texts.value(0), "Unable to start recording because the ZEV is in HOLD mode.");
    EXPECT_FALSE(f.Storing().Running());
    // A single record is still allowed; the hold owner keeps its sequence.
    ASSERT_TRUE(f.Storing().CanSaveSingleRecord());
    f.Mark();
    ASSERT_TRUE(f.Storing().SaveSingleRecord());
    ASSERT_TRUE(f.WaitForRunEnd()) << f.SinceMark().join(' ').toStdString();
    EXPECT_EQ(f.Storing().RecordsInRun(), 1);
    EXPECT_EQ(f.SinceMark(), QStringList({"SWP_COUNT?", "SPEC?"}));
    EXPECT_TRUE(f.Remote().HoldChecked());
    EXPECT_NE(f.Session().Link().Sequence().Target(), nullptr);
}

// A single record whose sweep never ends gives up with the internal-error
// message instead of asking for the sweep counter for ever.
struct NoSweepCase {
    const char* name;
    bool hold; // held before its first sweep ended: the counter cannot move
};

void PrintTo(const NoSweepCase& c, std::ostream* os)
{
    *os << c.name;
}

class SingleRecordWithoutSweep : public ::testing::TestWithParam<NoSweepCase> {};

TEST_P(SingleRecordWithoutSweep, EndsWithTheInternalErrorMessage)
{
    // Both cases run a simulator started with "--sweep-fixed 0".
    StoringFixture f({"--sweep-fixed", "0"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    if (GetParam().hold) {
        f.Remote().ToggleHold();
        ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.State().holdState == 1; }, 10000));
    } else {
        // Without a hold the session would keep polling the counter. This limit bounds the wait so
        // the run gives up within the test's timeout.
        f.Storing().SetSweepWaitLimit(300);
    }
    f.Mark();
    ASSERT_TRUE(f.Storing().SaveSingleRecord());
    ASSERT_TRUE(f.WaitForRunEnd(10000)) << f.SinceMark().size() << " commands sent";
    EXPECT_EQ(f.prompt.texts, QStringList({"Unable to continue current task due to an internal error."}));
    EXPECT_EQ(f.Storing().RecordsInRun(), 0);
    EXPECT_EQ(f.Data().Tree().DatasetCount(), 0);
    EXPECT_TRUE(f.DatasetFiles().isEmpty());
    EXPECT_FALSE(f.SinceMark().contains("SPEC?"));
    if (GetParam().hold) {
        // Under a hold one SWP_COUNT? answer is enough to give up.
        EXPECT_EQ(f.SinceMark(), QStringList({"SWP_COUNT?"})); // no need to ask twice
        EXPECT_TRUE(f.Remote().HoldChecked());
    } else {
        EXPECT_TRUE(f.WaitForIdle());
        EXPECT_TRUE(f.Remote().CanStartSequence());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleRecordWithoutSweep,
                         ::testing::Values(NoSweepCase{"HeldBeforeTheFirstSweep", true},
                                           NoSweepCase{"InstrumentNotMeasuring", false}),
                         [](const ::testing::TestParamInfo<NoSweepCase>& info) { return std::string(info.param.name); });

struct MemoryCase {
    const char* code;
    const char* text;
};

void PrintTo(const MemoryCase& c, std::ostream* os)
{
    *os << c.code;
}

class InstrumentStore : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(InstrumentStore, MemoryFullShowsItsError)
{
    // With a capacity of one, the first DL_STORE succeeds with no prompt and the second meets the
    // configured fault code. Exactly two DL_STOREs reach the simulator.
    StoringFixture f({"--store-capacity", "1", "--store-fault", GetParam().code});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(f.Storing().SaveOnInstrument());
    ASSERT_TRUE(f.WaitForIdle());
    EXPECT_TRUE(f.prompt.texts.isEmpty());
    ASSERT_TRUE(f.Storing().SaveOnInstrument());
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !f.prompt.texts.isEmpty(); }, 10000));
    EXPECT_EQ(f.prompt.texts.value(0), GetParam().text);
    EXPECT_EQ(f.Sim().Count("DL_STORE"), 2);
}

INSTANTIATE_TEST_SUITE_P(Codes, InstrumentStore, ::testing::Values(
    MemoryCase{"414", "Memory full\n(Error 414 - memory full)."},
    MemoryCase{"418", "Memory full\n(Error 418 - sub index full)."},
    MemoryCase{"419", "Memory full\n(Error 419 - file counter full)."}));

// What a database that cannot take records is, and the path its refusal names.
struct ReadOnlyCase {
    const char* name;
    // Which part is made unwritable.
    enum { IndexFile, IndexFolder, DataFolder, Document } what;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadOnlyDatabase : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyDatabase, RecordingIsRefusedBeforeAnythingIsMeasured)
{
    StoringFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    const QString index = f.Data().IndexPath();
    QString named;
    std::unique_ptr<LockedPath> locked;
    switch (GetParam().what) {
    case ReadOnlyCase::IndexFile:
        // Only the index file loses write permission, so the refusal must name the index file.
        ASSERT_TRUE(QFile::setPermissions(index, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        named = index;
        break;
    case ReadOnlyCase::IndexFolder:
        named = QFileInfo(index).absolutePath();
        // The folder is unwritable for as long as `locked` lives.
        locked = std::make_unique<LockedPath>(named);
        break;
    case ReadOnlyCase::DataFolder:
        named = f.DataDirectory();
        locked = std::make_unique<LockedPath>(named);
        break;
    case ReadOnlyCase::Document:
        // The second callback reports the database as read-only, and the refusal names its index
        // path.
        f.Storing().SetDatabase([&f] { return &f.Data(); }, [] { return true; });
        named = index;
        break;
    }
    if (locked) {
        ASSERT_TRUE(locked->Ok()) << "cannot make " << named.toStdString() << " read-only";
    }
    const QString refusal = QStringLiteral("The database is read only. No records can be stored in it.\n"
                                           "\"%1\" cannot be written.").arg(named);
    StoringOptions options = f.Storing().Options();
    options.storingType = StoringOptions::TimeControlled;
    options.asOftenAsPossible = true;
    options.durationSeconds = 60;
    f.Storing().SetOptions(options);
    f.Mark();
    // All three starts must be refused with the same text and before any SWP_COUNT?, so three
    // identical prompts are expected.
    EXPECT_FALSE(f.Storing().StartNow());
    EXPECT_FALSE(f.Storing().SaveSingleRecord());
    options.startDate = f.now.addSecs(60);
    f.Storing().SetOptions(options);
    EXPECT_FALSE(f.Storing().ProgrammedStart());
    EXPECT_EQ(f.prompt.texts, QStringList({refusal, refusal, refusal}));
    EXPECT_EQ(f.Storing().CurrentPhase(), StoringSession::Phase::Idle);
    ASSERT_TRUE(f.WaitForIdle());
    EXPECT_FALSE(f.SinceMark().contains("SWP_COUNT?")) << f.SinceMark().join(' ').toStdString();
    EXPECT_TRUE(f.DatasetFiles().isEmpty());
    EXPECT_EQ(f.Data().Tree().DatasetCount(), 0);
    // Gives the owner write permission on the index again, which the IndexFile case removed.
    QFile::setPermissions(index, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyDatabase,
                         ::testing::Values(ReadOnlyCase{"IndexFile", ReadOnlyCase::IndexFile},
                                           ReadOnlyCase{"IndexFolder", ReadOnlyCase::IndexFolder},
                                           ReadOnlyCase{"DataFolder", ReadOnlyCase::DataFolder},
                                           ReadOnlyCase{"DocumentOpenedReadOnly", ReadOnlyCase::Document}),
                         [](const ::testing::TestParamInfo<ReadOnlyCase>& info) { return std::string(info.param.name); });

// A failed ASSERT here returns only from this helper, so the calling test continues.
void StartTimedRunAsOftenAsPossible(StoringFixture& f)
{
    StoringOptions options = f.Storing().Options();
    options.storingType = StoringOptions::TimeControlled;
    options.asOftenAsPossible = true;
    options.durationSeconds = 3600;
    f.Storing().SetOptions(options);
    ASSERT_TRUE(f.Storing().StartNow());
}

// Each sub-dataset of the node reads; the count of those that do.
int ReadableSubDatasets(Database& database, DatasetNode& node)
{
    // A sub-dataset that throws CDatasetArchiveException or reads as null is not counted.
    int read = 0;
    for (int i = 0; i < node.header->SubCount(); ++i) {
        try {
            if (database.ReadSubDataset(node, i) != nullptr)
                ++read;
        } catch (const CDatasetArchiveException&) {
        }
    }
    return read;
}

// The disk fills up while a record is written: the run stops with the
// message, and every record before it stays in the file and the index.
TEST(StoringSessionSim, AFullDiskStopsTheRunAndKeepsEveryEarlierRecord)
{
    StoringFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    StartTimedRunAsOftenAsPossible(f);
    ASSERT_TRUE(f.WaitForRecords(3));
    // Nothing is written between here and the limit: the records are
    // stored on this thread.
    const int stored = f.Storing().RecordsInRun();
    const QString file = f.Storing().RunNode()->filePath;
    const qint64 size = QFileInfo(file).size();
    {
        // The limit is the current size plus half an average record. Example: 3 records in 3000
        // bytes give 3000 + 500 = 3500, so the next record cannot be written whole.
        FileSizeLimit full(rlim_t(size + size / stored / 2));
        ASSERT_TRUE(full.Ok());
        ASSERT_TRUE(f.WaitForRunEnd());
    }
    ASSERT_EQ(f.prompt.texts.size(), 1);
    EXPECT_TRUE(f.prompt.texts[0].startsWith("Unable to write dataset file")) << f.prompt.texts[0].toStdString();
    EXPECT_EQ(f.Storing().LastRunEnd(), StoringSession::RunEnd::Failed);
    EXPECT_EQ(f.Storing().RecordsInRun(), stored);
    // The file keeps its old size: no part of the failed record stays.
    EXPECT_EQ(QFileInfo(file).size(), size);
    Database reopened;
    reopened.OpenDatabase(f.Data().IndexPath());
    ASSERT_EQ(reopened.Tree().DatasetCount(), 1);
    DatasetNode& node = *reopened.AllDatasets()[0];
    EXPECT_EQ(node.header->SubCount(), stored);
    EXPECT_EQ(ReadableSubDatasets(reopened, node), stored);
    EXPECT_TRUE(f.WaitForIdle());
    EXPECT_TRUE(f.Remote().CanStartSequence());
}

// The record is written into its file, but the index beside it cannot be
// saved: the run stops with the message and keeps its records; the index
// on disk names those saved before, the tree all of them.
TEST(StoringSessionSim, AnIndexThatCannotBeSavedStopsTheRunAndKeepsItsRecords)
{
    StoringFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    const QString indexFolder = QFileInfo(f.Data().IndexPath()).absolutePath();
    // The two folders must differ, or locking the index folder would also block the record file.
    ASSERT_NE(indexFolder, QFileInfo(f.DataDirectory()).absoluteFilePath());
    StartTimedRunAsOftenAsPossible(f);
    ASSERT_TRUE(f.WaitForRecords(2));
    const int saved = f.Storing().RecordsInRun();
    {
        // While the folder is unwritable, the next record still goes into its file, but the index
        // cannot be saved into that folder.
        LockedPath folder(indexFolder);
        ASSERT_TRUE(folder.Ok()) << "cannot make the index folder read-only";
        ASSERT_TRUE(f.WaitForRunEnd());
    }
    ASSERT_EQ(f.prompt.texts.size(), 1);
    EXPECT_EQ(f.prompt.texts[0], "Unable to open temporary file.");
    EXPECT_EQ(f.Storing().LastRunEnd(), StoringSession::RunEnd::Failed);
    // The session and the file hold one record more than the index on disk names.
    EXPECT_EQ(f.Storing().RecordsInRun(), saved + 1);
    ASSERT_NE(f.Storing().RunNode(), nullptr);
    EXPECT_EQ(f.Storing().RunNode()->header->SubCount(), saved + 1);
    EXPECT_EQ(ReadableSubDatasets(f.Data(), *f.Storing().RunNode()), saved + 1);
    EXPECT_EQ(f.DatasetFiles().size(), 1);

    Database reopened;
    reopened.OpenDatabase(f.Data().IndexPath());
    ASSERT_EQ(reopened.Tree().DatasetCount(), 1);
    EXPECT_EQ(reopened.AllDatasets()[0]->header->SubCount(), saved);
    EXPECT_EQ(ReadableSubDatasets(reopened, *reopened.AllDatasets()[0]), saved);
    // The next save of the index names the last record too.
    f.Data().SaveIndex();
    Database after;
    after.OpenDatabase(f.Data().IndexPath());
    EXPECT_EQ(after.AllDatasets()[0]->header->SubCount(), saved + 1);
    EXPECT_TRUE(f.WaitForIdle());
}

TEST(StoringSessionSim, StopClearsTheRunAndTheLiveHistory)
{
    StoringFixture f(ValuesInTimeMode("0.001"));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    f.Mark();
    ASSERT_TRUE(f.Storing().StartNow());
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.SinceMark().contains("VAL?"); }, 10000));
    // The hints are cleared so the check below sees a display change posted by Stop itself.
    f.hints.clear();
    f.Storing().Stop();
    EXPECT_EQ(f.Storing().CurrentPhase(), StoringSession::Phase::Idle);
    EXPECT_NE(std::find(f.hints.begin(), f.hints.end(), HINT_DISPLAY_CHANGED), f.hints.end());
    ASSERT_TRUE(f.WaitForIdle());
    EXPECT_TRUE(f.Remote().CanStartSequence());
    // Every scheduled value is under the threshold, so stopping leaves no dataset.
    EXPECT_EQ(f.Data().Tree().DatasetCount(), 0);
}

} // namespace
