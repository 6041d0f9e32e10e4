#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <utility>

namespace zev {

// Writes values in the binary archive conventions of the program's files:
// little-endian integers and IEEE floats, strings with a variable length
// prefix (8-bit, or 16-bit characters behind the wide-string tag), element
// counts, and object records introduced by a class tag and schema number.
// Knows nothing about what is stored; configuration and database files build
// on it.
class ArchiveWriter {
public:
    void WriteUInt8(std::uint8_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt16(std::int16_t value) { WriteUInt16(std::uint16_t(value)); }
    void WriteUInt32(std::uint32_t value);
    void WriteInt32(std::int32_t value) { WriteUInt32(std::uint32_t(value)); }
    void WriteUInt64(std::uint64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBytes(const QByteArray& bytes) { m_data.append(bytes); }

    // The length prefix of a string: one byte below 255; else 0xFF and a
    // 16-bit length below 0xFFFE; else 0xFF, 0xFFFF and a 32-bit length (and
    // a 64-bit one beyond that). Wide strings are preceded by 0xFF, 0xFFFE.
    void WriteStringLength(std::uint64_t length, bool wide);
    // An 8-bit string: length prefix and the bytes as given.
    void WriteString8(const QByteArray& bytes);
    // A wide string: tag, length prefix and UTF-16LE characters.
    void WriteWideString(const QString& text);

    // Element count of a list: 16-bit, or 0xFFFF and a 32-bit count.
    void WriteCount(std::uint64_t count);

    // Object records. Every class met for the first time is written as the
    // new-class tag 0xFFFF, its schema, its name length and name; later
    // objects of the same class refer to it by index. Returns the index the
    // new object gets, which a later WriteObjectReference can use.
    std::uint32_t WriteObjectHeader(const QByteArray& className, std::uint16_t schema);
    void WriteNullObject();
    void WriteObjectReference(std::uint32_t objectIndex);

    const QByteArray& Data() const { return m_data; }
    QByteArray TakeData() { return std::exchange(m_data, QByteArray()); }
    qsizetype Size() const { return m_data.size(); }

private:
    void WriteTag(std::uint32_t tag);

    QByteArray m_data;
    QHash<QByteArray, std::uint32_t> m_classIndex;
    std::uint32_t m_mapCount = 1; // index 0 is the null object
};

} // namespace zev
