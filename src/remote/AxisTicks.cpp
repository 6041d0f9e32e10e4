#include "remote/AxisTicks.h"

#include <algorithm>

namespace zev {

int TickCountForWidth(int axisPixels, int labelPixels, int most)
{
    // A label and a gap of half a label, times 1.5 for the rounding of the
    // step to 1, 2, 2.5 or 5 times a power of ten.
    const int perTick = std::max(1, labelPixels * 9 / 4);
    return std::clamp(axisPixels / perTick, 2, std::max(2, most));
}

} // namespace zev
