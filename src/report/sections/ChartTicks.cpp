#include "report/sections/ChartTicks.h"

#include <cmath>

namespace zev {

QList<double> NiceTicks(double min, double max, int count)
{
    QList<double> ticks;
    if (!(max > min) || count < 2)
        return ticks;
    const double raw = (max - min) / double(count - 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * magnitude;
        if (step >= raw)
            break;
    }
    // Snap values a rounding error from zero to zero, so the label reads "0".
    for (double tick = std::ceil(min / step - 1e-9) * step; tick <= max + step * 1e-9; tick += step)
        ticks << (std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
    return ticks;
}

} // namespace zev
