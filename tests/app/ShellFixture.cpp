/*
 * Gives every application instance its own temporary folder with a user and a machine settings
 * file, and starts it with a scripted prompt, dialogs and process starter. The constructor may
 * seed the user file from an earlier run before the settings object is made on both files. `Start`
 * syncs those settings, builds the application, runs the optional `beforeStart` hook and then
 * `InitInstance`. `Exit` closes the frame, deletes what the close queued for deletion and runs
 * `ExitInstance`; the destructor does this when a test did not. A test document backend that
 * accepts "ZVD" files is registered for an extension while its guard lives.
 */
#include "ShellFixture.h"

#include "app/CMainFrame.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "link/CommSettings.h"
#include "link/SerialPortNames.h"

#include <QCoreApplication>
#include <QFile>

namespace zev::test {

ShellInstance::ShellInstance(const QString& previousUserSettings)
{
    // The copy has to happen before `Reread`, so that the settings object sees the earlier run's
    // file from the start.
    if (!previousUserSettings.isEmpty())
        QFile::copy(previousUserSettings, UserSettingsPath());
    m_settings = Reread();
}

ShellInstance::~ShellInstance()
{
    // `m_app` is null when `Start` was never called, and `m_exited` stops a second exit sequence
    // after a test already called `Exit`.
    if (m_app && !m_exited)
        Exit();
}

QString ShellInstance::UserSettingsPath() const
{
    return m_dir.filePath(QStringLiteral("user.ini"));
}

QString ShellInstance::MachineSettingsPath() const
{
    return m_dir.filePath(QStringLiteral("machine.ini"));
}

std::unique_ptr<AppSettings> ShellInstance::Reread() const
{
    return std::make_unique<AppSettings>(std::make_unique<QSettings>(UserSettingsPath(), QSettings::IniFormat),
                                         std::make_unique<QSettings>(MachineSettingsPath(), QSettings::IniFormat));
}

bool ShellInstance::Start(const QStringList& arguments)
{
    // Settings a test changed before starting are synced first, so that the application reads them
    // from the files.
    m_settings->Sync();
    m_app = std::make_unique<CZEVPCApp>(*m_settings, CZEVPCApp::Services{&prompt, &dialogs, &starter, {}});
    // The hook sees the application after its construction but before `InitInstance`, so anything
    // it registers is there at start-up.
    if (beforeStart)
        beforeStart(*m_app);
    return m_app->InitInstance(arguments);
}

void ShellInstance::Exit()
{
    m_exited = true;
    // The frame may be missing, for instance after a cancelled start-up or after the window was
    // already closed.
    if (CMainFrame* frame = m_app->MainFrame())
        frame->close();
    // Widgets queued by `deleteLater` during the close are destroyed here, before the exit
    // sequence runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app->ExitInstance();
}

bool TestDocument::OnOpenDocument(const QString& path)
{
    QFile file(path);
    // Only the first three bytes are read; a missing, empty or shorter file fails and leaves
    // `m_path` as it was.
    if (!file.open(QIODevice::ReadOnly) || !file.read(3).startsWith("ZVD"))
        return false;
    m_path = path;
    return true;
}

ScopedTestDocuments::ScopedTestDocuments(const QString& extension) : m_extension(extension)
{
    RegisterDocumentBackend(extension, [] { return std::make_unique<TestDocument>(); });
}

ScopedTestDocuments::~ScopedTestDocuments()
{
    // Registering an empty factory removes the test backend for the extension when the guard ends.
    RegisterDocumentBackend(m_extension, {});
}

TestDocument* ScopedTestDocuments::Of(CZEVPCApp& app, const QString& extension)
{
    for (const auto& docTemplate : app.Templates()) {
        // The first template with the extension wins; `dynamic_cast` gives null when its document
        // is not a `TestDocument`.
        if (docTemplate->Extension() == extension)
            return dynamic_cast<TestDocument*>(docTemplate->Document());
    }
    return nullptr;
}

QString WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // When the file cannot be opened nothing is written, yet the path is still returned.
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

void ShellInstance::UseRemoteModeOnExtraPort(bool automaticConnection, bool liveSignal)
{
    AppSettings& settings = Settings();
    // Choosing remote mode and marking it as selected sets up a start in that mode, as
    // `StartInMode` does for other modes.
    settings.SetInteger(settings::DefaultMode, ModeRemote);
    settings.SetInteger(settings::DefaultModeSelected, 1);
    settings.SetFlag(settings::AutomaticConnection, automaticConnection);
    settings.SetFlag(settings::LiveSignal, liveSignal);
    CommSettings comm;
    comm.automaticSearch = false;
    comm.alwaysShowDialog = false;
    comm.port = SerialPortNames::FirstExtraPort;
    comm.timeout = 1000;
    SaveCommSettings(settings.Store(), comm);
}

} // namespace zev::test
