#pragma once

#include "core/Notifier.h"
#include "link/CompletionHandler.h"
#include "link/Connection.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"

#include <functional>

class QSettings;

namespace zev {

class Prompt;
class StatusDisplay;

// Everything the program needs to talk to the instrument, wired together:
// the notifier, the serial link with its queue and sequence, the instrument
// state, the connection logic and the completion handling. The GUI, the
// command-line tool and the tests each own one.
class InstrumentSession {
public:
    InstrumentSession(QSettings& store, Prompt& prompt, ConnectionView& view, StatusDisplay& status,
                      std::unique_ptr<SerialPort> port = CreatePosixSerialPort());
    ~InstrumentSession();

    Notifier& Notify() { return m_notifier; }
    InstrumentLink& Link() { return m_link; }
    InstrumentState& State() { return m_state; }
    Connection& Connect() { return m_connection; }

    // Runs the event loop until `done` holds or the time is up; false on timeout.
    static bool RunUntil(const std::function<bool()>& done, int timeoutMs);

private:
    Notifier m_notifier;
    InstrumentLink m_link;
    InstrumentState m_state;
    Connection m_connection;
    CompletionHandler m_completion;
};

} // namespace zev
