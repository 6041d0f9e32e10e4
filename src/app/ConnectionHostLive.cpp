// Built when the connection logic is part of the program.
#include "ConnectionHost.h"

#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"

namespace zev {
namespace {

class LiveConnection : public ConnectionHost {
public:
    explicit LiveConnection(const ConnectionHostParts& parts)
        : m_connection(parts.link, m_state, parts.notifier, parts.prompt, parts.store, parts.view)
    {
        m_connection.SetWorkingMode(parts.workingMode);
    }

    bool CanConnect() const override { return true; }
    ConnectionControl& Control() override { return m_connection; }
    bool Connect() override { return m_connection.Connect(); }
    void Disconnect() override { m_connection.Disconnect(); }
    void StopOrDisconnect() override { m_connection.StopOrDisconnect(); }
    void ToggleLiveSignal() override { m_connection.ToggleLiveSignal(); }
    bool LiveSignal() const override { return m_connection.LiveSignal(); }
    void SetLiveSignal(bool on) override { m_connection.SetLiveSignal(on); }
    void StartDeviceOperation(ConnectTask task) override { m_connection.StartDeviceOperation(task); }
    bool Refresh() override { return m_connection.Refresh(false); }
    void StartTimers() override { m_connection.StartTimers(); }
    void StopTimers() override { m_connection.StopTimers(); }
    Connection* Logic() override { return &m_connection; }
    InstrumentState* State() override { return &m_state; }

private:
    // The instrument's mirror lives as long as the connection that fills it.
    InstrumentState m_state;
    Connection m_connection;
};

} // namespace

std::unique_ptr<ConnectionHost> CreateConnectionHost(const ConnectionHostParts& parts)
{
    return std::make_unique<LiveConnection>(parts);
}

} // namespace zev
