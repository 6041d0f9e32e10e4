// Built when the connection logic is part of the program.
#include "ConnectionHost.h"

#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"

#ifdef ZEV_APP_REMOTE
#include "remote/RemoteOperation.h"
#endif

namespace zev {
namespace {

// Every call is handed to the one Connection, except Refresh and ToggleLiveSignal in a
// ZEV_APP_REMOTE build, which go to the RemoteOperation instead.
class LiveConnection : public ConnectionHost {
public:
    explicit LiveConnection(const ConnectionHostParts& parts)
        : m_connection(parts.link, m_state, parts.notifier, parts.prompt, parts.store, parts.view)
    {
        // The working mode is set before the remote operation is built, so the connection already
        // has its mode when RemoteOperation attaches itself to it.
        m_connection.SetWorkingMode(parts.workingMode);
#ifdef ZEV_APP_REMOTE
        // The remote operation sets itself as the connection's live cycle and
        // live display.
        m_remote = std::make_unique<RemoteOperation>(parts.link, m_state, parts.notifier, m_connection, parts.prompt);
#endif
    }

    bool CanConnect() const override { return true; }
    ConnectionControl& Control() override { return m_connection; }
    bool Connect() override { return m_connection.Connect(); }
    void Disconnect() override { m_connection.Disconnect(); }
    void StopOrDisconnect() override { m_connection.StopOrDisconnect(); }
    bool CanStopTransmission() const override { return m_connection.CanStopTransmission(); }
    void ForcedStop() override { m_connection.ForcedStop(); }
    bool Searching() const override { return m_connection.Searching(); }
    bool LiveSignal() const override { return m_connection.LiveSignal(); }
    void SetLiveSignal(bool on) override { m_connection.SetLiveSignal(on); }
    void StartDeviceOperation(ConnectTask task) override { m_connection.StartDeviceOperation(task); }
#ifdef ZEV_APP_REMOTE
    // In the remote build the refresh goes through the live cycle of the remote operation, not
    // straight to Connection::Refresh.
    bool Refresh() override { return m_remote->Refresh(); }
#else
    bool Refresh() override { return m_connection.Refresh(false); }
#endif
    void StartTimers() override { m_connection.StartTimers(); }
    void StopTimers() override { m_connection.StopTimers(); }
    Connection* Logic() override { return &m_connection; }
    InstrumentState* State() override { return &m_state; }
#ifdef ZEV_APP_REMOTE
    RemoteOperation* Remote() override { return m_remote.get(); }
    void ToggleLiveSignal() override { m_remote->ToggleLiveSignal(); }
#else
    void ToggleLiveSignal() override { m_connection.ToggleLiveSignal(); }
#endif

private:
    // The instrument's mirror lives as long as the connection that fills it.
    InstrumentState m_state;
    // Destruction runs in reverse order: m_remote goes first, then m_connection, then m_state, so
    // nothing outlives an object it holds a reference to.
    Connection m_connection;
#ifdef ZEV_APP_REMOTE
    std::unique_ptr<RemoteOperation> m_remote;
#endif
};

} // namespace

std::unique_ptr<ConnectionHost> CreateConnectionHost(const ConnectionHostParts& parts)
{
    return std::make_unique<LiveConnection>(parts);
}

} // namespace zev
