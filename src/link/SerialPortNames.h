#pragma once

#include <QString>
#include <QStringList>

namespace zev {

// Stable numbers for serial devices, so that the "Port" setting and the
// "COM%d" texts mean the same device from one run to the next:
//
//   1..32     /dev/ttyS0..31        (on-board UARTs)
//   33..96    /dev/ttyUSB0..63      (USB serial adapters)
//   97..160   /dev/ttyACM0..63      (USB CDC devices)
//   161..192  /dev/ttyAMA0..31      (SoC UARTs)
//   193..224  /dev/rfcomm0..31      (Bluetooth serial)
//   225..256  extra devices in list order, from the environment variable
//             ZEVPC_EXTRA_PORTS (paths separated by ':'), for instance the
//             pseudo-terminals of virtual instruments.
namespace SerialPortNames {

inline constexpr int FirstPort = 1;
inline constexpr int LastPort = 256;
inline constexpr int FirstExtraPort = 225;

// The device path of a port number, or an empty text when the number has none.
QString DeviceForPort(int port);

// The port number of a device path, or 0 when the path has no number.
int PortForDevice(const QString& device);

// "COM%d" as shown to the user.
QString PortDisplayName(int port);

// "COM%d" with the device it stands for, as the port lists show it, for
// instance "COM225 (/dev/pts/3)"; a link is shown as the device it points to.
QString PortListName(int port);

// Extra candidate devices (ZEVPC_EXTRA_PORTS).
QStringList ExtraDevices();

} // namespace SerialPortNames
} // namespace zev
