/*
 * Derives the spectrum chart's vertical axis, and its zoomed part, from the display model.
 * SpectrumLevelAxis builds the full axis from the Y-scale reference and range. LevelZoomOf clips
 * the Y-Minimum and Y-Maximum settings into that axis. ClearLevelZoom writes 0 to both settings,
 * so LevelZoomOf reports no zoom again.
 */
#include "remote/LevelAxis.h"

#include "config/FieldValue.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/DisplayRows.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/ValueFormat.h"

#include <QCoreApplication>

#include <algorithm>

namespace zev {

LevelAxis SpectrumLevelAxis(const CDisplayModel& model)
{
    const QString unit = DisplayUnit(model);
    LevelAxis axis;
    axis.top = DisplayLevel(model, model.YScaleRef());
    // A reference of 80 with a range of 60 gives 20 to 80 in a dB unit, and 0 to 80 in a linear
    // unit.
    axis.bottom = unit.contains(QLatin1String("dB")) ? axis.top - model.YScaleRange() : 0.0;
    // A top at or below the bottom becomes bottom + 1. For example, a linear reference of -5 gives
    // an axis of 0 to 1.
    if (!(axis.top > axis.bottom))
        axis.top = axis.bottom + 1.0;
    // The quantity is an English key; the axis shows it in the user's language.
    const QString quantity = QCoreApplication::translate("zev", QuantityOfUnit(unit).toLatin1().constData());
    axis.title = QStringLiteral("%1 [%2]").arg(quantity, UnitDisplayText(unit));
    return axis;
}

LevelZoom LevelZoomOf(const CDisplayModel& model)
{
    LevelZoom zoom;
    zoom.full = SpectrumLevelAxis(model);
    zoom.shown = zoom.full;
    double low = FieldNumber(model.Settings().Setting(setting::YMinimum));
    double high = FieldNumber(model.Settings().Setting(setting::YMaximum));
    // Swapped limits are put in order, then clipped into the full axis. Limits that no longer span
    // a range, such as both at 0, show the full axis.
    if (low > high)
        std::swap(low, high);
    low = std::max(low, zoom.full.bottom);
    high = std::min(high, zoom.full.top);
    if (high > low) {
        zoom.zoomed = true;
        zoom.shown.bottom = low;
        zoom.shown.top = high;
    }
    return zoom;
}

void ClearLevelZoom(CDisplayModel& model)
{
    for (const int label : {setting::YMinimum, setting::YMaximum}) {
        if (FieldValue* value = model.Settings().Setting(label))
            value->SetFromText(QStringLiteral("0"));
    }
}

} // namespace zev
