// Read-out of the virtual instrument's stored datasets into a database.
// The simulator writes its texts with its own code; the expected values
// below restate its documented content rules.
#include "ReadoutFixture.h"

#include "data/DatasetData.h"
#include "data/DatasetElements.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/ListData.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/UtabData.h"
#include "data/ValData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

using namespace zev;
using namespace zev::test;

namespace {

// An absolute tolerance, suited to values stored as float.
constexpr float kTolerance = 1e-4f;

// The minute is 5*k+sub-1, so each sub-dataset is one minute after the previous one and each
// dataset starts five minutes later. For example, k=2, sub=3 gives 10:12, and the day moves on by
// one per dataset.
QDateTime StoredMoment(int k, int sub)
{
    return MakeDatasetDateTime(QDate(2026, 3, 10 + k), QTime(10, 5 * k + sub - 1, 0));
}

QString Text(const CDatasetData& content, int label)
{
    // A missing parameter yields "<missing>", so the comparison fails with a readable text instead
    // of dereferencing null.
    const FieldValue* value = content.Parameter(label);
    return value != nullptr ? value->ToText() : QStringLiteral("<missing>");
}

// Checks sub-dataset `sub` of stored dataset `k` against the simulator's rules.
void ExpectContent(const CDatasetData& content, int k, int sub, int version, const QString& firmware)
{
    SCOPED_TRACE(QStringLiteral("dataset %1 sub %2 version %3").arg(k).arg(sub).arg(version).toStdString());
    // Version 1 is the format the oldest firmware case, V1.4.2, delivers.
    const bool v1 = version == 1;
    EXPECT_EQ(content.Comment(), QStringLiteral("Site %1").arg(k));
    EXPECT_EQ(content.DateTime(), StoredMoment(k, sub));
    EXPECT_EQ(Text(content, label::DeviceSerial), QStringLiteral("101234"));
    EXPECT_EQ(Text(content, label::DeviceFirmware), firmware);
    EXPECT_EQ(Text(content, label::Axis), QStringLiteral("RSS"));
    EXPECT_EQ(Text(content, label::AntennaName), QStringLiteral("Ant-3AX"));
    // Sub-dataset 1 is the averaged one and sub-dataset 2 the overdriven one; the others report Ok
    // for both flags.
    const int averageFlag = sub == 1 ? flag::Av : flag::Ok;
    const int overdriveFlag = sub == 2 ? flag::Ov : flag::Ok;
    if (const auto* spec = dynamic_cast<const CSpecData*>(&content)) {
        ASSERT_EQ(spec->Values().size(), 101u);
        // The spectrum pattern repeats every 50 points. For example, at k=1, sub=1, point 0 and
        // point 100 both give 0.5/1+0.011 = 0.511, and point 37 gives 0.5/38+0.011.
        for (int i : {0, 37, 100})
            EXPECT_NEAR(spec->Values()[std::size_t(i)], 0.5 / (1 + i % 50) + 0.01 * k + 0.001 * sub, kTolerance) << i;
        EXPECT_EQ(spec->Resolution(), 1e6);
        // Version 1 carries no spatial averages; later versions report sub+1, e.g. 2 for sub 1.
        EXPECT_EQ(spec->SpatialAverages(), v1 ? 0 : sub + 1);
        EXPECT_EQ(spec->AverageFlag(), averageFlag);
        // From version 2 on, sub-dataset 3 reports MaxOv while its overdrive flag would otherwise
        // be Ok.
        EXPECT_EQ(spec->OverdriveFlag(), (!v1 && sub == 3) ? flag::MaxOv : overdriveFlag);
        EXPECT_EQ(Text(content, label::AverageType), v1 ? QStringLiteral("NUMBER") : QStringLiteral("TIME"));
    } else if (const auto* tab = dynamic_cast<const CTabData*>(&content)) {
        ASSERT_EQ(tab->Services().size(), 3u);
        for (int j = 0; j < 3; ++j) {
            const TabServiceRecord& service = tab->Services()[std::size_t(j)];
            // Service 1 is the weak one, at 0.005+0.001*sub. It is also the one flagged low,
            // except on version 1, where every service is unchecked.
            EXPECT_NEAR(service.value, j == 1 ? 0.005 + 0.001 * sub : 0.5 + j + 0.1 * sub, kTolerance);
            EXPECT_EQ(service.serviceName, QStringLiteral("Svc-%1").arg(j));
            EXPECT_EQ(service.lowerFrequency, 9e8 + j * 1e8);
            EXPECT_EQ(service.upperFrequency, 9e8 + j * 1e8 + 5e7);
            EXPECT_EQ(service.noiseFlag, v1 ? flag::NoiseUnchecked : (j == 1 ? flag::NoiseLow : flag::NoiseOk));
        }
        // The total field strength: root of the sum of squares of services and others.
        const auto serviceValue = [sub](int j) { return j == 1 ? 0.005 + 0.001 * sub : 0.5 + j + 0.1 * sub; };
        // The sum starts with the Others value, 0.004+0.001*sub. For sub 1 this gives the total
        // 2.6683443 that the export test expects.
        double squares = std::pow(0.004 + 0.001 * sub, 2);
        for (int j = 0; j < 3; ++j)
            squares += std::pow(serviceValue(j), 2);
        EXPECT_NEAR(tab->Total(), std::sqrt(squares), kTolerance);
        EXPECT_NEAR(tab->Others(), 0.004 + 0.001 * sub, kTolerance);
        EXPECT_EQ(tab->AverageFlag(), averageFlag);
        EXPECT_EQ(Text(content, label::NoiseThreshold), v1 ? QStringLiteral("OFF") : QStringLiteral("ON"));
        EXPECT_EQ(Text(content, label::Display), QStringLiteral("CONDENSED"));
    } else if (const auto* list = dynamic_cast<const CListData*>(&content)) {
        // A default run stores twelve records in its LIST dataset.
        ASSERT_EQ(list->Records().size(), 12u);
        for (int i = 0; i < 12; ++i) {
            const ListRecord& record = list->Records()[std::size_t(i)];
            EXPECT_NEAR(record.value, 1 + 0.01 * i, kTolerance) << i;
            EXPECT_EQ(record.averageFlag, i % 4 == 0 ? flag::Av : flag::Ok) << i;
            EXPECT_EQ(record.overdriveFlag, i % 5 == 0 ? flag::Ov : flag::Ok) << i;
            // Version 1 leaves every record unchecked; later versions leave every third record,
            // from index 0, unchecked.
            EXPECT_EQ(record.noiseFlag, v1 ? flag::NoiseUnchecked : (i % 3 == 0 ? flag::NoiseUnchecked : flag::NoiseOk));
        }
        EXPECT_EQ(list->Resolution(), 0.5);
    } else if (const auto* val = dynamic_cast<const CValData*>(&content)) {
        // For example, sub 1 gives 0.003 and sub 3 gives 0.005.
        EXPECT_NEAR(val->Value(), 0.002 + 0.001 * sub, kTolerance);
        EXPECT_EQ(val->ValueNoiseFlag(), v1 ? flag::NoiseUnchecked : flag::NoiseLow);
        EXPECT_EQ(val->AverageFlag(), averageFlag);
        EXPECT_EQ(val->OverdriveFlag(), overdriveFlag);
        // Five history records is the simulator's default; the export test lowers it to two.
        ASSERT_EQ(val->History().size(), 5u);
        for (int r = 0; r < 5; ++r) {
            const HistoryRecord& record = val->History()[std::size_t(r)];
            EXPECT_NEAR(record.time, 1 + r, kTolerance);
            EXPECT_NEAR(record.value, 0.5 + 0.25 * r, kTolerance);
            EXPECT_EQ(record.averageFlag, r % 2 ? flag::Av : flag::Ok);
            EXPECT_EQ(record.overdriveFlag, r == 3 ? flag::Ov : flag::Ok);
            EXPECT_EQ(record.noiseFlag, r % 3 == 0 ? flag::NoiseLow : flag::NoiseOk);
        }
    } else if (const auto* utab = dynamic_cast<const CUtabData*>(&content)) {
        // The totals of the one selected code.
        EXPECT_NEAR(utab->Total(), -60, kTolerance);
        EXPECT_NEAR(utab->TotalMax(), -55, kTolerance);
        EXPECT_EQ(utab->AnalogMaxNoiseFlag(), v1 ? flag::NoiseUnchecked : flag::NoiseLow);
        ASSERT_EQ(utab->Cells().size(), 4u);
        for (int j = 0; j < 4; ++j) {
            const UtabCellRecord& cell = utab->Cells()[std::size_t(j)];
            // For example, dataset 5 gives codes 5, 15, 25 and 35.
            EXPECT_EQ(cell.scramblingCode, 10 * j + k);
            EXPECT_NEAR(cell.value, -60 + j, kTolerance);
            EXPECT_NEAR(cell.maximum, -55 + j, kTolerance);
            EXPECT_EQ(cell.cellName, QStringLiteral("Cell-%1").arg(j));
            // 0 marks the selected cell, which the export writes as "Yes"; only the first cell has
            // it.
            EXPECT_EQ(cell.selected, j == 0 ? 0 : 1);
        }
        ASSERT_EQ(utab->History().size(), 5u);
        for (int r = 0; r < 5; ++r) {
            // Firmware 1.5.0 to 1.5.6 sent the history linear; it is stored in dBm.
            EXPECT_NEAR(utab->History()[std::size_t(r)].value, -60 - 0.5 * r, 1e-3) << r;
            // History times start at 2 and step by one.
            EXPECT_NEAR(utab->History()[std::size_t(r)].time, 2 + r, kTolerance);
        }
    } else {
        // Any content of a type not handled above counts as a failure.
        ADD_FAILURE() << "unexpected content type " << content.TypeMask();
    }
}

// Pairs a firmware text passed to the simulator with the dataset version its content must show.
struct VersionCase {
    const char* firmware;
    int version;
};

// Makes gtest print the parameter as its firmware text in test names and failure output.
void PrintTo(const VersionCase& c, std::ostream* os)
{
    *os << c.firmware;
}

class ReadoutVersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(ReadoutVersionTest, ReadsEveryTypeIntoTheDatabase)
{
    const VersionCase& c = GetParam();
    const QString firmware = QLatin1String(c.firmware);
    const bool v1 = c.version == 1;
    // Only the firmware is set, so the simulator stores its default content: all five types with
    // 3, 3, 1, 3 and 3 sub-datasets.
    ReadoutRun run({"--firmware", firmware});
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));
    EXPECT_EQ(run.readout.Outcome(), DeviceDatasetOutcome::Completed);
    // Any message or question during the read-out would appear here and is joined into the failure
    // output.
    EXPECT_TRUE(run.f.prompt.texts.isEmpty()) << run.f.prompt.texts.join('|').toStdString();

    // The exact conversation: the list, then every sub-dataset in list order.
    QStringList expected{"DL_NUMBER?"};
    // Version 1 needs two queries per dataset, its info and its comment; later versions need one.
    for (int k = 1; k <= 5; ++k) {
        if (v1)
            expected << QStringLiteral("DL_DS_INFO? %1").arg(k) << QStringLiteral("DL_COMMENT? %1").arg(k);
        else
            expected << QStringLiteral("DL_INFO? %1").arg(k);
    }
    // Indexed by dataset number, so entry 0 is unused.
    const int subs[] = {0, 3, 3, 1, 3, 3}; // by dataset; LIST keeps one
    for (int k = 1; k <= 5; ++k) {
        // Version 1 delivers one sub-dataset per dataset and asks for it without a sub number.
        const int count = v1 ? 1 : subs[k];
        for (int s = 1; s <= count; ++s)
            expected << (v1 ? QStringLiteral("DL_DATA? %1").arg(k) : QStringLiteral("DL_DATA? %1,%2").arg(k).arg(s));
    }
    // Equality of the whole list checks both the order and that no other dataset command was sent.
    EXPECT_EQ(run.DatasetCommands(), expected);

    // Stored under the instrument's serial number, in list order, and the
    // index on disk says the same.
    Database reopened;
    // Reading back from the index file checks what was written, not the in-memory state of
    // run.database.
    reopened.OpenDatabase(run.IndexPath());
    ASSERT_EQ(reopened.Tree().Devices().size(), 1u);
    EXPECT_EQ(reopened.Tree().Devices()[0]->device.SerialNumber(), QStringLiteral("101234"));
    const std::vector<DatasetNode*> nodes = reopened.AllDatasets();
    ASSERT_EQ(nodes.size(), 5u);
    // Indexed by dataset number like `subs`, with an empty entry 0.
    const char* types[] = {"", "SPEC", "TAB", "LIST", "VAL", "UTAB"};
    for (int k = 1; k <= 5; ++k) {
        DatasetNode& node = *nodes[std::size_t(k - 1)];
        const CDatasetHeader& h = *node.header;
        const int count = v1 ? 1 : subs[k];
        EXPECT_EQ(h.TypeKeyword(), QLatin1String(types[k]));
        EXPECT_EQ(h.SubCount(), count);
        EXPECT_EQ(h.Comment(), QStringLiteral("Site %1").arg(k));
        EXPECT_EQ(h.CopyNumber(), 0);
        // Only LIST (k=3) has a record count. For LIST the displayed count is its twelve records
        // rather than its one sub-dataset; every other type shows its sub-dataset count.
        EXPECT_EQ(h.RecordCount(), k == 3 ? 12 : -1);
        EXPECT_EQ(h.DisplayedSubCount(), k == 3 ? 12 : count);
        for (int s = 1; s <= count; ++s) {
            // Sub-dataset positions in the header and in ReadSubDataset are zero-based, while the
            // instrument numbers them from 1.
            EXPECT_EQ(h.SubDateTimeAt(s - 1).value, StoredMoment(k, s)) << k << "," << s;
            std::unique_ptr<CDatasetData> content = reopened.ReadSubDataset(node, s - 1);
            ASSERT_NE(content, nullptr);
            ExpectContent(*content, k, s, c.version, firmware);
        }
    }
}

// One instantiation per firmware, giving dataset versions 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Firmware, ReadoutVersionTest,
                         ::testing::Values(VersionCase{"V1.4.2", 1}, VersionCase{"V1.5.3", 2},
                                           VersionCase{"V1.5.7", 3}));

TEST(ReadoutTest, ReadsIntoATemporaryDatabase)
{
    // The instrument numbers its datasets in --datasets order, so LIST is dataset 1 and VAL
    // dataset 2 here. Hence the k values 1 and 2 passed to ExpectContent below.
    ReadoutRun run({"--datasets", "LIST,VAL"}, IndexSelection::All(), false);
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));
    EXPECT_EQ(run.readout.Outcome(), DeviceDatasetOutcome::Completed);
    EXPECT_FALSE(run.database.IsPersistent());
    // No index file appears where an on-disk run would write one.
    EXPECT_FALSE(QFileInfo::exists(run.IndexPath()));
    const std::vector<DatasetNode*> nodes = run.database.AllDatasets();
    ASSERT_EQ(nodes.size(), 2u);
    ExpectContent(*run.database.ReadSubDataset(*nodes[0], 0), 1, 1, 3, "V1.5.7");
    // Position 2 of the second node is VAL's third sub-dataset.
    ExpectContent(*run.database.ReadSubDataset(*nodes[1], 2), 2, 3, 3, "V1.5.7");
}

TEST(ReadoutTest, SecondReadoutOfTheSameDatasetGetsCopyNumberOne)
{
    ReadoutRun run({"--datasets", "VAL,SPEC"});
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));
    // The second read-out fills the same database, and every dataset comes in again.
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));
    const std::vector<DatasetNode*> nodes = run.database.AllDatasets();
    ASSERT_EQ(nodes.size(), 4u);
    // Nodes come in read-out order, VAL, SPEC, VAL, SPEC, so the second pair carries copy number
    // 1.
    const std::int32_t copies[] = {0, 0, 1, 1};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->header->CopyNumber(), copies[i]) << i;
        // The copy number is also the "_N.dat" suffix of the dataset file name.
        EXPECT_TRUE(QFileInfo(nodes[i]->filePath).fileName().endsWith(QStringLiteral("_%1.dat").arg(copies[i])))
            << nodes[i]->filePath.toStdString();
    }
}

TEST(ReadoutTest, ReadsOnlyTheChosenSubDatasets)
{
    IndexSelection chosen;
    // Sub-datasets 2 and 3 of dataset 1 (SPEC) plus all of dataset 3 (VAL). Dataset 2 (TAB) is not
    // chosen, so no DL_DATA? command names it.
    chosen.AddSub(1, 2);
    chosen.AddSub(1, 3);
    chosen.AddIndex(3);
    ReadoutRun run({"--datasets", "SPEC,TAB,VAL"}, chosen);
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));
    EXPECT_EQ(run.DatasetCommands().filter("DL_DATA?"),
              QStringList({"DL_DATA? 1,2", "DL_DATA? 1,3", "DL_DATA? 3,1", "DL_DATA? 3,2", "DL_DATA? 3,3"}));
    // Progress counts chosen sub-datasets: 2 from SPEC plus 3 from VAL gives 5.
    EXPECT_EQ(run.readout.ProgressTotal(), 5);
    EXPECT_EQ(run.readout.ProgressDone(), 5);
    const std::vector<DatasetNode*> nodes = run.database.AllDatasets();
    ASSERT_EQ(nodes.size(), 2u);
    // The SPEC dataset starts with the instrument's second sub-dataset.
    const CDatasetHeader& spec = *nodes[0]->header;
    // Only the two chosen sub-datasets are stored, and the header's date is that of the first one
    // kept.
    EXPECT_EQ(spec.SubCount(), 2);
    EXPECT_EQ(spec.DateTime(), StoredMoment(1, 2));
    EXPECT_EQ(spec.SubDateTimeAt(1).value, StoredMoment(1, 3));
    // Stored position 1 holds the instrument's sub-dataset 3.
    ExpectContent(*run.database.ReadSubDataset(*nodes[0], 1), 1, 3, 3, "V1.5.7");
    EXPECT_EQ(nodes[1]->header->SubCount(), 3);
}

TEST(ReadoutTest, FileErrorEndsTheReadoutAndKeepsWhatWasStored)
{
    ReadoutRun run({"--datasets", "SPEC,TAB,VAL"});
    // When the TAB dataset arrives, a plain file stands where the data
    // directory was, so its dataset file cannot be created.
    const QString dataDirectory = run.database.DataDirectory();
    const QString movedAway = run.dir.filePath(QStringLiteral("moved"));
    // A total of 9 is three datasets of three sub-datasets each. At 4 of 9, SPEC's three
    // sub-datasets plus TAB's first have been counted, matching the last DL_DATA? checked below.
    run.readout.SetProgressListener([&](int done, int total) {
        if (total == 9 && done == 4) {
            // Moving the directory away keeps SPEC's files so they can be restored. Opening the
            // QFile for writing creates a plain file at the directory's old path.
            ASSERT_TRUE(QDir().rename(dataDirectory, movedAway));
            QFile blocker(dataDirectory);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
    });
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));
    // The failure ends the read-out with one message, which names the TAB dataset.
    EXPECT_EQ(run.readout.Outcome(), DeviceDatasetOutcome::Failed);
    ASSERT_EQ(run.f.prompt.texts.size(), 1);
    EXPECT_TRUE(run.f.prompt.texts[0].startsWith(QStringLiteral("Unable to "))) << run.f.prompt.texts[0].toStdString();
    EXPECT_TRUE(run.f.prompt.texts[0].contains(QStringLiteral("TAB"))) << run.f.prompt.texts[0].toStdString();
    // Nothing is asked for after the failing answer.
    EXPECT_EQ(run.DatasetCommands().filter("DL_DATA?").last(), QStringLiteral("DL_DATA? 2,1"));

    // The blocking file is removed and the directory put back, so the reopened index finds SPEC's
    // files.
    ASSERT_TRUE(QFile::remove(dataDirectory));
    ASSERT_TRUE(QDir().rename(movedAway, dataDirectory));
    Database reopened;
    reopened.OpenDatabase(run.IndexPath());
    const std::vector<DatasetNode*> nodes = reopened.AllDatasets();
    // TAB never reached the index, so only SPEC is listed, with all three sub-datasets.
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0]->header->TypeKeyword(), QStringLiteral("SPEC"));
    EXPECT_EQ(nodes[0]->header->SubCount(), 3);
    ExpectContent(*reopened.ReadSubDataset(*nodes[0], 2), 1, 3, 3, "V1.5.7");
}

// The line drops right after the instrument has answered the first
// sub-dataset of the second dataset: what was stored stays in the database
// (the whole first dataset, the second one's first sub-dataset) and the link
// is closed with its message.
TEST(ReadoutTest, LineDroppedMidReadoutKeepsTheDatasetsStoredSoFar)
{
    // Where that answer comes in the conversation, a run without the drop tells.
    int dropAfter = 0;
    {
        // The calibration fixture lives in its own block, so it is destroyed before the run with
        // the drop starts its own.
        ReadoutRun calibration({"--datasets", "SPEC,TAB,VAL"});
        ASSERT_TRUE(calibration.Run(DeviceDatasetTask::Readout));
        // indexOf is zero-based, so +1 gives the number of commands up to and including "DL_DATA?
        // 2,1". A missing command gives -1+1 = 0, which the next assertion rejects.
        dropAfter = int(calibration.f.Sim().ReceivedCommands().indexOf("DL_DATA? 2,1")) + 1;
        ASSERT_GT(dropAfter, 0) << "the second dataset was never asked for";
    }
    // The count comes from the full list of received commands, error queries included, not from
    // DatasetCommands.
    ReadoutRun run({"--datasets", "SPEC,TAB,VAL", "--close-after", QString::number(dropAfter)});
    // Run still returns true: the read-out started and ended, only its outcome is Failed.
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));

    EXPECT_EQ(run.readout.Outcome(), DeviceDatasetOutcome::Failed);
    EXPECT_EQ(run.f.prompt.texts, QStringList{"Unable to maintain connection."});
    EXPECT_EQ(run.f.Session().Link().Link().State(), LinkState::Disconnected);
    EXPECT_EQ(run.DatasetCommands().filter("DL_DATA?").last(), QStringLiteral("DL_DATA? 2,1"));
    Database reopened;
    reopened.OpenDatabase(run.IndexPath());
    const std::vector<DatasetNode*> nodes = reopened.AllDatasets();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->header->TypeKeyword(), QStringLiteral("SPEC"));
    EXPECT_EQ(nodes[0]->header->SubCount(), 3);
    ExpectContent(*reopened.ReadSubDataset(*nodes[0], 2), 1, 3, 3, "V1.5.7");
    EXPECT_EQ(nodes[1]->header->TypeKeyword(), QStringLiteral("TAB"));
    EXPECT_EQ(nodes[1]->header->SubCount(), 1);
    // TAB's one stored sub-dataset can be read back.
    EXPECT_NO_THROW(reopened.ReadSubDataset(*nodes[1], 0));
}

} // namespace

TEST(ReadoutTest, AnInstrumentSerialNumberNeverLeavesTheDataDirectory)
{
    // The serial number the instrument reports goes into the dataset file
    // names escaped, and comes back unchanged from the index.
    ReadoutRun run({"--datasets", "VAL", "--serial", "../../x/evil"});
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));
    EXPECT_EQ(run.readout.Outcome(), DeviceDatasetOutcome::Completed);
    const std::vector<DatasetNode*> nodes = run.database.AllDatasets();
    ASSERT_EQ(nodes.size(), 1u);
    // The dataset file lies directly in the data directory, whatever path parts the serial
    // contains.
    EXPECT_EQ(QFileInfo(nodes[0]->filePath).absolutePath(), QFileInfo(run.database.DataDirectory()).absoluteFilePath());
    // The slashes of the serial appear as %2F in the file name, so the name holds no directory
    // separator; the dots stay as they are.
    EXPECT_TRUE(QFileInfo(nodes[0]->filePath).fileName().startsWith(QStringLiteral("survey_..%2F..%2Fx%2Fevil_VAL_")));
    EXPECT_TRUE(QFileInfo::exists(nodes[0]->filePath));
    // The temporary directory holds only the index and its data directory, named after the index
    // file, so nothing was written beside them.
    EXPECT_EQ(QDir(run.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("survey (Data)"), QStringLiteral("survey.zvd")}));
    Database reopened;
    reopened.OpenDatabase(run.IndexPath());
    ASSERT_EQ(reopened.Tree().Devices().size(), 1u);
    // The index keeps the serial exactly as reported, without the escaping used in file names.
    EXPECT_EQ(reopened.Tree().Devices()[0]->device.SerialNumber(), QStringLiteral("../../x/evil"));
    EXPECT_NO_THROW(reopened.ReadSubDataset(*reopened.AllDatasets()[0], 0));
}
