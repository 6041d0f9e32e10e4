#pragma once

#include <QByteArray>

#include <cstdint>

namespace zev::xmodem {

// Control bytes of the bootloader's XMODEM dialect.
inline constexpr char SOH = 0x01; // 128-byte block follows
inline constexpr char STX = 0x02; // 1024-byte block follows
inline constexpr char EOT = 0x04; // end of transmission
inline constexpr char ACK = 0x06;
inline constexpr char NAK = 0x15; // "send again", or: checksum mode wanted
inline constexpr char CAN = 0x18; // cancel
inline constexpr char CRC_MODE = 'C';
inline constexpr char PAD = 0x1A; // fills the last block

inline constexpr int SmallBlockSize = 128;
inline constexpr int LargeBlockSize = 1024;

enum class CheckMode { Crc, Checksum };

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection.
quint16 Crc16(const char* data, qsizetype length);
inline quint16 Crc16(const QByteArray& data) { return Crc16(data.constData(), data.size()); }

// Sum of all bytes modulo 256.
quint8 Checksum8(const char* data, qsizetype length);
inline quint8 Checksum8(const QByteArray& data) { return Checksum8(data.constData(), data.size()); }

// Data field size for a chunk of the image: 128 bytes for chunks of up to
// 128 bytes, 1024 bytes for larger ones.
int BlockSizeFor(qsizetype chunkLength);

// A complete block: header, number, its complement, the chunk padded to the
// block size, then the CRC (high byte first) or the checksum of the padded
// data. `chunk` holds 1..1024 bytes.
QByteArray BuildBlock(const QByteArray& chunk, quint8 blockNumber, CheckMode mode);

// Block numbers are 8 bits wide and wrap from 255 to 0.
inline quint8 NextBlockNumber(quint8 number) { return quint8(number + 1); }

} // namespace zev::xmodem
