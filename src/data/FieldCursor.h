#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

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
class FieldCursor {
public:
    explicit FieldCursor(const QString& text);

    qsizetype Remaining() const { return qsizetype(m_fields.size()) - m_next; }
    qsizetype Count() const { return qsizetype(m_fields.size()); }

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
    QString m_text; // the views below point into it
    std::vector<QStringView> m_fields;
    qsizetype m_next = 0;
};

} // namespace zev
