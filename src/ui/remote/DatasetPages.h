#pragma once

namespace zev {

// Registers the pages of the safety (4), UMTS (5 to 9), time-analysis (10 to
// 12) and list (13) displays with the page factory.
void RegisterDatasetPages();

} // namespace zev
