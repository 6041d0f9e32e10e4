/*
 * Appends little-endian values to an owned buffer that TakeData hands over. Object headers number
 * classes and objects from one counter that starts at 1, because index 0 is the null object.
 * ArchiveReader rebuilds the same numbering while reading, so references written here resolve
 * there. The string, count and tag encodings mirror the reader's escapes value for value.
 */
#include "config/ArchiveWriter.h"

#include <QtEndian>

#include <cstring>

namespace zev {
namespace {

// These tag values must match those in ArchiveReader.cpp.
constexpr std::uint16_t kNullTag = 0;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;

template <typename T>
void AppendLittleEndian(QByteArray& data, T value)
{
    // qToLittleEndian fixes the byte order, and then the raw bytes of the value are appended.
    const T le = qToLittleEndian(value);
    data.append(reinterpret_cast<const char*>(&le), sizeof le);
}

} // namespace

void ArchiveWriter::WriteUInt8(std::uint8_t value) { m_data.append(char(value)); }
void ArchiveWriter::WriteUInt16(std::uint16_t value) { AppendLittleEndian(m_data, value); }
void ArchiveWriter::WriteUInt32(std::uint32_t value) { AppendLittleEndian(m_data, value); }
void ArchiveWriter::WriteUInt64(std::uint64_t value) { AppendLittleEndian(m_data, value); }

void ArchiveWriter::WriteFloat(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteUInt32(bits);
}

void ArchiveWriter::WriteDouble(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteUInt64(bits);
}

void ArchiveWriter::WriteStringLength(std::uint64_t length, bool wide)
{
    // A wide string's marker comes first, and then the ordinary length prefix follows.
    if (wide) {
        WriteUInt8(0xFF);
        WriteUInt16(0xFFFE);
    }
    if (length < 0xFF) {
        WriteUInt8(std::uint8_t(length));
        return;
    }
    WriteUInt8(0xFF);
    // Only lengths below 0xFFFE use the 16-bit form, because 0xFFFE in that slot is the wide
    // marker and 0xFFFF is the escape. A length of 0xFFFE therefore moves to the 32-bit form.
    if (length < 0xFFFE) {
        WriteUInt16(std::uint16_t(length));
        return;
    }
    WriteUInt16(0xFFFF);
    if (length < 0xFFFFFFFFu) {
        WriteUInt32(std::uint32_t(length));
        return;
    }
    WriteUInt32(0xFFFFFFFFu);
    WriteUInt64(length);
}

void ArchiveWriter::WriteString8(const QByteArray& bytes)
{
    WriteStringLength(std::uint64_t(bytes.size()), false);
    m_data.append(bytes);
}

void ArchiveWriter::WriteWideString(const QString& text)
{
    // QString::size counts UTF-16 units, so a surrogate pair counts as 2. The reader also reads
    // one unit per character.
    WriteStringLength(std::uint64_t(text.size()), true);
    for (QChar ch : text)
        WriteUInt16(ch.unicode());
}

void ArchiveWriter::WriteCount(std::uint64_t count)
{
    // A count of exactly 0xFFFF cannot use the short form, since that value is the escape, so it
    // takes the 32-bit form.
    if (count < 0xFFFF) {
        WriteUInt16(std::uint16_t(count));
        return;
    }
    WriteUInt16(0xFFFF);
    if (count < 0xFFFFFFFFu) {
        WriteUInt32(std::uint32_t(count));
        return;
    }
    WriteUInt32(0xFFFFFFFFu);
    WriteUInt64(count);
}

void ArchiveWriter::WriteTag(std::uint32_t tag)
{
    // Small indexes fit the 16-bit tag; larger ones need the big-object form.
    const bool isClass = (tag & kBigClassTag) != 0;
    const std::uint32_t index = tag & ~kBigClassTag;
    // Indexes of 0x7FFF and above cannot use a short tag, because 0x7FFF itself is the big-object
    // marker. Object 40000, for example, is written as 7FFF followed by the 32-bit tag.
    if (index < kBigObjectTag) {
        WriteUInt16(std::uint16_t(index | (isClass ? kClassTag : 0)));
    } else {
        WriteUInt16(kBigObjectTag);
        WriteUInt32(tag);
    }
}

// Example: the first object of a new class gets the class at index 1 and the object at 2. A second
// object of that class is written as tag 0x8001 and gets index 3.
std::uint32_t ArchiveWriter::WriteObjectHeader(const QByteArray& className, std::uint16_t schema)
{
    const auto known = m_classIndex.constFind(className);
    if (known != m_classIndex.constEnd()) {
        WriteTag(*known | kBigClassTag);
    } else {
        WriteUInt16(kNewClassTag);
        WriteUInt16(schema);
        // The reader accepts only class names shorter than 64 bytes.
        WriteUInt16(std::uint16_t(className.size()));
        m_data.append(className);
        m_classIndex.insert(className, m_mapCount++);
    }
    return m_mapCount++;
}

void ArchiveWriter::WriteNullObject()
{
    WriteUInt16(kNullTag);
}

void ArchiveWriter::WriteObjectReference(std::uint32_t objectIndex)
{
    WriteTag(objectIndex);
}

} // namespace zev
