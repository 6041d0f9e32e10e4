#pragma once

// Test-side writers of instrument texts and file bytes, built from the
// documented tables rather than from the program's own writers, so tests
// cross-check two readings of each format.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace zev::fixture {

enum Type { Spec = 1, Tab = 2, List = 4, Val = 8, Utab = 16 };

struct Row {
    int label;
    int mask;
    int firstVersion;
    int endVersion;
    char kind;          // k keyword, r float, f double, i int16, t text, D date, T time
    const char* sample; // text form in instrument text
    int keywordIndex;   // file form of a keyword sample
};

// The documented 49 rows with one sample value each.
const std::vector<Row>& Rows();
const char* Keyword(int type);

// The parameter fields of a body (rows 1..48 as the instrument sends them).
QStringList ParameterFields(int type, int version);
// A whole body: leading fields (versions 2, 3), type keyword, parameters, data.
QString Body(int type, int version, const QStringList& data);

// Little-endian bytes in the framework's archive conventions.
class Bytes {
public:
    Bytes& u8(std::uint8_t v);
    Bytes& u16(std::uint16_t v);
    Bytes& u32(std::uint32_t v);
    Bytes& i32(std::int32_t v) { return u32(std::uint32_t(v)); }
    Bytes& f32(float v);
    Bytes& f64(double v);
    Bytes& str8(const QByteArray& bytes);  // length prefix and bytes
    Bytes& wide(const QString& text);      // FF FE FF, length, UTF-16LE
    Bytes& scrambledText(const QString& latin1); // text element: DWORD 1 and inverted bytes
    Bytes& keyword(int index) { return u32(1).u32(std::uint32_t(index)); }
    Bytes& date(int d, int m, int y) { return u32(1).u32(d).u32(m).u32(y); }
    Bytes& time(int h, int m, int s) { return u32(1).u32(h).u32(m).u32(s); }
    Bytes& raw(const QByteArray& bytes)
    {
        data.append(bytes);
        return *this;
    }
    QByteArray data;
};

// The file form of the parameters of a content of that type, stored version.
void WriteParameters(Bytes& out, int type, int storedVersion);

// Default display settings in the index's file form, in table order.
void WriteDefaultSettings(Bytes& out);

// An index of one device with a VAL and a SPEC header, written from the
// index layout; the SPEC dataset is 02.02.03 04:05:06, copy 0. With schema 2
// (the form earlier versions of this program wrote for extended display
// settings) the settings class is named with it once, the VAL settings carry
// an empty list and the SPEC settings a list that announces `count` pairs of
// which the first `written` follow: Y-Scale Ref -20.5, Y-Scale Range
// `rangeText`, Threshold -71.25, X-Minimum 100 MHz, X-Maximum 150500000.5,
// FInt min 99.95 MHz, FInt max 160 MHz, Observ. Length 5.
QByteArray SettingsIndex(std::uint16_t schema, std::uint32_t count = 8, int written = 8,
                         const QString& rangeText = QStringLiteral("60"));

} // namespace zev::fixture
