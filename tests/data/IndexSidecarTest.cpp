// The index keeps its plain layout while the extensions of its datasets
// (extended display settings and other values) travel in the sidecar file
// beside it, through saving, reopening, Save As, the ZIP form and imports.
#include "DatasetFixtures.h"
#include "SpecDatasetFixture.h"

#include "config/ArchiveError.h"
#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetText.h"
#include "data/DisplaySettings.h"
#include "data/IndexFile.h"
#include "data/IndexSidecar.h"
#include "data/SafeFileWrite.h"
#include "data/ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace zev;
namespace fx = zev::fixture;

namespace {

using fx::AddSpec;

// A zoom, a threshold level and a scale, as the spectrum page keeps them.
void Choose(CDisplaySettings& settings, double xMinimum = 100e6)
{
    // The other three values are the same on every call, so a settings object given Choose with
    // the default xMinimum compares equal to any other; tests pass 1e6, 2e6, 3e6, 5e6 or 7e6 to
    // tell datasets apart by XMinimum alone.
    settings.SetExtended(setting::XMinimum, xMinimum);
    settings.SetExtended(setting::XMaximum, 150500000.5);
    settings.SetExtended(setting::ThresholdLevel, -71.25);
    settings.SetExtended(setting::YScaleRange, 60);
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A failed open records a failure naming the path but lets the test go on; reading the
    // unopened file then yields empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE in a void helper returns from this helper only, not from the test. Truncate
    // matters when shorter bytes replace a longer file, as the cut-short sidecar does.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// Reads the bytes as a reader that knows only the plain index layout does.
::testing::AssertionResult PlainIndex(const QByteArray& bytes, bool zipForm = false)
{
    // Only ArchiveError counts as refusal; the tree read is thrown away, since only whether the
    // plain reader accepts the bytes is asserted. Returning an AssertionResult lets EXPECT_TRUE
    // and ASSERT_FALSE print the refusal text.
    DatabaseTree tree;
    try {
        if (zipForm)
            ReadZipIndex(bytes, tree, IndexLayout::Plain);
        else
            ReadIndex(bytes, tree, IndexLayout::Plain);
    } catch (const ArchiveError& e) {
        return ::testing::AssertionFailure() << "a reader of the plain layout refuses it: " << e.what();
    }
    return ::testing::AssertionSuccess();
}

std::optional<double> XMinimumOf(Database& db, std::size_t row)
{
    const auto nodes = db.AllDatasets();
    // A row past the end gives nullopt, the same result as a dataset that holds no XMinimum.
    if (row >= nodes.size())
        return std::nullopt;
    return nodes[row]->header->Settings().Extended(setting::XMinimum);
}

class IndexSidecarTest : public ::testing::Test {
protected:
    // Every file lives in the fixture's temporary directory, which is removed with the fixture.
    QString Path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    // A database of two SPEC datasets of which the second has extended
    // display settings.
    void MakeSurvey(const QString& index)
    {
        Database db;
        // Both datasets share the serial A-1 and differ only in time; the first is left without
        // extended settings so tests can check that values do not spread to it.
        db.CreateDatabase(index);
        AddSpec(db, "A-1", "10:00:00");
        Choose(AddSpec(db, "A-1", "11:00:00").header->Settings());
        // The save writes survey.zvx beside the index because the second dataset has extended
        // values.
        db.SaveIndex();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(IndexSidecarTest, ExtendedSettingsSurviveASaveAndTheIndexKeepsThePlainLayout)
{
    const QString index = Path("survey.zvd");
    MakeSurvey(index);
    // The index must stay readable by a reader that knows only the plain layout, while its
    // extensions sit in the sidecar.
    EXPECT_TRUE(PlainIndex(FileBytes(index)));

    Database back;
    back.OpenDatabase(index);
    ASSERT_EQ(back.AllDatasets().size(), 2u);
    EXPECT_FALSE(back.AllDatasets()[0]->header->Settings().HasExtended());
    CDisplaySettings expected;
    Choose(expected);
    EXPECT_TRUE(back.AllDatasets()[1]->header->Settings().IsEqual(expected));
    // XMaximum is checked on its own because its value, 150500000.5, has a fraction that must
    // survive the trip through the sidecar.
    EXPECT_EQ(back.AllDatasets()[1]->header->Settings().Extended(setting::XMaximum), std::optional<double>(150500000.5));
}

TEST_F(IndexSidecarTest, AnIndexWithSchemaTwoSettingsOpensAndIsConvertedOnTheNextSave)
{
    // The form this program wrote before the sidecar.
    const QString index = Path("earlier.zvd");
    WriteFile(index, fx::SettingsIndex(2));
    // Asserting that a plain reader refuses the earlier form makes the success after the save
    // prove that the save converted the layout.
    ASSERT_FALSE(PlainIndex(fx::SettingsIndex(2)));

    Database db;
    db.OpenDatabase(index);
    ASSERT_EQ(db.AllDatasets().size(), 2u);
    EXPECT_EQ(XMinimumOf(db, 1), std::optional<double>(100e6));
    db.SaveIndex();
    EXPECT_TRUE(PlainIndex(FileBytes(index)));

    Database back;
    back.OpenDatabase(index);
    const CDisplaySettings& settings = back.AllDatasets()[1]->header->Settings();
    // FIntMin, ObservationLength and YScaleRef are not set by Choose; they come from the
    // schema-two index and must survive its conversion into the sidecar.
    EXPECT_EQ(settings.Extended(setting::FIntMin), std::optional<double>(99.95e6));
    EXPECT_EQ(settings.Extended(setting::ObservationLength), std::optional<double>(5));
    EXPECT_EQ(settings.Extended(setting::YScaleRef), std::optional<double>(-20.5));
    EXPECT_FALSE(back.AllDatasets()[0]->header->Settings().HasExtended());
}

TEST_F(IndexSidecarTest, AZipExportCarriesTheExtensionsAndItsIndexKeepsThePlainLayout)
{
    const QString index = Path("survey.zvd");
    MakeSurvey(index);
    Database source;
    source.OpenDatabase(index);
    // Only selected datasets go into the ZIP, so both are selected first.
    source.SelectAll(true);
    const QString zipPath = Path("survey.zip");
    ASSERT_TRUE(source.WriteZip(zipPath));

    ZipReader zip(zipPath);
    // The entry is read with a limit of 1 << 20 bytes (1 MiB); true makes PlainIndex use the ZIP
    // reader.
    EXPECT_TRUE(PlainIndex(zip.ReadEntry(QStringLiteral("Index.zvd"), 1 << 20), true));

    // Imported into another database, the datasets keep their settings there.
    auto fromZip = Database::ReadZip(zipPath);
    ASSERT_EQ(fromZip->AllDatasets().size(), 2u);
    EXPECT_EQ(XMinimumOf(*fromZip, 1), std::optional<double>(100e6));
    Database target;
    target.CreateDatabase(Path("target.zvd"));
    // The target already holds an A-1 dataset at 11:00:00 without settings. The expectations below
    // show that the 100e6 value lands on the imported copy at row 2 and not on this same-named
    // dataset at row 1, so values are matched with the copy number.
    AddSpec(target, "A-1", "11:00:00"); // the imported twin becomes copy 1
    fromZip->SelectAll(true);
    fromZip->CopyDatasetsTo(target);
    target.SaveIndex();
    EXPECT_TRUE(PlainIndex(FileBytes(Path("target.zvd"))));
    Database back;
    back.OpenDatabase(Path("target.zvd"));
    ASSERT_EQ(back.AllDatasets().size(), 3u);
    EXPECT_EQ(XMinimumOf(back, 0), std::nullopt);
    EXPECT_EQ(XMinimumOf(back, 1), std::nullopt);
    EXPECT_EQ(XMinimumOf(back, 2), std::optional<double>(100e6));
}

TEST_F(IndexSidecarTest, SaveAsCarriesTheExtensions)
{
    const QString index = Path("survey.zvd");
    MakeSurvey(index);
    Database db;
    db.OpenDatabase(index);
    // Save As from an opened database must write the sidecar under the new name, moved.zvx.
    db.SaveAs(Path("moved.zvd"));
    EXPECT_TRUE(PlainIndex(FileBytes(Path("moved.zvd"))));
    Database back;
    back.OpenDatabase(Path("moved.zvd"));
    EXPECT_EQ(XMinimumOf(back, 1), std::optional<double>(100e6));

    // A temporary database takes its settings along when it is first saved.
    Database temporary;
    // This database was never created on disk; 5e6 keeps its value apart from the survey's 100e6.
    Choose(AddSpec(temporary, "B-2", "09:00:00").header->Settings(), 5e6);
    temporary.SaveAs(Path("kept.zvd"));
    EXPECT_TRUE(PlainIndex(FileBytes(Path("kept.zvd"))));
    Database kept;
    kept.OpenDatabase(Path("kept.zvd"));
    EXPECT_EQ(XMinimumOf(kept, 0), std::optional<double>(5e6));
}

// ---- behaviour of the sidecar itself

TEST_F(IndexSidecarTest, TheSidecarIsNamedAfterTheIndex)
{
    // The final ".zvd" is replaced by ".zvx", and any other name, even one already ending in
    // ".zvx", gets ".zvx" appended; a dot in a directory name is not taken as a suffix.
    EXPECT_EQ(SidecarPathOf(QStringLiteral("/d/survey.zvd")), QStringLiteral("/d/survey.zvx"));
    EXPECT_EQ(SidecarPathOf(QStringLiteral("/d/my.survey.zvd")), QStringLiteral("/d/my.survey.zvx"));
    EXPECT_EQ(SidecarPathOf(QStringLiteral("/d.x/survey")), QStringLiteral("/d.x/survey.zvx"));
    EXPECT_EQ(SidecarPathOf(QStringLiteral("/d/odd.zvx")), QStringLiteral("/d/odd.zvx.zvx"));
    EXPECT_EQ(SidecarPathOf(QStringLiteral("Index.zvd")), QStringLiteral("Index.zvx"));

    const QString index = Path("survey.zvd");
    MakeSurvey(index);
    EXPECT_TRUE(QFileInfo::exists(Path("survey.zvx")));
    // Settings cleared stay cleared; the file goes once no index on disk
    // needs it any more.
    {
        Database db;
        db.OpenDatabase(index);
        // The first save after clearing leaves the file in place; only the next save, once no
        // index on disk refers to values in it, removes it.
        db.AllDatasets()[1]->header->Settings().ResetToDefaults();
        db.SaveIndex();
    }
    Database db;
    db.OpenDatabase(index);
    EXPECT_EQ(XMinimumOf(db, 1), std::nullopt);
    db.SaveIndex();
    EXPECT_FALSE(QFileInfo::exists(Path("survey.zvx")));
    // A new database does not take over a sidecar left under its name.
    MakeSurvey(Path("second.zvd"));
    // A sidecar already lying under the new database's name is removed by CreateDatabase, so the
    // new database starts without values.
    ASSERT_TRUE(QFile::copy(Path("second.zvx"), Path("fresh.zvx")));
    Database fresh;
    fresh.CreateDatabase(Path("fresh.zvd"));
    EXPECT_FALSE(QFileInfo::exists(Path("fresh.zvx")));
}

TEST_F(IndexSidecarTest, ADamagedSidecarOpensTheDatabaseWithDefaultsAndAMessage)
{
    const QString index = Path("survey.zvd");
    const QString sidecar = Path("survey.zvx");
    MakeSurvey(index);
    const QByteArray good = FileBytes(sidecar);
    const QByteArray goodIndex = FileBytes(index);
    QByteArray textValue = good;
    // Writing the text "100000000" as a bare number works only because the sidecar stores 100e6 as
    // a JSON string; ASSERT_NE checks that the replacement really happened.
    textValue.replace("\"100000000\"", "100000000");
    ASSERT_NE(textValue, good);
    QByteArray noCopy = good;
    noCopy.replace("\"copy\"", "\"kopie\"");
    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"no JSON", QByteArray("\x00\xFF garbage", 10)},
        {"cut short", good.left(good.size() / 2)},
        {"another document", QByteArray(R"({"format": "something else", "version": 1, "generations": []})")},
        {"a value that is no text", textValue},
        {"a dataset without its copy number", noCopy},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        // Each case restores the good index and clears the set-aside copy, since the save at the
        // end of the previous case rewrote both.
        WriteFile(index, goodIndex);
        WriteFile(sidecar, c.bytes);
        QFile::remove(DamagedSidecarPathOf(sidecar));
        Database db;
        ASSERT_NO_THROW(db.OpenDatabase(index));
        ASSERT_EQ(db.AllDatasets().size(), 2u);
        EXPECT_EQ(XMinimumOf(db, 1), std::nullopt);
        // The message names the sidecar's path and is the text of a ReadExtensions exception,
        // while the datasets themselves still open.
        EXPECT_EQ(db.ExtensionsMessage(), CDatasetArchiveException(dbmsg::ReadExtensions, sidecar).Text());
        EXPECT_TRUE(db.ExtensionsMessage().startsWith(QStringLiteral("Unable to read the extensions file")));

        // The next save sets the damaged file aside instead of losing it.
        Choose(db.AllDatasets()[0]->header->Settings(), 1e6);
        db.SaveIndex();
        // The damaged bytes reappear unchanged at DamagedSidecarPathOf, and the new sidecar reads
        // without a message.
        EXPECT_EQ(FileBytes(DamagedSidecarPathOf(sidecar)), c.bytes);
        EXPECT_TRUE(PlainIndex(FileBytes(index)));
        Database back;
        back.OpenDatabase(index);
        EXPECT_TRUE(back.ExtensionsMessage().isEmpty());
        EXPECT_EQ(XMinimumOf(back, 0), std::optional<double>(1e6));
    }

    // A missing sidecar is no damage.
    QFile::remove(sidecar);
    // A missing sidecar leaves the message empty and the datasets without values.
    Database db;
    db.OpenDatabase(index);
    EXPECT_TRUE(db.ExtensionsMessage().isEmpty());
    EXPECT_EQ(XMinimumOf(db, 0), std::nullopt);
}

TEST_F(IndexSidecarTest, ValuesFollowTheirDatasetsThroughDeletesAndIndexesSavedWithoutTheSidecar)
{
    const QString index = Path("survey.zvd");
    {
        Database db;
        db.CreateDatabase(index);
        Choose(AddSpec(db, "A-1", "10:00:00").header->Settings(), 1e6);
        Choose(AddSpec(db, "A-1", "11:00:00").header->Settings(), 2e6);
        Choose(AddSpec(db, "B-2", "11:00:00").header->Settings(), 3e6);
        db.SaveIndex();
        db.AllDatasets()[0]->selected = true;
        // Deleting the selected first dataset rewrites the sidecar, as the count of two read back
        // from the file shows.
        ASSERT_TRUE(db.DeleteDatasets());
    }
    const auto stored = ReadSidecar(FileBytes(Path("survey.zvx")));
    ASSERT_TRUE(stored.has_value());
    // front() is the first generation held in the sidecar.
    EXPECT_EQ(stored->front().datasets.size(), 2u) << "the deleted dataset's values are dropped";
    Database db;
    db.OpenDatabase(index);
    ASSERT_EQ(db.AllDatasets().size(), 2u);
    // After the delete the rows shift up, and each value stays with its dataset: 2e6 and 3e6.
    EXPECT_EQ(XMinimumOf(db, 0), std::optional<double>(2e6));
    EXPECT_EQ(XMinimumOf(db, 1), std::optional<double>(3e6));

    // A program that knows no sidecar puts a dataset in front and saves the
    // index alone: the values still find their datasets.
    DatabaseTree tree;
    ReadIndex(FileBytes(index), tree, IndexLayout::Plain);
    // The inserted header duplicates the first dataset (A-1, 11:00:00) except for copy number 1,
    // so a lookup by position, or one that ignores the copy number, would give it 2e6.
    auto node = std::make_unique<DatasetNode>();
    node->header = std::make_unique<CDatasetHeader>(*tree.Devices()[0]->datasets[0]->header);
    node->header->SetCopyNumber(1);
    auto& datasets = tree.Devices()[0]->datasets;
    datasets.insert(datasets.begin(), std::move(node));
    // Only the index is written; the sidecar still describes the index as it was before.
    WriteFile(index, WriteIndex(tree));
    Database back;
    back.OpenDatabase(index);
    ASSERT_EQ(back.AllDatasets().size(), 3u);
    EXPECT_EQ(XMinimumOf(back, 0), std::nullopt);
    EXPECT_EQ(XMinimumOf(back, 1), std::optional<double>(2e6));
    EXPECT_EQ(XMinimumOf(back, 2), std::optional<double>(3e6));
}

TEST_F(IndexSidecarTest, ARebuildKeepsTheValuesOfTheDatasetsStillPresent)
{
    const QString index = Path("survey.zvd");
    MakeSurvey(index);
    {
        Database db;
        db.OpenDatabase(index);
        // A rebuild from the dataset files must not lose the values of datasets that are still
        // present.
        db.RebuildIndex();
        EXPECT_EQ(XMinimumOf(db, 1), std::optional<double>(100e6));
    }
    // With the index gone, the sidecar still knows the datasets; the one
    // whose file is gone loses its values with the next save.
    QFile::remove(index);
    Database db;
    // With no index on disk the rebuild finds the datasets from their files and the values from
    // the sidecar alone; it also writes the index.
    db.RebuildIndexAt(index);
    ASSERT_EQ(db.AllDatasets().size(), 2u);
    EXPECT_EQ(XMinimumOf(db, 0), std::nullopt);
    EXPECT_EQ(XMinimumOf(db, 1), std::optional<double>(100e6));
    EXPECT_TRUE(PlainIndex(FileBytes(index)));
    // Once the dataset file of row 1 is gone, a rebuild and a save leave the first generation with
    // no dataset entries.
    ASSERT_TRUE(QFile::remove(db.AllDatasets()[1]->filePath));
    db.RebuildIndex();
    db.SaveIndex();
    const auto stored = ReadSidecar(FileBytes(Path("survey.zvx")));
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->front().datasets.empty());
}

TEST_F(IndexSidecarTest, OtherValuesAndValuesOfSubDatasetsRoundTripAndUnknownOnesAreKept)
{
    const QString index = Path("survey.zvd");
    {
        Database db;
        db.CreateDatabase(index);
        DatasetNode& node = AddSpec(db, "A-1", "10:00:00");
        node.header->Extensions().SetValue(QStringLiteral("position"), QStringLiteral("48.137,11.575"));
        // Sub-values are set for sub-dataset 0, which exists, and for sub-dataset 3, which does
        // not.
        node.header->Extensions().SetSubValue(0, QStringLiteral("position"), QStringLiteral("48.1,11.5"));
        node.header->Extensions().SetSubValue(3, QStringLiteral("position"), QStringLiteral("no such sub"));
        db.SaveIndex();
    }
    // Keys of a newer program, beside ours.
    QByteArray bytes = FileBytes(Path("survey.zvx"));
    // The replacement relies on the exact spacing the sidecar writer uses after a key; it adds two
    // unknown keys.
    bytes.replace("\"position\": \"48.137,11.575\"",
                  "\"position\": \"48.137,11.575\", \"display.4711\": \"7\", \"later.feature\": \"x\"");
    WriteFile(Path("survey.zvx"), bytes);
    {
        Database db;
        db.OpenDatabase(index);
        const DatasetExtensions& values = db.AllDatasets()[0]->header->Extensions();
        EXPECT_EQ(values.Value(QStringLiteral("position")), QStringLiteral("48.137,11.575"));
        EXPECT_EQ(values.SubValue(0, QStringLiteral("position")), QStringLiteral("48.1,11.5"));
        // The value stored for the missing sub-dataset 3 reads back as an empty string.
        EXPECT_EQ(values.SubValue(3, QStringLiteral("position")), QString()) << "sub-dataset 3 does not exist";
        EXPECT_EQ(values.Value(QStringLiteral("later.feature")), QStringLiteral("x"));
        db.SaveIndex();
    }
    Database db;
    db.OpenDatabase(index);
    const DatasetExtensions& values = db.AllDatasets()[0]->header->Extensions();
    // Unknown keys survive a save, and "display.4711" does not turn into an extended display
    // setting.
    EXPECT_EQ(values.Value(QStringLiteral("display.4711")), QStringLiteral("7"));
    EXPECT_EQ(values.Value(QStringLiteral("later.feature")), QStringLiteral("x"));
    EXPECT_FALSE(db.AllDatasets()[0]->header->Settings().HasExtended());
}

namespace {

// Saves a change of the survey in a child process killed half way through
// the n-th file replacement of the save (1 the sidecar, 2 the index).
void SaveKilledAt(const QString& index, int replacement)
{
    // The save runs in a forked child so that the SIGKILL ends only the child and the test process
    // stays alive.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Database db;
        db.OpenDatabase(index);
        Choose(db.AllDatasets()[1]->header->Settings(), 7e6);
        // Changing a value and adding a dataset make both the new sidecar and the new index differ
        // from the old ones.
        AddSpec(db, "NEW", "12:00:00");
        int count = 0;
        // The hook runs at each file replacement during the save; the count picks which one kills
        // the process.
        SetReplaceInterruptionForTesting([&count, replacement] {
            if (++count == replacement)
                raise(SIGKILL);
        });
        db.SaveIndex();
        // _exit keeps the child from returning into the test framework should it ever get here.
        _exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WIFSIGNALED confirms that the child was killed and did not exit normally.
    ASSERT_TRUE(WIFSIGNALED(status));
}

} // namespace

TEST_F(IndexSidecarTest, AKilledSaveLeavesTheOldOrTheNewPair)
{
    const QString index = Path("survey.zvd");
    MakeSurvey(index);
    // Whichever replacement is interrupted, the reopened pair is the old one: no message, two
    // datasets and the old 100e6.
    for (int replacement : {1, 2}) {
        SCOPED_TRACE(replacement);
        SaveKilledAt(index, replacement);
        Database db;
        db.OpenDatabase(index);
        EXPECT_TRUE(db.ExtensionsMessage().isEmpty());
        ASSERT_EQ(db.AllDatasets().size(), 2u);
        EXPECT_EQ(XMinimumOf(db, 1), std::optional<double>(100e6));
    }
    // Uninterrupted, the new pair replaces the old one.
    {
        Database db;
        db.OpenDatabase(index);
        Choose(db.AllDatasets()[1]->header->Settings(), 7e6);
        // Without the hook the save completes and the new value 7e6 is read back.
        db.SaveIndex();
    }
    Database db;
    db.OpenDatabase(index);
    EXPECT_EQ(XMinimumOf(db, 1), std::optional<double>(7e6));
}

TEST_F(IndexSidecarTest, ADamagedSidecarInAZipCostsTheExtensionsOnly)
{
    const QString index = Path("survey.zvd");
    MakeSurvey(index);
    Database source;
    source.OpenDatabase(index);
    source.SelectAll(true);
    ASSERT_TRUE(source.WriteZip(Path("good.zip")));
    ZipReader good(Path("good.zip"));
    const QString damagedZip = Path("damaged.zip");
    {
        ZipWriter zip(damagedZip);
        for (const QString& entry : good.EntryNames()) {
            const QByteArray bytes = good.ReadEntry(entry, 1 << 20);
            // Only the sidecar entry is damaged, cut short by its last 9 bytes; every other entry
            // is copied as it is.
            zip.AddBytes(entry == QLatin1String("Index.zvx") ? bytes.left(bytes.size() - 9) : bytes, entry);
        }
        zip.Close();
    }
    // The good ZIP really contains the sidecar, so the damage above was applied.
    ASSERT_TRUE(good.Contains(QStringLiteral("Index.zvx")));
    auto database = Database::ReadZip(damagedZip);
    ASSERT_EQ(database->AllDatasets().size(), 2u);
    EXPECT_EQ(XMinimumOf(*database, 1), std::nullopt);
    EXPECT_EQ(database->ExtensionsMessage(),
              CDatasetArchiveException(dbmsg::ReadExtensions, QStringLiteral("Index.zvx")).Text());
    // The measurement data stays readable; only the extensions are lost.
    EXPECT_NE(database->ReadSubDataset(*database->AllDatasets()[1], 0), nullptr);
}

TEST_F(IndexSidecarTest, EveryCopyNumberAnIndexCanHoldReadsBack)
{
    // An index of another program may hold a dataset whose copy number was
    // never assigned (-1); its values must not make the sidecar unreadable.
    for (std::int32_t copy : {-1, 0, 7, 2147483647}) {
        SCOPED_TRACE(copy);
        DatabaseTree tree;
        auto node = std::make_unique<DatasetNode>();
        node->header = std::make_unique<CDatasetHeader>();
        ASSERT_TRUE(ParseHeaderLine(*node->header, QStringLiteral("SPEC,MAN,12.03.07,10:20:30"), false));
        node->header->SetCopyNumber(copy);
        Choose(node->header->Settings());
        tree.FindOrAddDevice(QStringLiteral("A-1")).datasets.push_back(std::move(node));
        const QByteArray index = WriteIndex(tree);
        // The extensions gathered for these index bytes go through the sidecar writer and reader
        // in memory, with no database involved.
        const auto read = ReadSidecar(WriteSidecar({CollectExtensions(tree, index)}));
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->size(), 1u);
        // The generation read back is tied to the index through its digest, and its dataset key
        // keeps the copy number unchanged.
        EXPECT_EQ(read->front().indexDigest, IndexDigest(index));
        ASSERT_EQ(read->front().datasets.size(), 1u);
        EXPECT_EQ(read->front().datasets.begin()->first.copy, copy);
    }
}
