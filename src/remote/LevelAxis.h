#pragma once

#include <QString>

namespace zev {

class CDisplayModel;

// The vertical axis of the spectrum chart in the display unit.
struct LevelAxis {
    double bottom = 0.0;
    double top = 0.0;
    // "<quantity> [<unit>]", e.g. "E-Field [dBµV/m]".
    QString title;
};

// The spectrum chart's level axis for what the model shows: the top is the
// Y-scale reference (a scale chosen for the display, else the dataset's
// header, converted to the display unit); a logarithmic unit spans the
// Y-scale range in dB below it, a linear unit starts at zero. The axis never
// collapses to a single level.
LevelAxis SpectrumLevelAxis(const CDisplayModel& model);

// The level axis a graph shows: the full axis above, or the part the
// graphical zoom ("Y-Minimum", "Y-Maximum" in the display unit) chose
// within it. Equal limits (as both start) mean no zoom.
struct LevelZoom {
    LevelAxis full;
    LevelAxis shown;
    bool zoomed = false;
};
LevelZoom LevelZoomOf(const CDisplayModel& model);
// Drops the graphical zoom of the levels ("100%").
void ClearLevelZoom(CDisplayModel& model);

} // namespace zev
