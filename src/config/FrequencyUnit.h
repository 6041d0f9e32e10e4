#pragma once

#include <QString>

namespace zev {

// The unit selector of the dialogs that edit a frequency.
enum class FrequencyUnit { kHz, MHz, GHz };

double FrequencyUnitMultiplier(FrequencyUnit unit);
// kHz below 1 MHz, MHz below 1 GHz, GHz otherwise.
FrequencyUnit FrequencyUnitFor(double hertz);
// Parses a typed number as a frequency and applies the unit's multiplier.
bool ParseFrequencyInput(const QString& text, FrequencyUnit unit, double& hertz);

// The Lower/Upper Frequency text of cables and antennas: "%.6f GHz",
// "%.3f MHz" or "%.0f kHz" with trailing zeros removed; empty below 1 kHz.
QString FrequencyRangeText(double hertz);

} // namespace zev
