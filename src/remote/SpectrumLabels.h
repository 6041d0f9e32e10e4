#pragma once

#include "remote/ValueFormat.h"

#include <QString>

namespace zev {

class CDisplayModel;

// A caption and its value beside the spectrum chart.
struct SpectrumLabel {
    QString caption;
    QString value;
};

// The labels beside the spectrum chart for what the model shows: the marker
// ("Frequency:", "Marker Value:" or "Marker Peak:", "Service:" shown only
// when the marker lies in a named band), and the band ("FInt min:", "FInt
// max:", "Int. Value:" with integration on, else "Zmin:" and "Zmax:" and an
// empty row). Empty rows when the model holds no spectrum.
struct SpectrumLabels {
    SpectrumLabel frequency;
    SpectrumLabel marker;
    SpectrumLabel service;
    bool serviceShown = false;
    SpectrumLabel bandMin;
    SpectrumLabel bandMax;
    SpectrumLabel integration;
};
SpectrumLabels SpectrumLabelsOf(const CDisplayModel& model, NumberFormat format);

} // namespace zev
