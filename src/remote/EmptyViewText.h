#pragma once

#include "link/SerialLink.h"

#include <QString>

namespace zev {

// Why the remote-mode view shows no page, for the text in its place: "Not
// connected" while the link is closed (or no instrument is attached),
// "Connecting..." while it opens, and "Refreshing..." while it is connected
// and the state refresh and the first reading have not yet brought data.
QString EmptyViewText(bool attached, LinkState link);

} // namespace zev
