#pragma once

#include "remote/ModeOptionRows.h"

#include <vector>

namespace zev {

class InstrumentState;

// Narrows the limits of the value rows to what the instrument accepts with
// the other values as they are: it refuses a setting that leaves an empty or
// reversed range, or a range outside its frequency limits, and answers it
// with an error that ends the session. So the bar checks before sending:
//   Fmin    from the lower frequency limit up to Fmax (excluded),
//   Fmax    from Fmin (excluded) up to the upper frequency limit,
//   Fcent   so that Fcent +/- Fspan/2 stays within the frequency limits,
//   Fspan   above 0 and up to twice the distance from Fcent to the nearer
//           frequency limit,
//   Sel. First Service  up to Sel. Last Service, Sel. Last Service from
//           Sel. First Service on (one service is a valid range),
//   Zoom min / Zoom max  below / above each other.
// Centre and span are tied only in the spectrum mode; the time and UMTS
// modes measure at Fcent alone.
void ApplyDependentLimits(std::vector<ModeOptionRow>& rows, const InstrumentState& state);

} // namespace zev
