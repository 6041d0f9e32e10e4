#pragma once

namespace zev {

// Page codes of the remote-mode view's tabs: they tell a display which of its
// pages a tab shows, and the current page code steers Copy To Clipboard,
// printing and the dataset view options.
enum PageCode : int {
    PAGE_NONE = 0,
    PAGE_SPECTRUM = 2,
    PAGE_PEAK_TABLE = 3,
    PAGE_SAFETY = 4,
    PAGE_UMTS_TABLE = 5,
    PAGE_UMTS_BAR_GRAPH = 6,
    PAGE_UMTS_MIXED = 7,
    PAGE_UMTS_VALUE = 8,
    PAGE_UMTS_GRAPH = 9,
    PAGE_TIME_VALUE = 10,
    PAGE_TIME_GRAPH = 11,
    PAGE_TIME_MIXED = 12,
    PAGE_LIST = 13,
};

} // namespace zev
