/*
 * Builds and tears down the whole instrument stack in a fixed order, and offers a blocking wait
 * that keeps the event loop running.
 */
#include "link/InstrumentSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace zev {

InstrumentSession::InstrumentSession(QSettings& store, Prompt& prompt, ConnectionView& view, StatusDisplay& status,
                                     std::unique_ptr<SerialPort> port)
    : m_link(m_notifier, std::move(port)),
      m_connection(m_link, m_state, m_notifier, prompt, store, view),
      m_completion(m_link.Queue(), m_link.Sequence(), m_link.Link(), m_notifier, prompt, status, m_connection)
{
    m_link.Queue().Start();
}

InstrumentSession::~InstrumentSession()
{
    // Timers stop first, then the link closes while the queue still runs. The queue stops last.
    m_connection.StopTimers();
    m_connection.DisconnectAndWait();
    m_link.Queue().Stop();
}

bool InstrumentSession::RunUntil(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Waits at most 20 ms for events, so the deadline is checked at least that often.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

} // namespace zev
