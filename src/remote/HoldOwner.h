#pragma once

#include "link/RemoteCommand.h"

namespace zev {

class RemoteOperation;

// The owner of the Hold sequence, one per remote operation and owned by it,
// so a failed "HOLD" or "HOLD?" (whose answers never arrive) leaves nothing
// behind. While the instrument holds, it stays the registered owner, so every
// command that needs a free sequence stays disabled until hold is released.
// When another operation holds the sequence, it only takes the answer of
// "HOLD?".
class HoldOwner : public CommandTarget {
public:
    explicit HoldOwner(RemoteOperation& operation);
    ~HoldOwner() override;
    HoldOwner(const HoldOwner&) = delete;
    HoldOwner& operator=(const HoldOwner&) = delete;

    // Runs the Hold command: "HOLD" "ON" or "OFF" (when on), then "HOLD?".
    void Toggle();
    // The registered owner of the running sequence is this one.
    bool OwnsSequence() const;

    void OnResponse(RemoteCommand& command, int result) override;
    void OnSequenceEnd() override;

    // Instances alive, for the leak checks of the tests.
    static int Instances();

private:
    void AfterRelease();

    RemoteOperation& m_operation;
    // This toggle registered this owner; false when another owner holds the
    // sequence and this one only takes the answer.
    bool m_registered = false;
    bool m_answered = false;
};

} // namespace zev
