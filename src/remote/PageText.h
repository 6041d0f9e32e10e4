#pragma once

#include <QString>

namespace zev {

class CDisplayModel;
class InstrumentState;

// What Copy To Clipboard takes from a page of the remote-mode view, as text:
// the list page's own text; for the other pages their information labels,
// then their grid (or their curve or bars), one tab-separated line per row.
// Empty when the page shows nothing. `state` gives live data its number
// format (nullptr for stored datasets).
QString PageClipboardText(const CDisplayModel& model, int pageCode, const InstrumentState* state);

} // namespace zev
