#pragma once

#include "link/CommandQueue.h"
#include "link/CommandSequence.h"
#include "link/SerialLink.h"

#include <memory>

namespace zev {

class Notifier;

// The link objects the application owns for its whole life: the serial link,
// the command sequence and the command queue, wired to each other.
class InstrumentLink {
public:
    explicit InstrumentLink(Notifier& notifier,
                            std::unique_ptr<SerialPort> port = CreatePosixSerialPort());

    SerialLink& Link() { return m_link; }
    CommandSequence& Sequence() { return m_sequence; }
    CommandQueue& Queue() { return m_queue; }

private:
    SerialLink m_link;
    CommandSequence m_sequence;
    CommandQueue m_queue;
};

} // namespace zev
