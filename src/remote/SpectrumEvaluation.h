#pragma once

#include "core/Hints.h"
#include "remote/SpectrumState.h"
#include "remote/ValueFormat.h"

#include <QList>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace zev {

class CDisplayModel;
class CSpecData;
class InstrumentState;
class ServiceTableItem;

// Rebuilds what the spectrum pages show beside the trace from the model's
// SPEC dataset: the peak list, the marker's level at its frequency and the
// band integration. Does nothing (but empty the peak list) for other data.
void EvaluateSpectrum(CDisplayModel& model);

// The marker commands of the view options, numbered as their notifications.
enum class MarkerCommand : int {
    HighestPeak = HINT_MARKER_HIGHEST_PEAK,
    NextPeakRight = HINT_MARKER_NEXT_PEAK_RIGHT,
    NextPeakLeft = HINT_MARKER_NEXT_PEAK_LEFT,
    NextHigherPeak = HINT_MARKER_NEXT_HIGHER_PEAK,
    NextLowerPeak = HINT_MARKER_NEXT_LOWER_PEAK,
};

// Moves the model's marker to the peak the command chooses among the top 50
// candidates; false (marker unchanged) when there is none.
bool MoveMarker(CDisplayModel& model, MarkerCommand command);

// The choice of a marker command among candidates ordered highest first.
std::optional<SpectrumPeak> ChooseMarkerPeak(const std::vector<SpectrumPeak>& candidates, MarkerCommand command,
                                             const SpectrumMarker& marker);

// A frequency interval in Hz.
struct FrequencyRange {
    double min = 0.0;
    double max = 0.0;
};

// Where the points of a spectrum lie: point i at fmin + i x resolution.
struct SpectrumGrid {
    double fmin = 0.0;
    double resolution = 0.0;
    std::size_t count = 0;

    double Frequency(std::size_t i) const { return fmin + double(i) * resolution; }
    double Last() const { return count ? Frequency(count - 1) : fmin; }
    // First to last point widened by half a step on each side.
    FrequencyRange Span() const { return {fmin - resolution / 2.0, Last() + resolution / 2.0}; }
    // `range` limited to Span().
    FrequencyRange Clip(FrequencyRange range) const;
};
SpectrumGrid GridOf(const CSpecData& spec);

// First and last index (inclusive) of the points inside the range (limits
// swapped when reversed); every point when the range holds none.
struct IndexRange {
    std::size_t first = 0;
    std::size_t last = 0;
};
IndexRange VisibleIndexRange(const SpectrumGrid& grid, FrequencyRange range);

// The visible frequency range of the chart: the graphical zoom, else the
// whole spectrum.
FrequencyRange ZoomRange(const SpectrumState& state, const SpectrumGrid& grid);
// The band limits, "FInt min"/"FInt max" or their defaults.
FrequencyRange BandRange(const SpectrumState& state, const SpectrumGrid& grid);

// Band power: the linear powers of the points strictly between the limits
// (and within the spectrum) summed, scaled by resolution / (RBW x 1.055) to
// the power in the band and written in `unit`. Invalid without an RBW.
struct BandIntegration {
    bool valid = false;
    double linearSum = 0.0;
    double level = 0.0;
};
BandIntegration IntegrateBand(std::span<const float> levels, const SpectrumGrid& grid, const QString& unit,
                              double rbw, FrequencyRange band);

// Recomputes the band power after the band limits changed.
void UpdateBandIntegration(CDisplayModel& model);

// Where the chart's horizontal range comes from: the visible points (the
// graphical zoom or the whole spectrum), the band limits, or the live zoom
// range (the visible points while it is unset). Band and live zoom are
// clipped to the spectrum's span.
enum class RangeSource { Visible, Band, LiveZoom };
FrequencyRange HorizontalRange(const CDisplayModel& model, RangeSource source);

// A trace for a chart `columns` pixels wide: the points of `range` with at
// most two per column (the lowest and the highest, in their order), so the
// drawing cost does not grow with the point count. Levels in the dataset's
// unit; frequencies in Hz.
struct ReducedTrace {
    QList<double> frequencies;
    QList<double> levels;
};
ReducedTrace ReduceTrace(std::span<const float> levels, const SpectrumGrid& grid, IndexRange range, int columns);

// The end of a graphical zoom over [min, max]: the chart keeps the zoom and
// the band limits become the zoomed range widened by half a step per side.
void ApplyGraphicalZoom(CDisplayModel& model, double min, double max);
// "100%": the chart's own zoom is dropped.
void ResetGraphicalZoom(CDisplayModel& model);

// How values are shown for the model: its display unit (a stored dataset's
// "Unit" setting when it names the same quantity as the dataset's unit, the
// dataset's unit otherwise) and its number format (the instrument's for live
// data, the stored setting for a stored dataset).
QString DisplayUnit(const CDisplayModel& model);
NumberFormat DisplayNumberFormat(const CDisplayModel& model, const InstrumentState* state);
// The quantity a unit keyword measures ("Power", "Voltage", "E-Field",
// "H-Field", "Pow. D.", "Exposure", "Current"); units of one quantity
// convert into each other. Empty for an unknown unit.
QString QuantityOfUnit(const QString& unitKeyword);
// A level of the dataset converted for display (see DisplayValue).
double DisplayLevel(const CDisplayModel& model, double level);

// The threshold level of the peak table in the dataset's unit and whether
// the "Threshold" switch is on.
double ThresholdLevel(const CDisplayModel& model);
bool ThresholdOn(const CDisplayModel& model);
bool IntegrationOn(const CDisplayModel& model);

// The peak table's rows: the top "Peaks" peaks of the whole spectrum, highest
// first, without those below the threshold while it is on.
std::vector<SpectrumPeak> PeakTableRows(const CDisplayModel& model);

// The service table whose bands name peaks: the instrument's selected one
// while its state is complete, else none.
const ServiceTableItem* SelectedServiceTable(const InstrumentState& state);
// Lets the model's evaluation name services from the instrument's table.
void UseServiceTableOf(CDisplayModel& model, const InstrumentState& state);

} // namespace zev
