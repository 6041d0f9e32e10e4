/*
 * Checks that the document classes read files of the two older layouts, built by BuildLegacyFile,
 * and convert them into current items. SampleFile supplies one object for each list. The
 * parameterized test loads it in all four combinations of narrow or wide strings and elements
 * stored in place or with class tags, then saves and reloads it. Other tests cover the layout
 * without a version word, the exact class-tag bytes, the checksum rules of library and
 * configuration documents, a table of damaged files with the error cause each must raise, and
 * automation-date conversion.
 */
#include "CaughtError.h"
#include "LegacyArchiveWriter.h"

#include "config/AntennaItem.h"
#include "config/ArchiveError.h"
#include "config/CellNameTableItem.h"
#include "config/ConfigDocument.h"
#include "config/FieldText.h"
#include "config/LegacyFormat.h"
#include "config/ServiceTableItem.h"
#include "config/SetupItem.h"
#include "config/StandardItem.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// 24.12.2009 14:30:15 as an automation date.
constexpr double kChristmas2009 = 40171.0 + (14 * 3600 + 30 * 60 + 15) / 86400.0;

// The sample's values are chosen so that conversion shows. The antenna's points are out of
// frequency order and its short name has spaces around it. The cable's date has status 2 (null)
// and no spare records. The service entries are unsorted, and the cell name "FM \xE9" has a
// non-ASCII byte.
LegacyFile SampleFile(bool wide, bool elementTags = false)
{
    LegacyFile file;
    file.wideStrings = wide;
    file.elementClassTags = elementTags;
    LegacySensor sensor;
    sensor.receiver = {QStringLiteral(" Ant1 "), QStringLiteral("Old Antenna"), QStringLiteral("Maker"),
                       QStringLiteral("Probe"), QStringLiteral("T1"), QStringLiteral("S1"), {0, kChristmas2009},
                       {{3e9, 40.0}, {1e5, 12.5}, {935.2e6, 20.0}}, 2};
    sensor.property = 1;
    sensor.mnol = -10.5;
    sensor.channels = 1;
    file.antennas.push_back(sensor);
    LegacyReceiver cable{QStringLiteral("C1"), QStringLiteral("Old Cable"), {}, {}, {}, {}, {2, 0.0},
                         {{1e6, 0.5}, {2e6, 0.75}}, 0};
    file.cables.push_back(cable);
    file.serviceTables.push_back({QStringLiteral("S1"), QStringLiteral("Services"),
                                  {{9e8, 9.1e8, QByteArray("GSM")}, {1e8, 1.1e8, QByteArray("FM \xE9")}}});
    file.standards.push_back({QStringLiteral("ICN"), QStringLiteral("ICNIRP"),
                              {{2e6, 87.0, 0.0}, {1e6, 87.0, -1.0}}, {{1e5, 5.0, 0.5}}});
    file.cellTables.push_back({QStringLiteral("Cells"), QStringLiteral("Cell Names"),
                               {{300.0, QByteArray("Tower")}, {12.0, QByteArray("Mast")}}});
    file.setups.push_back({QStringLiteral("Survey"), {0, kChristmas2009}, {0, kChristmas2009},
                           QStringLiteral("SPECTRUM;RBW 100kHz")});
    return file;
}

// Runs the load and returns the cause stored in the ArchiveError it throws, so the cause can be
// compared with an expected one.
std::optional<ArchiveError::Cause> LoadCause(CAbstractConfigDoc& doc, const QByteArray& data)
{
    return test::CaughtError<ArchiveError>([&] { doc.LoadFromBytes(data); }, &ArchiveError::cause);
}

} // namespace

// Strings narrow or wide; elements stored in place or as object records
// with class tags.
class ConfigLegacyFile : public testing::TestWithParam<std::tuple<bool, bool>> {};

TEST_P(ConfigLegacyFile, Version3IsConverted)
{
    // Fixes "today" so that the cable's null calibration date, which takes the default, gives a
    // known text; the source is reset at the end of the test.
    SetTodaySource([] { return QDate(2026, 1, 1); });
    CConfigDoc doc;
    // The two test parameters pick wide strings and class-tagged elements; every combination must
    // give the same items.
    doc.LoadFromBytes(BuildLegacyFile(SampleFile(std::get<0>(GetParam()), std::get<1>(GetParam()))));
    EXPECT_EQ(doc.Version(), 0x92FD7A03u);

    auto* antenna = static_cast<AntennaItem*>(doc.Item(ConfigTableType::Antennas, 0));
    ASSERT_NE(antenna, nullptr);
    // The points were written as 3e9, 1e5, 935.2e6 and come back sorted by frequency, and the
    // spaces around " Ant1 " are removed. The two spare records do not appear as points.
    EXPECT_EQ(antenna->FormatText(),
              QStringLiteral("Ant1,Old Antenna,Maker,Probe,T1,S1,24.12.09,3 GHz,935.2 MHz,H-FIELD,-10.5,3CH,3\r"
                             "100000,12.5\r9.352e+08,20\r3e+09,40\r"));
    auto* cable = static_cast<CableItem*>(doc.Item(ConfigTableType::Cables, 0));
    EXPECT_EQ(cable->CalibrationDate().ToText(), QStringLiteral("01.01.26")); // null date keeps the default
    EXPECT_EQ(cable->LowerFrequency().Text(), QStringLiteral("1 MHz"));
    // Two points and no spare records in the file give exactly two entries.
    EXPECT_EQ(cable->EntryCount(), 2);

    auto* services = static_cast<ServiceTableItem*>(doc.Item(ConfigTableType::ServiceTables, 0));
    ASSERT_EQ(services->EntryCount(), 2);
    // Unlike points and curves, service entries keep the order they had in the file.
    EXPECT_EQ(services->Entries()[0].serviceName.Text(), QStringLiteral("GSM")); // not re-sorted
    EXPECT_EQ(services->Entries()[1].serviceName.Text(), QStringLiteral("FM \u00E9"));

    auto* standard = static_cast<StandardItem*>(doc.Item(ConfigTableType::Standards, 0));
    // The standard's long name comes back with the "USR " prefix. Its E curve, written as 2e6 then
    // 1e6, comes back sorted ascending.
    EXPECT_EQ(standard->LongName().Text(), QStringLiteral("USR ICNIRP"));
    EXPECT_EQ(standard->FormatText(), QStringLiteral("ICN,USR ICNIRP,2\r1e+06,87,-1\r2e+06,87,0\r1\r100000,5,0.5\r"));

    auto* cells = static_cast<CellNameTableItem*>(doc.Item(ConfigTableType::CellNameTables, 0));
    // Cells written as 300 then 12 come back sorted by code.
    EXPECT_EQ(cells->FormatText(), QStringLiteral("Cells,Cell Names,2\r12,Mast\r300,Tower\r"));

    auto* setup = static_cast<SetupItem*>(doc.Item(ConfigTableType::Setups, 0));
    // The setup's date and time elements each hold the same automation value. One supplies the
    // date part and the other the time part.
    EXPECT_EQ(setup->FormatText(), QStringLiteral("Survey,24.12.09,14:30:15\rSPECTRUM;RBW 100kHz"));

    // Saved again, the file has the current layout.
    CConfigDoc converted;
    // Saving and reloading a converted document must give the current version and unchanged item
    // text.
    converted.LoadFromBytes(doc.SaveToBytes());
    EXPECT_EQ(converted.Version(), CAbstractConfigDoc::kCurrentVersion);
    EXPECT_EQ(converted.Item(ConfigTableType::Antennas, 0)->FormatText(), antenna->FormatText());
    SetTodaySource({});
}

INSTANTIATE_TEST_SUITE_P(StringAndElementForms, ConfigLegacyFile, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             // Gives the four instantiations names such as NarrowInPlace or
                             // WideClassTagged instead of indices.
                             return std::string(std::get<0>(info.param) ? "Wide" : "Narrow")
                                    + (std::get<1>(info.param) ? "ClassTagged" : "InPlace");
                         });

TEST(ConfigLegacyElementTags, FirstElementOfAClassHasTheNewClassTagLaterOnesReferToIt)
{
    LegacyFile file;
    file.hasVersionWord = false;
    file.elementClassTags = true;
    file.setups.push_back({QStringLiteral("A"), {0, 40171.0}, {0, 0.5}, QStringLiteral("X")});
    const QByteArray data = BuildLegacyFile(file);
    // Four empty lists and the setup count, then the setup: its class tag
    // (map index 1, the object 2), the ignored word, then the string element
    // class (index 3, its object 4) before the element name "Name".
    const QByteArray setupTag = QByteArray("\xFF\xFF\x01\x00\x09\x00", 6) + "CZEVSetup";
    const QByteArray stringTag = QByteArray("\xFF\xFF\x01\x00\x17\x00", 6) + "CZEVObjectStringElement";
    // With no version word, the offset of 10 holds five counts (four lists and the setup count),
    // so each count takes two bytes at these sizes.
    constexpr qsizetype kSetupAt = 10;
    ASSERT_EQ(data.mid(kSetupAt, setupTag.size()), setupTag);
    // The extra 4 skips the ignored object word written after the setup's class tag.
    ASSERT_EQ(data.mid(kSetupAt + setupTag.size() + 4, stringTag.size()), stringTag);
    // The element name follows as a one-byte length and its four characters.
    ASSERT_EQ(data.mid(kSetupAt + setupTag.size() + 4 + stringTag.size(), 5), QByteArray("\x04Name"));
    // The setup data is the second string element: class 3 referred to as 0x8003.
    EXPECT_TRUE(data.contains(QByteArray("\x03\x80\x04" "Data")));

    CLibraryDoc doc;
    // With no version word the cell-name list is absent, so the reader goes straight from the
    // standards to the setups.
    doc.LoadFromBytes(data);
    ASSERT_EQ(doc.ItemCount(ConfigTableType::Setups), 1);
    // The time element holds 0.5 of a day, which shows as 12:00:00.
    EXPECT_EQ(doc.Item(ConfigTableType::Setups, 0)->FormatText(), QStringLiteral("A,24.12.09,12:00:00\rX"));
}

TEST(ConfigLegacyFileOldest, FileWithoutVersionWord)
{
    LegacyFile file = SampleFile(false);
    file.hasVersionWord = false;
    CLibraryDoc doc;
    doc.LoadFromBytes(BuildLegacyFile(file));
    // Without a version word the document reports this older version value instead of the default
    // that BuildLegacyFile would have written.
    EXPECT_EQ(doc.Version(), 0x92FD7A02u);
    EXPECT_EQ(doc.ItemCount(ConfigTableType::Antennas), 1);
    // SampleFile does contain a cell table, but the builder leaves it out when there is no version
    // word, so none is loaded.
    EXPECT_EQ(doc.ItemCount(ConfigTableType::CellNameTables), 0);
    EXPECT_EQ(doc.ItemCount(ConfigTableType::Setups), 1);
    EXPECT_EQ(doc.Item(ConfigTableType::Standards, 0)->UniqueName().Text(), QStringLiteral("USR ICNIRP"));
}

TEST(ConfigLegacyFileOldest, ChecksumRules)
{
    LegacyFile file = SampleFile(false);
    QByteArray data = BuildLegacyFile(file);
    // Changes only the appended checksum byte (XOR with 0x5A), leaving the archive content as it
    // was.
    data[data.size() - 1] = char(data.back() ^ 0x5A);
    CLibraryDoc library;
    library.LoadFromBytes(data); // an old library is taken as it is
    EXPECT_EQ(library.ItemCount(ConfigTableType::Antennas), 1);
    CConfigDoc config;
    // The same bytes that the library accepts make a configuration document fail with BadIndex.
    EXPECT_EQ(LoadCause(config, data), ArchiveError::Cause::BadIndex);
}

TEST(ConfigLegacyFileOldest, FailuresOfOldFiles)
{
    // Each case applies one change to a fresh SampleFile and names the cause that loading must
    // raise.
    struct Case {
        const char* why;
        std::function<void(LegacyFile&)> change;
        ArchiveError::Cause cause;
    };
    const Case cases[] = {
        {"unknown class", [](LegacyFile& f) { f.sensorClassName = "CZEVProbe"; }, ArchiveError::Cause::BadClass},
        {"other schema", [](LegacyFile& f) { f.schema = 2; }, ArchiveError::Cause::BadSchema},
        {"cable class in the antenna list", [](LegacyFile& f) { f.sensorClassName = "CZEVCable"; },
         ArchiveError::Cause::BadIndex},
        {"21 antennas", [](LegacyFile& f) { f.antennas.resize(21, f.antennas[0]); }, ArchiveError::Cause::BadIndex},
        {"11 standard points", [](LegacyFile& f) { f.standards[0].eField.resize(11, {1e6, 1, 1}); },
         ArchiveError::Cause::BadIndex},
        {"name too long", [](LegacyFile& f) { f.cables[0].shortName = QStringLiteral("Much too long"); },
         ArchiveError::Cause::BadIndex},
        {"property out of range", [](LegacyFile& f) { f.antennas[0].property = 3; }, ArchiveError::Cause::BadIndex},
        {"invalid date", [](LegacyFile& f) { f.setups[0].date.status = 1; }, ArchiveError::Cause::BadIndex},
        {"unknown element class",
         [](LegacyFile& f) {
             // The element class cases need elementClassTags turned on; otherwise no element class
             // name is written and the change would have no effect.
             f.elementClassTags = true;
             f.stringElementClassName = "CZEVObjectTextElement";
         },
         ArchiveError::Cause::BadClass},
        {"other element schema",
         [](LegacyFile& f) {
             f.elementClassTags = true;
             f.elementSchema = 2;
         },
         ArchiveError::Cause::BadSchema},
        {"double element class where an enum is read",
         [](LegacyFile& f) {
             f.elementClassTags = true;
             f.enumElementClassName = "CZEVObjectDoubleElement";
         },
         ArchiveError::Cause::BadIndex},
    };
    // Besides the cause, a failed load must leave the document with no antennas, even though the
    // antenna list comes first in the file.
    for (const Case& c : cases) {
        LegacyFile file = SampleFile(false);
        c.change(file);
        CConfigDoc doc;
        EXPECT_EQ(LoadCause(doc, BuildLegacyFile(file)), c.cause) << c.why;
        EXPECT_EQ(doc.ItemCount(ConfigTableType::Antennas), 0) << c.why;
    }
    const QByteArray data = BuildLegacyFile(SampleFile(false));
    CLibraryDoc library;
    // A file cut to half its length must fail with EndOfFile instead of a format cause.
    EXPECT_EQ(LoadCause(library, data.left(data.size() / 2)), ArchiveError::Cause::EndOfFile);
}

TEST(ConfigLegacyDates, AutomationDates)
{
    int y, mo, d, h, mi, s;
    ASSERT_TRUE(OleDateToParts(kChristmas2009, y, mo, d, h, mi, s));
    EXPECT_EQ(QList<int>({y, mo, d, h, mi, s}), QList<int>({2009, 12, 24, 14, 30, 15}));
    // A negative value counts whole days backwards, but its fraction still runs forwards. So -1.25
    // is the day before day zero at a quarter day, 06:00.
    ASSERT_TRUE(OleDateToParts(-1.25, y, mo, d, h, mi, s)); // 29.12.1899 06:00
    EXPECT_EQ(QList<int>({y, mo, d, h, mi, s}), QList<int>({1899, 12, 29, 6, 0, 0}));
    // A value this large is out of the convertible range, and the conversion reports failure.
    EXPECT_FALSE(OleDateToParts(1e12, y, mo, d, h, mi, s));
}
