#pragma once

namespace zev {

// How many ticks a chart axis of `axisPixels` asks for so that its labels,
// each up to `labelPixels` wide, keep at least half a label's width apart.
// The axis rounds the step to a "nice" value, which can give about one and
// a half times the ticks asked for, so the request leaves that room. At
// least two ticks (the axis is read from two labels) and at most `most`.
int TickCountForWidth(int axisPixels, int labelPixels, int most = 8);

} // namespace zev
