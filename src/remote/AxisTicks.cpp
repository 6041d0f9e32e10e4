#include "remote/AxisTicks.h"

#include <QtGlobal>

#include <algorithm>

namespace zev {

int TickCountForWidth(int axisPixels, int labelPixels, int most)
{
    // A label and a gap of half a label, times 1.5 for the rounding of the
    // step to 1, 2, 2.5 or 5 times a power of ten.
    // In 64 bits: a label wider than a quarter of the int range would
    // overflow the product.
    const qint64 perTick = std::max<qint64>(1, qint64(labelPixels) * 9 / 4);
    return int(std::clamp<qint64>(qint64(axisPixels) / perTick, 2, std::max(2, most)));
}

} // namespace zev
