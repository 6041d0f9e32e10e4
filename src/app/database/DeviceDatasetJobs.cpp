/*
 * Starts and finishes the jobs on the instrument's stored datasets. Commands ask the connection to
 * start a device operation. The connection later calls Start with the task, which builds a
 * DatasetReadout over the link, the prompt and the dialogs and runs it. The end is noticed through
 * the notifier: a sequence-end hint, while the job no longer runs, calls Finish once, with
 * m_finished as the guard. Finish clears the progress, refreshes the document tree after a
 * read-out that stored datasets, and announces the job's done text.
 */
#include "app/database/DeviceDatasetJobs.h"

#include "CMainFrame.h"
#include "CZEVPCApp.h"
#include "CommandIds.h"
#include "app/database/DeviceDatasetDialogs.h"
#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/Database.h"
#include "data/readout/DeviceDatasetDoneText.h"
#include "data/readout/TemporaryDatabaseQuestion.h"
#include "database/DatabaseDoc.h"
#include "link/Connection.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "ui/database/DeleteDatasetsWizard.h"

namespace zev {

DeviceDatasetJobs::DeviceDatasetJobs(CZEVPCApp& app, CDatabaseDoc& document)
    : m_app(app), m_document(document),
      m_dialogs(std::make_unique<DeviceDatasetDialogs>([&app]() -> QWidget* { return app.MainFrame(); }))
{
    connect(&app.GetNotifier(), &Notifier::notified, this, [this](int code, void*) { OnNotification(code); });
}

DeviceDatasetJobs::~DeviceDatasetJobs() = default;

bool DeviceDatasetJobs::CanStart() const
{
    // A job can start only when a remote is set, no connection is being made, and the link's
    // sequence has no target.
    return m_app.Remote() != nullptr && !m_app.ConnectionUnderway() && m_app.Link().Sequence().Target() == nullptr;
}

void DeviceDatasetJobs::ImportFromDevice()
{
    if (!CanStart())
        return;
    // If the target check returns false (it may call the document's SaveAs), the read-out stops
    // before any connection starts.
    if (!ConfirmReadoutTarget(m_document.Data(), m_app.GetPrompt(), [this] { return m_document.SaveAs(); }))
        return;
    m_app.Connection().StartDeviceOperation(ConnectTask::ImportFromDevice);
}

void DeviceDatasetJobs::RunDeleteDatasetsWizard()
{
    DeleteDatasetsWizard wizard(m_document, m_app.MainFrame());
    wizard.exec();
}

void DeviceDatasetJobs::AddDeviceCommands(CommandMap& commands)
{
    const std::pair<int, ConnectTask> tasks[] = {{cmd_id::DeleteDeviceDatasets, ConnectTask::DeleteDeviceDatasets},
                                                 {cmd_id::ChangeDeviceComments, ConnectTask::ChangeDeviceComments}};
    for (const auto& [id, task] : tasks) {
        commands.Add(id, [this, task] {
            // CanStart is checked again at run time, because the state may have changed since the
            // enabled flag was computed.
            if (CanStart())
                m_app.Connection().StartDeviceOperation(task);
        }, [this](CommandState& state) { state.enabled = CanStart(); });
    }
}

void DeviceDatasetJobs::Start(int connectTask)
{
    DeviceDatasetTask task;
    switch (ConnectTask(connectTask)) {
    case ConnectTask::ImportFromDevice:
        task = DeviceDatasetTask::Readout;
        break;
    case ConnectTask::DeleteDeviceDatasets:
        task = DeviceDatasetTask::Deletion;
        break;
    case ConnectTask::ChangeDeviceComments:
        task = DeviceDatasetTask::CommentChange;
        break;
    // Start receives every connection task as an int, and tasks other than these three are
    // ignored.
    default:
        return;
    }
    // A start while a job runs is ignored, and the running job is kept.
    if (m_job && m_job->Running())
        return;
    InstrumentState* state = m_app.State();
    if (state == nullptr)
        return;
    // Only the read-out gets the document's data to write into; the other tasks pass null.
    m_job = std::make_unique<DatasetReadout>(m_app.Link(), state->Info(), m_app.GetPrompt(), *m_dialogs,
                                             task == DeviceDatasetTask::Readout ? &m_document.Data() : nullptr);
    m_job->SetProgressListener([this](int done, int total) {
        // The percentage uses integer division, so 3 of 8 done gives 37. A total of 0 leaves the
        // bar unchanged.
        if (total > 0)
            m_app.SetProgress(done * 100 / total);
    });
    m_task = task;
    m_finished = false;
    // A job that fails to start is marked finished at once, so no later sequence end calls Finish
    // for it.
    if (!m_job->Start(task))
        m_finished = true;
}

void DeviceDatasetJobs::OnNotification(int code)
{
    // m_finished makes Finish run once per started job.
    if (code == HINT_SEQUENCE_END && !m_finished && m_job && !m_job->Running())
        Finish();
}

void DeviceDatasetJobs::Finish()
{
    m_finished = true;
    m_app.SetProgress(-1);
    // What was read stays, also after a stop or a failure.
    if (m_task == DeviceDatasetTask::Readout && !m_job->StoredDatasets().empty())
        m_document.TreeChanged();
    const QString done = DeviceDatasetDoneText(m_task, *m_job);
    if (!done.isEmpty())
        m_app.GetNotifier().Announce(done);
}

} // namespace zev
