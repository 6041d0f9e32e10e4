#pragma once

#include <functional>
#include <map>
#include <vector>

namespace zev {

// The state a command shows in menus and toolbars.
struct CommandState {
    bool enabled = false;
    bool checked = false;
};

// Something that handles commands: a view, a document, a bar. Handlers are
// asked in order (the active view first); the first that knows a command
// handles it. A command nobody knows is disabled.
class CommandHandler {
public:
    virtual ~CommandHandler() = default;
    // True when this handler knows `id` (it then executes it).
    virtual bool OnCommand(int id) = 0;
    // True when this handler knows `id`; fills its state.
    virtual bool OnUpdateCommand(int id, CommandState& state) = 0;
};

// A handler built from functions, used by the frame and the application.
class CommandMap : public CommandHandler {
public:
    using Execute = std::function<void()>;
    using Update = std::function<void(CommandState&)>;

    // Without `update` the command is always enabled and unchecked.
    void Add(int id, Execute execute, Update update = {});

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

private:
    struct Entry {
        Execute execute;
        Update update;
    };
    std::map<int, Entry> m_entries;
};

// Routes a command to the first handler that knows it.
class CommandRouter {
public:
    // Handlers asked first, such as the active view and its document.
    void SetFrontHandlers(std::vector<CommandHandler*> handlers) { m_front = std::move(handlers); }
    // Handlers asked last: the frame, then the application.
    void AddBackHandler(CommandHandler* handler) { m_back.push_back(handler); }

    bool Execute(int id);
    CommandState State(int id);

private:
    template <typename F>
    bool ForEach(F&& f);

    std::vector<CommandHandler*> m_front;
    std::vector<CommandHandler*> m_back;
};

} // namespace zev
