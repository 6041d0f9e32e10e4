#pragma once

#include "remote/ModeOptionContext.h"

namespace zev {

// The notification that sets the spectrum chart's range to the live zoom.
inline constexpr int kLiveZoomHint = 41;

// Share of the visible span that "Zoom to Mrk" keeps on each side of the marker.
inline constexpr double kMarkerZoomShare = 0.026;

// The range "Zoom to Mrk" gives: the marker frequency +/- 2.6 per cent of the
// visible span, clipped to that span.
void ZoomAroundMarker(double marker, double visibleLow, double visibleHigh, double& low, double& high);

// The live zoom rows of the spectrum mode: they change the display model's
// live zoom range and tell the chart (hint 41); "Exec Zoom" makes the
// instrument measure that range.
class LiveZoom {
public:
    explicit LiveZoom(const ModeOptionContext& context) : m_context(context) {}

    // False when no live zoom range exists yet.
    bool SetMinimum(double hertz);
    bool SetMaximum(double hertz);
    // False without a marker or a visible range.
    bool ZoomToMarker();
    // "F_MIN" and "F_MAX" with the live zoom range as one change; false when
    // no range exists or a sequence may not start.
    bool Execute();

private:
    ModeOptionContext m_context;
};

} // namespace zev
