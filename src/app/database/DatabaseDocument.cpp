#include "app/database/DatabaseDocument.h"
#include "app/database/DatabaseTransferCommands.h"

#include "CMainFrame.h"
#include "CZEVPCApp.h"
#include "app/database/DeviceDatasetJobs.h"
#include "core/AppSettings.h"
#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/Prompt.h"
#include "core/WorkingMode.h"
#include "data/Database.h"
#include "database/DatabaseDoc.h"
#include "database/StoredDatasetDisplay.h"
#include "link/InstrumentLink.h"
#include "remote/RemoteOperation.h"
#include "ui/database/DatabaseFileDialogs.h"

#include <QCoreApplication>

namespace zev {
namespace {

// The file dialogs belong to the main window, which is made after the
// document.
class FrameFileDialogs : public DatabaseFileChooser {
public:
    explicit FrameFileDialogs(CZEVPCApp& app) : m_app(app) {}
    QString NewDatabasePath() override { return DatabaseFileDialogs(m_app.MainFrame()).NewDatabasePath(); }
    QString OpenDatabasePath() override { return DatabaseFileDialogs(m_app.MainFrame()).OpenDatabasePath(); }
    QString SaveDatabaseAsPath() override { return DatabaseFileDialogs(m_app.MainFrame()).SaveDatabaseAsPath(); }

private:
    CZEVPCApp& m_app;
};

} // namespace

DatabaseDocument::DatabaseDocument(CZEVPCApp& app)
    : m_app(app), m_files(std::make_unique<FrameFileDialogs>(app)),
      m_doc(std::make_unique<CDatabaseDoc>(app.Settings().Store(), app.GetNotifier(), app.GetPrompt(), *m_files)),
      m_jobs(std::make_unique<DeviceDatasetJobs>(app, *m_doc))
{
    // Menus and toolbar follow the database and the shown dataset.
    QObject::connect(&app.GetNotifier(), &Notifier::notified, m_jobs.get(), [this](int code, void*) {
        if ((code == HINT_DATABASE_CHANGED || code == HINT_DISPLAY_CHANGED) && m_app.MainFrame() != nullptr)
            m_app.MainFrame()->UpdateCommandUi();
    });
}

DatabaseDocument::~DatabaseDocument()
{
    // The display model goes with the remote logic; nothing may reach it.
    if (m_doc)
        m_doc->SetDisplay(nullptr);
}

bool DatabaseDocument::OnNewDocument()
{
    // The mode starts with the temporary database the document was made with.
    return true;
}

// A file opened from outside (command line, file manager, recent files)
// replaces the database like Open does, so temporary datasets get the same
// question first.
bool DatabaseDocument::OnOpenDocument(const QString& path)
{
    return m_doc->KeepTemporaryDatabase() && m_doc->OpenPath(path);
}

QString DatabaseDocument::PathName() const
{
    const Database& data = m_doc->Data();
    return data.IsPersistent() ? data.IndexPath() : QString();
}

// Ending the program would discard a temporary database's datasets as well.
bool DatabaseDocument::SaveModified()
{
    if (!m_doc->KeepTemporaryDatabase())
        return false;
    m_doc->RememberLastOpened();
    return true;
}

StoredDatasetDisplay* DatabaseDocument::Display()
{
    if (m_display)
        return m_display.get();
    RemoteOperation* remote = m_app.Remote();
    if (remote == nullptr)
        return nullptr;
    LiveSignalSwitch live;
    live.isOn = [this] { return m_app.Remote() != nullptr && m_app.Connection().LiveSignal(); };
    live.switchOff = [this] {
        if (RemoteOperation* r = m_app.Remote(); r != nullptr && m_app.Connection().LiveSignal())
            r->ToggleLiveSignal();
    };
    m_display = std::make_unique<StoredDatasetDisplay>(remote->Model(), m_app.GetNotifier(), m_app.GetPrompt(),
                                                       std::move(live));
    m_doc->SetDisplay(m_display.get());
    return m_display.get();
}

QString DatabaseDocument::ReplaceRefusal() const
{
    // A recording or a read-out runs as a command sequence and an import as
    // a job; each writes through the open database until it ends.
    if (Idle() && !m_doc->JobRunning())
        return QString();
    return QCoreApplication::translate("zev", "Please wait until the running recording, read-out or transfer has "
                                              "ended before you open another database.");
}

bool DatabaseDocument::Idle() const
{
    return !m_app.ConnectionUnderway() && m_app.Link().Sequence().Target() == nullptr;
}

DatabaseCommandState DatabaseDocument::CommandState() const
{
    return m_doc->CommandState(Idle());
}

void DatabaseDocument::StartDeviceTask(int connectTask)
{
    m_jobs->Start(connectTask);
}

void DatabaseDocument::Add(int id, std::function<void()> execute)
{
    m_commands.Add(id, [this, execute = std::move(execute)] {
        execute();
        if (m_app.MainFrame() != nullptr)
            m_app.MainFrame()->UpdateCommandUi();
    }, [this, id](zev::CommandState& state) { state.enabled = IsDatabaseCommandEnabled(id, CommandState()); });
}

CommandHandler* DatabaseDocument::Commands()
{
    // Made when the shell first asks, once the main window exists.
    if (!m_commandsAdded) {
        m_commandsAdded = true;
        AddDatabaseCommands();
    }
    return &m_commands;
}

void DatabaseDocument::AddDatabaseCommands()
{
    using C = DatabaseCommand;
    const auto id = [](C command) { return static_cast<int>(command); };
    Add(id(C::New), [this] { m_doc->New(); });
    Add(id(C::Open), [this] { m_doc->Open(); });
    Add(id(C::SaveAs), [this] { m_doc->SaveAs(); });
    Add(id(C::Close), [this] { m_doc->Close(); });
    Add(id(C::DeleteSelection), [this] { m_doc->DeleteShownDataset(); });
    Add(id(C::DeleteDatasets), [this] { m_jobs->RunDeleteDatasetsWizard(); });
    Add(id(C::ImportFromDevice), [this] { m_jobs->ImportFromDevice(); });
    // The instrument's own datasets (Device menu).
    m_jobs->AddDeviceCommands(m_commands);
    // Imports and exports open their wizards over the main window, which
    // exists by the time the shell first asks for these commands.
    AddDatabaseTransferCommands(m_commands, *m_doc, m_app.MainFrame(), [this] { return CommandState(); });
}

void RegisterDatabaseDocument(CZEVPCApp& app)
{
    RegisterDocumentBackend(QStringLiteral(".zvd"), [&app] { return std::make_unique<DatabaseDocument>(app); });
    // ZIP files reach the remote mode's database as an import.
    app.SetZipImporter([&app](const QString& zip) {
        DatabaseDocument* database = DatabaseDocumentOf(app);
        if (database == nullptr)
            return;
        if (const QString refusal = database->ReplaceRefusal(); !refusal.isEmpty())
            app.GetPrompt().Ask(refusal, PromptIcon::Warning, PromptButtons::Ok);
        else
            ImportZipFile(database->Doc(), app.MainFrame(), zip);
    });
}

DatabaseDocument* DatabaseDocumentOf(const CZEVPCApp& app)
{
    CZEVPCDocTemplate* docTemplate = app.FirstTemplateOfMode(ModeRemote);
    return docTemplate != nullptr ? dynamic_cast<DatabaseDocument*>(docTemplate->Document()) : nullptr;
}

} // namespace zev
