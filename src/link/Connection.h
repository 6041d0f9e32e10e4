#pragma once

#include "link/CommSettings.h"
#include "link/ConnectionControl.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

class QSettings;

namespace zev {

class InstrumentLink;
class Notifier;
class Prompt;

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
class Connection : public QObject, public ConnectionControl {
    Q_OBJECT
public:
    enum WorkingMode { ModeNone = 0, ModeConfiguration = 1, ModeRemote = 2 };

    Connection(InstrumentLink& link, Notifier& notifier, Prompt& prompt, QSettings& store,
               ConnectionView& view, QObject* parent = nullptr);
    ~Connection() override;

    void SetWorkingMode(int mode) { m_workingMode = mode; }
    int WorkingMode() const { return m_workingMode; }

    // Connection lifecycle.
    bool Connect();
    void Disconnect() override;
    void StopOrDisconnect();
    bool TryConnect(CommSettings& settings);
    int OpenWithBaudNegotiation(const CommSettings& settings);

    // Menu commands of the device-operation pattern and Live Signal.
    void StartDeviceOperation(ConnectTask task);
    void ToggleLiveSignal();

    // Who starts the operation named by the connect task once connected.
    void SetDeviceOperationStarter(DeviceOperationStarter starter) { m_starter = std::move(starter); }

    // The application timers.
    void StartTimers();
    void StopTimers();
    void OnSecondTick();

    // Application fields.
    ConnectTask Task() const { return m_task; }
    bool LiveSignal() const override { return m_liveSignal; }
    void SetLiveSignal(bool on) { m_liveSignal = on; }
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

signals:
    // The live display model must drop live data (it shows nothing then).
    void liveDisplayReset();
    // The status poll is due (every 30 s while connected).
    void statusPollDue();
    // A completed background command of the live chain or the status poll,
    // for the parts that own them.
    void responseForLiveCycle(RemoteCommand& command, int result);
    void responseForStatusPoll(RemoteCommand& command, int result);

private:
    void RunSetupStep(RemoteCommand& command, int result);
    void EnterConnected();
    void Enqueue(const char* name, const QString& parameters = QString());

    InstrumentLink& m_link;
    Notifier& m_notifier;
    Prompt& m_prompt;
    QSettings& m_store;
    ConnectionView& m_view;
    DeviceOperationStarter m_starter;
    int m_workingMode = ModeNone;

    ConnectTask m_task = ConnectTask::LiveSignal;
    bool m_liveSignal = false;
    bool m_stepPending = false;
    bool m_stopRequested = false;
    bool m_pollPending = false;
    bool m_pollingEnabled = true;
    int m_countdown = 0;
    bool m_blinkPhase = false;
    std::vector<TickListener*> m_tickListeners;

    QTimer m_secondTimer;
    QTimer m_pollTimer;
};

} // namespace zev
