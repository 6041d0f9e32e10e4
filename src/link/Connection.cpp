#include "link/Connection.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/Prompt.h"
#include "link/CommandNames.h"
#include "link/Diagnostics.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "link/PortEnumeration.h"
#include "link/StateRefresh.h"
#include "link/StatusPoll.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSettings>

#include <system_error>

namespace zev {
namespace {

constexpr int kConnectSeconds = 20;
constexpr int kSearchTimeoutMs = 500;
constexpr int kConnectedTimeoutMs = 5000;
constexpr int kRemoteNotActivated = 412;

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

// The stored-object list queries of the set-up, in order, with their list numbers.
struct ListQuery {
    const char* name;
    int list;
};
constexpr ListQuery kListQueries[] = {
    {cmd::CT_ANT_LST_Q, 0}, {cmd::CT_CBL_LST_Q, 1}, {cmd::CT_SRV_LST_Q, 2},
    {cmd::CT_CLN_LST_Q, 3}, {cmd::CT_STN_LST_Q, 4},
};

} // namespace

Connection::Connection(InstrumentLink& link, InstrumentState& state, Notifier& notifier, Prompt& prompt,
                       QSettings& store, ConnectionView& view, QObject* parent)
    : QObject(parent), m_link(link), m_state(state), m_notifier(notifier), m_prompt(prompt), m_store(store),
      m_view(view), m_poll(std::make_unique<StatusPoll>(link, state, notifier, prompt, *this))
{
    m_link.Sequence().SetConnectionControl(this);
    m_link.Queue().SetFlushHook([this] { ClearPendingFlags(); });
    m_secondTimer.setInterval(1000);
    m_pollTimer.setInterval(30000);
    connect(&m_secondTimer, &QTimer::timeout, this, &Connection::OnSecondTick);
    connect(&m_pollTimer, &QTimer::timeout, this, &Connection::OnPollTick);
}

Connection::~Connection()
{
    m_cancelOpen = true;
    m_link.Link().RequestAbort();
    JoinOpener();
    m_link.Link().ClearAbort();
}

void Connection::StartTimers()
{
    m_secondTimer.start();
    m_pollTimer.start();
}

void Connection::StopTimers()
{
    m_secondTimer.stop();
    m_pollTimer.stop();
}

void Connection::ShowPane(ConnectionPane pane)
{
    // Connecting or disconnected: battery and memory are not known.
    if (pane == ConnectionPane::Connecting || pane == ConnectionPane::Disconnected)
        m_state.ResetBatteryMemory();
    m_view.ShowConnectionPane(pane, m_blinkPhase);
}

void Connection::LiveSignalOffInRemoteMode()
{
    if (m_workingMode == ModeRemote)
        m_liveSignal = false;
}

// ---- finding and opening the port -------------------------------------------

int Connection::OpenWithBaudNegotiation(const CommSettings& settings)
{
    SerialLink& link = m_link.Link();
    CommSettings high = settings;
    high.highBaudRate = true;
    const int highOpen = link.Open(high);
    if (highOpen == 0) {
        // An instrument left at 230400 now listens at 115200 again.
        RemoteCommand low(nullptr, cmd::BAUD, QStringLiteral("LOW"), false, true);
        const int result = link.Execute(low);
        link.Close();
        if (result != NOT_CONFIRMED)
            return 1;
    }
    if (highOpen == 2 && settings.highBaudRate)
        return 2;
    CommSettings slow = settings;
    slow.highBaudRate = false;
    if (link.Open(slow) != 0)
        return 1;
    if (!settings.highBaudRate)
        return 0;
    RemoteCommand raise(nullptr, cmd::BAUD, QStringLiteral("HIGH"), false, true);
    const int result = link.Execute(raise);
    link.Close();
    if (result != NOT_CONFIRMED)
        return 1;
    return link.Open(settings);
}

// Runs on the search thread: every step may be the last before a cancel.
bool Connection::ProbePort(int port, CommSettings& probeSettings)
{
    probeSettings.port = port;
    probeSettings.highBaudRate = true;
    if (OpenWithBaudNegotiation(probeSettings) != 0) {
        if (m_cancelOpen.load())
            return false;
        probeSettings.highBaudRate = false;
        if (OpenWithBaudNegotiation(probeSettings) != 0)
            return false;
    }
    SerialLink& link = m_link.Link();
    if (m_cancelOpen.load()) {
        link.Close();
        return false;
    }
    RemoteCommand probe(nullptr, cmd::REMOTE_Q, QString(), true, true);
    const int result = link.Execute(probe);
    link.Close();
    if (result != 0 || (probe.response != QLatin1String("ON") && probe.response != QLatin1String("OFF")))
        return false;
    if (m_cancelOpen.load())
        return false;
    probeSettings.timeout = kConnectedTimeoutMs;
    return link.Open(probeSettings) == 0;
}

std::vector<int> Connection::SearchList(const CommSettings& settings) const
{
    std::vector<int> ports;
    if (!settings.automaticSearch)
        return ports;
    EnumerateSerialPorts(ports, false);
    // The configured port goes last, so it is tried first.
    ports.push_back(settings.port);
    return ports;
}

// The port work of TryConnect, without messages or settings store, so it can
// run on any thread. With the automatic search `settings` becomes the found
// port, its working baud rate and the connected timeout.
Connection::OpenOutcome Connection::OpenPort(CommSettings& settings, const std::vector<int>& searchList)
{
    if (!settings.automaticSearch) {
        switch (OpenWithBaudNegotiation(settings)) {
        case 0:
            return OpenOutcome::Opened;
        case 1:
            return OpenOutcome::CannotOpen;
        case 2:
            return OpenOutcome::No230400;
        default:
            return OpenOutcome::Failed;
        }
    }
    CommSettings probeSettings = settings;
    probeSettings.timeout = kSearchTimeoutMs;
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = searchList.rbegin(); it != searchList.rend(); ++it) {
            if (m_cancelOpen.load())
                return OpenOutcome::Cancelled;
            if (ProbePort(*it, probeSettings)) {
                settings = probeSettings;
                return OpenOutcome::Opened;
            }
        }
    }
    return m_cancelOpen.load() ? OpenOutcome::Cancelled : OpenOutcome::NotFound;
}

// Back on the UI thread: the found port is stored, a failure is reported.
bool Connection::FinishOpening(OpenOutcome outcome, const CommSettings& settings)
{
    switch (outcome) {
    case OpenOutcome::Opened:
        if (settings.automaticSearch)
            SaveCommSettings(m_store, settings);
        return true;
    case OpenOutcome::CannotOpen:
        m_prompt.ShowError(Tr("Unable to open COM port."));
        return false;
    case OpenOutcome::No230400:
        m_prompt.ShowError(Tr("The specified COM port does not support 230400 baud."));
        return false;
    case OpenOutcome::NotFound:
        m_prompt.ShowError(Tr("Unable to find any valid COM port."));
        return false;
    case OpenOutcome::Failed:
    case OpenOutcome::Cancelled:
        return false;
    }
    return false;
}

bool Connection::TryConnect(CommSettings& settings)
{
    if (settings.automaticSearch)
        ShowPane(ConnectionPane::Searching);
    m_cancelOpen = false;
    m_link.Link().ClearAbort();
    return FinishOpening(OpenPort(settings, SearchList(settings)), settings);
}

bool Connection::Connect()
{
    // A new link opens the port only after the last one has let it go.
    WaitForDisconnect();
    if (m_link.Link().State() != LinkState::Disconnected || m_connecting)
        return false;
    // The wait cursor stays for the whole procedure, search included.
    m_connecting = true;
    m_view.SetWaitCursor(true);
    CommSettings settings;
    LoadCommSettings(m_store, settings);
    if (settings.automaticSearch || !settings.alwaysShowDialog) {
        StartOpening(settings, false);
        return true;
    }
    return AskForSettings();
}

// The Communication Settings dialog, then a new attempt with what it saved.
bool Connection::AskForSettings()
{
    ShowPane(ConnectionPane::Disconnected);
    if (!m_view.ShowCommunicationSettings()) {
        LiveSignalOffInRemoteMode();
        EndConnect();
        return false;
    }
    CommSettings settings;
    LoadCommSettings(m_store, settings);
    StartOpening(settings, true);
    return true;
}

void Connection::StartOpening(const CommSettings& settings, bool afterDialog)
{
    if (settings.automaticSearch)
        ShowPane(ConnectionPane::Searching);
    m_cancelOpen = false;
    m_link.Link().ClearAbort();
    const std::vector<int> searchList = SearchList(settings);
    auto work = [this, found = settings, searchList, afterDialog]() mutable {
        const OpenOutcome outcome = OpenPort(found, searchList);
        QMetaObject::invokeMethod(
            this, [this, outcome, found, afterDialog] { OnOpeningDone(outcome, found, afterDialog); },
            Qt::QueuedConnection);
    };
    try {
        m_opener = std::thread(work);
    } catch (const std::system_error&) {
        work(); // without a thread the search runs here; its result still comes queued
    }
}

void Connection::JoinOpener()
{
    if (m_opener.joinable())
        m_opener.join();
}

void Connection::OnOpeningDone(OpenOutcome outcome, const CommSettings& settings, bool afterDialog)
{
    JoinOpener();
    if (m_cancelOpen.load()) {
        // The search thread has ended: the link may read again.
        m_link.Link().ClearAbort();
        // Disconnect has already reset the connection; only the port is left.
        if (outcome == OpenOutcome::Opened)
            m_link.Link().Close();
        EndConnect();
        return;
    }
    if (FinishOpening(outcome, settings)) {
        EnterConnecting();
        EndConnect();
        return;
    }
    if (afterDialog) {
        ShowPane(ConnectionPane::Disconnected);
        if (!settings.alwaysShowDialog) {
            LiveSignalOffInRemoteMode();
            EndConnect();
            return;
        }
    }
    AskForSettings();
}

void Connection::EnterConnecting()
{
    m_countdown = kConnectSeconds;
    m_state.ResetStatus();
    m_state.ResetSelections();
    m_link.Link().SetState(LinkState::Connecting);
}

void Connection::EndConnect()
{
    if (!m_connecting)
        return;
    m_connecting = false;
    m_view.SetWaitCursor(false);
}

// ---- the one-second and thirty-second timers ---------------------------------

void Connection::OnSecondTick()
{
    switch (m_link.Link().State()) {
    case LinkState::Disconnected:
        return;
    case LinkState::Connected:
        m_notifier.Broadcast(HINT_TICK);
        if (m_stepPending)
            return;
        if (m_pollingEnabled) {
            m_stepPending = true;
            Enqueue(cmd::REMOTE_Q);
        }
        for (TickListener* listener : std::vector<TickListener*>(m_tickListeners)) {
            if (listener->TickActive())
                listener->OnTick();
        }
        return;
    case LinkState::Connecting:
        if (--m_countdown <= 0) {
            Disconnect();
            m_prompt.ShowError(Tr("Unable to connect to device."));
            return;
        }
        m_blinkPhase = !m_blinkPhase;
        ShowPane(ConnectionPane::Connecting);
        if (!m_stepPending) {
            // Each attempt starts the set-up sequence over.
            m_stepPending = true;
            Enqueue(cmd::REMOTE, QStringLiteral("ON"));
        }
        return;
    }
}

void Connection::OnPollTick()
{
    if (m_link.Link().State() == LinkState::Connected && !m_pollPending && m_liveSignal && m_pollingEnabled) {
        m_pollPending = true;
        m_poll->StartBackgroundPoll();
    }
}

void Connection::AddTickListener(TickListener* listener)
{
    m_tickListeners.push_back(listener);
}

void Connection::RemoveTickListener(TickListener* listener)
{
    std::erase(m_tickListeners, listener);
}

// ---- responses without a target -----------------------------------------------

void Connection::Enqueue(const char* name, const QString& parameters)
{
    m_link.Queue().Enqueue(nullptr, name, parameters, true, true);
}

void Connection::DispatchResponse(RemoteCommand& command, int result)
{
    switch (m_link.Link().State()) {
    case LinkState::Connecting:
        RunSetupStep(command, result);
        break;
    case LinkState::Connected:
        RunConnectedResponse(command, result);
        break;
    case LinkState::Disconnected:
        break;
    }
}

void Connection::StopSetup()
{
    m_stepPending = false;
}

void Connection::RunSetupStep(RemoteCommand& command, int result)
{
    const char* name = command.name;
    const QString& answer = command.response;
    // "MODE" answered by a timing error is replaced by the spectrum mode.
    if (name == cmd::MODE && result == 406) {
        Enqueue(cmd::MODE, QStringLiteral("SPECTRUM"));
        return;
    }
    if (result != 0) {
        StopSetup(); // the next tick starts over
        return;
    }
    if (name == cmd::REMOTE) {
        Enqueue(cmd::MODE_Q);
    } else if (name == cmd::MODE_Q) {
        if (answer == QLatin1String("SAFETY"))
            Enqueue(cmd::CT_SRV_SEL_Q);
        else
            Enqueue(cmd::MODE, answer);
    } else if (name == cmd::CT_SRV_SEL_Q) {
        if (answer == QLatin1String("20,noData,")) {
            // No service table: the safety evaluation cannot run.
            if (m_liveSignal) {
                Enqueue(cmd::MODE, QStringLiteral("SPECTRUM"));
                m_prompt.Ask(Tr("No service table is available on ZEV.\nPlease use a different mode."),
                             PromptIcon::Information, PromptButtons::Ok);
            } else {
                Enqueue(cmd::MODE, QStringLiteral("TIME"));
            }
        } else {
            Enqueue(cmd::MODE, QStringLiteral("SAFETY"));
        }
    } else if (name == cmd::MODE) {
        Enqueue(cmd::ISO_MODE_Q);
    } else if (name == cmd::ISO_MODE_Q) {
        if (answer == QLatin1String("UNI_ISO"))
            Enqueue(cmd::ISO_MODE, QStringLiteral("UNI_SINGLE"));
        else
            Enqueue(cmd::DEV_INFO_Q);
    } else if (name == cmd::ISO_MODE) {
        Enqueue(cmd::DEV_INFO_Q);
    } else if (name == cmd::DEV_INFO_Q) {
        DeviceInfo& info = m_state.Info();
        if (!info.ParseDeviceInfo(answer)) {
            StopSetup();
            return;
        }
        if (info.FirmwareTooOld()) {
            Disconnect();
            StopSetup();
            m_prompt.Ask(Tr("This software can only connect to a device with\nfirmware version 1.4.0 or higher."),
                         PromptIcon::Error, PromptButtons::Ok);
            return;
        }
        Enqueue(cmd::DEV_ID_Q);
    } else if (name == cmd::DEV_ID_Q) {
        m_state.Info().StoreDeviceId(answer);
        if (m_state.Info().FirmwareAtLeast(1, 5))
            Enqueue(cmd::MEAS_RUN_Q);
        else
            FinishSetup();
    } else if (name == cmd::MEAS_RUN_Q) {
        // A device operation needs a quiet instrument; the live signal a measuring one.
        if (m_task != ConnectTask::LiveSignal && answer == QLatin1String("START"))
            Enqueue(cmd::MEAS_RUN, QStringLiteral("STOP"));
        else if (m_task == ConnectTask::LiveSignal && answer == QLatin1String("STOP"))
            Enqueue(cmd::MEAS_RUN, QStringLiteral("START"));
        else
            FinishSetup();
    } else if (name == cmd::MEAS_RUN) {
        FinishSetup();
    } else {
        for (const ListQuery& query : kListQueries) {
            if (name != query.name)
                continue;
            if (!m_state.ParseStoredList(query.list, answer)) {
                StopSetup();
                return;
            }
            if (!QueueNextList(name))
                EnterConnected();
            return;
        }
    }
}

// Queues the list query after `previous` (or the first one); false after the last.
bool Connection::QueueNextList(const char* previous)
{
    bool found = previous == nullptr;
    for (const ListQuery& query : kListQueries) {
        if (found) {
            Enqueue(query.name);
            return true;
        }
        found = query.name == previous;
    }
    return false;
}

void Connection::FinishSetup()
{
    // A held idle link feeds the same bars as the live signal, so it reads
    // the instrument's object lists too.
    if (m_workingMode == ModeRemote && (m_liveSignal || HoldsIdleLinkAfterSetup()))
        QueueNextList(nullptr);
    else
        EnterConnected();
}

void Connection::EnterConnected()
{
    m_link.Link().SetState(LinkState::Connected);
    if (m_liveSignal)
        m_view.ShowLiveBars(true);
    ShowPane(ConnectionPane::Connected);
    m_notifier.Broadcast(HINT_CONNECTED);
    m_stepPending = false;
    if (m_workingMode == ModeRemote && m_liveSignal) {
        if (m_link.Sequence().CanStart())
            Refresh(true);
    } else if (m_stopRequested) {
        // The window is closing: the operation it was connecting for is not started.
    } else if (HoldsIdleLinkAfterSetup()) {
        // Nothing to run, yet the link is up: the bars show the instrument
        // as it is, so its state (with the setup list) is read.
        m_idleLinkHeld = true;
        if (m_link.Sequence().CanStart())
            Refresh(true);
    } else if (m_task == ConnectTask::DeviceDiagnostics && !m_state.Info().FirmwareAtLeast(1, 5)) {
        Disconnect();
        m_prompt.ShowError(DiagnosticsFirmwareText());
    } else if (m_starter) {
        m_starter(m_task);
    }
}

void Connection::RunConnectedResponse(RemoteCommand& command, int result)
{
    // The instrument answers 412 when it is no longer under remote control:
    // the same as a remote poll that does not answer "ON".
    if (result == kRemoteNotActivated && (command.name == cmd::REMOTE_Q || m_poll->IsChainCommand(command.name))) {
        RemoteDeactivated();
        return;
    }
    if (command.name == cmd::REMOTE_Q) {
        if (result != 0)
            return; // the completion handling drops the link
        if (command.response != QLatin1String("ON")) {
            RemoteDeactivated();
            return;
        }
        m_stopRequested = false;
        if (m_liveCycle)
            m_liveCycle->OnRemotePollOk();
        else
            m_stepPending = false;
        return;
    }
    if (m_pollPending && result == 0) {
        if (m_poll->IsChainCommand(command.name)) {
            if (!m_poll->PollStep(command, false))
                m_pollPending = false;
            return;
        }
    }
    if (m_liveCycle)
        m_liveCycle->OnResponse(command, result);
}

void Connection::RemoteDeactivated()
{
    Disconnect();
    m_stepPending = false;
    m_prompt.Ask(Tr("Remote mode was deactivated manually on the device.\n"
                    "The current connection will be terminated."),
                 PromptIcon::Information, PromptButtons::Ok);
}

// ---- letting go ---------------------------------------------------------------

void Connection::Disconnect()
{
    if (m_connecting && !m_cancelOpen.load()) {
        // The search ends at its next step and closes what it opened; the
        // connection is reset now, as after a failed attempt.
        m_cancelOpen = true;
        // A probe reading a port that never stops sending ends now too.
        m_link.Link().RequestAbort();
        m_task = ConnectTask::LiveSignal;
        LiveSignalOffInRemoteMode();
        ShowPane(ConnectionPane::Disconnected);
    }
    SerialLink& link = m_link.Link();
    if (m_disconnecting || link.State() == LinkState::Disconnected)
        return;
    m_view.SetWaitCursor(true);
    m_disconnecting = true;
    link.SetState(LinkState::Disconnected);
    ShowPane(ConnectionPane::Disconnected);
    // The command on the line is told to give up; it and the closing commands
    // run on the worker, and the window goes on meanwhile.
    m_link.Queue().FlushThen(
        [&link] {
            // Leave the instrument measuring, out of remote control and at 115200.
            RemoteCommand start(nullptr, cmd::MEAS_RUN, QStringLiteral("START"), false, false);
            link.Execute(start);
            RemoteCommand remoteOff(nullptr, cmd::REMOTE, QStringLiteral("OFF"), false, false);
            if (link.Execute(remoteOff) == NOT_CONFIRMED) {
                RemoteCommand low(nullptr, cmd::BAUD, QStringLiteral("LOW"), false, false);
                link.Execute(low);
            }
        },
        [self = QPointer<Connection>(this)] {
            if (self)
                self->FinishDisconnect();
        },
        true);
    // The connection's own marks are reset once the sequence has ended; a
    // caller may set them for the next connection before the closing
    // commands are through.
    m_task = ConnectTask::LiveSignal;
    m_idleLinkHeld = false;
    m_stepPending = false;
    m_pollPending = false;
    m_stopRequested = false;
    LiveSignalOffInRemoteMode();
}

void Connection::FinishDisconnect()
{
    m_link.Link().Close();
    m_disconnecting = false;
    if (m_liveDisplay && m_liveDisplay->ShowsLive()) {
        m_liveDisplay->Reset();
        m_notifier.Broadcast(HINT_LIVE_CLEARED);
    }
    m_notifier.Broadcast(HINT_DISCONNECTED);
    m_state.ResetStatus();
    if (m_workingMode == ModeRemote)
        m_view.ShowLiveBars(false);
    m_view.SetWaitCursor(false);
    emit disconnectFinished();
}

void Connection::WaitForDisconnect()
{
    while (m_disconnecting) {
        QEventLoop loop;
        connect(this, &Connection::disconnectFinished, &loop, &QEventLoop::quit);
        if (!m_disconnecting)
            break;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void Connection::DisconnectAndWait()
{
    Disconnect();
    WaitForDisconnect();
}

void Connection::StopOrDisconnect()
{
    if (!m_liveSignal || m_link.Link().State() != LinkState::Connected) {
        Disconnect();
        return;
    }
    m_stopRequested = true;
    m_link.Queue().Flush(true);
}

bool Connection::CanStopTransmission() const
{
    return m_link.Link().State() != LinkState::Disconnected && m_state.holdState != 1;
}

void Connection::ForcedStop()
{
    // Nothing about the interrupted command is shown, and the sequence's end
    // does not release the link: the exit sequence does, after the documents.
    m_stopRequested = true;
    m_link.Queue().Flush(true);
}

void Connection::ResetLiveDisplay()
{
    if (m_liveDisplay && m_liveDisplay->ShowsLive())
        m_liveDisplay->Reset();
}

void Connection::ClearPendingFlags()
{
    m_pollPending = false;
    m_stepPending = false;
}

bool Connection::Refresh(bool full)
{
    StateRefresh::Context context{m_link, m_state, m_notifier, *m_poll, [this] { ResetLiveDisplay(); }};
    return StateRefresh::Start(context, full);
}

// ---- commands that need the instrument ----------------------------------------

void Connection::StartDeviceOperation(ConnectTask task)
{
    if (m_connecting || m_link.Link().State() == LinkState::Connecting || m_link.Sequence().Target() != nullptr)
        return;
    if (HoldsLink() && m_link.Link().State() == LinkState::Connected) {
        if (m_starter)
            m_starter(task);
        return;
    }
    ResetLiveDisplay();
    m_task = task;
    Connect();
}

void Connection::ToggleLiveSignal()
{
    if (m_connecting || m_link.Sequence().Target() != nullptr)
        return;
    m_liveSignal = !m_liveSignal;
    if (!m_liveSignal) {
        Disconnect();
        return;
    }
    if (m_link.Link().State() == LinkState::Disconnected) {
        ResetLiveDisplay();
        m_task = ConnectTask::LiveSignal;
        Connect();
        m_notifier.Broadcast(HINT_DISPLAY_CHANGED);
    } else if (m_idleLinkHeld && m_link.Link().State() == LinkState::Connected) {
        // The link is already up: go on as a live connection does when its
        // set-up ends.
        ResetLiveDisplay();
        m_view.ShowLiveBars(true);
        m_notifier.Broadcast(HINT_DISPLAY_CHANGED);
        if (m_link.Sequence().CanStart())
            Refresh(true);
    }
}

} // namespace zev
