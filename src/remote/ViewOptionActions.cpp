#include "remote/ViewOptionActions.h"

#include "core/Hints.h"
#include "data/DatasetTypes.h"
#include "data/DisplaySettings.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"
#include "remote/DisplayModel.h"
#include "remote/DisplayRows.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/ValueFormat.h"

namespace zev {
namespace {

bool Store(CDisplayModel& model, int label, const QString& text)
{
    FieldValue* value = model.Settings().Setting(label);
    return value && value->SetFromText(text);
}

QString UnitKeywordOf(const QString& shown)
{
    for (const QString& unit : UnitsOfSameQuantity(shown)) {
        if (UnitDisplayText(unit) == shown || unit == shown)
            return unit;
    }
    for (const QString& unit : QStringLiteral("dBm,dBV,dBmV,dBuV,dBV/m,dBmV/m,dBuV/m,dBA/m,V/m,A/m,W/m^2,W/cm^2,%,A")
                                   .split(QLatin1Char(','))) {
        if (UnitDisplayText(unit) == shown)
            return unit;
    }
    return shown;
}

double LeadingNumber(const QString& text, bool* ok)
{
    return text.section(QLatin1Char(' '), 0, 0).toDouble(ok);
}

// A level typed in the display unit, back in the dataset's unit.
double DatasetLevel(const CDisplayModel& model, double shown)
{
    const QString datasetUnit = model.Dataset()->UnitKeyword();
    return model.ShowsStored() ? ConvertUnit(shown, DisplayUnit(model), datasetUnit) : shown;
}

} // namespace

std::vector<int> ApplyViewOption(CDisplayModel& model, ViewOption option, const QString& text)
{
    if (model.IsEmpty())
        return {};
    const std::vector<int> changed{HINT_DISPLAY_CHANGED};
    bool ok = false;
    switch (option) {
    case ViewOption::Unit:
        return Store(model, setting::Unit, UnitKeywordOf(text)) ? changed : std::vector<int>{};
    case ViewOption::NumberFormat:
        return Store(model, setting::NumberFormat, text) ? changed : std::vector<int>{};
    case ViewOption::LineWidth:
        return Store(model, setting::LineWidth, text) ? changed : std::vector<int>{};
    case ViewOption::Peaks:
        return Store(model, setting::Peaks, text) ? changed : std::vector<int>{};
    case ViewOption::MarkerPosition:
        return Store(model, setting::MarkerPosition, text) ? changed : std::vector<int>{};
    case ViewOption::Threshold:
        return Store(model, setting::Threshold, text) ? changed : std::vector<int>{};
    case ViewOption::ExtrPol:
        return Store(model, setting::ExtrPol, text) ? changed : std::vector<int>{};
    case ViewOption::CondensedTable:
        return Store(model, setting::Display,
                     text == QLatin1String("ON") ? QStringLiteral("CONDENSED") : QStringLiteral("DETAIL"))
            ? changed
            : std::vector<int>{};
    case ViewOption::Column: {
        const QString keyword = text == QLatin1String("MAX VALUE") ? QStringLiteral("MAX_VALUE")
            : text == QLatin1String("CELL NAME")                   ? QStringLiteral("CELL")
                                                                   : text;
        return Store(model, setting::Column, keyword) ? changed : std::vector<int>{};
    }
    case ViewOption::ScrCodeColor:
        return Store(model, setting::ScrCodeColor, text) ? changed : std::vector<int>{};
    case ViewOption::TotalAnalogColor:
        return Store(model, setting::TotalAnalogColor, text) ? changed : std::vector<int>{};
    case ViewOption::LineColor:
        return Store(model, setting::SpectrumColor, text) ? changed : std::vector<int>{};
    case ViewOption::ExtrPolFactor: {
        const double factor = LeadingNumber(text, &ok);
        if (!ok || factor <= 0.0)
            return {};
        return Store(model, setting::ExtrPolFactor, QString::number(factor, 'g', 9)) ? changed : std::vector<int>{};
    }
    case ViewOption::Integration: {
        if (!Store(model, setting::Integration, text))
            return {};
        UpdateBandIntegration(model);
        return {text == QLatin1String("ON") ? HINT_SHOW_BAND : HINT_REMOVE_BAND, HINT_DISPLAY_CHANGED};
    }
    case ViewOption::FIntMin:
    case ViewOption::FIntMax: {
        const double hertz = LeadingNumber(text, &ok) * 1e6;
        if (!ok)
            return {};
        SpectrumState& state = model.Spectrum();
        const FrequencyRange band = state.bandSet ? FrequencyRange{state.bandMin, state.bandMax} : FrequencyRange{};
        state.bandSet = true;
        state.bandMin = option == ViewOption::FIntMin ? hertz : band.min;
        state.bandMax = option == ViewOption::FIntMax ? hertz : band.max;
        UpdateBandIntegration(model);
        return {IntegrationOn(model) ? HINT_SHOW_BAND : HINT_REMOVE_BAND, HINT_DISPLAY_CHANGED};
    }
    case ViewOption::Fmin:
    case ViewOption::Fmax: {
        const double hertz = LeadingNumber(text, &ok) * 1e6;
        if (!ok)
            return {};
        SpectrumState& state = model.Spectrum();
        if (!state.zoomSet) {
            state.zoomMin = state.zoomMax = hertz;
        }
        state.zoomSet = true;
        (option == ViewOption::Fmin ? state.zoomMin : state.zoomMax) = hertz;
        return {HINT_DISPLAY_CHANGED, HINT_BAND_RANGE};
    }
    case ViewOption::YMinimum:
    case ViewOption::YMaximum: {
        LeadingNumber(text, &ok);
        if (!ok)
            return {};
        return Store(model, option == ViewOption::YMinimum ? setting::YMinimum : setting::YMaximum,
                     text.section(QLatin1Char(' '), 0, 0))
            ? std::vector<int>{HINT_DISPLAY_CHANGED, HINT_BAND_RANGE}
            : std::vector<int>{};
    }
    case ViewOption::YScaleRange: {
        const double range = LeadingNumber(text, &ok);
        if (!ok || range <= 0.0)
            return {};
        model.SetYScale(model.YScaleRef(), range);
        return changed;
    }
    case ViewOption::YScaleRef: {
        const double shown = LeadingNumber(text, &ok);
        if (!ok)
            return {};
        model.SetYScale(DatasetLevel(model, shown), model.YScaleRange());
        return changed;
    }
    case ViewOption::ObservationLength: {
        const int minutes = int(LeadingNumber(text, &ok));
        if (!ok || minutes <= 0)
            return {};
        model.SetObservationChoice(minutes);
        return changed;
    }
    case ViewOption::ThresholdValue: {
        const double shown = LeadingNumber(text, &ok);
        if (!ok)
            return {};
        model.Spectrum().thresholdSet = true;
        model.Spectrum().threshold = DatasetLevel(model, shown);
        return changed;
    }
    default:
        return {};
    }
}

std::vector<int> PressViewOptionButton(CDisplayModel& model, ViewOption option, const InstrumentState* state,
                                       ViewOptionsRebuild& rebuild)
{
    const bool zoomed = model.Spectrum().zoomSet;
    switch (option) {
    case ViewOption::HighestPeak:
        return {HINT_MARKER_HIGHEST_PEAK};
    case ViewOption::NextPeakRight:
        return {HINT_MARKER_NEXT_PEAK_RIGHT};
    case ViewOption::NextPeakLeft:
        return {HINT_MARKER_NEXT_PEAK_LEFT};
    case ViewOption::NextHigherPeak:
        return {HINT_MARKER_NEXT_HIGHER_PEAK};
    case ViewOption::NextLowerPeak:
        return {HINT_MARKER_NEXT_LOWER_PEAK};
    case ViewOption::FullSpan:
        return {HINT_FULL_SPAN};
    case ViewOption::YScaleAuto: {
        const double range = state ? FieldNumber(state->Parameter(labels::MeasRange), model.YScaleRef())
                                   : model.YScaleRef();
        model.SetYScale(range, 100.0);
        rebuild.MarkStale();
        std::vector<int> hints{HINT_DISPLAY_CHANGED};
        if (zoomed)
            hints.push_back(HINT_LIVE_ZOOM_RANGE);
        return hints;
    }
    case ViewOption::ResetSettings: {
        const bool storedSafety = model.ShowsStored() && model.DatasetType() == TypeTab;
        if (!storedSafety) {
            model.ClearYScale();
            model.SetObservationChoice(0);
            model.ReapplySettings();
        }
        rebuild.MarkStale();
        std::vector<int> hints{HINT_VIEW_OPTIONS_RESET, HINT_DISPLAY_CHANGED, HINT_SHOW_BAND};
        if (zoomed)
            hints.push_back(HINT_LIVE_ZOOM_RANGE);
        return hints;
    }
    default:
        return {};
    }
}

} // namespace zev
