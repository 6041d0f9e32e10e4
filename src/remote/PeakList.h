#pragma once

#include "remote/SpectrumState.h"

#include <span>
#include <vector>

namespace zev {

class ServiceTableItem;

// The name of the first band of the table with lower <= frequency <= upper;
// empty without a table or a matching band.
QString ServiceAt(const ServiceTableItem* table, double frequency);

// Every local maximum of a spectrum (levels in `unit`, point i at
// fmin + i x resolution): a point counts when the one before is not higher
// and the one after is lower, so a flat top counts at its last point and a
// plateau's leading points do not. The peak is interpolated by a parabola
// through the logarithms of the three linear powers when the curvature is in
// range. Levels stay in `unit`. Ordered by ascending level; of equal levels
// the lower frequency ranks higher (comes later). Services from `services`
// when given.
std::vector<SpectrumPeak> BuildPeakList(std::span<const float> levels, double fmin, double resolution,
                                        const QString& unit, const ServiceTableItem* services = nullptr);

// No frequency limit for TakePeaks.
inline constexpr double kWholeSpectrum = -1.0;

// The top `count` peaks of an ordered list, highest first. `count` 1..50;
// 0 means 50, anything else gives none. When both limits are non-negative
// only peaks within them (inclusive) count.
std::vector<SpectrumPeak> TakePeaks(const std::vector<SpectrumPeak>& ordered, int count,
                                    double lowerLimit = kWholeSpectrum, double upperLimit = kWholeSpectrum);

} // namespace zev
