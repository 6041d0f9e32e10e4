/*
 * Builds the static field descriptors. Each public factory starts from Make, which sets only the
 * kind and the label, and then fills in the members its kind uses. Label builds the text shown to
 * the user from the format and the unit.
 */
#include "config/FieldDescriptor.h"

namespace zev {
namespace {

FieldDescriptor Make(FieldKind kind, QString label)
{
    FieldDescriptor d;
    d.kind = kind;
    d.labelFormat = std::move(label);
    return d;
}

FieldDescriptor WithUnit(FieldDescriptor d, QString unit)
{
    // An empty unit, which is MakeReal's default, gives UnitMode::None, so Label then returns the
    // format unchanged, including any "%s".
    d.unitMode = unit.isEmpty() ? UnitMode::None : UnitMode::Fixed;
    d.unit = std::move(unit);
    return d;
}

} // namespace

QString FieldDescriptor::Label() const
{
    // Only a fixed unit is substituted. In None or Caller mode the "%s" stays in the returned
    // text. For example, "Span %s" with unit "Hz" becomes "Span Hz".
    if (unitMode == UnitMode::Fixed && labelFormat.contains(QLatin1String("%s"))) {
        QString label = labelFormat;
        return label.replace(QLatin1String("%s"), unit);
    }
    return labelFormat;
}

FieldDescriptor FieldDescriptor::MakeText(QString label, int maxLength)
{
    FieldDescriptor d = Make(FieldKind::Text, std::move(label));
    d.maxLength = maxLength;
    return d;
}

FieldDescriptor FieldDescriptor::MakeEnum(QString label, const QString& keywords, const QString& displayNames)
{
    FieldDescriptor d = Make(FieldKind::Enum, std::move(label));
    // split keeps empty parts, so "a,,b" gives three entries. Nothing checks that the keyword and
    // display-name lists have the same length.
    d.keywords = keywords.split(QLatin1Char(','));
    d.displayNames = displayNames.split(QLatin1Char(','));
    return d;
}

FieldDescriptor FieldDescriptor::MakeReal(QString label, QString unit)
{
    return WithUnit(Make(FieldKind::Real, std::move(label)), std::move(unit));
}

FieldDescriptor FieldDescriptor::MakeFrequency(QString label, QString unit)
{
    return WithUnit(Make(FieldKind::Frequency, std::move(label)), std::move(unit));
}

FieldDescriptor FieldDescriptor::MakeInteger(QString label)
{
    return Make(FieldKind::Integer, std::move(label));
}

FieldDescriptor FieldDescriptor::MakeInteger(QString label, std::int16_t minimum, std::int16_t maximum)
{
    FieldDescriptor d = Make(FieldKind::Integer, std::move(label));
    d.hasRange = true;
    d.minimum = minimum;
    d.maximum = maximum;
    return d;
}

FieldDescriptor FieldDescriptor::MakeDate(QString label)
{
    return Make(FieldKind::Date, std::move(label));
}

FieldDescriptor FieldDescriptor::MakeTime(QString label)
{
    return Make(FieldKind::Time, std::move(label));
}

} // namespace zev
