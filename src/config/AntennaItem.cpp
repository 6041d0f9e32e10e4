/*
 * Implements an antenna configuration item as a cable item with three extra head fields: property,
 * MNOL and channels. Text parsing, text formatting and the binary record all handle the cable part
 * first and then these three fields in one fixed order, so the three paths stay interchangeable.
 * Every antenna points its fields at one shared set of descriptors, built once. ConvertFactorGain
 * turns an antenna factor into a gain, or a gain into a factor, for a given frequency and
 * property.
 */
#include "config/AntennaItem.h"

#include "config/TokenReader.h"

#include <cmath>

namespace zev {
namespace {

struct AntennaDescriptors {
    FieldDescriptor property
        = FieldDescriptor::MakeEnum(QStringLiteral("Property"), QStringLiteral("E-FIELD,H-FIELD,CURRENT"),
                                    QStringLiteral("E-Field,H-Field,Current"));
    FieldDescriptor mnol = FieldDescriptor::MakeReal(QStringLiteral("MNOL"), QStringLiteral("dBm"));
    FieldDescriptor channels =
        FieldDescriptor::MakeEnum(QStringLiteral("Channels"), QStringLiteral("1CH,3CH"), QStringLiteral("1,3"));
};

const AntennaDescriptors& D()
{
    // Built on the first call, and only once even if threads race. Each item's fields keep
    // pointers into it, which stays valid because it lives until the program ends.
    static const AntennaDescriptors descriptors;
    return descriptors;
}

// The tokens Property, MNOL and Channels that must still be left after the cable head before any
// of them is taken.
constexpr int kAntennaFieldsAfterCable = 3;

} // namespace

AntennaItem::AntennaItem()
    : CableItem(QStringLiteral("Ant (new)"), QStringLiteral("Antenna (new)")),
      m_property(&D().property),
      m_mnol(&D().mnol),
      m_channels(&D().channels)
{
}

std::unique_ptr<ConfigItem> AntennaItem::Clone() const
{
    return std::make_unique<AntennaItem>(*this);
}

QList<FieldValue*> AntennaItem::HeadFields()
{
    QList<FieldValue*> fields = CableFields();
    fields << &m_property << &m_mnol << &m_channels;
    return fields;
}

bool AntennaItem::ParseText(const QStringList& tokens)
{
    // Points are cleared before parsing and again on failure, so a failed parse leaves no partial
    // point list. Head fields taken before the failure keep their new values.
    m_points.Clear();
    TokenReader reader(tokens);
    if (ParseCableHead(reader) && reader.Remaining() >= kAntennaFieldsAfterCable && reader.TakeField(m_property)
        && reader.TakeField(m_mnol) && reader.TakeField(m_channels) && ParsePoints(reader))
        return true;
    m_points.Clear();
    return false;
}

QString AntennaItem::FormatText() const
{
    // Writes the fields in the same order that ParseText reads them, so formatted text parses back
    // into the same item.
    return FormatCableHead() + QLatin1Char(',') + m_property.ToText() + QLatin1Char(',') + m_mnol.ToText()
           + QLatin1Char(',') + m_channels.ToText() + QLatin1Char(',') + FormatPoints();
}

// The file record keeps the cable layout and appends the antenna fields.
void AntennaItem::Serialize(ArchiveWriter& archive) const
{
    // The writer and reader overloads must visit the fields in the same order, or loading reads
    // one field's bytes as another's.
    SerializeCableRecord(archive);
    m_property.Serialize(archive);
    m_mnol.Serialize(archive);
    m_channels.Serialize(archive);
}

void AntennaItem::Serialize(ArchiveReader& archive)
{
    SerializeCableRecord(archive);
    m_property.Serialize(archive);
    m_mnol.Serialize(archive);
    m_channels.Serialize(archive);
}

QString AntennaItem::StatusLabel(int) const
{
    return QStringLiteral("Antenna");
}

double ConvertFactorGain(double hertz, double value, AntennaProperty property)
{
    switch (property) {
    // Example: at 1 MHz, 20 log10(1e6) = 120, so an E-field factor of 20 gives 120 - 149.79 - 20 =
    // -49.79.
    case AntennaProperty::EField: return 20.0 * std::log10(hertz) - 149.79 - value;
    case AntennaProperty::HField: return 20.0 * std::log10(hertz) - 98.26 - value;
    // Current probes leave the switch and get the value back unchanged.
    case AntennaProperty::Current: break;
    }
    return value;
}

} // namespace zev
