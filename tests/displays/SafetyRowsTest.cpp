/*
 * Checks SafetyRows, which turns a safety-evaluation dataset into display rows. Each row holds a
 * service name, a value and a frequency range. The band rows come first, then an "Others" row when
 * there is more than one band row, then a blank row that can carry "OVERDRIVE", and last a bold
 * Total. A parameterised suite covers how condensed display merges bands that share a name. Single
 * tests cover noise and overdrive markers, percent values, conversion into the unit of the display
 * settings, and the model overload that returns nothing for datasets of other kinds.
 */
#include "DisplayFixtures.h"

#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/SafetyRows.h"

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// Shows values in the given unit without conversion, in the normal number format, so the expected
// texts can be read straight from the band values.
ValueStyle Style(const QString& unit)
{
    return ValueStyle{unit, unit, false, NumberFormat::Normal};
}

// QStringList::value returns an empty string for a column the row lacks, so a short row gives ""
// rather than failing.
QStringList Column(const std::vector<DisplayRow>& rows, int column)
{
    QStringList cells;
    for (const DisplayRow& row : rows)
        cells << row.cells.value(column);
    return cells;
}

// Holds one band list and one display mode, with the expected names column for all rows and the
// expected values of the band rows only.
struct MergeCase {
    const char* unit;
    std::vector<TabServiceRecord> bands;
    bool condensed;
    QStringList names;
    QStringList values;
};

class SafetyMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(SafetyMerge, RowsOfDetailedAndCondensedDisplay)
{
    const MergeCase& c = GetParam();
    // Total and Others are passed as zero because their values are dropped before the comparison.
    const auto tab = MakeTab(QString::fromLatin1(c.unit), c.bands, 0.0f, 0.0f);
    const std::vector<DisplayRow> rows = SafetyRows(*tab, Style(QString::fromLatin1(c.unit)), c.condensed);
    EXPECT_EQ(Column(rows, 0), c.names);
    QStringList values = Column(rows, 1);
    values.removeLast(); // the Total
    // With Total removed, the list ends with the Others value and then the blank row, so Others
    // sits second from the end. It is removed only when the expected names include it.
    if (values.size() > 1 && c.names.contains(QStringLiteral("Others")))
        values.removeAt(values.size() - 2); // the Others value
    values.removeLast(); // the empty overdrive row
    EXPECT_EQ(values, c.values);
}

// In the detailed case the second GSM band keeps its own row, so three band values remain once the
// Others, blank and Total rows are dropped.
INSTANTIATE_TEST_SUITE_P(
    Bands, SafetyMerge,
    ::testing::Values(
        // -20 dBm and -30 dBm add up to 0.011 mW: -19.59 dBm, at the place of the first band.
        MergeCase{"dBm",
                  {Band("GSM", -20.0f), Band("UMTS", -25.0f), Band("GSM", -30.0f)},
                  true,
                  {"GSM", "UMTS", "Others", "", "Total"},
                  {"-19.59 dBm", "-25.00 dBm"}},
        MergeCase{"dBm",
                  {Band("GSM", -20.0f), Band("UMTS", -25.0f), Band("GSM", -30.0f)},
                  false,
                  {"GSM", "UMTS", "GSM", "Others", "", "Total"},
                  {"-20.00 dBm", "-25.00 dBm", "-30.00 dBm"}},
        // Power densities add as they are; the one merged row has no "Others".
        MergeCase{"W/m^2",
                  {Band("LTE", 0.002f), Band("LTE", 0.003f)},
                  true,
                  {"LTE", "", "Total"},
                  {"5.000 mW/m\u00b2"}},
        // Names compare exactly.
        MergeCase{"dBm",
                  {Band("GSM", -20.0f), Band("gsm", -20.0f)},
                  true,
                  {"GSM", "gsm", "Others", "", "Total"},
                  {"-20.00 dBm", "-20.00 dBm"}}));

// A single band gives exactly three rows: the band, the blank row and the Total. Only the Total
// row is bold.
TEST(SafetyRows, OneServiceHasNoOthersRow)
{
    // The -60 given for Others never shows, because one service row brings no Others row.
    const auto tab = MakeTab(QStringLiteral("dBm"), {Band("GSM", -20.0f, 925.0, 960.0)}, -19.5f, -60.0f);
    const std::vector<DisplayRow> rows = SafetyRows(*tab, Style(QStringLiteral("dBm")), false);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cells, (QStringList{"GSM", "-20.00 dBm", "925.000 MHz", "960.000 MHz"}));
    EXPECT_EQ(rows[1].cells, (QStringList{"", "", "", ""}));
    EXPECT_EQ(rows[2].cells, (QStringList{"Total", "-19.50 dBm", "", ""}));
    EXPECT_TRUE(rows[2].bold);
    EXPECT_FALSE(rows[0].bold);
}

TEST(SafetyRows, NoiseOverdriveAndPercentValues)
{
    // The third and fourth arguments of MakeTab are the total and the Others value: 12.5 comes out
    // on the Total row and 3e-3 on the Others row. Percent values are shown with seven decimals,
    // so 5e-8 rounds up to 0.0000001.
    auto tab = MakeTab(QStringLiteral("%"), {Band("GSM", 5e-8f, 900, 915, 2), Band("DCS", 12.5f)}, 12.5f, 3e-3f);
    // With these two flag calls, the blank row becomes "OVERDRIVE" and the Others value gets a
    // leading "<".
    tab->SetOverdriveFlag(0);
    tab->SetOthersNoiseFlag(1);
    const std::vector<DisplayRow> rows = SafetyRows(*tab, Style(QStringLiteral("%")), false);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].cells[1], "< 0.0000001 %");
    EXPECT_EQ(rows[1].cells[1], "12.5000000 %");
    EXPECT_EQ(rows[2].cells, (QStringList{"Others", "< 0.0030000 %", "", ""}));
    EXPECT_EQ(rows[3].cells, (QStringList{"OVERDRIVE", "", "", ""}));
    EXPECT_EQ(rows[4].cells[1], "12.5000000 %");
}

TEST(SafetyRows, NoiseKeepsTheNumber)
{
    // A noise band keeps its value and only gains the "<" prefix.
    const auto tab = MakeTab(QStringLiteral("dBm"), {Band("GSM", -71.25f, 900, 915, 1)});
    EXPECT_EQ(SafetyRows(*tab, Style(QStringLiteral("dBm")), false)[0].cells[1], "< -71.25 dBm");
}

// 120 dBuV/m is 1 V/m. The two equal FM bands merge into one row of sqrt(1² + 1²) = 1.414 V/m. The
// total, also 120 dBuV/m, shows as 1.000 V/m. One merged row means no Others row, so three rows
// remain.
TEST(SafetyRows, StoredDatasetInItsDisplayUnitAndCondensedBySetting)
{
    CDisplaySettings settings;
    settings.Setting(setting::Unit)->SetFromText(QStringLiteral("V/m"));
    settings.Setting(setting::Display)->SetFromText(QStringLiteral("CONDENSED"));
    CDisplayModel model;
    // 120 dBuV/m is 1 V/m; two equal bands add up to the square root of 2.
    model.SetStoredDataset(MakeTab(QStringLiteral("dBuV/m"), {Band("FM", 120.0f), Band("FM", 120.0f)}, 120.0f),
                           settings);
    // The model overload takes the unit and the condensed mode from the settings the dataset was
    // stored with.
    const std::vector<DisplayRow> rows = SafetyRows(model, nullptr);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cells[1], "1.414 V/m");
    EXPECT_EQ(rows[2].cells[1], "1.000 V/m");
}

// Both an empty model and a VAL dataset yield no rows.
TEST(SafetyRows, OtherDatasetsGiveNoRows)
{
    CDisplayModel model;
    EXPECT_TRUE(SafetyRows(model, nullptr).empty());
    model.SetStoredDataset(MakeVal(QStringLiteral("dBm"), -30.0f), CDisplaySettings());
    EXPECT_TRUE(SafetyRows(model, nullptr).empty());
}

} // namespace
} // namespace zev::test
