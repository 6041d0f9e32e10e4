/*
 * Routes the Device menu's instrument operations through the connection logic. The installed
 * starter receives each ConnectTask: diagnostics go to the query here, and other tasks go first to
 * RunConfigTransferStep and, if it does not take them, to the database document when one exists.
 * OnDeviceDiagnostics only asks the connection to start the task, so the query begins when the
 * connection logic calls the starter.
 */
#include "DeviceOperations.h"

#include "CMainFrame.h"
#include "ConfigDocuments.h"
#include "CZEVPCApp.h"
#include "DiagnosticsDialog.h"
#include "app/database/DatabaseDocument.h"
#include "core/Prompt.h"
#include "link/Diagnostics.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"

#include <QPointer>
#include <QTimer>

namespace zev {
namespace {

void StartDiagnosticsQuery(CZEVPCApp& app)
{
    InstrumentState* state = app.State();
    if (state == nullptr)
        return;
    Prompt& prompt = app.GetPrompt();
    DiagnosticsTarget::Start(app.Link(), state->Info(), prompt,
                             [&app, &prompt](const QList<DiagnosticsRow>& rows, const QString& fileName) {
        // Shown after the answer's handling has returned, so the queue is
        // not held by the modal dialog.
        QPointer<CMainFrame> frame = app.MainFrame();
        // The frame is held as a QPointer, so a main window destroyed before the timer fires gives
        // the dialog a null parent instead of a dangling one.
        QTimer::singleShot(0, &app, [frame, &prompt, rows, fileName] {
            DiagnosticsDialog dialog(rows, fileName, prompt, frame.data());
            dialog.exec();
        });
    });
}

} // namespace

void InstallDeviceOperationStarter(CZEVPCApp& app)
{
    app.Connection().SetDeviceOperationStarter([&app](ConnectTask task) {
        if (task == ConnectTask::DeviceDiagnostics)
            StartDiagnosticsQuery(app);
        else if (RunConfigTransferStep(app, task))
            return;
        else if (DatabaseDocument* database = DatabaseDocumentOf(app))
            database->StartDeviceTask(int(task));
    });
}

bool CanStartDeviceDiagnostics(CZEVPCApp& app)
{
    // A closed link is fine: the command connects for the query itself.
    return !app.ConnectionUnderway() &&
           app.Link().Sequence().Target() == nullptr;
}

void OnDeviceDiagnostics(CZEVPCApp& app)
{
    app.Connection().StartDeviceOperation(ConnectTask::DeviceDiagnostics);
}

} // namespace zev
