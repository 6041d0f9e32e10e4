#pragma once

#include <QList>

namespace zev {

// "Nice" tick values (1, 2 or 5 times a power of ten apart) covering
// [min, max] with about `count` ticks. Shared by the display charts of a
// report and the survey report's charts.
QList<double> NiceTicks(double min, double max, int count);

} // namespace zev
