#pragma once

#include <vector>

namespace zev {

// Port numbers (see SerialPortNames) of the serial devices present on this
// machine, ascending or descending. Virtual instruments listed in
// ZEVPC_EXTRA_PORTS count as present while their device exists; with
// ZEVPC_NO_SYSTEM_PORTS set, only they are listed.
void EnumerateSerialPorts(std::vector<int>& ports, bool descending);

} // namespace zev
