// The commands the application handles, the documents, the partner switch
// and the window side of the connection logic.
#include "CZEVPCApp.h"

#include "CMainFrame.h"
#include "CommandIds.h"
#include "ConnectionHost.h"
#include "DeviceOperations.h"
#include "PartnerInstance.h"
#include "ProcessStarter.h"
#include "ShellDialogs.h"
#include "core/AppSettings.h"
#include "core/DocumentOpenRules.h"
#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/PasswordStore.h"
#include "core/Prompt.h"
#include "core/SettingsKeys.h"
#include "core/StartupArguments.h"
#include "core/WorkingMode.h"
#include "link/InstrumentLink.h"

#ifdef ZEV_APP_REMOTE
#include "link/InstrumentState.h"
#include "remote/RemoteOperation.h"
#endif

#include <QApplication>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrinter>

namespace zev {
namespace {

using namespace cmd_id;

} // namespace

// Registers each command id with its action and, for most, an update function that fills enabled
// and checked in CommandState. The update functions read m_mode, m_connection and the link, so
// they reflect the state at the moment the UI is updated.
void CZEVPCApp::RegisterCommands()
{
    // Each command whose action calls into m_connection is enabled only when the connection
    // exists, which keeps those actions off a null pointer.
    auto connectionReady = [this] { return m_connection != nullptr; };
    m_commands.Add(FileNew, [this] { OnFileNew(); }, [this](CommandState& s) { s.enabled = m_mode == ModeConfiguration; });
    m_commands.Add(FileOpen, [this] {
        // The filter lists only the templates of the current mode, joined with ";;" as QFileDialog
        // expects, for example "A (*.a);;B (*.b)".
        QStringList filters;
        for (const auto& docTemplate : m_templates) {
            if (docTemplate->WorkingMode() == m_mode)
                filters << docTemplate->FilterName();
        }
        const QString path = QFileDialog::getOpenFileName(m_frame, QString(), QString(), filters.join(QStringLiteral(";;")));
        // Cancelling the dialog gives an empty path, and nothing is opened.
        if (!path.isEmpty())
            OpenDocumentFile(path);
    }, [this](CommandState& s) { s.enabled = m_mode == ModeConfiguration; });
    m_commands.Add(AppAbout, [this] { OnAbout(); });
    m_commands.Add(FilePrintSetup, [this] {
        QPageSetupDialog dialog(&Printer(), m_frame);
        dialog.exec();
    });
    // Exit closes the main window and does nothing without a frame.
    m_commands.Add(AppExit, [this] {
        if (m_frame)
            m_frame->close();
    });
    // The check mark shows whether the startup screen will appear, as read from the saved
    // DefaultModeSelected value.
    m_commands.Add(ShowStartupScreen, [this] { OnShowStartupScreen(); },
                   [this](CommandState& s) { s.checked = StartupScreenShown(); });
    m_commands.Add(EditPassword, [this] { OnEditPassword(); },
                   [this](CommandState& s) { s.enabled = m_mode != ModeNone; });
    // The settings cannot be opened while the link is connecting or a port search runs.
    m_commands.Add(CommunicationSettings, [this] { OnCommunicationSettings(); }, [this](CommandState& s) {
        s.enabled = !ConnectionUnderway();
    });
    // Also ends a port search.
    m_commands.Add(StopTransmission, [this] { m_connection->StopOrDisconnect(); },
                   [this, connectionReady](CommandState& s) {
                       // Stop is offered while a transmission can be stopped or while a port
                       // search runs.
                       s.enabled = connectionReady()
                                   && (m_connection->CanStopTransmission() || m_connection->Searching());
                   });
    m_commands.Add(Refresh, [this] { m_connection->Refresh(); }, [this, connectionReady](CommandState& s) {
        // Refresh needs a connection that can connect and a link sequence that can start.
        s.enabled = connectionReady() && m_connection->CanConnect() && m_link->Sequence().CanStart();
    });
    m_commands.Add(LiveSignal, [this] { m_connection->ToggleLiveSignal(); },
                   [this, connectionReady](CommandState& s) {
                       // Live signal also needs no connection underway and no sequence target; its
                       // check mark follows the connection's LiveSignal state.
                       s.enabled = connectionReady() && m_connection->CanConnect() && !ConnectionUnderway() &&
                                   m_link->Sequence().Target() == nullptr;
                       s.checked = connectionReady() && m_connection->LiveSignal();
                   });
#ifdef ZEV_APP_REMOTE
    // Hold and the four mode commands of the remote mode.
    auto remote = [this]() -> RemoteOperation* { return m_connection ? m_connection->Remote() : nullptr; };
    // Hold and the mode commands look up the remote operation on each call, so they do nothing
    // without a connection or a remote operation.
    m_commands.Add(Hold, [remote] {
        if (RemoteOperation* r = remote())
            r->ToggleHold();
    }, [remote](CommandState& s) {
        RemoteOperation* r = remote();
        s.enabled = r != nullptr && r->HoldEnabled();
        s.checked = r != nullptr && r->HoldChecked();
    });
    // Pairs each command id with the instrument mode it selects. Each lambda captures its mode by
    // value.
    const std::pair<int, int> modeCommands[] = {{ModeSpectrum, InstrumentState::ModeSpectrum},
                                                {ModeSafety, InstrumentState::ModeSafety},
                                                {ModeUmts, InstrumentState::ModeUmts},
                                                {ModeTime, InstrumentState::ModeTime}};
    for (const auto& [id, mode] : modeCommands) {
        m_commands.Add(id, [remote, mode] {
            if (RemoteOperation* r = remote())
                r->SwitchMode(mode);
        }, [remote](CommandState& s) { s.enabled = remote() != nullptr && remote()->ModeCommandEnabled(); });
    }
#endif
    m_commands.Add(DeviceDiagnostics, [this] { OnDeviceDiagnostics(*this); },
                   [this, connectionReady](CommandState& s) {
                       // Whether diagnostics can start is decided by CanStartDeviceDiagnostics on
                       // the application.
                       s.enabled = connectionReady() && CanStartDeviceDiagnostics(*this);
                   });
#ifdef ZEV_APP_FIRMWARE
    m_commands.Add(UpdateFirmware, [this] { OnUpdateFirmware(*this); }, [this](CommandState& s) {
        // The firmware update is blocked while a connection is underway or while a sequence has a
        // target.
        s.enabled = !ConnectionUnderway() && m_link->Sequence().Target() == nullptr;
    });
#endif
}

// Returns the first template in m_templates order whose MatchesPath accepts path, or nullptr.
CZEVPCDocTemplate* CZEVPCApp::TemplateForPath(const QString& path) const
{
    for (const auto& docTemplate : m_templates) {
        if (docTemplate->MatchesPath(path))
            return docTemplate.get();
    }
    return nullptr;
}

// Returns the first template of the mode in m_templates order, or nullptr.
CZEVPCDocTemplate* CZEVPCApp::FirstTemplateOfMode(int mode) const
{
    for (const auto& docTemplate : m_templates) {
        if (docTemplate->WorkingMode() == mode)
            return docTemplate.get();
    }
    return nullptr;
}

bool CZEVPCApp::OpenDocumentFile(const QString& path)
{
    // A call made while another open is in progress returns false at once.
    if (m_opening)
        return false;
    CZEVPCDocTemplate* docTemplate = TemplateForPath(path);
    const int templateMode = docTemplate != nullptr ? docTemplate->WorkingMode() : ModeNone;
    // CheckDocumentPath decides from the path, the template's mode and the current mode whether
    // the file is refused, imported or opened, and in which mode.
    const OpenCheck check = CheckDocumentPath(path, templateMode, m_mode);
    // ZIP files go to the importer when one is set. True here means the file was handed over, not
    // opened.
    if (check.kind == OpenCheck::ZipImport && m_zipImporter) {
        m_zipImporter(path);
        return true;
    }
    // Without the database's import a ZIP file cannot be used at all.
    if (check.kind == OpenCheck::ZipImport)
        docTemplate = nullptr;
    // A refused path shows the check's own message. A path with no template shows the generic
    // message. Both use the check's icon.
    if (check.kind == OpenCheck::Refused || docTemplate == nullptr) {
        m_services.prompt->Ask(check.kind == OpenCheck::Refused
                                   ? check.message
                                   : QCoreApplication::translate("zev", "Unable to open specified file."),
                               check.icon, PromptButtons::Ok);
        return false;
    }
    // The mode is set before opening, so OpenInTemplate and the document see the new mode.
    SetWorkingMode(check.workingMode);
    return OpenInTemplate(*docTemplate, path);
}

bool CZEVPCApp::OnFileNew()
{
    // With no mode yet, the mode comes from the saved defaults; if it is still none, the empty
    // start view stays.
    if (m_mode == ModeNone)
        SetWorkingMode(ModeFromDefaults(m_settings.DefaultMode(), m_settings.DefaultModeSelected()));
    if (m_mode == ModeNone) {
        // The empty start view until a mode is chosen.
        if (m_frame)
            m_frame->SetView(nullptr);
        return true;
    }
    return OpenInTemplate(*FirstTemplateOfMode(m_mode), QString());
}

// Shared by New and Open. m_opening blocks a nested OpenDocumentFile or OpenInTemplate until the
// document has finished opening.
bool CZEVPCApp::OpenInTemplate(CZEVPCDocTemplate& docTemplate, const QString& path)
{
    if (m_opening)
        return false;
    m_opening = true;
    DocumentBackend* document = docTemplate.Document();
    // Only the first document of a template replaces the frame's view and front command handlers.
    // Later opens keep the view that is already shown.
    const bool firstOfMode = !docTemplate.HasOpenDocument();
    const bool viewChanged = firstOfMode && m_frame;
    if (viewChanged) {
        m_frame->SetView(document != nullptr ? document->CreateView(m_frame) : nullptr);
        if (document != nullptr && document->Commands() != nullptr)
            m_frame->Router().SetFrontHandlers({document->Commands()});
    }
    // The configuration and the library are always both present.
    if (m_mode == ModeConfiguration) {
        // In configuration mode, every other configuration template without a document gets a new
        // empty one and is marked opened.
        for (const auto& other : m_templates) {
            if (other.get() != &docTemplate && other->WorkingMode() == ModeConfiguration && !other->HasOpenDocument()) {
                if (other->Document() != nullptr)
                    other->Document()->OnNewDocument();
                other->SetOpened(true);
            }
        }
    }
    // The database's file lock is released before opening. It is taken back afterwards: on success
    // when the path is not empty, and on failure when the document still has a path.
    const bool lockReleased = m_mode == ModeRemote && document != nullptr;
    if (lockReleased)
        document->ReleaseFileLock();
    bool ok = true;
    // An empty path means New and any other path means Open. A template without a document counts
    // as a success.
    if (document != nullptr)
        ok = path.isEmpty() ? document->OnNewDocument() : document->OnOpenDocument(path);
    m_opening = false;
    if (!ok) {
        // The document kept its previous contents: it gets its lock and, if
        // it was not shown yet, the start view back.
        if (lockReleased && !document->PathName().isEmpty())
            document->TakeFileLock();
        if (viewChanged) {
            m_frame->Router().SetFrontHandlers({});
            m_frame->SetView(nullptr);
        }
        return false;
    }
    // The template is marked opened only on success, so after a failed first open the next open
    // replaces the view again.
    docTemplate.SetOpened(true);
    if (document != nullptr) {
        if (m_mode == ModeConfiguration) {
            // Configuration documents broadcast HINT_DOCUMENT_OPENED with their notification
            // pointer. The database broadcasts HINT_DATABASE_CHANGED.
            Broadcast(HINT_DOCUMENT_OPENED, document->NotificationPointer());
        } else if (m_mode == ModeRemote) {
            if (!path.isEmpty())
                document->TakeFileLock();
            Broadcast(HINT_DATABASE_CHANGED);
        }
    }
    if (m_frame)
        m_frame->UpdateCommandUi();
    return true;
}

QPrinter& CZEVPCApp::Printer()
{
    // The printer is created on first use and kept for later page setups.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

bool CZEVPCApp::StartupScreenShown() const
{
    // A DefaultModeSelected of 1 skips the startup screen, and any other value shows it.
    return m_settings.DefaultModeSelected() != 1;
}

void CZEVPCApp::OnShowStartupScreen()
{
    m_settings.SetDefaultMode(m_mode);
    // Saves the current mode as the default and flips the flag: 1 becomes 0, so the screen shows
    // next time; any other value becomes 1. Sync writes the change at once.
    m_settings.SetDefaultModeSelected(m_settings.DefaultModeSelected() == 1 ? 0 : 1);
    m_settings.Sync();
}

void CZEVPCApp::OnEditPassword()
{
    QString password;
    // A cancelled dialog changes nothing. Otherwise the password is stored in encoded form under
    // the current mode.
    if (!m_services.dialogs->EditPassword(password))
        return;
    m_settings.SetPasswordRecord(m_mode, PasswordStore::Encode(password));
    m_settings.Sync();
}

void CZEVPCApp::OnAbout()
{
    m_services.dialogs->About();
}

void CZEVPCApp::OnCommunicationSettings()
{
    m_services.dialogs->CommunicationSettings(m_settings.Store());
}

void CZEVPCApp::SwitchWorkingMode(int mode)
{
    // When a partner instance for the mode can be raised, nothing else happens. Otherwise a new
    // process starts with the partner argument.
    if (m_partner->RaisePartner(mode))
        return;
    CZEVPCDocTemplate* database = FirstTemplateOfMode(ModeRemote);
    DocumentBackend* document = database != nullptr && database->HasOpenDocument() ? database->Document() : nullptr;
    // The database's lock is released while the new process starts. It is taken back afterwards if
    // the document has a path, whether or not the start worked.
    if (document != nullptr)
        document->ReleaseFileLock();
    const bool started = m_services.starter->StartDetached(QCoreApplication::applicationFilePath(),
                                                           {PartnerStartArgument(mode, m_partner->InstanceId())});
    if (!started)
        m_services.prompt->ShowError(QCoreApplication::translate("zev", "Unable to open new window."));
    if (document != nullptr && !document->PathName().isEmpty())
        document->TakeFileLock();
}

void CZEVPCApp::ChangeTheme()
{
    // Alternates between XP and Studio2005 and applies the theme only when the instance is a
    // QApplication. The frame then repaints, and HINT_THEME_CHANGED tells the pages.
    m_theme = m_theme == Theme::XP ? Theme::Studio2005 : Theme::XP;
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        ApplyTheme(*application, m_theme);
    if (m_frame)
        m_frame->update();
    Broadcast(HINT_THEME_CHANGED);
}

// Returns whether the main window may close. The forced stop happens first in either case.
bool CZEVPCApp::CanCloseFrame()
{
    // Forced stop: nothing about the interrupted command is shown. The link
    // stays up, so the documents are asked first and the exit sequence
    // records the connection as it was before it releases the instrument.
    if (m_connection)
        m_connection->ForcedStop();
    else
        m_link->Queue().Flush();
    if (!DocumentsMayClose()) {
        // The window stays: the stop ends as Stop Transmission would.
        if (m_connection)
            m_connection->StopOrDisconnect();
        return false;
    }
    return true;
}

bool CZEVPCApp::DocumentsMayClose()
{
    // Every configuration document is asked to save in turn, and the first refusal stops the
    // round. Only when all agree are all of them marked unmodified.
    if (m_mode == ModeConfiguration) {
        std::vector<DocumentBackend*> documents;
        for (const auto& docTemplate : m_templates) {
            if (docTemplate->WorkingMode() == ModeConfiguration && docTemplate->Document() != nullptr)
                documents.push_back(docTemplate->Document());
        }
        for (DocumentBackend* document : documents) {
            if (!document->SaveModified())
                return false;
        }
        for (DocumentBackend* document : documents)
            document->SetModified(false);
    } else if (m_mode == ModeRemote && m_frame && m_frame->LayoutLoaded()) {
        CZEVPCDocTemplate* database = FirstTemplateOfMode(ModeRemote);
        if (database->Document() != nullptr && !database->Document()->SaveModified())
            return false;
    }
    return true;
}

bool CZEVPCApp::ConnectionUnderway() const
{
    // A connection counts as underway while the link is connecting or the connection is searching
    // ports.
    return m_link->Link().State() == LinkState::Connecting || (m_connection && m_connection->Searching());
}

void CZEVPCApp::ShowConnectionPane(ConnectionPane pane, bool blinkPhase)
{
    if (!m_frame)
        return;
    // The table is indexed by the ConnectionPane value, so its order must match that enum:
    // Searching, Connecting, Connected, Disconnected.
    static constexpr StatusPanes::Connection kPanes[] = {StatusPanes::Connection::Searching,
                                                         StatusPanes::Connection::Connecting,
                                                         StatusPanes::Connection::Connected,
                                                         StatusPanes::Connection::Disconnected};
    m_frame->Status().ShowConnection(kPanes[int(pane)], blinkPhase);
}

bool CZEVPCApp::ShowCommunicationSettings()
{
    return m_services.dialogs->CommunicationSettings(m_settings.Store());
}

void CZEVPCApp::SetWaitCursor(bool on)
{
    // Qt stacks override cursors. The depth counter pairs each restore with an earlier set, and an
    // "off" call at depth 0 does nothing.
    if (on) {
        ++m_waitCursorDepth;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_waitCursorDepth > 0) {
        --m_waitCursorDepth;
        QApplication::restoreOverrideCursor();
    }
}

void CZEVPCApp::ShowLiveBars(bool show)
{
    // The live bars are shown or hidden only in the remote mode.
    if (m_frame && m_mode == ModeRemote)
        m_frame->ShowLiveBars(show);
}

void CZEVPCApp::ShowMessage(const QString& text)
{
    if (m_frame)
        m_frame->ShowMessage(text);
}

void CZEVPCApp::PinMessage(const QString& text)
{
    if (m_frame)
        m_frame->PinMessage(text);
}

void CZEVPCApp::UnpinMessage()
{
    if (m_frame)
        m_frame->UnpinMessage();
}

void CZEVPCApp::SetProgress(int percent)
{
    if (m_frame)
        m_frame->SetProgress(percent);
}

} // namespace zev
