/*
 * Implements the live zoom of the spectrum chart: the range "Zoom to Mrk" gives, the order of the
 * "Exec Zoom" frequency settings, and the LiveZoom buttons. SetMinimum, SetMaximum and
 * ZoomToMarker edit the live zoom range held in the spectrum state and broadcast
 * HINT_LIVE_ZOOM_RANGE. Execute turns that range into F_MIN and F_MAX texts and starts them as one
 * parameter change. Within this file only ZoomToMarker sets liveZoomSet, which the other three
 * methods require.
 */
#include "remote/LiveZoom.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "config/FieldValue.h"
#include "link/CommandNames.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"
#include "remote/ModeOptionInput.h"
#include "remote/ParameterChange.h"
#include "remote/SpectrumState.h"

#include <algorithm>

namespace zev {
namespace {

double HertzOf(const FieldValue& value)
{
    // A value that is not a frequency counts as 0 Hz.
    const auto* frequency = dynamic_cast<const FrequencyValue*>(&value);
    return frequency ? frequency->Value() : 0.0;
}

} // namespace

void ZoomAroundMarker(double marker, double visibleLow, double visibleHigh, double& low, double& high)
{
    // Example: visible 1 GHz to 2 GHz gives a margin of 26 MHz, so a marker at 1.5 GHz yields
    // 1.474 to 1.526 GHz. A marker at 1.01 GHz yields a low end of 0.984 GHz, which is clipped to
    // 1 GHz.
    const double margin = (visibleHigh - visibleLow) * kMarkerZoomShare;
    low = std::max(marker - margin, visibleLow);
    high = std::min(marker + margin, visibleHigh);
}

std::vector<ZoomStep> ExecZoomSteps(double zoomMin, double zoomMax, const ValueLimits& limits, double currentMax)
{
    double low = std::min(zoomMin, zoomMax);
    double high = std::max(zoomMin, zoomMax);
    if (limits.known) {
        low = std::clamp(low, limits.low, limits.high);
        high = std::clamp(high, limits.low, limits.high);
    }
    // This also catches a range wholly outside the limits. Example: with limits of 9 kHz to 3 GHz,
    // a zoom of 4 to 5 GHz clamps to 3 GHz at both ends and gives no steps.
    if (!(low < high))
        return {};
    // Example: the current maximum is 1 GHz and the zoom is 2 to 2.5 GHz. Sending F_MIN 2 GHz
    // first would put the minimum above the maximum, so F_MAX 2.5 GHz goes first.
    if (low >= currentMax)
        return {{cmd::F_MAX, high}, {cmd::F_MIN, low}};
    return {{cmd::F_MIN, low}, {cmd::F_MAX, high}};
}

bool LiveZoom::SetMinimum(double hertz)
{
    // The spectrum callback may be empty, so it is checked before the call.
    SpectrumState* spectrum = m_context.spectrum ? m_context.spectrum() : nullptr;
    if (spectrum == nullptr || !spectrum->liveZoomSet)
        return false;
    spectrum->liveZoomMin = hertz;
    m_context.notifier.Broadcast(HINT_LIVE_ZOOM_RANGE);
    return true;
}

bool LiveZoom::SetMaximum(double hertz)
{
    SpectrumState* spectrum = m_context.spectrum ? m_context.spectrum() : nullptr;
    if (spectrum == nullptr || !spectrum->liveZoomSet)
        return false;
    spectrum->liveZoomMax = hertz;
    m_context.notifier.Broadcast(HINT_LIVE_ZOOM_RANGE);
    return true;
}

bool LiveZoom::ZoomToMarker()
{
    SpectrumState* spectrum = m_context.spectrum ? m_context.spectrum() : nullptr;
    double visibleLow = 0.0;
    double visibleHigh = 0.0;
    if (spectrum == nullptr || !spectrum->marker.set || !m_context.visibleRange
        || !m_context.visibleRange(visibleLow, visibleHigh)) {
        return false;
    }
    // Writes the result straight into the spectrum state's live zoom ends.
    ZoomAroundMarker(spectrum->marker.frequency, visibleLow, visibleHigh, spectrum->liveZoomMin,
                     spectrum->liveZoomMax);
    spectrum->liveZoomSet = true;
    m_context.notifier.Broadcast(HINT_LIVE_ZOOM_RANGE);
    return true;
}

bool LiveZoom::Execute()
{
    SpectrumState* spectrum = m_context.spectrum ? m_context.spectrum() : nullptr;
    const FieldValue* fmin = m_context.state.Parameter(labels::Fmin);
    const FieldValue* fmax = m_context.state.Parameter(labels::Fmax);
    if (spectrum == nullptr || !spectrum->liveZoomSet || fmin == nullptr || fmax == nullptr)
        return false;
    ValueLimits limits;
    // The zoom is clipped only when both frequency limits are present; otherwise it goes
    // unclamped.
    if (const LimitSlot* limit = m_context.state.Limit(labels::FrequencyLimits); limit && limit->low && limit->high) {
        limits.known = true;
        limits.low = HertzOf(*limit->low);
        limits.high = HertzOf(*limit->high);
    }
    const std::vector<ZoomStep> steps =
        ExecZoomSteps(spectrum->liveZoomMin, spectrum->liveZoomMax, limits, HertzOf(*fmax));
    if (steps.empty())
        return false;
    std::vector<ParameterChange::Command> commands;
    for (const ZoomStep& step : steps)
        commands.push_back({step.command, ParameterText(step.command == cmd::F_MIN ? *fmin : *fmax, step.hertz)});
    // The result is whether the change sequence could start.
    return ParameterChange::Start(m_context, std::move(commands));
}

} // namespace zev
