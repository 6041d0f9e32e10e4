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
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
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
