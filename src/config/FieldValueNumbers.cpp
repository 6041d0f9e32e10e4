// Real, frequency and integer values.
#include "config/FieldValue.h"

#include "config/ArchiveReader.h"
#include "config/ArchiveWriter.h"
#include "config/FieldText.h"

#include <cmath>
#include <limits>

namespace zev {
namespace {

// Makes display input parseable by swapping the user's decimal separator for a point; with a comma
// separator, "1,5" becomes "1.5".
QString WithPointSeparator(QString text)
{
    const QChar separator = DisplaySettings().decimalSeparator;
    if (separator != QLatin1Char('.'))
        text.replace(separator, QLatin1Char('.'));
    return text;
}

// The descriptor's unit is appended only in the Fixed unit mode; every other mode passes an empty
// unit.
QString DisplayNumber(double value, const FieldDescriptor& descriptor)
{
    return FormatNumberWithUnit(value, descriptor.unitMode == UnitMode::Fixed ? descriptor.unit : QString());
}

} // namespace

// The static_cast requires that callers compare only values of the same class.
bool RealValue::IsEqual(const FieldValue& other) const
{
    return m_value == static_cast<const RealValue&>(other).m_value;
}

std::unique_ptr<FieldValue> RealValue::Clone() const
{
    return std::make_unique<RealValue>(*this);
}

// On any rejection m_value keeps its previous value, because it is assigned only after both checks
// pass.
bool RealValue::SetFromText(const QString& text)
{
    double value = 0.0;
    if (!ParseRealText(text, value))
        return false;
    // A value beyond the float range would be stored as infinity.
    if (std::fabs(value) > double(std::numeric_limits<float>::max()))
        return false;
    m_value = float(value);
    return true;
}

// Display text differs from plain text only in its decimal separator, so conversion and validation
// are shared with SetFromText.
bool RealValue::SetFromDisplayText(const QString& text)
{
    return SetFromText(WithPointSeparator(text));
}

// The instrument reads the text back as a float: every digit it needs is
// written, but no more than "%g" where that is already exact.
QString RealValue::ToText() const
{
    return FormatExact(m_value, NumberPrecision::Float);
}

QString RealValue::ToDisplayText() const
{
    return DisplayNumber(m_value, *m_descriptor);
}

// The archive holds a 32-bit float, matching the in-memory type.
void RealValue::Serialize(ArchiveWriter& archive) const
{
    archive.WriteFloat(m_value);
}

void RealValue::Serialize(ArchiveReader& archive)
{
    m_value = archive.ReadFloat();
}

bool FrequencyValue::IsEqual(const FieldValue& other) const
{
    return m_value == static_cast<const FrequencyValue&>(other).m_value;
}

std::unique_ptr<FieldValue> FrequencyValue::Clone() const
{
    return std::make_unique<FrequencyValue>(*this);
}

// The value stays a double in hertz, so values such as 935212500 keep all nine significant digits.
bool FrequencyValue::SetFromText(const QString& text)
{
    return ParseRealText(text, m_value);
}

bool FrequencyValue::SetFromDisplayText(const QString& text)
{
    return SetFromText(WithPointSeparator(text));
}

// "%g" alone would round 935212500 Hz to 935212000 Hz.
QString FrequencyValue::ToText() const
{
    return FormatExact(m_value, NumberPrecision::Double);
}

QString FrequencyValue::ToDisplayText() const
{
    return DisplayNumber(m_value, *m_descriptor);
}

// The archive holds the full double, unlike RealValue's float.
void FrequencyValue::Serialize(ArchiveWriter& archive) const
{
    archive.WriteDouble(m_value);
}

void FrequencyValue::Serialize(ArchiveReader& archive)
{
    m_value = archive.ReadDouble();
}

bool IntegerValue::IsEqual(const FieldValue& other) const
{
    return m_value == static_cast<const IntegerValue&>(other).m_value;
}

std::unique_ptr<FieldValue> IntegerValue::Clone() const
{
    return std::make_unique<IntegerValue>(*this);
}

// The text is parsed as 32 bits, then narrowed to the 16 bits that the field stores and archives.
bool IntegerValue::SetFromText(const QString& text)
{
    std::int32_t parsed = 0;
    if (!ParseIntegerText(text, parsed))
        return false;
    const auto value = std::int16_t(parsed);
    // Truncation to 16 bits can produce a zero that the text did not write.
    if (value == 0 && parsed != 0)
        return false;
    // The range is checked only when the descriptor declares one, and it is checked on the
    // narrowed value.
    if (m_descriptor->hasRange && (value < m_descriptor->minimum || value > m_descriptor->maximum))
        return false;
    // On every failure path m_value keeps its old value.
    m_value = value;
    return true;
}

QString IntegerValue::ToText() const
{
    // Writes plain decimal with no unit or separator handling, so the same form serves both
    // instrument text and display text.
    return QString::number(m_value);
}

void IntegerValue::Serialize(ArchiveWriter& archive) const
{
    archive.WriteInt16(m_value);
}

void IntegerValue::Serialize(ArchiveReader& archive)
{
    m_value = archive.ReadInt16();
}

} // namespace zev
