#include "remote/MrSearch.h"

#include "core/Prompt.h"
#include "link/CommandNames.h"
#include "link/InstrumentLink.h"

#include <QCoreApplication>

namespace zev {

MrSearch::MrSearch(const ModeOptionContext& context, QObject* parent) : QObject(parent), m_context(context) {}

MrSearch::~MrSearch()
{
    Suspend(false);
    // Going while it owns the sequence (the program closes): the sequence
    // must not keep a target that no longer exists.
    if (m_context.link.Sequence().Target() == this) {
        m_phase = Phase::Done;
        m_context.link.Sequence().End();
    }
}

bool MrSearch::Start()
{
    CommandSequence& sequence = m_context.link.Sequence();
    if (m_phase != Phase::Idle || !sequence.CanStart())
        return false;
    m_phase = Phase::Asking;
    sequence.Begin(this, 1);
    m_context.link.Queue().Enqueue(this, cmd::MR_SEARCH_AUTO_Q);
    return true;
}

void MrSearch::Begin()
{
    // Whatever the live cycle had queued would be refused by the searching
    // instrument: it goes, and the search takes a sequence of its own.
    m_restarting = true;
    m_context.link.Queue().Flush();
    m_restarting = false;
    m_phase = Phase::Starting;
    m_context.link.Sequence().Begin(this, 1);
    Suspend(true);
    m_context.link.Queue().Enqueue(this, cmd::MR_SEARCH_AUTO, QStringLiteral("START"));
}

void MrSearch::Suspend(bool suspended)
{
    if (suspended == m_suspended)
        return;
    m_suspended = suspended;
    m_context.connection.SetPollingEnabled(!suspended);
    if (suspended)
        m_context.connection.AddTickListener(this);
    else
        m_context.connection.RemoveTickListener(this);
}

void MrSearch::OnResponse(RemoteCommand& command, int)
{
    if (command.name == cmd::MR_SEARCH_AUTO_Q) {
        if (m_phase == Phase::Asking)
            Begin();
        else if (m_phase == Phase::Running)
            OnPollAnswer(command.response.trimmed());
        return;
    }
    if (command.name != cmd::MR_SEARCH_AUTO)
        return;
    if (m_phase == Phase::Starting) {
        m_phase = Phase::Running;
        emit shown();
    } else if (m_phase == Phase::Stopping && command.parameters == QLatin1String("STOP")) {
        Finish(true);
    }
}

void MrSearch::OnTick()
{
    if (++m_ticks % kPollTicks != 0 || m_pollPending)
        return;
    m_pollPending = true;
    m_context.link.Sequence().SetCount(1);
    m_context.link.Queue().Enqueue(this, cmd::MR_SEARCH_AUTO_Q);
}

void MrSearch::OnPollAnswer(const QString& answer)
{
    m_pollPending = false;
    if (answer == QLatin1String("BUSY"))
        return;
    // The instrument reports the end once more before it is settled: the
    // first answer other than "BUSY" is noted, the second one counts.
    if (!m_firstAnswerNoted) {
        m_firstAnswerNoted = true;
        return;
    }
    m_outcome = answer;
    Finish(false);
    if (answer == QLatin1String("HIGH")) {
        m_context.prompt.Ask(QCoreApplication::translate("zev", "Detected signal level is too high!"),
                             PromptIcon::Warning, PromptButtons::Ok);
    }
    m_context.StartRefresh(true);
}

void MrSearch::Cancel()
{
    if (m_phase != Phase::Running && m_phase != Phase::Starting)
        return;
    Suspend(false);
    m_phase = Phase::Stopping;
    m_context.link.Sequence().SetCount(1);
    m_context.link.Queue().Enqueue(this, cmd::MR_SEARCH_AUTO, QStringLiteral("STOP"));
}

// Ends the search's sequence; the full state refresh reads the range the
// instrument chose.
void MrSearch::Finish(bool refresh)
{
    Suspend(false);
    m_phase = Phase::Done;
    if (m_context.link.Sequence().Target() == this)
        m_context.link.Sequence().End();
    emit finished();
    if (refresh)
        m_context.StartRefresh(true);
}

void MrSearch::OnSequenceEnd()
{
    if (m_restarting || m_phase == Phase::Done)
        return;
    // Broken off from outside (a failed command dropped the link, or the
    // user stopped the transmission).
    Suspend(false);
    m_phase = Phase::Done;
    emit finished();
}

} // namespace zev
