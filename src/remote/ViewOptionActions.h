#pragma once

#include "remote/ViewOptionRows.h"

#include <vector>

namespace zev {

class CDisplayModel;
class InstrumentState;

// What the "Dataset View Options" bar does with a choice: the setting is
// written into the display settings of what is shown (a stored dataset saves
// them with itself) and the notifications to broadcast, in order, are
// returned. `text` is the chosen text of a list or switch, the number of a
// value cell, or the colour name ("#RRGGBB") of a colour cell.
// Value cells take frequencies in MHz, times in seconds and levels in the
// display unit; a unit after the number is ignored.
std::vector<int> ApplyViewOption(CDisplayModel& model, ViewOption option, const QString& text);
// A value cell's new number as its edit dialog gives it: hertz, seconds, a
// level in the display unit or a plain number.
std::vector<int> ApplyViewOptionNumber(CDisplayModel& model, ViewOption option, double number);

// A button of the bar: marker commands, "100%", "Y-Scale Auto" (the
// instrument's measurement range as the reference over 100 dB) and "Reset
// Settings" (the scales back to the instrument's, kept for a stored safety
// dataset). Marks the grid stale where the button changes it.
std::vector<int> PressViewOptionButton(CDisplayModel& model, ViewOption option, const InstrumentState* state,
                                       ViewOptionsRebuild& rebuild);

} // namespace zev
