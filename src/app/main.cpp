/*
 * Starts the GUI program. It creates the application and the settings, prompt, dialogs and process
 * starter the program is built from, and runs the event loop only when initialisation succeeds.
 * ExitInstance runs on both paths.
 */
#include "ProcessStarter.h"
#include "ProgramStart.h"
#include "CMainFrame.h"
#include "ShellDialogs.h"
#include "core/AppSettings.h"
#include "ui/MessageBoxPrompt.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    zev::SetUpProgramIdentity(application);

    zev::AppSettings settings;
    zev::MessageBoxPrompt prompt;
    zev::WidgetShellDialogs dialogs;
    zev::DetachedProcessStarter starter;
    std::unique_ptr<zev::CZEVPCApp> app = zev::CreateProgram(settings, {&prompt, &dialogs, &starter, {}});
    if (!app->InitInstance(QCoreApplication::arguments().mid(1))) {
        app->ExitInstance();
        return 0;
    }
    prompt.SetParent(app->MainFrame());
    const int result = QApplication::exec();
    app->ExitInstance();
    return result;
}
