/*
 * Checks the UMTS display helpers, which read a UTAB dataset and a UmtsView and return rows, bars
 * and texts. The view carries the value style, the sort column, the extrapolation, and whether
 * graphs and markers use maximum values. A model builds that view from the dataset's own
 * parameters and the display settings through UmtsViewOf, ExtrapolationOf and ColumnOf. The tests
 * cover the sort order of scrambling codes, column keywords, extrapolation in both directions,
 * table rows with their ratio to the analog level, the bar layout, and title, marker and value
 * texts. They also check that stored datasets, including those read back from an older database
 * file, keep their recorded extrapolation and column until a ViewOption changes them.
 */
#include "DisplayFixtures.h"

#include "data/Database.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetText.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/PageCodes.h"
#include "remote/UmtsDisplay.h"
#include "remote/ViewOptionActions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// The expected order holds indices into the cells, not reordered records.
struct SortCase {
    UmtsColumn column;
    std::vector<UtabCellRecord> cells;
    std::vector<std::size_t> order;
};

class UmtsSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(UmtsSort, OrdersAndKeepsEqualKeysInPlace)
{
    // SortedCodeOrder returns a permutation of indices, which the test compares directly.
    EXPECT_EQ(SortedCodeOrder(GetParam().cells, GetParam().column), GetParam().order);
}

// The four codes are 30, 10, 20 and 5. Their values are -50, -45, -50 and -45, their maxima -40,
// -45, -38 and -41, and their names B, A, B and A.
const std::vector<UtabCellRecord> kFour{Code(30, -50, -40, "B"), Code(10, -45, -45, "A"), Code(20, -50, -38, "B"),
                                         Code(5, -45, -41, "A")};

// Code sorts ascending: 5, 10, 20, 30 gives indices 3, 1, 2, 0. Value and MaxValue sort
// descending, so -38, -40, -41, -45 gives 2, 0, 3, 1. CellName sorts ascending. Equal keys keep
// their input order, as with the two -45 values at indices 1 and 3.
INSTANTIATE_TEST_SUITE_P(
    Columns, UmtsSort,
    ::testing::Values(SortCase{UmtsColumn::Code, kFour, {3, 1, 2, 0}},
                      SortCase{UmtsColumn::Value, kFour, {1, 3, 0, 2}},
                      SortCase{UmtsColumn::MaxValue, kFour, {2, 0, 3, 1}},
                      SortCase{UmtsColumn::CellName, kFour, {1, 3, 0, 2}},
                      // Picking the last row first must not swap the two equal names.
                      SortCase{UmtsColumn::CellName, {Code(1, 0, 0, "B"), Code(2, 0, 0, "B"), Code(3, 0, 0, "A")},
                               {2, 0, 1}},
                      SortCase{UmtsColumn::Value, {Code(1, -60, 0), Code(2, -60, 0), Code(3, -50, 0)}, {2, 0, 1}},
                      SortCase{UmtsColumn::Code, {}, {}}));

TEST(UmtsColumnKeyword, AcceptsKeywordsAndDisplayTexts)
{
    // The keyword and the display text with a space both match. Any unknown text falls back to
    // sorting by code.
    EXPECT_EQ(UmtsColumnFromKeyword("MAX_VALUE"), UmtsColumn::MaxValue);
    EXPECT_EQ(UmtsColumnFromKeyword("MAX VALUE"), UmtsColumn::MaxValue);
    EXPECT_EQ(UmtsColumnFromKeyword("CELL"), UmtsColumn::CellName);
    EXPECT_EQ(UmtsColumnFromKeyword("CELL NAME"), UmtsColumn::CellName);
    EXPECT_EQ(UmtsColumnFromKeyword("VALUE"), UmtsColumn::Value);
    EXPECT_EQ(UmtsColumnFromKeyword("anything"), UmtsColumn::Code);
}

// Holds the dataset's own extrapolation switch and factor, the display's switch and factor, the
// stored level, and the level that should be shown.
struct ExtrapolationCase {
    bool datasetOn;
    double datasetFactor;
    bool displayOn;
    double displayFactor;
    double level;
    double shown;
};

class UmtsExtrapolationTest : public ::testing::TestWithParam<ExtrapolationCase> {};

TEST_P(UmtsExtrapolationTest, AppliesAndInverts)
{
    const ExtrapolationCase& c = GetParam();
    const UmtsExtrapolation e{QStringLiteral("dBm"), c.datasetOn, c.datasetFactor, c.displayOn, c.displayFactor};
    // In dBm the shown level is the stored level, minus 10·log10 of the dataset factor when the
    // dataset's switch is on, plus 10·log10 of the display factor when the display's is on. For
    // example, 10 and 100 give -50 - 10 + 20 = -40. Invert must return the stored level.
    EXPECT_NEAR(e.Apply(c.level), c.shown, 1e-9);
    EXPECT_NEAR(e.Invert(c.shown), c.level, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Factors, UmtsExtrapolationTest,
                         ::testing::Values(ExtrapolationCase{false, 1, false, 1, -50, -50},
                                           ExtrapolationCase{false, 1, true, 10, -50, -40},
                                           ExtrapolationCase{true, 10, false, 1, -50, -60},
                                           // Equal factors: the stored value as it is.
                                           ExtrapolationCase{true, 4, true, 4, -50, -50},
                                           ExtrapolationCase{true, 10, true, 100, -50, -40}));

// Only the unit is set; the rest of the view keeps its defaults, so no extrapolation changes the
// levels.
UmtsView PlainView(const QString& unit)
{
    UmtsView view;
    view.style = ValueStyle{unit, unit, false, NumberFormat::Normal};
    view.extrapolation.unit = unit;
    return view;
}

TEST(UmtsTable, RowsWithRatioTotalAndAnalog)
{
    // Two codes are followed by Total and Analog rows. Each ratio is the code's value minus the
    // analog -35: -10 dB and -20 dB. The analog noise flag puts "<" before the analog value.
    auto utab = MakeUtab(QStringLiteral("dBm"), {Code(12, -45, -44, "Tower"), Code(7, -55, -50, "Roof")}, -40, -35);
    utab->SetAnalogNoiseFlag(1);
    UmtsView view = PlainView(QStringLiteral("dBm"));
    view.column = UmtsColumn::Value;
    const std::vector<DisplayRow> rows = UmtsTableRows(*utab, view);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].cells, (QStringList{"1", "12", "-45.00 dBm", "-44.00 dBm", "Tower", "-10.00 dB"}));
    EXPECT_EQ(rows[1].cells, (QStringList{"2", "7", "-55.00 dBm", "-50.00 dBm", "Roof", "-20.00 dB"}));
    EXPECT_EQ(rows[2].cells, (QStringList{"", "Total", "-40.00 dBm", "-39.00 dBm", "", ""}));
    EXPECT_EQ(rows[3].cells, (QStringList{"", "Analog", "< -35.00 dBm", "-34.00 dBm", "", ""}));
}

TEST(UmtsTable, ZeroPowerGivesMinus999dB)
{
    // 0.0001 over 0.001 is 0.1, which is -10 dB. A zero power gives -999 dB instead of the
    // logarithm of zero.
    EXPECT_EQ(ValueOverAnalogText(0.0, 0.001, QStringLiteral("W/m^2")), "-999.00 dB");
    EXPECT_EQ(ValueOverAnalogText(0.0001, 0.001, QStringLiteral("W/m^2")), "-10.00 dB");
}

TEST(UmtsBarsTest, MoreThanSixteenCodesDrawTheFirstSixteen)
{
    // Twenty codes, 57 down to 0, are given in reverse. Only the sixteen lowest codes, 0 to 45,
    // get bars, at positions 2 to 17. Total sits at 19 and Analog at 21, leaving a gap before
    // each.
    std::vector<UtabCellRecord> cells;
    for (int code = 19; code >= 0; --code)
        cells.push_back(Code(code * 3, -60.0f + float(code), -50.0f));
    const auto utab = MakeUtab(QStringLiteral("dBm"), cells);
    const std::vector<UmtsBar> bars = UmtsBars(*utab, PlainView(QStringLiteral("dBm")));
    ASSERT_EQ(bars.size(), 18u);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(bars[std::size_t(k)].position, k + 2);
        EXPECT_EQ(bars[std::size_t(k)].code, k * 3);
    }
    EXPECT_EQ(bars[16].label, "Total");
    EXPECT_EQ(bars[16].position, 19);
    EXPECT_EQ(bars[17].label, "Analog");
    EXPECT_EQ(bars[17].position, 21);
}

TEST(UmtsBarsTest, WithoutCodesOnlyTotalAndAnalogAndTheNotice)
{
    // Without codes only the Total and Analog bars remain. The first title line carries the
    // notice, and marker index 0 then refers to Total.
    const auto utab = MakeUtab(QStringLiteral("dBm"), {}, -40, -35);
    const UmtsView view = PlainView(QStringLiteral("dBm"));
    const std::vector<UmtsBar> bars = UmtsBars(*utab, view);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].label, "Total");
    EXPECT_EQ(bars[1].label, "Analog");
    EXPECT_EQ(UmtsTitleLines(*utab, view, PAGE_UMTS_TABLE).value(0), "No Scr. Code found!!");
    EXPECT_EQ(UmtsMarkerText(*utab, view, 0), "Total\nActual Value: -40.00 dBm");
}

TEST(UmtsBarsTest, MaximumContentAndMarkerTexts)
{
    // graphsMax draws the code's maximum of -42 and the total's maximum of -39. markerMax switches
    // the marker texts to maximum values. Marker index 2 is Analog, after the code and Total, and
    // the analog max flag adds its "<".
    auto utab = MakeUtab(QStringLiteral("dBm"), {Code(100, -45, -42)}, -40, -35);
    utab->SetAnalogMaxNoiseFlag(1);
    UmtsView view = PlainView(QStringLiteral("dBm"));
    view.graphsMax = true;
    view.markerMax = true;
    const std::vector<UmtsBar> bars = UmtsBars(*utab, view);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_DOUBLE_EQ(bars[0].level, -42.0);
    EXPECT_DOUBLE_EQ(bars[1].level, -39.0);
    EXPECT_EQ(UmtsMarkerText(*utab, view, 0), "Scr. Code: 100\nMax. Value: -42.00 dBm");
    EXPECT_EQ(UmtsMarkerText(*utab, view, 2), "Analog\nMax. Value: < -34.00 dBm");
    EXPECT_EQ(UmtsTitleLines(*utab, view, PAGE_UMTS_GRAPH).value(5), "Total (Max)");
}

TEST(UmtsModel, StoredDatasetFollowsDisplaySettings)
{
    // Dataset and display both switch extrapolation on with factor 10, so the two factors cancel
    // and the levels show as stored. Sorting by cell name puts "A" (code 2, -40 dBm) ahead of "X".
    auto utab = MakeUtab(QStringLiteral("dBm"), {Code(1, -50, -45, "X"), Code(2, -40, -48, "A")}, -38, -35);
    utab->Parameter(label::ExtrPol)->SetFromText(QStringLiteral("ON"));
    utab->Parameter(label::ExtrPolFactor)->SetFromText(QStringLiteral("10"));
    CDisplaySettings settings;
    settings.Setting(setting::ExtrPol)->SetFromText(QStringLiteral("ON"));
    settings.Setting(setting::ExtrPolFactor)->SetFromText(QStringLiteral("10"));
    settings.Setting(setting::Column)->SetFromText(QStringLiteral("CELL"));
    CDisplayModel model;
    model.SetStoredDataset(std::move(utab), settings);
    const UmtsView view = UmtsViewOf(model, nullptr);
    EXPECT_EQ(view.column, UmtsColumn::CellName);
    // The cast assumes the model still holds the UTAB it was given.
    const auto& shown = static_cast<const CUtabData&>(*model.Dataset());
    const std::vector<DisplayRow> rows = UmtsTableRows(shown, view);
    EXPECT_EQ(rows[0].cells[4], "A");
    EXPECT_EQ(rows[0].cells[2], "-40.00 dBm");
    EXPECT_EQ(UmtsTitleLines(shown, view, PAGE_UMTS_TABLE).value(3), "Extr. Fact. 10.000");
    EXPECT_EQ(UmtsValueText(shown, view), "Value:\t\t-38.00 dBm\nMax. Value:\t-37.00 dBm");
}

} // namespace
// A stored dataset recorded with extrapolation and a sort column shows them
// as recorded until the user chooses otherwise for it.
TEST(UmtsStoredTest, AStoredDatasetShowsItsOwnExtrapolationAndColumn)
{
    // The dataset is recorded with extrapolation factor 2 and sorted by value. It is filed in a
    // database and read back with its header's settings.
    auto utab = MakeUtab(QStringLiteral("dBm"), {Code(1, -60.0f, -55.0f), Code(2, -50.0f, -45.0f)});
    ASSERT_TRUE(utab->Parameter(label::ExtrPol)->SetFromText(QStringLiteral("ON")));
    ASSERT_TRUE(utab->Parameter(label::ExtrPolFactor)->SetFromText(QStringLiteral("2")));
    ASSERT_TRUE(utab->Parameter(label::Column)->SetFromText(QStringLiteral("VALUE")));
    Database db;
    auto header = std::make_unique<CDatasetHeader>();
    ASSERT_TRUE(ParseHeaderLine(*header, QStringLiteral("1,UTAB,MAN,12.03.07,10:20:30,c"), true));
    DatasetNode& node = db.AddDataset(QStringLiteral("A-1"), std::move(header), *utab);

    CDisplayModel model;
    model.SetStoredDataset(db.ReadSubDataset(node, 0), node.header->Settings());
    // The display takes over the dataset's own factor 2, so the two cancel and -50 comes back
    // unchanged.
    EXPECT_NEAR(ExtrapolationOf(model).Apply(-50.0), -50.0, 1e-4);
    EXPECT_EQ(ExtrapolationText(ExtrapolationOf(model)), QStringLiteral("Extr. Fact. 2.000"));
    EXPECT_EQ(ColumnOf(model), UmtsColumn::Value);

    ApplyViewOption(model, ViewOption::ExtrPol, QStringLiteral("OFF"));
    // With display extrapolation off, only the dataset's factor is taken out: -50 - 10·log10(2) =
    // -53.0103.
    EXPECT_NEAR(ExtrapolationOf(model).Apply(-50.0), -53.0103, 1e-3);
}

// A database written before the display settings took a UMTS dataset's own
// choices holds the table's defaults for them. Its datasets still show what
// they were recorded with, and what the user then chooses stays chosen.
TEST(UmtsStoredTest, ADatasetOfAnOlderDatabaseShowsItsOwnExtrapolationAndColumn)
{
    // This writes a file whose dataset header holds only default settings and no extensions, then
    // opens it twice with fresh Database and model objects.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("older.zvd"));
    {
        auto utab = MakeUtab(QStringLiteral("dBm"), {Code(1, -60.0f, -55.0f), Code(2, -50.0f, -45.0f)});
        ASSERT_TRUE(utab->Parameter(label::ExtrPol)->SetFromText(QStringLiteral("ON")));
        ASSERT_TRUE(utab->Parameter(label::ExtrPolFactor)->SetFromText(QStringLiteral("2")));
        ASSERT_TRUE(utab->Parameter(label::Column)->SetFromText(QStringLiteral("VALUE")));
        Database db;
        db.CreateDatabase(path);
        auto header = std::make_unique<CDatasetHeader>();
        ASSERT_TRUE(ParseHeaderLine(*header, QStringLiteral("1,UTAB,MAN,12.03.07,10:20:30,c"), true));
        DatasetNode& node = db.AddDataset(QStringLiteral("A-1"), std::move(header), *utab);
        // What the older program wrote: every setting at its default.
        node.header->Settings().ResetToDefaults();
        node.header->Extensions().Clear();
        db.SaveIndex();
    }
    // Reopens the file, shows its first dataset with the header's settings, and returns the node
    // so the caller can store changed settings in it.
    const auto show = [&path](CDisplayModel& model, Database& db) {
        db.OpenDatabase(path);
        DatasetNode& node = *db.AllDatasets().at(0);
        model.SetStoredDataset(db.ReadSubDataset(node, 0), node.header->Settings());
        return &node;
    };
    {
        Database db;
        CDisplayModel model;
        DatasetNode* node = show(model, db);
        EXPECT_EQ(ExtrapolationText(ExtrapolationOf(model)), QStringLiteral("Extr. Fact. 2.000"));
        EXPECT_NEAR(ExtrapolationOf(model).Apply(-50.0), -50.0, 1e-4);
        EXPECT_EQ(ColumnOf(model), UmtsColumn::Value);
        // The user switches the extrapolation off and it is kept with the dataset.
        ApplyViewOption(model, ViewOption::ExtrPol, QStringLiteral("OFF"));
        // Copying the model's settings into the header and saving the index is what carries the
        // OFF choice to the next opening.
        node->header->Settings() = model.Settings();
        db.SaveIndex();
    }
    Database db;
    CDisplayModel model;
    show(model, db);
    // The third opening sees extrapolation off, while the column stays VALUE as recorded.
    EXPECT_NEAR(ExtrapolationOf(model).Apply(-50.0), -53.0103, 1e-3);
    EXPECT_EQ(ColumnOf(model), UmtsColumn::Value);
}

} // namespace zev::test
