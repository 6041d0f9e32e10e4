#include "remote/LiveZoom.h"

#include "app/core/Notifier.h"
#include "link/CommandNames.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"
#include "remote/ModeOptionInput.h"
#include "remote/ParameterChange.h"
#include "remote/SpectrumState.h"

#include <algorithm>

namespace zev {

void ZoomAroundMarker(double marker, double visibleLow, double visibleHigh, double& low, double& high)
{
    const double margin = (visibleHigh - visibleLow) * kMarkerZoomShare;
    low = std::max(marker - margin, visibleLow);
    high = std::min(marker + margin, visibleHigh);
}

bool LiveZoom::SetMinimum(double hertz)
{
    SpectrumState* spectrum = m_context.spectrum ? m_context.spectrum() : nullptr;
    if (spectrum == nullptr || !spectrum->liveZoomSet)
        return false;
    spectrum->liveZoomMin = hertz;
    m_context.notifier.Broadcast(kLiveZoomHint);
    return true;
}

bool LiveZoom::SetMaximum(double hertz)
{
    SpectrumState* spectrum = m_context.spectrum ? m_context.spectrum() : nullptr;
    if (spectrum == nullptr || !spectrum->liveZoomSet)
        return false;
    spectrum->liveZoomMax = hertz;
    m_context.notifier.Broadcast(kLiveZoomHint);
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
    ZoomAroundMarker(spectrum->marker.frequency, visibleLow, visibleHigh, spectrum->liveZoomMin,
                     spectrum->liveZoomMax);
    spectrum->liveZoomSet = true;
    m_context.notifier.Broadcast(kLiveZoomHint);
    return true;
}

bool LiveZoom::Execute()
{
    SpectrumState* spectrum = m_context.spectrum ? m_context.spectrum() : nullptr;
    const FieldValue* fmin = m_context.state.Parameter(labels::Fmin);
    const FieldValue* fmax = m_context.state.Parameter(labels::Fmax);
    if (spectrum == nullptr || !spectrum->liveZoomSet || fmin == nullptr || fmax == nullptr)
        return false;
    return ParameterChange::Start(m_context, {{cmd::F_MIN, ParameterText(*fmin, spectrum->liveZoomMin)},
                                              {cmd::F_MAX, ParameterText(*fmax, spectrum->liveZoomMax)}});
}

} // namespace zev
