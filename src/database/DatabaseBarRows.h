#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace zev {

class CDatabaseDoc;
class DeviceSelection;

// The rows above the dataset grid of the database bar.
struct DatabaseBarRows {
    enum Row { Location, File, Size, RemainingSpace, Devices, RowCount };
    struct Item {
        QString label;
        QString value;
    };
    std::array<Item, RowCount> items;
    // The "Devices" cell opens the "Select Devices" dialog only while the
    // link is idle and the database holds devices.
    bool devicesEnabled = false;
};

// The rows for the document's database; `idle` is the link's idle state.
DatabaseBarRows MakeDatabaseBarRows(CDatabaseDoc& document, const DeviceSelection& selection, bool idle);

// A byte count as the bar shows it: "N Bytes" below 1 KB, else one decimal
// in the largest binary unit that keeps the number at least 1 ("1.5 KB",
// "12.0 MB").
QString FormatByteSize(qint64 bytes);

} // namespace zev
