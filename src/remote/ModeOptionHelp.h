#pragma once

#include "remote/ModeOptionRows.h"

#include <QString>

namespace zev {

// What a row of the "Mode Options" bar is for, in one sentence; empty for
// labels the bar does not know.
QString ModeOptionDescription(const QString& rowLabel);

// The range a value row allows, written with the row's own units and the
// parameters that bound it ("9 kHz to 3 GHz (Fmax, excluded)"); empty
// without known limits.
QString ModeOptionRangeText(const ModeOptionRow& row);

// The tooltip of a row: its description, for a value or choice its full
// value (the cell may be too narrow for it), and for an editable value how
// to change it and the allowed range.
QString ModeOptionToolTip(const ModeOptionRow& row);

} // namespace zev
