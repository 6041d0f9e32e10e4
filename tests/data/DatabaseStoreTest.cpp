/*
 * Exercises the store behind Database: an index file, its "(Data)" directory beside it, and one
 * file per dataset whose name joins title, serial number, type, store mode, date-time digits and
 * copy number. MakeReading builds a header and a parsed body from fixture text, Add hands them to
 * AddDataset, and MessageOf turns a thrown CDatasetArchiveException into its message number for
 * comparison with dbmsg values. Further tests rebuild the index from the data directory alone,
 * delete selected datasets, move a database with SaveAs, copy between databases, and kill a save
 * in a child process to check that the index on disk is still the old one, byte for byte.
 */
#include "CaughtError.h"
#include "DatasetFixtures.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetFileName.h"
#include "data/DatasetLabels.h"
#include "data/DatasetText.h"
#include "data/DatasetTypes.h"
#include "data/ListData.h"
#include "data/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace zev;
namespace fx = zev::fixture;

namespace {

// A dataset as the read-out would add it: the list entry and a body.
struct Reading {
    // Owned by the reading until Add moves it into the database; the content is only lent to
    // AddDataset by reference and is destroyed when the reading goes out of scope.
    std::unique_ptr<CDatasetHeader> header;
    std::unique_ptr<CDatasetData> content;
};

// The body and the header line are built from the same type, mode, date, time and comment, so the
// header describes exactly the content that is stored.
Reading MakeReading(int type, const char* mode, const char* date, const char* time, const char* comment = "c")
{
    QStringList data;
    // Spec and List get their own data rows; every other type, fx::Val among them, falls to the
    // default row.
    switch (type) {
    case fx::Spec:
        data = QStringLiteral("2,AV,OK,50,3,1,2,3").split(QLatin1Char(','));
        break;
    case fx::List:
        data = QStringLiteral("0.5,3,1,OK,OK,OK,2,OK,OK,OK,3,AV,OV,LOW").split(QLatin1Char(','));
        break;
    default:
        data = QStringLiteral("4,OK,OK,7.5,LOW,1,0,1,AV,OK,OK").split(QLatin1Char(','));
        break;
    }
    QString body = fx::Body(type, 3, data);
    // These replacements only take effect if fx::Body writes the literal default date-time and
    // "C_ALL"; otherwise the body keeps the fixture values and disagrees with the header.
    body.replace(QStringLiteral("12.03.07,10:20:30"), QLatin1String(date) + QLatin1Char(',') + QLatin1String(time));
    body.replace(QStringLiteral("C_ALL"), QLatin1String(mode));
    Reading reading;
    const QString c = QLatin1String(comment);
    // The comment is passed by pointer to a local that lives until the function returns.
    reading.content = ParseDatasetBody(body, 3, &c);
    // EXPECT rather than ASSERT because the function returns a value; a null content would still
    // crash later, where Add dereferences it.
    EXPECT_NE(reading.content, nullptr);
    reading.header = std::make_unique<CDatasetHeader>();
    // Comma-separated header line in the same field order as the body: keyword, store mode, date,
    // time, then the comment, e.g. "1,SPEC,MAN,12.03.07,10:20:30,c".
    const QString line = QStringLiteral("1,%1,%2,%3,%4,%5")
                             .arg(QLatin1String(fx::Keyword(type)), QLatin1String(mode), QLatin1String(date),
                                  QLatin1String(time), c);
    EXPECT_TRUE(ParseHeaderLine(*reading.header, line, true));
    return reading;
}

// With the default mode and date-time, two Adds with the same serial and type describe the same
// dataset and differ only in the copy number the database assigns.
DatasetNode& Add(Database& db, const char* serial, int type, const char* mode = "MAN",
                 const char* date = "12.03.07", const char* time = "10:20:30", const char* comment = "c")
{
    Reading reading = MakeReading(type, mode, date, time, comment);
    return db.AddDataset(QLatin1String(serial), std::move(reading.header), *reading.content);
}

// The tests compare the result with a dbmsg number, or check has_value() to see that the action
// threw at all.
std::optional<int> MessageOf(const std::function<void()>& action)
{
    return test::CaughtError<CDatasetArchiveException>(action, &CDatasetArchiveException::MessageNumber);
}

// Each test gets a fresh temporary directory, removed with the fixture, so file names never
// collide between tests.
class DatabaseStoreTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(DatabaseStoreTest, CreatesAnEmptyDatabaseWithItsDataDirectory)
{
    Database db;
    // The data directory takes its name from the index: "survey.zvd" gives "survey (Data)" in the
    // same folder.
    db.CreateDatabase(Path(QStringLiteral("survey.zvd")));
    EXPECT_TRUE(db.IsPersistent());
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("survey (Data)"))).isDir());
    Database again;
    // Opening works straight after creation without SaveIndex, so creation must already leave a
    // readable empty index.
    again.OpenDatabase(Path(QStringLiteral("survey.zvd")));
    EXPECT_TRUE(again.Tree().Empty());
    // An existing data directory is accepted.
    Database third;
    EXPECT_NO_THROW(third.CreateDatabase(Path(QStringLiteral("survey.zvd"))));
}

// Same serial, type, mode and date-time counts up the copy number; one second later is a different
// dataset and starts again at 0.
TEST_F(DatabaseStoreTest, TwoReadingsOfOneDatasetGetCopyNumbersZeroAndOne)
{
    Database db;
    db.CreateDatabase(Path(QStringLiteral("survey.zvd")));
    DatasetNode& first = Add(db, "A-1", fx::Spec);
    DatasetNode& second = Add(db, "A-1", fx::Spec);
    DatasetNode& other = Add(db, "A-1", fx::Spec, "MAN", "12.03.07", "10:20:31");
    EXPECT_EQ(first.header->CopyNumber(), 0);
    EXPECT_EQ(second.header->CopyNumber(), 1);
    EXPECT_EQ(other.header->CopyNumber(), 0);
    // The date and time become twelve digits, two each for day, month, year, hour, minute and
    // second, followed by the copy number.
    EXPECT_EQ(QFileInfo(first.filePath).fileName(), QStringLiteral("survey_A-1_SPEC_MAN_120307102030_0.dat"));
    EXPECT_EQ(QFileInfo(second.filePath).fileName(), QStringLiteral("survey_A-1_SPEC_MAN_120307102030_1.dat"));
    EXPECT_EQ(QFileInfo(first.filePath).path(), Path(QStringLiteral("survey (Data)")));
    db.SaveIndex();

    Database reopened;
    reopened.OpenDatabase(Path(QStringLiteral("survey.zvd")));
    ASSERT_EQ(reopened.AllDatasets().size(), 3u);
    // The reopened index keeps insertion order, so the second reading is still at position 1.
    DatasetNode& node = *reopened.AllDatasets()[1];
    EXPECT_EQ(node.filePath, second.filePath);
    auto content = reopened.ReadSubDataset(node, 0);
    EXPECT_EQ(content->Comment(), QStringLiteral("c"));
    // The three readings have identical bodies, so their files are the same size and the total is
    // three times one of them.
    EXPECT_EQ(reopened.ContentSize(), 3 * QFileInfo(first.filePath).size());
}

// Both titles and store modes may contain "_", so names are taken apart from the right: extension,
// copy number, twelve date digits, a known store mode of one or two parts, a known type, then the
// serial number, with the rest as the title.
TEST_F(DatabaseStoreTest, DatasetFileNamesAreReadFromTheRight)
{
    Reading reading = MakeReading(fx::Spec, "C_ALL", "12.03.07", "10:20:30");
    reading.header->SetCopyNumber(4);
    const QString name = DatasetFileName(QStringLiteral("survey"), QStringLiteral("A-1"), *reading.header);
    EXPECT_EQ(name, QStringLiteral("survey_A-1_SPEC_C_ALL_120307102030_4.dat"));
    // "C_ALL" itself splits in two, so the stem has 7 parts rather than 6.
    EXPECT_EQ(name.chopped(4).split(QLatin1Char('_')).size(), 7);

    // Without a known title the serial number is the single part before the type, so
    // "my_survey_A_1_..." reads as title "my_survey_A" and serial "1"; a serial in the position of
    // "MAN" is still read as a serial.
    const struct {
        const char* name;
        bool ok;
        const char* title;
        const char* serial;
        const char* mode;
    } cases[] = {
        {"survey_A-1_SPEC_C_ALL_120307102030_4.dat", true, "survey", "A-1", "C_ALL"},
        {"survey_A-1_TAB_MAN_010100000000_0.dat", true, "survey", "A-1", "MAN"},
        {"my_big_survey_A-1_VAL_AUTO_N_311299235959_12.dat", true, "my_big_survey", "A-1", "AUTO_N"},
        {"x_MAN_SPEC_C_FIRST_120307102030_0.dat", true, "x", "MAN", "C_FIRST"},
        {"_A-1_SPEC_MAN_120307102030_0.dat", true, "", "A-1", "MAN"},
        {"my_survey_A_1_SPEC_MAN_120307102030_0.dat", true, "my_survey_A", "1", "MAN"}, // title unknown
        {"A-1_SPEC_MAN_120307102030_0.dat", false, "", "", ""},          // no title part
        {"survey_A-1_SPEC_WHAT_120307102030_0.dat", false, "", "", ""},  // unknown store mode
        {"survey_A-1_XYZ_MAN_120307102030_0.dat", false, "", "", ""},    // unknown type
        {"survey_A-1_SPEC_MAN_12030710203_0.dat", false, "", "", ""},    // 11 digits
        {"survey_A-1_SPEC_MAN_320307102030_0.dat", false, "", "", ""},   // day 32
        {"survey_A-1_SPEC_MAN_121307102030_0.dat", false, "", "", ""},   // month 13
        {"survey_A-1_SPEC_MAN_120307242030_0.dat", false, "", "", ""},   // hour 24
        {"survey_A-1_SPEC_MAN_120307102030_-1.dat", false, "", "", ""},  // negative copy
        {"survey_A-1_SPEC_MAN_120307102030_0.txt", false, "", "", ""},
    };
    // A failed parse returns no value and its table fields are not checked.
    for (const auto& c : cases) {
        const auto parts = ParseDatasetFileName(QLatin1String(c.name));
        ASSERT_EQ(parts.has_value(), c.ok) << c.name;
        if (!c.ok)
            continue;
        EXPECT_EQ(parts->title, QLatin1String(c.title)) << c.name;
        EXPECT_EQ(parts->serialNumber, QLatin1String(c.serial)) << c.name;
        EXPECT_EQ(parts->storeMode, QLatin1String(c.mode)) << c.name;
    }
    // Given the title, everything between it and the type is the serial number, here "A_1".
    const auto known = ParseDatasetFileName(QStringLiteral("my_survey_A_1_SPEC_MAN_120307102030_0.dat"),
                                            QStringLiteral("my_survey"));
    ASSERT_TRUE(known.has_value());
    EXPECT_EQ(known->serialNumber, QStringLiteral("A_1"));
    // "010203040506" splits into pairs: date 01.02.03, time 04:05:06; the trailing 7 is the copy
    // number.
    const auto parts = ParseDatasetFileName(QStringLiteral("s_A_UTAB_MAN_010203040506_7.dat"));
    ASSERT_TRUE(parts.has_value());
    EXPECT_EQ(parts->date, QStringLiteral("01.02.03"));
    EXPECT_EQ(parts->time, QStringLiteral("04:05:06"));
    EXPECT_EQ(parts->copyNumber, 7);
    // The directory is kept and the ".zvd" suffix becomes " (Data)".
    EXPECT_EQ(DataDirectoryOf(QStringLiteral("/d/survey.zvd")), QStringLiteral("/d/survey (Data)"));
}

// Sub-datasets sit one after another in the dataset's file and can be read in any order by index.
TEST_F(DatabaseStoreTest, SubDatasetsAreAppendedAndReadOneAtATime)
{
    Database db;
    db.CreateDatabase(Path(QStringLiteral("s.zvd")));
    DatasetNode& node = Add(db, "A", fx::Val, "C_ALL", "01.01.08", "00:00:00", "first");
    Reading second = MakeReading(fx::Val, "C_ALL", "01.01.08", "00:00:05", "second");
    db.AppendSubDataset(node, *second.content);
    EXPECT_EQ(db.ReadSubDataset(node, 1)->Comment(), QStringLiteral("second"));
    EXPECT_EQ(db.ReadSubDataset(node, 0)->Comment(), QStringLiteral("first"));
    // Only two sub-datasets exist, so index 2 fails with ReadDataset, whereas a missing file fails
    // earlier with OpenDataset.
    EXPECT_EQ(MessageOf([&] { db.ReadSubDataset(node, 2); }), dbmsg::ReadDataset);
    QFile::remove(node.filePath);
    EXPECT_EQ(MessageOf([&] { db.ReadSubDataset(node, 0); }), dbmsg::OpenDataset);
}

TEST_F(DatabaseStoreTest, RebuildReadsTheDataDirectory)
{
    const QString index = Path(QStringLiteral("my_survey.zvd"));
    Database db;
    db.CreateDatabase(index);
    // Same identity twice, so the rebuild must find copies 0 and 1 and keep their separate
    // comments.
    Add(db, "A_1", fx::Spec, "C_ALL", "12.03.07", "10:20:30", "spec");
    Add(db, "A_1", fx::Spec, "C_ALL", "12.03.07", "10:20:30", "spec copy");
    DatasetNode& list = Add(db, "B", fx::List, "AUTO_N", "01.02.08", "11:00:00", "list");
    Reading more = MakeReading(fx::List, "AUTO_N", "01.02.08", "11:00:07");
    db.AppendSubDataset(list, *more.content);
    db.SaveIndex();
    // Half a content object at the end is no sub-dataset.
    {
        // Twenty bytes appended after two whole sub-datasets are too few for a third, and the
        // rebuild must still report exactly two.
        QFile file(list.filePath);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(QByteArray(20, '\x03'));
    }
    // With the index gone, the rebuild has only the file names and file contents to go on.
    QFile::remove(index);

    Database rebuilt;
    // Creating over the existing data directory is accepted, as the first test shows, and keeps
    // the files in it.
    rebuilt.CreateDatabase(index);
    rebuilt.RebuildIndex();
    // Title and serial number both contain "_": the known title separates them.
    const auto nodes = rebuilt.AllDatasets();
    ASSERT_EQ(nodes.size(), 3u);
    const DatasetNode* listNode = nullptr;
    for (const DatasetNode* node : nodes) {
        // The list node is found by type because the rebuild's dataset order is not asserted here.
        if (node->header->Type() == TypeList)
            listNode = node;
    }
    ASSERT_NE(listNode, nullptr);
    EXPECT_EQ(listNode->header->SubCount(), 2);
    EXPECT_EQ(listNode->header->RecordCount(), 3);
    EXPECT_EQ(listNode->header->Comment(), QStringLiteral("list"));
    EXPECT_EQ(listNode->header->StoreModeKeyword(), QStringLiteral("AUTO_N"));
    // The second sub-dataset's time comes from its content; the file name carries only the first
    // one's.
    EXPECT_EQ(listNode->header->SubDateTimeAt(1).value, MakeDatasetDateTime(QDate(2008, 2, 1), QTime(11, 0, 7)));
    EXPECT_EQ(rebuilt.Tree().Devices().size(), 2u);
    const DeviceNode* specDevice = rebuilt.Tree().FindDevice(QStringLiteral("A_1"));
    ASSERT_NE(specDevice, nullptr);
    ASSERT_EQ(specDevice->datasets.size(), 2u);
    EXPECT_EQ(specDevice->datasets[0]->header->CopyNumber(), 0);
    EXPECT_EQ(specDevice->datasets[1]->header->CopyNumber(), 1);
    EXPECT_EQ(specDevice->datasets[1]->header->Comment(), QStringLiteral("spec copy"));
    // Saving and reopening the rebuilt index checks that each path it records leads to a readable
    // file.
    rebuilt.SaveIndex();
    Database reopened;
    reopened.OpenDatabase(index);
    for (DatasetNode* node : reopened.AllDatasets())
        EXPECT_NO_THROW(reopened.ReadSubDataset(*node, 0));
}

TEST_F(DatabaseStoreTest, RebuildPlacesCopiesInOrderAndStopsAtABadFile)
{
    const QString index = Path(QStringLiteral("s.zvd"));
    Database db;
    db.CreateDatabase(index);
    Add(db, "A", fx::Spec);
    Add(db, "A", fx::Spec);
    Add(db, "A", fx::Spec);
    // Renamed so that directory order puts copy 2 first.
    const QString dir = db.DataDirectory();
    // Renaming to title "r" puts copy 2 ahead of the others in name order; the rebuild must still
    // sort copies by number and rename the file back to title "s".
    ASSERT_TRUE(QFile::rename(QDir(dir).filePath(QStringLiteral("s_A_SPEC_MAN_120307102030_2.dat")),
                              QDir(dir).filePath(QStringLiteral("r_A_SPEC_MAN_120307102030_2.dat"))));
    db.RebuildIndex();
    const auto nodes = db.AllDatasets();
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0]->header->CopyNumber(), 0);
    EXPECT_EQ(nodes[1]->header->CopyNumber(), 1);
    EXPECT_EQ(nodes[2]->header->CopyNumber(), 2);
    // Files of another title were renamed to this database's names.
    EXPECT_TRUE(QFileInfo::exists(QDir(dir).filePath(QStringLiteral("s_A_SPEC_MAN_120307102030_2.dat"))));

    // "x" is not a copy number, so this empty file cannot be parsed and the rebuild ends with the
    // Rebuild message.
    QFile bad(QDir(dir).filePath(QStringLiteral("s_A_SPEC_MAN_120307102030_x.dat")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.close();
    EXPECT_EQ(MessageOf([&] { db.RebuildIndex(); }), dbmsg::Rebuild);
    EXPECT_EQ(db.AllDatasets().size(), 3u); // what was read before the bad file stays
}

TEST_F(DatabaseStoreTest, SerialNumbersAreEscapedInFileNamesAndReadBackByTheRebuild)
{
    // Characters are written as "%" plus two hex digits, and "%" itself becomes "%25", so "50%"
    // cannot be confused with an escape.
    struct Case {
        const char* serial;
        const char* fileText; // the serial number's part of the file name
    };
    const Case cases[] = {
        {"A-0042", "A-0042"}, // ordinary serial numbers are written as they are
        {"SN 7.1", "SN 7.1"},
        {"../../escape", "..%2F..%2Fescape"},
        {"/tmp/abs", "%2Ftmp%2Fabs"},
        {"a\\b:c*d?e", "a%5Cb%3Ac%2Ad%3Fe"},
        {"50%", "50%25"},
        {"tab\there", "tab%09here"},
        {"\"<|>\"", "%22%3C%7C%3E%22"},
    };
    const QString index = Path(QStringLiteral("survey.zvd"));
    Database db;
    db.CreateDatabase(index);
    int time = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        // Each case gets its own second, "10:20:00", "10:20:01" and so on, so file names differ
        // beyond the serial part.
        const QByteArray clock = QStringLiteral("10:20:%1").arg(time++, 2, 10, QLatin1Char('0')).toLatin1();
        DatasetNode& node = Add(db, c.serial, fx::Spec, "MAN", "12.03.07", clock.constData());
        EXPECT_EQ(QFileInfo(node.filePath).fileName(), QStringLiteral("survey_%1_SPEC_MAN_120307%2_0.dat")
                                                           .arg(QString::fromUtf8(c.fileText),
                                                                QString::fromLatin1(clock).remove(QLatin1Char(':'))));
        // Serials with slashes or ".." still end up as a plain file inside the data directory.
        EXPECT_EQ(QFileInfo(node.filePath).absolutePath(), QFileInfo(db.DataDirectory()).absoluteFilePath());
        EXPECT_TRUE(QFileInfo::exists(node.filePath));
    }
    db.SaveIndex();
    Database reopened;
    reopened.OpenDatabase(index);
    for (DatasetNode* node : reopened.AllDatasets())
        EXPECT_NO_THROW(reopened.ReadSubDataset(*node, 0));
    // The rebuild decodes the escaped names back, so each original serial number finds its device
    // again.
    reopened.RebuildIndex();
    for (const Case& c : cases) {
        const DeviceNode* device = reopened.Tree().FindDevice(QString::fromUtf8(c.serial));
        ASSERT_NE(device, nullptr) << c.serial;
        EXPECT_EQ(device->datasets.size(), 1u) << c.serial;
    }
}

TEST_F(DatabaseStoreTest, AnOverlongSerialNumberIsRefusedAndNothingIsWritten)
{
    Database db;
    db.CreateDatabase(Path(QStringLiteral("survey.zvd")));
    // 64 bytes in the name are accepted, one more is not; an escaped
    // character counts with its three bytes.
    EXPECT_NO_THROW(Add(db, QByteArray(64, 'x').constData(), fx::Spec));
    // Twenty-two slashes escape to 66 bytes, plus "z" gives 67, over the 64-byte limit although
    // the serial is only 23 characters.
    for (const QByteArray& serial : {QByteArray(65, 'y'), QByteArray(22, '/') + "z", QByteArray(4096, 'w')}) {
        EXPECT_EQ(MessageOf([&] { Add(db, serial.constData(), fx::Spec); }), dbmsg::WriteDataset);
        EXPECT_EQ(db.Tree().FindDevice(QString::fromLatin1(serial)), nullptr);
    }
    // Only the accepted 64-character dataset left a file; refused ones wrote nothing, not even a
    // partial file.
    EXPECT_EQ(QDir(db.DataDirectory()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(db.Tree().DatasetCount(), 1);
}

// Deleting A empties its device, so the device goes too, and DeleteDatasets saves the index before
// returning.
TEST_F(DatabaseStoreTest, DeletingRemovesFilesAndEmptyDevicesAndSavesTheIndex)
{
    const QString index = Path(QStringLiteral("s.zvd"));
    Database db;
    db.CreateDatabase(index);
    DatasetNode& a = Add(db, "A", fx::Spec);
    Add(db, "B", fx::Val);
    const QString removedPath = a.filePath;
    a.selected = true;
    EXPECT_TRUE(db.DeleteDatasets());
    EXPECT_FALSE(QFileInfo::exists(removedPath));
    ASSERT_EQ(db.Tree().Devices().size(), 1u);
    EXPECT_EQ(db.Tree().Devices()[0]->device.SerialNumber(), QStringLiteral("B"));
    Database reopened;
    reopened.OpenDatabase(index);
    EXPECT_EQ(reopened.AllDatasets().size(), 1u);
}

// The copy-0 file exists on disk but not in the index; the new dataset takes copy 1 instead of
// writing into it.
TEST_F(DatabaseStoreTest, AStaleFileIsNeverAppendedTo)
{
    Database db;
    db.CreateDatabase(Path(QStringLiteral("s.zvd")));
    QFile stale(QDir(db.DataDirectory()).filePath(QStringLiteral("s_A_SPEC_MAN_120307102030_0.dat")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left behind");
    stale.close();
    DatasetNode& node = Add(db, "A", fx::Spec);
    EXPECT_EQ(node.header->CopyNumber(), 1);
    // Sub-dataset 0 reads back as the fixture body, not the "left behind" text, so the new file
    // starts empty.
    EXPECT_NO_THROW(db.ReadSubDataset(node, 0));
}

TEST_F(DatabaseStoreTest, SaveAsMovesATemporaryDatabaseAndThenAPersistentOne)
{
    // Without CreateDatabase the files live in a temporary location with names beginning "ZEV".
    Database db; // temporary memory only
    DatasetNode& node = Add(db, "A", fx::Spec);
    EXPECT_FALSE(db.IsPersistent());
    const QString temporaryFile = node.filePath;
    EXPECT_TRUE(QFileInfo(temporaryFile).fileName().startsWith(QStringLiteral("ZEV")));
    Add(db, "A", fx::Spec);

    // The first SaveAs moves the temporary files into "first (Data)" and renames them to the new
    // title.
    db.SaveAs(Path(QStringLiteral("first.zvd")));
    EXPECT_TRUE(db.IsPersistent());
    EXPECT_FALSE(QFileInfo::exists(temporaryFile));
    EXPECT_EQ(QFileInfo(node.filePath).fileName(), QStringLiteral("first_A_SPEC_MAN_120307102030_0.dat"));

    // A second SaveAs moves again, leaving nothing under the first data directory.
    db.SaveAs(Path(QStringLiteral("second.zvd")));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("first (Data)/first_A_SPEC_MAN_120307102030_0.dat"))));
    Database reopened;
    reopened.OpenDatabase(Path(QStringLiteral("second.zvd")));
    ASSERT_EQ(reopened.AllDatasets().size(), 2u);
    EXPECT_EQ(reopened.ReadSubDataset(*reopened.AllDatasets()[1], 0)->Comment(), QStringLiteral("c"));
}

TEST_F(DatabaseStoreTest, SaveAsKeepsTheOldDatabaseWhenACopyFails)
{
    const QString index = Path(QStringLiteral("old.zvd"));
    Database db;
    db.CreateDatabase(index);
    DatasetNode& node = Add(db, "A", fx::Spec);
    Add(db, "B", fx::Spec);
    db.SaveIndex();
    // With B's file gone the copy in SaveAs fails part way; the old database must stay in use and
    // nothing of "new" may remain.
    QFile::remove(db.AllDatasets()[1]->filePath);
    EXPECT_EQ(MessageOf([&] { db.SaveAs(Path(QStringLiteral("new.zvd"))); }), dbmsg::WriteDataset);
    EXPECT_TRUE(QFileInfo::exists(node.filePath));
    EXPECT_EQ(db.IndexPath(), index);
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("new.zvd"))));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("new (Data)/new_A_SPEC_MAN_120307102030_0.dat"))));
}

// Only the selected source dataset is copied; the target already holds copy 0 of the same
// identity, so the copy becomes 1.
TEST_F(DatabaseStoreTest, CopyingAssignsCopyNumbersAnew)
{
    Database source;
    source.CreateDatabase(Path(QStringLiteral("source.zvd")));
    Add(source, "A", fx::Spec).selected = true;
    Add(source, "A", fx::Val);
    Database target;
    target.CreateDatabase(Path(QStringLiteral("target.zvd")));
    Add(target, "A", fx::Spec);
    source.CopyDatasetsTo(target);
    ASSERT_EQ(target.AllDatasets().size(), 2u);
    DatasetNode& copied = *target.AllDatasets()[1];
    EXPECT_EQ(copied.header->CopyNumber(), 1);
    EXPECT_EQ(QFileInfo(copied.filePath).fileName(), QStringLiteral("target_A_SPEC_MAN_120307102030_1.dat"));
    // Content is compared with the source's first dataset, so copying changes the name and copy
    // number but not the body.
    EXPECT_TRUE(target.ReadSubDataset(copied, 0)->IsEqual(*source.ReadSubDataset(*source.AllDatasets()[0], 0)));
}

TEST_F(DatabaseStoreTest, OpeningReportsMissingAndForeignIndexes)
{
    Database db;
    // A missing index fails to open; a file holding arbitrary words fails later, when it is read.
    EXPECT_EQ(MessageOf([&] { db.OpenDatabase(Path(QStringLiteral("none.zvd"))); }), dbmsg::OpenIndex);
    QFile foreign(Path(QStringLiteral("foreign.zvd")));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write(fx::Bytes().u32(0x12345678).u32(1).u32(0).data);
    foreign.close();
    EXPECT_EQ(MessageOf([&] { db.OpenDatabase(foreign.fileName()); }), dbmsg::ReadIndex);
}

// Paths in messages are shortened: middle directories become "...", and a long name with one
// directory keeps only the file name.
TEST(DatasetArchiveExceptionTest, TextsNameShortenedFiles)
{
    EXPECT_EQ(CDatasetArchiveException(dbmsg::OpenDataset, QStringLiteral("/a/b.dat")).Text(),
              QStringLiteral("Unable to open dataset file \"/a/b.dat\"."));
    const QString text =
        CDatasetArchiveException(dbmsg::ReadIndex, QStringLiteral("/home/someone/measurements/2009/survey.zvd")).Text();
    EXPECT_EQ(text, QStringLiteral("Unable to read index file \"/home/.../survey.zvd\"."));
    EXPECT_EQ(CDatasetArchiveException(dbmsg::Rebuild).Text(), QStringLiteral("Unable to rebuild the index file."));
    EXPECT_EQ(AbbreviatePath(QStringLiteral("/x/a-very-long-file-name-of-many-characters.zvd")),
              QStringLiteral("a-very-long-file-name-of-many-characters.zvd"));
}

namespace {

// Runs a save in a child process that is killed half way through writing.
void SaveKilledHalfway(const QString& index)
{
    // The kill happens in a forked child so the test process survives; the child opens the saved
    // index, adds one dataset and saves.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Database db;
        db.OpenDatabase(index);
        Add(db, "NEW", fx::Spec);
        // The hook runs inside the save's replace step and raises SIGKILL, so no destructor or
        // cleanup in the child gets a chance to repair anything.
        SetReplaceInterruptionForTesting([] { raise(SIGKILL); });
        db.SaveIndex();
        // If the hook never fired, _exit ends the child without running the copied test state, and
        // the WIFSIGNALED check below fails.
        _exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Waiting on the child and checking it died by a signal confirms the save really was cut
    // short.
    ASSERT_TRUE(WIFSIGNALED(status));
}

} // namespace

TEST_F(DatabaseStoreTest, AKilledSaveLeavesTheOldOrTheNewIndex)
{
    const QString index = Path(QStringLiteral("s.zvd"));
    {
        Database db;
        db.CreateDatabase(index);
        // Fifty datasets give the save an index of some size to write when it is interrupted.
        for (int i = 0; i < 50; ++i)
            Add(db, "A", fx::Spec);
        db.SaveIndex();
    }
    QFile file(index);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    SaveKilledHalfway(index);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old index is still on disk byte for byte, and it still opens with all 50 datasets.
    EXPECT_EQ(file.readAll(), before);
    file.close();
    Database survivor;
    survivor.OpenDatabase(index);
    EXPECT_EQ(survivor.AllDatasets().size(), 50u);

    // Uninterrupted, the new index replaces the old one.
    Add(survivor, "NEW", fx::Spec);
    // Run to the end, the save replaces the index and the extra dataset is counted.
    survivor.SaveIndex();
    Database after;
    after.OpenDatabase(index);
    EXPECT_EQ(after.AllDatasets().size(), 51u);
}
