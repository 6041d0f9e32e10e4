/*
 * Keeps what the remote view shows and how it is scaled. Live datasets replace the shown one and
 * feed the live history; for spectra they also set the initial zoom and rerun the spectrum
 * evaluation. Stored datasets arrive with their own display settings, whose extended entries
 * RestoreStoredChoices reads into the spectrum state and Y scale, and KeepStoredChoices writes
 * back. The Y scale getters prefer a scale chosen for the display, otherwise read the shown
 * dataset's header, and fall back to fixed defaults.
 */
#include "remote/DisplayModel.h"

#include "config/FieldValue.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/HistoryData.h"
#include "data/SpecData.h"
#include "remote/SpectrumEvaluation.h"

namespace zev {
namespace {

// The scale of a dataset without one (lists of older instruments).
constexpr double kDefaultYScaleRef = 0.0;
// Also used when a chosen or header range is zero or negative, since the span must be positive.
constexpr double kDefaultYScaleRange = 100.0;

// The number a parameter element stands for; choices such as "40" (dB) give
// their leading number.
bool NumericValue(const FieldValue* value, double& number)
{
    // The types are tried in turn; a value of none of them, or nullptr, yields false and leaves
    // `number` untouched.
    if (const auto* real = dynamic_cast<const RealValue*>(value)) {
        number = real->Value();
        return true;
    }
    if (const auto* frequency = dynamic_cast<const FrequencyValue*>(value)) {
        number = frequency->Value();
        return true;
    }
    if (const auto* integer = dynamic_cast<const IntegerValue*>(value)) {
        number = integer->Value();
        return true;
    }
    if (const auto* choice = dynamic_cast<const EnumValue*>(value)) {
        bool ok = false;
        // Only the text up to the first space is parsed: "40 dB" gives 40, while a choice whose
        // first word is not a number gives false.
        const double parsed = choice->ToText().section(QLatin1Char(' '), 0, 0).toDouble(&ok);
        if (ok)
            number = parsed;
        return ok;
    }
    return false;
}

// A number from the shown dataset's header, or the fallback when nothing is
// shown or the header lacks it.
double HeaderNumber(const CDatasetData* shown, int label, double fallback)
{
    // NumericValue writes only on success, so a missing or non-numeric header entry keeps the
    // fallback.
    double value = fallback;
    if (shown)
        NumericValue(shown->Parameter(label), value);
    return value;
}

// The spectrum's span widened by half a frequency step on each side, so the
// first and last points are not drawn on the frame.
void SetSpectrumSpan(SpectrumState& spectrum, const CSpecData& spec)
{
    double fmin = 0.0;
    if (!NumericValue(spec.Parameter(label::Fmin), fmin) || spec.Values().empty())
        return;
    const double step = spec.Resolution();
    // Example: an Fmin of 100, a step of 1 and 11 values give a last point at 110 and a live zoom
    // from 99.5 to 110.5.
    const double last = fmin + double(spec.Values().size() - 1) * step;
    spectrum.liveZoomSet = true;
    spectrum.liveZoomMin = fmin - step / 2.0;
    spectrum.liveZoomMax = last + step / 2.0;
}

} // namespace

CDisplayModel::CDisplayModel() = default;
CDisplayModel::~CDisplayModel() = default;

int CDisplayModel::DatasetType() const
{
    return (m_state != StateNothing && m_dataset) ? m_dataset->TypeMask() : TypeNone;
}

void CDisplayModel::ApplyLiveDataset(std::unique_ptr<CDatasetData> dataset, qint64 msecsSinceEpoch)
{
    // A null dataset is ignored and leaves the shown dataset, the state and the update count as
    // they were.
    if (!dataset)
        return;
    // A stored dataset never shares the live view's settings.
    m_state = StateLive;
    m_dataset = std::move(dataset);
    ++m_liveUpdates;
    const int type = m_dataset->TypeMask();
    if (LiveHistory::KeepsHistory(type))
        m_history.Append(*m_dataset, msecsSinceEpoch);
    switch (type) {
    case TypeSpec:
        // Only the first spectrum after ClearHistory sets the live span; ReapplySettings sets the
        // counter to 1, so a spectrum arriving after it does not set the span again.
        if (m_startCounter == 0) {
            m_spectrum.ResetZoomAndMarker();
            SetSpectrumSpan(m_spectrum, static_cast<const CSpecData&>(*m_dataset));
        }
        // The counter stops at 2, so it marks only the first two updates.
        if (m_startCounter < 2)
            ++m_startCounter;
        EvaluateSpectrum(*this);
        break;
    case TypeVal:
    case TypeUtab:
        // The history graphs follow the entries appended above.
        if (m_startCounter < 2)
            ++m_startCounter;
        break;
    default:
        break;
    }
}

void CDisplayModel::SetStoredDataset(std::unique_ptr<CDatasetData> dataset, const CDisplaySettings& settings)
{
    if (!dataset) {
        // A null stored dataset clears the display, live history included.
        Clear();
        return;
    }
    m_state = StateStored;
    m_dataset = std::move(dataset);
    m_storedSettings = settings;
    m_historyZoom = HistoryZoom{};
    // A stored time or UMTS dataset brings its history: the history graphs
    // draw it, and live updates that follow append to it.
    if (LiveHistory::KeepsHistory(m_dataset->TypeMask())) {
        // Only a dataset that carries history content replaces the live history; otherwise the
        // existing entries remain.
        if (const auto* content = dynamic_cast<const CHistoryData*>(m_dataset.get()))
            m_history.Replace(content->History());
    }
    m_spectrum.ResetZoomAndMarker();
    m_spectrum.peaks.clear();
    // The chosen scale is cleared first, so a stored dataset without a saved scale uses its
    // header's scale.
    ClearYScale();
    RestoreStoredChoices();
    if (m_dataset->TypeMask() == TypeSpec)
        EvaluateSpectrum(*this);
}

void CDisplayModel::RestoreStoredChoices()
{
    const CDisplaySettings& settings = m_storedSettings;
    const auto pair = [&settings](int first, int second, bool& set, double& low, double& high) {
        const std::optional<double> a = settings.Extended(first);
        const std::optional<double> b = settings.Extended(second);
        // Both ends must be saved; one end alone counts as unset, and both values become 0.
        set = a && b;
        low = set ? *a : 0.0;
        high = set ? *b : 0.0;
    };
    pair(setting::XMinimum, setting::XMaximum, m_spectrum.zoomSet, m_spectrum.zoomMin, m_spectrum.zoomMax);
    pair(setting::FIntMin, setting::FIntMax, m_spectrum.bandSet, m_spectrum.bandMin, m_spectrum.bandMax);
    const std::optional<double> threshold = settings.Extended(setting::ThresholdLevel);
    m_spectrum.thresholdSet = threshold.has_value();
    m_spectrum.threshold = threshold.value_or(0.0);
    const std::optional<double> ref = settings.Extended(setting::YScaleRef);
    const std::optional<double> range = settings.Extended(setting::YScaleRange);
    // A saved scale with a range of zero or less is not applied, so the scale stays cleared.
    if (ref && range && *range > 0.0)
        SetYScale(*ref, *range);
    // The saved value is truncated to whole minutes, so 2.7 becomes 2; a missing value gives 0.
    m_observationChoice = int(settings.Extended(setting::ObservationLength).value_or(0.0));
}

void CDisplayModel::KeepStoredChoices()
{
    if (m_state != StateStored)
        return;
    CDisplaySettings& settings = m_storedSettings;
    const auto keep = [&settings](int label, bool set, double value) {
        if (set)
            settings.SetExtended(label, value);
        else
            settings.ClearExtended(label);
    };
    keep(setting::XMinimum, m_spectrum.zoomSet, m_spectrum.zoomMin);
    keep(setting::XMaximum, m_spectrum.zoomSet, m_spectrum.zoomMax);
    keep(setting::FIntMin, m_spectrum.bandSet, m_spectrum.bandMin);
    keep(setting::FIntMax, m_spectrum.bandSet, m_spectrum.bandMax);
    keep(setting::ThresholdLevel, m_spectrum.thresholdSet, m_spectrum.threshold);
    keep(setting::YScaleRef, m_yScaleChosen, m_yScaleRef);
    keep(setting::YScaleRange, m_yScaleChosen, m_yScaleRange);
    // An observation choice of 0 means none, so it is removed from the settings instead of being
    // saved.
    keep(setting::ObservationLength, m_observationChoice > 0, m_observationChoice);
}

void CDisplayModel::Clear()
{
    m_state = StateNothing;
    m_dataset.reset();
    m_spectrum.ResetZoomAndMarker();
    m_spectrum.peaks.clear();
    ClearHistory();
}

void CDisplayModel::ClearHistory()
{
    m_history.Clear();
    m_historyZoom = HistoryZoom{};
    m_startCounter = 0;
}

void CDisplayModel::ReapplySettings()
{
    // For stored data nothing changes here, so its restored choices survive a mode change.
    if (m_state == StateLive || m_state == StateNothing) {
        ClearYScale();
        m_spectrum.ResetZoomAndMarker();
        m_startCounter = 1;
    }
    // A stored dataset keeps its own scale from its header.
}

double CDisplayModel::YScaleRef() const
{
    if (m_yScaleChosen)
        return m_yScaleRef;
    return HeaderNumber(IsEmpty() ? nullptr : Dataset(), label::YScaleRef, kDefaultYScaleRef);
}

double CDisplayModel::YScaleRange() const
{
    const double value = m_yScaleChosen
        ? m_yScaleRange
        : HeaderNumber(IsEmpty() ? nullptr : Dataset(), label::YScaleRange, kDefaultYScaleRange);
    // Example: a header range of 0, or a chosen range of -10, gives 100.
    return value > 0.0 ? value : kDefaultYScaleRange;
}

void CDisplayModel::SetYScale(double reference, double range)
{
    m_yScaleChosen = true;
    m_yScaleRef = reference;
    m_yScaleRange = range;
}

void CDisplayModel::ClearYScale()
{
    m_yScaleChosen = false;
    m_yScaleRef = 0.0;
    m_yScaleRange = 0.0;
}

} // namespace zev
