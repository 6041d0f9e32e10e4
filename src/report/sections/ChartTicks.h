#pragma once

#include <QList>

namespace zev {

// "Nice" tick values (1, 2 or 5 times a power of ten apart) covering
// [min, max] with about `count` ticks. Shared by the display charts of a
// report and the survey report's charts. No ticks for an empty, reversed or
// non-finite range; just the two ends where the values cannot resolve a
// nice step (a span of a few hertz at 1e17 Hz, or one wider than a double
// holds). Never more than 3 * count + 2 ticks.
QList<double> NiceTicks(double min, double max, int count);

} // namespace zev
