/*
 * Holds the start-up steps main() runs before the event loop: fixing the names that settings are
 * stored under and the global widget behaviour, then building the application object.
 */
#include "ProgramStart.h"

#include "AccessibleComboBox.h"
#include "CMainFrame.h"
#include "app/database/DatabaseDocument.h"
#include "core/SettingsKeys.h"

#include <QApplication>

namespace zev {

void SetUpProgramIdentity(QApplication& application)
{
    QCoreApplication::setOrganizationName(QLatin1String(settings::Organisation));
    QCoreApplication::setApplicationName(QLatin1String(settings::Application));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEVPC_VERSION));
    // The frame closes itself; the exit sequence runs after the event loop.
    application.setQuitOnLastWindowClosed(true);
    InstallAccessibleComboBoxes();
}

std::unique_ptr<CZEVPCApp> CreateProgram(AppSettings& settings, CZEVPCApp::Services services)
{
    auto app = std::make_unique<CZEVPCApp>(settings, std::move(services));
    // The database document type is registered before the object is handed out, so callers receive
    // it complete but not started.
    RegisterDatabaseDocument(*app);
    return app;
}

} // namespace zev
