/*
 * Reads the tagged head of a serialized object record and checks that it names the expected class
 * in an accepted schema. Each new class and each new object appends an entry to m_map, so the
 * entries line up with the indexes that later tags refer to. A class seen for the first time
 * therefore takes two indexes, one for itself and one for its object.
 */
#include "data/ObjectRecords.h"

#include "config/ArchiveReader.h"

#include <algorithm>

namespace zev {
namespace {

constexpr std::uint16_t kNullTag = 0;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
constexpr std::uint16_t kMaxClassNameLength = 64;

} // namespace

std::uint16_t ObjectRecordReader::ReadNewObject(ArchiveReader& archive, const QByteArray& className,
                                                std::initializer_list<std::uint16_t> schemas)
{
    const std::uint16_t tag = archive.ReadUInt16();
    if (tag == kNullTag)
        throw ArchiveError(ArchiveError::Cause::BadIndex, QStringLiteral("null object"));

    std::uint32_t classIndex = 0;
    if (tag == kNewClassTag) {
        const std::uint16_t schema = archive.ReadUInt16();
        const std::uint16_t nameLength = archive.ReadUInt16();
        // Names of 64 bytes or more are refused before their bytes are read.
        if (nameLength >= kMaxClassNameLength)
            throw ArchiveError(ArchiveError::Cause::BadClass, QStringLiteral("class name too long"));
        const QByteArray name = archive.ReadBytes(nameLength);
        if (name != className)
            throw ArchiveError(ArchiveError::Cause::BadClass, QString::fromLatin1(name));
        classIndex = std::uint32_t(m_map.size());
        m_map.push_back(Entry{true, name, schema});
    } else {
        // A short tag moves its class bit to bit 31, so tag 0x8001 becomes 0x80000001, which is
        // index 1. A tag of 0x7FFF instead announces a full 32-bit tag that follows.
        const std::uint32_t fullTag =
            tag == kBigObjectTag ? archive.ReadUInt32() : (std::uint32_t(tag & kClassTag) << 16) | (tag & ~kClassTag);
        const std::uint32_t index = fullTag & ~kBigClassTag;
        // A reference must carry the class bit and point at a class entry; references to objects
        // are refused.
        if ((fullTag & kBigClassTag) == 0 || index == 0 || index >= m_map.size() || !m_map[index].isClass)
            throw ArchiveError(ArchiveError::Cause::BadIndex, QStringLiteral("tag %1").arg(fullTag));
        if (m_map[index].className != className)
            throw ArchiveError(ArchiveError::Cause::BadClass, QString::fromLatin1(m_map[index].className));
        classIndex = index;
    }
    const std::uint16_t schema = m_map[classIndex].schema;
    if (std::find(schemas.begin(), schemas.end(), schema) == schemas.end())
        throw ArchiveError(ArchiveError::Cause::BadSchema,
                           QStringLiteral("%1 schema %2").arg(QString::fromLatin1(className)).arg(schema));
    m_map.push_back(Entry{false, className, schema});
    return schema;
}

} // namespace zev
