#pragma once

namespace zev {

class CZEVPCApp;

// The Device menu commands that need the instrument: once the connection
// logic exists, the application hands it the starter of these operations.
void InstallDeviceOperationStarter(CZEVPCApp& app);

// Device Diagnostics: with the live signal off the instrument is connected
// for the query and released again before the table is shown.
void OnDeviceDiagnostics(CZEVPCApp& app);
bool CanStartDeviceDiagnostics(CZEVPCApp& app);

// Update Firmware: the wizard runs with the instrument link closed.
void OnUpdateFirmware(CZEVPCApp& app);

} // namespace zev
