#pragma once

#include <cstdint>

namespace zev {

class FieldCursor;

// The number of spatial averages of SPEC, TAB and VAL texts: a count from 0
// to 999999.
bool ParseSpatialAverages(FieldCursor& fields, std::int32_t& count);

} // namespace zev
