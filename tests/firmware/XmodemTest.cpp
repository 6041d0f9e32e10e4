// XMODEM blocks as the bootloader expects them.
#include "firmware/Xmodem.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::xmodem;

namespace {

// A run of count PAD bytes, the filler that BuildBlock uses after short data.
QByteArray Padding(int count)
{
    return QByteArray(count, PAD);
}

} // namespace

TEST(firmware_Xmodem, CrcIsCrc16Xmodem)
{
    // "123456789" gives the published check value of CRC-16/XMODEM, and empty input leaves the
    // initial value 0.
    EXPECT_EQ(Crc16(QByteArray("123456789")), 0x31C3);
    EXPECT_EQ(Crc16(QByteArray()), 0x0000);
}

TEST(firmware_Xmodem, ChecksumBlockOfThreeBytesCarries0xB8)
{
    // Block number 1 carries its complement 0xFE (255 − 1). The three bytes are padded to 128, and
    // checksum mode adds one check byte, for 132 bytes.
    const QByteArray block = BuildBlock(QByteArray("\x01\x02\x03", 3), 1, CheckMode::Checksum);
    ASSERT_EQ(block.size(), 3 + 128 + 1);
    EXPECT_EQ(block[0], SOH);
    EXPECT_EQ(quint8(block[1]), 1);
    EXPECT_EQ(quint8(block[2]), 0xFE);
    EXPECT_EQ(block.mid(3, 3), QByteArray("\x01\x02\x03", 3));
    EXPECT_EQ(block.mid(6, 125), Padding(125));
    // The checksum covers the padding as well, so it is not just 1 + 2 + 3.
    EXPECT_EQ(quint8(block[131]), 0xB8);
}

TEST(firmware_Xmodem, CrcBlockCoversThePaddedDataHighByteFirst)
{
    // CRC mode adds two check bytes after the 128 data bytes, for 133 bytes.
    const QByteArray block = BuildBlock(QByteArray("123456789"), 7, CheckMode::Crc);
    ASSERT_EQ(block.size(), 3 + 128 + 2);
    EXPECT_EQ(block.mid(3, 128), QByteArray("123456789") + Padding(119));
    // CRC-16/XMODEM of the nine digits and 119 padding bytes; of the digits
    // alone it would be 0x31C3.
    EXPECT_EQ(quint8(block[131]), 0xE4);
    EXPECT_EQ(quint8(block[132]), 0x47);
}

// The data length given to BuildBlock, the header it should choose, and the padded data size.
struct SizeCase {
    int chunk;
    char header;
    int dataSize;
};

class firmware_XmodemSize : public ::testing::TestWithParam<SizeCase> {};

// Chunks of up to 128 bytes go into a 128-byte SOH block, and larger ones into a 1024-byte STX
// block; the rest of the block is padded. Each size is checked in both check modes.
TEST_P(firmware_XmodemSize, ChunkChoosesTheBlockSize)
{
    const SizeCase c = GetParam();
    const QByteArray chunk(c.chunk, 'x');
    for (const CheckMode mode : {CheckMode::Crc, CheckMode::Checksum}) {
        const QByteArray block = BuildBlock(chunk, 3, mode);
        const int checkBytes = mode == CheckMode::Crc ? 2 : 1;
        ASSERT_EQ(block.size(), 3 + c.dataSize + checkBytes);
        EXPECT_EQ(block[0], c.header);
        EXPECT_EQ(block.mid(3, c.chunk), chunk);
        EXPECT_EQ(block.mid(3 + c.chunk, c.dataSize - c.chunk), Padding(c.dataSize - c.chunk));
    }
}

INSTANTIATE_TEST_SUITE_P(firmware_Chunks, firmware_XmodemSize,
                         ::testing::Values(SizeCase{1, SOH, 128}, SizeCase{128, SOH, 128}, SizeCase{129, STX, 1024},
                                           SizeCase{1023, STX, 1024}, SizeCase{1024, STX, 1024}));

// Starting from 1, 255 steps give 256, which wraps to 0; the number after 0 is 1.
TEST(firmware_Xmodem, BlockAfter255IsNumberedZeroWithComplementFF)
{
    quint8 number = 1;
    for (int block = 1; block < 256; ++block)
        number = NextBlockNumber(number);
    EXPECT_EQ(number, 0);
    const QByteArray block = BuildBlock(QByteArray(1024, 'a'), number, CheckMode::Crc);
    EXPECT_EQ(quint8(block[1]), 0x00);
    EXPECT_EQ(quint8(block[2]), 0xFF);
    EXPECT_EQ(NextBlockNumber(number), 1);
}
