/*
 * Maps serial device paths to stable port numbers and back, and builds the "COM" texts shown for
 * them. Numbers come from fixed bands of device-name prefixes plus a list of extra devices read
 * from the environment. PortForDevice checks that extra list before the bands, so a path listed
 * there gets its extra number even when it also matches a band.
 */
#include "link/SerialPortNames.h"

#include <QFileInfo>

#include <array>

namespace zev::SerialPortNames {
namespace {

struct Band {
    const char* prefix;
    int first;
    int count;
};

// Each band covers ports first to first+count-1; port 35 falls in the second band and maps to
// /dev/ttyUSB2 (35 - 33).
constexpr std::array<Band, 5> kBands = {{
    {"/dev/ttyS", 1, 32},
    {"/dev/ttyUSB", 33, 64},
    {"/dev/ttyACM", 97, 64},
    {"/dev/ttyAMA", 161, 32},
    {"/dev/rfcomm", 193, 32},
}};

} // namespace

QStringList ExtraDevices()
{
    const QString list = qEnvironmentVariable("ZEVPC_EXTRA_PORTS");
    QStringList devices = list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // 256 - 225 + 1 = 32 extra numbers; entries beyond the 32nd get no number.
    const int room = LastPort - FirstExtraPort + 1;
    if (devices.size() > room)
        devices = devices.mid(0, room);
    return devices;
}

QString DeviceForPort(int port)
{
    if (port >= FirstExtraPort && port <= LastPort) {
        const QStringList extra = ExtraDevices();
        const int index = port - FirstExtraPort;
        // An extra number with no listed device yields an empty text.
        return index < extra.size() ? extra[index] : QString();
    }
    for (const Band& band : kBands) {
        if (port >= band.first && port < band.first + band.count)
            return QLatin1String(band.prefix) + QString::number(port - band.first);
    }
    return {};
}

int PortForDevice(const QString& device)
{
    const QStringList extra = ExtraDevices();
    for (int i = 0; i < extra.size(); ++i) {
        if (extra[i] == device)
            return FirstExtraPort + i;
    }
    for (const Band& band : kBands) {
        const QLatin1String prefix(band.prefix);
        if (!device.startsWith(prefix))
            continue;
        bool ok = false;
        // The suffix must be a whole number below the band's count: "/dev/ttyACM5" gives 97 + 5 =
        // 102, while "/dev/ttyACM64" or a non-numeric suffix is rejected.
        const int index = device.mid(prefix.size()).toInt(&ok);
        if (ok && index >= 0 && index < band.count)
            return band.first + index;
    }
    return 0;
}

QString PortDisplayName(int port)
{
    return QStringLiteral("COM%1").arg(port);
}

QString PortListName(int port)
{
    QString device = DeviceForPort(port);
    if (device.isEmpty())
        return PortDisplayName(port);
    // canonicalFilePath resolves links and is empty for a missing file, in which case the plain
    // path is shown.
    const QString target = QFileInfo(device).canonicalFilePath();
    if (!target.isEmpty())
        device = target;
    return QStringLiteral("%1 (%2)").arg(PortDisplayName(port), device);
}

} // namespace zev::SerialPortNames
