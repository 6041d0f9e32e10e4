/*
 * Evaluates the spectrum shown by the display model. EvaluateSpectrum rebuilds the peak list,
 * carries the marker into the new data and recomputes the band power. The remaining functions
 * answer the view's questions about ranges, units, levels and peaks. SpectrumGrid maps point i to
 * fmin + i x resolution, and the index range, trace reduction and band integration all work on
 * that grid. Zoom, band lines, marker and integration results live in the model's SpectrumState,
 * which these functions share. MoveMarker and PeakTableRows use the peaks built by the last
 * EvaluateSpectrum.
 */
#include "remote/SpectrumEvaluation.h"

#include "config/ServiceTableItem.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/DisplaySettings.h"
#include "data/SpecData.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"
#include "remote/DisplayModel.h"
#include "remote/PeakList.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zev {
namespace {

// The marker commands choose among at most this many of the highest peaks.
constexpr int kMarkerCandidates = 50;
// The resolution bandwidth filter's noise bandwidth exceeds its nominal
// width by this factor; the band power corrects for it.
constexpr double kNoiseBandwidthFactor = 1.055;

// Typed values give their number directly. Any other value is read from the first space-separated
// word of its text, so "10 kHz" yields 10 without scaling. A null value or unparsable text gives
// the fallback.
double NumberOf(const FieldValue* value, double fallback = 0.0)
{
    if (const auto* real = dynamic_cast<const RealValue*>(value))
        return real->Value();
    if (const auto* frequency = dynamic_cast<const FrequencyValue*>(value))
        return frequency->Value();
    if (const auto* integer = dynamic_cast<const IntegerValue*>(value))
        return integer->Value();
    if (value) {
        bool ok = false;
        const double parsed = value->ToText().section(QLatin1Char(' '), 0, 0).toDouble(&ok);
        if (ok)
            return parsed;
    }
    return fallback;
}

const CSpecData* SpectrumOf(const CDisplayModel& model)
{
    // The TypeSpec check is what the static_cast below relies on.
    if (model.IsEmpty() || model.DatasetType() != TypeSpec)
        return nullptr;
    return static_cast<const CSpecData*>(model.Dataset());
}

QString SettingText(const CDisplayModel& model, int label)
{
    const FieldValue* value = model.Settings().Setting(label);
    return value ? value->ToText() : QString();
}

const ServiceTableItem* ServicesOf(const SpectrumState& state)
{
    // serviceTable is a callable; when it is unset there are no services.
    return state.serviceTable ? state.serviceTable() : nullptr;
}

} // namespace

QString QuantityOfUnit(const QString& unit)
{
    // Units and quantity keys match by position; e.g. "dBuV/m" is at index 6 and gives "E-Field".
    // Matching is exact and case-sensitive, and an unknown unit gives an empty string.
    static const QStringList units = QStringLiteral(
        "dBm,dBV,dBmV,dBuV,dBV/m,dBmV/m,dBuV/m,dBA/m,V/m,A/m,W/m^2,W/cm^2,%,A").split(QLatin1Char(','));
    // Keys that compare units, one for each unit above; the axis shows them translated.
    static const char* const quantities[] = {
        QT_TRANSLATE_NOOP("zev", "Power"), QT_TRANSLATE_NOOP("zev", "Voltage"), QT_TRANSLATE_NOOP("zev", "Voltage"),
        QT_TRANSLATE_NOOP("zev", "Voltage"), QT_TRANSLATE_NOOP("zev", "E-Field"), QT_TRANSLATE_NOOP("zev", "E-Field"),
        QT_TRANSLATE_NOOP("zev", "E-Field"), QT_TRANSLATE_NOOP("zev", "H-Field"), QT_TRANSLATE_NOOP("zev", "E-Field"),
        QT_TRANSLATE_NOOP("zev", "H-Field"), QT_TRANSLATE_NOOP("zev", "Pow. D."), QT_TRANSLATE_NOOP("zev", "Pow. D."),
        QT_TRANSLATE_NOOP("zev", "Exposure"), QT_TRANSLATE_NOOP("zev", "Current")};
    static_assert(std::size(quantities) == 14);
    const qsizetype index = units.indexOf(unit);
    return index < 0 ? QString() : QString::fromLatin1(quantities[index]);
}

namespace {

// Follows the marker into a new spectrum: a peak marker moves to the peak
// within one step of it, otherwise the marker reads the level of the point
// nearest to its frequency.
void FollowMarker(SpectrumState& state, const CSpecData& spec, const SpectrumGrid& grid)
{
    SpectrumMarker& marker = state.marker;
    // An unset marker or an empty spectrum leaves the marker untouched.
    if (!marker.set || grid.count == 0)
        return;
    if (marker.byPeak) {
        SpectrumPeak nearest;
        if (state.peaks.NearestWithin(marker.frequency, grid.resolution, nearest)) {
            marker.frequency = nearest.frequency;
            marker.level = nearest.level;
            marker.service = nearest.service;
            return;
        }
        // With no peak within a step, the marker stops following peaks and reads the nearest point
        // instead.
        marker.byPeak = false;
    }
    // Nearest point index, clamped into the grid. E.g. fmin 100 MHz, resolution 0.5 MHz and a
    // marker at 101.3 MHz give round(2.6) = 3, the point at 101.5 MHz. A non-positive resolution
    // reads point 0.
    double position = grid.resolution > 0.0 ? std::round((marker.frequency - grid.fmin) / grid.resolution) : 0.0;
    position = std::clamp(position, 0.0, double(grid.count - 1));
    // The marker keeps its frequency; only the level and service follow the point.
    marker.level = spec.Values()[std::size_t(position)];
    marker.service = ServiceAt(ServicesOf(state), marker.frequency);
}

// The band power, computed only while it is shown: it converts every point.
void Integrate(CDisplayModel& model, const CSpecData& spec, const SpectrumGrid& grid)
{
    SpectrumState& state = model.Spectrum();
    // When integration is off, the results are zeroed and marked invalid so no stale power is
    // shown.
    if (!IntegrationOn(model)) {
        state.integrationValid = false;
        state.integrationSum = state.integrationLevel = 0.0;
        return;
    }
    // A missing RBW parameter gives 0, which leaves the result invalid.
    const BandIntegration band = IntegrateBand(spec.Values(), grid, spec.UnitKeyword(),
                                               NumberOf(spec.Parameter(label::Rbw)), BandRange(state, grid));
    state.integrationValid = band.valid;
    state.integrationSum = band.linearSum;
    state.integrationLevel = band.level;
}

} // namespace

// Orders the range and intersects it with the span. An empty or single-point intersection falls
// back to the whole span, e.g. a range lying entirely above the spectrum returns the span.
FrequencyRange SpectrumGrid::Clip(FrequencyRange range) const
{
    const FrequencyRange span = Span();
    if (range.min > range.max)
        std::swap(range.min, range.max);
    range.min = std::max(range.min, span.min);
    range.max = std::min(range.max, span.max);
    return range.min < range.max ? range : span;
}

SpectrumGrid GridOf(const CSpecData& spec)
{
    // The point count is the number of values, so the grid and the values always agree here.
    return {NumberOf(spec.Parameter(label::Fmin)), spec.Resolution(), spec.Values().size()};
}

// Gives the first and last points whose frequencies lie within the range, inclusive. An empty grid
// gives an empty IndexRange. A non-positive resolution, a non-finite limit, or a range that holds
// no point gives all points.
IndexRange VisibleIndexRange(const SpectrumGrid& grid, FrequencyRange range)
{
    if (grid.count == 0)
        return {};
    const IndexRange all{0, grid.count - 1};
    if (range.min > range.max)
        std::swap(range.min, range.max);
    if (grid.resolution <= 0.0 || !std::isfinite(range.min) || !std::isfinite(range.max))
        return all;
    const double last = double(grid.count - 1);
    // Ceiling and floor pick the points inside the range. E.g. fmin 0, resolution 10 and range
    // 15..42 give indexes 2..4, at 20, 30 and 40.
    const double lower = std::clamp(std::ceil((range.min - grid.fmin) / grid.resolution), 0.0, last);
    const double upper = std::clamp(std::floor((range.max - grid.fmin) / grid.resolution), 0.0, last);
    IndexRange inside{std::size_t(lower), std::size_t(upper)};
    // The divisions may round across a limit; the comparisons decide.
    while (inside.first > 0 && grid.Frequency(inside.first - 1) >= range.min)
        --inside.first;
    while (inside.first < grid.count && grid.Frequency(inside.first) < range.min)
        ++inside.first;
    while (inside.last + 1 < grid.count && grid.Frequency(inside.last + 1) <= range.max)
        ++inside.last;
    while (inside.last > 0 && grid.Frequency(inside.last) > range.max)
        --inside.last;
    // When no point lies inside the range, the whole grid is returned rather than an empty range.
    if (inside.first >= grid.count || inside.first > inside.last || grid.Frequency(inside.last) > range.max)
        return all;
    return inside;
}

FrequencyRange ZoomRange(const SpectrumState& state, const SpectrumGrid& grid)
{
    if (!state.zoomSet)
        return grid.Span();
    // The stored zoom is ordered but not clipped to the grid.
    return {std::min(state.zoomMin, state.zoomMax), std::max(state.zoomMin, state.zoomMax)};
}

FrequencyRange BandRange(const SpectrumState& state, const SpectrumGrid& grid)
{
    if (!state.bandSet)
        return grid.Span();
    // Band limits are returned as stored, neither ordered nor clipped. HorizontalRange clips them
    // and MoveMarker orders them.
    return {state.bandMin, state.bandMax};
}

BandIntegration IntegrateBand(std::span<const float> levels, const SpectrumGrid& grid, const QString& unit,
                              double rbw, FrequencyRange band)
{
    BandIntegration result;
    const LinearScale scale(unit);
    // Stops at the shorter of the levels and the grid.
    const std::size_t count = std::min(levels.size(), grid.count);
    for (std::size_t i = 0; i < count; ++i) {
        const double frequency = grid.Frequency(i);
        // The limits are open, so points lying exactly on a band line are left out.
        if (band.min < frequency && frequency < band.max)
            result.linearSum += scale.ToLinear(levels[i]);
    }
    if (rbw > 0.0) {
        result.valid = true;
        // Scaling the bin sum by resolution / (rbw x 1.055) gives the power in the band. E.g. a 10
        // kHz resolution and a 30 kHz RBW multiply the sum by about 0.316. Without a positive RBW
        // the sum is kept but the level stays invalid.
        result.level = scale.FromLinear(grid.resolution * result.linearSum / (rbw * kNoiseBandwidthFactor));
    }
    return result;
}

void UpdateBandIntegration(CDisplayModel& model)
{
    SpectrumState& state = model.Spectrum();
    if (const CSpecData* spec = SpectrumOf(model))
        Integrate(model, *spec, GridOf(*spec));
    else
        state.integrationValid = false;
}

FrequencyRange HorizontalRange(const CDisplayModel& model, RangeSource source)
{
    const CSpecData* spec = SpectrumOf(model);
    if (!spec)
        return {};
    const SpectrumState& state = model.Spectrum();
    const SpectrumGrid grid = GridOf(*spec);
    // Band clips the band lines. LiveZoom clips the live zoom when one is set, otherwise it falls
    // back like Visible to the zoom or the whole span. No spectrum gives a default-constructed
    // range.
    switch (source) {
    case RangeSource::Band:
        return grid.Clip(BandRange(state, grid));
    case RangeSource::LiveZoom:
        if (state.liveZoomSet)
            return grid.Clip({state.liveZoomMin, state.liveZoomMax});
        break;
    case RangeSource::Visible:
        break;
    }
    return ZoomRange(state, grid);
}

// Keeps at most two points per screen column: the lowest and the highest, in frequency order, so
// narrow peaks and dips survive. Up to 2 x columns points are returned unreduced.
ReducedTrace ReduceTrace(std::span<const float> levels, const SpectrumGrid& grid, IndexRange range, int columns)
{
    ReducedTrace trace;
    const std::size_t end = std::min(levels.size(), grid.count);
    if (end == 0 || range.first >= end)
        return trace;
    const std::size_t last = std::min(range.last, end - 1);
    if (range.first > last)
        return trace;
    const std::size_t count = last - range.first + 1;
    // A columns value below 1 is treated as 1.
    const std::size_t columnCount = std::size_t(std::max(columns, 1));
    if (count <= 2 * columnCount) {
        trace.frequencies.reserve(qsizetype(count));
        trace.levels.reserve(qsizetype(count));
        for (std::size_t i = range.first; i <= last; ++i) {
            trace.frequencies.append(grid.Frequency(i));
            trace.levels.append(levels[i]);
        }
        return trace;
    }
    trace.frequencies.reserve(qsizetype(2 * columnCount));
    trace.levels.reserve(qsizetype(2 * columnCount));
    for (std::size_t column = 0; column < columnCount; ++column) {
        // Integer division splits the points evenly; e.g. 10 points in 3 columns take 0-2, 3-5 and
        // 6-9.
        const std::size_t from = range.first + column * count / columnCount;
        const std::size_t to = range.first + (column + 1) * count / columnCount; // exclusive
        if (from >= to)
            continue;
        std::size_t low = from;
        std::size_t high = from;
        // Only strictly lower or higher levels replace a choice, so ties keep the first point.
        float lowest = levels[from];
        float highest = lowest;
        for (std::size_t i = from + 1; i < to; ++i) {
            const float level = levels[i];
            if (level < lowest) {
                lowest = level;
                low = i;
            }
            if (level > highest) {
                highest = level;
                high = i;
            }
        }
        // The lower index goes first to keep the trace in frequency order. A flat column yields a
        // single point.
        const std::size_t firstShown = std::min(low, high);
        const std::size_t secondShown = std::max(low, high);
        trace.frequencies.append(grid.Frequency(firstShown));
        trace.levels.append(levels[firstShown]);
        if (secondShown != firstShown) {
            trace.frequencies.append(grid.Frequency(secondShown));
            trace.levels.append(levels[secondShown]);
        }
    }
    return trace;
}

void EvaluateSpectrum(CDisplayModel& model)
{
    SpectrumState& state = model.Spectrum();
    const CSpecData* spec = SpectrumOf(model);
    // Without a spectrum, the peaks and the integration are cleared, but the marker and the zoom
    // keep their state.
    if (!spec) {
        state.peaks.clear();
        state.integrationValid = false;
        return;
    }
    const SpectrumGrid grid = GridOf(*spec);
    // The peaks are rebuilt before FollowMarker, which searches them.
    state.peaks = PeakList(spec->Values(), grid.fmin, grid.resolution, spec->UnitKeyword(), ServicesOf(state));
    FollowMarker(state, *spec, grid);
    Integrate(model, *spec, grid);
    // The band lines show while integration is on or a zoom is set.
    state.bandShown = IntegrationOn(model) || state.zoomSet;
}

std::optional<SpectrumPeak> ChooseMarkerPeak(const std::vector<SpectrumPeak>& candidates, MarkerCommand command,
                                             const SpectrumMarker& marker)
{
    if (candidates.empty())
        return std::nullopt;
    // The first candidate (in their order) with the smallest key among those
    // for which the key is defined.
    const auto best = [&](auto key) -> const SpectrumPeak* {
        const SpectrumPeak* chosen = nullptr;
        double chosenKey = 0.0;
        for (const SpectrumPeak& peak : candidates) {
            const std::optional<double> k = key(peak);
            if (k && (!chosen || *k < chosenKey)) {
                chosen = &peak;
                chosenKey = *k;
            }
        }
        return chosen;
    };
    using Key = std::optional<double>;
    const SpectrumPeak* chosen = nullptr;
    switch (command) {
    case MarkerCommand::HighestPeak:
        // Minimizing the negated level picks the highest peak. Candidates arrive highest first, so
        // a tie keeps the higher-ranked peak.
        chosen = best([](const SpectrumPeak& p) { return Key(-p.level); });
        break;
    case MarkerCommand::NextPeakRight:
        // The nearest peak strictly right of the marker. If there is none, the rightmost candidate
        // is taken, which is the marker's own peak or the nearest one to its left.
        chosen = best([&](const SpectrumPeak& p) {
            return p.frequency > marker.frequency ? Key(p.frequency - marker.frequency) : Key();
        });
        if (!chosen)
            chosen = best([](const SpectrumPeak& p) { return Key(-p.frequency); });
        break;
    case MarkerCommand::NextPeakLeft:
        // Mirrors the right step: the nearest peak strictly to the left, otherwise the leftmost
        // candidate.
        chosen = best([&](const SpectrumPeak& p) {
            return p.frequency < marker.frequency ? Key(marker.frequency - p.frequency) : Key();
        });
        if (!chosen)
            chosen = best([](const SpectrumPeak& p) { return Key(p.frequency); });
        break;
    case MarkerCommand::NextHigherPeak:
        // The smallest level above the marker's, otherwise the highest candidate. The lower step
        // mirrors this and falls back to the lowest candidate.
        chosen = best([&](const SpectrumPeak& p) {
            return p.level > marker.level ? Key(p.level - marker.level) : Key();
        });
        if (!chosen)
            chosen = best([](const SpectrumPeak& p) { return Key(-p.level); });
        break;
    case MarkerCommand::NextLowerPeak:
        chosen = best([&](const SpectrumPeak& p) {
            return p.level < marker.level ? Key(marker.level - p.level) : Key();
        });
        if (!chosen)
            chosen = best([](const SpectrumPeak& p) { return Key(p.level); });
        break;
    }
    if (!chosen)
        return std::nullopt;
    return *chosen;
}

bool MoveMarker(CDisplayModel& model, MarkerCommand command)
{
    const CSpecData* spec = SpectrumOf(model);
    if (!spec)
        return false;
    SpectrumState& state = model.Spectrum();
    const SpectrumGrid grid = GridOf(*spec);
    FrequencyRange range{kWholeSpectrum, kWholeSpectrum};
    // Level steps search between the band lines only for a stored spectrum. Position steps search
    // the zoom when one is set. Otherwise both limits stay -1, which means the whole spectrum.
    const bool byLevel = command == MarkerCommand::NextHigherPeak || command == MarkerCommand::NextLowerPeak;
    if (byLevel) {
        // A stored spectrum is searched between its band lines.
        if (model.ShowsStored())
            range = BandRange(state, grid);
    } else if (state.zoomSet) {
        range = ZoomRange(state, grid);
    }
    // Band limits may be stored reversed; ordering them keeps the inclusive range check
    // meaningful.
    if (range.min > range.max)
        std::swap(range.min, range.max);
    // Only the 50 highest peaks in range are candidates, so a step can pass over lower peaks.
    const std::vector<SpectrumPeak> candidates = TakePeaks(state.peaks, kMarkerCandidates, range.min, range.max);
    const std::optional<SpectrumPeak> peak = ChooseMarkerPeak(candidates, command, state.marker);
    if (!peak)
        return false;
    state.marker.set = true;
    state.marker.frequency = peak->frequency;
    state.marker.level = peak->level;
    // byPeak lets FollowMarker carry the marker to this peak in later spectra.
    state.marker.byPeak = true;
    state.marker.service = peak->service;
    return true;
}

void ApplyGraphicalZoom(CDisplayModel& model, double min, double max)
{
    const CSpecData* spec = SpectrumOf(model);
    if (!spec)
        return;
    if (min > max)
        std::swap(min, max);
    SpectrumState& state = model.Spectrum();
    const double halfStep = spec->Resolution() / 2.0;
    state.zoomSet = true;
    state.zoomMin = min;
    state.zoomMax = max;
    state.bandSet = true;
    // The band lines sit half a step outside the zoom, so IntegrateBand's open limits still
    // include the points on the zoom limits. E.g. a 20 kHz resolution widens each side by 10 kHz.
    state.bandMin = min - halfStep;
    state.bandMax = max + halfStep;
    state.bandShown = true;
    Integrate(model, *spec, GridOf(*spec));
}

void ResetGraphicalZoom(CDisplayModel& model)
{
    SpectrumState& state = model.Spectrum();
    state.zoomSet = false;
    state.zoomMin = state.zoomMax = 0.0;
    // The band lines stay visible only while integration is on; bandSet and its limits are kept.
    state.bandShown = IntegrationOn(model);
}

QString DisplayUnit(const CDisplayModel& model)
{
    if (model.IsEmpty())
        return QString();
    const QString datasetUnit = model.Dataset()->UnitKeyword();
    // Live data is shown in its own unit. A stored dataset uses the chosen Unit only when it
    // measures the same quantity, e.g. dBuV/m may become V/m (both E-Field) but not A/m. The
    // empty-quantity check keeps two unknown units from matching.
    if (!model.ShowsStored())
        return datasetUnit;
    const QString chosen = SettingText(model, setting::Unit);
    const QString quantity = QuantityOfUnit(chosen);
    return !quantity.isEmpty() && quantity == QuantityOfUnit(datasetUnit) ? chosen : datasetUnit;
}

NumberFormat DisplayNumberFormat(const CDisplayModel& model, const InstrumentState* state)
{
    // Stored data uses its saved setting. Live data reads the instrument parameter, and falls back
    // to Normal when there is none.
    if (model.ShowsStored())
        return NumberFormatFromKeyword(SettingText(model, setting::NumberFormat));
    const FieldValue* format = state ? state->Parameter(labels::NumberFormat) : nullptr;
    return format ? NumberFormatFromKeyword(format->ToText()) : NumberFormat::Normal;
}

double DisplayLevel(const CDisplayModel& model, double level)
{
    if (model.IsEmpty())
        return 0.0;
    const DisplaySource source = model.ShowsStored() ? DisplaySource::Stored : DisplaySource::Live;
    // Converts a level from the dataset unit into DisplayUnit. An empty model gives 0.
    return DisplayValue(level, source, model.Dataset()->UnitKeyword(), DisplayUnit(model));
}

double ThresholdLevel(const CDisplayModel& model)
{
    const SpectrumState& state = model.Spectrum();
    // A threshold set in the state overrides the dataset's own parameter.
    if (state.thresholdSet)
        return state.threshold;
    return model.IsEmpty() ? 0.0 : NumberOf(model.Dataset()->Parameter(label::Threshold));
}

bool ThresholdOn(const CDisplayModel& model)
{
    return SettingText(model, setting::Threshold) == QLatin1String("ON");
}

bool IntegrationOn(const CDisplayModel& model)
{
    return SettingText(model, setting::Integration) == QLatin1String("ON");
}

std::vector<SpectrumPeak> PeakTableRows(const CDisplayModel& model)
{
    if (!SpectrumOf(model))
        return {};
    // The Peaks setting gives the count. Unparsable text gives 0, which TakePeaks reads as 50, and
    // values outside 1..50 give no rows.
    std::vector<SpectrumPeak> rows = TakePeaks(model.Spectrum().peaks, SettingText(model, setting::Peaks).toInt());
    if (ThresholdOn(model)) {
        const double threshold = ThresholdLevel(model);
        // The threshold applies after the top count is taken, so fewer rows than the setting can
        // result. Levels equal to the threshold stay.
        std::erase_if(rows, [threshold](const SpectrumPeak& peak) { return peak.level < threshold; });
    }
    return rows;
}

const ServiceTableItem* SelectedServiceTable(const InstrumentState& state)
{
    // There is no table until the state is complete and a positive selection is made. A table of
    // another type also gives null.
    if (!state.StateComplete() || state.serviceTableSelection <= 0)
        return nullptr;
    return dynamic_cast<const ServiceTableItem*>(state.currentServiceTable.get());
}

void UseServiceTableOf(CDisplayModel& model, const InstrumentState& state)
{
    // State is captured by reference, so each call reads the current selection, and the state must
    // outlive the model's use of serviceTable.
    model.Spectrum().serviceTable = [&state] { return SelectedServiceTable(state); };
}

} // namespace zev
