#pragma once

#include "app/CommandRouter.h"
#include "app/DocumentTemplate.h"
#include "database/DatabaseCommandRules.h"

#include <memory>

namespace zev {

class CDatabaseDoc;
class CZEVPCApp;
class DatabaseFileChooser;
class DeviceDatasetJobs;
class RemoteOperation;
class StoredDatasetDisplay;

// The ".zvd" document of the "Remote & Data Analysis" mode in the shell:
// the open database with its Database-menu commands. It starts as a
// temporary database. While a database on disk is open for writing the
// document holds its write lock (CDatabaseDoc). The view is
// the remote mode's view, which exists once the remote logic does; stored
// datasets reach its display model through Display().
class DatabaseDocument : public DocumentBackend {
public:
    explicit DatabaseDocument(CZEVPCApp& app);
    ~DatabaseDocument() override;

    bool OnNewDocument() override;
    bool OnOpenDocument(const QString& path) override;
    QString PathName() const override;
    // At close: remembers the database for the next start.
    bool SaveModified() override;
    void SetModified(bool) override {}
    // The remote view is made by the frame once the remote logic exists.
    QWidget* CreateView(QWidget*) override { return nullptr; }
    CommandHandler* Commands() override;
    QString ReplaceRefusal() const override;

    CDatabaseDoc& Doc() { return *m_doc; }
    // The hand-over of stored datasets to the remote view's display model;
    // made on the first call once the remote logic exists, else null.
    StoredDatasetDisplay* Display();
    // The link is not connecting and no command sequence runs.
    bool Idle() const;
    DatabaseCommandState CommandState() const;

    // The Device-menu operations on the instrument's stored datasets, once
    // the connection has set up the link (ConnectTask::ImportFromDevice,
    // DeleteDeviceDatasets, ChangeDeviceComments).
    void StartDeviceTask(int connectTask);
    DeviceDatasetJobs& DeviceJobs() { return *m_jobs; }

private:
    void AddDatabaseCommands();
    void Add(int id, std::function<void()> execute);

    CZEVPCApp& m_app;
    std::unique_ptr<DatabaseFileChooser> m_files;
    std::unique_ptr<CDatabaseDoc> m_doc;
    std::unique_ptr<StoredDatasetDisplay> m_display;
    std::unique_ptr<DeviceDatasetJobs> m_jobs;
    CommandMap m_commands;
    bool m_commandsAdded = false;
};

// Registers the ".zvd" document for the templates `app` creates.
void RegisterDatabaseDocument(CZEVPCApp& app);
// The database document of the application's remote-mode template, or null.
DatabaseDocument* DatabaseDocumentOf(const CZEVPCApp& app);

} // namespace zev
