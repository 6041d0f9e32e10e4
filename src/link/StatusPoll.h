#pragma once

#include "link/RemoteCommand.h"

#include <memory>

namespace zev {

class Connection;
class InstrumentLink;
class InstrumentState;
class Notifier;
class Prompt;

// The status poll chain: power, battery, memory, axis and the selected
// antenna, cable, service table and cell-name table. Runs in the foreground
// after each refresh (inside its sequence) and in the background every 30 s
// while the live signal runs.
class StatusPoll {
public:
    StatusPoll(InstrumentLink& link, InstrumentState& state, Notifier& notifier, Prompt& prompt,
               Connection& connection);
    ~StatusPoll();

    void StartForegroundPoll();
    void StartBackgroundPoll();

    // Processes one answer and queues the next query; false when the chain ended.
    bool PollStep(RemoteCommand& command, bool foreground);
    bool IsChainCommand(const char* name) const;

private:
    class Target;

    void Next(const char* name, bool foreground, const QString& parameters = QString());
    void SetCounts(bool foreground, int count);
    bool SelectionStep(RemoteCommand& command, bool foreground, bool antenna);
    void ObjectStep(RemoteCommand& command, int list);

    InstrumentLink& m_link;
    InstrumentState& m_state;
    Notifier& m_notifier;
    Prompt& m_prompt;
    Connection& m_connection;
    std::unique_ptr<Target> m_target;
};

} // namespace zev
