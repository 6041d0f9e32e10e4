/*
 * Fills ports with the numbers of the serial devices found. It takes each system port that
 * SerialPortNames maps to a nonzero number, then each existing extra device as FirstExtraPort plus
 * its index. Sorting and std::unique make a device seen both ways appear once. System ports are
 * skipped when ZEVPC_NO_SYSTEM_PORTS is set to a non-empty value.
 */
#include "link/PortEnumeration.h"

#include "link/SerialPortNames.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>
#include <functional>

namespace zev {

void EnumerateSerialPorts(std::vector<int>& ports, bool descending)
{
    ports.clear();
    // Tests search their virtual instruments only.
    const bool systemPorts = qEnvironmentVariableIsEmpty("ZEVPC_NO_SYSTEM_PORTS");
    for (const QSerialPortInfo& info : systemPorts ? QSerialPortInfo::availablePorts() : QList<QSerialPortInfo>()) {
        const int port = SerialPortNames::PortForDevice(info.systemLocation());
        if (port != 0)
            ports.push_back(port);
    }
    const QStringList extra = SerialPortNames::ExtraDevices();
    for (int i = 0; i < extra.size(); ++i) {
        if (QFileInfo::exists(extra[i]))
            ports.push_back(SerialPortNames::FirstExtraPort + i);
    }
    std::sort(ports.begin(), ports.end());
    ports.erase(std::unique(ports.begin(), ports.end()), ports.end());
    if (descending)
        std::reverse(ports.begin(), ports.end());
}

} // namespace zev
