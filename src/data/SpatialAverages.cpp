/*
 * Reads the next count field and accepts it as the spatial average count only when it is at most
 * 999999.
 */
#include "data/SpatialAverages.h"

#include "data/FieldCursor.h"

namespace zev {

bool ParseSpatialAverages(FieldCursor& fields, std::int32_t& count)
{
    std::int64_t value = 0;
    if (!fields.NextCount(value) || value > 999999)
        return false;
    count = std::int32_t(value);
    return true;
}

} // namespace zev
