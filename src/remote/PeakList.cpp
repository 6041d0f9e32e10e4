/*
 * Finds the local maxima of a spectrum's level trace and refines each one with a parabola through
 * its two neighbours on a log-linear scale. Each peak is tagged with the service band that
 * contains its frequency. The constructor fills the found peaks and a copy of the bands. Highest
 * ranks peaks with RanksAbove, either inside frequency limits or from the cached ordering m_top.
 * BuildPeakList and TakePeaks wrap it as an ascending list, or as at most 50 of the highest peaks.
 */
#include "remote/PeakList.h"

#include "config/ServiceTableItem.h"
#include "remote/ValueFormat.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zev {
namespace {

// A flatter or an upward parabola (D >= 0) or a very sharp one (D <= -ln 4)
// gives no usable vertex; the point itself is taken then.
constexpr double kSharpestCurvature = -1.3863;

} // namespace

QString ServiceAt(const ServiceTableItem* table, double frequency)
{
    // A null table or no matching band gives empty text. Otherwise the first entry whose closed
    // range holds the frequency wins.
    if (!table)
        return QString();
    for (const ServiceEntry& entry : table->Entries().Entries()) {
        if (entry.lowerFrequency.Value() <= frequency && frequency <= entry.upperFrequency.Value())
            return entry.serviceName.Text();
    }
    return QString();
}

PeakList::PeakList(std::span<const float> levels, double fmin, double resolution, const QString& unit,
                   const ServiceTableItem* services)
{
    const std::size_t n = levels.size();
    // With fewer than 3 levels there is no interior point, so no peaks are found and no bands are
    // copied either.
    if (n < 3)
        return;
    const LinearScale scale(unit);

    // Maxima of the linear powers, found on numbers ordered alike so that
    // only the peaks (about a third of the points in noise) are converted.
    m_found.reserve(n / 3 + 1);
    // before, here and after form a window of three that slides one step per pass. The first and
    // last points can therefore never be peaks.
    double before = scale.OrderKey(levels[0]);
    double here = scale.OrderKey(levels[1]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double after = scale.OrderKey(levels[i + 1]);
        // On a flat top only the last point counts. For example, levels 1, 5, 5, 2 give one peak,
        // at index 2.
        if (before <= here && here > after) {
            const double y0 = scale.LogLinear(levels[i - 1]);
            const double y1 = scale.LogLinear(levels[i]);
            const double y2 = scale.LogLinear(levels[i + 1]);
            // b is the slope and d the curvature of y1 + b·t + d·t² through t = -1, 0, 1, so the
            // vertex lies at t = -b/(2d). For example, y0 = 0, y1 = 1, y2 = 0.5 gives b = 0.25, d
            // = -0.75, offset ≈ 0.167 and y ≈ 1.021.
            const double b = (y2 - y0) / 2.0;
            const double d = (y0 + y2) / 2.0 - y1;
            double offset = 0.0;
            double y = y1;
            if (kSharpestCurvature < d && d < 0.0) {
                offset = -b / (2.0 * d);
                y = y1 + d * offset * offset + b * offset;
            }
            // The refined level is converted back to the unit. The frequency is moved by the
            // offset in bins, e.g. fmin + (i + 0.167)·resolution.
            m_found.push_back({scale.FromLogLinear(y), fmin + (double(i) + offset) * resolution});
        }
        before = here;
        here = after;
    }
    if (services) {
        // The bands are copied so that Peak can name a service without the table.
        for (const ServiceEntry& entry : services->Entries().Entries())
            m_bands.push_back({entry.lowerFrequency.Value(), entry.upperFrequency.Value(), entry.serviceName.Text()});
    }
}

void PeakList::clear()
{
    m_found.clear();
    m_bands.clear();
    m_top.clear();
}

SpectrumPeak PeakList::Peak(std::uint32_t index) const
{
    // The index is not checked and must be below the number of found peaks. The first band
    // containing the frequency names the service.
    const Found& found = m_found[index];
    SpectrumPeak peak{found.frequency, found.level, QString()};
    for (const Band& band : m_bands) {
        if (band.lower <= found.frequency && found.frequency <= band.upper) {
            peak.service = band.name;
            break;
        }
    }
    return peak;
}

void PeakList::OrderHighest(std::vector<std::uint32_t>& indexes, std::size_t count) const
{
    count = std::min(count, indexes.size());
    const auto above = [this](std::uint32_t a, std::uint32_t b) { return RanksAbove(m_found[a], m_found[b]); };
    // nth_element moves the count highest peaks to the front, and only those are then sorted. The
    // rest are dropped by the resize.
    if (count < indexes.size())
        std::nth_element(indexes.begin(), indexes.begin() + std::ptrdiff_t(count), indexes.end(), above);
    std::sort(indexes.begin(), indexes.begin() + std::ptrdiff_t(count), above);
    indexes.resize(count);
}

std::vector<SpectrumPeak> PeakList::Highest(std::size_t count, double lowerLimit, double upperLimit) const
{
    std::vector<std::uint32_t> chosen;
    // Only when both limits are non-negative is the selection filtered by frequency; a negative
    // limit means the whole spectrum.
    if (lowerLimit >= 0.0 && upperLimit >= 0.0) {
        for (std::size_t i = 0; i < m_found.size(); ++i) {
            if (lowerLimit <= m_found[i].frequency && m_found[i].frequency <= upperLimit)
                chosen.push_back(std::uint32_t(i));
        }
        OrderHighest(chosen, count);
    } else {
        const std::size_t wanted = std::min(count, m_found.size());
        // The cached ordering is rebuilt only when more peaks are asked for than it holds. Its
        // sorted prefix serves smaller requests: after Highest(5), Highest(3) reuses the first
        // three.
        if (m_top.size() < wanted) {
            m_top.resize(m_found.size());
            std::iota(m_top.begin(), m_top.end(), std::uint32_t(0));
            OrderHighest(m_top, wanted);
        }
        chosen.assign(m_top.begin(), m_top.begin() + std::ptrdiff_t(wanted));
    }
    std::vector<SpectrumPeak> peaks;
    peaks.reserve(chosen.size());
    for (std::uint32_t index : chosen)
        peaks.push_back(Peak(index));
    return peaks;
}

SpectrumPeak PeakList::back() const
{
    // This needs at least one found peak, since Highest returns an empty list when there are none.
    return Highest(1).front();
}

std::vector<SpectrumPeak> PeakList::Ascending() const
{
    // All peaks come in ranking order and are then reversed, so the highest comes last.
    std::vector<SpectrumPeak> peaks = Highest(m_found.size());
    std::reverse(peaks.begin(), peaks.end());
    return peaks;
}

bool PeakList::NearestWithin(double frequency, double distance, SpectrumPeak& peak) const
{
    const Found* nearest = nullptr;
    double nearestDistance = 0.0;
    for (const Found& found : m_found) {
        const double here = std::fabs(found.frequency - frequency);
        // The distance limit is inclusive. When nothing lies within it, the result is false and
        // peak is left untouched.
        if (here > distance)
            continue;
        if (!nearest || here < nearestDistance || (here == nearestDistance && RanksAbove(*nearest, found))) {
            nearest = &found;
            nearestDistance = here;
        }
    }
    if (!nearest)
        return false;
    // The peak's index is its pointer's distance from the start of m_found.
    peak = Peak(std::uint32_t(nearest - m_found.data()));
    return true;
}

std::vector<SpectrumPeak> BuildPeakList(std::span<const float> levels, double fmin, double resolution,
                                        const QString& unit, const ServiceTableItem* services)
{
    return PeakList(levels, fmin, resolution, unit, services).Ascending();
}

std::vector<SpectrumPeak> TakePeaks(const std::vector<SpectrumPeak>& ordered, int count, double lowerLimit,
                                    double upperLimit)
{
    std::vector<SpectrumPeak> taken;
    // A count of 0 means the maximum of 50, and counts outside 1 to 50 give an empty list. For
    // example, 60 gives none.
    if (count == 0)
        count = 50;
    if (count < 1 || count > 50)
        return taken;
    const bool limited = lowerLimit >= 0.0 && upperLimit >= 0.0;
    // The walk starts from the back of the ascending list, so the highest peaks come first. Peaks
    // outside active limits are skipped without counting.
    for (auto it = ordered.rbegin(); it != ordered.rend() && int(taken.size()) < count; ++it) {
        if (limited && (it->frequency < lowerLimit || it->frequency > upperLimit))
            continue;
        taken.push_back(*it);
    }
    return taken;
}

} // namespace zev

namespace zev {

std::vector<SpectrumPeak> TakePeaks(const PeakList& peaks, int count, double lowerLimit, double upperLimit)
{
    // The count rule is the same as in the overload above, but the ranking and filtering are done
    // by PeakList::Highest.
    if (count == 0)
        count = 50;
    if (count < 1 || count > 50)
        return {};
    return peaks.Highest(std::size_t(count), lowerLimit, upperLimit);
}

} // namespace zev
