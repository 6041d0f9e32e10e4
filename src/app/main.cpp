#include "CZEVPCApp.h"
#include "ProcessStarter.h"
#include "CMainFrame.h"
#include "app/database/DatabaseDocument.h"
#include "ShellDialogs.h"
#include "core/AppSettings.h"
#include "core/SettingsKeys.h"
#include "ui/MessageBoxPrompt.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(zev::settings::Organisation));
    QCoreApplication::setApplicationName(QLatin1String(zev::settings::Application));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEVPC_VERSION));
    // The frame closes itself; the exit sequence runs after the event loop.
    application.setQuitOnLastWindowClosed(true);

    zev::AppSettings settings;
    zev::MessageBoxPrompt prompt;
    zev::WidgetShellDialogs dialogs;
    zev::DetachedProcessStarter starter;
    zev::CZEVPCApp app(settings, {&prompt, &dialogs, &starter, {}});
    zev::RegisterDatabaseDocument(app);
    if (!app.InitInstance(QCoreApplication::arguments().mid(1))) {
        app.ExitInstance();
        return 0;
    }
    prompt.SetParent(app.MainFrame());
    const int result = QApplication::exec();
    app.ExitInstance();
    return result;
}
