#pragma once

#include "remote/ModeOptionContext.h"
#include "remote/ModeOptionInput.h"

#include <vector>

namespace zev {

// Share of the visible span that "Zoom to Mrk" keeps on each side of the marker.
inline constexpr double kMarkerZoomShare = 0.026;

// The range "Zoom to Mrk" gives: the marker frequency +/- 2.6 per cent of the
// visible span, clipped to that span.
void ZoomAroundMarker(double marker, double visibleLow, double visibleHigh, double& low, double& high);

// One frequency setting of "Exec Zoom": "F_MIN" or "F_MAX" with its value.
struct ZoomStep {
    const char* command = nullptr;
    double hertz = 0.0;
};

// The settings that make the instrument measure [zoomMin, zoomMax] while its
// maximum is `currentMax`: the range clipped to the frequency
// limits (when known), its ends in order, and the two settings sent so that
// the instrument's range stays valid after each one (the new maximum first
// when the new minimum is not below the current maximum), since it refuses a
// minimum at or above its maximum. Empty when nothing of the range lies
// within the limits.
std::vector<ZoomStep> ExecZoomSteps(double zoomMin, double zoomMax, const ValueLimits& limits, double currentMax);

// The live zoom rows of the spectrum mode: they change the display model's
// live zoom range and tell the chart (HINT_LIVE_ZOOM_RANGE); "Exec Zoom"
// makes the instrument measure that range.
class LiveZoom {
public:
    explicit LiveZoom(const ModeOptionContext& context) : m_context(context) {}

    // False when no live zoom range exists yet.
    bool SetMinimum(double hertz);
    bool SetMaximum(double hertz);
    // False without a marker or a visible range.
    bool ZoomToMarker();
    // "F_MIN" and "F_MAX" with the live zoom range as one change (see
    // ExecZoomSteps); false when no range exists, it lies outside the
    // limits, or a sequence may not start.
    bool Execute();

private:
    ModeOptionContext m_context;
};

} // namespace zev
