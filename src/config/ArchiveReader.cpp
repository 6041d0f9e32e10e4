/*
 * Reads little-endian values from an owned buffer at a cursor that only moves forward. Each read
 * goes through Require, which throws EndOfFile before anything is read or allocated. Object
 * headers fill m_map in the same order that ArchiveWriter counts m_mapCount: one entry for each
 * new class and one for each new object. This keeps every tag's index the same on both sides.
 * NextIsClassTag only peeks at the data and does not move the cursor.
 */
#include "config/ArchiveReader.h"

#include "core/Windows1252.h"

#include <QtEndian>

#include <cstring>

namespace zev {
namespace {

// These tag values must match those in ArchiveWriter.cpp.
constexpr std::uint16_t kNullTag = 0;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
// Class names longer than this are not names of any class we know.
constexpr std::uint16_t kMaxClassNameLength = 64;

} // namespace

ArchiveReader::ArchiveReader(QByteArray data, qsizetype start)
    : m_data(std::move(data)), m_pos(start)
{
}

void ArchiveReader::Require(qsizetype count) const
{
    // A negative count, which can come from narrowing a huge length, is rejected just like a count
    // past the end.
    if (count < 0 || count > Remaining())
        throw ArchiveError(ArchiveError::Cause::EndOfFile,
                           QStringLiteral("%1 bytes needed at offset %2").arg(count).arg(m_pos));
}

std::uint8_t ArchiveReader::ReadUInt8()
{
    Require(1);
    // Converting the char to uint8_t gives 0..255 whether plain char is signed or not.
    return std::uint8_t(m_data[m_pos++]);
}

std::uint16_t ArchiveReader::ReadUInt16()
{
    Require(2);
    const auto value = qFromLittleEndian<std::uint16_t>(m_data.constData() + m_pos);
    m_pos += 2;
    return value;
}

std::uint32_t ArchiveReader::ReadUInt32()
{
    Require(4);
    const auto value = qFromLittleEndian<std::uint32_t>(m_data.constData() + m_pos);
    m_pos += 4;
    return value;
}

std::uint64_t ArchiveReader::ReadUInt64()
{
    Require(8);
    const auto value = qFromLittleEndian<std::uint64_t>(m_data.constData() + m_pos);
    m_pos += 8;
    return value;
}

float ArchiveReader::ReadFloat()
{
    const std::uint32_t bits = ReadUInt32();
    float value;
    // memcpy takes the float from its raw bits without breaking aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double ArchiveReader::ReadDouble()
{
    const std::uint64_t bits = ReadUInt64();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArray ArchiveReader::ReadBytes(qsizetype count)
{
    Require(count);
    QByteArray bytes = m_data.mid(m_pos, count);
    m_pos += count;
    return bytes;
}

void ArchiveReader::Skip(qsizetype count)
{
    Require(count);
    m_pos += count;
}

// Examples: the bytes 05 give length 5. FF 10 01 give 0x0110 = 272. FF FE FF 05 give a wide string
// of 5 characters.
ArchiveReader::StringLength ArchiveReader::ReadStringLength()
{
    StringLength result;
    std::uint8_t byteLength = ReadUInt8();
    if (byteLength < 0xFF) {
        result.length = byteLength;
        return result;
    }
    std::uint16_t wordLength = ReadUInt16();
    // The writer puts 0xFF and then 0xFFFE in little-endian order (FE FF) before a wide string's
    // ordinary prefix.
    if (wordLength == 0xFFFE) {
        // Wide-string tag; the real length prefix follows.
        result.wide = true;
        byteLength = ReadUInt8();
        if (byteLength < 0xFF) {
            result.length = byteLength;
            return result;
        }
        wordLength = ReadUInt16();
    }
    // 0xFFFF in the 16-bit slot is the escape to a 32-bit length, and 0xFFFFFFFF there is the
    // escape to 64 bits.
    if (wordLength < 0xFFFF) {
        result.length = wordLength;
        return result;
    }
    const std::uint32_t longLength = ReadUInt32();
    if (longLength < 0xFFFFFFFFu) {
        result.length = longLength;
        return result;
    }
    result.length = ReadUInt64();
    return result;
}

QString ArchiveReader::ReadCharacters(const StringLength& length)
{
    const std::uint64_t charSize = length.wide ? 2 : 1;
    // Dividing Remaining, rather than multiplying the length, keeps a huge 64-bit length from
    // overflowing. The check happens before the QString is allocated.
    if (length.length > std::uint64_t(Remaining()) / charSize)
        throw ArchiveError(ArchiveError::Cause::EndOfFile,
                           QStringLiteral("string of %1 characters at offset %2").arg(length.length).arg(m_pos));
    const qsizetype count = qsizetype(length.length);
    if (!length.wide) {
        QString text = FromWindows1252(m_data.constData() + m_pos, count);
        m_pos += count;
        return text;
    }
    // Each wide character goes through ReadUInt16, which moves the cursor. The length check above
    // means these reads cannot throw.
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(ReadUInt16());
    return text;
}

QString ArchiveReader::ReadString()
{
    return ReadCharacters(ReadStringLength());
}

QByteArray ArchiveReader::ReadStringAs8Bit()
{
    const StringLength length = ReadStringLength();
    if (!length.wide) {
        // The check is made on the 64-bit length before it is narrowed to qsizetype.
        if (length.length > std::uint64_t(Remaining()))
            throw ArchiveError(ArchiveError::Cause::EndOfFile,
                               QStringLiteral("string of %1 bytes at offset %2").arg(length.length).arg(m_pos));
        return ReadBytes(qsizetype(length.length));
    }
    return ToWindows1252(ReadCharacters(length));
}

std::uint64_t ArchiveReader::ReadCount()
{
    // A 16-bit count of 0xFFFF means a 32-bit count follows, and 0xFFFFFFFF there means a 64-bit
    // one follows.
    const std::uint16_t shortCount = ReadUInt16();
    if (shortCount != 0xFFFF)
        return shortCount;
    const std::uint32_t longCount = ReadUInt32();
    if (longCount != 0xFFFFFFFFu)
        return longCount;
    return ReadUInt64();
}

ArchiveReader::ObjectHeader ArchiveReader::ReadObjectHeader(const QHash<QByteArray, std::uint16_t>& knownSchemas)
{
    ObjectHeader header;
    const std::uint16_t tag = ReadUInt16();
    if (tag == kNullTag)
        return header;

    std::uint32_t classIndex = 0;
    if (tag == kNewClassTag) {
        const std::uint16_t schema = ReadUInt16();
        const std::uint16_t nameLength = ReadUInt16();
        // The name length is bounded before ReadBytes, so a corrupt length cannot ask for a large
        // read.
        if (nameLength >= kMaxClassNameLength)
            throw ArchiveError(ArchiveError::Cause::BadClass, QStringLiteral("class name too long"));
        const QByteArray name = ReadBytes(nameLength);
        const auto known = knownSchemas.constFind(name);
        if (known == knownSchemas.constEnd())
            throw ArchiveError(ArchiveError::Cause::BadClass, QString::fromLatin1(name));
        if (*known != schema)
            throw ArchiveError(ArchiveError::Cause::BadSchema,
                               QStringLiteral("%1 schema %2").arg(QString::fromLatin1(name)).arg(schema));
        // A new class takes one map index, and the object created below takes the next. This
        // matches the writer's two increments.
        classIndex = std::uint32_t(m_map.size());
        m_map.push_back(MapEntry{true, name, schema});
    } else {
        // A short tag moves its 0x8000 class bit up to bit 31. So 0x8003 becomes 0x80000003, class
        // entry 3, while 0x0005 stays object 5. The value 0x7FFF means a full 32-bit tag follows.
        const std::uint32_t fullTag =
            tag == kBigObjectTag ? ReadUInt32() : (std::uint32_t(tag & kClassTag) << 16) | (tag & ~kClassTag);
        const std::uint32_t index = fullTag & ~kBigClassTag;
        // Index 0 is the null entry, and an index at or beyond m_map.size() names nothing read
        // yet.
        if (index == 0 || index >= m_map.size())
            throw ArchiveError(ArchiveError::Cause::BadIndex, QStringLiteral("tag %1").arg(fullTag));
        const bool refersToClass = (fullTag & kBigClassTag) != 0;
        // A class tag must point at a class entry, and a plain tag must point at an object entry.
        if (refersToClass != m_map[index].isClass)
            throw ArchiveError(ArchiveError::Cause::BadIndex, QStringLiteral("tag %1").arg(fullTag));
        if (!refersToClass) {
            header.kind = ObjectHeader::Kind::Reference;
            header.objectIndex = index;
            return header;
        }
        classIndex = index;
    }

    header.kind = ObjectHeader::Kind::NewObject;
    header.className = m_map[classIndex].className;
    header.schema = m_map[classIndex].schema;
    // The new object's index is the map size just before its own entry is pushed.
    header.objectIndex = std::uint32_t(m_map.size());
    m_map.push_back(MapEntry{false, header.className, header.schema});
    return header;
}

bool ArchiveReader::NextIsClassTag(const QHash<QByteArray, std::uint16_t>& knownClasses) const
{
    if (Remaining() < 2)
        return false;
    const char* at = m_data.constData() + m_pos;
    const auto tag = qFromLittleEndian<std::uint16_t>(at);
    // The peek reads the tag at offset 0, the schema at offset 2, the name length at offset 4 and
    // the name from offset 6.
    if (tag == kNewClassTag) {
        // A string prefix can start with the same two bytes only for a
        // length of 0xFF in its low byte; the schema and name that follow a
        // real tag tell the two apart.
        if (Remaining() < 6)
            return false;
        const auto nameLength = qFromLittleEndian<std::uint16_t>(at + 4);
        if (nameLength == 0 || nameLength >= kMaxClassNameLength || Remaining() < 6 + qsizetype(nameLength))
            return false;
        for (qsizetype i = 0; i < nameLength; ++i) {
            const char c = at[6 + i];
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
                return false;
        }
        return true;
    }
    // Null, plain object references and the 0x7FFF big-object tag all have the class bit clear, so
    // none of them counts as a class tag.
    if ((tag & kClassTag) == 0)
        return false;
    const std::uint32_t index = tag & ~kClassTag;
    return index > 0 && index < m_map.size() && m_map[index].isClass && knownClasses.contains(m_map[index].className);
}

} // namespace zev
