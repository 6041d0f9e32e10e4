// The Update Firmware command.
#include "CMainFrame.h"
#include "CZEVPCApp.h"
#include "DeviceOperations.h"
#include "FirmwareWizard.h"
#include "core/AppSettings.h"
#include "link/InstrumentLink.h"

namespace zev {

void OnUpdateFirmware(CZEVPCApp& app)
{
    // The transfer owns the serial port until it ends.
    if (app.Link().Link().State() != LinkState::Disconnected)
        app.Connection().DisconnectAndWait();
    FirmwareWizardServices services;
    services.store = &app.Settings().Store();
    services.prompt = &app.GetPrompt();
    services.communicationSettings = [&app] { return app.ShowCommunicationSettings(); };
    FirmwareWizard wizard(services, app.MainFrame());
    wizard.exec();
}

} // namespace zev
