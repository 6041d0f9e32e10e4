/*
 * Runs one batch of parameter commands as a foreground sequence owned by a heap object. Start
 * allocates the object and queues every command. OnResponse counts the answers down, and the last
 * one ends the sequence and starts a state refresh; ending the sequence deletes the object.
 */
#include "remote/ParameterChange.h"

#include "link/Connection.h"
#include "link/InstrumentLink.h"

namespace zev {

bool ParameterChange::Start(const ModeOptionContext& context, std::vector<Command> commands)
{
    CommandSequence& sequence = context.link.Sequence();
    // An empty list or a busy sequence returns false before anything is allocated or sent.
    if (commands.empty() || !sequence.CanStart())
        return false;
    auto* change = new ParameterChange(context, int(commands.size()));
    sequence.Begin(change, int(commands.size()));
    for (const Command& command : commands)
        context.link.Queue().Enqueue(change, command.name, command.parameters, true, false);
    return true;
}

void ParameterChange::OnResponse(RemoteCommand&, int)
{
    if (--m_outstanding > 0)
        return;
    // Ending the sequence deletes this object.
    InstrumentLink& link = m_context.link;
    // The context is copied to a local because End deletes this object and m_context with it.
    // StartRefresh then runs on the copy.
    const ModeOptionContext context = m_context;
    link.Sequence().End();
    context.StartRefresh(false);
}

void ParameterChange::OnSequenceEnd()
{
    // This is valid only because Start always creates the object with new.
    delete this;
}

} // namespace zev
