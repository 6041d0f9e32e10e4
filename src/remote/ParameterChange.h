#pragma once

#include "link/RemoteCommand.h"
#include "remote/ModeOptionContext.h"

#include <QString>

#include <vector>

namespace zev {

// One change of instrument parameters from the mode options: its commands
// run as one foreground sequence that this object owns; when the last one
// has answered, the sequence ends and the state refresh reads the values
// back (the display never shows a value the instrument has not confirmed).
// An error drops the link through the completion handling, which ends the
// sequence. Owns itself: deleted when its sequence ends.
class ParameterChange : public CommandTarget {
public:
    struct Command {
        const char* name = nullptr;
        QString parameters;
    };

    // Starts the change; false (nothing sent) when a sequence may not start.
    static bool Start(const ModeOptionContext& context, std::vector<Command> commands);

    void OnResponse(RemoteCommand& command, int result) override;
    void OnSequenceEnd() override;

private:
    ParameterChange(const ModeOptionContext& context, int count) : m_context(context), m_outstanding(count) {}

    ModeOptionContext m_context;
    int m_outstanding;
};

} // namespace zev
