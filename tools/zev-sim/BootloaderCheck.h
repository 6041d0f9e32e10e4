#pragma once

#include <QByteArray>

// The bootloader's own checks of a received XMODEM block (written apart
// from the program's sender, so a transfer cross-checks both).
namespace bootcheck {

// CRC-16 with polynomial 0x1021 and start value 0, table-driven.
quint16 Crc16(const QByteArray& data);

// Sum of all bytes modulo 256.
quint8 Sum8(const QByteArray& data);

enum class BlockFault { None, Number, Check };

// `body` is everything after the header: number, complement, `size` data
// bytes and the CRC (2 bytes, high first) or the sum (1 byte).
BlockFault VerifyBody(const QByteArray& body, int size, bool crcMode);

} // namespace bootcheck
