/*
 * Implements the exposure standard: an E-field curve and an H-field curve of points, each holding
 * a frequency, a value in V/m and a steepness. ParseText reads the head and then each curve as a
 * count followed by its points, sorting both by frequency. FormatText writes each curve as its
 * count, a CR and its lines. Archive loading also sorts, so a loaded standard's curves are always
 * in frequency order, unlike the service table.
 */
#include "config/StandardItem.h"

#include "config/TokenReader.h"

namespace zev {
namespace {

struct StandardDescriptors {
    FieldDescriptor shortName = FieldDescriptor::MakeText(QStringLiteral("Short Name"), 10);
    FieldDescriptor frequency = FieldDescriptor::MakeFrequency(QStringLiteral("Frequency"));
    FieldDescriptor value = FieldDescriptor::MakeReal(QStringLiteral("Value"), QStringLiteral("V/m"));
    FieldDescriptor steepness = FieldDescriptor::MakeReal(QStringLiteral("Steepness"));
};

const StandardDescriptors& D()
{
    static const StandardDescriptors descriptors;
    return descriptors;
}

} // namespace

StandardPoint::StandardPoint() : frequency(&D().frequency), value(&D().value), steepness(&D().steepness) {}

// Columns 0 and 1 are frequency and value, and any other column is the steepness.
FieldValue& StandardPoint::Field(int column)
{
    switch (column) {
    case 0: return frequency;
    case 1: return value;
    default: return steepness;
    }
}

StandardItem::StandardItem() : ListConfigItem(&D().shortName, &LongNameDescriptor())
{
    m_shortName.SetText(QStringLiteral("Stn (new)"));
    m_longName.SetText(QStringLiteral("Standard (new)"));
}

std::unique_ptr<ConfigItem> StandardItem::Clone() const
{
    return std::make_unique<StandardItem>(*this);
}

bool StandardItem::ParseText(const QStringList& tokens)
{
    // Clearing first stops points from an earlier parse from mixing with the new ones.
    for (auto& curve : m_curves)
        curve.Clear();
    TokenReader reader(tokens);
    bool ok = reader.TakeField(m_shortName) && reader.TakeField(m_longName);
    // Each curve: a count, then at least three tokens per point; anything
    // after the H-field curve is ignored.
    for (int list = 0; ok && list < 2; ++list) {
        int count = 0;
        // This is only a lower bound, since the E-curve check also counts the H-curve tokens. For
        // example, E count 2 followed by H count 1 leaves 6 + 1 + 3 = 10 tokens, which is at least
        // 6.
        ok = reader.TakeCount(count) && reader.Remaining() >= 3 * qsizetype(count)
             && m_curves[list].ParseEntries(reader, count);
    }
    // Both curves are emptied on any failure, although the names may already hold the parsed
    // values.
    if (!ok) {
        for (auto& curve : m_curves)
            curve.Clear();
        return false;
    }
    // Sorting happens only after both curves parsed, so the order of points in the text does not
    // matter.
    for (auto& curve : m_curves)
        curve.Sort();
    return true;
}

QString StandardItem::FormatText() const
{
    // The E count follows the long name's comma directly, and the H count follows the E lines.
    QString text = m_shortName.ToText() + QLatin1Char(',') + m_longName.ToText() + QLatin1Char(',');
    for (const auto& curve : m_curves)
        text += QString::number(curve.Count()) + QLatin1Char('\r') + curve.FormatLines();
    return text;
}

void StandardItem::Serialize(ArchiveWriter& archive) const
{
    m_shortName.Serialize(archive);
    m_longName.Serialize(archive);
    for (const auto& curve : m_curves)
        curve.Serialize(archive);
}

void StandardItem::Serialize(ArchiveReader& archive)
{
    m_shortName.Serialize(archive);
    m_longName.Serialize(archive);
    for (auto& curve : m_curves) {
        // Each curve is capped at MaxEntries (10) and sorted by frequency after loading.
        curve.Serialize(archive, MaxEntries());
        curve.Sort();
    }
}

int StandardItem::AppendEntry(int list)
{
    Curve(list).Append();
    // Curve maps any list other than 1 to the E-field curve, so the new row lands there.
    return Curve(list).Count() - 1;
}

QStringList StandardItem::EntryColumnLabels(int) const
{
    return EntryList<StandardPoint>::ColumnLabels();
}

QString StandardItem::StatusLabel(int list) const
{
    // Every list other than kHFieldList is labelled as the E-field curve.
    return list == kHFieldList ? QStringLiteral("Standard (H-Field)") : QStringLiteral("Standard (E-Field)");
}

} // namespace zev
