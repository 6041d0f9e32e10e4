#pragma once

#include "report/sections/ReportSection.h"

namespace zev {

// "Value" of the time analysis: the time, the value and, where the page
// shows it, the duty cycle.
std::unique_ptr<ReportSection> MakeTimeValueSection();

// "History" of the time analysis and UMTS displays: the history graph over
// the observation length.
std::unique_ptr<ReportSection> MakeHistorySection();

} // namespace zev
