#pragma once

#include "report/sections/ReportSection.h"

namespace zev {

// "Table" of the UMTS display: the title block (algorithm, table kind,
// extrapolation, centre frequency, totals) and the code table.
std::unique_ptr<ReportSection> MakeUmtsTableSection();

// "Bar Graph" of the UMTS display: the bar chart and the level of each bar.
std::unique_ptr<ReportSection> MakeUmtsBarGraphSection();

} // namespace zev
