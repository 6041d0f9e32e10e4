// The connection side of the application: the commands that need the
// instrument, and the window services the connection logic and the
// completion handling reach through the application (status panes, wait
// cursor, live-display bars, status text and progress).
#include "CZEVPCApp.h"

#include "CMainFrame.h"
#include "CommandIds.h"
#include "DeviceOperations.h"
#include "ShellDialogs.h"
#include "core/AppSettings.h"
#include "core/WorkingMode.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/RemoteOperation.h"

#include <QApplication>

namespace zev {

// Each Add pairs a command id with its action and, when given, an update lambda that fills
// CommandState. The lambdas capture this, so every time they run they read the current connection,
// link and remote objects.
void CZEVPCApp::RegisterConnectionCommands()
{
    using namespace cmd_id;
    // m_connection may be null, so every update lambda that calls into m_connection tests
    // connectionReady first, and the && short-circuit keeps the call from running on null.
    auto connectionReady = [this] { return m_connection != nullptr; };
    m_commands.Add(CommunicationSettings, [this] { OnCommunicationSettings(); }, [this](CommandState& s) {
        // The settings stay editable until a connect or a port search is underway, as
        // ConnectionUnderway reports.
        s.enabled = !ConnectionUnderway();
    });
    // Also ends a port search.
    m_commands.Add(StopTransmission, [this] { m_connection->StopOrDisconnect(); },
                   [this, connectionReady](CommandState& s) {
                       // Enabled while a transmission can be stopped or while the port search
                       // runs, so the one command serves both cases.
                       s.enabled = connectionReady()
                                   && (m_connection->CanStopTransmission() || m_connection->Searching());
                   });
    m_commands.Add(Refresh, [this] { m_remote->Refresh(); }, [this, connectionReady](CommandState& s) {
        // Refresh also needs the link's sequence to report that a new run can start.
        s.enabled = connectionReady() && m_link->Sequence().CanStart();
    });
    m_commands.Add(LiveSignal, [this] { m_remote->ToggleLiveSignal(); },
                   [this, connectionReady](CommandState& s) {
                       // Live signal can be switched only when nothing is connecting or searching
                       // and the sequence has no target; the check mark follows the connection's
                       // own live state.
                       s.enabled = connectionReady() && !ConnectionUnderway() &&
                                   m_link->Sequence().Target() == nullptr;
                       s.checked = connectionReady() && m_connection->LiveSignal();
                   });
    // Hold and the four mode commands of the remote mode.
    auto remote = [this] { return m_remote.get(); };
    // Hold and the mode commands reach m_remote through the remote lambda, so each call reads the
    // pointer anew and does nothing, or stays disabled, while it is null.
    m_commands.Add(Hold, [remote] {
        if (RemoteOperation* r = remote())
            r->ToggleHold();
    }, [remote](CommandState& s) {
        RemoteOperation* r = remote();
        s.enabled = r != nullptr && r->HoldEnabled();
        s.checked = r != nullptr && r->HoldChecked();
    });
    // Each pair joins a menu command id to the InstrumentState mode it selects; the loop registers
    // one command per pair and captures mode by value, so each lambda keeps its own mode.
    const std::pair<int, int> modeCommands[] = {{ModeSpectrum, InstrumentState::ModeSpectrum},
                                                {ModeSafety, InstrumentState::ModeSafety},
                                                {ModeUmts, InstrumentState::ModeUmts},
                                                {ModeTime, InstrumentState::ModeTime}};
    for (const auto& [id, mode] : modeCommands) {
        m_commands.Add(id, [remote, mode] {
            if (RemoteOperation* r = remote())
                r->SwitchMode(mode);
        }, [remote, mode](CommandState& s) {
            // All four share one enabled rule from ModeCommandEnabled; only the check mark
            // differs, set on the one whose mode equals the instrument's current mode.
            s.enabled = remote() != nullptr && remote()->ModeCommandEnabled();
            // The Mode sub-menu marks the instrument's current mode.
            s.checked = remote() != nullptr && remote()->State().mode == mode;
        });
    }
    m_commands.Add(DeviceDiagnostics, [this] { OnDeviceDiagnostics(*this); },
                   [this, connectionReady](CommandState& s) {
                       s.enabled = connectionReady() && CanStartDeviceDiagnostics(*this);
                   });
    m_commands.Add(UpdateFirmware, [this] { OnUpdateFirmware(*this); }, [this](CommandState& s) {
        // Firmware update does not need a connection, only that no connect or search is underway
        // and the sequence has no target.
        s.enabled = !ConnectionUnderway() && m_link->Sequence().Target() == nullptr;
    });
}

void CZEVPCApp::OnCommunicationSettings()
{
    // The dialog's result is dropped here, while ShowCommunicationSettings hands it back to its
    // caller.
    m_services.dialogs->CommunicationSettings(m_settings.Store());
}

bool CZEVPCApp::ConnectionUnderway() const
{
    // A null m_connection counts as not searching, so only the link's Connecting state can make
    // this true then.
    return m_link->Link().State() == LinkState::Connecting || (m_connection && m_connection->Searching());
}

void CZEVPCApp::ShowConnectionPane(ConnectionPane pane, bool blinkPhase)
{
    // Without a main frame the request is dropped.
    if (!m_frame)
        return;
    // Indexed by the integer value of ConnectionPane, so the enum's order must match: 0 Searching,
    // 1 Connecting, 2 Connected, 3 Disconnected, and values must stay in 0..3.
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
    if (on) {
        // The depth counts nested requests: each on pushes one override cursor and each off pops
        // one only while the depth is above zero, so extra offs are ignored. For example on, on,
        // off still leaves one wait cursor shown.
        ++m_waitCursorDepth;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_waitCursorDepth > 0) {
        --m_waitCursorDepth;
        QApplication::restoreOverrideCursor();
    }
}

void CZEVPCApp::ShowLiveBars(bool show)
{
    // The live-display bars exist only for the remote mode; in other modes the call does nothing.
    if (m_frame && m_mode == ModeRemote)
        m_frame->ShowLiveBars(show);
}

void CZEVPCApp::ShowMessage(const QString& text)
{
    // These forwarders, down to SetProgress, do nothing without a main frame.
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
