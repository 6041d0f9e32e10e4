// The programming bar follows the bootloader's text lines.
#include "firmware/ProgrammingTracker.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zev;

namespace {

// The percentages posted for a series of lines (-1 where none is posted).
std::vector<int> Percents(ProgrammingTracker& tracker, const std::vector<QByteArray>& lines, bool* done = nullptr)
{
    std::vector<int> result;
    for (const QByteArray& line : lines) {
        const ProgrammingTracker::Step step = tracker.Feed(line);
        result.push_back(step.percent.value_or(-1));
        if (done != nullptr)
            *done = step.done;
    }
    return result;
}

} // namespace

TEST(firmware_ProgrammingTracker, StartTenEndNineteenErasedFifteenGivesThirtyPercent)
{
    ProgrammingTracker tracker;
    const std::vector<int> percents = Percents(tracker, {"Verify checksums", "Checksums verified correct",
                                                         "dwStartBlock=10", "dwEndBlock=19", "BLOCK_ERASED:15"});
    EXPECT_EQ(percents, (std::vector<int>{0, 10, -1, -1, 30}));
    EXPECT_EQ(tracker.State(), 2);
}

TEST(firmware_ProgrammingTracker, WholeProgrammingRunsFromZeroToHundred)
{
    ProgrammingTracker tracker;
    bool done = false;
    const std::vector<int> percents = Percents(tracker,
        {"  ", "Bootloader V2", "Verify checksums\r", "", "Checksums verified correct", "dwStartBlock=10 dwEndBlock=13",
         "BLOCK_ERASED:10 BLOCK_ERASED:11", "BLOCK_ERASED:12 BLOCK_ERASED:13", "FlashWrite: Block 10",
         "FlashWrite: Block12", "Some other text", "FlashWrite: Block 13", "Verify checksums",
         "Checksums verified correct"},
        &done);
    EXPECT_EQ(percents, (std::vector<int>{-1, -1, 0, -1, 10, -1, 20, 40, 50, 70, -1, 90, -1, 100}));
    EXPECT_TRUE(done);
}

TEST(firmware_ProgrammingTracker, LastOfThreeErasedBlocksOnALineCounts)
{
    ProgrammingTracker tracker;
    Percents(tracker, {"Verify checksums", "Checksums verified correct", "dwStartBlock=1", "dwEndBlock=100"});
    // A fourth report on the same line is beyond what the bootloader sends
    // and is not read.
    const ProgrammingTracker::Step step = tracker.Feed("BLOCK_ERASED:5 BLOCK_ERASED:6 BLOCK_ERASED:51 BLOCK_ERASED:99");
    EXPECT_EQ(tracker.CurrentBlock(), 51);
    EXPECT_EQ(step.percent.value_or(-1), 10 + 40 * 50 / 100);
}

TEST(firmware_ProgrammingTracker, KeywordsCountOnlyInTheirState)
{
    ProgrammingTracker tracker;
    bool done = true;
    // Verification success before the verification started, block lines
    // before the checksums are verified, and writes before erasing is done
    // move nothing.
    const std::vector<int> percents = Percents(tracker,
        {"Checksums verified correct", "dwStartBlock=10", "Verify checksums", "BLOCK_ERASED:10",
         "Checksums verified correct", "FlashWrite: Block 11", "dwStartBlock=10", "dwEndBlock=11"},
        &done);
    EXPECT_EQ(percents, (std::vector<int>{-1, -1, 0, -1, 10, -1, -1, -1}));
    EXPECT_EQ(tracker.State(), 2);
    EXPECT_FALSE(done);
}

TEST(firmware_ProgrammingTracker, UnknownBlocksPostNothing)
{
    ProgrammingTracker tracker;
    Percents(tracker, {"Verify checksums", "Checksums verified correct"});
    // No start block yet, and a start block without digits reads as 0.
    EXPECT_FALSE(tracker.Feed("dwEndBlock=19 BLOCK_ERASED:15").percent.has_value());
    EXPECT_FALSE(tracker.Feed("dwStartBlock=x").percent.has_value());
    EXPECT_EQ(tracker.Feed("dwStartBlock=10").percent.value_or(-1), 30);
}

TEST(firmware_ProgrammingTracker, LeadingNumber)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {{"15", 15}, {"15,16", 15}, {" 7 blocks", 7}, {"x7", 0}, {"", 0}, {"-3", 0}, {"99999999999", 2147483647}};
    for (const auto& c : cases)
        EXPECT_EQ(ProgrammingTracker::LeadingNumber(c.text), c.value) << c.text;
}
