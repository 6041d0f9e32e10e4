/*
 * Dispatches command ids to handlers. CommandMap keeps an execute function and an update function
 * for each id. CommandRouter asks its front handlers, then its back handlers, and stops at the
 * first one that claims the id.
 */
#include "CommandRouter.h"

namespace zev {

void CommandMap::Add(int id, Execute execute, Update update)
{
    // A second Add for the same id replaces the first.
    m_entries[id] = Entry{std::move(execute), std::move(update)};
}

bool CommandMap::OnCommand(int id)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return false;
    // Copy first: the command may change this map (a menu rebuilt, for instance).
    const Execute execute = it->second.execute;
    CommandState state;
    if (OnUpdateCommand(id, state) && state.enabled && execute)
        execute();
    // Returns true even when the command is disabled, so the router stops here and later handlers
    // never see the id.
    return true;
}

bool CommandMap::OnUpdateCommand(int id, CommandState& state)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return false;
    // Reset to enabled and unchecked before update adjusts it.
    state = CommandState{true, false};
    if (it->second.update)
        it->second.update(state);
    return true;
}

template <typename F>
bool CommandRouter::ForEach(F&& f)
{
    for (CommandHandler* handler : m_front) {
        if (handler != nullptr && f(*handler))
            return true;
    }
    for (CommandHandler* handler : m_back) {
        if (handler != nullptr && f(*handler))
            return true;
    }
    return false;
}

bool CommandRouter::Execute(int id)
{
    return ForEach([id](CommandHandler& handler) { return handler.OnCommand(id); });
}

CommandState CommandRouter::State(int id)
{
    CommandState state;
    // When no handler claims the id, the state stays at its default, disabled.
    ForEach([id, &state](CommandHandler& handler) { return handler.OnUpdateCommand(id, state); });
    return state;
}

} // namespace zev
