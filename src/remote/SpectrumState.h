#pragma once

#include "remote/PeakList.h"
#include "remote/SpectrumPeak.h"

#include <QString>
#include <functional>
#include <vector>

namespace zev {

class ServiceTableItem;

// The marker of the spectrum chart; byPeak selects the "Marker Peak:" label.
struct SpectrumMarker {
    bool set = false;
    double frequency = 0.0; // Hz
    double level = 0.0;
    bool byPeak = false;
    // The service band the marker lies in; empty when none is known.
    QString service;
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
    // Equal levels: the lower frequency ranks higher.
    PeakList peaks;

    // Graphical zoom of the chart ("X-Minimum"/"X-Maximum", Hz); unset
    // shows the whole spectrum.
    bool zoomSet = false;
    double zoomMin = 0.0;
    double zoomMax = 0.0;
    // Band of the integration and of the band display ("FInt min"/"FInt
    // max", Hz); unset means the spectrum's span widened by half a step.
    bool bandSet = false;
    double bandMin = 0.0;
    double bandMax = 0.0;
    // Threshold level of the peak table ("Threshold [%s]", dataset unit);
    // unset means the dataset's own threshold.
    bool thresholdSet = false;
    double threshold = 0.0;
    // The band lines and shading are drawn.
    bool bandShown = false;
    // Integrated power of the band: the linear sum over the points inside it
    // and its level in the dataset's unit; invalid without a resolution
    // bandwidth.
    bool integrationValid = false;
    double integrationSum = 0.0;
    double integrationLevel = 0.0;
    // Where the service names of peaks and marker come from: the
    // instrument's selected service table while its state is complete.
    std::function<const ServiceTableItem*()> serviceTable;

    void ResetZoomAndMarker()
    {
        liveZoomSet = false;
        liveZoomMin = liveZoomMax = 0.0;
        marker = SpectrumMarker{};
        zoomSet = false;
        zoomMin = zoomMax = 0.0;
        bandSet = false;
        bandMin = bandMax = 0.0;
    }
};

} // namespace zev
