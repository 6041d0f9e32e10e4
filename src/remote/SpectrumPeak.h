#pragma once

#include <QString>

namespace zev {

// One local maximum of the displayed spectrum, level in the display unit.
struct SpectrumPeak {
    double frequency = 0.0; // Hz
    double level = 0.0;
    QString service;
};

} // namespace zev
