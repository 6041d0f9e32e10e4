// Ticks of the chart axes over ranges at the edges of what a double holds:
// every call ends with a bounded number of ticks inside the range.
#include "remote/AxisTicks.h"
#include "remote/TimeAnalysis.h"
#include "report/sections/ChartTicks.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace zev;

namespace {

// These feed the empty and non-finite ranges below.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The name goes into the trace and failure messages, so a failing range can be told apart inside
// the loops.
struct Range {
    const char* name;
    double min;
    double max;
};

// Finite ranges with distinct ends.
const Range kFinite[] = {
    {"level axis", -120.0, -20.0},
    {"1e17 Hz and the next double", 1e17, std::nextafter(1e17, kInf)},
    {"1e17 Hz with a span of 64 Hz", 1e17, 1e17 + 64.0},
    {"1e17 Hz in MHz with a span of 64 Hz", 1e11, 1e11 + 6.4e-5},
    {"below -1e17 Hz", -1e17 - 64.0, -1e17},
    {"a span of 1e-300", 0.0, 1e-300},
    {"1e-300 to 2e-300", 1e-300, 2e-300},
    {"the smallest denormal", 0.0, 5e-324},
    {"the whole double range", -DBL_MAX, DBL_MAX},
    {"zero to the largest double", 0.0, DBL_MAX},
    {"the top half", DBL_MAX / 2.0, DBL_MAX},
    {"a span of 1 at the largest double", std::nextafter(DBL_MAX, 0.0), DBL_MAX},
    {"negative decades", -1e-3, -1e-9},
    {"tiny to huge decade", 1e-200, 1e200},
};

// Each finite range is tried with 6, 7 and 8 ticks asked. The ticks must be at least two, at most
// 3 * count + 2 (26 for 8 asked), all finite, strictly increasing and inside the range up to a
// small tolerance.
TEST(ChartTicksTest, EveryFiniteRangeGivesFewOrderedTicksInsideIt)
{
    for (const Range& r : kFinite) {
        for (int count : {6, 7, 8}) {
            SCOPED_TRACE(testing::Message() << r.name << ", " << count << " ticks asked");
            const QList<double> ticks = NiceTicks(r.min, r.max, count);
            EXPECT_GE(ticks.size(), 2);
            EXPECT_LE(ticks.size(), 3 * count + 2);
            for (qsizetype i = 0; i < ticks.size(); ++i) {
                EXPECT_TRUE(std::isfinite(ticks[i]));
                // The tolerance is a millionth of the span. The span is taken as max/2 - min/2 so
                // it cannot overflow: for -DBL_MAX..DBL_MAX, max - min is infinite, while the
                // halved form is exactly DBL_MAX.
                EXPECT_GE(ticks[i], r.min - (r.max / 2 - r.min / 2) * 1e-6);
                EXPECT_LE(ticks[i], r.max + (r.max / 2 - r.min / 2) * 1e-6);
                if (i > 0) {
                    EXPECT_GT(ticks[i], ticks[i - 1]);
                }
            }
        }
    }
}

TEST(ChartTicksTest, NiceStepsWhereTheValuesResolveThem)
{
    // For -120..-20 with 6 asked, the step is 20 and both ends are ticks. For -5..5 the step is 2,
    // so the ticks run -4..4 and leave the ends out.
    EXPECT_EQ(NiceTicks(-120.0, -20.0, 6), (QList<double>{-120, -100, -80, -60, -40, -20}));
    EXPECT_EQ(NiceTicks(-5.0, 5.0, 6), (QList<double>{-4, -2, 0, 2, 4}));
    // The whole double range gives exactly three ticks, symmetric about zero.
    const QList<double> widest = NiceTicks(-DBL_MAX, DBL_MAX, 8);
    ASSERT_EQ(widest.size(), 3);
    EXPECT_EQ(widest[1], 0.0);
    EXPECT_EQ(widest[2], -widest[0]);
    // A step below the resolution of the values: the ends.
    const double top = 1e11 + 6.4e-5;
    // At 1e11 a span of 6.4e-5 leaves no nice step the values can resolve, so only the two ends
    // come back.
    EXPECT_EQ(NiceTicks(1e11, top, 7), (QList<double>{1e11, top}));
}

TEST(ChartTicksTest, EmptyReversedAndNonFiniteRangesHaveNoTicks)
{
    // Every entry has no usable span. 1e17 + 1.0 rounds back to 1e17, so that range is empty as
    // well.
    const Range none[] = {
        {"equal ends", 5.0, 5.0},
        {"equal at 1e17 (1e17 + 1 is 1e17)", 1e17, 1e17 + 1.0},
        {"reversed", 1.0, 0.0},
        {"NaN below", kNaN, 1.0},
        {"NaN above", 0.0, kNaN},
        {"infinite above", 0.0, kInf},
        {"infinite both", -kInf, kInf},
    };
    for (const Range& r : none)
        EXPECT_TRUE(NiceTicks(r.min, r.max, 8).isEmpty()) << r.name;
    // A count of 1 gives nothing, even over a valid range.
    EXPECT_TRUE(NiceTicks(0.0, 1.0, 1).isEmpty());
}

// Six divisions give seven ticks and seven labels for every finite window, however narrow or wide.
// A NaN or infinite lower end gives no ticks.
TEST(ChartTicksTest, TimeAxisHasItsDivisionsForAnyFiniteWindow)
{
    for (const Range& r : kFinite) {
        const TimeAxis axis = MakeTimeAxis(r.min, r.max, 6);
        ASSERT_EQ(axis.ticks.size(), 7) << r.name;
        EXPECT_EQ(axis.labels.size(), 7) << r.name;
        for (double tick : axis.ticks)
            EXPECT_TRUE(std::isfinite(tick)) << r.name;
    }
    for (const Range& r : {Range{"NaN", kNaN, 0.0}, Range{"infinite", -kInf, 0.0}})
        EXPECT_TRUE(MakeTimeAxis(r.min, r.max, 6).ticks.isEmpty()) << r.name;
}

TEST(ChartTicksTest, TickCountForWidthStaysBetweenTwoAndTheMost)
{
    // Axis width and label width, with the tick count expected for them.
    struct Case {
        int axis;
        int label;
        int ticks;
    };
    // Here 600 over 40 gives 6, and a zero or negative axis gives the floor of 2. A zero or
    // negative label width gives the most, 8, and so does an int-max axis with labels of 1. A
    // label as wide as int max gives 2, as does an int-max axis with labels a quarter of that.
    const Case cases[] = {
        {600, 40, 6}, {0, 40, 2}, {-500, 40, 2}, {600, 0, 8}, {600, -40, 8},
        {std::numeric_limits<int>::max(), 1, 8}, {600, std::numeric_limits<int>::max(), 2},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max() / 4, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TickCountForWidth(c.axis, c.label), c.ticks) << c.axis << " " << c.label;
}

} // namespace
