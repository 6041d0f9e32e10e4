/*
 * Checks the view-options bar for a CDisplayModel. ViewOptionRowsFor must list the right sections
 * and row count for each page code, for stored and for live data. ApplyViewOption and
 * PressViewOptionButton must write the chosen values into the model's settings and return the
 * hints to broadcast, in order. ViewOptionsRebuild must decide which hints rebuild the bar. The
 * helpers build a dataset of the kind each page shows and load it into the model as stored or live
 * data before the rows are asked for.
 */
#include "DisplayFixtures.h"

#include "../spectrum/SpectrumFixture.h"

#include "core/Hints.h"
#include "data/DatasetLabels.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/PageCodes.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/ValueFormat.h"
#include "remote/ViewOptionActions.h"
#include "remote/ViewOptionRows.h"

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// Returns a fixture dataset of the kind the page shows. Spectrum and peak table share one
// three-point spectrum, and the three time pages share one single value. Any other code, such as
// the UMTS page codes in the cases below, falls to the default table.
std::unique_ptr<CDatasetData> DatasetOfPage(int pageCode)
{
    switch (pageCode) {
    case PAGE_SPECTRUM:
    case PAGE_PEAK_TABLE:
        return MakeSpectrum({-50.0f, -40.0f, -45.0f}, 1e8, 1e6);
    case PAGE_SAFETY:
        return MakeTab(QStringLiteral("dBm"), {Band("GSM", -20.0f)});
    case PAGE_LIST:
        return MakeList(QStringLiteral("dBm"), {-30.0f}, 1.0);
    case PAGE_TIME_VALUE:
    case PAGE_TIME_GRAPH:
    case PAGE_TIME_MIXED:
        return MakeVal(QStringLiteral("dBm"), -30.0f);
    default:
        return MakeUtab(QStringLiteral("dBm"), {Code(1, -50, -45)});
    }
}

// Builds a new dataset on each call, so one model can be moved from page to page, as
// ChoicesLandInTheDisplaySettings does. Stored data goes in with default CDisplaySettings; live
// data goes through ApplyLiveDataset.
void Show(CDisplayModel& model, int pageCode, bool stored)
{
    if (stored)
        model.SetStoredDataset(DatasetOfPage(pageCode), CDisplaySettings());
    else
        model.ApplyLiveDataset(DatasetOfPage(pageCode), 1000);
}

// Keeps only the labels of Title rows, in row order, so they can be compared with a RowCase's
// sections list.
QStringList Titles(const std::vector<ViewOptionRow>& rows)
{
    QStringList titles;
    for (const ViewOptionRow& row : rows) {
        if (row.kind == ViewOptionKind::Title)
            titles << row.label;
    }
    return titles;
}

// One page and storage combination. rows counts every row, titles and the trailing reset row
// included; sections lists the expected titles in order.
struct RowCase {
    int pageCode;
    bool stored;
    std::size_t rows;
    QStringList sections;
};

class ViewOptionRowSets : public ::testing::TestWithParam<RowCase> {};

// Besides the count and the titles, every case must end with the "Reset Settings" row. The ASSERT
// stops the test before back() is called on an empty vector.
TEST_P(ViewOptionRowSets, SectionsAndRowCountPerPage)
{
    const RowCase& c = GetParam();
    CDisplayModel model;
    Show(model, c.pageCode, c.stored);
    const std::vector<ViewOptionRow> rows = ViewOptionRowsFor(model, c.pageCode);
    EXPECT_EQ(rows.size(), c.rows);
    EXPECT_EQ(Titles(rows), c.sections);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().label, "Reset Settings");
}

// Every stored case has a Unit section and no live case does, and Graphical Zoom appears only with
// stored data. For example, the spectrum has 23 rows in five sections when stored but 18 rows in
// four when live.
INSTANTIATE_TEST_SUITE_P(
    Pages, ViewOptionRowSets,
    ::testing::Values(RowCase{PAGE_SPECTRUM, true, 23, {"Unit", "Marker", "Evaluation", "Graphical Zoom", "Line"}},
                      RowCase{PAGE_SPECTRUM, false, 18, {"Display", "Marker", "Evaluation", "Line"}},
                      RowCase{PAGE_PEAK_TABLE, false, 5, {"Evaluation"}},
                      RowCase{PAGE_SAFETY, true, 6, {"Unit", "Display"}},
                      RowCase{PAGE_SAFETY, false, 3, {"Display"}},
                      RowCase{PAGE_TIME_GRAPH, true, 19, {"Unit", "Marker", "Graphical Zoom", "Line"}},
                      RowCase{PAGE_TIME_MIXED, false, 15, {"Display", "Marker", "Line"}},
                      // The value page has no marker.
                      RowCase{PAGE_TIME_VALUE, false, 6, {"Display"}},
                      RowCase{PAGE_TIME_VALUE, true, 4, {"Unit"}},
                      RowCase{PAGE_LIST, true, 4, {"Unit"}},
                      RowCase{PAGE_UMTS_TABLE, false, 8, {"UMTS"}},
                      RowCase{PAGE_UMTS_GRAPH, false, 22, {"Display", "Marker", "UMTS", "Line"}}));

// With nothing shown there are no rows. After a safety dataset is shown, asking for the list page,
// whose type differs, also gives none.
TEST(ViewOptionRowsTest, PageOfAnotherTypeOrNothingShownGivesNoRows)
{
    CDisplayModel model;
    EXPECT_TRUE(ViewOptionRowsFor(model, PAGE_SAFETY).empty());
    Show(model, PAGE_SAFETY, true);
    EXPECT_TRUE(ViewOptionRowsFor(model, PAGE_LIST).empty());
}

// Row 0 is the Unit title and row 1 the unit choice itself. Its value is the dataset's unit, and
// its choices are limited to the electric-field family.
TEST(ViewOptionRowsTest, StoredElectricFieldOffersOnlyElectricFieldUnits)
{
    CDisplayModel model;
    model.SetStoredDataset(MakeTab(QStringLiteral("V/m"), {Band("GSM", 1.0f)}), CDisplaySettings());
    const std::vector<ViewOptionRow> rows = ViewOptionRowsFor(model, PAGE_SAFETY);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].label, "Unit");
    EXPECT_EQ(rows[1].value, "V/m");
    EXPECT_EQ(rows[1].choices, (QStringList{"dBV/m", "dBmV/m", "dB\u00b5V/m", "V/m"}));
}

// Every unit the bar offers for a stored dataset takes effect, converted as
// the command line's "db view --unit" converts it.
TEST(ViewOptionActionsTest, EveryOfferedUnitOfAStoredDatasetTakesEffect)
{
    CDisplayModel model;
    model.SetStoredDataset(MakeTab(QStringLiteral("V/m"), {Band("GSM", 1.0f)}), CDisplaySettings());
    const std::vector<ViewOptionRow> rows = ViewOptionRowsFor(model, PAGE_SAFETY);
    ASSERT_GE(rows.size(), 2u);
    // Each offered text must return exactly one DISPLAY_CHANGED hint and then come back unchanged,
    // both through DisplayUnit's text and as the rebuilt row's value.
    for (const QString& shown : rows[1].choices) {
        EXPECT_EQ(ApplyViewOption(model, ViewOption::Unit, shown), (std::vector<int>{HINT_DISPLAY_CHANGED}))
            << shown.toStdString();
        EXPECT_EQ(UnitDisplayText(DisplayUnit(model)), shown);
        EXPECT_EQ(ViewOptionRowsFor(model, PAGE_SAFETY)[1].value, shown);
    }
    ApplyViewOption(model, ViewOption::Unit, QStringLiteral("dB\u00b5V/m"));
    // 1 V/m is 10^6 µV/m, and 20·log10(10^6) gives 120 dBµV/m.
    EXPECT_NEAR(DisplayLevel(model, 1.0), 120.0, 1e-3); // 1 V/m
}

// The second argument tells whether the data is live, the third whether the bar is holding. The
// first hint always builds. Repeated live DISPLAY_CHANGED hints are then skipped until holding
// forces a build. SEQUENCE_END returns false itself but lets the next display change build once.
// Stored data and BAND_RANGE always build; TICK never does here.
TEST(ViewOptionsRebuildTest, LiveUpdatesRebuildOnlyWhenPendingOrHolding)
{
    ViewOptionsRebuild rebuild;
    EXPECT_TRUE(rebuild.OnHint(HINT_DISPLAY_CHANGED, true, false)); // the first build
    for (int second = 0; second < 5; ++second)
        EXPECT_FALSE(rebuild.OnHint(HINT_DISPLAY_CHANGED, true, false)) << second;
    EXPECT_TRUE(rebuild.OnHint(HINT_DISPLAY_CHANGED, true, true)); // holding
    EXPECT_FALSE(rebuild.OnHint(HINT_SEQUENCE_END, true, false));
    EXPECT_TRUE(rebuild.OnHint(HINT_DISPLAY_CHANGED, true, false)); // after the sequence
    EXPECT_FALSE(rebuild.OnHint(HINT_DISPLAY_CHANGED, true, false));
    EXPECT_TRUE(rebuild.OnHint(HINT_DISPLAY_CHANGED, false, false)); // stored data
    EXPECT_TRUE(rebuild.OnHint(HINT_BAND_RANGE, true, false));
    EXPECT_FALSE(rebuild.OnHint(HINT_TICK, false, false));
}

TEST(ViewOptionActionsTest, ChoicesLandInTheDisplaySettings)
{
    CDisplayModel model;
    Show(model, PAGE_UMTS_TABLE, true);
    // The shown choice "CELL NAME" is stored as the setting text "CELL", so the shown text and the
    // stored text differ.
    EXPECT_EQ(ApplyViewOption(model, ViewOption::Column, "CELL NAME"), (std::vector<int>{HINT_DISPLAY_CHANGED}));
    EXPECT_EQ(model.Settings().Setting(setting::Column)->ToText(), "CELL");
    ApplyViewOption(model, ViewOption::ExtrPolFactor, "2.5");
    EXPECT_EQ(model.Settings().Setting(setting::ExtrPolFactor)->ToText().toDouble(), 2.5);
    // Text that does not parse as a number is rejected with an empty hint list, and nothing is
    // broadcast.
    EXPECT_TRUE(ApplyViewOption(model, ViewOption::ExtrPolFactor, "abc").empty());
    ApplyViewOption(model, ViewOption::Unit, "dBm");
    EXPECT_EQ(model.Settings().Setting(setting::Unit)->ToText(), "dBm");

    Show(model, PAGE_SAFETY, true);
    // The condensed-table switch has no setting of its own; turning it ON writes CONDENSED into
    // the Display setting.
    ApplyViewOption(model, ViewOption::CondensedTable, "ON");
    EXPECT_EQ(model.Settings().Setting(setting::Display)->ToText(), "CONDENSED");

    Show(model, PAGE_SPECTRUM, true);
    // The band hint comes before DISPLAY_CHANGED, and the vector comparison checks that order. ON
    // shows the band and OFF removes it.
    EXPECT_EQ(ApplyViewOption(model, ViewOption::Integration, "ON"),
              (std::vector<int>{HINT_SHOW_BAND, HINT_DISPLAY_CHANGED}));
    EXPECT_EQ(ApplyViewOption(model, ViewOption::Integration, "OFF"),
              (std::vector<int>{HINT_REMOVE_BAND, HINT_DISPLAY_CHANGED}));
}

TEST(ViewOptionActionsTest, ObservationLengthDrivesTheHistoryGraphs)
{
    CDisplayModel model;
    Show(model, PAGE_TIME_GRAPH, false);
    // Set on live data, the observation length must appear as the value of its row when the rows
    // are built again.
    ApplyViewOption(model, ViewOption::ObservationLength, "20 min");
    const std::vector<ViewOptionRow> rows = ViewOptionRowsFor(model, PAGE_TIME_GRAPH);
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [](const ViewOptionRow& row) { return row.option == ViewOption::ObservationLength; });
    ASSERT_NE(it, rows.end());
    EXPECT_EQ(it->value, "20 min");
}

TEST(ViewOptionActionsTest, ResetKeepsTheScaleOfAStoredSafetyDataset)
{
    ViewOptionsRebuild rebuild;
    // Spends the first build, which OnHint always grants, so that Stale below can only come from
    // the reset.
    rebuild.OnHint(HINT_DISPLAY_CHANGED, false, false);
    CDisplayModel model;
    Show(model, PAGE_SAFETY, true);
    model.SetYScale(10.0, 40.0);
    // For a stored safety dataset, a reset keeps the y scale chosen just before it and returns
    // three hints in this order.
    const std::vector<int> hints = PressViewOptionButton(model, ViewOption::ResetSettings, nullptr, rebuild);
    EXPECT_EQ(hints, (std::vector<int>{HINT_VIEW_OPTIONS_RESET, HINT_DISPLAY_CHANGED, HINT_SHOW_BAND}));
    EXPECT_TRUE(model.YScaleChosen());
    EXPECT_TRUE(rebuild.Stale());

    Show(model, PAGE_TIME_GRAPH, true);
    model.SetYScale(10.0, 40.0);
    // The same reset on a stored time graph drops the chosen y scale.
    PressViewOptionButton(model, ViewOption::ResetSettings, nullptr, rebuild);
    EXPECT_FALSE(model.YScaleChosen());
}

TEST(ViewOptionActionsTest, YScaleAutoTakesOneHundredDecibels)
{
    ViewOptionsRebuild rebuild;
    rebuild.OnHint(HINT_DISPLAY_CHANGED, false, false);
    CDisplayModel model;
    Show(model, PAGE_SPECTRUM, false);
    // Auto y-scale gives a range of 100 and asks only for a display change. The marker button
    // returns only its own hint, with no DISPLAY_CHANGED.
    EXPECT_EQ(PressViewOptionButton(model, ViewOption::YScaleAuto, nullptr, rebuild),
              (std::vector<int>{HINT_DISPLAY_CHANGED}));
    EXPECT_DOUBLE_EQ(model.YScaleRange(), 100.0);
    EXPECT_TRUE(rebuild.Stale());
    EXPECT_EQ(PressViewOptionButton(model, ViewOption::NextLowerPeak, nullptr, rebuild),
              (std::vector<int>{HINT_MARKER_NEXT_LOWER_PEAK}));
}

} // namespace
} // namespace zev::test
