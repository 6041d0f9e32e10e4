#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>

namespace zev {

struct FieldDescriptor;
class FieldValue;

// The instrument's number rule on one field: trimmed, a comma read as the
// point, the longest leading decimal number converted; zero only from a
// written zero ("0", "-0.0e3"), never from text that fails to convert.
// Values beyond the double range are refused.
bool ParseNumberField(QStringView field, double& value);
// The same, refusing values beyond the 32-bit float range.
bool ParseFloatField(QStringView field, float& value);
// A count: trimmed decimal integer without sign; 0 only from "0" characters.
bool ParseCountField(QStringView field, std::int64_t& value);

// The fields of a dataset text, split at every comma and carriage return, taken
// strictly in order from the front. A separator at the end gives a final
// empty field; an empty text gives no field.
//
// Numbers are read from a one-byte copy of the text with from_chars, finding
// each field only when it is taken; a text with characters beyond ASCII
// (whose white space the number rules trim too) is read through QStringView.
class FieldCursor {
public:
    explicit FieldCursor(const QString& text);

    qsizetype Remaining() const { return m_count - m_next; }
    qsizetype Count() const { return m_count; }

    bool Next(QStringView& field);
    bool Skip(qsizetype count);
    bool NextText(QString& text);
    bool NextNumber(double& value);
    bool NextFloat(float& value);
    bool NextCount(std::int64_t& value);
    // A keyword of the element (trimmed, case-insensitive); its index.
    bool NextKeyword(const FieldDescriptor& element, int& index);
    // Parses the next field into the element with its own rule.
    bool NextInto(FieldValue& value);

private:
    // The next field as [begin, end) of the text; advances.
    bool NextRange(qsizetype& begin, qsizetype& end);
    // The next field of an ASCII text, trimmed, as bytes.
    bool NextAscii(const char*& begin, const char*& end);

    QString m_text;
    // The same characters, ASCII as is and any other as 0x80 (never a
    // separator, digit, sign or point).
    std::string m_bytes;
    bool m_ascii = true;
    qsizetype m_count = 0;
    qsizetype m_next = 0;
    qsizetype m_position = 0; // where field m_next starts
};

} // namespace zev
