/*
 * Implements the cable object: a head of nine fields (short and long name, manufacturer through
 * upper frequency) and a list of calibration points, each a frequency and an attenuation factor,
 * kept sorted by frequency. Every cable and point field holds a pointer to a descriptor from one
 * shared static set. CableFields fixes the field order, and text parsing, text formatting and
 * archive serialization all follow it. Text parsing reads the head, then a point count and exactly
 * two tokens per point. Editor changes to points re-sort the list and recompute the lower and
 * upper frequency texts from the points.
 */
#include "config/CableItem.h"

#include "config/FieldText.h"
#include "config/FrequencyUnit.h"
#include "config/TokenReader.h"

namespace zev {
namespace {

struct CableDescriptors {
    FieldDescriptor shortName = FieldDescriptor::MakeText(QStringLiteral("Short Name"), 10);
    FieldDescriptor manufacturer = FieldDescriptor::MakeText(QStringLiteral("Manufacturer"), 15);
    FieldDescriptor deviceName = FieldDescriptor::MakeText(QStringLiteral("Device Name"), 15);
    FieldDescriptor typeNo = FieldDescriptor::MakeText(QStringLiteral("Type No."), 15);
    FieldDescriptor serialNo = FieldDescriptor::MakeText(QStringLiteral("Serial No."), 15);
    FieldDescriptor calibrationDate = FieldDescriptor::MakeDate(QStringLiteral("Calibration Date"));
    FieldDescriptor lowerFrequency = FieldDescriptor::MakeText(QStringLiteral("Lower Frequency"), 15);
    FieldDescriptor upperFrequency = FieldDescriptor::MakeText(QStringLiteral("Upper Frequency"), 15);
    FieldDescriptor pointFrequency = FieldDescriptor::MakeFrequency(QStringLiteral("Frequency"));
    FieldDescriptor pointFactor = FieldDescriptor::MakeReal(QStringLiteral("Attenuation Factor"));
};

// A function-local static is built on first use and never destroyed before exit, so the descriptor
// addresses stored in every field stay valid.
const CableDescriptors& D()
{
    static const CableDescriptors descriptors;
    return descriptors;
}

// Head fields after the names: Manufacturer .. Upper Frequency.
constexpr int kCableFieldsAfterNames = 7;
// Those seven, a count and at least one point line must follow the names.
constexpr int kMinimumTokensAfterNames = 10;

} // namespace

// Both fields bind to the shared point descriptors, so all points share the same frequency and
// factor rules.
CalibrationPoint::CalibrationPoint() : frequency(&D().pointFrequency), factor(&D().pointFactor) {}

FieldValue& CalibrationPoint::Field(int column)
{
    // Column 0 gives the frequency; every other column, even one out of range, gives the factor.
    return column == 0 ? static_cast<FieldValue&>(frequency) : factor;
}

CableItem::CableItem() : CableItem(QStringLiteral("Cbl (new)"), QStringLiteral("Cable (new)")) {}

// The base class holds m_shortName and m_longName; the seven other head fields bind to their
// descriptors here. Points start empty, and the calibration date starts as today.
CableItem::CableItem(const QString& shortName, const QString& longName)
    : ListConfigItem(&D().shortName, &LongNameDescriptor()),
      m_manufacturer(&D().manufacturer),
      m_deviceName(&D().deviceName),
      m_typeNo(&D().typeNo),
      m_serialNo(&D().serialNo),
      m_calibrationDate(&D().calibrationDate),
      m_lowerFrequency(&D().lowerFrequency),
      m_upperFrequency(&D().upperFrequency)
{
    m_shortName.SetText(shortName);
    m_longName.SetText(longName);
    m_calibrationDate.SetDate(Today());
}

std::unique_ptr<ConfigItem> CableItem::Clone() const
{
    return std::make_unique<CableItem>(*this);
}

// This order is the text and archive order: indices 0 and 1 are the names and 2..8 are the seven
// fields counted by kCableFieldsAfterNames, which ParseCableHead depends on.
QList<FieldValue*> CableItem::CableFields()
{
    return {&m_shortName,       &m_longName,       &m_manufacturer,  &m_deviceName, &m_typeNo,
            &m_serialNo,        &m_calibrationDate, &m_lowerFrequency, &m_upperFrequency};
}

QList<FieldValue*> CableItem::HeadFields()
{
    return CableFields();
}

bool CableItem::ParseCableHead(TokenReader& tokens)
{
    if (!tokens.TakeField(m_shortName) || !tokens.TakeField(m_longName))
        return false;
    // The names are already stored in the item when this check fails. Example: after the names, 7
    // head tokens, a count and one two-token point make 10, the least a valid text can have.
    if (tokens.Remaining() < kMinimumTokensAfterNames)
        return false;
    const QList<FieldValue*> fields = CableFields();
    // i runs from 2 to 8, covering fields[2]..fields[8], from Manufacturer to Upper Frequency.
    for (int i = 2; i < 2 + kCableFieldsAfterNames; ++i) {
        if (!tokens.TakeField(*fields[i]))
            return false;
    }
    return true;
}

bool CableItem::ParsePoints(TokenReader& tokens)
{
    int count = 0;
    // The count must match the remaining tokens exactly. With count 3, exactly 6 tokens must
    // remain, so one extra or missing token rejects the text. The qsizetype cast makes the product
    // use the same type as Remaining().
    if (!tokens.TakeCount(count) || tokens.Remaining() != 2 * qsizetype(count))
        return false;
    if (!m_points.ParseEntries(tokens, count))
        return false;
    // Points are put into frequency order after parsing, whatever order the text listed them in.
    m_points.Sort();
    return true;
}

bool CableItem::ParseText(const QStringList& tokens)
{
    // Points are cleared before parsing and again on failure, so a failed parse leaves no points.
    // Head fields read before the failure keep their new values.
    m_points.Clear();
    TokenReader reader(tokens);
    if (ParseCableHead(reader) && ParsePoints(reader))
        return true;
    m_points.Clear();
    return false;
}

QString CableItem::FormatCableHead() const
{
    QStringList parts;
    // The const_cast is needed because CableFields is non-const; here the fields are only read.
    for (const FieldValue* field : const_cast<CableItem*>(this)->CableFields())
        parts.append(field->ToText());
    return parts.join(QLatin1Char(','));
}

QString CableItem::FormatPoints() const
{
    // The count is followed by a carriage return, not a comma, and then the point lines.
    return QString::number(m_points.Count()) + QLatin1Char('\r') + m_points.FormatLines();
}

QString CableItem::FormatText() const
{
    // A comma joins the head to the point count, so the text reads as head fields, count, then
    // points.
    return FormatCableHead() + QLatin1Char(',') + FormatPoints();
}

void CableItem::SerializeCableRecord(ArchiveWriter& archive) const
{
    for (const FieldValue* field : const_cast<CableItem*>(this)->CableFields())
        field->Serialize(archive);
    m_points.Serialize(archive);
}

void CableItem::SerializeCableRecord(ArchiveReader& archive)
{
    for (FieldValue* field : CableFields())
        field->Serialize(archive);
    // Reading caps the points at MaxEntries (200) and then sorts them, so the list is in frequency
    // order even if the record was not.
    m_points.Serialize(archive, MaxEntries());
    m_points.Sort();
}

void CableItem::Serialize(ArchiveWriter& archive) const
{
    SerializeCableRecord(archive);
}

void CableItem::Serialize(ArchiveReader& archive)
{
    SerializeCableRecord(archive);
}

int CableItem::EntryCount(int) const
{
    return m_points.Count();
}

QList<FieldValue*> CableItem::EntryFields(int row, int)
{
    return m_points.Fields(row);
}

int CableItem::AppendEntry(int)
{
    m_points.Append();
    // Returns the index of the new last row. The new point is not sorted until EntryChanged is
    // called for it.
    return m_points.Count() - 1;
}

void CableItem::DeleteEntries(const QList<int>& rows, int)
{
    m_points.Delete(rows);
    // Deleting can empty the list, and then both range texts become empty.
    UpdateFrequencyRange();
}

QStringList CableItem::EntryColumnLabels(int) const
{
    return EntryList<CalibrationPoint>::ColumnLabels();
}

int CableItem::EntryChanged(int row)
{
    // Sort(row) returns the new row of the changed point, which the editor uses to follow it.
    const int moved = m_points.Sort(row);
    UpdateFrequencyRange();
    return moved;
}

void CableItem::UpdateFrequencyRange()
{
    // With no points, both range texts are set to empty strings and no value is computed.
    if (m_points.IsEmpty()) {
        m_lowerFrequency.SetText(QString());
        m_upperFrequency.SetText(QString());
        return;
    }
    // The scan starts from point 0 and includes it again in the loop, which is harmless. Example:
    // points at 30 MHz, 1 GHz and 100 MHz give lower 30 MHz and upper 1 GHz.
    double lowest = m_points[0].frequency.Value();
    double highest = lowest;
    for (const CalibrationPoint& point : m_points.Entries()) {
        lowest = std::min(lowest, point.frequency.Value());
        highest = std::max(highest, point.frequency.Value());
    }
    m_lowerFrequency.SetText(FrequencyRangeText(lowest));
    m_upperFrequency.SetText(FrequencyRangeText(highest));
}

QString CableItem::StatusLabel(int) const
{
    return QStringLiteral("Cable");
}

} // namespace zev
