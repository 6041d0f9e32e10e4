/*
 * Starts one simulator per argument list and offers their devices as extra ports. It then builds
 * an InstrumentSession in remote mode whose device operations are recorded rather than run.
 * UseManualPort and UseAutomaticSearch store the communication settings a test needs.
 * ConnectAndWait then waits out the port search and steps the tick until the link leaves
 * Connecting.
 */
#include "SessionFixture.h"

#include "link/CommSettings.h"

namespace zev::test {

SessionFixture::SessionFixture(std::vector<QStringList> simArguments)
{
    QStringList devices;
    for (const QStringList& arguments : simArguments) {
        m_sims.push_back(std::make_unique<SimProcess>(arguments));
        // Start() comes first, so every simulator is started, while m_started stays false once any
        // of them fails.
        m_started = m_sims.back()->Start() && m_started;
        devices << m_sims.back()->Device();
    }
    m_ports.Set(devices);
    qputenv("ZEVPC_NO_SYSTEM_PORTS", "1");
    m_session = std::make_unique<InstrumentSession>(settings.Store(), prompt, view, status);
    // Short, but long enough for the instrument to take the last line at the
    // old speed before the port is opened at another.
    m_session->Link().Link().SetCloseDelay(50);
    Conn().SetWorkingMode(Connection::ModeRemote);
    // Device operations are only recorded in started, so tests can see which tasks would run.
    Conn().SetDeviceOperationStarter([this](ConnectTask task) { started.push_back(task); });
}

void SessionFixture::UseManualPort(bool highBaud)
{
    CommSettings comm;
    comm.automaticSearch = false;
    comm.alwaysShowDialog = false;
    // 225 is the first extra port, which belongs to the first simulator.
    comm.port = 225;
    comm.highBaudRate = highBaud;
    comm.waitTimeAfterWrite = 1;
    comm.timeout = 1000;
    SaveCommSettings(settings.Store(), comm);
}

void SessionFixture::UseAutomaticSearch(int configuredPort)
{
    CommSettings comm;
    comm.automaticSearch = true;
    comm.alwaysShowDialog = false;
    comm.port = configuredPort;
    comm.waitTimeAfterWrite = 1;
    SaveCommSettings(settings.Store(), comm);
}

bool SessionFixture::ConnectAndWait(ConnectTask task, bool liveSignal, int timeoutMs)
{
    Conn().SetLiveSignal(liveSignal);
    // Only a live-signal task with the live signal on goes straight to Connect, and a failed
    // Connect ends the wait at once.
    if (task != ConnectTask::LiveSignal || !liveSignal) {
        Conn().StartDeviceOperation(task);
    } else if (!Conn().Connect()) {
        return false;
    }
    // The port search runs on a thread of its own.
    InstrumentSession::RunUntil([&] { return !Conn().Searching(); }, timeoutMs);
    if (Session().Link().Link().State() == LinkState::Disconnected)
        return false;
    // Drive the one-second tick faster than real time.
    for (int i = 0; i < timeoutMs / 50; ++i) {
        const LinkState state = Session().Link().Link().State();
        if (state != LinkState::Connecting)
            return state == LinkState::Connected;
        Conn().OnSecondTick();
        InstrumentSession::RunUntil([&] { return !Conn().StepPending(); }, 2000);
    }
    return false;
}

QStringList SessionFixture::CommandsWithoutErrorQueries(int sim)
{
    QStringList lines;
    for (const QString& line : m_sims[sim]->ReceivedCommands()) {
        if (line != QLatin1String("ERROR?") && !line.isEmpty())
            lines << line;
    }
    return lines;
}

} // namespace zev::test
