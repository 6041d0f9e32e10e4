/*
 * Checks the time-analysis helpers that turn a dataset's history records into display values.
 * Entries builds a history with one record per second starting at time 0. kDbm shows dBm levels
 * unchanged. With these, the tests check the duty cycle of a history, the texts of the time-value
 * page, how the time axis is divided and labelled, zoom-limit texts, the live history's
 * twelve-hour window, the cutting and thinning of a history to a time span, and how a model
 * exposes a stored dataset's history and observation time.
 */
#include "DisplayFixtures.h"

#include "data/DatasetLabels.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/LiveHistory.h"
#include "remote/TimeAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zev::test {
namespace {

// Times run 0, 1, 2 and so on, one record per value. The window helpers place the last record at
// time 0.
std::vector<HistoryRecord> Entries(const std::vector<float>& values)
{
    std::vector<HistoryRecord> entries;
    float time = 0.0f;
    for (const float value : values)
        entries.push_back({time++, value, 1, 1, 2});
    return entries;
}

const ValueStyle kDbm{QStringLiteral("dBm"), QStringLiteral("dBm"), false, NumberFormat::Normal};

TEST(DutyCycleTest, MeanPowerOverHighest)
{
    // 1 uW and 0.1 uW: mean 0.55 uW of the highest 1 uW.
    EXPECT_NEAR(*DutyCycle(Entries({-30.0f, -40.0f}), QStringLiteral("dBm")), 0.55, 1e-9);
    // With a single entry the mean equals the highest value, so the duty cycle is exactly 1. An
    // empty history gives no value at all.
    EXPECT_DOUBLE_EQ(*DutyCycle(Entries({-47.0f}), QStringLiteral("dBm")), 1.0);
    EXPECT_FALSE(DutyCycle({}, QStringLiteral("dBm")).has_value());
}

// Holds the detector and result texts of a VAL dataset, its history levels, and the duty cycle
// text the page should show, empty when the page shows none.
struct DutyCase {
    const char* detector;
    const char* result;
    std::vector<float> history;
    const char* dutyCycle;
};

class DutyCyclePage : public ::testing::TestWithParam<DutyCase> {};

TEST_P(DutyCyclePage, ShownForRmsActOrAvgWithHistory)
{
    const DutyCase& c = GetParam();
    const auto val = MakeVal(QStringLiteral("dBm"), -30.0f, QString::fromLatin1(c.detector),
                             QString::fromLatin1(c.result));
    const std::vector<HistoryRecord> history = Entries(c.history);
    const TimeValueTexts texts = TimeValuePage(*val, history, kDbm);
    EXPECT_EQ(texts.value, "Value: -30.00 dBm");
    EXPECT_EQ(texts.dutyCycle, QString::fromLatin1(c.dutyCycle));
    // The "(Pavg/Pmax)" note appears exactly when a duty cycle text does.
    EXPECT_EQ(texts.dutyCycleNote, texts.dutyCycle.isEmpty() ? QString() : QStringLiteral("(Pavg/Pmax)"));
}

// A duty cycle appears only for an RMS detector with an ACT or AVG result and a non-empty history.
// PEAK, MAX or an empty history leave it blank. The text has four decimals.
INSTANTIATE_TEST_SUITE_P(Detectors, DutyCyclePage,
                         ::testing::Values(DutyCase{"RMS", "ACT", {-30.0f}, "1.0000"},
                                           DutyCase{"RMS", "AVG", {-30.0f, -40.0f}, "0.5500"},
                                           DutyCase{"PEAK", "ACT", {-30.0f, -40.0f}, ""},
                                           DutyCase{"RMS", "MAX", {-30.0f, -40.0f}, ""},
                                           DutyCase{"RMS", "ACT", {}, ""}));

TEST(TimeAxisTest, DivisionsPerObservationLength)
{
    // Pairs observation minutes with the expected number of axis divisions. For example, 20
    // minutes gives 4 divisions of 5 minutes, while 4 and 7 minutes both give 6.
    const std::vector<std::pair<int, int>> table{{1, 6}, {2, 6},  {3, 6},  {5, 5},  {6, 6}, {10, 5},
                                                 {20, 4}, {30, 6}, {50, 5}, {60, 6}, {4, 6}, {7, 6}};
    for (const auto& [minutes, divisions] : table)
        EXPECT_EQ(TimeAxisDivisions(minutes), divisions) << minutes << " min";
}

TEST(TimeAxisTest, FourMinutesCountInMinutes)
{
    // Four minutes split into 6 divisions of 40 s. Labels are in minutes, so 40 s becomes 0.67 and
    // -200 s becomes -3.33, while the ticks stay in seconds: -240 + 40 = -200.
    const TimeAxis axis = MakeTimeAxis(-240.0, 0.0, TimeAxisDivisions(4));
    EXPECT_EQ(axis.title, "Time [min]");
    EXPECT_EQ(axis.labels, (QStringList{"-4.00", "-3.33", "-2.67", "-2.00", "-1.33", "-0.67", "0.00"}));
    EXPECT_DOUBLE_EQ(axis.ticks[1], -200.0);
}

TEST(TimeAxisTest, UpToThreeMinutesCountInSeconds)
{
    // At 180 s the axis still counts in seconds, in steps of 30 s. Over 1200 s with 4 divisions,
    // the 300 s steps are labelled in minutes from -20 to 0.
    const TimeAxis axis = MakeTimeAxis(-180.0, 0.0, 6);
    EXPECT_EQ(axis.title, "Time [s]");
    EXPECT_EQ(axis.labels.first(), "-180.00");
    EXPECT_EQ(axis.labels.at(1), "-150.00");
    EXPECT_EQ(MakeTimeAxis(-1200.0, 0.0, 4).labels, (QStringList{"-20.00", "-15.00", "-10.00", "-5.00", "0.00"}));
}

TEST(TimeAxisTest, ZoomLimitsFollowTheLowerLimit)
{
    // The unit follows the second argument. At -180 the text stays in seconds, and at -270 it
    // switches to minutes. That is why -30 s paired with a lower limit of -200 reads -0.50 min.
    EXPECT_EQ(ZoomLimitText(-90.0, -90.0), "-90.00 s");
    EXPECT_EQ(ZoomLimitText(-180.0, -180.0), "-180.00 s");
    EXPECT_EQ(ZoomLimitText(-270.0, -270.0), "-4.50 min");
    EXPECT_EQ(ZoomLimitText(-30.0, -200.0), "-0.50 min");
}

TEST(LiveHistoryWindow, TwelveHoursThenTheOldestEntryDropsOut)
{
    LiveHistory history;
    const auto val = MakeVal(QStringLiteral("dBm"), -30.0f);
    // Timestamps are in milliseconds, and entry times are seconds since the first entry:
    // 21,600,000 ms after start becomes 21600.
    const qint64 start = 1'000'000;
    history.Append(*val, start);
    history.Append(*val, start + 21'600'000);
    history.Append(*val, start + 43'199'000);
    ASSERT_EQ(history.Entries().size(), 3u);
    history.Append(*val, start + 43'200'000);
    ASSERT_EQ(history.Entries().size(), 3u);
    EXPECT_FLOAT_EQ(history.Entries().front().time, 21600.0f);
    EXPECT_FLOAT_EQ(history.Entries().back().time, 43200.0f);
    history.Append(*val, start + 43'201'000);
    EXPECT_EQ(history.Entries().size(), 3u);
    EXPECT_FLOAT_EQ(history.Entries().front().time, 43199.0f);
    EXPECT_FLOAT_EQ(history.Entries().back().time, 43201.0f);
    // After Clear, the next entry starts again at time 0, whatever its timestamp.
    history.Clear();
    history.Append(*val, start + 50'000'000);
    EXPECT_FLOAT_EQ(history.Entries().front().time, 0.0f);
}

TEST(HistoryWindowTest, LastSecondsEndingAtZero)
{
    const std::vector<HistoryRecord> entries = Entries({-50, -40, -30, -20, -10});
    // The five entries sit at 0 to 4 s. A 2-second window keeps the last three and shifts them to
    // -2, -1 and 0.
    const HistoryCurve curve = HistoryWindow(entries, 2.0, kDbm);
    EXPECT_EQ(curve.times, (QList<double>{-2.0, -1.0, 0.0}));
    EXPECT_EQ(curve.levels, (QList<double>{-30.0, -20.0, -10.0}));
    // A time of -2.4 returns the entry at -2, with -30. A time before the first entry returns the
    // first entry, with -50. An empty history returns nothing.
    EXPECT_EQ(HistoryEntryAt(entries, -2.4)->value, -30.0f);
    EXPECT_EQ(HistoryEntryAt(entries, -100.0)->value, -50.0f);
    EXPECT_FALSE(HistoryEntryAt({}, 0.0).has_value());
}

TEST(HistoryWindowTest, ReducedToPixelColumnsKeepsExtremes)
{
    // 43200 one-second values follow a sawtooth from -60 to -24, with one spike of 10 and one dip
    // of -99. Thinning the history to 500 columns must keep both extremes, stay within twice the
    // column count and keep the times in order.
    std::vector<float> values(43200);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = -60.0f + float(i % 37);
    values[20000] = 10.0f;
    values[30000] = -99.0f;
    const std::vector<HistoryRecord> entries = Entries(values);
    const HistoryCurve curve = HistoryWindow(entries, 43200.0, kDbm, 500);
    EXPECT_LE(curve.times.size(), 1000);
    EXPECT_EQ(*std::max_element(curve.levels.begin(), curve.levels.end()), 10.0);
    EXPECT_EQ(*std::min_element(curve.levels.begin(), curve.levels.end()), -99.0);
    EXPECT_TRUE(std::is_sorted(curve.times.begin(), curve.times.end()));
}

TEST(ShownHistoryTest, StoredDatasetBringsItsOwnHistory)
{
    CDisplayModel model;
    auto val = MakeVal(QStringLiteral("dBm"), -30.0f);
    // A stored VAL brings its own history. Its observation time of 300 s is reported as 5 minutes.
    val->History() = Entries({-31.0f, -32.0f});
    val->Parameter(label::ObservationTime)->SetFromText(QStringLiteral("300"));
    model.SetStoredDataset(std::move(val), CDisplaySettings());
    ASSERT_EQ(ShownHistory(model).size(), 2u);
    EXPECT_EQ(ShownHistory(model)[1].value, -32.0f);
    EXPECT_EQ(ObservationMinutes(model), 5);
}

} // namespace
} // namespace zev::test
