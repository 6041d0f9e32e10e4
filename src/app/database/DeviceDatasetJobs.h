#pragma once

#include "data/readout/DatasetReadout.h"

#include <QObject>

#include <memory>

namespace zev {

class CDatabaseDoc;
class CZEVPCApp;
class CommandMap;
class DeviceDatasetDialogs;

// The jobs on the instrument's stored datasets started from the window:
// the read-out into the open database ("From Device..."), the deletion on
// the instrument and the comment change (Device menu). Each runs as a
// command sequence through the queue after the connection has set up the
// link; the selection dialogs open when the list has been read. Progress
// goes to the status bar; Stop Transmission ends the sequence and what was
// read so far stays in the database.
class DeviceDatasetJobs : public QObject {
    Q_OBJECT
public:
    DeviceDatasetJobs(CZEVPCApp& app, CDatabaseDoc& document);
    ~DeviceDatasetJobs() override;

    // "From Device...": 189 first for a temporary database, then the
    // connection and the read-out.
    void ImportFromDevice();
    // The Database menu's "Delete Datasets" wizard.
    void RunDeleteDatasetsWizard();
    // The Device menu's "Delete Datasets" and "Change Comments".
    void AddDeviceCommands(CommandMap& commands);

    // Called by the connection once the link is set up for the task.
    void Start(int connectTask);
    // The job running or last run; null before the first.
    const DatasetReadout* Job() const { return m_job.get(); }

private:
    void OnNotification(int code);
    void Finish();
    bool CanStart() const;

    CZEVPCApp& m_app;
    CDatabaseDoc& m_document;
    std::unique_ptr<DeviceDatasetDialogs> m_dialogs;
    std::unique_ptr<DatasetReadout> m_job;
    DeviceDatasetTask m_task = DeviceDatasetTask::ListOnly;
    bool m_finished = true;
};

} // namespace zev
