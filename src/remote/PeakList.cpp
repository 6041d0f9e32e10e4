#include "remote/PeakList.h"

#include "config/ServiceTableItem.h"
#include "remote/ValueFormat.h"

#include <algorithm>
#include <cmath>

namespace zev {
namespace {

// A flatter or an upward parabola (D >= 0) or a very sharp one (D <= -ln 4)
// gives no usable vertex; the point itself is taken then.
constexpr double kSharpestCurvature = -1.3863;

struct Band {
    double lower;
    double upper;
    QString name;
};

std::vector<Band> BandsOf(const ServiceTableItem* table)
{
    std::vector<Band> bands;
    if (!table)
        return bands;
    for (const ServiceEntry& entry : table->Entries().Entries())
        bands.push_back({entry.lowerFrequency.Value(), entry.upperFrequency.Value(), entry.serviceName.Text()});
    return bands;
}

QString BandAt(const std::vector<Band>& bands, double frequency)
{
    for (const Band& band : bands) {
        if (band.lower <= frequency && frequency <= band.upper)
            return band.name;
    }
    return QString();
}

} // namespace

QString ServiceAt(const ServiceTableItem* table, double frequency)
{
    return BandAt(BandsOf(table), frequency);
}

std::vector<SpectrumPeak> BuildPeakList(std::span<const float> levels, double fmin, double resolution,
                                        const QString& unit, const ServiceTableItem* services)
{
    std::vector<SpectrumPeak> peaks;
    const std::size_t n = levels.size();
    if (n < 3)
        return peaks;
    const LinearScale scale(unit);

    // Maxima of the linear powers, found on numbers ordered alike so that
    // only the peaks (about a third of the points in noise) are converted.
    struct Found {
        double level;
        double frequency;
    };
    std::vector<Found> found;
    found.reserve(n / 3 + 1);
    double before = scale.OrderKey(levels[0]);
    double here = scale.OrderKey(levels[1]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double after = scale.OrderKey(levels[i + 1]);
        if (before <= here && here > after) {
            const double y0 = scale.LogLinear(levels[i - 1]);
            const double y1 = scale.LogLinear(levels[i]);
            const double y2 = scale.LogLinear(levels[i + 1]);
            const double b = (y2 - y0) / 2.0;
            const double d = (y0 + y2) / 2.0 - y1;
            double offset = 0.0;
            double y = y1;
            if (kSharpestCurvature < d && d < 0.0) {
                offset = -b / (2.0 * d);
                y = y1 + d * offset * offset + b * offset;
            }
            found.push_back({scale.FromLogLinear(y), fmin + (double(i) + offset) * resolution});
        }
        before = here;
        here = after;
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.level != b.level ? a.level < b.level : a.frequency > b.frequency;
    });

    const std::vector<Band> bands = BandsOf(services);
    peaks.resize(found.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        peaks[k].frequency = found[k].frequency;
        peaks[k].level = found[k].level;
        if (!bands.empty())
            peaks[k].service = BandAt(bands, found[k].frequency);
    }
    return peaks;
}

std::vector<SpectrumPeak> TakePeaks(const std::vector<SpectrumPeak>& ordered, int count, double lowerLimit,
                                    double upperLimit)
{
    std::vector<SpectrumPeak> taken;
    if (count == 0)
        count = 50;
    if (count < 1 || count > 50)
        return taken;
    const bool limited = lowerLimit >= 0.0 && upperLimit >= 0.0;
    for (auto it = ordered.rbegin(); it != ordered.rend() && int(taken.size()) < count; ++it) {
        if (limited && (it->frequency < lowerLimit || it->frequency > upperLimit))
            continue;
        taken.push_back(*it);
    }
    return taken;
}

} // namespace zev
