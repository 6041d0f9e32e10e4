/*
 * Implements the bootloader's checks of one XMODEM block. VerifyBody checks the body length first,
 * then the block number against its complement, and then the data against a CRC-16 or an 8-bit
 * sum. The CRC uses a 256-entry table that is built once, on the first call.
 */
#include "BootloaderCheck.h"

#include <array>

namespace bootcheck {
namespace {

std::array<quint16, 256> MakeTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        // Each entry is the CRC of one byte placed in the high half and shifted eight times,
        // XORing 0x1021 whenever the top bit is set.
        quint16 value = quint16(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x8000) ? quint16((value << 1) ^ 0x1021) : quint16(value << 1);
        table[size_t(i)] = value;
    }
    return table;
}

} // namespace

quint16 Crc16(const QByteArray& data)
{
    // A function-local static, so the table is built on the first call only. Empty data gives a
    // CRC of 0.
    static const std::array<quint16, 256> table = MakeTable();
    quint16 crc = 0;
    for (const char c : data)
        crc = quint16((crc << 8) ^ table[((crc >> 8) ^ quint8(c)) & 0xFF]);
    return crc;
}

quint8 Sum8(const QByteArray& data)
{
    unsigned sum = 0;
    for (const char c : data)
        sum += quint8(c);
    return quint8(sum & 0xFF);
}

BlockFault VerifyBody(const QByteArray& body, int size, bool crcMode)
{
    if (body.size() != 2 + size + (crcMode ? 2 : 1))
        return BlockFault::Check;
    // For example, block number 1 needs the complement 0xFE.
    if (quint8(body[0]) != quint8(~quint8(body[1])))
        return BlockFault::Number;
    const QByteArray data = body.mid(2, size);
    if (crcMode) {
        // The CRC arrives high byte first.
        const quint16 received = quint16(quint8(body[2 + size]) << 8 | quint8(body[3 + size]));
        return received == Crc16(data) ? BlockFault::None : BlockFault::Check;
    }
    return quint8(body[2 + size]) == Sum8(data) ? BlockFault::None : BlockFault::Check;
}

} // namespace bootcheck
