/*
 * Covers importing datasets into an empty target database from exported text files, from another
 * database file and from ZIP archives. The fixture creates both databases in a temporary directory
 * before each test. A test fills the source, exports it with DatasetExporter or ExportZip, imports
 * into the target and then compares the two sub-dataset by sub-dataset with
 * ExpectTargetEqualsSource. The error tests check two things: a failing file adds none of its
 * datasets, and datasets of files imported before it stay in the saved index.
 */
#include "ExchangeFixtures.h"

#include "core/Prompt.h"
#include "core/WorkingMode.h"
#include "data/Database.h"
#include "data/DatasetLabels.h"
#include "data/DatasetText.h"
#include "data/DatasetTypes.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/exchange/DatasetExporter.h"
#include "data/exchange/DatasetImport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// Holds each dataset type once, so FillSource makes exactly five datasets; the datasetCount checks
// of 5 rely on that.
constexpr int kTypes[] = {TypeSpec, TypeTab, TypeList, TypeVal, TypeUtab};

class ImportTest : public ::testing::Test {
protected:
    // Both database files live inside dir, so every test starts with two empty databases that are
    // removed with the directory.
    void SetUp() override
    {
        source.CreateDatabase(dir.filePath("source.zvd"));
        target.CreateDatabase(dir.filePath("target.zvd"));
    }

    // One dataset of every type (two sub-datasets each) under two devices.
    void FillSource()
    {
        // LIST goes under "B-7" and the rest under "A-0042", which gives two devices; the
        // round-trip test then finds the LIST dataset as the first one of "B-7".
        for (int type : kTypes)
            AddSample(source, type == TypeList ? "B-7" : "A-0042", type, 2);
    }

    // The prompt answers Yes to any question, so an existing file at path is replaced instead of
    // stopping the export; the result is ExportText's success flag.
    bool ExportSource(const ExportOptions& options, const QString& path)
    {
        FixedAnswerPrompt prompt(PromptAnswer::Yes);
        DatasetExporter exporter(options, source, prompt);
        return exporter.ExportText(path);
    }

    // Every sub-dataset of the target equals the one at the same place in
    // the source.
    void ExpectTargetEqualsSource()
    {
        // Pairing by type keyword works only because FillSource adds each type once; with two
        // datasets of one type, the first unmatched source entry of that type would be taken.
        auto expected = source.AllDatasets();
        auto actual = target.AllDatasets();
        // The target lists devices in the order they first appear.
        ASSERT_EQ(actual.size(), expected.size());
        // Each matched source node is erased at the end of the loop, so two target nodes can never
        // be paired with the same source node.
        for (DatasetNode* node : actual) {
            auto match = std::find_if(expected.begin(), expected.end(), [&](DatasetNode* e) {
                return e->header->TypeKeyword() == node->header->TypeKeyword();
            });
            ASSERT_NE(match, expected.end());
            ASSERT_EQ(node->header->SubCount(), (*match)->header->SubCount());
            EXPECT_EQ(node->header->SummaryText(), (*match)->header->SummaryText());
            EXPECT_EQ(node->header->Comment(), (*match)->header->Comment());
            // Sub-datasets are compared by position, so the import must keep their order within a
            // dataset.
            for (int i = 0; i < node->header->SubCount(); ++i) {
                const auto a = target.ReadSubDataset(*node, i);
                const auto b = source.ReadSubDataset(**match, i);
                EXPECT_TRUE(a->IsEqual(*b)) << node->header->TypeKeyword().toStdString() << " sub " << i;
            }
            expected.erase(match);
        }
    }

    // Members are destroyed in reverse order of declaration, so source and target are closed
    // before the temporary directory and its files are removed.
    QTemporaryDir dir;
    Database source;
    Database target;
};

// The three strings fill the separator, decimal mark and date format slots of ExportOptions in the
// round-trip test.
struct FormatCase {
    const char* separator;
    const char* decimal;
    const char* date;
};

class TextRoundTripTest : public ImportTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(TextRoundTripTest, ImportReadsBackEveryParameterAndRecord)
{
    FillSource();
    const FormatCase c = GetParam();
    // The time format stays "HH:MM:SS" in every case; only separator, decimal mark and date format
    // vary.
    const ExportOptions options{false, c.separator, c.decimal, c.date, "HH:MM:SS", false};
    const QString path = dir.filePath("out.csv");
    ASSERT_TRUE(ExportSource(options, path));

    // The import parses with the format derived from the same options that wrote the file, so
    // every case must read back under its own settings.
    const ImportResult result = ImportTextFiles(target, {path}, options.Effective(QLocale::c()));
    ASSERT_TRUE(result.success) << result.errorText.toStdString();
    // Five datasets, one per entry of kTypes.
    EXPECT_EQ(result.datasetCount, 5);
    ExpectTargetEqualsSource();
    // Checked before the two lines below dereference the result of the same lookup.
    ASSERT_NE(target.Tree().FindDevice("B-7"), nullptr);
    EXPECT_EQ(target.Tree().FindDevice("B-7")->datasets.front()->header->TypeKeyword(), "LIST");
    EXPECT_EQ(target.Tree().FindDevice("B-7")->datasets.front()->header->RecordCount(), 3);
}

// Six cases mixing three separators, two decimal marks and date formats with two- and four-digit
// years; names use the index because separators such as "\t" are not allowed in test names.
INSTANTIATE_TEST_SUITE_P(Formats, TextRoundTripTest,
                         ::testing::Values(FormatCase{",", ".", "MM/DD/YYYY"}, FormatCase{";", ",", "MM/DD/YY"},
                                           FormatCase{"\t", ".", "DD.MM.YYYY"}, FormatCase{"\t", ",", "DD.MM.YY"},
                                           FormatCase{";", ".", "YYYY-MM-DD"}, FormatCase{",", ".", "YY-MM-DD"}),
                         [](const auto& info) { return "format" + std::to_string(info.index); });

TEST_F(ImportTest, TextImportKeepsSeparatorsInsideNames)
{
    // The comment "one, two" and the service name "GSM,900" contain the comma that is also the
    // field separator; the import must not split on them.
    DatasetNode& node = AddSample(source, "A-0042", TypeTab);
    auto content = source.ReadSubDataset(node, 0);
    content->Parameter(label::Comment)->SetFromText("one, two");
    static_cast<CTabData&>(*content).Services()[0].serviceName = "GSM,900";
    // The edited content is stored as a new dataset in a separate database, so the export reads
    // the edited values and not the sample file.
    Database other;
    other.CreateDatabase(dir.filePath("other.zvd"));
    auto header = std::make_unique<CDatasetHeader>(*node.header);
    DatasetNode& written = other.AddDataset("A-0042", std::move(header), *content);
    // The exporter writes only selected sub-datasets of selected devices, so both are set
    // explicitly here.
    written.header->SetAllSubsSelected(true);
    other.Tree().FindDevice("A-0042")->selected = true;
    FixedAnswerPrompt prompt(PromptAnswer::Yes);
    const ExportOptions options{false, ",", ".", "", "", false};
    DatasetExporter exporter(options, other, prompt);
    ASSERT_TRUE(exporter.ExportText(dir.filePath("out.csv")));

    // Empty date and time formats are used for both writing and reading.
    ASSERT_TRUE(ImportTextFiles(target, {dir.filePath("out.csv")}, options.Effective()).success);
    const auto imported = target.ReadSubDataset(*target.AllDatasets().front(), 0);
    EXPECT_TRUE(imported->IsEqual(*content));
}

TEST_F(ImportTest, ExactFrequenciesAndValuesSurviveTheTextRoundTrip)
{
    // Frequencies that six digits cannot tell apart, and 32-bit values that
    // need seven.
    auto spec = SampleContent(TypeSpec);
    spec->Parameter(label::Fmin)->SetFromText("935212500");
    spec->Parameter(label::Fmax)->SetFromText("2140002000");
    static_cast<CSpecData&>(*spec).SetResolution(12500.0);
    static_cast<CSpecData&>(*spec).Values() = {0.96f, -80.1234f, 123.4567f};
    spec->Parameter(label::Threshold)->SetFromText("-50.123456");
    auto tab = SampleContent(TypeTab);
    TabServiceRecord& service = static_cast<CTabData&>(*tab).Services()[0];
    service.lowerFrequency = 2140001000.0;
    service.upperFrequency = 2140002000.0;
    service.value = 123.4567f;
    for (const auto* content : {spec.get(), tab.get()}) {
        auto header = std::make_unique<CDatasetHeader>();
        // The header line gives type keyword, store mode, date and time, the same header the
        // samples use.
        ASSERT_TRUE(ParseHeaderLine(*header, KeywordOfType(content->TypeMask()) + ",C_ALL,12.03.07,10:20:30", false));
        header->SetComment(content->Comment());
        source.AddDataset("A-0042", std::move(header), *content).header->SetAllSubsSelected(true);
    }
    source.Tree().FindDevice("A-0042")->selected = true;
    const QString path = dir.filePath("exact.csv");
    ASSERT_TRUE(ExportSource(ExportOptions{false, ";", ",", "", "", false}, path));

    // The file is 8-bit text, so it is decoded as Latin-1 to compare the "µ" byte of the threshold
    // label.
    const QStringList lines = QString::fromLatin1(ReadBytes(path)).split('\n');
    // Fmin 935212500 needs seven digits, "9,352125e+08"; the records step by the 12500 Hz
    // resolution to 935225000 and 935237500. The threshold reads "-50,123455" because it is held
    // with float precision.
    for (const char* line : {"Fmin [Hz];9,352125e+08", "Fmax [Hz];2,140002e+09", "Frequency Resolution [Hz];12500",
                             "Threshold [dB\xB5V/m];-50,123455", "9,352125e+08;0,96", "9,35225e+08;-80,1234",
                             "9,352375e+08;123,4567", "123,4567;OK;GSM 900;2,140001e+09;2,140002e+09"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;

    const ImportResult result = ImportTextFiles(target, {path}, ExportOptions{false, ";", ",", "", "", false}.Effective());
    ASSERT_TRUE(result.success) << result.errorText.toStdString();
    ExpectTargetEqualsSource();
}

// The cases are: a file that never existed; an empty file; text with no dataset; a block with an
// unknown store mode; and a dataset version of 9.
TEST_F(ImportTest, TextImportErrors)
{
    const ExchangeFormat format;
    WriteBytes(dir.filePath("empty.csv"), "");
    WriteBytes(dir.filePath("plain.csv"), "just,some\ntext\n");
    WriteBytes(dir.filePath("broken.csv"), "Index,1,1\nDataset Version,3\nDataset Type,SPEC\nStore Mode,NOPE\n");
    WriteBytes(dir.filePath("version.csv"), "Index,1,1\nDataset Version,9\nDataset Type,SPEC\n");
    struct Case {
        const char* file;
        QString message;
    };
    const Case cases[] = {
        {"missing.csv", "Unable to open CSV file \""},
        {"empty.csv", "Unable to find any text lines in \""},
        {"plain.csv", "Unable to find any valid datasets in \""},
        {"broken.csv", "Unable to parse CSV file \""},
        {"version.csv", "Unable to parse CSV file \""},
    };
    for (const Case& c : cases) {
        const ImportResult result = ImportTextFiles(target, {dir.filePath(c.file)}, format);
        EXPECT_FALSE(result.success) << c.file;
        EXPECT_TRUE(result.errorText.startsWith(c.message)) << c.file << ": " << result.errorText.toStdString();
        // Every message ends with the quoted file name and a period.
        EXPECT_TRUE(result.errorText.endsWith(QString(c.file) + "\".")) << result.errorText.toStdString();
    }
    // None of the five failures leaves a dataset in the target.
    EXPECT_EQ(target.Tree().DatasetCount(), 0);
}

TEST_F(ImportTest, FileWithOneBadBlockAddsNothing)
{
    FillSource();
    const QString path = dir.filePath("out.csv");
    ASSERT_TRUE(ExportSource(ExportOptions{false, ",", ".", "", "", false}, path));
    QByteArray bytes = ReadBytes(path);
    // Only the LIST and VAL blocks have "Detector" right after "Result Type", so only two of the
    // five blocks become invalid; the three valid ones must still not be added.
    bytes.replace("Result Type,MAX\nDetector", "Result Type,HIGHEST\nDetector"); // LIST and VAL blocks
    WriteBytes(path, bytes);
    const ImportResult result = ImportTextFiles(target, {path}, ExchangeFormat());
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.errorText.startsWith("Unable to parse CSV file"));
    EXPECT_EQ(target.Tree().DatasetCount(), 0);
}

TEST_F(ImportTest, DatasetsOfEarlierFilesStayListedAfterAFailure)
{
    FillSource();
    const QString good = dir.filePath("good.csv");
    ASSERT_TRUE(ExportSource(ExportOptions{false, ",", ".", "", "", false}, good));
    WriteBytes(dir.filePath("bad.csv"), "Index,1,1\nDataset Version,3\nDataset Type,XYZ\n");
    // The good file comes first, so its five datasets are imported before the bad file fails.
    const ImportResult result = ImportTextFiles(target, {good, dir.filePath("bad.csv")}, ExchangeFormat());
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.datasetCount, 5);
    EXPECT_TRUE(result.errorText.startsWith("Unable to parse CSV file")) << result.errorText.toStdString();
    Database reopened;
    // Reading the target from disk shows that the index was saved after the good file, not only
    // kept in memory.
    reopened.OpenDatabase(dir.filePath("target.zvd"));
    EXPECT_EQ(reopened.Tree().DatasetCount(), 5);
}

TEST_F(ImportTest, FromDatabaseAssignsCopyNumbersAnewAndCopiesFiles)
{
    FillSource();
    // The import opens the source by path, so its index must be on disk first.
    source.SaveIndex();
    // Importing the same database twice gives every dataset a second copy.
    for (int round = 0; round < 2; ++round) {
        const ImportResult result = ImportFromDatabase(target, dir.filePath("source.zvd"));
        ASSERT_TRUE(result.success) << result.errorText.toStdString();
        EXPECT_EQ(result.datasetCount, 5);
    }
    const DeviceNode* device = target.Tree().FindDevice("A-0042");
    ASSERT_NE(device, nullptr);
    // LIST sits under "B-7", so "A-0042" holds four datasets per round: 2 × 4 = 8. The first of
    // the second round, at position 4, gets copy number 1.
    ASSERT_EQ(device->datasets.size(), 8u);
    EXPECT_EQ(device->datasets[0]->header->CopyNumber(), 0);
    EXPECT_EQ(device->datasets[4]->header->CopyNumber(), 1);
    for (const auto& node : device->datasets) {
        // Each dataset file is copied into the target's own data directory rather than referenced
        // in the source.
        EXPECT_EQ(QFileInfo(node->filePath).absolutePath(), QFileInfo(target.DataDirectory()).absoluteFilePath());
        EXPECT_TRUE(QFileInfo::exists(node->filePath));
    }
    // The target's index was saved: reopening shows the same datasets.
    Database reopened;
    reopened.OpenDatabase(dir.filePath("target.zvd"));
    // Two rounds of five datasets each give 10.
    EXPECT_EQ(reopened.Tree().DatasetCount(), 10);
}

TEST_F(ImportTest, FromZipExtractsToNewNames)
{
    FillSource();
    // Only the second dataset is selected; ExportZip with false writes just the selection.
    source.AllDatasets()[1]->selected = true;
    const QString zip = dir.filePath("part.zip");
    ExportZip(source, zip, false);
    ImportResult result = ImportFromZip(target, zip);
    ASSERT_TRUE(result.success) << result.errorText.toStdString();
    EXPECT_EQ(result.datasetCount, 1);
    ASSERT_EQ(target.Tree().DatasetCount(), 1);
    EXPECT_EQ(target.AllDatasets()[0]->header->TypeKeyword(), source.AllDatasets()[1]->header->TypeKeyword());

    // The whole database, the user's selection left as it was.
    ExportZip(source, dir.filePath("all.zip"), true);
    EXPECT_FALSE(source.AllDatasets()[0]->selected);
    EXPECT_TRUE(source.AllDatasets()[1]->selected);
    Database fresh;
    fresh.CreateDatabase(dir.filePath("fresh.zvd"));
    result = ImportFromZip(fresh, dir.filePath("all.zip"));
    ASSERT_TRUE(result.success) << result.errorText.toStdString();
    ASSERT_EQ(fresh.Tree().DatasetCount(), 5);
    for (DatasetNode* node : fresh.AllDatasets()) {
        EXPECT_TRUE(node->filePath.startsWith(fresh.DataDirectory()));
        EXPECT_TRUE(QFileInfo::exists(node->filePath));
        // FillSource gave every dataset two sub-datasets, so reading sub 1 proves each extracted
        // file is complete.
        EXPECT_NO_THROW(fresh.ReadSubDataset(*node, 1));
    }
}

TEST_F(ImportTest, EmptySourcesAndTheWorkingModeRule)
{
    // An index saved with no datasets makes the source count as empty.
    source.SaveIndex();
    ImportResult result = ImportFromDatabase(target, dir.filePath("source.zvd"));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.errorText, "The selected database is empty. No datasets are available.");
    // A path with no database behind it must fail with some message.
    result = ImportFromDatabase(target, dir.filePath("nothing.zvd"));
    EXPECT_FALSE(result.success);
    EXPECT_FALSE(result.errorText.isEmpty());
    // ZIP import is allowed in remote mode and refused in configuration mode.
    EXPECT_TRUE(ZipImportAllowed(ModeRemote));
    EXPECT_FALSE(ZipImportAllowed(ModeConfiguration));
    EXPECT_EQ(ZipImportRefusal(), "Dataset import from ZIP files is only allowed in remote mode.");
}

} // namespace
} // namespace zev::test
