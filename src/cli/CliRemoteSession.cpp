/*
 * Keeps one device link open across several command sequences. The constructor builds the device
 * session from the arguments and attaches a RemoteOperation to that session's link, state,
 * notifier, connection and prompt. Open must succeed before Remote is used, WaitUntilFree is
 * called between sequences, and Close, also run by the destructor, stops the timers and
 * disconnects. Each wait runs the event loop through InstrumentSession::RunUntil, which polls a
 * condition on the link state.
 */
#include "CliRemoteSession.h"

#include "CliCommand.h"

#include "link/InstrumentLink.h"

namespace zev::cli {

CliRemoteSession::CliRemoteSession(QStringList& arguments) : m_device(arguments)
{
    InstrumentSession& s = m_device.Session();
    m_remote = std::make_unique<RemoteOperation>(s.Link(), s.State(), s.Notify(), s.Connect(), m_device.Messages());
}

CliRemoteSession::~CliRemoteSession()
{
    Close();
}

bool CliRemoteSession::Connected() const
{
    // Session() has no const overload; the cast is used only to read the link state.
    return const_cast<CliDeviceSession&>(m_device).Session().Link().Link().State() == LinkState::Connected;
}

bool CliRemoteSession::Open(int timeoutMs)
{
    Connection& connection = Session().Connect();
    // The live signal and the timers are set before Connect so they are active from the first
    // moment of the link.
    connection.SetLiveSignal(true);
    connection.StartTimers();
    if (!connection.Connect()) {
        PrintError(QStringLiteral("Unable to connect to device."));
        return false;
    }
    bool wasConnected = false;
    // The link starts out Disconnected, so wasConnected keeps that first state from ending the
    // wait. The loop ends in one of three ways: connected with the state fully read and no
    // sequence running; dropped after having connected; or still disconnected once the connection
    // has stopped searching.
    InstrumentSession::RunUntil(
        [&] {
            const LinkState state = Session().Link().Link().State();
            if (state == LinkState::Connected)
                wasConnected = true;
            return (wasConnected && Session().State().StateComplete() && m_remote->CanStartSequence())
                || (state == LinkState::Disconnected && (wasConnected || !connection.Searching()));
        },
        timeoutMs);
    // A timeout also lands here, so success depends only on the final state and not on why the
    // loop stopped.
    if (Connected() && Session().State().StateComplete())
        return true;
    // When the prompt has already collected an error, for example about the port, no second
    // generic message is printed.
    if (m_device.Messages().Errors().isEmpty())
        PrintError(QStringLiteral("Unable to connect to device."));
    return false;
}

bool CliRemoteSession::WaitUntilFree(int timeoutMs)
{
    InstrumentSession::RunUntil([&] { return !Connected() || m_remote->CanStartSequence(); }, timeoutMs);
    return Connected() && m_remote->CanStartSequence();
}

void CliRemoteSession::Close()
{
    Connection& connection = Session().Connect();
    connection.StopTimers();
    // Close after a failed Open, or a second Close from the destructor, finds the link
    // Disconnected and does not wait.
    if (Session().Link().Link().State() != LinkState::Disconnected)
        connection.DisconnectAndWait();
}

} // namespace zev::cli
