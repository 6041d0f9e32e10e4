/*
 * Checks the binary archive format through its writer and reader. Each test writes values with
 * ArchiveWriter, compares the raw bytes with a list built by Bytes, then reads them back with
 * ArchiveReader. Numbers are little-endian, strings and counts carry length prefixes that widen as
 * the value grows, and object headers name a class once and refer to it afterwards. Malformed
 * input is judged by which ArchiveError cause the reader throws.
 */
#include "CaughtError.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Takes int literals so bytes above 0x7F can be listed without casts; each value is converted to
// char.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

// Hands the action and the cause member to test::CaughtError; tests compare the returned optional
// with the cause they expect.
std::optional<ArchiveError::Cause> CauseOf(const std::function<void()>& action)
{
    return test::CaughtError<ArchiveError>(action, &ArchiveError::cause);
}

} // namespace

TEST(ConfigArchive, NumbersAreLittleEndian)
{
    ArchiveWriter writer;
    // Written lowest byte first as 04 7A FD 92; the int16 -2 then becomes FE FF.
    writer.WriteUInt32(0x92FD7A04u);
    writer.WriteInt16(-2);
    writer.WriteFloat(1.0f);
    writer.WriteDouble(-2.5);
    EXPECT_EQ(writer.Data(), Bytes({0x04, 0x7A, 0xFD, 0x92, 0xFE, 0xFF, 0x00, 0x00, 0x80, 0x3F,
                                    0, 0, 0, 0, 0, 0, 0x04, 0xC0}));
    ArchiveReader reader(writer.Data());
    EXPECT_EQ(reader.ReadUInt32(), 0x92FD7A04u);
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadFloat(), 1.0f);
    EXPECT_EQ(reader.ReadDouble(), -2.5);
    EXPECT_TRUE(reader.AtEnd());
}

struct LengthCase {
    // Characters in the string written.
    qsizetype length;
    // True writes a QString at two bytes per character; false writes 8-bit bytes.
    bool wide;
    // Expected bytes before the characters.
    QByteArray prefix;
};

void PrintTo(const LengthCase& c, std::ostream* out)
{
    *out << c.length << (c.wide ? " wide" : " narrow");
}

class ConfigArchiveStringLength : public testing::TestWithParam<LengthCase> {};

TEST_P(ConfigArchiveStringLength, PrefixFormAndRoundTrip)
{
    const LengthCase& c = GetParam();
    ArchiveWriter writer;
    if (c.wide)
        writer.WriteWideString(QString(c.length, QLatin1Char('x')));
    else
        writer.WriteString8(QByteArray(c.length, 'x'));
    // Only the prefix is compared byte for byte; the total size then confirms the characters
    // follow it at one or two bytes each.
    EXPECT_EQ(writer.Data().left(c.prefix.size()), c.prefix);
    EXPECT_EQ(writer.Size(), c.prefix.size() + c.length * (c.wide ? 2 : 1));

    ArchiveReader reader(writer.Data());
    EXPECT_EQ(reader.ReadString(), QString(c.length, QLatin1Char('x')));
    EXPECT_TRUE(reader.AtEnd());
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ConfigArchiveStringLength,
    testing::Values(LengthCase{0, false, Bytes({0})}, LengthCase{254, false, Bytes({0xFE})},
                    LengthCase{255, false, Bytes({0xFF, 0xFF, 0x00})},
                    LengthCase{0xFFFD, false, Bytes({0xFF, 0xFD, 0xFF})},
                    LengthCase{0xFFFE, false, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
                    LengthCase{3, true, Bytes({0xFF, 0xFE, 0xFF, 0x03})},
                    LengthCase{300, true, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01})}));

TEST(ConfigArchive, WideStringConvertsTo8BitOnRequest)
{
    ArchiveWriter writer;
    writer.WriteWideString(QStringLiteral("\u20ACx"));
    ArchiveReader reader(writer.Data());
    // The two wide characters come back as two bytes, the euro sign as 0x80.
    EXPECT_EQ(reader.ReadStringAs8Bit(), Bytes({0x80, 'x'}));
}

TEST(ConfigArchive, ReadingPastTheEndThrowsEndOfFile)
{
    // Three bytes cannot hold a 32-bit number.
    EXPECT_EQ(CauseOf([] { ArchiveReader(Bytes({1, 2, 3})).ReadUInt32(); }), ArchiveError::Cause::EndOfFile);
    // A huge announced length fails before any allocation.
    EXPECT_EQ(CauseOf([] { ArchiveReader(Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F, 'a'})).ReadString(); }),
              ArchiveError::Cause::EndOfFile);
    // The wide string announces 5 characters, but only two bytes, one character, follow.
    EXPECT_EQ(CauseOf([] { ArchiveReader(Bytes({0xFF, 0xFE, 0xFF, 0x05, 'a', 0})).ReadString(); }),
              ArchiveError::Cause::EndOfFile);
}

TEST(ConfigArchive, CountsUseTheShortFormBelow0xFFFF)
{
    ArchiveWriter writer;
    writer.WriteCount(3);
    writer.WriteCount(0x12345);
    // 3 fits in two bytes; 0x12345 needs FF FF and then four bytes.
    EXPECT_EQ(writer.Data(), Bytes({3, 0, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}));
    ArchiveReader reader(writer.Data());
    EXPECT_EQ(reader.ReadCount(), 3u);
    EXPECT_EQ(reader.ReadCount(), 0x12345u);
}

TEST(ConfigArchive, ObjectHeadersNameANewClassOnceThenReferToIt)
{
    ArchiveWriter writer;
    // The first header writes FF FF, the schema, the name length and the name. Indices count
    // classes and objects together, so the class takes 1 and the object 2.
    EXPECT_EQ(writer.WriteObjectHeader("CFoo", 1), 2u); // class 1, object 2
    // The class is now referred to as 01 80, its index with the top bit set, and the object gets
    // 3.
    EXPECT_EQ(writer.WriteObjectHeader("CFoo", 1), 3u);
    // A reference to object 2 is written as 02 00, and a null object as 00 00.
    writer.WriteObjectReference(2);
    writer.WriteNullObject();
    EXPECT_EQ(writer.Data(), Bytes({0xFF, 0xFF, 0x01, 0x00, 0x04, 0x00, 'C', 'F', 'o', 'o', 0x01, 0x80, 0x02, 0x00,
                                    0x00, 0x00}));

    // The reader accepts only class names in this table, each with the schema it expects.
    const QHash<QByteArray, std::uint16_t> known{{"CFoo", 1}};
    ArchiveReader reader(writer.Data());
    auto first = reader.ReadObjectHeader(known);
    EXPECT_EQ(first.kind, ArchiveReader::ObjectHeader::Kind::NewObject);
    EXPECT_EQ(first.className, QByteArray("CFoo"));
    EXPECT_EQ(first.objectIndex, 2u);
    auto second = reader.ReadObjectHeader(known);
    EXPECT_EQ(second.kind, ArchiveReader::ObjectHeader::Kind::NewObject);
    EXPECT_EQ(second.objectIndex, 3u);
    auto reference = reader.ReadObjectHeader(known);
    EXPECT_EQ(reference.kind, ArchiveReader::ObjectHeader::Kind::Reference);
    EXPECT_EQ(reference.objectIndex, 2u);
    EXPECT_EQ(reader.ReadObjectHeader(known).kind, ArchiveReader::ObjectHeader::Kind::Null);
}

TEST(ConfigArchive, ObjectHeaderFailures)
{
    const QHash<QByteArray, std::uint16_t> known{{"CFoo", 1}};
    ArchiveWriter unknown;
    unknown.WriteObjectHeader("CBar", 1);
    // CBar is not in the table, and CFoo with schema 2 does not match the expected 1.
    EXPECT_EQ(CauseOf([&] { ArchiveReader(unknown.Data()).ReadObjectHeader(known); }), ArchiveError::Cause::BadClass);
    ArchiveWriter schema;
    schema.WriteObjectHeader("CFoo", 2);
    EXPECT_EQ(CauseOf([&] { ArchiveReader(schema.Data()).ReadObjectHeader(known); }), ArchiveError::Cause::BadSchema);
    // A class tag or object reference that names nothing read so far.
    EXPECT_EQ(CauseOf([&] { ArchiveReader(Bytes({0x01, 0x80})).ReadObjectHeader(known); }),
              ArchiveError::Cause::BadIndex);
    EXPECT_EQ(CauseOf([&] { ArchiveReader(Bytes({0x05, 0x00})).ReadObjectHeader(known); }),
              ArchiveError::Cause::BadIndex);
}
