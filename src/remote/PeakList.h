#pragma once

#include "remote/SpectrumPeak.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace zev {

class ServiceTableItem;

// The name of the first band of the table with lower <= frequency <= upper;
// empty without a table or a matching band.
QString ServiceAt(const ServiceTableItem* table, double frequency);

// No frequency limit for TakePeaks.
inline constexpr double kWholeSpectrum = -1.0;

// Every local maximum of a spectrum (levels in `unit`, point i at
// fmin + i x resolution): a point counts when the one before is not higher
// and the one after is lower, so a flat top counts at its last point and a
// plateau's leading points do not. The peak is interpolated by a parabola
// through the logarithms of the three linear powers when the curvature is in
// range. Levels stay in `unit`. Of equal levels the lower frequency ranks
// higher. Services from `services` when given.
//
// The maxima are found in one pass and kept in frequency order; only the
// highest ones the display asks for are ordered by level (a spectrum of
// noise has a peak at every third point).
class PeakList {
public:
    PeakList() = default;
    PeakList(std::span<const float> levels, double fmin, double resolution, const QString& unit,
             const ServiceTableItem* services = nullptr);

    std::size_t size() const { return m_found.size(); }
    bool empty() const { return m_found.empty(); }
    void clear();

    // The highest `count` peaks, highest first; when both limits are
    // non-negative only peaks within them (inclusive) count.
    std::vector<SpectrumPeak> Highest(std::size_t count, double lowerLimit = kWholeSpectrum,
                                      double upperLimit = kWholeSpectrum) const;
    // The highest peak; the list must not be empty.
    SpectrumPeak back() const;
    // Every peak, ascending by rank.
    std::vector<SpectrumPeak> Ascending() const;
    // Of the peaks within `distance` of `frequency` the nearest; of two as
    // near the lower ranking. False when there is none.
    bool NearestWithin(double frequency, double distance, SpectrumPeak& peak) const;

private:
    struct Found {
        double level;
        double frequency;
    };
    struct Band {
        double lower;
        double upper;
        QString name;
    };
    static bool RanksAbove(const Found& a, const Found& b)
    {
        return a.level != b.level ? a.level > b.level : a.frequency < b.frequency;
    }
    SpectrumPeak Peak(std::uint32_t index) const;
    // Orders the highest `count` of `indexes` in front, highest first.
    void OrderHighest(std::vector<std::uint32_t>& indexes, std::size_t count) const;

    std::vector<Found> m_found; // in the order of the points
    std::vector<Band> m_bands;
    // The highest peaks of the whole spectrum ordered so far, highest first.
    mutable std::vector<std::uint32_t> m_top;
};

// The same list, ascending by rank (the highest last).
std::vector<SpectrumPeak> BuildPeakList(std::span<const float> levels, double fmin, double resolution,
                                        const QString& unit, const ServiceTableItem* services = nullptr);

// The top `count` peaks, highest first. `count` 1..50; 0 means 50, anything
// else gives none. When both limits are non-negative only peaks within them
// (inclusive) count. `ordered` ascends by rank.
std::vector<SpectrumPeak> TakePeaks(const std::vector<SpectrumPeak>& ordered, int count,
                                    double lowerLimit = kWholeSpectrum, double upperLimit = kWholeSpectrum);
std::vector<SpectrumPeak> TakePeaks(const PeakList& peaks, int count, double lowerLimit = kWholeSpectrum,
                                    double upperLimit = kWholeSpectrum);

} // namespace zev
