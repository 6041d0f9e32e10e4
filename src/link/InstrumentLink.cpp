/*
 * Wires the serial link, command sequence and command queue into one owned unit.
 */
#include "link/InstrumentLink.h"

namespace zev {

InstrumentLink::InstrumentLink(Notifier& notifier, std::unique_ptr<SerialPort> port)
    : m_link(std::move(port)), m_sequence(m_link, notifier), m_queue(m_link, m_sequence)
{
    m_sequence.SetQueue(&m_queue);
}

} // namespace zev
