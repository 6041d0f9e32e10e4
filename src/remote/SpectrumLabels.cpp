/*
 * Builds the caption and value pairs shown beside the spectrum chart from the model's SPEC dataset
 * and its SpectrumState. The marker rows format the marker's frequency against the visible points
 * and convert its level to the display unit. The band rows format the band limits against the
 * whole spectrum. With integration on, they are labelled as integration limits and joined by the
 * integrated level; otherwise they are labelled as zoom limits. A model with no spectrum, or an
 * empty one, yields default labels with empty captions and values.
 */
#include "remote/SpectrumLabels.h"

#include "data/SpecData.h"
#include "remote/DisplayModel.h"
#include "remote/SpectrumEvaluation.h"

#include <QCoreApplication>

#include <cmath>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev::SpectrumPage", text);
}

} // namespace

SpectrumLabels SpectrumLabelsOf(const CDisplayModel& model, NumberFormat format)
{
    SpectrumLabels labels;
    const auto* spec = model.IsEmpty() ? nullptr : dynamic_cast<const CSpecData*>(model.Dataset());
    if (!spec || spec->Values().empty())
        return labels;
    const SpectrumState& state = model.Spectrum();
    const SpectrumGrid grid = GridOf(*spec);
    const QString unit = DisplayUnit(model);

    const SpectrumMarker& marker = state.marker;
    labels.frequency.caption = Tr("Frequency:");
    labels.marker.caption = marker.set && marker.byPeak ? Tr("Marker Peak:") : Tr("Marker Value:");
    if (marker.set) {
        // The visible first and last point, not the whole spectrum, are the limits the marker
        // frequency is formatted against, so its text follows the current zoom.
        const IndexRange visible = VisibleIndexRange(grid, ZoomRange(state, grid));
        labels.frequency.value =
            FormatFrequency(marker.frequency, grid.Frequency(visible.first), grid.Frequency(visible.last));
        labels.marker.value = FormatValue(DisplayLevel(model, marker.level), unit, true, format);
    }
    labels.service = {Tr("Service:"), marker.service};
    labels.serviceShown = marker.set && !marker.service.isEmpty();

    const FrequencyRange band = BandRange(state, grid);
    // Both band limits are formatted against the first and last point of the whole spectrum,
    // whatever the zoom.
    const QString low = FormatFrequency(band.min, grid.fmin, grid.Last());
    const QString high = FormatFrequency(band.max, grid.fmin, grid.Last());
    if (IntegrationOn(model)) {
        labels.bandMin = {Tr("FInt min:"), low};
        labels.bandMax = {Tr("FInt max:"), high};
        // The integration value stays "---" when the integration is invalid, silent or not finite.
        QString value = QStringLiteral("---");
        // A band without power has no level in a logarithmic unit.
        const bool silent = state.integrationSum <= 0.0 && unit.contains(QLatin1String("dB"));
        if (state.integrationValid && !silent && std::isfinite(state.integrationLevel))
            value = FormatValue(DisplayLevel(model, state.integrationLevel), unit, true, format);
        labels.integration = {Tr("Int. Value:"), value};
    } else {
        labels.bandMin = {Tr("Zmin:"), low};
        labels.bandMax = {Tr("Zmax:"), high};
    }
    return labels;
}

} // namespace zev
