#pragma once

#include "link/RemoteCommand.h"

namespace zev {

class RemoteOperation;

// The owner of the Hold sequence. While the instrument holds, it stays the
// registered owner, so every command that needs a free sequence stays
// disabled until hold is released. Deletes itself when its sequence ends.
class HoldOwner : public CommandTarget {
public:
    // Runs the Hold command: "HOLD" "ON" or "OFF" (when on), then "HOLD?".
    static void Toggle(RemoteOperation& operation);

    void OnResponse(RemoteCommand& command, int result) override;
    void OnSequenceEnd() override;

private:
    HoldOwner(RemoteOperation& operation, bool registered) : m_operation(operation), m_registered(registered) {}
    void AfterRelease();

    RemoteOperation& m_operation;
    // False for the helper that answers "HOLD?" while another owner holds the
    // sequence; it deletes itself after the answer.
    bool m_registered;
    bool m_answered = false;
};

} // namespace zev
