#pragma once

#include "SessionFixture.h"

#include "data/UtabData.h"
#include "remote/ModeOptionContext.h"
#include "remote/SpectrumState.h"

#include <QStringList>

namespace zev::test {

// A session connected with the live signal to its own virtual instrument,
// and the display-model parts the mode options touch, kept here.
class ModeOptionsFixture {
public:
    explicit ModeOptionsFixture(const QStringList& simArguments = {});

    // Connects and waits for the refresh and the status poll to end.
    bool ConnectLive();
    ModeOptionContext Context();

    // Runs the event loop until no sequence runs and the queue is idle.
    bool WaitIdle(int timeoutMs = 15000);
    // Runs the event loop until the queue is idle (a sequence may stay open).
    bool WaitQueue(int timeoutMs = 5000);

    // The commands received since MarkCommands, without error queries.
    void MarkCommands();
    QStringList CommandsSinceMark();
    // The commands since the mark up to the state refresh's first query.
    QStringList CommandsBeforeRefresh();

    SessionFixture session;
    SpectrumState spectrum;
    double visibleLow = 0.0;
    double visibleHigh = 0.0;
    CUtabData utab;
    bool utabShown = false;
    int historyClears = 0;
    int liveZoomHints = 0;

private:
    qsizetype m_mark = 0;
};

} // namespace zev::test
