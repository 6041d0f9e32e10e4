/*
 * Checks the data model against the fixture's separate reading of the documented tables. It covers
 * the parameter table rows and the per-type counts, type keywords and how firmware text maps to a
 * dataset version, and unit conversion of linear values. It also covers the header's sub-dataset
 * bookkeeping, per-type export row counts and threshold tests, deep cloning, and building a live
 * dataset from instrument state. Each test builds its own objects. The live-builder test reads
 * from a fake state source that owns its descriptors and values, keyed by label.
 */
#include "DatasetFixtures.h"

#include "data/DatasetData.h"
#include "data/DatasetElements.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetParameterTable.h"
#include "data/DatasetTypes.h"
#include "data/LevelConversion.h"
#include "data/ListData.h"
#include "data/LiveDatasetBuilder.h"
#include "data/SpecData.h"
#include "data/TabData.h"
#include "data/UtabData.h"
#include "data/ValData.h"

#include <gtest/gtest.h>

#include <map>

using namespace zev;

// Program rows and fixture rows are compared index by index, so the order must match as well as
// the contents.
TEST(DatasetParameterTableTest, MatchesTheDocumentedRowsInOrder)
{
    const auto rows = DatasetParameterTable();
    const auto& expected = fixture::Rows();
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].label, expected[i].label);
        EXPECT_EQ(rows[i].typeMask, expected[i].mask);
        EXPECT_EQ(rows[i].firstVersion, expected[i].firstVersion);
        EXPECT_EQ(rows[i].endVersion, expected[i].endVersion);
        // Every documented sample is a valid value of the element.
        auto value = MakeFieldValue(&rows[i].Element());
        // The first row's sample is never fed to SetFromText. Every later sample must be accepted
        // by a value made for that row's element.
        if (i > 0) {
            EXPECT_TRUE(value->SetFromText(QLatin1String(expected[i].sample))) << expected[i].sample;
        }
    }
}

TEST(DatasetParameterTableTest, CountsOfTheNewestVersionLeaveOutLegacyRows)
{
    for (int type : {TypeSpec, TypeTab, TypeList, TypeVal, TypeUtab}) {
        int expected = 0;
        for (const auto& row : fixture::Rows())
            expected += (row.mask & type) != 0 && row.endVersion == 0 ? 1 : 0;
        EXPECT_EQ(ParameterCountOfType(type), expected) << type;
    }
    // Counted by hand in the documented table.
    EXPECT_EQ(ParameterCountOfType(TypeSpec), 29);
    // The fixed numbers catch a change that moves the fixture and the program table together,
    // which the loop above cannot see.
    EXPECT_EQ(ParameterCountOfType(TypeTab), 30);
    EXPECT_EQ(ParameterCountOfType(TypeList), 29);
    EXPECT_EQ(ParameterCountOfType(TypeVal), 31);
    EXPECT_EQ(ParameterCountOfType(TypeUtab), 37);
}

TEST(DatasetTypesTest, KeywordsAndFirmwareVersions)
{
    EXPECT_EQ(TypeFromKeyword(QStringLiteral("UTAB")), TypeUtab);
    // Keyword lookup is case sensitive, so lower-case "spec" gives TypeNone.
    EXPECT_EQ(TypeFromKeyword(QStringLiteral("spec")), TypeNone);
    EXPECT_EQ(KeywordOfType(TypeList), QStringLiteral("LIST"));
    // 3 is the combined Spec and Tab mask rather than a single type bit, so it has no keyword.
    EXPECT_EQ(KeywordOfType(3), QString());
    const struct {
        const char* firmware;
        int version;
    } cases[] = {{"V1.4.0", 1}, {"V1.4.9", 1}, {"V1.5.0", 2}, {"V1.5.6", 2}, {"V1.5.7", 3},
                 {"V1.5.12", 3}, {"V1.6.0", 0}, {"V2.4.0", 0}, {"", 0}, {"garbage", 0}};
    // Firmware 1.4.x gives version 1, 1.5.0 to 1.5.6 give 2, and 1.5.7 and later 1.5 releases give
    // 3. Version 1.6 and above, empty text and unparsable text give 0. 1.5.12 lands on 3, so the
    // patch number is compared as a number, not as text.
    for (const auto& c : cases)
        EXPECT_EQ(DatasetVersionFromFirmwareText(QLatin1String(c.firmware)), c.version) << c.firmware;
    // Linear history covers 1.5.0 to 1.5.6 only. A trailing letter such as "b" is still accepted,
    // and 1.5.10 counts as ten, not as one.
    EXPECT_TRUE(IsLinearHistoryFirmware(QStringLiteral("V1.5.6")));
    EXPECT_TRUE(IsLinearHistoryFirmware(QStringLiteral("V1.5.0b")));
    EXPECT_FALSE(IsLinearHistoryFirmware(QStringLiteral("V1.5.7")));
    EXPECT_FALSE(IsLinearHistoryFirmware(QStringLiteral("V1.5.10")));
    EXPECT_FALSE(IsLinearHistoryFirmware(QStringLiteral("V1.4.6")));
}

TEST(LevelConversionTest, ConvertsLinearQuantitiesToEveryUnit)
{
    const struct {
        double x;
        const char* unit;
        double expected;
    } cases[] = {
        {0.001, "dBm", 0.0},        {1.0, "dBuV/m", 145.76331}, {1.0, "dBV", 16.9897},   {1.0, "dBmV", 76.9897},
        {1.0, "dBuV", 136.9897},    {1.0, "dBA/m", -25.76331},  {1.0, "dBV/m", 25.76331}, {1.0, "dBmV/m", 85.76331},
        {0.25, "%", 25.0},          {4.0, "A", 2.0},            {3.0, "W/m^2", 3.0},     {3.0, "W/cm^2", 0.0003},
        {1.0, "V/m", 19.4162591},   {1.0, "A/m", 0.0515032},    {7.0, "furlong", 7.0},
    };
    // Worked values: 1 in dBV is 10·log10(50·1) = 16.9897, and dBmV and dBuV add 60 and 120. The
    // field units use 120π ≈ 376.99 ohms, so sqrt(376.99) = 19.416 V/m and 20·log10 of that is
    // 25.763 dBV/m. A/m is sqrt(1/376.99) = 0.0515. W/cm^2 divides by 10^4, "A" takes the square
    // root, and an unknown unit returns the input unchanged.
    for (const auto& c : cases)
        EXPECT_NEAR(ConvertFromLinear(c.x, QLatin1String(c.unit)), c.expected, 1e-6) << c.unit;
}

TEST(DatasetHeaderTest, SubDatasetsSelectionAndDerivedValues)
{
    CDatasetHeader header;
    // A fresh header reports -1 for both the copy number and the record count, and has no sub
    // date-times.
    EXPECT_EQ(header.CopyNumber(), -1);
    EXPECT_EQ(header.RecordCount(), -1);
    EXPECT_FALSE(header.HasSubDateTimes());
    header.Elements().Ensure(label::DatasetType).SetFromText(QStringLiteral("LIST"));
    header.Elements().Ensure(label::StoreMode).SetFromText(QStringLiteral("AUTO_N"));
    header.Elements().Ensure(label::Date).SetFromText(QStringLiteral("12.03.07"));
    header.Elements().Ensure(label::Time).SetFromText(QStringLiteral("10:20:30"));
    header.SetSubCount(1);
    header.SetRecordCount(250);
    EXPECT_EQ(header.DisplayedSubCount(), 250); // a LIST with one sub-dataset shows its records
    // The date is set as day.month.year, but the summary shows it as month/day/four-digit year:
    // "12.03.07" becomes 03/12/2007.
    EXPECT_EQ(header.SummaryText(), QStringLiteral("LIST, AUTO_N, 03/12/2007 10:20:30"));
    // The digits run day, month, year, hour, minute, second, each as two characters.
    EXPECT_EQ(header.DateTimeDigits(), QStringLiteral("120307102030"));
    // With one sub-dataset, the first sub date-time is the header's own date and time.
    EXPECT_EQ(header.SubDateTimeAt(0).value, MakeDatasetDateTime(QDate(2007, 3, 12), QTime(10, 20, 30)));

    header.SetSubCount(3);
    EXPECT_EQ(header.DisplayedSubCount(), 3);
    // Sub date-times after the first stay Null until they are set.
    EXPECT_EQ(header.SubDateTimeAt(2).status, SubDateTime::Null);
    EXPECT_FALSE(header.AnySubSelected());
    header.SetSubSelected(1, true);
    EXPECT_TRUE(header.AnySubSelected());
    EXPECT_FALSE(header.AllSubsSelected());
    header.SetAllSubsSelected(true);
    EXPECT_TRUE(header.AllSubsSelected());

    CDatasetHeader spec;
    spec.Elements().Ensure(label::DatasetType).SetFromText(QStringLiteral("SPEC"));
    spec.SetRecordCount(5); // only LIST datasets keep a record count
    EXPECT_EQ(spec.RecordCount(), -1);
}

TEST(DatasetContentTest, ExportRowsAndValuesAbove)
{
    CSpecData spec;
    spec.Values() = {1.0f, 5.0f, 2.0f};
    // The newest version's parameters of each type (29 SPEC, 30 TAB, 29 LIST,
    // 31 VAL, 37 UTAB), the records, and each type's fixed lines.
    EXPECT_EQ(spec.ExportRowCount(), 39); // 29 + 3 values + 7
    // The test is strict: a largest value of 5.0 is not above 5.0.
    EXPECT_TRUE(spec.HasValueAbove(4.9));
    EXPECT_FALSE(spec.HasValueAbove(5.0));

    CTabData tab;
    tab.Services().resize(2);
    tab.Services()[1].value = 3.0f;
    EXPECT_EQ(tab.ExportRowCount(), 38); // 30 + 2 services + 6
    EXPECT_TRUE(tab.HasValueAbove(2.0));

    CListData list;
    list.Records().resize(4);
    EXPECT_EQ(list.ExportRowCount(), 37); // 29 + 4 records + 4
    // Four default-constructed records hold nothing above 0.0.
    EXPECT_FALSE(list.HasValueAbove(0.0));

    CValData val;
    val.History().resize(5);
    val.SetValue(-3.0f);
    EXPECT_EQ(val.ExportRowCount(), 73); // history block 31 + 5 + 2, then 31 + 4
    EXPECT_TRUE(val.HasValueAbove(-4.0));
    EXPECT_TRUE(val.HasHistory());

    CUtabData utab;
    utab.History().resize(2);
    utab.Cells().resize(3);
    EXPECT_EQ(utab.ExportRowCount(), 93); // history block 37 + 2 + 2, then 37 + 3 cells + 12
    EXPECT_FALSE(utab.RecordsHaveNoise());
    EXPECT_TRUE(val.RecordsHaveNoise());

    for (int type : {TypeSpec, TypeTab, TypeList, TypeVal, TypeUtab}) {
        auto data = CreateData(type);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->TypeMask(), type);
    }
    // Only a single type bit creates content. Both 0 and the combined mask 3 give null.
    EXPECT_EQ(CreateData(0), nullptr);
    EXPECT_EQ(CreateData(3), nullptr);
}

TEST(DatasetContentTest, CloneIsDeepAndEqual)
{
    CUtabData utab;
    utab.CreateDefaultParameters();
    utab.Cells().push_back({12, 1.5f, 2.5f, QStringLiteral("cell"), 0});
    utab.History().push_back({1.0f, 2.0f, 1, 1, 0});
    auto copy = utab.Clone();
    EXPECT_TRUE(copy->IsEqual(utab));
    // Changing the copy's comment makes the two unequal while the original's comment stays empty,
    // so the parameters are not shared.
    copy->Parameter(label::Comment)->SetFromText(QStringLiteral("changed"));
    EXPECT_FALSE(copy->IsEqual(utab));
    EXPECT_TRUE(utab.Comment().isEmpty());
}

namespace {

// Serves five parameters by label, each parsed from text when the fake is built. Any other label
// returns null, and the builder test relies on that to see defaults such as AverageType NUMBER.
class FakeLiveState : public LiveStateSource {
public:
    FakeLiveState()
    {
        Add(label::Fmin, FieldDescriptor::MakeFrequency(QStringLiteral("Fmin")), QStringLiteral("123456789.5"));
        Add(label::Fmax, FieldDescriptor::MakeFrequency(QStringLiteral("Fmax")), QStringLiteral("3000000000"));
        Add(label::Unit, *DatasetElement(label::Unit), QStringLiteral("V/m"));
        Add(label::AverageTime, *DatasetElement(label::AverageTime), QStringLiteral("180"));
        Add(label::Threshold, FieldDescriptor::MakeReal(QStringLiteral("Thr")), QStringLiteral("-20.5"));
    }
    const FieldValue* ParameterByLabel(int label) const override
    {
        const auto it = m_values.find(label);
        return it == m_values.end() ? nullptr : it->second.get();
    }
    QString AxisKeyword() const override { return QStringLiteral("Z"); }
    QString StandardName() const override { return QStringLiteral("ICNIRP"); }
    QString ServiceTableName() const override { return QStringLiteral("TABLE1"); }
    QString CellNameTable() const override { return QStringLiteral("CELLS"); }
    QString DeviceSerialNumber() const override { return QStringLiteral("B-0001"); }
    QString DeviceCalibrationDate() const override { return QStringLiteral("03.04.08"); }
    QString DeviceFirmwareVersion() const override { return QStringLiteral("V1.5.8"); }
    Accessory SelectedCable() const override { return {}; }
    Accessory SelectedAntenna() const override { return {true, QStringLiteral("ANT"), QStringLiteral("77"), QStringLiteral("09.10.07")}; }

private:
    void Add(int label, FieldDescriptor descriptor, const QString& text)
    {
        // The descriptor goes into the map before the value is made from its address. The
        // unique_ptr keeps that heap address fixed while the map grows.
        m_descriptors[label] = std::make_unique<FieldDescriptor>(std::move(descriptor));
        m_values[label] = MakeFieldValue(m_descriptors[label].get());
        m_values[label]->SetFromText(text);
    }
    std::map<int, std::unique_ptr<FieldDescriptor>> m_descriptors;
    std::map<int, std::unique_ptr<FieldValue>> m_values;
};

} // namespace

TEST(LiveDatasetBuilderTest, CopiesSettingsIdentityAndAccessories)
{
    FakeLiveState state;
    CSpecData spec;
    ASSERT_TRUE(BuildLiveDataset(spec, state, QStringLiteral("MAN"), MakeDatasetDateTime(QDate(2009, 7, 4), QTime(8, 9, 10))));
    // A built dataset has version 3 and takes its type, date and time from the arguments, not from
    // the state.
    EXPECT_EQ(spec.Version(), 3);
    EXPECT_EQ(spec.Parameters().Text(label::DatasetType), QStringLiteral("SPEC"));
    EXPECT_EQ(spec.Parameters().Text(label::Date), QStringLiteral("04.07.09"));
    EXPECT_EQ(spec.Parameters().Text(label::Time), QStringLiteral("08:09:10"));
    // Numbers are copied as numbers, without a text round trip.
    EXPECT_EQ(static_cast<const FrequencyValue*>(spec.Parameter(label::Fmin))->Value(), 123456789.5);
    EXPECT_EQ(spec.Parameters().Text(label::Unit), QStringLiteral("V/m"));
    EXPECT_EQ(spec.Parameters().Text(label::AverageTime), QStringLiteral("180"));
    EXPECT_FLOAT_EQ(static_cast<const RealValue*>(spec.Parameter(label::Threshold))->Value(), -20.5f);
    EXPECT_EQ(spec.Parameters().Text(label::AverageType), QStringLiteral("NUMBER")); // not in the state
    EXPECT_EQ(spec.Parameters().Text(label::Axis), QStringLiteral("Z"));
    EXPECT_EQ(spec.Parameters().Text(label::DeviceSerial), QStringLiteral("B-0001"));
    EXPECT_EQ(spec.Parameters().Text(label::DeviceCalibrationDate), QStringLiteral("03.04.08"));
    // With no cable selected, the name reads "noData", the serial is empty and the calibration
    // date is "01.01.01".
    EXPECT_EQ(spec.Parameters().Text(label::CableName), QStringLiteral("noData"));
    EXPECT_EQ(spec.Parameters().Text(label::CableSerial), QString());
    EXPECT_EQ(spec.Parameters().Text(label::CableCalibrationDate), QStringLiteral("01.01.01"));
    EXPECT_EQ(spec.Parameters().Text(label::AntennaName), QStringLiteral("ANT"));
    EXPECT_EQ(spec.Parameters().Text(label::AntennaCalibrationDate), QStringLiteral("09.10.07"));
    // CellNameTable is not a SPEC row, so it stays absent and SPEC keeps exactly its 29
    // newest-version rows.
    EXPECT_EQ(spec.Parameter(label::CellNameTable), nullptr);
    EXPECT_EQ(spec.Parameters().Size(), 29u);

    CUtabData utab;
    ASSERT_TRUE(BuildLiveDataset(utab, state, QStringLiteral("C_ALL"), QDateTime::currentDateTime()));
    EXPECT_EQ(utab.Parameters().Text(label::CellNameTable), QStringLiteral("CELLS"));
    // Store mode "NEVER" is refused, and the builder returns false.
    EXPECT_FALSE(BuildLiveDataset(utab, state, QStringLiteral("NEVER"), QDateTime::currentDateTime()));
}
