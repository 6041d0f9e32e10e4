#pragma once

#include "link/RemoteCommand.h"

#include <functional>

namespace zev {

class InstrumentLink;
class InstrumentState;
class Notifier;
class StatusPoll;

// The state refresh: one command sequence that reads the instrument's clock,
// standard, setups and mode, then every parameter and limit of that mode,
// and hands over to the foreground status poll when all answers parsed.
// Owns itself: it is deleted when its sequence ends or the poll takes over.
class StateRefresh : public CommandTarget {
public:
    struct Context {
        InstrumentLink& link;
        InstrumentState& state;
        Notifier& notifier;
        StatusPoll& poll;
        // Drops live data and the live history from the display.
        std::function<void()> resetLiveDisplay;
    };

    // Runs only when a command sequence can start; returns false otherwise.
    static bool Start(const Context& context, bool full);

    void OnResponse(RemoteCommand& command, int result) override;
    void OnSequenceEnd() override;

private:
    StateRefresh(const Context& context, bool full) : m_context(context), m_full(full) {}
    void Queue(const char* name, const QString& parameters = QString());
    void QueueParameterQueries();
    void ApplyDefaults(std::initializer_list<std::pair<const char*, const char*>> defaults);
    void ParseSetupList(const QString& answer);
    bool HandleFollowUp(RemoteCommand& command);
    void Answered();

    Context m_context;
    bool m_full;
    int m_outstanding = 5;
    bool m_failed = false;
};

} // namespace zev
