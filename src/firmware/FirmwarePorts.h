#pragma once

#include "link/CommSettings.h"
#include "link/SerialLink.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace zev {

using SerialLinks = std::vector<std::unique_ptr<SerialLink>>;

enum class PortOpenResult {
    Opened,        // at least one port is open
    NoValidPort,   // the search found no port that opens
    CannotOpen,    // the configured port does not open
    No230400,      // the configured port refused 230400 baud
};

// The candidate ports of an update. With automatic search every port present
// is tried, highest number first, and all that open are kept, since the
// instrument cannot answer before it is switched on; otherwise only the
// configured port is opened.
PortOpenResult OpenFirmwarePorts(const CommSettings& settings, SerialLinks& ports);

// The same for device paths given explicitly: one path behaves like the
// configured port, several like a search among them.
PortOpenResult OpenFirmwareDevices(const QStringList& devices, const CommSettings& settings, SerialLinks& ports);

// The message for a failed opening; empty for Opened.
QString PortOpenText(PortOpenResult result);

} // namespace zev
