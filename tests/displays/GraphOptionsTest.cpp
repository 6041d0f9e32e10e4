// The view options on the graphs other than the spectrum: the stored history
// in place of the live one, the time and level zoom, the marker commands and
// the value cells' edit dialogs.
#include "DisplayFixtures.h"

#include "../spectrum/SpectrumFixture.h"

#include "core/Hints.h"
#include "data/DatasetLabels.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/GraphMarker.h"
#include "remote/LevelAxis.h"
#include "remote/PageCodes.h"
#include "remote/TimeAnalysis.h"
#include "remote/ViewOptionActions.h"
#include "remote/ViewOptionRows.h"

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// A stored VAL dataset in dBm whose history holds one entry every 10 s
// from 0 s at the levels given, over an observation length of 1 minute.
std::unique_ptr<CValData> ValWithHistory(const std::vector<float>& levels)
{
    // With no levels the current value falls back to -30; otherwise it is the last history level.
    auto val = MakeVal(QStringLiteral("dBm"), levels.empty() ? -30.0f : levels.back());
    val->Parameter(label::ObservationTime)->SetFromText(QStringLiteral("60"));
    // Entry i sits at 10*i seconds, so 13 levels span 0 to 120 s.
    for (std::size_t i = 0; i < levels.size(); ++i)
        val->History().push_back({float(i) * 10.0f, levels[i], 1, 1, 2});
    return val;
}

const ViewOptionRow& RowOf(const std::vector<ViewOptionRow>& rows, ViewOption option)
{
    // The static row gives a missing option something to return that stays valid; ADD_FAILURE has
    // already marked the test failed.
    static const ViewOptionRow none;
    for (const ViewOptionRow& row : rows) {
        if (row.option == option)
            return row;
    }
    ADD_FAILURE() << "no row for option " << int(option);
    return none;
}

TEST(StoredHistoryTest, AStoredHistoryReplacesTheLiveOneAndLiveEntriesFollowIt)
{
    CDisplayModel model;
    for (int second = 0; second < 3; ++second)
        model.ApplyLiveDataset(MakeVal(QStringLiteral("dBm"), -50.0f), 1000 + second * 1000);
    ASSERT_EQ(model.History().Entries().size(), 3u);

    // The stored history replaces the three live entries outright, as the equality with the two
    // stored records checks.
    model.SetStoredDataset(ValWithHistory({-30.0f, -40.0f}), CDisplaySettings());
    const std::vector<HistoryRecord> stored{{0.0f, -30.0f, 1, 1, 2}, {10.0f, -40.0f, 1, 1, 2}};
    EXPECT_EQ(model.History().Entries(), stored);
    EXPECT_EQ(ShownHistory(model).size(), 2u);

    // A live update afterwards comes one second after the stored entries.
    model.ApplyLiveDataset(MakeVal(QStringLiteral("dBm"), -20.0f), 500000);
    model.ApplyLiveDataset(MakeVal(QStringLiteral("dBm"), -21.0f), 502500);
    ASSERT_EQ(model.History().Entries().size(), 4u);
    // The first live entry is placed one second after the last stored entry, whatever its own
    // timestamp. The second keeps its 2500 ms gap from the first, giving 13.5 s.
    EXPECT_FLOAT_EQ(model.History().Entries()[2].time, 11.0f);
    EXPECT_FLOAT_EQ(model.History().Entries()[3].time, 13.5f);

    // A stored dataset without history leaves an empty list.
    model.SetStoredDataset(MakeVal(QStringLiteral("dBm"), -30.0f), CDisplaySettings());
    EXPECT_TRUE(model.History().IsEmpty());
}

TEST(TimeZoomTest, MinimumAndMaximumTimeZoomTheHistoryGraphUntilFullSpan)
{
    CDisplayModel model;
    model.SetStoredDataset(ValWithHistory({-60, -50, -40, -30, -20, -10, -15, -25, -35, -45, -55, -65, -70}),
                           CDisplaySettings());
    ViewOptionsRebuild rebuild;
    // Setting only the minimum zooms to -30..0 s; the returned hints are display change, then band
    // range.
    EXPECT_EQ(ApplyViewOptionNumber(model, ViewOption::MinimumTime, -30.0),
              (std::vector<int>{HINT_DISPLAY_CHANGED, HINT_BAND_RANGE}));
    TimeWindow window = TimeWindowOf(model);
    EXPECT_TRUE(window.zoomed);
    EXPECT_DOUBLE_EQ(window.min, -30.0);
    EXPECT_DOUBLE_EQ(window.max, 0.0);
    ApplyViewOptionNumber(model, ViewOption::MaximumTime, -10.0);
    window = TimeWindowOf(model);
    EXPECT_DOUBLE_EQ(window.min, -30.0);
    EXPECT_DOUBLE_EQ(window.max, -10.0);

    // The entries at 90, 100 and 110 s of 120 s.
    const HistoryCurve curve = HistoryWindow(ShownHistory(model), window.min, window.max, ValueStyle{}, 400);
    // Times are shown relative to the last entry at 120 s, so 90 s becomes -30.
    EXPECT_EQ(curve.times, (QList<double>{-30.0, -20.0, -10.0}));
    EXPECT_EQ(curve.levels, (QList<double>{-45.0, -55.0, -65.0}));

    std::vector<ViewOptionRow> rows = ViewOptionRowsFor(model, PAGE_TIME_GRAPH);
    EXPECT_EQ(RowOf(rows, ViewOption::MinimumTime).value, "-30.00 s");
    EXPECT_EQ(RowOf(rows, ViewOption::MaximumTime).value, "-10.00 s");

    // Full span clears the zoom and goes back to the 60 s observation time, so the cells read -60
    // and 0 again.
    EXPECT_EQ(PressViewOptionButton(model, ViewOption::FullSpan, nullptr, rebuild),
              (std::vector<int>{HINT_FULL_SPAN, HINT_DISPLAY_CHANGED}));
    window = TimeWindowOf(model);
    EXPECT_FALSE(window.zoomed);
    EXPECT_DOUBLE_EQ(window.min, -60.0);
    rows = ViewOptionRowsFor(model, PAGE_TIME_GRAPH);
    EXPECT_EQ(RowOf(rows, ViewOption::MinimumTime).value, "-60.00 s");
    EXPECT_EQ(RowOf(rows, ViewOption::MaximumTime).value, "0.00 s");
}

TEST(LevelZoomTest, YMinimumAndMaximumZoomTheLevelAxisAndStayWithTheDataset)
{
    CDisplayModel model;
    model.SetStoredDataset(ValWithHistory({-30, -40}), CDisplaySettings());
    // Scale 0, 100 gives a full axis of -100 to 0, as the full.bottom check below shows; the zooms
    // stay inside it.
    model.SetYScale(0.0, 100.0);
    EXPECT_FALSE(LevelZoomOf(model).zoomed);

    ApplyViewOptionNumber(model, ViewOption::YMinimum, -80.0);
    LevelZoom zoom = LevelZoomOf(model);
    EXPECT_TRUE(zoom.zoomed);
    EXPECT_DOUBLE_EQ(zoom.shown.bottom, -80.0);
    EXPECT_DOUBLE_EQ(zoom.shown.top, 0.0);
    ApplyViewOptionNumber(model, ViewOption::YMaximum, -20.0);
    zoom = LevelZoomOf(model);
    EXPECT_DOUBLE_EQ(zoom.shown.bottom, -80.0);
    EXPECT_DOUBLE_EQ(zoom.shown.top, -20.0);
    EXPECT_DOUBLE_EQ(zoom.full.bottom, -100.0);
    // The zoom is written into the model's settings, which is what keeps it with the dataset.
    EXPECT_EQ(model.Settings().Setting(setting::YMaximum)->ToText().toDouble(), -20.0);

    ViewOptionsRebuild rebuild;
    PressViewOptionButton(model, ViewOption::FullSpan, nullptr, rebuild);
    // Full span clears the level zoom as well as the time zoom.
    EXPECT_FALSE(LevelZoomOf(model).zoomed);
}

TEST(ViewOptionDialogsTest, ValueCellsCarryTheirDialogAndLimits)
{
    CDisplayModel model;
    // 100 MHz to 102 MHz in steps of 1 MHz.
    model.SetStoredDataset(MakeSpectrum({-50.0f, -40.0f, -45.0f}, 1e8, 1e6), CDisplaySettings());
    std::vector<ViewOptionRow> rows = ViewOptionRowsFor(model, PAGE_SPECTRUM);
    const ViewOptionRow& band = RowOf(rows, ViewOption::FIntMin);
    EXPECT_EQ(band.editKind, ValueEditKind::Frequency);
    // The band cell starts half a step below the first point: 100 MHz minus 0.5 MHz gives 99.5
    // MHz, and the limit at the top is 102 + 0.5 MHz.
    EXPECT_DOUBLE_EQ(band.number, 99.5e6);
    EXPECT_EQ(band.value, "99.500 MHz");
    EXPECT_TRUE(band.limits.known);
    EXPECT_DOUBLE_EQ(band.limits.low, 99.5e6);
    EXPECT_DOUBLE_EQ(band.limits.high, 102.5e6);
    EXPECT_EQ(RowOf(rows, ViewOption::Fmax).editKind, ValueEditKind::Frequency);
    EXPECT_EQ(RowOf(rows, ViewOption::YMinimum).editKind, ValueEditKind::Value);
    EXPECT_TRUE(RowOf(rows, ViewOption::YMinimum).limits.known);

    // A zoom typed in the cell zooms the chart and moves the band with it.
    EXPECT_EQ(ApplyViewOptionNumber(model, ViewOption::Fmin, 100.5e6),
              (std::vector<int>{HINT_DISPLAY_CHANGED, HINT_BAND_RANGE}));
    EXPECT_TRUE(model.Spectrum().zoomSet);
    EXPECT_DOUBLE_EQ(model.Spectrum().zoomMin, 100.5e6);
    // The band minimum moves with the zoom to 100.0 MHz, half a step below the zoom minimum of
    // 100.5 MHz.
    EXPECT_DOUBLE_EQ(model.Spectrum().bandMin, 100.0e6);

    model.SetStoredDataset(ValWithHistory({-30, -40}), CDisplaySettings());
    rows = ViewOptionRowsFor(model, PAGE_TIME_MIXED);
    const ViewOptionRow& minimum = RowOf(rows, ViewOption::MinimumTime);
    EXPECT_EQ(minimum.editKind, ValueEditKind::Time);
    // With a 60 s observation time, the time cell starts at -60 s and is limited to -60..0.
    EXPECT_DOUBLE_EQ(minimum.number, -60.0);
    EXPECT_DOUBLE_EQ(minimum.limits.low, -60.0);
    EXPECT_DOUBLE_EQ(minimum.limits.high, 0.0);

    model.SetStoredDataset(MakeUtab(QStringLiteral("dBm"), {Code(1, -50, -45)}), CDisplaySettings());
    rows = ViewOptionRowsFor(model, PAGE_UMTS_TABLE);
    const ViewOptionRow& factor = RowOf(rows, ViewOption::ExtrPolFactor);
    EXPECT_EQ(factor.editKind, ValueEditKind::Value);
    // The lower limit is open at 0, so exactly 0 is refused and applying it returns no hints.
    EXPECT_TRUE(factor.limits.lowOpen);
    EXPECT_DOUBLE_EQ(factor.limits.low, 0.0);
    EXPECT_TRUE(ApplyViewOptionNumber(model, ViewOption::ExtrPolFactor, 0.0).empty());
}

// Only the level of each bar is set; the others keep their defaults.
std::vector<UmtsBar> Bars(const std::vector<double>& levels)
{
    std::vector<UmtsBar> bars;
    for (const double level : levels) {
        UmtsBar bar;
        bar.level = level;
        bars.push_back(bar);
    }
    return bars;
}

// One marker step: the bar index it starts from, the command, and the index it should end on.
struct BarCase {
    std::size_t from;
    MarkerCommand command;
    std::size_t to;
};

TEST(GraphMarkerTest, BarGraphMarkerCommands)
{
    // Three codes, Total, Analog.
    const std::vector<UmtsBar> bars = Bars({-50, -40, -45, -30, -60});
    // Levels -50, -40, -45, -30, -60: bar 3 is highest, and bar 1 is a local peak. A step with
    // nothing to reach (right from 4, left from 0, lower from the lowest bar 4) leaves the marker
    // where it was. Lower from bar 1 at -40 lands on bar 2 at -45.
    const BarCase cases[] = {
        {0, MarkerCommand::HighestPeak, 3},    {0, MarkerCommand::NextPeakRight, 1},
        {4, MarkerCommand::NextPeakRight, 4},  {2, MarkerCommand::NextPeakLeft, 1},
        {0, MarkerCommand::NextPeakLeft, 0},   {1, MarkerCommand::NextHigherPeak, 3},
        {1, MarkerCommand::NextLowerPeak, 2},  {4, MarkerCommand::NextLowerPeak, 4},
    };
    for (const BarCase& c : cases) {
        const auto chosen = ChooseMarkerBar(bars, c.from, c.command);
        ASSERT_TRUE(chosen) << c.from << " " << int(c.command);
        EXPECT_EQ(*chosen, c.to) << c.from << " " << int(c.command);
    }
    // With no bars there is nothing to choose, even for the highest peak.
    EXPECT_FALSE(ChooseMarkerBar({}, 0, MarkerCommand::HighestPeak));
}

TEST(GraphMarkerTest, HistoryMarkerStepsOverThePeaksOfTheCurve)
{
    HistoryCurve curve;
    curve.times = {-4, -3, -2, -1, 0};
    curve.levels = {-50, -40, -45, -35, -60};
    // The local peaks are point 1 at -40 and point 3 at -35. Point 3 is the highest, and each step
    // command moves between these two peaks.
    EXPECT_EQ(ChooseMarkerPoint(curve, std::nullopt, MarkerCommand::HighestPeak), 3u);
    EXPECT_EQ(ChooseMarkerPoint(curve, 3u, MarkerCommand::NextPeakLeft), 1u);
    EXPECT_EQ(ChooseMarkerPoint(curve, 1u, MarkerCommand::NextPeakRight), 3u);
    EXPECT_EQ(ChooseMarkerPoint(curve, 1u, MarkerCommand::NextHigherPeak), 3u);
    EXPECT_EQ(ChooseMarkerPoint(curve, 3u, MarkerCommand::NextLowerPeak), 1u);

    // A flat curve has no peak: every point is a candidate, the first wins.
    curve.levels = {-50, -50, -50, -50, -50};
    EXPECT_EQ(ChooseMarkerPoint(curve, std::nullopt, MarkerCommand::HighestPeak), 0u);
    // An empty curve gives no point.
    EXPECT_FALSE(ChooseMarkerPoint(HistoryCurve{}, std::nullopt, MarkerCommand::HighestPeak));
}

} // namespace
} // namespace zev::test
