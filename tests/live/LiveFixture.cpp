/*
 * Builds a remote operation on the session that SessionFixture sets up and records every broadcast
 * hint, then adds helpers that connect with the live signal, drive the one-second tick by hand and
 * wait for command sequences to end.
 */
#include "LiveFixture.h"

namespace zev::test {

LiveFixture::LiveFixture(const QStringList& simArguments) : SessionFixture(Sims{simArguments})
{
    m_remote = std::make_unique<RemoteOperation>(Session().Link(), State(), Session().Notify(), Conn(), prompt);
    m_hintRecording = QObject::connect(&Session().Notify(), &Notifier::notified,
                                       [this](int hint, void*) { hints.push_back(hint); });
}

LiveFixture::~LiveFixture()
{
    // The session ends after this part of the fixture and still broadcasts.
    QObject::disconnect(m_hintRecording);
}

bool LiveFixture::ConnectLive()
{
    UseManualPort();
    if (!ConnectAndWait(ConnectTask::LiveSignal, true))
        return false;
    // A successful connect alone is not enough: this also waits for the running sequence to clear
    // and for the instrument state to be complete.
    return WaitForIdle() && State().StateComplete();
}

bool LiveFixture::WaitForIdle(int timeoutMs)
{
    return InstrumentSession::RunUntil([&] { return Session().Link().Sequence().Target() == nullptr; }, timeoutMs);
}

bool LiveFixture::Tick()
{
    Conn().OnSecondTick();
    return InstrumentSession::RunUntil([&] { return !Conn().StepPending(); }, 10000);
}

void LiveFixture::Mark()
{
    // Mark and SinceMark both count without the error queries, so the stored index lines up with
    // the list SinceMark slices later.
    m_mark = CommandsWithoutErrorQueries().size();
}

QStringList LiveFixture::SinceMark()
{
    return CommandsWithoutErrorQueries().mid(m_mark);
}

} // namespace zev::test
