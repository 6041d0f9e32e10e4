#include "report/sections/ChartTicks.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zev {
namespace {

// The step of about `count` ticks over [min, max]: 1, 2 or 5 times a power
// of ten, at least `raw`. Not finite when the range is too wide for one.
double NiceStep(double min, double max, int count)
{
    // Halves first: the span of two huge values of opposite sign overflows.
    const double raw = (max / 2.0 - min / 2.0) / double(count - 1) * 2.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * magnitude >= raw)
            return factor * magnitude;
    }
    return 10.0 * magnitude;
}

} // namespace

QList<double> NiceTicks(double min, double max, int count)
{
    QList<double> ticks;
    if (!std::isfinite(min) || !std::isfinite(max) || !(max > min) || count < 2)
        return ticks;
    const double step = NiceStep(min, max, count);
    // A step the values cannot resolve (a span of a few hertz at 1e17 Hz)
    // would give the same tick again and again: the axis shows its ends.
    const double resolution = 4.0 * DBL_EPSILON * std::max(std::fabs(min), std::fabs(max));
    if (!std::isfinite(step) || !(step > resolution) || !std::isfinite(min / step) || !std::isfinite(max / step)) {
        ticks << min << max;
        return ticks;
    }
    // Tick k is k steps from zero, counted rather than summed up, so the
    // loop ends after as many ticks as fit and rounding does not creep in.
    // Above the resolution, |k| stays far below 2^53: every k is exact.
    const double firstIndex = std::ceil(min / step - 1e-9);
    const qsizetype most = qsizetype(count) * 3 + 2;
    for (qsizetype i = 0; i < most; ++i) {
        const double tick = (firstIndex + double(i)) * step;
        // Compared as a difference: near the largest double, max plus a
        // little is infinite.
        if (!std::isfinite(tick) || tick - max > step * 1e-9)
            break;
        // Snap values a rounding error from zero to zero, so the label reads "0".
        ticks << (std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
    }
    return ticks;
}

} // namespace zev
