/*
 * Maps a linear instrument quantity to its value in a display unit by comparing the keyword
 * against each unit in turn; the first match wins, and an unrecognised keyword returns the input
 * unchanged.
 */
#include "data/LevelConversion.h"

#include <cmath>

namespace zev {

double ConvertFromLinear(double x, const QString& unit)
{
    // Only the dB branches evaluate this. For x = 1, level() is 0, so dBm gives 30; an x of 0
    // gives minus infinity, and a negative x gives NaN.
    const auto level = [x] { return 10.0 * std::log10(x); };
    if (unit == QLatin1String("%"))
        return x * 100.0;
    if (unit == QLatin1String("A"))
        return std::sqrt(x);
    if (unit == QLatin1String("dBm"))
        return level() + 30.0;
    if (unit == QLatin1String("dBV"))
        return level() + 16.9897;
    if (unit == QLatin1String("dBmV"))
        return level() + 76.9897;
    if (unit == QLatin1String("dBuV"))
        return level() + 136.9897;
    if (unit == QLatin1String("W/m^2"))
        return x;
    if (unit == QLatin1String("W/cm^2"))
        return x * 0.0001;
    if (unit == QLatin1String("A/m"))
        return std::sqrt(x * 0.0026525823878959394);
    if (unit == QLatin1String("V/m"))
        return std::sqrt(x * 376.991118);
    if (unit == QLatin1String("dBA/m"))
        return level() - 25.76331;
    if (unit == QLatin1String("dBV/m"))
        return level() + 25.76331;
    if (unit == QLatin1String("dBmV/m"))
        return level() + 85.76331;
    if (unit == QLatin1String("dBuV/m"))
        return level() + 145.76331;
    return x;
}

} // namespace zev
