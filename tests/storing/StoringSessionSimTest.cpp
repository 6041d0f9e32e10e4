// Recording runs against the virtual instrument: single records, the two
// conditional modes with the record limit, time-controlled runs on a clock
// the test moves, the programmed start, Stop, the instrument's own store and
// a database that cannot be written.
#include "StoringFixture.h"

#include "core/Hints.h"
#include "data/DatasetData.h"
#include "data/DatasetLabels.h"
#include "link/InstrumentLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

QString StoreMode(const DatasetNode& node)
{
    return node.header->StoreModeKeyword();
}

// Time Analysis answers one level per "VAL?"; the threshold is 0.01 V/m.
QStringList ValuesInTimeMode(const char* schedule)
{
    return {"--mode", "TIME", "--sweep-ms", "1", "--value-schedule", schedule};
}

TEST(StoringSessionSim, SingleRecordStoresOneDatasetUnderTheDevice)
{
    StoringFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(f.Storing().CanSaveSingleRecord());
    f.Mark();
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
    reopened.OpenDatabase(f.Data().IndexPath());
    EXPECT_EQ(reopened.Tree().DatasetCount(), 1);
}

TEST(StoringSessionSim, FirstOverThresholdStoresOneRecordPerExcursion)
{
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
    options.resolutionSeconds = 1;
    options.durationSeconds = 3;
    f.Storing().SetOptions(options);
    ASSERT_TRUE(f.Storing().StartNow());
    ASSERT_TRUE(f.WaitForRecords(1));
    EXPECT_EQ(f.Storing().CountdownLabel(), "Time remaining: 00:00:03");

    // While the run waits, the live tick fetches nothing.
    EXPECT_EQ(f.Session().Link().Sequence().Target(), &f.Storing()); // the run keeps the sequence
    f.Mark();
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.SinceMark(), QStringList({"REMOTE?"}));

    for (int second = 1; second <= 2; ++second) {
        f.now = f.now.addSecs(1);
        f.Storing().OnTick();
        ASSERT_TRUE(f.WaitForRecords(second + 1)) << "record " << second + 1;
    }
    EXPECT_EQ(f.Storing().CountdownLabel(), "Time remaining: 00:00:01");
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
    StoringFixture f({"--sweep-fixed", "0"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    if (GetParam().hold) {
        f.Remote().ToggleHold();
        ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.State().holdState == 1; }, 10000));
    } else {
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

// Makes a folder unwritable, also for the superuser (immutable attribute).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : m_path(path)
    {
        if (geteuid() == 0)
            m_ok = QProcess::execute("chattr", {"+i", path}) == 0;
        else
            m_ok = QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~ReadOnlyFolder()
    {
        if (geteuid() == 0)
            QProcess::execute("chattr", {"-i", m_path});
        else
            QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool Ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
};

TEST(StoringSessionSim, DatabaseFailureStopsTheRunAndLeavesNoPartialFile)
{
    StoringFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    // An earlier run completed one record.
    ASSERT_TRUE(f.Storing().SaveSingleRecord());
    ASSERT_TRUE(f.WaitForRunEnd());
    ASSERT_TRUE(f.WaitForIdle());
    const QStringList before = f.DatasetFiles();
    ASSERT_EQ(before.size(), 1);

    ReadOnlyFolder folder(f.DataDirectory());
    ASSERT_TRUE(folder.Ok()) << "cannot make the data folder read-only";
    StoringOptions options = f.Storing().Options();
    options.storingType = StoringOptions::TimeControlled;
    options.asOftenAsPossible = true;
    options.durationSeconds = 60;
    f.Storing().SetOptions(options);
    ASSERT_TRUE(f.Storing().StartNow());
    ASSERT_TRUE(f.WaitForRunEnd());
    ASSERT_EQ(f.prompt.texts.size(), 1);
    EXPECT_TRUE(f.prompt.texts[0].startsWith("Unable to")) << f.prompt.texts[0].toStdString();
    EXPECT_EQ(f.DatasetFiles(), before);
    EXPECT_EQ(f.Data().Tree().DatasetCount(), 1);
    EXPECT_TRUE(f.WaitForIdle());
    EXPECT_TRUE(f.Remote().CanStartSequence());
}

// The record's file is written into the data folder, but the index beside
// it cannot be saved: the run stops and the file it wrote goes again.
TEST(StoringSessionSim, IndexFailureAfterTheRecordIsWrittenDeletesItsFile)
{
    StoringFixture f({"--sweep-ms", "1"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_TRUE(f.Storing().SaveSingleRecord());
    ASSERT_TRUE(f.WaitForRunEnd());
    ASSERT_TRUE(f.WaitForIdle());
    const QStringList before = f.DatasetFiles();
    ASSERT_EQ(before.size(), 1);

    const QString indexFolder = QFileInfo(f.Data().IndexPath()).absolutePath();
    ASSERT_NE(indexFolder, QFileInfo(f.DataDirectory()).absoluteFilePath());
    ReadOnlyFolder folder(indexFolder);
    ASSERT_TRUE(folder.Ok()) << "cannot make the index folder read-only";
    StoringOptions options = f.Storing().Options();
    options.storingType = StoringOptions::TimeControlled;
    options.asOftenAsPossible = true;
    options.durationSeconds = 60;
    f.Storing().SetOptions(options);
    ASSERT_TRUE(f.Storing().StartNow());
    ASSERT_TRUE(f.WaitForRunEnd());
    ASSERT_EQ(f.prompt.texts.size(), 1);
    EXPECT_EQ(f.prompt.texts[0], "Unable to open temporary file.");
    EXPECT_EQ(f.DatasetFiles(), before);
    EXPECT_EQ(f.Data().Tree().DatasetCount(), 1);
    EXPECT_EQ(f.Storing().RunNode(), nullptr);
    EXPECT_TRUE(f.WaitForIdle());
    EXPECT_TRUE(f.Remote().CanStartSequence());
}

TEST(StoringSessionSim, StopClearsTheRunAndTheLiveHistory)
{
    StoringFixture f(ValuesInTimeMode("0.001"));
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    f.Mark();
    ASSERT_TRUE(f.Storing().StartNow());
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return f.SinceMark().contains("VAL?"); }, 10000));
    f.hints.clear();
    f.Storing().Stop();
    EXPECT_EQ(f.Storing().CurrentPhase(), StoringSession::Phase::Idle);
    EXPECT_NE(std::find(f.hints.begin(), f.hints.end(), HINT_DISPLAY_CHANGED), f.hints.end());
    ASSERT_TRUE(f.WaitForIdle());
    EXPECT_TRUE(f.Remote().CanStartSequence());
    EXPECT_EQ(f.Data().Tree().DatasetCount(), 0);
}

} // namespace
