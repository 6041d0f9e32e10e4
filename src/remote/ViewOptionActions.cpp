/*
 * Turns edits and button presses from the view-options bar into changes of a CDisplayModel and
 * returns the hint codes the pages need in order to update; an empty vector means nothing was
 * changed. ApplyViewOption takes a cell's text: it stores keyword options directly as display
 * settings, and it parses numeric texts (MHz, minutes) before handing them to
 * ApplyViewOptionNumber. ApplyViewOptionNumber changes settings, spectrum band, zoom or scale
 * state, converting typed levels back to the dataset unit. PressViewOptionButton handles the
 * buttons: the peak buttons only emit hints, while full span, auto scale and reset change the
 * model and mark the rebuild stale.
 */
#include "remote/ViewOptionActions.h"

#include "core/Hints.h"
#include "data/DatasetTypes.h"
#include "data/DisplaySettings.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"
#include "remote/DisplayModel.h"
#include "remote/DisplayRows.h"
#include "remote/LevelAxis.h"
#include "data/SpecData.h"
#include "remote/TimeAnalysis.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/ValueFormat.h"

#include <cmath>

namespace zev {
namespace {

bool Store(CDisplayModel& model, int label, const QString& text)
{
    FieldValue* value = model.Settings().Setting(label);
    // False when the model has no such setting or the setting rejects the text; the callers then
    // report no change.
    return value && value->SetFromText(text);
}

// The bar offers the units as shown (micro sign, superscript two); the setting
// takes their keyword.
QString UnitKeywordOf(const QString& shown)
{
    // Each keyword is matched both as written and as UnitDisplayText shows it, so "dBµV/m" becomes
    // "dBuV/m". Matching is by equality, so the list order does not matter.
    for (const QString& unit : QStringLiteral("dBm,dBV,dBmV,dBuV,dBV/m,dBmV/m,dBuV/m,dBA/m,V/m,A/m,W/m^2,W/cm^2,%,A")
                                   .split(QLatin1Char(','))) {
        if (unit == shown || UnitDisplayText(unit) == shown)
            return unit;
    }
    // An unknown text is passed on unchanged, for the setting to accept or reject.
    return shown;
}

double LeadingNumber(const QString& text, bool* ok)
{
    // Only the first blank-separated word is read, so "935.2 MHz" gives 935.2; ok turns false when
    // that word is not a number.
    return text.section(QLatin1Char(' '), 0, 0).toDouble(ok);
}

// A level typed in the display unit, back in the dataset's unit.
double DatasetLevel(const CDisplayModel& model, double shown)
{
    const QString datasetUnit = model.Dataset()->UnitKeyword();
    // Live data is shown in the dataset's own unit and needs no conversion. Example: 60 typed in
    // dBuV for a dBm dataset becomes -46.99 dBm. Callers have already checked that the model is
    // not empty.
    return model.ShowsStored() ? ConvertUnit(shown, DisplayUnit(model), datasetUnit) : shown;
}

} // namespace

std::vector<int> ApplyViewOption(CDisplayModel& model, ViewOption option, const QString& text)
{
    // Without a dataset there is nothing to store, and no hint is sent.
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
        // "ON" selects CONDENSED, and any other text selects DETAIL.
        return Store(model, setting::Display,
                     text == QLatin1String("ON") ? QStringLiteral("CONDENSED") : QStringLiteral("DETAIL"))
            ? changed
            : std::vector<int>{};
    case ViewOption::Column: {
        // The shown texts with a blank map to their keywords, such as "MAX VALUE" to "MAX_VALUE";
        // all other texts are stored as they are.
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
    case ViewOption::Integration: {
        if (!Store(model, setting::Integration, text))
            return {};
        // The band integration is recomputed from the new setting before the hint shows or removes
        // the band.
        UpdateBandIntegration(model);
        return {text == QLatin1String("ON") ? HINT_SHOW_BAND : HINT_REMOVE_BAND, HINT_DISPLAY_CHANGED};
    }
    case ViewOption::FIntMin:
    case ViewOption::FIntMax:
    case ViewOption::Fmin:
    case ViewOption::Fmax: {
        const double megahertz = LeadingNumber(text, &ok);
        // The cell shows MHz and the model takes Hz, so "935.2 MHz" becomes 935.2e6.
        return ok ? ApplyViewOptionNumber(model, option, megahertz * 1e6) : std::vector<int>{};
    }
    case ViewOption::YScaleRange: {
        const double range = LeadingNumber(text, &ok);
        // The range must be positive; the current reference level is kept.
        if (!ok || range <= 0.0)
            return {};
        model.SetYScale(model.YScaleRef(), range);
        return changed;
    }
    case ViewOption::ObservationLength: {
        // int() truncates, so "2.9" gives 2 minutes, and "0.5" gives 0, which is rejected.
        const int minutes = int(LeadingNumber(text, &ok));
        if (!ok || minutes <= 0)
            return {};
        model.SetObservationChoice(minutes);
        // The zoom was a part of the old length.
        model.HistoryZoomRange() = HistoryZoom{};
        return changed;
    }
    case ViewOption::MinimumTime:
    case ViewOption::MaximumTime: {
        // Minutes when the text says so, as the cell shows them.
        const double number = LeadingNumber(text, &ok);
        // When the second word is "min" the number becomes seconds, so "3 min" gives 180;
        // otherwise it is passed on unchanged.
        const bool minutes = text.section(QLatin1Char(' '), 1, 1) == QLatin1String("min");
        return ok ? ApplyViewOptionNumber(model, option, minutes ? number * 60.0 : number) : std::vector<int>{};
    }
    default: {
        // Every remaining option takes its leading number as it stands.
        const double number = LeadingNumber(text, &ok);
        return ok ? ApplyViewOptionNumber(model, option, number) : std::vector<int>{};
    }
    }
}

std::vector<int> ApplyViewOptionNumber(CDisplayModel& model, ViewOption option, double number)
{
    // NaN and infinite numbers are rejected before any option is touched.
    if (model.IsEmpty() || !std::isfinite(number))
        return {};
    const std::vector<int> changed{HINT_DISPLAY_CHANGED};
    // Null for datasets that are not spectra; the frequency options then change nothing.
    const auto* spec = dynamic_cast<const CSpecData*>(model.Dataset());
    switch (option) {
    case ViewOption::ExtrPolFactor:
        if (number <= 0.0)
            return {};
        // Only a positive factor is stored, written with nine significant digits.
        return Store(model, setting::ExtrPolFactor, QString::number(number, 'g', 9)) ? changed : std::vector<int>{};
    case ViewOption::FIntMin:
    case ViewOption::FIntMax: {
        if (!spec)
            return {};
        SpectrumState& state = model.Spectrum();
        // The other limit stays where it is shown, its default while unset.
        const FrequencyRange band = BandRange(state, GridOf(*spec));
        // Setting bandSet pins the band to these limits from now on.
        state.bandSet = true;
        state.bandMin = option == ViewOption::FIntMin ? number : band.min;
        state.bandMax = option == ViewOption::FIntMax ? number : band.max;
        UpdateBandIntegration(model);
        // The hint follows whether integration is on after the update, not which limit was typed.
        return {IntegrationOn(model) ? HINT_SHOW_BAND : HINT_REMOVE_BAND, HINT_DISPLAY_CHANGED};
    }
    case ViewOption::Fmin:
    case ViewOption::Fmax: {
        if (!spec)
            return {};
        // As a zoom drawn in the chart: the chart keeps it and the band
        // follows, so hint 40 shows it.
        const FrequencyRange range = ZoomRange(model.Spectrum(), GridOf(*spec));
        // The edge that was not typed stays at the current zoom range from ZoomRange.
        ApplyGraphicalZoom(model, option == ViewOption::Fmin ? number : range.min,
                           option == ViewOption::Fmax ? number : range.max);
        return {HINT_DISPLAY_CHANGED, HINT_BAND_RANGE};
    }
    case ViewOption::YMinimum:
    case ViewOption::YMaximum: {
        // The other limit stays where the axis shows it.
        const LevelZoom zoom = LevelZoomOf(model);
        const double low = option == ViewOption::YMinimum ? number : zoom.shown.bottom;
        const double high = option == ViewOption::YMaximum ? number : zoom.shown.top;
        // Both limits are rewritten even when only one was typed. Because of the &&, the maximum
        // is not stored when storing the minimum fails.
        const bool stored = Store(model, setting::YMinimum, QString::number(low, 'g', 9))
            && Store(model, setting::YMaximum, QString::number(high, 'g', 9));
        return stored ? std::vector<int>{HINT_DISPLAY_CHANGED, HINT_BAND_RANGE} : std::vector<int>{};
    }
    case ViewOption::MinimumTime:
    case ViewOption::MaximumTime: {
        const TimeWindow window = TimeWindowOf(model);
        HistoryZoom& zoom = model.HistoryZoomRange();
        zoom.set = true;
        // The end that was not typed is taken from the current TimeWindowOf, and the zoom is
        // marked set.
        zoom.min = option == ViewOption::MinimumTime ? number : window.min;
        zoom.max = option == ViewOption::MaximumTime ? number : window.max;
        return {HINT_DISPLAY_CHANGED, HINT_BAND_RANGE};
    }
    case ViewOption::YScaleRef:
        // The typed reference is converted to the dataset unit, and the current range is kept.
        model.SetYScale(DatasetLevel(model, number), model.YScaleRange());
        return changed;
    case ViewOption::ThresholdValue:
        model.Spectrum().thresholdSet = true;
        // The threshold is held in the dataset unit and marked set.
        model.Spectrum().threshold = DatasetLevel(model, number);
        return changed;
    default:
        return {};
    }
}

std::vector<int> PressViewOptionButton(CDisplayModel& model, ViewOption option, const InstrumentState* state,
                                       ViewOptionsRebuild& rebuild)
{
    // Read before any change, so auto scale and reset add the zoom-range hint whenever a spectrum,
    // level or time zoom was active beforehand.
    const bool zoomed = model.Spectrum().zoomSet || LevelZoomOf(model).zoomed || model.HistoryZoomRange().set;
    switch (option) {
    case ViewOption::HighestPeak:
        // The peak buttons change nothing in the model; the hint alone carries the request.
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
        // The spectrum page drops its zoom on the notification; the levels
        // and the history graphs' time axis go back to full here.
        ClearLevelZoom(model);
        model.HistoryZoomRange() = HistoryZoom{};
        rebuild.MarkStale();
        return {HINT_FULL_SPAN, HINT_DISPLAY_CHANGED};
    case ViewOption::YScaleAuto: {
        // The reference comes from the instrument's MeasRange, falling back to the current
        // reference when the parameter or the state is missing. The range is always set to 100.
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
        // A stored dataset of TypeTab keeps its y scale, observation choice and settings, and only
        // the rebuild and the hints follow.
        const bool storedSafety = model.ShowsStored() && model.DatasetType() == TypeTab;
        if (!storedSafety) {
            model.ClearYScale();
            model.SetObservationChoice(0);
            model.ReapplySettings();
        }
        rebuild.MarkStale();
        // Reset always sends HINT_SHOW_BAND along with the reset and change hints.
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
