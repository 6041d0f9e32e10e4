#include "remote/LevelAxis.h"

#include "remote/DisplayModel.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/ValueFormat.h"

namespace zev {

LevelAxis SpectrumLevelAxis(const CDisplayModel& model)
{
    const QString unit = DisplayUnit(model);
    LevelAxis axis;
    axis.top = DisplayLevel(model, model.YScaleRef());
    axis.bottom = unit.contains(QLatin1String("dB")) ? axis.top - model.YScaleRange() : 0.0;
    if (!(axis.top > axis.bottom))
        axis.top = axis.bottom + 1.0;
    axis.title = QStringLiteral("%1 [%2]").arg(QuantityOfUnit(unit), UnitDisplayText(unit));
    return axis;
}

} // namespace zev
