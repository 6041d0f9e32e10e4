#pragma once

#include "link/RemoteCommand.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>

namespace zev {

class ConfigItem;
class RemoteOperation;

// The instrument-wide settings of the configuration bar, each one foreground
// command in a sequence of its own that a short-lived object owns. All return
// false (and send nothing) when a sequence may not start or the choice is
// refused.
namespace configuration {

// The lists of the selections, in the order of the stored lists of the
// instrument state.
enum class Selection { Antenna = 0, Cable = 1, ServiceTable = 2, CellNameTable = 3, Standard = 4 };

// "CT_ANT_SEL", "CT_CBL_SEL", "CT_SRV_SEL", "CT_CLN_SEL" or "CT_STN_SEL" with
// the list index, then the state refresh. Antenna and cable changes are
// refused while the instrument reports the carried object (index 21).
bool Select(RemoteOperation& remote, Selection selection, int index);

// "DATE" / "TIME" in the instrument's form; on the answer the state takes
// the new value. Sent when the value differs from the state's or the
// state's is unknown.
bool SetDate(RemoteOperation& remote, const QDate& date);
bool SetTime(RemoteOperation& remote, const QTime& time);

// "CT_SRV_DS?" / "CT_CLN_DS?" with the selected index (1 to 20); the parsed
// table goes to `show` before the sequence ends. Nothing is sent without a
// selected table.
using TableViewer = std::function<void(const ConfigItem& table)>;
bool ShowServiceTable(RemoteOperation& remote, TableViewer show);
bool ShowCellNameTable(RemoteOperation& remote, TableViewer show);

// A mode page value: the row's command with the chosen keyword, then the
// state refresh.
bool SetModeValue(RemoteOperation& remote, const char* command, const QString& keyword);

} // namespace configuration
} // namespace zev
