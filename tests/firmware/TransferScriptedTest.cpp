// The transfer worker on a scripted line: the exact bytes it writes and how
// it treats failed reads, odd answers and failed writes.
#include "ScriptedPort.h"
#include "TransferRun.h"

#include "firmware/FirmwareMessages.h"
#include "firmware/Xmodem.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;
using Reads = std::vector<LineScript::Read>;

namespace {

// The text lines that follow the ACK to EOT. They take the programming tracker from the first
// checksum check through one erased and written block (start and end block 1) to the second
// verification, which completes the update.
const QByteArray kProgramming = "Verify checksums\r\nChecksums verified correct\r\ndwStartBlock=1\r\ndwEndBlock=1\r\n"
                                "BLOCK_ERASED:1\r\nFlashWrite: Block 1\r\nChecksums verified correct\r\n";

// A bootloader on the scripted line: answers the mode character, the blocks
// (ACK unless told otherwise) and the end of transmission.
struct ScriptedBootloader {
    // By default the mode character is answered with "C", which selects CRC blocks, and every
    // block is answered with ACK (0x06).
    std::function<Reads(int call)> modeAnswer = [](int) { return LineScript::Bytes("C"); };
    std::function<Reads(int send)> blockAnswer = [](int) { return LineScript::Bytes("\x06"); };

    std::shared_ptr<LineScript> Script()
    {
        // Writes are routed by content. "d" or "b" goes to modeAnswer with a call count starting
        // at 1. A write starting with CAN gets no answer. A lone EOT gets ACK plus the programming
        // lines. Any other write counts as a block send, numbered from 1 and including resends.
        // The lambda captures `this`, so the bootloader must outlive every use of the script.
        return std::make_shared<LineScript>([this](const QByteArray& written) {
            if (written == "d" || written == "b")
                return modeAnswer(++m_modeCalls);
            if (written.startsWith(xmodem::CAN))
                return Reads();
            if (written == QByteArray(1, xmodem::EOT))
                return LineScript::Bytes(QByteArray(1, xmodem::ACK) + kProgramming);
            return blockAnswer(++m_blockSends);
        });
    }

private:
    int m_modeCalls = 0;
    int m_blockSends = 0;
};

struct Fixture {
    explicit Fixture(const QByteArray& content)
    {
        image = content;
        path = dir.filePath("fw.bin");
        WriteFile(path, content);
    }
    TransferReport Run(const std::shared_ptr<LineScript>& script)
    {
        // The scripted link is the only candidate port. The default timing is kept apart from a 2
        // s switch-on wait, and the baud rate is 115200.
        SerialLinks ports;
        ports.push_back(ScriptedLink(script));
        FirmwareTiming timing;
        timing.switchOnWaitMs = 2000;
        FirmwareTransfer transfer(path, std::move(ports), 115200, timing);
        return RunTransfer(transfer);
    }
    QTemporaryDir dir;
    QString path;
    QByteArray image;
};

// The writes after the mode characters.
QList<QByteArray> TransferWrites(const LineScript& script)
{
    QList<QByteArray> writes = script.Writes();
    // Only the leading "d" writes are dropped, so repeated mode tries do not shift block indices.
    while (!writes.isEmpty() && writes.first() == "d")
        writes.removeFirst();
    return writes;
}

struct WireCase {
    int size;
    const char* modeAnswer;
    std::vector<int> blockLengths; // bytes on the line per block
};

class firmware_TransferWire : public ::testing::TestWithParam<WireCase> {};

} // namespace

// Each block frame must hold STX for 1024 data bytes or SOH otherwise, then the block number and
// its complement, then the image bytes with PAD filling the rest. For example, 1025 bytes in CRC
// mode give 1029 = 3 + 1024 + 2, then 133 = 3 + 128 + 2 holding one image byte and 127 PAD bytes.
TEST_P(firmware_TransferWire, BlocksAsWrittenOnTheLine)
{
    const WireCase c = GetParam();
    Fixture f(TestImage(c.size));
    ScriptedBootloader bootloader;
    bootloader.modeAnswer = [&](int) { return LineScript::Bytes(c.modeAnswer); };
    const auto script = bootloader.Script();
    const TransferReport report = f.Run(script);

    EXPECT_EQ(report.FinalCode(), UpdateComplete);
    const QList<QByteArray> writes = TransferWrites(*script);
    ASSERT_EQ(writes.size(), qsizetype(c.blockLengths.size() + 1));
    EXPECT_EQ(writes.last(), QByteArray(1, xmodem::EOT));
    qsizetype offset = 0;
    for (size_t i = 0; i < c.blockLengths.size(); ++i) {
        const QByteArray& block = writes[qsizetype(i)];
        const bool crc = c.modeAnswer == QByteArray("C");
        ASSERT_EQ(block.size(), c.blockLengths[i]);
        // The header takes 3 bytes, and the trailer takes 2 for CRC or 1 for a checksum; for
        // example, a 1028-byte block after the NAK answer holds 1028 - 3 - 1 = 1024 data bytes.
        const int dataSize = int(block.size()) - 3 - (crc ? 2 : 1);
        EXPECT_EQ(block[0], dataSize == 1024 ? xmodem::STX : xmodem::SOH);
        EXPECT_EQ(quint8(block[1]), i + 1);
        EXPECT_EQ(quint8(block[2]), quint8(~(i + 1)));
        const QByteArray data = block.mid(3, dataSize);
        const QByteArray expected = f.image.mid(offset, dataSize);
        EXPECT_EQ(data.left(expected.size()), expected);
        EXPECT_EQ(data.mid(expected.size()), QByteArray(dataSize - expected.size(), xmodem::PAD));
        offset += expected.size();
    }
    EXPECT_EQ(offset, c.size);
}

// An empty image sends only EOT. 2048 + 129 bytes in checksum mode use three 1024-byte blocks,
// because the last 129 bytes do not fit in one 128-byte block.
INSTANTIATE_TEST_SUITE_P(firmware_Sizes, firmware_TransferWire,
                         ::testing::Values(WireCase{1024, "C", {1029}}, WireCase{1025, "C", {1029, 133}},
                                           WireCase{1025, "\x15", {1028, 132}}, WireCase{0, "C", {}},
                                           WireCase{2048 + 129, "\x15", {1028, 1028, 1028}}));

TEST(firmware_TransferScripted, FailedReadsAreRepeatedUpToTwoHundredTimes)
{
    // Only the first block send gets the failed reads before its ACK, so 199 failures still
    // complete while 200 give up.
    for (const int failures : {199, 200}) {
        Fixture f(TestImage(300));
        ScriptedBootloader bootloader;
        bootloader.blockAnswer = [&](int send) {
            Reads reads = LineScript::Failures(send == 1 ? failures : 0);
            reads.push_back({ReadStatus::Byte, xmodem::ACK});
            return reads;
        };
        const auto script = bootloader.Script();
        const TransferReport report = f.Run(script);
        if (failures == 199) {
            EXPECT_EQ(report.FinalCode(), UpdateComplete);
            EXPECT_TRUE(report.messages.isEmpty());
        } else {
            EXPECT_EQ(report.messages, QStringList{firmware::ReceiveFailedText()});
            EXPECT_EQ(report.FinalCode(), UpdateAborted);
            // After giving up, the last write is 1024 CAN bytes.
            EXPECT_EQ(script->Writes().last(), QByteArray(1024, xmodem::CAN));
        }
    }
}

TEST(firmware_TransferScripted, RefusedBlockIsSentAgainUnchanged)
{
    Fixture f(TestImage(1500));
    ScriptedBootloader bootloader;
    // The first block is refused with NAK (0x15) and must come again byte for byte. 1500 bytes
    // need two blocks, so the writes are block 1, block 1 again, block 2 and EOT.
    bootloader.blockAnswer = [](int send) { return LineScript::Bytes(send == 1 ? "\x15" : "\x06"); };
    const auto script = bootloader.Script();
    EXPECT_EQ(f.Run(script).FinalCode(), UpdateComplete);
    const QList<QByteArray> writes = TransferWrites(*script);
    ASSERT_EQ(writes.size(), 4);
    EXPECT_EQ(writes[0], writes[1]);
    EXPECT_EQ(quint8(writes[2][1]), 2);
}

TEST(firmware_TransferScripted, ModeAnswerMustBeTheLoneCharacter)
{
    Fixture f(TestImage(10));
    ScriptedBootloader bootloader;
    // Noise before the answer, then a clean answer.
    bootloader.modeAnswer = [](int call) { return LineScript::Bytes(call < 3 ? "xC" : "C"); };
    const auto script = bootloader.Script();
    const TransferReport report = f.Run(script);
    EXPECT_EQ(report.FinalCode(), UpdateComplete);
    EXPECT_EQ(script->Writes().mid(0, 3), (QList<QByteArray>{"d", "d", "d"}));
}

TEST(firmware_TransferScripted, FailedBlockWriteStopsTheTransfer)
{
    Fixture f(TestImage(500));
    ScriptedBootloader bootloader;
    const auto script = bootloader.Script();
    // One-byte writes such as "d" and EOT still pass, but every block write is longer than 2 bytes
    // and returns -1.
    script->FailWritesFrom(2);
    const TransferReport report = f.Run(script);
    EXPECT_EQ(report.messages, QStringList{firmware::SendFailedText()});
    EXPECT_EQ(report.FinalCode(), UpdateAborted);
}
