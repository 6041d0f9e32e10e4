/*
 * Opens the serial links an update may use and collects the ones that open into the caller's list.
 * The candidates are the configured port, every enumerated port, or given device paths. The result
 * is then mapped to a message.
 */
#include "firmware/FirmwarePorts.h"

#include "firmware/FirmwareMessages.h"
#include "link/PortEnumeration.h"

namespace zev {
namespace {

PortOpenResult FromOpenResult(int result)
{
    // Open code 0 is success and 2 maps to No230400; any other code counts as CannotOpen.
    switch (result) {
    case 0: return PortOpenResult::Opened;
    case 2: return PortOpenResult::No230400;
    default: return PortOpenResult::CannotOpen;
    }
}

} // namespace

PortOpenResult OpenFirmwarePorts(const CommSettings& settings, SerialLinks& ports)
{
    ports.clear();
    if (!settings.automaticSearch) {
        auto link = std::make_unique<SerialLink>();
        const int result = link->Open(settings);
        if (result == 0)
            ports.push_back(std::move(link));
        return FromOpenResult(result);
    }
    std::vector<int> numbers;
    EnumerateSerialPorts(numbers, true);
    for (const int number : numbers) {
        // Each candidate copies the settings and changes only the port number.
        CommSettings candidate = settings;
        candidate.port = number;
        auto link = std::make_unique<SerialLink>();
        if (link->Open(candidate) == 0)
            ports.push_back(std::move(link));
    }
    // A search that opens nothing reports NoValidPort, not the last open code.
    return ports.empty() ? PortOpenResult::NoValidPort : PortOpenResult::Opened;
}

PortOpenResult OpenFirmwareDevices(const QStringList& devices, const CommSettings& settings, SerialLinks& ports)
{
    ports.clear();
    int lastResult = 1;
    for (const QString& device : devices) {
        auto link = std::make_unique<SerialLink>();
        lastResult = link->OpenDevice(device, settings);
        if (lastResult == 0)
            ports.push_back(std::move(link));
    }
    if (!ports.empty())
        return PortOpenResult::Opened;
    // Only a single path passes its own open code through; an empty list or several failing paths
    // give NoValidPort.
    return devices.size() == 1 ? FromOpenResult(lastResult) : PortOpenResult::NoValidPort;
}

QString PortOpenText(PortOpenResult result)
{
    switch (result) {
    case PortOpenResult::Opened: return {};
    case PortOpenResult::NoValidPort: return firmware::NoValidPortText();
    case PortOpenResult::CannotOpen: return firmware::CannotOpenPortText();
    case PortOpenResult::No230400: return firmware::No230400Text();
    }
    return {};
}

} // namespace zev
