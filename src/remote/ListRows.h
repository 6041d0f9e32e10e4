#pragma once

#include "remote/DisplayRows.h"

namespace zev {

class CListData;

// "Time Resolution: 0.96 s" or "Time Resolution: 2 min" (minutes from 60 s on).
QString ListResolutionLabel(double seconds);
QStringList ListHeaders();
// Time of record `index`: the start time (seconds of the day) plus index x
// resolution counted in tenths of seconds and wrapped into the day, as
// "hh:mm:ss.t".
QString ListRecordTime(int startSecondsOfDay, double resolution, std::size_t index);
std::vector<DisplayRow> ListRows(const CListData& list, const ValueStyle& style);
// The list page as the clipboard takes it: label, for "%" the standard's
// name, the column titles and one line per record.
QString ListClipboardText(const CListData& list, const ValueStyle& style);

} // namespace zev
