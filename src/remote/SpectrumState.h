#pragma once

#include <QString>
#include <vector>

namespace zev {

// One local maximum of the displayed spectrum, level in the display unit.
struct SpectrumPeak {
    double frequency = 0.0; // Hz
    double level = 0.0;
    QString service;
};

// The marker of the spectrum chart; byPeak selects the "Marker Peak:" label.
struct SpectrumMarker {
    bool set = false;
    double frequency = 0.0; // Hz
    double level = 0.0;
    bool byPeak = false;
};

// What the spectrum pages show beside the dataset itself. Owned by the
// display model, filled by the spectrum evaluation, moved by the marker and
// zoom commands.
struct SpectrumState {
    // Frequency range of the live zoom (Hz); set on the first live spectrum
    // after the history was cleared, changed by the mode options.
    bool liveZoomSet = false;
    double liveZoomMin = 0.0;
    double liveZoomMax = 0.0;
    SpectrumMarker marker;
    // Ascending level; equal levels: the lower frequency ranks higher.
    std::vector<SpectrumPeak> peaks;

    void ResetZoomAndMarker()
    {
        liveZoomSet = false;
        liveZoomMin = liveZoomMax = 0.0;
        marker = SpectrumMarker{};
    }
};

} // namespace zev
