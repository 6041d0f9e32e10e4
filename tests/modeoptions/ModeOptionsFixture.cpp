/*
 * Wraps a session started with the given simulator arguments and builds a ModeOptionContext whose
 * callbacks read and write this fixture's fields: the spectrum, the visible range, the UMTS table,
 * and the counters for history clears and live-zoom hints. ConnectLive must succeed before the
 * waits mean anything. MarkCommands must precede CommandsSinceMark and CommandsBeforeRefresh,
 * whose results are indices into the same command log without error queries. The waits spin the
 * event loop until the link's queue, and optionally its sequence, report idle.
 */
#include "ModeOptionsFixture.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "remote/LiveZoom.h"

namespace zev::test {

ModeOptionsFixture::ModeOptionsFixture(const QStringList& simArguments) : session(Sims{simArguments})
{
    // Only HINT_LIVE_ZOOM_RANGE is counted. Other hints pass through untouched.
    QObject::connect(&session.Session().Notify(), &Notifier::notified, [this](int hint, void*) {
        if (hint == HINT_LIVE_ZOOM_RANGE)
            ++liveZoomHints;
    });
}

// This returns false if the simulators did not start or the live-signal connection fails.
// Otherwise it waits until the refresh and polling have gone idle.
bool ModeOptionsFixture::ConnectLive()
{
    if (!session.StartedSims())
        return false;
    session.UseManualPort();
    if (!session.ConnectAndWait(ConnectTask::LiveSignal, true))
        return false;
    return WaitIdle();
}

ModeOptionContext ModeOptionsFixture::Context()
{
    return ModeOptionContext{
        session.Session().Link(),
        session.State(),
        session.Session().Notify(),
        session.Conn(),
        session.prompt,
        {},
        [this] { ++historyClears; },
        [this] { return &spectrum; },
        [this](double& low, double& high) {
            // Both bounds default to 0.0, so this reports no visible range until a test sets
            // visibleHigh above visibleLow.
            low = visibleLow;
            high = visibleHigh;
            return visibleHigh > visibleLow;
        },
        [this]() -> const CUtabData* { return utabShown ? &utab : nullptr; },
    };
}

bool ModeOptionsFixture::WaitIdle(int timeoutMs)
{
    InstrumentLink& link = session.Session().Link();
    return InstrumentSession::RunUntil(
        [&] {
            // Idle means no sequence target, a queue that is not busy, and no pending commands.
            return link.Sequence().Target() == nullptr && !link.Queue().IsBusy() && link.Queue().PendingCount() == 0;
        },
        timeoutMs);
}

bool ModeOptionsFixture::WaitQueue(int timeoutMs)
{
    InstrumentLink& link = session.Session().Link();
    // Twice idle in a row: a completion delivered meanwhile may queue more.
    int idleRounds = 0;
    return InstrumentSession::RunUntil(
        [&] {
            const bool idle = !link.Queue().IsBusy() && link.Queue().PendingCount() == 0;
            idleRounds = idle ? idleRounds + 1 : 0;
            return idleRounds >= 3;
        },
        timeoutMs);
}

void ModeOptionsFixture::MarkCommands()
{
    m_mark = session.CommandsWithoutErrorQueries().size();
}

QStringList ModeOptionsFixture::CommandsSinceMark()
{
    return session.CommandsWithoutErrorQueries().mid(m_mark);
}

QStringList ModeOptionsFixture::CommandsBeforeRefresh()
{
    const QStringList lines = CommandsSinceMark();
    // "DATE?" is taken as the refresh's first query. If it is absent, every command since the mark
    // is returned.
    const qsizetype refresh = lines.indexOf(QStringLiteral("DATE?"));
    return refresh < 0 ? lines : lines.mid(0, refresh);
}

} // namespace zev::test
