#pragma once

#include "link/CommSettings.h"
#include "link/ConnectionControl.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class QSettings;

namespace zev {

class InstrumentLink;
class InstrumentState;
class Notifier;
class Prompt;
class StatusPoll;

// What to do once the connection set-up has finished.
enum class ConnectTask : int {
    LiveSignal = 0,
    ImportFromDevice = 1,
    DeleteDeviceDatasets = 2,
    TransferFromDevice = 4,
    TransferToDevice = 5,
    ChangeDeviceComments = 6,
    DeviceDiagnostics = 7,
};

// The connection part of the status bar.
enum class ConnectionPane { Searching, Connecting, Connected, Disconnected };

// The window side of the connection logic: status-bar panes, the
// Communication Settings dialog, the wait cursor and the live-display bars.
// The GUI implements it with widgets; the CLI and tests with plain objects.
class ConnectionView {
public:
    virtual ~ConnectionView() = default;
    // `blinkPhase` alternates on every tick while connecting (icon blinking).
    virtual void ShowConnectionPane(ConnectionPane pane, bool blinkPhase) = 0;
    // Shows the Communication Settings dialog; false when the user cancelled.
    // On OK the dialog has saved the settings to the store.
    virtual bool ShowCommunicationSettings() = 0;
    virtual void SetWaitCursor(bool on) = 0;
    virtual void ShowLiveBars(bool show) = 0;
};

// A device operation started at the end of the connection set-up.
using DeviceOperationStarter = std::function<void(ConnectTask task)>;

// The live display model as far as the connection needs it.
class LiveDisplay {
public:
    virtual ~LiveDisplay() = default;
    virtual bool ShowsLive() const = 0;
    virtual void Reset() = 0;
};

// The live measurement cycle that follows every successful remote poll.
class LiveCycle {
public:
    virtual ~LiveCycle() = default;
    // The remote poll answered "ON": run the chain; it clears the step-pending
    // mark when it ends.
    virtual void OnRemotePollOk() = 0;
    // A background answer of the chain; false when it is not the chain's.
    virtual bool OnResponse(RemoteCommand& command, int result) = 0;
};

// An object that receives a one-second tick while connected.
class TickListener {
public:
    virtual ~TickListener() = default;
    virtual bool TickActive() const = 0;
    virtual void OnTick() = 0;
};

// Brings the instrument from "no port open" to a remote-controlled,
// identified state, keeps it there with the remote poll, and lets it go again.
// Runs on the UI thread; owns the 1000 ms and 30000 ms application timers.
//
// Finding and opening the port (search, baud negotiation) takes seconds with
// several ports, so Connect hands it to a thread of its own and goes on when
// the result comes back to the UI thread. Nothing else uses the serial link
// meanwhile: the link is still `Disconnected`, so nothing is queued.
class Connection : public QObject, public ConnectionControl {
    Q_OBJECT
public:
    enum WorkingMode { ModeNone = 0, ModeConfiguration = 1, ModeRemote = 2 };

    Connection(InstrumentLink& link, InstrumentState& state, Notifier& notifier, Prompt& prompt,
               QSettings& store, ConnectionView& view, QObject* parent = nullptr);
    ~Connection() override;

    void SetWorkingMode(int mode) { m_workingMode = mode; }
    int WorkingMode() const { return m_workingMode; }

    // Connection lifecycle. Connect returns true once the port search or
    // opening has started (it ends in `Connecting` or gives up with its
    // message); false when nothing was started.
    bool Connect();
    // Also cancels a port search that is still running. The link is
    // `Disconnected` at once; the command on the line and the closing
    // commands finish on the queue's worker, and the port is closed and the
    // disconnection announced when they are done (`disconnectFinished`).
    void Disconnect() override;
    // Disconnect, then wait (serving the event loop without user input)
    // until the closing commands have gone out and the port is closed.
    void DisconnectAndWait();
    bool Disconnecting() const { return m_disconnecting; }
    void StopOrDisconnect();
    // Stop Transmission is enabled while a link exists, except while the
    // instrument is on hold: the hold sequence must end through Hold itself.
    bool CanStopTransmission() const;
    // The stop of the window's close: the transmission ends as with Stop
    // Transmission, but the link stays up for the exit sequence.
    void ForcedStop();
    // From Connect until the port is open or the attempt has given up
    // (including the Communication Settings dialog it may show).
    bool Searching() const { return m_connecting; }
    // The same search and opening, synchronously on the calling thread.
    bool TryConnect(CommSettings& settings);
    int OpenWithBaudNegotiation(const CommSettings& settings);

    // The state refresh (F5 with full = false; after connecting with full = true).
    bool Refresh(bool full);

    // Menu commands of the device-operation pattern and Live Signal.
    void StartDeviceOperation(ConnectTask task);
    void ToggleLiveSignal();

signals:
    void disconnectFinished();

public:

    // Who starts the operation named by the connect task once connected.
    void SetDeviceOperationStarter(DeviceOperationStarter starter) { m_starter = std::move(starter); }
    void SetLiveDisplay(LiveDisplay* display) { m_liveDisplay = display; }
    void SetLiveCycle(LiveCycle* cycle) { m_liveCycle = cycle; }
    StatusPoll& Poll() { return *m_poll; }

    // The application timers.
    void StartTimers();
    void StopTimers();
    void OnSecondTick();
    void OnPollTick();

    // Application fields.
    ConnectTask Task() const { return m_task; }
    bool LiveSignal() const override { return m_liveSignal; }
    void SetLiveSignal(bool on) { m_liveSignal = on; }
    // A connection in the remote working mode with the live signal off and
    // no device operation to run (the automatic connection at start): with
    // this set, the instrument state is read and the link stays up for the
    // bars until it is let go; without it the connection is left to its
    // starter, as a command-line tool needs.
    void SetHoldIdleLink(bool hold) { m_holdIdleLink = hold; }
    bool HoldsLink() const override { return m_liveSignal || m_idleLinkHeld; }
    bool StepPending() const { return m_stepPending; }
    void SetStepPending(bool pending) { m_stepPending = pending; }
    bool StopRequested() const override { return m_stopRequested; }
    bool PollPending() const { return m_pollPending; }
    void SetPollPending(bool pending) { m_pollPending = pending; }
    bool PollingEnabled() const { return m_pollingEnabled; }
    void SetPollingEnabled(bool enabled) { m_pollingEnabled = enabled; }
    int Countdown() const { return m_countdown; }
    void AddTickListener(TickListener* listener);
    void RemoveTickListener(TickListener* listener);

    // ConnectionControl.
    void DispatchResponse(RemoteCommand& command, int result) override;
    void ResetLiveDisplay() override;
    void ClearPendingFlags() override;

private:
    enum class OpenOutcome { Opened, CannotOpen, No230400, NotFound, Failed, Cancelled };
    OpenOutcome OpenPort(CommSettings& settings, const std::vector<int>& searchList);
    std::vector<int> SearchList(const CommSettings& settings) const;
    bool FinishOpening(OpenOutcome outcome, const CommSettings& settings);
    bool AskForSettings();
    void StartOpening(const CommSettings& settings, bool afterDialog);
    void OnOpeningDone(OpenOutcome outcome, const CommSettings& settings, bool afterDialog);
    void EnterConnecting();
    void EndConnect();
    void JoinOpener();
    void RunSetupStep(RemoteCommand& command, int result);
    void RunConnectedResponse(RemoteCommand& command, int result);
    void RemoteDeactivated();
    bool QueueNextList(const char* previous);
    void FinishSetup();
    void EnterConnected();
    // The window's connection with nothing to run: the link is held idle.
    bool HoldsIdleLinkAfterSetup() const
    {
        return m_workingMode == ModeRemote && !m_liveSignal && m_holdIdleLink && m_task == ConnectTask::LiveSignal;
    }
    void StopSetup();
    void Enqueue(const char* name, const QString& parameters = QString());
    void ShowPane(ConnectionPane pane);
    void FinishDisconnect();
    void WaitForDisconnect();
    void LiveSignalOffInRemoteMode();
    bool ProbePort(int port, CommSettings& probeSettings);

    InstrumentLink& m_link;
    InstrumentState& m_state;
    Notifier& m_notifier;
    Prompt& m_prompt;
    QSettings& m_store;
    ConnectionView& m_view;
    DeviceOperationStarter m_starter;
    LiveDisplay* m_liveDisplay = nullptr;
    LiveCycle* m_liveCycle = nullptr;
    std::unique_ptr<StatusPoll> m_poll;
    int m_workingMode = ModeNone;

    ConnectTask m_task = ConnectTask::LiveSignal;
    bool m_liveSignal = false;
    bool m_holdIdleLink = false;
    bool m_idleLinkHeld = false;
    bool m_stepPending = false;
    bool m_stopRequested = false;
    bool m_pollPending = false;
    bool m_pollingEnabled = true;
    int m_countdown = 0;
    bool m_blinkPhase = false;
    std::vector<TickListener*> m_tickListeners;

    // The closing commands of Disconnect are still on the queue.
    bool m_disconnecting = false;
    // The port search of Connect.
    bool m_connecting = false;
    std::thread m_opener;
    std::atomic<bool> m_cancelOpen{false};

    QTimer m_secondTimer;
    QTimer m_pollTimer;
};

} // namespace zev
