/*
 * Checks every field value kind against the descriptors built at the top. It covers parsing the
 * instrument's text form and writing it back, display forms under the user's date and decimal
 * settings, labels, and the binary form written through ArchiveWriter and read through
 * ArchiveReader. MakeValue starts each numeric value at 7, so a rejected parse shows up as an
 * unchanged 7 in the stored column. Serialize runs in both directions, writing into a writer or
 * reading from a reader.
 */
#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "config/FieldText.h"
#include "config/FieldValue.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Shared by the parameterized cases; the integer descriptor limits codes to 0..511 and kName
// allows ten characters.
const FieldDescriptor kReal = FieldDescriptor::MakeReal(QStringLiteral("Value"), QStringLiteral("V/m"));
// %s in the label is replaced by the fixed unit Hz.
const FieldDescriptor kFrequency = FieldDescriptor::MakeFrequency(QStringLiteral("Lower Frequency [%s]"));
const FieldDescriptor kInteger = FieldDescriptor::MakeInteger(QStringLiteral("Scrambling Code"), 0, 511);
const FieldDescriptor kPlainInteger = FieldDescriptor::MakeInteger(QStringLiteral("Count"));
const FieldDescriptor kDate = FieldDescriptor::MakeDate(QStringLiteral("Date"));
const FieldDescriptor kTime = FieldDescriptor::MakeTime(QStringLiteral("Time"));
// The first list is the form that ToText writes, as the parse cases show.
const FieldDescriptor kEnum =
    FieldDescriptor::MakeEnum(QStringLiteral("Property"), QStringLiteral("E-FIELD,H-FIELD,CURRENT"),
                              QStringLiteral("E-Field,H-Field,Current"));
const FieldDescriptor kName = FieldDescriptor::MakeText(QStringLiteral("Short Name"), 10);

struct ParseCase {
    const FieldDescriptor* descriptor;
    const char* text;
    bool accepted;
    const char* stored; // ToText after the parse (or of the untouched value)
};

// Date and time start at 01.01.00 and 00:00:00, text starts empty and the enum at its first entry,
// as the rejected cases show.
std::unique_ptr<FieldValue> MakeValue(const FieldDescriptor* d)
{
    switch (d->kind) {
    case FieldKind::Text: return std::make_unique<TextValue>(d);
    case FieldKind::Enum: return std::make_unique<EnumValue>(d);
    case FieldKind::Real: return std::make_unique<RealValue>(d, 7.0f);
    case FieldKind::Frequency: return std::make_unique<FrequencyValue>(d, 7.0);
    case FieldKind::Integer: return std::make_unique<IntegerValue>(d, 7);
    case FieldKind::Date: return std::make_unique<DateValue>(d);
    case FieldKind::Time: return std::make_unique<TimeValue>(d);
    }
    return nullptr;
}

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ConfigFieldParse : public testing::TestWithParam<ParseCase> {};

} // namespace

// Checks both the accept flag and that a rejected text leaves the previous value untouched.
TEST_P(ConfigFieldParse, InstrumentForm)
{
    const ParseCase& c = GetParam();
    auto value = MakeValue(c.descriptor);
    EXPECT_EQ(value->SetFromText(QString::fromUtf8(c.text)), c.accepted) << c.text;
    EXPECT_EQ(value->ToText(), QString::fromUtf8(c.stored)) << c.text;
}

// Reals accept a comma as decimal point and read " 12abc " as 12, but refuse empty text, texts
// without a number and 1e39, which exceeds float range; frequencies are doubles, so only 1e999
// overflows. Under %g, 0.0001 stays plain while 0.00001 becomes 1e-05.
INSTANTIATE_TEST_SUITE_P(
    Reals, ConfigFieldParse,
    testing::Values(ParseCase{&kReal, "0", true, "0"}, ParseCase{&kReal, "0.000", true, "0"},
                    ParseCase{&kReal, "+0", true, "0"}, ParseCase{&kReal, "-0.0e3", true, "0"},
                    ParseCase{&kReal, "0e5", true, "0"}, ParseCase{&kReal, "", false, "7"},
                    ParseCase{&kReal, "0x", false, "7"}, ParseCase{&kReal, "zero", false, "7"},
                    ParseCase{&kReal, "abc", false, "7"}, ParseCase{&kReal, "1,5", true, "1.5"},
                    ParseCase{&kReal, " 12abc ", true, "12"}, ParseCase{&kReal, "1e39", false, "7"},
                    ParseCase{&kFrequency, "935.2e6", true, "9.352e+08"},
                    ParseCase{&kFrequency, "100000", true, "100000"},
                    ParseCase{&kFrequency, "1e999", false, "7"},
                    ParseCase{&kFrequency, "0.0001", true, "0.0001"},
                    ParseCase{&kFrequency, "0.00001", true, "1e-05"}));

// 65537 is kept as 1, so values wrap at 16 bits; -0 is refused although 000 is accepted, and the
// bounded descriptor refuses 512 and -1.
INSTANTIATE_TEST_SUITE_P(
    Integers, ConfigFieldParse,
    testing::Values(ParseCase{&kPlainInteger, "12abc", true, "12"}, ParseCase{&kPlainInteger, "abc", false, "7"},
                    ParseCase{&kPlainInteger, "-0", false, "7"}, ParseCase{&kPlainInteger, "000", true, "0"},
                    ParseCase{&kPlainInteger, " -5 ", true, "-5"},
                    ParseCase{&kPlainInteger, "65536", false, "7"}, // truncates to a zero never written
                    ParseCase{&kPlainInteger, "65537", true, "1"},
                    ParseCase{&kInteger, "511", true, "511"}, ParseCase{&kInteger, "512", false, "7"},
                    ParseCase{&kInteger, "-1", false, "7"}));

INSTANTIATE_TEST_SUITE_P(
    DatesAndTimes, ConfigFieldParse,
    testing::Values(ParseCase{&kDate, "00.01.05", false, "01.01.00"}, ParseCase{&kDate, "01.13.05", false, "01.01.00"},
                    ParseCase{&kDate, "01.01.00", true, "01.01.00"}, ParseCase{&kDate, "1.1.05", false, "01.01.00"},
                    ParseCase{&kDate, "31.02.05", true, "31.02.05"}, ParseCase{&kDate, "xx.01.05", false, "01.01.00"},
                    ParseCase{&kDate, " 24.12.09 ", true, "24.12.09"}, ParseCase{&kDate, "01-01-05", false, "01.01.00"},
                    ParseCase{&kTime, "24:00:00", false, "00:00:00"}, ParseCase{&kTime, "23:59:59", true, "23:59:59"},
                    ParseCase{&kTime, "00:00:60", false, "00:00:00"}, ParseCase{&kTime, "00:00:00", true, "00:00:00"},
                    ParseCase{&kTime, "0a:00:00", false, "00:00:00"}));

// Enum text matches regardless of case after trimming and is written in capitals; a name over ten
// characters is refused and keeps the empty start value, while commas and spaces inside are kept.
INSTANTIATE_TEST_SUITE_P(
    TextsAndEnums, ConfigFieldParse,
    testing::Values(ParseCase{&kEnum, " e-field ", true, "E-FIELD"}, ParseCase{&kEnum, "current", true, "CURRENT"},
                    ParseCase{&kEnum, "E FIELD", false, "E-FIELD"},
                    ParseCase{&kName, "0123456789", true, "0123456789"},
                    ParseCase{&kName, "0123456789A", false, ""}, ParseCase{&kName, " a,b ", true, " a,b "}));

TEST(ConfigField, LabelInsertsTheFixedUnit)
{
    EXPECT_EQ(FrequencyValue(&kFrequency).Label(), QStringLiteral("Lower Frequency [Hz]"));
    EXPECT_EQ(TextValue(&kName).Label(), QStringLiteral("Short Name"));
}

TEST(ConfigField, DisplayForms)
{
    const FieldDescriptor dbm = FieldDescriptor::MakeReal(QStringLiteral("MNOL"), QStringLiteral("dBm"));
    const FieldDescriptor seconds = FieldDescriptor::MakeReal(QStringLiteral("Sweep"), QStringLiteral("s"));
    // Reals show two decimals with dBm and three with s.
    EXPECT_EQ(RealValue(&dbm, -3.14159f).ToDisplayText(), QStringLiteral("-3.14 dBm"));
    EXPECT_EQ(RealValue(&seconds, 0.5f).ToDisplayText(), QStringLiteral("0.500 s"));
    // Frequencies are scaled to the largest unit that leaves a value of at least 1, and trailing
    // zeros are dropped.
    EXPECT_EQ(FrequencyValue(&kFrequency, 935.2e6).ToDisplayText(), QStringLiteral("935.2 MHz"));
    EXPECT_EQ(FrequencyValue(&kFrequency, 100000).ToDisplayText(), QStringLiteral("100 kHz"));
    EXPECT_EQ(FrequencyValue(&kFrequency, 3e9).ToDisplayText(), QStringLiteral("3 GHz"));
    EXPECT_EQ(FrequencyValue(&kFrequency, 500).ToDisplayText(), QStringLiteral("500 Hz"));
}

TEST(ConfigField, DisplayInputUsesTheUserSettings)
{
    // Display settings are set through a free function and outlive the test, so they are saved
    // here and restored at the end.
    const FieldDisplaySettings saved = DisplaySettings();
    SetDisplaySettings({QStringLiteral("DD.MM.YYYY"), QLatin1Char(',')});
    FrequencyValue frequency(&kFrequency);
    // With ',' as decimal separator, 1,25e6 reads as 1.25e6.
    EXPECT_TRUE(frequency.SetFromDisplayText(QStringLiteral("1,25e6")));
    EXPECT_EQ(frequency.Value(), 1.25e6);
    DateValue date(&kDate);
    EXPECT_TRUE(date.SetFromDisplayText(QStringLiteral("24.12.2009")));
    EXPECT_EQ(date.ToText(), QStringLiteral("24.12.09"));
    EXPECT_EQ(date.ToDisplayText(), QStringLiteral("24.12.2009"));
    EXPECT_FALSE(date.SetFromDisplayText(QStringLiteral("12/24/2009")));
    // Empty display text is accepted and resets the date to 01.01.00.
    EXPECT_TRUE(date.SetFromDisplayText(QString()));
    EXPECT_EQ(date.ToText(), QStringLiteral("01.01.00"));

    SetDisplaySettings({QStringLiteral("YY-MM-DD"), QLatin1Char('.')});
    // In YY-MM-DD order, 05-03-31 is year 05, month 03, day 31.
    EXPECT_TRUE(date.SetFromDisplayText(QStringLiteral("05-03-31")));
    EXPECT_EQ(date.ToText(), QStringLiteral("31.03.05"));
    EXPECT_EQ(date.ToDisplayText(), QStringLiteral("05-03-31"));
    TimeValue time(&kTime);
    // Display input accepts a one-digit hour, and ToText pads it to two digits.
    EXPECT_TRUE(time.SetFromDisplayText(QStringLiteral("7:05:09")));
    EXPECT_EQ(time.ToText(), QStringLiteral("07:05:09"));
    SetDisplaySettings(saved);
}

TEST(ConfigField, TextIsStoredScrambledAfterItsVersion)
{
    const FieldDescriptor d = FieldDescriptor::MakeText(QStringLiteral("Name"), -1);
    ArchiveWriter writer;
    TextValue(&d, QStringLiteral("ABC")).Serialize(writer);
    // The archive holds a version word followed by the scrambled string; reading it back must give
    // ABC again.
    const QByteArray expected = QByteArray::fromHex("010000000" "3BEBDBC");
    EXPECT_EQ(writer.Data(), expected);

    TextValue read(&d);
    ArchiveReader reader(writer.Data());
    read.Serialize(reader);
    EXPECT_EQ(read.Text(), QStringLiteral("ABC"));
}

TEST(ConfigField, TextReadsAWideStringToo)
{
    const FieldDescriptor d = FieldDescriptor::MakeText(QStringLiteral("Name"), -1);
    // Wide characters are narrowed to Windows-1252 and then unscrambled.
    ArchiveWriter writer;
    // Version word first, then a wide string instead of the narrow form.
    writer.WriteUInt32(1);
    writer.WriteWideString(QString(QChar(0xBE)) + QChar(0x00E9 ^ 0xFF));
    TextValue read(&d);
    ArchiveReader reader(writer.Data());
    read.Serialize(reader);
    EXPECT_EQ(read.Text(), QStringLiteral("A\u00E9"));
}

TEST(ConfigField, EveryKindSurvivesAFileRoundTrip)
{
    const FieldDescriptor text = FieldDescriptor::MakeText(QStringLiteral("Name"), -1);
    std::vector<std::unique_ptr<FieldValue>> values;
    values.push_back(std::make_unique<TextValue>(&text, QStringLiteral("Grüße €, ok")));
    values.push_back(std::make_unique<EnumValue>(&kEnum, 2));
    values.push_back(std::make_unique<RealValue>(&kReal, 12.75f));
    values.push_back(std::make_unique<FrequencyValue>(&kFrequency, 935.2e6));
    values.push_back(std::make_unique<IntegerValue>(&kInteger, -300));
    auto date = std::make_unique<DateValue>(&kDate);
    date->Set(24, 12, 9);
    values.push_back(std::move(date));
    auto time = std::make_unique<TimeValue>(&kTime);
    time->Set(23, 59, 1);
    values.push_back(std::move(time));

    // All values go into one archive and are read back in the same order, so each read must take
    // exactly its own bytes; AtEnd confirms nothing is left over.
    ArchiveWriter writer;
    for (const auto& v : values)
        v->Serialize(writer);
    ArchiveReader reader(writer.Data());
    for (const auto& v : values) {
        auto read = MakeValue(&v->Descriptor());
        read->Serialize(reader);
        EXPECT_TRUE(read->IsEqual(*v)) << v->ToText().toStdString();
        // A clone of the read value must compare equal as well.
        EXPECT_TRUE(read->Clone()->IsEqual(*v));
    }
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ConfigField, FileEncodingSizes)
{
    // Real, frequency and integer carry no version word.
    struct { std::unique_ptr<FieldValue> value; qsizetype size; } cases[] = {
        {std::make_unique<EnumValue>(&kEnum), 8},     {std::make_unique<RealValue>(&kReal), 4},
        {std::make_unique<FrequencyValue>(&kFrequency), 8}, {std::make_unique<IntegerValue>(&kInteger), 2},
        {std::make_unique<DateValue>(&kDate), 16},    {std::make_unique<TimeValue>(&kTime), 16},
    };
    // Enum, date and time add a version word to their payload; real writes a 4-byte float,
    // frequency an 8-byte double and integer 2 bytes.
    for (auto& c : cases) {
        ArchiveWriter writer;
        c.value->Serialize(writer);
        EXPECT_EQ(writer.Size(), c.size) << c.value->Label().toStdString();
    }
}

TEST(ConfigField, TruncatedValueThrowsEndOfFile)
{
    DateValue date(&kDate);
    // These bytes are fewer than the 16 a date needs, so reading throws ArchiveError and the date
    // keeps its initial 01.01.00.
    ArchiveReader reader(QByteArray::fromHex("0100000005000000"));
    EXPECT_THROW(date.Serialize(reader), ArchiveError);
    EXPECT_EQ(date.ToText(), QStringLiteral("01.01.00"));
}
