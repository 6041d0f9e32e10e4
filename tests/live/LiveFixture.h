#pragma once

#include "SessionFixture.h"

#include "remote/RemoteOperation.h"

#include <memory>

namespace zev::test {

// A session in remote mode with the remote operation attached, connected to
// one virtual instrument with the live signal; the one-second tick is driven
// by the test.
class LiveFixture : public SessionFixture {
public:
    explicit LiveFixture(const QStringList& simArguments);
    ~LiveFixture();

    RemoteOperation& Remote() { return *m_remote; }
    CDisplayModel& Model() { return m_remote->Model(); }

    // Connects, waits for the full refresh and the status poll to end.
    bool ConnectLive();
    // One tick of the live timer; waits until its chain has ended.
    bool Tick();
    // Waits until no command sequence runs (and the link is idle).
    bool WaitForIdle(int timeoutMs = 10000);
    // Commands received since the last Mark(), without the error queries.
    QStringList SinceMark();
    void Mark();

    // Notifications broadcast since the fixture was made.
    std::vector<int> hints;

private:
    std::unique_ptr<RemoteOperation> m_remote;
    QMetaObject::Connection m_hintRecording;
    qsizetype m_mark = 0;
};

} // namespace zev::test
