#pragma once

#include "config/ArchiveError.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace zev {

// Reads what ArchiveWriter writes, from a byte buffer. Every read checks the
// remaining length first and throws ArchiveError(EndOfFile) instead of reading
// past the end, and no length or count read from the data allocates memory
// before the bytes it announces are known to be there.
class ArchiveReader {
public:
    explicit ArchiveReader(QByteArray data, qsizetype start = 0);

    qsizetype Position() const { return m_pos; }
    qsizetype Remaining() const { return m_data.size() - m_pos; }
    bool AtEnd() const { return m_pos >= m_data.size(); }
    const QByteArray& Data() const { return m_data; }

    std::uint8_t ReadUInt8();
    std::uint16_t ReadUInt16();
    std::int16_t ReadInt16() { return std::int16_t(ReadUInt16()); }
    std::uint32_t ReadUInt32();
    std::int32_t ReadInt32() { return std::int32_t(ReadUInt32()); }
    std::uint64_t ReadUInt64();
    float ReadFloat();
    double ReadDouble();
    QByteArray ReadBytes(qsizetype count);
    void Skip(qsizetype count);

    struct StringLength {
        std::uint64_t length = 0; // in characters
        bool wide = false;        // 16-bit characters follow
    };
    StringLength ReadStringLength();
    // A string in either form: 8-bit characters are Windows-1252.
    QString ReadString();
    // A string in either form as 8-bit bytes: wide characters are converted
    // to Windows-1252 first.
    QByteArray ReadStringAs8Bit();

    // Element count of a list (16-bit, or 0xFFFF and a wider count).
    std::uint64_t ReadCount();

    // The head of an object record: nothing (null), a reference to an object
    // read earlier, or a new object of a class known to the caller.
    struct ObjectHeader {
        enum class Kind { Null, Reference, NewObject };
        Kind kind = Kind::Null;
        QByteArray className;
        std::uint16_t schema = 0;
        std::uint32_t objectIndex = 0; // of the new or the referenced object
    };
    // knownSchemas maps every class the caller can build to its schema; an
    // unknown name throws BadClass, another schema BadSchema, a tag that
    // names nothing read so far BadIndex.
    ObjectHeader ReadObjectHeader(const QHash<QByteArray, std::uint16_t>& knownSchemas);
    // Whether an object record starts here rather than a string: the
    // new-class tag followed by a well-formed class name (known or not, so
    // ReadObjectHeader can report an unknown one), or a reference to a class
    // of `knownClasses` read earlier. Reads nothing.
    bool NextIsClassTag(const QHash<QByteArray, std::uint16_t>& knownClasses) const;

private:
    void Require(qsizetype count) const;
    QString ReadCharacters(const StringLength& length);

    struct MapEntry {
        bool isClass = false;
        QByteArray className;
        std::uint16_t schema = 0;
    };

    QByteArray m_data;
    qsizetype m_pos = 0;
    std::vector<MapEntry> m_map{MapEntry{}}; // index 0 is the null object
};

} // namespace zev
