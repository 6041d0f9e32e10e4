/*
 * Tests the peak finder of spectrum traces. BuildPeakList and PeakList find interior local maxima
 * on a grid starting at kFmin with spacing kStep. When the curvature lies within its limits, each
 * peak's position is refined with a parabola through the logarithms of three powers. The list is
 * ordered by ascending level, with ties ranked by frequency, and each peak gets the name of the
 * service band holding it. TakePeaks and Highest pick the top peaks within a count and optional
 * frequency limits, and NearestWithin finds the peak closest to a frequency. Expectations are
 * given as grid indexes, worked levels, or a reference order built by sorting the whole list.
 */
#include "config/ServiceTableItem.h"
#include "remote/PeakList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace zev {
namespace {

// Index i of every trace in this file lies at kFmin + i · kStep.
constexpr double kFmin = 100e6;
constexpr double kStep = 10e3;
// ln(10)/10: a dB step in the logarithm of the linear power.
const double kNeperPerDb = std::log(10.0) / 10.0;

std::vector<SpectrumPeak> Peaks(const std::vector<float>& levels, const QString& unit = QStringLiteral("dBm"))
{
    return BuildPeakList(levels, kFmin, kStep, unit);
}

// Indexes of the peaks that land exactly on a point, lowest first.
std::vector<int> PeakIndexes(const std::vector<SpectrumPeak>& peaks)
{
    std::vector<int> indexes;
    for (const SpectrumPeak& peak : peaks)
        indexes.push_back(int(std::lround((peak.frequency - kFmin) / kStep)));
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

struct ShapeCase {
    const char* name;
    std::vector<float> levels;
    std::vector<int> peaks;
};

// gtest prints a parameter through PrintTo; only the name is printed, not the level vector.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PeakShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PeakShapeTest, FindsTheLocalMaxima)
{
    const ShapeCase& c = GetParam();
    EXPECT_EQ(PeakIndexes(Peaks(c.levels)), c.peaks) << c.name;
}

// Steep flanks keep every peak on its point (no interpolation).
INSTANTIATE_TEST_SUITE_P(
    Shapes, PeakShapeTest,
    ::testing::Values(ShapeCase{"single", {-90, -10, -90}, {1}},
                      ShapeCase{"flat top counts at its second point", {-90, -10, -10, -90}, {2}},
                      ShapeCase{"plateau of three counts at its last point", {-90, -10, -10, -10, -90}, {3}},
                      ShapeCase{"rising to the end is no peak", {-90, -50, -10}, {}},
                      ShapeCase{"ends are never peaks", {-10, -90, -10}, {}},
                      ShapeCase{"flat spectrum", {-50, -50, -50, -50}, {}},
                      ShapeCase{"two points", {-90, -10}, {}},
                      ShapeCase{"several", {-90, -20, -90, -90, -30, -90, -40, -90}, {1, 4, 6}}));

TEST(PeakListTest, InterpolatesAParabolaOnTheLogarithmExactly)
{
    // A parabola in dB is a parabola in ln(power): vertex at 10.3, level -20.
    std::vector<float> levels;
    // Sample 10 is highest at -20.09, with -21.69 and -20.49 beside it; three points of an exact
    // parabola give back that parabola, so the vertex 10.3 and the level -20 are recovered up to
    // float rounding.
    for (int i = 0; i < 21; ++i)
        levels.push_back(float(-20.0 - (i - 10.3) * (i - 10.3)));
    const std::vector<SpectrumPeak> peaks = Peaks(levels);
    ASSERT_EQ(peaks.size(), 1u);
    EXPECT_NEAR(peaks[0].frequency, kFmin + 10.3 * kStep, 1e-4 * kStep);
    EXPECT_NEAR(peaks[0].level, -20.0, 1e-4);
}

struct CurvatureCase {
    double curvature; // D of the logarithms
    bool interpolated;
    double level;     // of the peak, in dB
};

void PrintTo(const CurvatureCase& c, std::ostream* os)
{
    *os << "D=" << c.curvature;
}

class CurvatureTest : public ::testing::TestWithParam<CurvatureCase> {};

TEST_P(CurvatureTest, InterpolatesOnlyInsideTheLimits)
{
    const CurvatureCase& c = GetParam();
    // Levels around a peak at index 1 with the given curvature: in the
    // logarithms 1.5 D, 0 and 0.5 D. The parabola through them is
    // D x^2 - 0.5 D x, whose vertex lies a quarter step to the right at
    // -D/16, which is -D/16 / (ln(10)/10) dB.
    const double d = c.curvature / kNeperPerDb; // in dB
    // With d negative both neighbours lie below the centre, so index 1 is the only peak.
    const std::vector<SpectrumPeak> peaks = Peaks({float(1.5 * d), 0.0f, float(0.5 * d)});
    ASSERT_EQ(peaks.size(), 1u);
    EXPECT_NEAR(peaks[0].frequency, kFmin + (c.interpolated ? 1.25 : 1.0) * kStep, 1.0);
    EXPECT_NEAR(peaks[0].level, c.level, 1e-5);
}

// Vertex levels are D/16 / 0.230259 in magnitude: D = -1.386 gives 0.376208 dB and D = -0.2 gives
// 0.054287. From -1.3866 on, more strongly curved peaks keep their point and level 0.
INSTANTIATE_TEST_SUITE_P(Limits, CurvatureTest,
                         ::testing::Values(CurvatureCase{-1.3860, true, 0.376208}, CurvatureCase{-1.3866, false, 0.0},
                                           CurvatureCase{-1.40, false, 0.0}, CurvatureCase{-0.2, true, 0.054287},
                                           CurvatureCase{-5.0, false, 0.0}));

TEST(PeakListTest, OrdersByLevelAndOfEqualLevelsRanksTheLowerFrequencyHigher)
{
    // Peaks sit at indexes 1 (-30), 3 (-10), 5 (-30) and 7 (-20).
    const std::vector<SpectrumPeak> peaks = Peaks({-90, -30, -90, -10, -90, -30, -90, -20, -90});
    ASSERT_EQ(peaks.size(), 4u);
    // Ascending level; the two -30 peaks: the higher frequency first.
    EXPECT_EQ(PeakIndexes({peaks[0]}), std::vector<int>{5});
    EXPECT_EQ(PeakIndexes({peaks[1]}), std::vector<int>{1});
    EXPECT_EQ(PeakIndexes({peaks[2]}), std::vector<int>{7});
    EXPECT_EQ(PeakIndexes({peaks[3]}), std::vector<int>{3});

    // TakePeaks returns the highest first, the reverse of the list's ascending order.
    const std::vector<SpectrumPeak> top = TakePeaks(peaks, 3);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(PeakIndexes({top[0]}), std::vector<int>{3});
    EXPECT_EQ(PeakIndexes({top[1]}), std::vector<int>{7});
    EXPECT_EQ(PeakIndexes({top[2]}), std::vector<int>{1});
}

TEST(PeakListTest, LinearUnitsWithZeroPowerStayFinite)
{
    for (const char* unit : {"V/m", "W/m^2", "A/m", "%"}) {
        // Only the middle point is above zero, and its level 2.5 and frequency on point 2 must
        // come back exactly; an all-zero trace yields no peak at all.
        const std::vector<SpectrumPeak> peaks = Peaks({0.0f, 0.0f, 2.5f, 0.0f, 0.0f}, QString::fromLatin1(unit));
        ASSERT_EQ(peaks.size(), 1u) << unit;
        EXPECT_TRUE(std::isfinite(peaks[0].level)) << unit;
        EXPECT_NEAR(peaks[0].level, 2.5, 1e-6) << unit;
        EXPECT_DOUBLE_EQ(peaks[0].frequency, kFmin + 2 * kStep) << unit;
    }
    EXPECT_TRUE(Peaks({0.0f, 0.0f, 0.0f}, QStringLiteral("V/m")).empty());
}

TEST(PeakListTest, NamesTheServiceWhoseBandHoldsThePeak)
{
    ServiceTableItem table;
    table.Entries().Append(ServiceEntry(kFmin, kFmin + 2.5 * kStep, QStringLiteral("GSM")));
    table.Entries().Append(ServiceEntry(kFmin + 2 * kStep, kFmin + 10 * kStep, QStringLiteral("UMTS")));
    // GSM covers indexes 0 to 2.5 and UMTS covers 2 to 10. The list is ascending, so its entries
    // are the -50, -40 and -30 peaks in that order; index 3 lies only in UMTS and index 11 in
    // neither band.
    const std::vector<SpectrumPeak> peaks =
        BuildPeakList(std::vector<float>{-90, -50, -90, -40, -90, -90, -90, -90, -90, -90, -90, -30, -90}, kFmin,
                      kStep, QStringLiteral("dBm"), &table);
    ASSERT_EQ(peaks.size(), 3u);
    EXPECT_EQ(peaks[0].service, QStringLiteral("GSM"));  // -50 at index 1
    EXPECT_EQ(peaks[1].service, QStringLiteral("UMTS")); // -40 at index 3
    EXPECT_EQ(peaks[2].service, QString());              // -30 at index 11, outside every band
    // Overlapping bands: the first wins, limits included.
    EXPECT_EQ(ServiceAt(&table, kFmin + 2 * kStep), QStringLiteral("GSM"));
    EXPECT_EQ(ServiceAt(&table, kFmin + 10 * kStep), QStringLiteral("UMTS"));
    EXPECT_EQ(ServiceAt(nullptr, kFmin), QString());
}

TEST(TakePeaksTest, CountsAndLimits)
{
    std::vector<float> levels;
    for (int i = 0; i < 60; ++i) {
        levels.push_back(-90.0f);
        levels.push_back(float(-60 + i * 0.5));
    }
    levels.push_back(-90.0f);
    // Points alternate between -90 and a rising level, so the peaks sit at odd indexes 1 to 119,
    // the i-th at -60 + 0.5 i dBm.
    const std::vector<SpectrumPeak> peaks = Peaks(levels); // 60 peaks, rising with frequency
    ASSERT_EQ(peaks.size(), 60u);

    // A count of 0 gives 50 and counts from 1 to 50 are honoured; 51 and -1 give nothing, and a
    // list shorter than the count gives all it has.
    EXPECT_EQ(TakePeaks(peaks, 0).size(), 50u);
    EXPECT_EQ(TakePeaks(peaks, 50).size(), 50u);
    EXPECT_EQ(TakePeaks(peaks, 1).size(), 1u);
    EXPECT_TRUE(TakePeaks(peaks, 51).empty());
    EXPECT_TRUE(TakePeaks(peaks, -1).empty());
    EXPECT_EQ(TakePeaks(std::vector<SpectrumPeak>(peaks.end() - 3, peaks.end()), 50).size(), 3u);

    // Limits include their ends: the peaks at indexes 1, 3 and 5.
    const std::vector<SpectrumPeak> limited = TakePeaks(peaks, 10, kFmin + 1 * kStep, kFmin + 5 * kStep);
    EXPECT_EQ(PeakIndexes(limited), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(PeakIndexes({limited.front()}), std::vector<int>{5}); // highest first
    // A negative limit means the whole spectrum.
    EXPECT_EQ(TakePeaks(peaks, 10, -1.0, kFmin + 5 * kStep).size(), 10u);
}

TEST(PeakListTest, TheHighestAskedForAreThoseOfTheWholeOrder)
{
    // Noise on a 0.5 dB grid, so many peaks share a level.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> steps(0, 12);
    std::vector<float> levels(3000);
    for (float& level : levels)
        level = -90.0f + 0.5f * float(steps(random));
    const PeakList list(levels, kFmin, kStep, QStringLiteral("dBm"));
    std::vector<SpectrumPeak> all = list.Highest(list.size());
    ASSERT_GT(all.size(), 500u);
    // The reference order puts higher levels first and, among equal levels, lower frequencies
    // first.
    std::sort(all.begin(), all.end(), [](const SpectrumPeak& a, const SpectrumPeak& b) {
        return a.level != b.level ? a.level > b.level : a.frequency < b.frequency;
    });
    const auto sameOrder = [](const std::vector<SpectrumPeak>& got, const std::vector<SpectrumPeak>& want) {
        if (got.size() != want.size())
            return false;
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (got[i].frequency != want[i].frequency || got[i].level != want[i].level)
                return false;
        }
        return true;
    };
    // Asked in this order, the ordered front grows and is reused.
    for (const std::size_t count : {1u, 50u, 7u, 120u}) {
        const std::vector<SpectrumPeak> want(all.begin(), all.begin() + std::ptrdiff_t(count));
        EXPECT_TRUE(sameOrder(list.Highest(count), want)) << count;
    }
    // The band covers indexes 1000 to 1400; its expected list is the first 50 in-band peaks of the
    // whole order.
    const double lower = kFmin + 1000 * kStep;
    const double upper = kFmin + 1400 * kStep;
    std::vector<SpectrumPeak> inBand;
    for (const SpectrumPeak& peak : all) {
        if (lower <= peak.frequency && peak.frequency <= upper && inBand.size() < 50)
            inBand.push_back(peak);
    }
    EXPECT_TRUE(sameOrder(TakePeaks(list, 50, lower, upper), inBand));
    // Ascending must be the full reference order reversed, and back must be the top peak.
    EXPECT_TRUE(sameOrder(list.Ascending(), std::vector<SpectrumPeak>(all.rbegin(), all.rend())));
    EXPECT_DOUBLE_EQ(list.back().level, all.front().level);
}

TEST(PeakListTest, TheNearestPeakOfTwoAsNearIsTheLowerRanking)
{
    ServiceTableItem table;
    table.Entries().Append(ServiceEntry(kFmin, kFmin + 3 * kStep, QStringLiteral("GSM")));
    // Peaks sit at index 2 (-30, inside GSM, which ends at index 3) and index 4 (-20, outside
    // every band).
    const PeakList list(std::vector<float>{-90, -90, -30, -90, -20, -90, -90}, kFmin, kStep, QStringLiteral("dBm"),
                        &table);
    SpectrumPeak peak;
    // From index 3 both peaks are one step away, and the lower-ranking -30 peak is returned; a
    // 0.9-step limit reaches neither of them.
    ASSERT_TRUE(list.NearestWithin(kFmin + 3 * kStep, kStep, peak));
    EXPECT_DOUBLE_EQ(peak.frequency, kFmin + 2 * kStep);
    EXPECT_DOUBLE_EQ(peak.level, -30.0);
    EXPECT_EQ(peak.service, QStringLiteral("GSM"));
    ASSERT_TRUE(list.NearestWithin(kFmin + 3.9 * kStep, kStep, peak));
    EXPECT_DOUBLE_EQ(peak.frequency, kFmin + 4 * kStep);
    EXPECT_EQ(peak.service, QString());
    EXPECT_FALSE(list.NearestWithin(kFmin + 3 * kStep, 0.9 * kStep, peak));
}

} // namespace
} // namespace zev
