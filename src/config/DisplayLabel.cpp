/*
 * A label loses its bracketed unit only for a Real or Frequency field with a fixed unit whose
 * format contains "%s". For example, "Fmin [%s]" becomes "Fmin".
 */
#include "config/DisplayLabel.h"

#include "config/FieldDescriptor.h"

namespace zev {

QString DisplayLabel(const FieldDescriptor& descriptor)
{
    const bool showsUnit = descriptor.unitMode == UnitMode::Fixed
        && (descriptor.kind == FieldKind::Real || descriptor.kind == FieldKind::Frequency);
    if (!showsUnit || !descriptor.labelFormat.contains(QLatin1String("%s")))
        return descriptor.Label();
    QString label = descriptor.labelFormat;
    return label.remove(QLatin1String("[%s]")).simplified();
}

} // namespace zev
