/*
 * Runs the instrument's Hold toggle as a two-command sequence and keeps the program's hold state
 * in step with the instrument's answer. Toggle queues HOLD and HOLD?, and registers this owner
 * when the sequence is free. OnResponse reads the HOLD? answer into holdState and, unless hold is
 * now on, ends the sequence. OnSequenceEnd or AfterRelease then clears the history and broadcasts
 * a display change.
 */
#include "remote/HoldOwner.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "link/CommandNames.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/RemoteOperation.h"

#include <atomic>

namespace zev {
namespace {

// Atomic, so constructions and destructions on any thread keep the count exact.
std::atomic<int> g_instances{0};

} // namespace

HoldOwner::HoldOwner(RemoteOperation& operation) : m_operation(operation)
{
    ++g_instances;
}

HoldOwner::~HoldOwner()
{
    --g_instances;
}

int HoldOwner::Instances()
{
    return g_instances.load();
}

bool HoldOwner::OwnsSequence() const
{
    return m_operation.Link().Sequence().Target() == this;
}

void HoldOwner::Toggle()
{
    RemoteOperation& operation = m_operation;
    InstrumentState& state = operation.State();
    // A holdState of 0 is unknown, and nothing is toggled then. To switch hold on the sequence
    // must be free. To switch it off the toggle proceeds even while the sequence is busy.
    const bool holdOn = state.holdState == 1;
    if (state.holdState == 0 || (!operation.CanStartSequence() && !holdOn))
        return;
    CommandSequence& sequence = operation.Link().Sequence();
    m_answered = false;
    if (operation.CanStartSequence()) {
        m_registered = true;
        // The sequence consists of two commands: HOLD and HOLD?.
        sequence.Begin(this, 2);
    } else {
        // Hold is on: normally this owner still holds the sequence; when
        // another owner (a recording) keeps it, this one takes the answer.
        m_registered = OwnsSequence();
        sequence.SetCount(2);
    }
    operation.QueueForeground(this, cmd::HOLD, holdOn ? QStringLiteral("OFF") : QStringLiteral("ON"));
    operation.QueueForeground(this, cmd::HOLD_Q);
}

void HoldOwner::OnResponse(RemoteCommand& command, int result)
{
    if (result != 0 || command.name != cmd::HOLD_Q)
        return;
    InstrumentState& state = m_operation.State();
    m_answered = true;
    const QString answer = command.response.trimmed();
    // Any answer other than ON or OFF sets holdState back to 0, unknown.
    state.holdState = answer == QLatin1String("ON") ? 1 : answer == QLatin1String("OFF") ? 2 : 0;
    // While hold is on, the sequence stays open and this owner stays registered.
    if (state.holdState == 1)
        return;
    // m_registered is copied first because End runs OnSequenceEnd, which clears it.
    const bool registered = m_registered;
    m_operation.Link().Sequence().End(); // runs OnSequenceEnd when registered
    if (!registered)
        AfterRelease();
}

void HoldOwner::AfterRelease()
{
    InstrumentState& state = m_operation.State();
    if (state.holdState != 1)
        m_operation.Model().ClearHistory();
    m_operation.Notify().Broadcast(HINT_DISPLAY_CHANGED);
}

void HoldOwner::OnSequenceEnd()
{
    // A sequence that ends without a HOLD? answer leaves the hold state unknown.
    if (!m_answered)
        m_operation.State().holdState = 0;
    m_registered = false;
    AfterRelease();
}

} // namespace zev
