// Percentage and time estimate of the transfer.
#include "firmware/TransferEstimate.h"

#include <gtest/gtest.h>

using namespace zev;

TEST(firmware_TransferEstimate, PercentOfTheImage)
{
    EXPECT_EQ(TransferPercentOf(0, 0), 0);
    EXPECT_EQ(TransferPercentOf(1024, 1025), 99);
    EXPECT_EQ(TransferPercentOf(1025, 1025), 100);
    // Large images must not overflow the product.
    EXPECT_EQ(TransferPercentOf(qint64(3) << 30, qint64(4) << 30), 75);
}

TEST(firmware_TransferEstimate, SecondsLeftAtThePaceOfTheLastBlock)
{
    // 100 KiB left, the last 1024-byte block took 90 ms: 9 s.
    EXPECT_EQ(EstimateSecondsLeft(200 * 1024, 100 * 1024, 90, 1024), 9);
    // A 128-byte block sets the pace per 128 bytes.
    EXPECT_EQ(EstimateSecondsLeft(1152, 1152, 20, 128), 0);
    EXPECT_EQ(EstimateSecondsLeft(2048 + 128, 128, 64, 128), 1);
}

TEST(firmware_TransferEstimate, MinutesAndSecondsPacked)
{
    const int value = PackMinutesSeconds(125);
    EXPECT_EQ(value, (2 << 16) | 5);
    EXPECT_EQ(PackedMinutes(value), 2);
    EXPECT_EQ(PackedSeconds(value), 5);
}

TEST(firmware_TransferEstimate, GatePassesTheFirstThenOnlySmallerEstimatesASecondApart)
{
    struct Step {
        qint64 seconds;
        qint64 nowMs;
        bool posted;
    };
    const Step steps[] = {
        {90, 100, true},   // the first estimate
        {80, 600, false},  // smaller, but too soon
        {95, 1200, false}, // a second later, but larger
        {90, 1300, false}, // equal is not smaller
        {85, 1400, true},
        {70, 2300, false}, // 900 ms after the last post
        {70, 2400, true},
    };
    EstimateGate gate;
    for (const Step& step : steps)
        EXPECT_EQ(gate.Accept(step.seconds, step.nowMs), step.posted) << step.seconds << " s at " << step.nowMs << " ms";
}
