// Built while the link library has no connection logic: the program starts,
// shows "Disconnected" and can close a link that tests opened, but cannot connect.
#include "ConnectionHost.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/WorkingMode.h"
#include "link/CommandNames.h"
#include "link/InstrumentLink.h"

namespace zev {
namespace {

class OfflineConnection : public ConnectionHost, public ConnectionControl {
public:
    explicit OfflineConnection(const ConnectionHostParts& parts)
        : m_link(parts.link), m_notifier(parts.notifier), m_view(parts.view), m_mode(parts.workingMode)
    {
    }

    bool CanConnect() const override { return false; }
    ConnectionControl& Control() override { return *this; }

    bool Connect() override { return false; }

    void Disconnect() override
    {
        SerialLink& link = m_link.Link();
        if (link.State() == LinkState::Disconnected)
            return;
        m_view.SetWaitCursor(true);
        link.SetState(LinkState::Disconnected);
        m_view.ShowConnectionPane(ConnectionPane::Disconnected, false);
        m_link.Queue().Flush();
        if (link.IsOpen()) {
            // Release the instrument so the next connection finds it at 115200.
            RemoteCommand run(nullptr, cmd::MEAS_RUN, QStringLiteral("START"), false, false);
            link.Execute(run);
            RemoteCommand remote(nullptr, cmd::REMOTE, QStringLiteral("OFF"), false, false);
            if (link.Execute(remote) == NOT_CONFIRMED) {
                RemoteCommand baud(nullptr, cmd::BAUD, QStringLiteral("LOW"), false, false);
                link.Execute(baud);
            }
            link.Close();
        }
        m_stopRequested = false;
        if (m_mode == ModeRemote)
            m_liveSignal = false;
        m_notifier.Broadcast(HINT_DISCONNECTED);
        if (m_mode == ModeRemote)
            m_view.ShowLiveBars(false);
        m_view.SetWaitCursor(false);
    }

    void StopOrDisconnect() override
    {
        if (!m_liveSignal || m_link.Link().State() != LinkState::Connected) {
            Disconnect();
            return;
        }
        m_stopRequested = true;
        m_link.Queue().Flush();
    }

    // Without connection logic the instrument is never put on hold.
    bool CanStopTransmission() const override { return m_link.Link().State() != LinkState::Disconnected; }

    void ForcedStop() override
    {
        m_stopRequested = true;
        m_link.Queue().Flush();
    }

    void ToggleLiveSignal() override {}
    bool LiveSignal() const override { return m_liveSignal; }
    void SetLiveSignal(bool on) override { m_liveSignal = on; }
    void StartDeviceOperation(ConnectTask) override {}
    void StartTimers() override {}
    void StopTimers() override {}

    // ConnectionControl: without connection logic no command is sent that
    // has no target, so there is nothing to dispatch.
    void DispatchResponse(RemoteCommand&, int) override {}
    bool StopRequested() const override { return m_stopRequested; }
    void ResetLiveDisplay() override {}
    void ClearPendingFlags() override {}

private:
    InstrumentLink& m_link;
    Notifier& m_notifier;
    ConnectionView& m_view;
    int m_mode;
    bool m_liveSignal = false;
    bool m_stopRequested = false;
};

} // namespace

std::unique_ptr<ConnectionHost> CreateConnectionHost(const ConnectionHostParts& parts)
{
    return std::make_unique<OfflineConnection>(parts);
}

} // namespace zev
