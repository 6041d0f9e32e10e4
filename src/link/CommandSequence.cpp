#include "link/CommandSequence.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "link/CommandQueue.h"
#include "link/ConnectionControl.h"
#include "link/RemoteCommand.h"
#include "link/SerialLink.h"

namespace zev {

CommandSequence::CommandSequence(SerialLink& link, Notifier& notifier)
    : m_link(link), m_notifier(notifier)
{
}

void CommandSequence::Begin(CommandTarget* target, int count)
{
    m_target = target;
    SetCount(count);
    m_notifier.Broadcast(HINT_SEQUENCE_BEGIN);
}

void CommandSequence::HandOver(CommandTarget* target, int count)
{
    m_target = target;
    SetCount(count);
}

void CommandSequence::SetCount(int count)
{
    m_total = count;
    m_remaining = count;
}

void CommandSequence::End()
{
    if (m_target != nullptr) {
        // Simple operation objects delete themselves here, so the target is
        // taken out first.
        CommandTarget* target = m_target;
        target->OnSequenceEnd();
        m_target = nullptr;
        m_total = 0;
        m_remaining = 0;
        if (m_queue != nullptr) {
            m_queue->PostTransmissionStatus(0);
            m_queue->PostTransmissionProgress(-1);
        }
    }
    m_notifier.Broadcast(HINT_SEQUENCE_END);
    // Without the live signal the link is held only for one operation. After
    // a stop request (the window's close) the exit sequence releases it.
    if (m_control != nullptr && !m_control->HoldsLink() && !m_control->StopRequested()
        && m_link.State() != LinkState::Disconnected)
        m_control->Disconnect();
}

bool CommandSequence::CanStart() const
{
    return m_target == nullptr && m_link.State() == LinkState::Connected;
}

} // namespace zev
