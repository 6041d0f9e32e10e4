/*
 * Checks the spectrum evaluation functions on small synthetic spectra made by the fixture. A
 * display model receives a live or stored dataset, EvaluateSpectrum runs on it, and the test then
 * reads peaks, marker moves, band integration, zoom and visible index ranges, peak table rows,
 * display units, trace reduction and horizontal ranges. ShowLive and ShowStored always evaluate
 * right after handing over the dataset, because the assertions read model.Spectrum() straight
 * away. Frequencies are written as At(i), so each expectation names a point index on a 100 kHz
 * grid starting at 900 MHz.
 */
#include "SpectrumFixture.h"

#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/PeakList.h"
#include "remote/SpectrumEvaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zev {
namespace {

constexpr double kFmin = 900e6;
constexpr double kStep = 100e3;

// Maps a point index to its frequency: At(5) is 900.5 MHz. Indices outside 0..16 are accepted and
// give frequencies beyond the spectrum, which the range-clipping test uses.
double At(int index)
{
    return kFmin + index * kStep;
}

// Peaks (on their points) at 2: -40, 5: -20, 8: -30, 11: -20, 14: -50.
std::vector<float> FivePeaks()
{
    // 17 points on a -90 floor, so each raised point stands alone as a local maximum. The two -20
    // points at 5 and 11 form a level tie that the marker cases depend on.
    std::vector<float> levels(17, -90.0f);
    levels[2] = -40;
    levels[5] = -20;
    levels[8] = -30;
    levels[11] = -20;
    levels[14] = -50;
    return levels;
}

// Hands the levels to the model as live data and evaluates them at once, so the peak list and
// marker already reflect this spectrum when the caller reads them.
void ShowLive(CDisplayModel& model, const std::vector<float>& levels, const QString& unit = QStringLiteral("dBm"))
{
    model.ApplyLiveDataset(test::MakeSpectrum(levels, kFmin, kStep, unit), 0);
    EvaluateSpectrum(model);
}

// The stored counterpart of ShowLive. A default-constructed CDisplaySettings is used unless the
// caller gives settings, for example from With.
void ShowStored(CDisplayModel& model, const std::vector<float>& levels, const CDisplaySettings& settings = {},
                const QString& unit = QStringLiteral("dBm"))
{
    model.SetStoredDataset(test::MakeSpectrum(levels, kFmin, kStep, unit), settings);
    EvaluateSpectrum(model);
}

// Builds display settings from label/text pairs. A text a setting rejects fails a non-fatal
// expectation that names the label and text, and the settings are still returned.
CDisplaySettings With(std::initializer_list<std::pair<int, const char*>> values)
{
    CDisplaySettings settings;
    for (const auto& [label, text] : values)
        EXPECT_TRUE(settings.Setting(label)->SetFromText(QString::fromLatin1(text))) << label << text;
    return settings;
}

// Five isolated maxima give five peaks, and the last list entry is the -20 peak at point 5, not
// the rightmost one at 14. Evaluating a cleared model must leave the list empty.
TEST(SpectrumEvaluationTest, BuildsThePeakListOfTheShownSpectrumAndEmptiesItForNothing)
{
    CDisplayModel model;
    ShowLive(model, FivePeaks());
    ASSERT_EQ(model.Spectrum().peaks.size(), 5u);
    EXPECT_DOUBLE_EQ(model.Spectrum().peaks.back().frequency, At(5));
    model.Clear();
    EvaluateSpectrum(model);
    EXPECT_TRUE(model.Spectrum().peaks.empty());
}

// One marker command and the point index the marker must stand on afterwards.
struct MarkerStep {
    MarkerCommand command;
    int expectedIndex;
};

// A named sequence of steps run on one model, so each step starts where the previous one left the
// marker.
struct MarkerCase {
    const char* name;
    std::vector<MarkerStep> steps;
};

// GoogleTest calls this to print the parameter, so failures show the case name.
void PrintTo(const MarkerCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarkerCommandTest : public ::testing::TestWithParam<MarkerCase> {};

// Every step must succeed and leave a set, peak-bound marker whose frequency and level match the
// expected point of FivePeaks.
TEST_P(MarkerCommandTest, MovesAlongThePeaks)
{
    CDisplayModel model;
    ShowLive(model, FivePeaks());
    for (const MarkerStep& step : GetParam().steps) {
        ASSERT_TRUE(MoveMarker(model, step.command));
        const SpectrumMarker& marker = model.Spectrum().marker;
        EXPECT_TRUE(marker.set);
        EXPECT_TRUE(marker.byPeak);
        EXPECT_DOUBLE_EQ(marker.frequency, At(step.expectedIndex)) << GetParam().name << " " << int(step.command);
        EXPECT_NEAR(marker.level, FivePeaks()[std::size_t(step.expectedIndex)], 1e-9);
    }
}

using enum MarkerCommand;
// Traces on FivePeaks. Right moves 5→8→11→14 and then stays. Left from 5 reaches 2 and stays.
// Lower from -20 at 5 goes to -30 at 8, -40 at 2, -50 at 14, then stays. From an unset marker,
// lower finds the tie at -20 and picks 5. Higher from 14 goes to -40 at 2, -30 at 8, -20 at 5 (not
// 11), then stays.
INSTANTIATE_TEST_SUITE_P(
    Commands, MarkerCommandTest,
    ::testing::Values(
        // Of the two -20 peaks the lower frequency is the highest.
        MarkerCase{"highest", {{HighestPeak, 5}}},
        MarkerCase{"right", {{HighestPeak, 5}, {NextPeakRight, 8}, {NextPeakRight, 11}, {NextPeakRight, 14}}},
        MarkerCase{"right stays on the rightmost", {{HighestPeak, 5}, {NextPeakRight, 8}, {NextPeakRight, 11},
                                                     {NextPeakRight, 14}, {NextPeakRight, 14}}},
        MarkerCase{"left", {{HighestPeak, 5}, {NextPeakLeft, 2}, {NextPeakLeft, 2}}},
        MarkerCase{"lower", {{HighestPeak, 5}, {NextLowerPeak, 8}, {NextLowerPeak, 2}, {NextLowerPeak, 14},
                             {NextLowerPeak, 14}}},
        MarkerCase{"ties in level go to the lower frequency", {{NextLowerPeak, 5}}},
        MarkerCase{"higher", {{HighestPeak, 5}, {NextPeakRight, 8}, {NextPeakRight, 11}, {NextPeakRight, 14},
                              {NextHigherPeak, 2}, {NextHigherPeak, 8}, {NextHigherPeak, 5}, {NextHigherPeak, 5}}}));

TEST(SpectrumEvaluationTest, MarkerCandidatesFollowTheZoomRange)
{
    CDisplayModel model;
    ShowLive(model, FivePeaks());
    // A zoom from point 7 to 15 leaves peaks 8, 11 and 14 as candidates for highest and
    // left/right. Of these, 11 at -20 is the highest.
    ApplyGraphicalZoom(model, At(7), At(15));
    ASSERT_TRUE(MoveMarker(model, HighestPeak));
    EXPECT_DOUBLE_EQ(model.Spectrum().marker.frequency, At(11));
    ASSERT_TRUE(MoveMarker(model, NextPeakLeft));
    EXPECT_DOUBLE_EQ(model.Spectrum().marker.frequency, At(8));
    ASSERT_TRUE(MoveMarker(model, NextPeakLeft)); // nothing left of it inside the zoom: the lowest frequency
    EXPECT_DOUBLE_EQ(model.Spectrum().marker.frequency, At(8));
    // Live data: higher and lower search the whole spectrum.
    ASSERT_TRUE(MoveMarker(model, NextHigherPeak));
    // From 8 at -30, the next higher peak is searched over the whole live spectrum, so it reaches
    // 5, outside the zoom.
    EXPECT_DOUBLE_EQ(model.Spectrum().marker.frequency, At(5));
}

TEST(SpectrumEvaluationTest, StoredHigherAndLowerSearchBetweenTheBandLines)
{
    CDisplayModel model;
    ShowStored(model, FivePeaks());
    // The band from point 7 to 12 holds peaks 8 and 11. The steps go 11 (-20), then 8 (-30), then
    // stay at 8, because 2 and 14 lie outside the band.
    model.Spectrum().bandSet = true;
    model.Spectrum().bandMin = At(7);
    model.Spectrum().bandMax = At(12);
    ASSERT_TRUE(MoveMarker(model, NextLowerPeak)); // marker unset (level 0): nearest lower inside the band
    EXPECT_DOUBLE_EQ(model.Spectrum().marker.frequency, At(11));
    ASSERT_TRUE(MoveMarker(model, NextLowerPeak));
    EXPECT_DOUBLE_EQ(model.Spectrum().marker.frequency, At(8));
    ASSERT_TRUE(MoveMarker(model, NextLowerPeak));
    EXPECT_DOUBLE_EQ(model.Spectrum().marker.frequency, At(8));
}

TEST(SpectrumEvaluationTest, MarkerCommandsDoNothingWithoutPeaks)
{
    CDisplayModel model;
    EXPECT_FALSE(MoveMarker(model, HighestPeak));
    // Two points rising from -50 to -40 yield no peak, so the command fails just as it does with
    // no dataset, and the marker stays unset.
    ShowLive(model, {-50, -40});
    EXPECT_FALSE(MoveMarker(model, HighestPeak));
    EXPECT_FALSE(model.Spectrum().marker.set);
}

TEST(SpectrumEvaluationTest, APeakMarkerFollowsItsPeakIntoTheNextSpectrum)
{
    CDisplayModel model;
    ShowLive(model, FivePeaks());
    ASSERT_TRUE(MoveMarker(model, NextLowerPeak)); // from level 0: the -20 peak at 5
    ASSERT_TRUE(MoveMarker(model, NextPeakRight));
    EXPECT_DOUBLE_EQ(model.Spectrum().marker.frequency, At(8));
    std::vector<float> next = FivePeaks();
    next[8] = -25;
    // The new spectrum still has a peak at point 8, so the marker keeps that frequency, takes the
    // new level of -25 and stays peak-bound.
    ShowLive(model, next);
    EXPECT_DOUBLE_EQ(model.Spectrum().marker.frequency, At(8));
    EXPECT_NEAR(model.Spectrum().marker.level, -25.0, 1e-9);
    EXPECT_TRUE(model.Spectrum().marker.byPeak);
    // The peak is gone: the marker reads the level at its frequency.
    next[8] = -91;
    // At -91 the point is below the floor and is no longer a peak. The marker keeps its frequency,
    // reads the plain level there and stops being peak-bound.
    ShowLive(model, next);
    EXPECT_DOUBLE_EQ(model.Spectrum().marker.frequency, At(8));
    EXPECT_NEAR(model.Spectrum().marker.level, -91.0, 1e-9);
    EXPECT_FALSE(model.Spectrum().marker.byPeak);
}

TEST(SpectrumEvaluationTest, IntegratesTheLinearPowerStrictlyInsideTheBand)
{
    // W/m^2 and an RBW that makes res / (RBW x 1.055) exactly 1: the level is the sum.
    const std::vector<float> levels{1, 2, 4, 8, 16, 32};
    // An RBW of kStep / 1.055 makes the factor res / (RBW × 1.055) equal to 1, so the band level
    // is just the sum of the W/m^2 values.
    const double rbw = kStep / 1.055;
    const SpectrumGrid grid{kFmin, kStep, levels.size()};
    const QString unit = QStringLiteral("W/m^2");

    // The full span holds all six points: 1+2+4+8+16+32 = 63.
    const BandIntegration all = IntegrateBand(levels, grid, unit, rbw, grid.Span());
    EXPECT_TRUE(all.valid);
    EXPECT_NEAR(all.level, 63.0, 1e-9);
    // Points on the limits are outside.
    EXPECT_NEAR(IntegrateBand(levels, grid, unit, rbw, {At(1), At(4)}).level, 12.0, 1e-9);
    // Moving each limit out by 1 Hz brings points 1 and 4 inside: 2+4+8+16 = 30.
    EXPECT_NEAR(IntegrateBand(levels, grid, unit, rbw, {At(1) - 1, At(4) + 1}).level, 30.0, 1e-9);
    // No point inside: the sum is 0.
    const BandIntegration empty = IntegrateBand(levels, grid, unit, rbw, {At(1), At(2)});
    EXPECT_EQ(empty.linearSum, 0.0);
    EXPECT_EQ(empty.level, 0.0);
    // dB units sum linear powers: two points of -30 dBm over a 2 x res band at RBW = res.
    const BandIntegration db =
        IntegrateBand(std::vector<float>{-30, -30}, {kFmin, kStep, 2}, QStringLiteral("dBm"), kStep, {0, 1e12});
    // Two -30 dBm points are 2 µW linear. With RBW = res the factor is 1/1.055, so the level is
    // -30 + 10·log10(2/1.055) dBm.
    EXPECT_NEAR(db.level, -30.0 + 10 * std::log10(2.0 / 1.055), 1e-9);
    // A zero RBW leaves the factor undefined and must mark the result invalid.
    EXPECT_FALSE(IntegrateBand(levels, grid, unit, 0.0, grid.Span()).valid);
}

TEST(SpectrumEvaluationTest, GraphicalZoomSetsTheBandHalfAStepWiderAndFullSpanDropsIt)
{
    CDisplayModel model;
    ShowLive(model, FivePeaks());
    // The drag is given right to left. The zoom is stored in ascending order, and the band is
    // widened by half a step on each side, 50 kHz here, so the edge points lie inside it.
    ApplyGraphicalZoom(model, At(9), At(3)); // reversed drag
    const SpectrumState& state = model.Spectrum();
    EXPECT_TRUE(state.zoomSet);
    EXPECT_DOUBLE_EQ(state.zoomMin, At(3));
    EXPECT_DOUBLE_EQ(state.zoomMax, At(9));
    EXPECT_DOUBLE_EQ(state.bandMin, At(3) - kStep / 2);
    EXPECT_DOUBLE_EQ(state.bandMax, At(9) + kStep / 2);
    EXPECT_TRUE(state.bandShown);
    // The grid is taken from the dataset cast to CSpecData, so the visible indices follow the
    // stored zoom, here points 3 to 9.
    const SpectrumGrid grid = GridOf(static_cast<const CSpecData&>(*model.Dataset()));
    const IndexRange visible = VisibleIndexRange(grid, ZoomRange(state, grid));
    EXPECT_EQ(visible.first, 3u);
    EXPECT_EQ(visible.last, 9u);
    ResetGraphicalZoom(model);
    EXPECT_FALSE(model.Spectrum().zoomSet);
    EXPECT_FALSE(model.Spectrum().bandShown);
}

// A frequency range, in either order, and the first and last point indices expected for it.
struct VisibleCase {
    double min;
    double max;
    std::size_t first;
    std::size_t last;
};

// Prints the expected indices as the case name in failures.
void PrintTo(const VisibleCase& c, std::ostream* os)
{
    *os << c.first << ".." << c.last;
}

class VisibleIndexTest : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleIndexTest, TakesThePointsInsideTheRange)
{
    // The same 17-point grid as FivePeaks, indices 0 to 16.
    const SpectrumGrid grid{kFmin, kStep, 17};
    const VisibleCase& c = GetParam();
    const IndexRange range = VisibleIndexRange(grid, {c.min, c.max});
    EXPECT_EQ(range.first, c.first);
    EXPECT_EQ(range.last, c.last);
}

// Limits on points count as inside. Shrinking the range by 1 Hz at both ends drops points 2 and 5.
// A range wider than the spectrum clips to 0..16. A range holding no point, and one wholly above
// the 900–901.6 MHz spectrum, both fall back to the full 0..16.
INSTANTIATE_TEST_SUITE_P(Ranges, VisibleIndexTest,
                         ::testing::Values(VisibleCase{At(2), At(5), 2, 5},            // limits included
                                           VisibleCase{At(5), At(2), 2, 5},            // swapped
                                           VisibleCase{At(2) + 1, At(5) - 1, 3, 4},
                                           VisibleCase{0.0, 1e12, 0, 16},
                                           VisibleCase{At(2) + 1, At(3) - 1, 0, 16},   // covers nothing
                                           VisibleCase{2e9, 3e9, 0, 16}));

TEST(PeakTableTest, RowsFollowThePeakCountAndTheThreshold)
{
    CDisplayModel model;
    std::vector<float> three(9, -90.0f);
    three[1] = -30;
    three[4] = -10;
    three[7] = -50;
    // Peaks at 4 (-10), 1 (-30) and 7 (-50). With room for 50 peaks, the rows come in falling
    // level: 4, 1, 7.
    ShowStored(model, three, With({{setting::Peaks, "50"}}));
    std::vector<SpectrumPeak> rows = PeakTableRows(model);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[0].frequency, At(4));
    EXPECT_DOUBLE_EQ(rows[2].frequency, At(7));

    // A peak count of 2 caps the rows at two.
    ShowStored(model, three, With({{setting::Peaks, "2"}}));
    EXPECT_EQ(PeakTableRows(model).size(), 2u);

    ShowStored(model, three, With({{setting::Peaks, "50"}, {setting::Threshold, "ON"}}));
    model.Spectrum().thresholdSet = true;
    // With the threshold switched on and set to -40, the -50 peak at 7 drops out, leaving 4 and
    // then 1.
    model.Spectrum().threshold = -40.0;
    rows = PeakTableRows(model);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[1].frequency, At(1));
    // Unset, the threshold is the dataset's own (-100 in the fixture).
    model.Spectrum().thresholdSet = false;
    EXPECT_EQ(PeakTableRows(model).size(), 3u);
}

TEST(DisplayConversionTest, StoredDatasetsShowTheirDisplayUnitOfTheSameQuantity)
{
    CDisplayModel model;
    // The stored data are in dBuV/m. A dBm display unit belongs to a different quantity, so the
    // dataset's own unit stays.
    ShowStored(model, FivePeaks(), With({{setting::Unit, "dBm"}}), QStringLiteral("dBuV/m"));
    EXPECT_EQ(DisplayUnit(model), QStringLiteral("dBuV/m")); // power is not a field strength
    ShowStored(model, FivePeaks(), With({{setting::Unit, "V/m"}}), QStringLiteral("dBuV/m"));
    EXPECT_EQ(DisplayUnit(model), QStringLiteral("V/m"));
    // 120 dBuV/m is 10^6 µV/m, so it shows as 1 V/m.
    EXPECT_NEAR(DisplayLevel(model, 120.0), 1.0, 1e-6);
    // For live data the display settings are not applied: the unit is the dataset's own and levels
    // pass unchanged. With nothing shown, the level is 0.
    ShowLive(model, FivePeaks(), QStringLiteral("dBuV/m"));
    EXPECT_EQ(DisplayUnit(model), QStringLiteral("dBuV/m"));
    EXPECT_EQ(DisplayLevel(model, 120.0), 120.0);
    model.Clear();
    EXPECT_EQ(DisplayLevel(model, 120.0), 0.0);
}

} // namespace
} // namespace zev

namespace zev {
namespace {

// 100000 points of a ripple between -85 and -75 hold one spike and one notch. Reduced to 400
// columns, the trace must have 400 to 800 points, stay sorted and keep both extremes exactly.
TEST(ReduceTraceTest, KeepsEveryExtremeWithAtMostTwoPointsPerColumn)
{
    std::vector<float> levels(100000);
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = float(-80.0 + 5.0 * std::sin(double(i) * 0.37));
    levels[31337] = -3.0f;  // a narrow carrier
    levels[77777] = -120.0f; // a deep notch
    // A 10 Hz step keeps the 100000 points within 1 MHz of 900 MHz.
    const SpectrumGrid grid{kFmin, 10.0, levels.size()};
    const ReducedTrace trace = ReduceTrace(levels, grid, {0, levels.size() - 1}, 400);
    ASSERT_EQ(trace.frequencies.size(), trace.levels.size());
    EXPECT_LE(trace.levels.size(), 800);
    EXPECT_GE(trace.levels.size(), 400);
    EXPECT_TRUE(std::is_sorted(trace.frequencies.begin(), trace.frequencies.end()));
    EXPECT_TRUE(trace.frequencies.contains(grid.Frequency(31337)));
    EXPECT_TRUE(trace.frequencies.contains(grid.Frequency(77777)));
    EXPECT_EQ(*std::max_element(trace.levels.begin(), trace.levels.end()), -3.0);
    EXPECT_EQ(*std::min_element(trace.levels.begin(), trace.levels.end()), -120.0);

    // Few points pass unchanged, limited to the range.
    const ReducedTrace few = ReduceTrace(levels, grid, {10, 19}, 400);
    ASSERT_EQ(few.levels.size(), 10);
    EXPECT_EQ(few.frequencies.front(), grid.Frequency(10));
    EXPECT_EQ(few.levels.back(), double(levels[19]));
}

TEST(SpectrumEvaluationTest, HorizontalRangesAreClippedToTheSpectrum)
{
    CDisplayModel model;
    ShowStored(model, FivePeaks());
    SpectrumState& state = model.Spectrum();
    // The span of a spectrum reaches half a step beyond its first and last points: 899.95 MHz to
    // 901.65 MHz here.
    const double spanMin = At(0) - kStep / 2;
    const double spanMax = At(16) + kStep / 2;
    FrequencyRange range = HorizontalRange(model, RangeSource::Visible);
    EXPECT_DOUBLE_EQ(range.min, spanMin);
    EXPECT_DOUBLE_EQ(range.max, spanMax);
    state.bandSet = true;
    // The band starts at 895 MHz, below the spectrum, so its lower end is clipped to the span
    // while its upper end at point 4 stays.
    state.bandMin = At(-50);
    state.bandMax = At(4);
    range = HorizontalRange(model, RangeSource::Band);
    EXPECT_DOUBLE_EQ(range.min, spanMin);
    EXPECT_DOUBLE_EQ(range.max, At(4));
    // A stored spectrum has no live zoom: the visible range.
    EXPECT_DOUBLE_EQ(HorizontalRange(model, RangeSource::LiveZoom).max, spanMax);
    state.liveZoomSet = true;
    state.liveZoomMin = At(3);
    // A live zoom running to point 99 is clipped to the span's upper end, while its lower end at
    // point 3 is kept.
    state.liveZoomMax = At(99);
    range = HorizontalRange(model, RangeSource::LiveZoom);
    EXPECT_DOUBLE_EQ(range.min, At(3));
    EXPECT_DOUBLE_EQ(range.max, spanMax);
}

} // namespace
} // namespace zev
