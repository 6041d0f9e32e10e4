/*
 * Checks the text the LIST display makes from a dataset. This covers the resolution label in
 * seconds or minutes, and record times that move on by the resolution and wrap at midnight. It
 * also covers the row cells for each record, with unit conversion and flags, and the tab-separated
 * clipboard text. kDbm is the plain dBm style most cases share.
 */
#include "DisplayFixtures.h"

#include "data/DatasetLabels.h"
#include "remote/ListRows.h"

#include <gtest/gtest.h>

namespace zev::test {
namespace {

const ValueStyle kDbm{QStringLiteral("dBm"), QStringLiteral("dBm"), false, NumberFormat::Normal};

TEST(ListLabel, ResolutionInSecondsOrMinutes)
{
    // In these cases 60 s and more show in minutes, fractional where needed (90 s gives 1.5 min),
    // and shorter values show in seconds.
    EXPECT_EQ(ListResolutionLabel(0.96), "Time Resolution: 0.96 s");
    EXPECT_EQ(ListResolutionLabel(120.0), "Time Resolution: 2 min");
    EXPECT_EQ(ListResolutionLabel(1.0), "Time Resolution: 1 s");
    EXPECT_EQ(ListResolutionLabel(90.0), "Time Resolution: 1.5 min");
    EXPECT_EQ(ListResolutionLabel(60.0), "Time Resolution: 1 min");
}

TEST(ListTimes, TenthsOfSecondsWrapPastMidnight)
{
    const int start = 23 * 3600 + 59 * 60 + 59;
    EXPECT_EQ(ListRecordTime(start, 1.0, 0), "23:59:59.0");
    EXPECT_EQ(ListRecordTime(start, 1.0, 1), "00:00:00.0");
    EXPECT_EQ(ListRecordTime(start, 1.0, 2), "00:00:01.0");
    // 12:00:00 plus 3 × 0.96 s = 2.88 s, which shows as 02.9 in tenths.
    EXPECT_EQ(ListRecordTime(12 * 3600, 0.96, 3), "12:00:02.9");
    EXPECT_EQ(ListRecordTime(0, 0.1, 25), "00:00:02.5");
}

TEST(ListRowsTest, RecordsWithFlagsAndNoise)
{
    auto list = MakeList(QStringLiteral("dBm"), {-30.0f, -45.5f, -60.0f}, 1.0, QStringLiteral("23:59:59"));
    // Record 1's changed flags show up as the "<" before the value, "Not complete" and "Yes".
    list->Records()[1] = {-45.5f, 0, 0, 1};
    const std::vector<DisplayRow> rows = ListRows(*list, kDbm);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cells, (QStringList{"23:59:59.0", "-30.00 dBm", "Completed", "No"}));
    EXPECT_EQ(rows[1].cells, (QStringList{"00:00:00.0", "< -45.50 dBm", "Not complete", "Yes"}));
    EXPECT_EQ(rows[2].cells[0], "00:00:01.0");
}

TEST(ListRowsTest, StoredValuesInTheDisplayUnit)
{
    const auto list = MakeList(QStringLiteral("dBuV/m"), {120.0f}, 1.0);
    const ValueStyle style{QStringLiteral("dBuV/m"), QStringLiteral("V/m"), true, NumberFormat::Normal};
    // 120 dBuV is 1 V, so the stored 120 dBuV/m shows as 1.000 V/m.
    EXPECT_EQ(ListRows(*list, style)[0].cells[1], "1.000 V/m");
}

TEST(ListClipboard, LabelStandardTitlesAndRows)
{
    const auto empty = MakeList(QStringLiteral("dBm"), {}, 0.96);
    // An empty list still gives the label line and the column titles, each ending in a newline.
    EXPECT_EQ(ListClipboardText(*empty, kDbm), "Time Resolution: 0.96 s\nTime\tValue\tAveraging\tOverdrive\n");

    auto exposure = MakeList(QStringLiteral("%"), {12.5f}, 120.0, QStringLiteral("08:00:00"));
    // The standard name gets its own line between the resolution label and the column titles.
    exposure->Parameter(label::StandardName)->SetFromText(QStringLiteral("ICNIRP"));
    const ValueStyle percent{QStringLiteral("%"), QStringLiteral("%"), false, NumberFormat::Normal};
    EXPECT_EQ(ListClipboardText(*exposure, percent), "Time Resolution: 2 min\nICNIRP\n"
                                                     "Time\tValue\tAveraging\tOverdrive\n"
                                                     "08:00:00.0\t12.5000000 %\tCompleted\tNo\n");
}

} // namespace
} // namespace zev::test
