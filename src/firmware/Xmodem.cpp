/*
 * Builds blocks of the bootloader's XMODEM dialect. BuildBlock picks the block size from the chunk
 * length and pads the chunk with PAD. It then frames the chunk with a header, the block number and
 * its complement, and appends the CRC-16 or the 8-bit checksum of the padded data.
 */
#include "firmware/Xmodem.h"

namespace zev::xmodem {

quint16 Crc16(const char* data, qsizetype length)
{
    quint16 crc = 0;
    for (qsizetype i = 0; i < length; ++i) {
        crc ^= quint16(quint8(data[i])) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

quint8 Checksum8(const char* data, qsizetype length)
{
    quint8 sum = 0;
    for (qsizetype i = 0; i < length; ++i)
        sum = quint8(sum + quint8(data[i]));
    return sum;
}

int BlockSizeFor(qsizetype chunkLength)
{
    return chunkLength <= SmallBlockSize ? SmallBlockSize : LargeBlockSize;
}

QByteArray BuildBlock(const QByteArray& chunk, quint8 blockNumber, CheckMode mode)
{
    const int size = BlockSizeFor(chunk.size());
    // left() caps a chunk longer than the block size, and the padding fills the rest; for example,
    // 200 bytes become 1024 with 824 PAD bytes.
    QByteArray data = chunk.left(size);
    data.append(QByteArray(size - data.size(), PAD));

    QByteArray block;
    block.reserve(3 + size + 2);
    block.append(size == SmallBlockSize ? SOH : STX);
    block.append(char(blockNumber));
    block.append(char(quint8(~blockNumber)));
    block.append(data);
    if (mode == CheckMode::Crc) {
        const quint16 crc = Crc16(data);
        block.append(char(crc >> 8));
        block.append(char(crc & 0xFF));
    } else {
        block.append(char(Checksum8(data)));
    }
    return block;
}

} // namespace zev::xmodem
