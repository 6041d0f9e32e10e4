// Byte-level checks of the index and dataset file layouts against fixtures
// written from the documented tables.
#include "DatasetFixtures.h"

#include "config/ArchiveError.h"
#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "data/Database.h"
#include "data/DatabaseTree.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetLabels.h"
#include "data/DatasetText.h"
#include "data/DatasetTypes.h"
#include "data/DisplaySettings.h"
#include "data/IndexFile.h"
#include "data/ListData.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/UtabData.h"
#include "data/ValData.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;
namespace fx = zev::fixture;

namespace {

// Records a test failure, tagged with the line text, if parsing fails, but still returns the
// header so the test can go on. In these tests, the lines parsed with `extended` true carry a
// leading number and a trailing comment, and the plain ones do not.
std::unique_ptr<CDatasetHeader> Header(const char* line, bool extended)
{
    auto header = std::make_unique<CDatasetHeader>();
    EXPECT_TRUE(ParseHeaderLine(*header, QLatin1String(line), extended)) << line;
    return header;
}

std::unique_ptr<DatasetNode> Node(std::unique_ptr<CDatasetHeader> header)
{
    auto node = std::make_unique<DatasetNode>();
    node->header = std::move(header);
    return node;
}

// FindOrAddDevice reuses an existing device with the same serial. An empty vector still creates
// the device, which is how the damaged-index test gets a device with no datasets.
void AddDevice(DatabaseTree& tree, const char* serial, std::vector<std::unique_ptr<DatasetNode>> nodes)
{
    DeviceNode& device = tree.FindOrAddDevice(QLatin1String(serial));
    for (auto& node : nodes)
        device.datasets.push_back(std::move(node));
}

} // namespace

// Builds two devices with three headers, compares the written index byte for byte with the
// hand-built layout, then reads it back. Hex strings are compared so that a mismatch shows
// readable bytes.
TEST(IndexFileTest, WritesTheDocumentedLayoutWithSharedClassAndObjectIndexes)
{
    DatabaseTree tree;
    auto list = Header("2,LIST,AUTO_N,12.03.07,10:20:30,list", true);
    list->SetCopyNumber(0);
    list->SetRecordCount(42);
    auto spec = Header("3,SPEC,C_ALL,31.12.99,23:59:58,three subs", true);
    spec->SetCopyNumber(1);
    spec->SetSubDateTime(1, SubDateTime{MakeDatasetDateTime(QDate(2000, 1, 1), QTime(0, 0, 1)), SubDateTime::Valid});
    spec->SetSubComment(2, QStringLiteral("last"));
    auto val = Header("VAL,MAN,01.02.03,04:05:06", false);
    val->SetCopyNumber(0);
    std::vector<std::unique_ptr<DatasetNode>> first;
    first.push_back(Node(std::move(list)));
    first.push_back(Node(std::move(spec)));
    AddDevice(tree, "A-1", std::move(first));
    std::vector<std::unique_ptr<DatasetNode>> second;
    second.push_back(Node(std::move(val)));
    AddDevice(tree, "B-2", std::move(second));

    fx::Bytes expected;
    // Signature, format version 1, and two devices. Each class record that follows is 0xFFFF, a
    // schema word, the name length and the name.
    expected.u32(0x92FD7A00).u32(1).u32(2);
    // Device A-1: new class CDevice (class 1, object 2).
    expected.u16(0xFFFF).u16(1).u16(7).raw("CDevice").wide(QStringLiteral("A-1")).u32(2);
    // LIST header: new class CDatasetHeader (3, object 4), settings class (5, object 6).
    expected.u16(0xFFFF).u16(2).u16(14).raw("CDatasetHeader");
    // The LIST header: one sub-dataset, type keyword 2, the store-mode keyword, date, time, copy
    // number 0, the comment, and the record count 42. The SPEC and VAL headers below have no
    // record count.
    expected.u16(1).keyword(2).keyword(3).date(12, 3, 7).time(10, 20, 30).i32(0).wide(QStringLiteral("list")).i32(42);
    // The date-time of each sub-dataset is six u32 values with the year widened to four digits.
    // Here 07 becomes 2007; below, 99 becomes 2099 and 03 becomes 2003.
    expected.u32(2007).u32(3).u32(12).u32(10).u32(20).u32(30);
    // The count of sub-comments: none for LIST. SPEC writes 1, then the sub index 2 and its text.
    expected.u32(0);
    expected.u16(0xFFFF).u16(1).u16(16).raw("CDisplaySettings");
    fx::WriteDefaultSettings(expected);
    // SPEC header: known classes by tag 0x8000 | class index (objects 7 and 8).
    expected.u16(0x8003);
    // Three sub-dataset counts mean three date-time groups follow, one per sub-dataset.
    expected.u16(3).keyword(0).keyword(2).date(31, 12, 99).time(23, 59, 58).i32(1).wide(QStringLiteral("three subs"));
    expected.u32(2099).u32(12).u32(31).u32(23).u32(59).u32(58);
    expected.u32(2000).u32(1).u32(1).u32(0).u32(0).u32(1);
    for (int i = 0; i < 6; ++i)
        expected.u32(0xFFFFFFFF); // sub-dataset 3 has no valid date-time
    expected.u32(1).u32(2).wide(QStringLiteral("last"));
    expected.u16(0x8005);
    fx::WriteDefaultSettings(expected);
    // Device B-2 (object 9) and its VAL header (10, settings 11).
    expected.u16(0x8001).wide(QStringLiteral("B-2")).u32(1);
    expected.u16(0x8003).u16(1).keyword(3).keyword(0).date(1, 2, 3).time(4, 5, 6).i32(0).wide(QString());
    expected.u32(2003).u32(2).u32(1).u32(4).u32(5).u32(6).u32(0);
    expected.u16(0x8005);
    fx::WriteDefaultSettings(expected);

    const QByteArray written = WriteIndex(tree);
    EXPECT_EQ(written.toHex(), expected.data.toHex());

    DatabaseTree back;
    // Reading back and writing again must give the same bytes, so nothing written here is lost on
    // reading.
    ReadIndex(written, back);
    ASSERT_EQ(back.Devices().size(), 2u);
    const CDatasetHeader& readSpec = *back.Devices()[0]->datasets[1]->header;
    EXPECT_EQ(readSpec.SubCount(), 3);
    EXPECT_EQ(readSpec.CopyNumber(), 1);
    EXPECT_EQ(readSpec.Comment(), QStringLiteral("three subs"));
    EXPECT_EQ(readSpec.SubComment(2), QStringLiteral("last"));
    EXPECT_EQ(readSpec.SubDateTimeAt(1).value, MakeDatasetDateTime(QDate(2000, 1, 1), QTime(0, 0, 1)));
    // The group of all-ones values read back as an Invalid status.
    EXPECT_EQ(readSpec.SubDateTimeAt(2).status, SubDateTime::Invalid);
    EXPECT_EQ(back.Devices()[0]->datasets[0]->header->RecordCount(), 42);
    EXPECT_EQ(back.Devices()[1]->device.SerialNumber(), QStringLiteral("B-2"));
    EXPECT_EQ(WriteIndex(back).toHex(), written.toHex());
}

// Schema 1 headers use 8-bit strings and have no settings record after them. The reader must then
// supply default settings.
TEST(IndexFileTest, ReadsHeadersOfSchemaOneWithDefaultSettingsAndEightBitStrings)
{
    fx::Bytes bytes;
    bytes.u32(0x92FD7A00).u32(1).u32(1);
    // CDevice schema 1 is also accepted with an 8-bit serial. Bytes::wide shows that the wide form
    // is told apart by its FF FE FF prefix.
    bytes.u16(0xFFFF).u16(1).u16(7).raw("CDevice").str8("OLD-7").u32(1);
    bytes.u16(0xFFFF).u16(1).u16(14).raw("CDatasetHeader");
    // Type keyword 1 is TAB, as checked below.
    bytes.u16(1).keyword(1).keyword(0).date(5, 6, 4).time(7, 8, 9).i32(0).str8("tab");
    bytes.u32(2004).u32(6).u32(5).u32(7).u32(8).u32(9).u32(0);
    DatabaseTree tree;
    ReadIndex(bytes.data, tree);
    ASSERT_EQ(tree.Devices().size(), 1u);
    EXPECT_EQ(tree.Devices()[0]->device.SerialNumber(), QStringLiteral("OLD-7"));
    const CDatasetHeader& header = *tree.Devices()[0]->datasets[0]->header;
    EXPECT_EQ(header.TypeKeyword(), QStringLiteral("TAB"));
    EXPECT_EQ(header.Comment(), QStringLiteral("tab"));
    EXPECT_TRUE(header.Settings().IsEqual(CDisplaySettings()));
}

TEST(IndexFileTest, RefusesForeignAndDamagedIndexes)
{
    DatabaseTree tree;
    AddDevice(tree, "A", {});
    // A valid index of one device with no datasets. It is cut by one byte below.
    const QByteArray good = WriteIndex(tree);
    const auto fails = [](const QByteArray& bytes) {
        DatabaseTree back;
        EXPECT_THROW(ReadIndex(bytes, back), ArchiveError) << bytes.toHex().constData();
    };
    fails(fx::Bytes().u32(0x92FD7A01).u32(1).u32(0).data);               // another signature
    fails(fx::Bytes().u32(0x92FD7A00).u32(2).u32(0).data);               // another format version
    fails(good.left(good.size() - 1));                                   // cut short
    // A device count far larger than the bytes left must be refused with ArchiveError.
    fails(fx::Bytes().u32(0x92FD7A00).u32(1).u32(0xFFFFFFFF).data);      // more devices than bytes
    // A known class name with one letter changed must be refused.
    fails(fx::Bytes().u32(0x92FD7A00).u32(1).u32(1).u16(0xFFFF).u16(1).u16(7).raw("CDevicX").u8(0).u32(0).data);
    // CDevice with schema 2 must be refused.
    fails(fx::Bytes().u32(0x92FD7A00).u32(1).u32(1).u16(0xFFFF).u16(2).u16(7).raw("CDevice").u8(0).u32(0).data);
    // 0x8001 refers to class index 1 before any class has been read.
    fails(fx::Bytes().u32(0x92FD7A00).u32(1).u32(1).u16(0x8001).u8(0).u32(0).data); // tag naming nothing read
    fails(fx::Bytes().u32(0x92FD7A00).u32(1).u32(1).u16(0xFFFF).u16(1).u16(7).raw("CDevice").u8(0)
              .u32(0x7FFFFFFF).data); // more datasets than bytes
}

// Extended settings set on the SPEC header must not change the written index, which must still
// equal the schema-1 fixture. The same values come back when reading the schema-2 fixture, whose
// pairs match the numbers set here.
TEST(IndexFileTest, ExtendedDisplaySettingsStayOutOfTheIndexAndEarlierSchemaTwoFilesAreRead)
{
    DatabaseTree tree;
    auto val = Header("VAL,MAN,01.02.03,04:05:06", false);
    val->SetCopyNumber(0);
    auto spec = Header("SPEC,MAN,02.02.03,04:05:06", false);
    spec->SetCopyNumber(0);
    CDisplaySettings& chosen = spec->Settings();
    chosen.SetExtended(setting::XMinimum, 100e6);
    chosen.SetExtended(setting::XMaximum, 150500000.5);
    chosen.SetExtended(setting::FIntMin, 99.95e6);
    chosen.SetExtended(setting::FIntMax, 160e6);
    chosen.SetExtended(setting::ThresholdLevel, -71.25);
    chosen.SetExtended(setting::YScaleRef, -20.5);
    chosen.SetExtended(setting::YScaleRange, 60);
    chosen.SetExtended(setting::ObservationLength, 5);
    std::vector<std::unique_ptr<DatasetNode>> nodes;
    nodes.push_back(Node(std::move(val)));
    nodes.push_back(Node(std::move(spec)));
    AddDevice(tree, "A-1", std::move(nodes));

    // The index keeps the plain layout whatever is chosen.
    EXPECT_EQ(WriteIndex(tree).toHex(), fx::SettingsIndex(1).toHex());

    // The schema-2 form that earlier versions wrote is read with its list,
    // but not by a reader of the plain layout.
    DatabaseTree back;
    ReadIndex(fx::SettingsIndex(2), back);
    CDisplaySettings& read = back.Devices()[0]->datasets[1]->header->Settings();
    EXPECT_TRUE(read.IsEqual(chosen));
    // 150500000.5 needs double precision. Above 2^24, float spacing near 1.5e8 is 16, so a float
    // round trip would lose the .5.
    EXPECT_EQ(read.Extended(setting::XMaximum), std::optional<double>(150500000.5));
    // The empty list that the VAL settings carry gives no extended values.
    EXPECT_FALSE(back.Devices()[0]->datasets[0]->header->Settings().HasExtended());
    DatabaseTree plain;
    // With IndexLayout::Plain, schema-2 settings are refused, while the schema-1 file reads
    // without error.
    EXPECT_THROW(ReadIndex(fx::SettingsIndex(2), plain, IndexLayout::Plain), ArchiveError);
    DatabaseTree plainAgain;
    EXPECT_NO_THROW(ReadIndex(fx::SettingsIndex(1), plainAgain, IndexLayout::Plain));
}

TEST(IndexFileTest, ExtendedDisplaySettingsSkipUnknownLabelsAndRefuseDamagedLists)
{
    // A label this program does not know is passed over.
    fx::Bytes withUnknown;
    // Announces nine pairs and writes eight. The ninth, with an unknown label and text, is
    // appended here, and the reader skips it.
    withUnknown.raw(fx::SettingsIndex(2, 9));
    withUnknown.u32(4711).wide(QStringLiteral("whatever"));
    DatabaseTree tree;
    ReadIndex(withUnknown.data, tree);
    const CDisplaySettings& read = tree.Devices()[0]->datasets[1]->header->Settings();
    EXPECT_EQ(read.Extended(setting::ObservationLength), std::optional<double>(5));
    EXPECT_EQ(read.Extended(setting::YScaleRange), std::optional<double>(60));
    EXPECT_EQ(read.Extended(4711), std::nullopt);

    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"count beyond the pairs", fx::SettingsIndex(2, 10)},
        {"last text cut", fx::SettingsIndex(2).chopped(1)},
        {"last label cut", fx::SettingsIndex(2, 8, 7) + QByteArray("\xED\x03", 2)},
        {"count cut", fx::SettingsIndex(2, 8, 0).chopped(2)},
        {"a known setting without a number", fx::SettingsIndex(2, 8, 8, QStringLiteral("x0"))},
    };
    for (const auto& c : damaged) {
        DatabaseTree back;
        EXPECT_THROW(ReadIndex(c.bytes, back), ArchiveError) << c.what;
    }
}

TEST(IndexFileTest, ADatabaseWithACutSettingsListGivesTheIndexReadMessage)
{
    QTemporaryDir dir;
    // The QFile is closed when the lambda returns, so the bytes are on disk before OpenDatabase
    // reads the path.
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    Database whole;
    whole.OpenDatabase(write(QStringLiteral("whole.zvd"), fx::SettingsIndex(2)));
    ASSERT_EQ(whole.AllDatasets().size(), 2u);
    EXPECT_EQ(whole.AllDatasets()[1]->header->Settings().Extended(setting::FIntMin), std::optional<double>(99.95e6));

    // Cutting three bytes lands inside the last wide text, "5", whose six bytes are FF FE FF 01 35
    // 00.
    const QString path = write(QStringLiteral("cut.zvd"), fx::SettingsIndex(2).chopped(3));
    Database db;
    try {
        db.OpenDatabase(path);
        ADD_FAILURE() << "a cut settings list was read";
    } catch (const CDatasetArchiveException& e) {
        // The read error surfaces as CDatasetArchiveException and carries the same text as the
        // ReadIndex message for this path.
        EXPECT_EQ(e.Text(), CDatasetArchiveException(dbmsg::ReadIndex, path).Text());
    }
}

namespace {

// A SPEC content as the dataset file stores it in the newest layout.
QByteArray SpecFileBytes()
{
    fx::Bytes out;
    out.u32(3);
    fx::WriteParameters(out, fx::Spec, 3);
    out.u32(2).i32(2).i32(0).i32(2).f64(50).u32(3).f32(1.5f).f32(-2).f32(0);
    return out.data;
}

} // namespace

TEST(DatasetFileFormatTest, WritesTheNewestLayoutOfEachType)
{
    const QString text = fx::Body(fx::Spec, 3, QStringLiteral("2,AV,MAX_OV,50,3,1.5,-2,0").split(QLatin1Char(',')));
    auto spec = ParseDatasetBody(text, 3);
    ASSERT_NE(spec, nullptr);
    ArchiveWriter archive;
    spec->Serialize(archive);
    EXPECT_EQ(archive.Data().toHex(), SpecFileBytes().toHex());
}

struct LayoutCase {
    int type;
    int storedVersion;
    int layout;
};

// GoogleTest calls this to name a failing parameter in its output, for example "TAB version 2
// layout 2".
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << fx::Keyword(c.type) << " version " << c.storedVersion << " layout " << c.layout;
}

class DatasetLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DatasetLayoutTest, ReadsFixturesOfEveryLayout)
{
    const auto [type, version, layout] = GetParam();
    // Layout 2 writes the average and overdrive flags as ints. Layout 1 leaves them to version 1's
    // parameter rows 386 and 387, or, for LIST, to each record.
    const bool l2 = layout == 2;
    fx::Bytes out;
    out.u32(std::uint32_t(version));
    fx::WriteParameters(out, type, version);
    out.u32(std::uint32_t(layout));
    switch (type) {
    case fx::Spec:
        if (l2)
            out.i32(5).i32(1).i32(0);
        out.f64(25).u32(2).f32(3).f32(4);
        break;
    case fx::Tab:
        if (l2)
            out.i32(5).i32(1).i32(0).f32(9).i32(2).f32(8).i32(1);
        else
            out.f32(9).f32(8);
        out.u32(1).f32(7);
        if (l2)
            out.i32(2);
        out.wide(QStringLiteral("GSM")).f64(9e8).f64(9.6e8);
        break;
    case fx::List:
        out.f64(0.5).u32(2);
        if (l2)
            out.f32(1).i32(0).i32(1).i32(2).f32(2).i32(1).i32(0).i32(1);
        else
            out.f32(1).i32(1).i32(0).f32(2).i32(0).i32(1); // overdrive flag first
        break;
    case fx::Val:
        if (l2)
            out.i32(5).i32(1).i32(0).f32(6.5f).i32(2);
        else
            out.f32(6.5f);
        // The history block is preceded by its own layout word, which matches the outer one.
        out.u32(std::uint32_t(layout)).u32(1).f32(1).f32(2).i32(1).i32(0);
        if (l2)
            out.i32(2);
        break;
    default:
        if (l2)
            out.i32(1).i32(0).f32(1).f32(2).f32(3).i32(2).f32(4).i32(1);
        else
            out.f32(1).f32(2).f32(3).f32(4);
        out.u32(1).u16(300).f32(5).f32(6).str8("CELL").i32(1);
        out.u32(std::uint32_t(layout)).u32(1).f32(1).f32(2).i32(1).i32(0);
        break;
    }
    auto content = CreateData(type);
    ArchiveReader archive(out.data);
    content->Serialize(archive);
    // AtEnd checks that every fixture byte was consumed, so a layout that reads too little also
    // fails.
    EXPECT_TRUE(archive.AtEnd());
    EXPECT_EQ(content->Parameters().Text(label::StoreMode), QStringLiteral("C_ALL"));
    EXPECT_EQ(content->Parameters().Text(label::StandardName), QStringLiteral("ICNIRP"));
    // The overdrive flag is not kept as a parameter row after reading, even when version 1 stored
    // it that way.
    EXPECT_EQ(content->Parameter(label::OverdriveFlag), nullptr);
    if (version == 1) {
        // Rows that version 1 lacks get their defaults.
        if (type == fx::Tab) {
            // The TAB row 377 starts at version 2, so version 1 data gets the default "0".
            EXPECT_EQ(content->Parameters().Text(label::Rbw), QStringLiteral("0"));
        }
        if (type != fx::Spec) {
            EXPECT_EQ(content->Parameters().Text(label::NoiseThreshold), QStringLiteral("OFF"));
        }
    }
    if (type != fx::List) {
        // Layout 2 stores the flags; otherwise version 1's parameter rows carry them.
        if (l2) {
            EXPECT_EQ(content->AverageFlag(), 1);
            EXPECT_EQ(content->OverdriveFlag(), 0);
        } else if (version == 1) {
            EXPECT_EQ(content->AverageFlag(), 1);
            // From version 1's rows: "OK" is keyword index 1 and "MAX_OV" is keyword index 2.
            EXPECT_EQ(content->OverdriveFlag(), 2);
        }
    }
    switch (type) {
    case fx::Tab: {
        const auto& tab = static_cast<const CTabData&>(*content);
        ASSERT_EQ(tab.Services().size(), 1u);
        EXPECT_EQ(tab.Services()[0].serviceName, QStringLiteral("GSM"));
        EXPECT_EQ(tab.Services()[0].noiseFlag, l2 ? 2 : 0);
        break;
    }
    case fx::List: {
        const auto& list = static_cast<const CListData&>(*content);
        ASSERT_EQ(list.Records().size(), 2u);
        EXPECT_EQ(list.Records()[0].overdriveFlag, 1);
        EXPECT_EQ(list.Records()[0].averageFlag, 0);
        EXPECT_EQ(list.Records()[0].noiseFlag, l2 ? 2 : 0);
        break;
    }
    case fx::Val: {
        const auto& val = static_cast<const CValData&>(*content);
        EXPECT_FLOAT_EQ(val.Value(), 6.5f);
        ASSERT_EQ(val.History().size(), 1u);
        EXPECT_EQ(val.History()[0].noiseFlag, l2 ? 2 : 0);
        break;
    }
    case fx::Utab: {
        const auto& utab = static_cast<const CUtabData&>(*content);
        ASSERT_EQ(utab.Cells().size(), 1u);
        EXPECT_EQ(utab.Cells()[0].cellName, QStringLiteral("CELL"));
        EXPECT_EQ(utab.Cells()[0].scramblingCode, 300);
        EXPECT_EQ(utab.AnalogNoiseFlag(), l2 ? 2 : 0);
        break;
    }
    default:
        EXPECT_EQ(static_cast<const CSpecData&>(*content).Values(), (std::vector<float>{3, 4}));
    }
    // Whatever was read is written back in the newest form and reads the same.
    ArchiveWriter again;
    // Writes the newest form. Reading it into a fresh object must give equal content and version
    // 3, whatever layout was read.
    content->Serialize(again);
    auto back = CreateData(type);
    ArchiveReader reread(again.Data());
    back->Serialize(reread);
    EXPECT_TRUE(back->IsEqual(*content));
    EXPECT_EQ(back->Version(), 3);
}

// TAB's layout-2 case is stored as version 2; every other type's layout-2 case is stored as
// version 3.
INSTANTIATE_TEST_SUITE_P(Layouts, DatasetLayoutTest,
                         ::testing::Values(LayoutCase{fx::Spec, 1, 1}, LayoutCase{fx::Spec, 3, 2},
                                           LayoutCase{fx::Tab, 1, 1}, LayoutCase{fx::Tab, 2, 2},
                                           LayoutCase{fx::List, 1, 1}, LayoutCase{fx::List, 3, 2},
                                           LayoutCase{fx::Val, 1, 1}, LayoutCase{fx::Val, 3, 2},
                                           LayoutCase{fx::Utab, 1, 1}, LayoutCase{fx::Utab, 3, 2}));

TEST(DatasetFileFormatTest, RefusesCountsBeyondTheDataAndBadFlags)
{
    const QByteArray good = SpecFileBytes();
    // Three floats (12 bytes) plus the count word (4) put the count 16 bytes from the end. The f64
    // and three ints put the layout word 24 bytes before the count.
    const qsizetype countAt = good.size() - 16; // DWORD n before three floats
    const auto fails = [](QByteArray bytes) {
        auto content = CreateData(TypeSpec);
        ArchiveReader archive(bytes);
        EXPECT_THROW(content->Serialize(archive), ArchiveError);
    };
    QByteArray huge = good;
    huge.replace(countAt, 4, fx::Bytes().u32(0xFFFFFFFF).data);
    fails(huge);
    fails(good.left(good.size() - 1));
    QByteArray layout = good;
    layout.replace(countAt - 24, 4, fx::Bytes().u32(7).data); // layout word
    fails(layout);
    QByteArray flag = good;
    // The average flag is the second of the three ints, 16 bytes before the count. 9 is outside
    // its keyword range.
    flag.replace(countAt - 16, 4, fx::Bytes().i32(9).data); // average flag outside AV,OK
    fails(flag);
    QByteArray version = good;
    // Stored version 4 is newer than any layout this reader knows.
    version.replace(0, 4, fx::Bytes().u32(4).data);
    fails(version);
    // Another type's content is not read as this one.
    auto tab = CreateData(TypeTab);
    ArchiveReader archive(good);
    // The SPEC bytes start with SPEC's type keyword, so a TAB content refuses them.
    EXPECT_THROW(tab->Serialize(archive), ArchiveError);
}
