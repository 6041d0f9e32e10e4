/*
 * Builds byte and text fixtures for dataset tests from one parameter table, so the binary and text
 * forms of the same data agree. Rows lists each parameter with the type mask, version range, value
 * kind and sample it applies to. ParameterFields and Body turn that table into the comma-separated
 * text form. WriteParameters turns it into the binary form. Bytes appends little-endian numbers
 * and the two string forms. SettingsIndex and WriteDefaultSettings put whole index files together
 * from these pieces.
 */
#include "DatasetFixtures.h"

#include <QtEndian>

#include <cstring>
#include <utility>

namespace zev::fixture {
namespace {

// The type constants are used as bit flags (masks are tested with `&`), so this mask matches a row
// to every type.
constexpr int All = Spec | Tab | List | Val | Utab;

} // namespace

// Built once and kept as a static. Both the text and binary writers walk it in order, so row order
// is field order in both forms. One label may appear more than once with different masks or
// version ranges (377, 389, 400), and at most one of those rows then applies. End version 0 means
// open-ended. For example, {386, ..., 1, 2, ...} exists only in version 1 data.
const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows{
        {340, All, 1, 0, 'k', "", 0},
        {341, All, 1, 0, 'k', "C_ALL", 2},
        {342, All, 1, 0, 'D', "12.03.07", 0},
        {343, All, 1, 0, 'T', "10:20:30", 0},
        {344, Spec | Tab, 1, 0, 'f', "100000", 0},
        {345, Spec | Tab, 1, 0, 'f', "3000000000", 0},
        {312, List | Val | Utab, 1, 0, 'f', "935200000", 0},
        {377, Spec | List | Val, 1, 0, 'r', "100000", 0},
        {377, Tab, 2, 0, 'r', "200000", 0},
        {375, All, 1, 0, 'r', "-10", 0},
        {379, All, 1, 0, 'k', "dBm", 0},
        {378, All, 1, 0, 'k', "MAX", 2},
        {384, List | Val, 1, 0, 'k', "PEAK", 1},
        {769, Spec | Tab | Utab, 2, 0, 'k', "TIME", 1},
        {770, Spec | Tab | Utab, 2, 0, 'k', "120", 1},
        {376, Spec | Tab | Utab, 1, 0, 'k', "16", 2},
        {385, List | Val, 1, 0, 'k', "6", 4},
        {386, Spec | Tab | Val | Utab, 1, 2, 'k', "OK", 1},
        {387, Spec | Tab | Val | Utab, 1, 2, 'k', "MAX_OV", 2},
        {771, Tab | List | Val | Utab, 2, 0, 'k', "3", 1},
        {785, Tab | List | Val | Utab, 2, 0, 'k', "ON", 0},
        {388, Spec | Tab | Val | Utab, 1, 0, 'r', "-50.5", 0},
        {346, Spec | List | Val | Utab, 1, 0, 'r', "10", 0},
        {347, Spec | List | Val | Utab, 1, 0, 'k', "60", 2},
        {389, List | Val, 1, 0, 'k', "360", 4},
        {389, Utab, 2, 0, 'k', "360", 4},
        {448, Tab, 1, 0, 'k', "CONDENSED", 1},
        {391, Val, 1, 0, 'k', "BOTH", 2},
        {392, Utab, 1, 0, 'k', "BARS", 2},
        {393, Utab, 1, 0, 'k', "SENSITIVE", 1},
        {394, Utab, 1, 0, 'k', "CELL", 3},
        {395, Utab, 1, 0, 'r', "2", 0},
        {396, Utab, 1, 0, 'k', "ON", 0},
        {397, Utab, 1, 0, 'k', "MAX_VALUE", 1},
        {398, All, 1, 0, 'k', "RSS", 3},
        {399, All, 1, 0, 't', "ICNIRP", 0},
        {400, Tab, 1, 0, 't', "GSM-TAB", 0},
        {400, Spec | List | Val | Utab, 2, 0, 't', "GSM-TAB", 0},
        {401, Utab, 1, 0, 't', "CELLS", 0},
        {348, All, 1, 0, 't', "field comment", 0},
        {402, All, 1, 0, 't', "A-0042", 0},
        {403, All, 1, 0, 'D', "01.02.06", 0},
        {404, All, 1, 0, 't', "V1.5.7", 0},
        {405, All, 1, 0, 't', "noData", 0},
        {406, All, 1, 0, 't', "", 0},
        {407, All, 1, 0, 'D', "01.01.01", 0},
        {408, All, 1, 0, 't', "ANT1", 0},
        {409, All, 1, 0, 't', "S123", 0},
        {410, All, 1, 0, 'D', "05.06.07", 0},
    };
    return rows;
}

// Every value that is not Spec, Tab, List or Val falls through to "UTAB".
const char* Keyword(int type)
{
    switch (type) {
    case Spec:
        return "SPEC";
    case Tab:
        return "TAB";
    case List:
        return "LIST";
    case Val:
        return "VAL";
    default:
        return "UTAB";
    }
}

QStringList ParameterFields(int type, int version)
{
    QStringList fields;
    const auto& rows = Rows();
    // Starts at 1 to skip the type keyword row (label 340, empty sample), because Body writes the
    // keyword itself. The version test matches the one in WriteParameters.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool inVersion = version >= row.firstVersion && (row.endVersion == 0 || version < row.endVersion);
        if ((row.mask & type) != 0 && inVersion)
            fields.append(QLatin1String(row.sample));
    }
    return fields;
}

QString Body(int type, int version, const QStringList& data)
{
    QStringList fields;
    // Version 2 and later text carries three leading fields before the keyword. For example,
    // Body(Spec, 3, d) gives "7,x,y,SPEC,<parameters>,<d>", while version 1 starts at "SPEC".
    if (version >= 2)
        fields << QStringLiteral("7") << QStringLiteral("x") << QStringLiteral("y");
    fields << QLatin1String(Keyword(type));
    fields += ParameterFields(type, version);
    fields += data;
    return fields.join(QLatin1Char(','));
}

Bytes& Bytes::u8(std::uint8_t v)
{
    data.append(char(v));
    return *this;
}

Bytes& Bytes::u16(std::uint16_t v)
{
    // Converted to little-endian before appending, so the fixture bytes do not depend on the
    // host's byte order.
    const auto le = qToLittleEndian(v);
    data.append(reinterpret_cast<const char*>(&le), 2);
    return *this;
}

Bytes& Bytes::u32(std::uint32_t v)
{
    const auto le = qToLittleEndian(v);
    data.append(reinterpret_cast<const char*>(&le), 4);
    return *this;
}

Bytes& Bytes::f32(float v)
{
    // The float's bit pattern is copied through memcpy and written as a u32, so it gets the same
    // little-endian order. For example, 1.5f is written as 0x3FC00000.
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return u32(bits);
}

Bytes& Bytes::f64(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    const auto le = qToLittleEndian(bits);
    data.append(reinterpret_cast<const char*>(&le), 8);
    return *this;
}

Bytes& Bytes::str8(const QByteArray& bytes)
{
    // Lengths below 255 take one byte. Otherwise a 0xFF marker is followed by a 16-bit length. For
    // example, "OLD-7" becomes 05 followed by the five characters.
    if (bytes.size() < 255) {
        u8(std::uint8_t(bytes.size()));
    } else {
        u8(0xFF);
        u16(std::uint16_t(bytes.size()));
    }
    data.append(bytes);
    return *this;
}

Bytes& Bytes::wide(const QString& text)
{
    // Wide strings start with the bytes FF FE FF and then use the same length rule as str8,
    // counted in UTF-16 units. For example, "A-1" becomes FF FE FF 03 41 00 2D 00 31 00.
    u8(0xFF).u16(0xFFFE);
    if (text.size() < 255) {
        u8(std::uint8_t(text.size()));
    } else {
        u8(0xFF);
        u16(std::uint16_t(text.size()));
    }
    for (QChar c : text)
        u16(c.unicode());
    return *this;
}

Bytes& Bytes::scrambledText(const QString& latin1)
{
    // Each Latin-1 byte is replaced by its bitwise complement. The result is written after a u32 1
    // as an 8-bit string.
    QByteArray bytes = latin1.toLatin1();
    for (char& b : bytes)
        b = char(~static_cast<unsigned char>(b));
    return u32(1).str8(bytes);
}

void WriteParameters(Bytes& out, int type, int storedVersion)
{
    for (const Row& row : Rows()) {
        // A row is written only when its mask includes this type and the stored version lies in
        // [firstVersion, endVersion), with endVersion 0 meaning no upper bound.
        if ((row.mask & type) == 0)
            continue;
        if (row.endVersion != 0) {
            if (storedVersion < row.firstVersion || storedVersion >= row.endVersion)
                continue;
        } else if (storedVersion < row.firstVersion) {
            continue;
        }
        const QString sample = QLatin1String(row.sample);
        switch (row.kind) {
        case 'k': {
            int index = row.keywordIndex;
            // The type row's keyword index comes from the type itself: SPEC 0, TAB 1, LIST 2, VAL
            // 3, UTAB 4. So a Tab fixture writes keyword(1) here.
            if (row.label == 340)
                index = type == Spec ? 0 : type == Tab ? 1 : type == List ? 2 : type == Val ? 3 : 4;
            out.keyword(index);
            break;
        }
        case 'r':
            out.f32(sample.toFloat());
            break;
        case 'f':
            out.f64(sample.toDouble());
            break;
        case 't':
            out.scrambledText(sample);
            break;
        case 'D': {
            // Samples are split by position. For example, "12.03.07" gives date(12, 3, 7) and
            // "10:20:30" gives time(10, 20, 30).
            const QStringList p = sample.split(QLatin1Char('.'));
            out.date(p[0].toInt(), p[1].toInt(), p[2].toInt());
            break;
        }
        case 'T': {
            const QStringList p = sample.split(QLatin1Char(':'));
            out.time(p[0].toInt(), p[1].toInt(), p[2].toInt());
            break;
        }
        }
    }
}

// Default display settings in the file form, in table order.
void WriteDefaultSettings(Bytes& out)
{
    out.keyword(0)             // Line Width "1"
        .keyword(0)            // Unit "dBm"
        .keyword(0)            // Number Format "NORMAL"
        .keyword(0)            // Display "DETAIL"
        .keyword(3)            // Set No. of Peaks "10"
        .keyword(1)            // Threshold "OFF"
        .keyword(1)            // Integration "OFF"
        .f64(0)                // Y-Minimum
        .f64(0)                // Y-Maximum
        .u32(0x00FF0000)       // Spectrum colour (blue)
        .keyword(0)            // Column "CODE"
        .keyword(1)            // Extr. Pol "OFF"
        .f32(1)                // Extr. Pol Factor
        .keyword(0)            // Marker Position "ACT"
        .u32(0x00FF0000)       // Scr. Code Color
        .u32(0x000000FF);      // Total/Analog Color (red)
}

// An index of one device with a VAL and a SPEC header, written from the
// documented layout. With schema 2 the settings class is named with it once,
// the VAL settings carry an empty list and the SPEC settings a list that
// announces `count` pairs of which the first `written` follow.
QByteArray SettingsIndex(std::uint16_t schema, std::uint32_t count, int written, const QString& rangeText)
{
    Bytes bytes;
    // Three header words: signature, format version 1, and one device. The device record declares
    // two datasets.
    bytes.u32(0x92FD7A00).u32(1).u32(1);
    bytes.u16(0xFFFF).u16(1).u16(7).raw("CDevice").wide(QStringLiteral("A-1")).u32(2);
    bytes.u16(0xFFFF).u16(2).u16(14).raw("CDatasetHeader");
    bytes.u16(1).keyword(3).keyword(0).date(1, 2, 3).time(4, 5, 6).i32(0).wide(QString());
    bytes.u32(2003).u32(2).u32(1).u32(4).u32(5).u32(6).u32(0);
    // The schema number goes into the class record. Only schema 2 adds a list after each settings
    // block.
    bytes.u16(0xFFFF).u16(schema).u16(16).raw("CDisplaySettings");
    WriteDefaultSettings(bytes);
    // The VAL header's settings end with an empty list (count 0).
    if (schema == 2)
        bytes.u32(0);
    bytes.u16(0x8003).u16(1).keyword(0).keyword(0).date(2, 2, 3).time(4, 5, 6).i32(0).wide(QString());
    bytes.u32(2003).u32(2).u32(2).u32(4).u32(5).u32(6).u32(0);
    bytes.u16(0x8005);
    WriteDefaultSettings(bytes);
    // Schema 1 stops after the second default block, with no list at all.
    if (schema == 1)
        return bytes.data;
    // The announced count may differ from the pairs that follow; tests use this to produce damaged
    // or extended lists.
    bytes.u32(count);
    const std::pair<std::uint32_t, QString> pairs[] = {
        {346, QStringLiteral("-20.5")},       // Y-Scale Ref [%s]
        {347, rangeText},                     // Y-Scale Range [%s]
        {388, QStringLiteral("-71.25")},      // Threshold [%s]
        {1001, QStringLiteral("100000000")},  // X-Minimum
        {1002, QStringLiteral("150500000.5")}, // X-Maximum
        {1003, QStringLiteral("99950000")},   // FInt min
        {1004, QStringLiteral("160000000")},  // FInt max
        {1005, QStringLiteral("5")},          // Observ. Length
    };
    // Writes the first `written` entries of pairs, so `written` must not exceed eight. rangeText
    // replaces the Y-Scale Range text so that tests can give it a value that is not a number.
    for (int i = 0; i < written; ++i)
        bytes.u32(pairs[i].first).wide(pairs[i].second);
    return bytes.data;
}

} // namespace zev::fixture
