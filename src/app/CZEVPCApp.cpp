#include "CZEVPCApp.h"
#include "ConfigDocuments.h"

#include "CMainFrame.h"
#include "DeviceOperations.h"
#include "PartnerInstance.h"
#include "ShellDialogs.h"
#include "core/AppSettings.h"
#include "data/exchange/ExportOptions.h"
#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/Prompt.h"
#include "core/SettingsKeys.h"
#include "core/StartupArguments.h"
#include "core/WorkingMode.h"
#include "link/CompletionHandler.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/RemoteOperation.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QThread>

// The icons live in a static library, so their registration must be referenced.
static void InitShellResources()
{
    Q_INIT_RESOURCE(zevpc);
}

namespace zev {

CZEVPCApp::CZEVPCApp(AppSettings& settings, Services services, QObject* parent)
    : QObject(parent), m_settings(settings), m_services(std::move(services)),
      m_notifier(std::make_unique<Notifier>())
{
    InitShellResources();
    ApplyDateFormatSetting(m_settings.Store());
    if (QCoreApplication::applicationVersion().isEmpty())
        QCoreApplication::setApplicationVersion(QStringLiteral(ZEVPC_VERSION));
    Q_ASSERT(m_services.prompt != nullptr && m_services.dialogs != nullptr && m_services.starter != nullptr);
    m_link = m_services.portFactory ? std::make_unique<InstrumentLink>(*m_notifier, m_services.portFactory())
                                    : std::make_unique<InstrumentLink>(*m_notifier);
    RegisterCommands();
    FollowDatabaseFile();
}

CZEVPCApp::~CZEVPCApp()
{
    // The frame goes first; the documents and the link after it.
    delete m_frame.data();
    m_completion.reset();
    m_remote.reset();
    m_connection.reset();
    m_state.reset();
    m_link.reset();
}

QString CZEVPCApp::InstanceId() const
{
    return m_partner ? m_partner->InstanceId() : QString();
}

void CZEVPCApp::Broadcast(int code, void* pointer)
{
    m_notifier->Broadcast(code, pointer);
}

void CZEVPCApp::RegisterCommands()
{
    RegisterDocumentCommands();
    RegisterCloseCommands();
    RegisterViewCommands();
    RegisterConnectionCommands();
    RegisterPrintCommands();
}

void CZEVPCApp::LoadUserLanguage()
{
    // Before any window exists, so every text is made in the chosen language.
    m_language.Install(m_settings.Text(settings::UserLanguage));
}

void CZEVPCApp::RegisterTemplates()
{
    RegisterConfigDocuments(*this);
    // The filter name is what the file dialogs show, so it is translated;
    // the other parts name the file type to the system.
    m_templates.push_back(std::make_unique<CZEVPCDocTemplate>(
        ModeConfiguration, 1,
        QStringLiteral("ZEV-PC\n\n\n%1\n.zvc\nZEVPC.Configuration\nZEV Configuration File")
            .arg(tr("Configuration Files (*.zvc)"))));
    m_templates.push_back(std::make_unique<CZEVPCDocTemplate>(
        ModeConfiguration, 2,
        QStringLiteral("ZEV-PC\n\n\n%1\n.zvl\nZEVPC.Library\nZEV Library File").arg(tr("Library Files (*.zvl)"))));
    m_templates.push_back(std::make_unique<CZEVPCDocTemplate>(
        ModeRemote, 3,
        QStringLiteral("ZEV-PC\n\n\n%1\n.zvd\nZEVPC.Database\nZEV Database File").arg(tr("Database Files (*.zvd)"))));
}

void CZEVPCApp::SetWorkingMode(int mode)
{
    if (m_mode != ModeNone || mode == ModeNone)
        return;
    m_mode = mode;
    if (m_frame)
        m_frame->SetWorkingMode(mode);
    // From now on the partner of the other mode can find this instance.
    m_partner->Listen(mode);
}

bool CZEVPCApp::InitInstance(const QStringList& arguments)
{
    LoadUserLanguage();
    const StartupArguments startup = ParseStartupArguments(arguments);

    m_theme = ThemeFromName(m_settings.Text(settings::UserInterfaceTheme));
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        ApplyTheme(*application, m_theme);

    RegisterTemplates();

    // The main frame, with the identifier shared with a partner that started us.
    m_partner = std::make_unique<PartnerInstance>(startup.instanceId.isEmpty() ? NewInstanceId()
                                                                               : startup.instanceId);
    m_frame = new CMainFrame(*this);
    // The frame going ends the event loop, so the exit sequence runs even
    // if some other window were still open. Outside an event loop (a start
    // that failed) there is nothing to end.
    connect(m_frame.data(), &QObject::destroyed, this, [] {
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    });
    connect(m_partner.get(), &PartnerInstance::raiseRequested, m_frame.data(), &CMainFrame::BringToFront);
    if (auto* dialogs = dynamic_cast<WidgetShellDialogs*>(m_services.dialogs))
        dialogs->SetParent(m_frame);
    if (startup.partnerStart)
        SetWorkingMode(startup.partnerMode);

    // A document path opens that document (and may choose the mode).
    if (!startup.documentPath.isEmpty()) {
        if (!OpenDocumentFile(startup.documentPath)) {
            m_frame->close();
            return false;
        }
    } else if (!OnFileNew()) {
        m_frame->close();
        return false;
    }
    m_frame->show();
    m_frame->setAcceptDrops(true);

    if (m_mode == ModeNone) {
        const int chosen = m_services.dialogs->ChooseWorkingMode(m_settings.DefaultMode());
        if (chosen == ModeNone) {
            m_frame->close();
            return false;
        }
        m_settings.SetDefaultMode(chosen);
        m_settings.SetDefaultModeSelected(0);
        SetWorkingMode(chosen);
        OnFileNew();
    }
    m_frame->ActivateLayout();

    if (!AskPassword()) {
        m_frame->close();
        return false;
    }

    ReopenLastDocuments();

    if (m_mode == ModeRemote && m_settings.Integer(settings::InstallationConfirmed) != 1) {
        m_frame->RestoreDefaultView();
        m_settings.SetInteger(settings::InstallationConfirmed, 1);
    }

    CreateLinkObjects();
    if (m_mode == ModeRemote && m_settings.Flag(settings::LiveSignal)) {
        m_connection->SetLiveSignal(true);
        Broadcast(HINT_LIVE_SIGNAL);
    }
    if (!m_link->Queue().Start()) {
        m_frame->close();
        return false;
    }
    if (m_mode == ModeRemote && m_settings.Flag(settings::AutomaticConnection))
        m_connection->Connect();
    m_connection->StartTimers();
    m_frame->UpdateCommandUi();
    m_started = true;
    return true;
}

void CZEVPCApp::CreateLinkObjects()
{
    m_state = std::make_unique<InstrumentState>();
    m_connection = std::make_unique<zev::Connection>(*m_link, *m_state, *m_notifier, *m_services.prompt,
                                                     m_settings.Store(), *this);
    m_connection->SetWorkingMode(m_mode);
    m_connection->SetHoldIdleLink(true);
    // The remote operation sets itself as the connection's live cycle and
    // live display.
    m_remote = std::make_unique<RemoteOperation>(*m_link, *m_state, *m_notifier, *m_connection, *m_services.prompt);
    ConnectionControl& control = *m_connection;
    m_link->Sequence().SetConnectionControl(&control);
    m_link->Queue().SetFlushHook([&control] { control.ClearPendingFlags(); });
    m_completion = std::make_unique<CompletionHandler>(m_link->Queue(), m_link->Sequence(), m_link->Link(),
                                                       *m_notifier, *m_services.prompt, *this, control);
    InstallDeviceOperationStarter(*this);
    // The remote mode shows live data and stored datasets in one view, with its bars.
    if (m_mode == ModeRemote && m_frame)
        m_frame->SetUpRemoteView(*m_remote);
}

bool CZEVPCApp::AskPassword()
{
    const QString record = m_settings.PasswordRecord(m_mode);
    return record.isEmpty() || m_services.dialogs->EnterPassword(record);
}

void CZEVPCApp::ReopenLastDocuments()
{
    if (m_mode == ModeConfiguration) {
        ReopenInto(0, settings::LastOpenedConfigurationFile, nullptr);
        ReopenInto(1, settings::LastOpenedLibraryFile, settings::DefaultLibraryFile);
    } else if (m_mode == ModeRemote) {
        ReopenInto(2, settings::LastOpenedDatabaseFile, settings::DefaultDatabaseFile);
    }
}

bool CZEVPCApp::ReopenInto(int templateIndex, const char* lastKey, const char* machineKey)
{
    CZEVPCDocTemplate& docTemplate = *m_templates[size_t(templateIndex)];
    // Without its document part there is nothing to reopen, and the
    // remembered path stays for a program that has it.
    DocumentBackend* document = docTemplate.Document();
    if (document == nullptr)
        return false;
    QString path = m_settings.Text(lastKey);
    if (!path.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            path.clear();
    }
    if (path.isEmpty() && machineKey != nullptr)
        path = m_settings.MachineText(machineKey);
    if (path.isEmpty() || !document->PathName().isEmpty())
        return false;
    if (OpenInTemplate(docTemplate, path))
        return true;
    m_settings.SetText(lastKey, QString());
    return false;
}

void CZEVPCApp::ExitInstance()
{
    if (m_connection)
        m_connection->StopTimers();
    if (m_connection && m_mode == ModeRemote)
        m_settings.SetFlag(settings::LiveSignal, m_connection->LiveSignal());
    if (m_connection) {
        // A port search still running counts as a link being opened.
        const bool linkUp = m_link->Link().State() != LinkState::Disconnected || m_connection->Searching();
        // A start that failed leaves "Automatic Connection" as it was.
        if (m_started && m_mode == ModeRemote) {
            if (!linkUp)
                m_settings.SetFlag(settings::AutomaticConnection, false);
            else if (m_connection->LiveSignal())
                m_settings.SetFlag(settings::AutomaticConnection, true);
        }
        m_connection->DisconnectAndWait();
    }
    m_link->Queue().Stop();
    if (m_started) {
        m_settings.SetText(settings::UserInterfaceTheme, ThemeName(m_theme));
        RememberOpenDocuments();
    }
    m_settings.Sync();
}

} // namespace zev
