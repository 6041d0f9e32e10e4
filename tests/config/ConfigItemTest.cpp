/*
 * Unit tests for the configuration item classes and their free helpers. They cover the defaults of
 * new items, cloning, minimum-size checks, sorting and frequency range texts. They also cover
 * entry validation with its exact error messages, GSM channel assignment, name rules and
 * token-based table import. The fixture swaps the today source for a fixed day before each test
 * and restores the default afterwards, so default calibration dates compare as fixed text.
 */
#include "config/AntennaItem.h"
#include "config/CableItem.h"
#include "config/CellNameTableItem.h"
#include "config/EntryValidation.h"
#include "config/FieldText.h"
#include "config/NameRules.h"
#include "config/ServiceTableItem.h"
#include "config/SetupItem.h"
#include "config/StandardItem.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

class ConfigItemTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Items created in a test take their default calibration date from this source; the
        // expected calibration date text in DefaultsOfNewObjects depends on it.
        SetTodaySource([] { return QDate(2026, 3, 7); });
    }
    // An empty function restores the default source, so the fixed day cannot leak into tests that
    // run later in the same process.
    void TearDown() override { SetTodaySource({}); }
};

} // namespace

TEST_F(ConfigItemTest, DefaultsOfNewObjects)
{
    AntennaItem antenna;
    EXPECT_EQ(antenna.ShortName().Text(), QStringLiteral("Ant (new)"));
    EXPECT_EQ(antenna.LongName().Text(), QStringLiteral("Antenna (new)"));
    EXPECT_EQ(antenna.CalibrationDate().ToText(), QStringLiteral("07.03.26"));
    EXPECT_EQ(antenna.Property().ToText(), QStringLiteral("E-FIELD"));
    EXPECT_EQ(antenna.Channels().ToText(), QStringLiteral("1CH"));
    // A new antenna starts with no calibration points.
    EXPECT_EQ(antenna.EntryCount(), 0);

    // Each pair gives a table type and the expected short and unique names of a fresh item made by
    // the factory for it.
    const std::pair<ConfigTableType, QStringList> cases[] = {
        {ConfigTableType::Cables, {"Cbl (new)", "Cable (new)"}},
        {ConfigTableType::Standards, {"Stn (new)", "Standard (new)"}},
        {ConfigTableType::ServiceTables, {"Srv Table (new)", "Service Table (new)"}},
        {ConfigTableType::CellNameTables, {"Cln (new)", "Cell Name Table (new)"}},
    };
    for (const auto& [type, names] : cases) {
        const auto item = CreateConfigItem(type);
        // Checking TableType shows the factory returns an item of the requested kind, not one
        // shared default class.
        EXPECT_EQ(item->TableType(), type);
        EXPECT_EQ(item->ShortName().Text(), names[0]);
        EXPECT_EQ(item->UniqueName().Text(), names[1]);
    }
    // Setups have no entry list at all, while standards carry a second list besides the first.
    EXPECT_EQ(CreateConfigItem(ConfigTableType::Setups)->GetTableLayout().hasList, false);
    EXPECT_EQ(CreateConfigItem(ConfigTableType::Standards)->GetTableLayout().hasSecondList, true);
}

TEST_F(ConfigItemTest, CloneIsDeepAndStartsWithoutDevicePosition)
{
    CableItem cable;
    cable.Points().Append(CalibrationPoint(1e6, 2.5f));
    // Position 4 is set so that the clone's 0 proves the position is reset rather than copied.
    cable.SetDevicePosition(4);
    auto copy = cable.Clone();
    auto& cloned = static_cast<CableItem&>(*copy);
    EXPECT_EQ(cloned.DevicePosition(), 0);
    ASSERT_EQ(cloned.EntryCount(), 1);
    // The clone's factor is changed and the original still reads 2.5, so the points are copied,
    // not shared.
    cloned.Points()[0].factor.SetValue(9.0f);
    EXPECT_EQ(cable.Points()[0].factor.Value(), 2.5f);
    // The clone's first head field shows the same text as the original's short name.
    EXPECT_EQ(cloned.HeadFields()[0]->ToText(), cable.ShortName().Text());
}

TEST_F(ConfigItemTest, CheckMinSizeReportsShortLists)
{
    // CheckMinSize adds one MinSizeRow for each list that holds too few entries.
    std::vector<MinSizeRow> rows;
    CableItem cable;
    cable.Points().Append(CalibrationPoint(1e6, 1.0f));
    // A cable needs at least two points: with one, the check returns false and reports label, long
    // name, count 1 and minimum 2.
    EXPECT_FALSE(cable.CheckMinSize(rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].tableLabel, QStringLiteral("Cable"));
    EXPECT_EQ(rows[0].name, QStringLiteral("Cable (new)"));
    EXPECT_EQ(rows[0].entries, 1);
    EXPECT_EQ(rows[0].minimum, 2);
    cable.Points().Append(CalibrationPoint(2e6, 1.0f));
    // Cleared so the second call is judged only by what it adds.
    rows.clear();
    EXPECT_TRUE(cable.CheckMinSize(rows));
    EXPECT_TRUE(rows.empty());

    StandardItem standard;
    // The point goes into curve 0, yet the reported short list is the H-Field one with 0 entries;
    // so curve 0 is not the H-Field list, and the H-Field list needs at least one entry.
    standard.Curve(0).Append(StandardPoint(1e6, 28.0f, 0.0f));
    EXPECT_FALSE(standard.CheckMinSize(rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].tableLabel, QStringLiteral("Standard (H-Field)"));
    EXPECT_EQ(rows[0].entries, 0);
    EXPECT_EQ(rows[0].minimum, 1);
}

TEST_F(ConfigItemTest, EditedPointsAreSortedAndSetTheFrequencyRange)
{
    CableItem cable;
    // Appended unsorted: 3 GHz, 100 kHz, 935.2 MHz, 1 MHz.
    for (double f : {3e9, 1e5, 935.2e6, 1e6})
        cable.Points().Append(CalibrationPoint(f, 1.0f));
    // The point at row 2 (935.2 MHz) changed: it ends up third.
    EXPECT_EQ(cable.EntryChanged(2), 2);
    QList<double> order;
    for (const auto& p : cable.Points().Entries())
        order.append(p.frequency.Value());
    EXPECT_EQ(order, (QList<double>{1e5, 1e6, 935.2e6, 3e9}));
    // The lower and upper frequency texts follow the first and last point of the sorted list.
    EXPECT_EQ(cable.LowerFrequency().Text(), QStringLiteral("100 kHz"));
    EXPECT_EQ(cable.UpperFrequency().Text(), QStringLiteral("3 GHz"));
    // After sorting, row 3 holds the 3 GHz point; deleting it makes 935.2 MHz the upper end, so
    // deletion also recomputes the range.
    cable.DeleteEntries({3});
    EXPECT_EQ(cable.UpperFrequency().Text(), QStringLiteral("935.2 MHz"));
}

TEST_F(ConfigItemTest, SelectionSortKeepsTheEarlierOfEqualKeysFirst)
{
    CellNameTableItem table;
    table.Entries().Append(CellEntry(5, QStringLiteral("first five")));
    table.Entries().Append(CellEntry(5, QStringLiteral("second five")));
    table.Entries().Append(CellEntry(-1, QStringLiteral("negative")));
    table.Entries().Append(CellEntry(1, QStringLiteral("one")));
    table.Entries().Sort();
    QStringList names;
    for (const auto& e : table.Entries().Entries())
        names.append(e.cellName.Text());
    // Selection sort swaps: (5a,5b,-1,1) -> (-1,5b,5a,1) -> (-1,1,5a,5b).
    EXPECT_EQ(names, (QStringList{"negative", "one", "first five", "second five"}));
}

TEST(ConfigFrequencyText, RangeTexts)
{
    // 999 Hz, below 1 kHz, gives an empty text. 123456 Hz shows as 123 kHz, while 1234.5 MHz keeps
    // its digits as 1.2345 GHz.
    const std::pair<double, const char*> cases[] = {
        {100000, "100 kHz"}, {935.2e6, "935.2 MHz"}, {1.5e9, "1.5 GHz"}, {1234.5e6, "1.2345 GHz"},
        {999, ""},           {1e6, "1 MHz"},         {123456, "123 kHz"},
    };
    for (const auto& [hertz, text] : cases)
        EXPECT_EQ(FrequencyRangeText(hertz), QString::fromLatin1(text)) << hertz;
}

TEST(ConfigAntennaFactor, GainConversionIsItsOwnInverse)
{
    // At 1 GHz an E-field factor of 30 gives 0.21 and 0.21 gives 30 again, so one function serves
    // both directions.
    EXPECT_NEAR(ConvertFactorGain(1e9, 30.0, AntennaProperty::EField), 0.21, 1e-9);
    EXPECT_NEAR(ConvertFactorGain(1e9, 0.21, AntennaProperty::EField), 30.0, 1e-9);
    EXPECT_NEAR(ConvertFactorGain(1e6, 10.0, AntennaProperty::HField), 120.0 - 98.26 - 10.0, 1e-9);
    // For current probes the value passes through unchanged.
    EXPECT_EQ(ConvertFactorGain(1e6, 10.0, AntennaProperty::Current), 10.0);
}

TEST_F(ConfigItemTest, CalibrationPointValidation)
{
    CableItem cable;
    cable.Points().Append(CalibrationPoint(1e6, 1.0f));
    // The three frequency cases below share this message, whether the text is out of range or not
    // a number at all.
    const QString range = QStringLiteral("Invalid Input: Legal frequency values range from 100 kHz to 3 GHz.");
    // editedRow -1 validates a new entry, so the existing 1 MHz point counts as a duplicate; row 0
    // excludes that very point from the duplicate check.
    struct Case { const char* frequency; FrequencyUnit unit; const char* factor; int editedRow; QString message; };
    const Case cases[] = {
        {"50", FrequencyUnit::kHz, "1", -1, range},
        {"3.1", FrequencyUnit::GHz, "1", -1, range},
        {"abc", FrequencyUnit::MHz, "1", -1, range},
        {"1", FrequencyUnit::MHz, "1", -1, QStringLiteral("Invalid Input: The specified frequency already exists.")},
        {"1", FrequencyUnit::MHz, "5", 0, QString()}, // the edited entry itself
        {"100", FrequencyUnit::kHz, "0", -1, QString()},
        {"3", FrequencyUnit::GHz, "999", -1, QString()},
        {"2", FrequencyUnit::MHz, "1000", -1, QStringLiteral("Invalid Input: Legal factor values range from 0 dB to 999 dB.")},
        {"2", FrequencyUnit::MHz, "x", -1, QStringLiteral("Invalid Input: Legal factor values range from 0 dB to 999 dB.")},
    };
    for (const Case& c : cases) {
        // point is the output that a successful validation fills; it is fresh for each case.
        CalibrationPoint point;
        EXPECT_EQ(ValidateCalibrationPoint(cable, c.editedRow, QString::fromLatin1(c.frequency), c.unit,
                                           QString::fromLatin1(c.factor), FactorInput::AntennaFactor, point),
                  c.message)
            << c.frequency << " " << c.factor;
    }
}

TEST_F(ConfigItemTest, AntennaFactorAndGainValidation)
{
    AntennaItem antenna;
    CalibrationPoint point;
    // A negative factor is refused, and for antennas the message gives the unit dB(1/m) instead of
    // the cable's dB.
    EXPECT_EQ(ValidateCalibrationPoint(antenna, -1, "1", FrequencyUnit::MHz, "-1", FactorInput::AntennaFactor, point),
              QStringLiteral("Invalid Input: Legal factor values range from 0 dB(1/m) to 999 dB(1/m)."));
    // Gain at 1 GHz: factors 0..999 correspond to gains -968.79..30.21.
    EXPECT_EQ(ValidateCalibrationPoint(antenna, -1, "1", FrequencyUnit::GHz, "31", FactorInput::Gain, point),
              QStringLiteral("Invalid Input: Legal gain values range from -968.79 dBi to 30.21 dBi."));
    // A gain of 0.21 dBi at 1 GHz is accepted and stored as factor 30, so the point always holds
    // the factor, not the typed gain.
    EXPECT_EQ(ValidateCalibrationPoint(antenna, -1, "1", FrequencyUnit::GHz, "0.21", FactorInput::Gain, point),
              QString());
    EXPECT_NEAR(point.factor.Value(), 30.0f, 1e-4);
    // Current probes always take the factor itself.
    antenna.Property().SetIndex(int(AntennaProperty::Current));
    // 500 is accepted although it is far above 30.21 dBi, because a current probe takes the gain
    // input as the factor itself.
    EXPECT_EQ(ValidateCalibrationPoint(antenna, -1, "1", FrequencyUnit::GHz, "500", FactorInput::Gain, point),
              QString());
    EXPECT_EQ(point.factor.Value(), 500.0f);
}

TEST_F(ConfigItemTest, StandardPointValidation)
{
    StandardItem standard;
    StandardPoint point;
    // List 0, a new row, 10 MHz, value 28 and steepness 0 pass, and the value is stored as typed.
    EXPECT_EQ(ValidateStandardPoint(standard, 0, -1, "10", FrequencyUnit::MHz, "28", 3, "0", point), QString());
    EXPECT_EQ(point.value.Value(), 28.0f);
    // With 6 as the argument after the value, 999 passes and 1000 is refused, and the message's
    // upper bound reads 999 GV/m.
    EXPECT_EQ(ValidateStandardPoint(standard, 0, -1, "10", FrequencyUnit::MHz, "999", 6, "0", point), QString());
    EXPECT_EQ(ValidateStandardPoint(standard, 0, -1, "10", FrequencyUnit::MHz, "1000", 6, "0", point),
              QStringLiteral("Invalid Input: Legal values range from 0 V/m to 999 GV/m."));
    // Steepness -1000 lies just beyond the inclusive bound -999.
    EXPECT_EQ(ValidateStandardPoint(standard, 0, -1, "10", FrequencyUnit::MHz, "1", 3, "-1000", point),
              QStringLiteral("Invalid Input: Legal steepness values range from -999 to 999."));
}

TEST_F(ConfigItemTest, ServiceEntryValidation)
{
    ServiceTableItem table;
    ServiceEntry entry;
    // 100.000 to 100.003 MHz spans 3 kHz and is refused as too small; 100.004 MHz spans 4 kHz and
    // passes.
    EXPECT_EQ(ValidateServiceEntry(table, -1, "100.000", FrequencyUnit::MHz, "100.003", FrequencyUnit::MHz, "FM", entry),
              QStringLiteral("Invalid Input: The specified frequency range is too small."));
    EXPECT_EQ(ValidateServiceEntry(table, -1, "100.000", FrequencyUnit::MHz, "100.004", FrequencyUnit::MHz, "FM", entry),
              QString());
    // Upper below lower is swapped.
    EXPECT_EQ(ValidateServiceEntry(table, -1, "2", FrequencyUnit::MHz, "1", FrequencyUnit::MHz, "A", entry), QString());
    EXPECT_EQ(entry.lowerFrequency.Value(), 1e6);
    // With 1 to 2 MHz stored, 2 to 3 MHz passes, so ranges that only share an endpoint do not
    // count as overlapping.
    table.Entries().Append(entry);
    EXPECT_EQ(ValidateServiceEntry(table, -1, "2", FrequencyUnit::MHz, "3", FrequencyUnit::MHz, "B", entry), QString());
    EXPECT_EQ(ValidateServiceEntry(table, -1, "1.5", FrequencyUnit::MHz, "2.5", FrequencyUnit::MHz, "C", entry),
              QStringLiteral("Invalid Input: The frequency ranges overlap."));
    // Row 0 is the stored entry, so editing it excludes it from the overlap check.
    EXPECT_EQ(ValidateServiceEntry(table, 0, "1.5", FrequencyUnit::MHz, "2.5", FrequencyUnit::MHz, "C", entry), QString());
}

TEST_F(ConfigItemTest, CellEntryValidation)
{
    CellNameTableItem table;
    table.Entries().Append(CellEntry(7, QStringLiteral("Seven")));
    CellEntry entry;
    const QString range = QStringLiteral("Invalid Input: Legal scrambling codes range from 0 to 511.");
    // 512 is one above the highest code; a non-number gets the same range message.
    EXPECT_EQ(ValidateCellEntry(table, -1, "512", "x", entry), range);
    EXPECT_EQ(ValidateCellEntry(table, -1, "abc", "x", entry), range);
    EXPECT_EQ(ValidateCellEntry(table, -1, "7", "x", entry),
              QStringLiteral("Invalid Input: The specified scrambling code already exists."));
    // Row 0 is the entry with code 7, so its own code is not a duplicate when it is edited.
    EXPECT_EQ(ValidateCellEntry(table, 0, "7", "x", entry), QString());
    // 0, the lowest code, is accepted.
    EXPECT_EQ(ValidateCellEntry(table, -1, "0", "Zero", entry), QString());
}

TEST(ConfigGsmChannel, ChannelRasters)
{
    ServiceEntry entry;
    // Channel 1 becomes the 200 kHz range 935.1 to 935.3 MHz and is named after its number.
    EXPECT_EQ(AssignGsmChannel("1", entry), QString());
    EXPECT_EQ(entry.lowerFrequency.Value(), 935.1e6);
    EXPECT_EQ(entry.upperFrequency.Value(), 935.3e6);
    EXPECT_EQ(entry.serviceName.Text(), QStringLiteral("GSM Ch. [1]"));
    // 885, the top of the second interval, maps to 1879.7 to 1879.9 MHz.
    EXPECT_EQ(AssignGsmChannel("885", entry), QString());
    EXPECT_EQ(entry.lowerFrequency.Value(), 1879.7e6);
    EXPECT_EQ(entry.upperFrequency.Value(), 1879.9e6);
    // 125 and 511 fall between the intervals, 0 and 886 lie beyond them, and "x" is no number; all
    // get the same message.
    for (const char* refused : {"125", "511", "0", "886", "x"})
        EXPECT_EQ(AssignGsmChannel(refused, entry),
                  QStringLiteral("Invalid Input: Channel must be in one of the intervals [1, 124] or [512, 885]."));
}

TEST(ConfigNameRules, UniqueNames)
{
    QStringList taken = {QStringLiteral("Antenna")};
    const auto isTaken = [&](const QString& n) { return taken.contains(n); };
    // 35 is the longest text the field allows; "Antenna" is taken, so the first free numbered
    // variant is returned.
    const QString first = MakeUniqueName(QStringLiteral("Antenna"), 35, isTaken);
    EXPECT_EQ(first, QStringLiteral("Antenna (1)"));
    // Once "Antenna (1)" is taken too, the next call steps on to (2).
    taken.append(first);
    EXPECT_EQ(MakeUniqueName(QStringLiteral("Antenna"), 35, isTaken), QStringLiteral("Antenna (2)"));
    EXPECT_EQ(MakeUniqueName(QStringLiteral("Free"), 35, isTaken), QStringLiteral("Free"));

    // A result too long for the field is shortened before its last blank.
    const QString longName(35, QLatin1Char('x'));
    // The 35-character name plus " (1)" would be 39 characters, so the base is cut to 31 and the
    // result is again 35.
    taken = {longName};
    EXPECT_EQ(MakeUniqueName(longName, 35, isTaken), QString(31, QLatin1Char('x')) + QStringLiteral(" (1)"));
}

TEST(ConfigNameRules, UserStandardPrefix)
{
    // The prefix is added once; a name that already starts with it stays unchanged.
    EXPECT_EQ(WithUserStandardPrefix(QStringLiteral("Standard (new)")), QStringLiteral("USR Standard (new)"));
    EXPECT_EQ(WithUserStandardPrefix(QStringLiteral("USR ICNIRP")), QStringLiteral("USR ICNIRP"));
    // Prefixing a 35-character name still yields 35 characters, so the result stays within the
    // field length.
    EXPECT_EQ(WithUserStandardPrefix(QString(35, QLatin1Char('a'))).size(), 35);

    StandardItem standard;
    StandardItem other;
    other.LongName().SetText(QStringLiteral("USR Standard (new)"));
    // With true, the default long name gets the prefix, collides with other's name and so gains "
    // (1)"; with false, as below, the name stays untouched.
    PrepareForTable(standard, {&other}, true);
    EXPECT_EQ(standard.LongName().Text(), QStringLiteral("USR Standard (new) (1)"));
    StandardItem serviceMode;
    PrepareForTable(serviceMode, {&other}, false);
    EXPECT_EQ(serviceMode.LongName().Text(), QStringLiteral("Standard (new)"));
}

TEST(ConfigNameRules, TypedNames)
{
    QString result;
    // Blanks alone leave nothing after trimming, so the call returns false.
    EXPECT_FALSE(NormalizeName(QStringLiteral("   "), 10, result));
    // The outer blanks are trimmed first and the rest is then cut to 10 characters.
    EXPECT_TRUE(NormalizeName(QStringLiteral("  Antenna Long Name  "), 10, result));
    EXPECT_EQ(result, QStringLiteral("Antenna Lo"));
    EXPECT_FALSE(IsAllowedNameText(QStringLiteral("a,b")));
    EXPECT_FALSE(IsAllowedNameText(QStringLiteral("a;b")));
    EXPECT_TRUE(IsAllowedNameText(QStringLiteral("a b")));
}

// Typed names, entry dialogs and the table import keep commas, semicolons
// and line breaks out of the texts, as they keep texts within their length.
TEST_F(ConfigItemTest, SeparatorsAreKeptOutOfTypedTexts)
{
    // Carriage return, line feed, comma and semicolon are each refused.
    for (const char* text : {"a\rb", "a\nb", "a,b", "a;b"})
        EXPECT_FALSE(IsAllowedNameText(QString::fromLatin1(text))) << text;
    QString result;
    // The semicolon and line break are dropped and the outer blanks trimmed, while the inner blank
    // stays.
    EXPECT_TRUE(NormalizeName(QStringLiteral(" Tavomi; Inc.\r\n "), 35, result));
    EXPECT_EQ(result, QStringLiteral("Tavomi Inc."));
    // Only separators and blanks leave nothing, so the call returns false.
    EXPECT_FALSE(NormalizeName(QStringLiteral(" ,;\r\n "), 35, result));

    ServiceTableItem services;
    ServiceEntry service;
    // Validation strips the separators from the service name instead of refusing it.
    EXPECT_EQ(ValidateServiceEntry(services, -1, QStringLiteral("1"), FrequencyUnit::MHz, QStringLiteral("2"),
                                   FrequencyUnit::MHz, QStringLiteral("FM,radio;\nband 2 of 3"), service),
              QString());
    // Without separators the text reads "FMradioband 2 of 3", which is then cut to its first 15
    // characters.
    EXPECT_EQ(service.serviceName.Text(), QStringLiteral("FMradioband 2 o"));
    CellNameTableItem cells;
    CellEntry cell;
    EXPECT_EQ(ValidateCellEntry(cells, -1, QStringLiteral("7"), QStringLiteral("North;\rTower"), cell), QString());
    EXPECT_EQ(cell.cellName.Text(), QStringLiteral("NorthTower"));

    // One triple (lower, upper, name) is imported, and its name " F;M\r\n " is cleaned to "FM".
    EXPECT_EQ(services.ImportEntries({"1 MHz", "2 MHz", " F;M\r\n "}), 1);
    EXPECT_EQ(services.Entries()[0].serviceName.Text(), QStringLiteral("FM"));
    EXPECT_EQ(cells.ImportEntries({"7", "Main,Station"}), 1);
    EXPECT_EQ(cells.Entries()[0].cellName.Text(), QStringLiteral("MainStation"));
}

TEST_F(ConfigItemTest, TableImportOfCalibrationPoints)
{
    CableItem cable;
    // Tokens are read in pairs of frequency and factor; refused rows are skipped and the import
    // goes on.
    const QStringList tokens = {
        "3 GHz",   "12.5 dB", // accepted
        "100 kHz", "1",       // accepted
        "50 kHz",  "1",       // frequency too low
        "3e9",     "2",       // frequency already present
        "1 MHz",   "1000 dB", // factor too high
        "1 mhz",   "x",       // factor not a number
        "2 MHz",   "0,5 dB",  // accepted, decimal comma
    };
    // Three rows pass, and the import returns their count.
    EXPECT_EQ(cable.ImportEntries(tokens), 3);
    ASSERT_EQ(cable.EntryCount(), 3);
    // After sorting, row 1 is 2 MHz, and the decimal comma in "0,5" was read as 0.5.
    EXPECT_EQ(cable.Points()[1].frequency.Value(), 2e6);
    EXPECT_EQ(cable.Points()[1].factor.Value(), 0.5f);
    EXPECT_EQ(cable.LowerFrequency().Text(), QStringLiteral("100 kHz"));
    EXPECT_EQ(cable.UpperFrequency().Text(), QStringLiteral("3 GHz"));
    // A single token is not a whole row, so nothing is imported.
    EXPECT_EQ(cable.ImportEntries({"1 MHz"}), 0); // not a whole row
}

TEST_F(ConfigItemTest, TableImportStopsAtMaxEntries)
{
    StandardItem standard;
    QStringList tokens;
    // Twelve rows of three tokens each: frequency, value and steepness.
    for (int i = 0; i < 12; ++i)
        tokens << QStringLiteral("%1 MHz").arg(i + 1) << QStringLiteral("28 kV/m") << QStringLiteral("0");
    // The import stops after 10 entries and fills only the requested list.
    EXPECT_EQ(standard.ImportEntries(tokens, StandardItem::kHFieldList), 10);
    EXPECT_EQ(standard.EntryCount(StandardItem::kHFieldList), 10);
    EXPECT_EQ(standard.EntryCount(StandardItem::kEFieldList), 0);
    // kHFieldList is curve 1 here, and 28 kV/m is stored in V/m as 28000.
    EXPECT_EQ(standard.Curve(1)[0].value.Value(), 28000.0f);

    ServiceTableItem services;
    // Of the four rows: FM passes, the overlapping one and the 2 kHz range are refused, and 5 to 4
    // MHz is swapped and passes; that makes 2.
    EXPECT_EQ(services.ImportEntries({"1 MHz", "2 MHz", "FM", "1.5 MHz", "2.5 MHz", "overlaps", "3 MHz",
                                      "3.002 MHz", "too small", "5 MHz", "4 MHz", "swapped"}),
              2);
    EXPECT_EQ(services.Entries()[1].lowerFrequency.Value(), 4e6);

    CellNameTableItem cells;
    // Seven passes; the second 7 is a duplicate; 600 is beyond 511; Three passes. Three then sits
    // first, so imported cells are kept sorted by code.
    EXPECT_EQ(cells.ImportEntries({"7", "Seven", "7", "Again", "600", "Out", "3", "Three"}), 2);
    EXPECT_EQ(cells.Entries()[0].cellName.Text(), QStringLiteral("Three"));
}
