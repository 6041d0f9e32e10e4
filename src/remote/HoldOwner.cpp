#include "remote/HoldOwner.h"

#include "app/core/Hints.h"
#include "app/core/Notifier.h"
#include "link/CommandNames.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/RemoteOperation.h"

namespace zev {

void HoldOwner::Toggle(RemoteOperation& operation)
{
    InstrumentState& state = operation.State();
    const bool holdOn = state.holdState == 1;
    if (state.holdState == 0 || (!operation.CanStartSequence() && !holdOn))
        return;
    CommandSequence& sequence = operation.Link().Sequence();
    HoldOwner* target = nullptr;
    if (operation.CanStartSequence()) {
        target = new HoldOwner(operation, true);
        sequence.Begin(target, 2);
    } else {
        // Hold is on: normally this owner still holds the sequence; another
        // owner (a recording) keeps it, and a helper takes the answer.
        target = dynamic_cast<HoldOwner*>(sequence.Target());
        if (target == nullptr)
            target = new HoldOwner(operation, false);
        sequence.SetCount(2);
    }
    operation.QueueForeground(target, cmd::HOLD, holdOn ? QStringLiteral("OFF") : QStringLiteral("ON"));
    operation.QueueForeground(target, cmd::HOLD_Q);
}

void HoldOwner::OnResponse(RemoteCommand& command, int result)
{
    if (result != 0 || command.name != cmd::HOLD_Q)
        return;
    InstrumentState& state = m_operation.State();
    m_answered = true;
    const QString answer = command.response.trimmed();
    state.holdState = answer == QLatin1String("ON") ? 1 : answer == QLatin1String("OFF") ? 2 : 0;
    if (m_registered) {
        if (state.holdState != 1)
            m_operation.Link().Sequence().End(); // deletes this
        return;
    }
    if (state.holdState != 1) {
        m_operation.Link().Sequence().End();
        AfterRelease();
    }
    delete this;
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
    if (!m_answered)
        m_operation.State().holdState = 0;
    AfterRelease();
    delete this;
}

} // namespace zev
