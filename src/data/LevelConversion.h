#pragma once

#include <QString>

namespace zev {

// Converts a linear quantity of the instrument (power in W, power density in
// W/m^2, a fraction for "%", the squared current for "A") into the display
// unit named by its keyword; an unknown unit returns the input.
double ConvertFromLinear(double linear, const QString& unitKeyword);

} // namespace zev
