/*
 * Converts between QString and Windows-1252 bytes, one byte per UTF-16 unit. CodePointOf decodes a
 * byte through the 32-entry table for 0x80..0x9F, and ByteOf searches that table in reverse, so
 * every byte survives a round trip.
 */
#include "core/Windows1252.h"

#include <array>

namespace zev {
namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes,
// which map to the C1 control character of the same value.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t CodePointOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = kHighControlRange[byte - 0x80];
        return mapped != 0 ? mapped : char16_t(byte);
    }
    return char16_t(byte);
}

char ByteOf(char16_t cp)
{
    // Outside the table's range, a byte and its code point are equal.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return char(cp);
    for (int i = 0; i < 32; ++i) {
        const char16_t mapped = kHighControlRange[i];
        // The second test lets the C1 character of an unassigned byte encode back to that byte.
        if (mapped == cp || (mapped == 0 && cp == 0x80 + i))
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

QByteArray ToWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // Each UTF-16 unit is encoded on its own, so a character beyond the BMP gives two '?'.
    for (QChar ch : text)
        out.append(ByteOf(ch.unicode()));
    return out;
}

QString FromWindows1252(const char* data, qsizetype size)
{
    QString out;
    out.reserve(size);
    for (qsizetype i = 0; i < size; ++i)
        out.append(QChar(CodePointOf(static_cast<unsigned char>(data[i]))));
    return out;
}

QString FromWindows1252(const QByteArray& bytes)
{
    return FromWindows1252(bytes.constData(), bytes.size());
}

} // namespace zev
