#pragma once

#include "remote/DisplayRows.h"

namespace zev {

class CTabData;

// The grid of the "Safety Evaluation" page: one row per service (or per
// service name when condensed), "Others" when more than one row, "OVERDRIVE"
// or an empty row, and the bold "Total".
QStringList SafetyHeaders();
std::vector<DisplayRow> SafetyRows(const CTabData& tab, const ValueStyle& style, bool condensed);
// The rows for what the model shows (none unless it is a TAB dataset).
std::vector<DisplayRow> SafetyRows(const CDisplayModel& model, const InstrumentState* state);
// Whether the model's "Display" setting asks for the condensed table.
bool CondensedDisplay(const CDisplayModel& model);

} // namespace zev
