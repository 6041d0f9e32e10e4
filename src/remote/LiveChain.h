#pragma once

#include "link/Connection.h"

#include <functional>

namespace zev {

class InstrumentLink;
class InstrumentState;
class Notifier;
class RemoteOperation;

// The live status values the chain reads before each data query.
struct LiveStatus {
    qint64 sweepCounter = 0;
    double sweepTime = 0.0;       // seconds
    int averagingProgress = 0;    // percent
    int averageFlag = 0;          // keyword index of "AVG_FLAG?"
    int overdriveFlag = 0;        // keyword index of "OVL_FLAG?"
};

// The live chain that follows every "REMOTE?" answered "ON": "SWP_COUNT?",
// "SWP_TIME?" (not in Time Analysis), "AVG_PROG?", before firmware 1.5
// "AVG_FLAG?" and "OVL_FLAG?", then the data query of the current mode. All
// background commands without a target, answered through the connection's
// dispatcher. The connection's step-pending mark is the busy flag: it is set
// when "REMOTE?" goes out and cleared wherever the chain stops.
class LiveChain : public LiveCycle {
public:
    LiveChain(RemoteOperation& operation);

    void OnRemotePollOk() override;
    bool OnResponse(RemoteCommand& command, int result) override;

    // Data query: HINT_DATA_REQUESTED, then "SPEC?", "TAB?", "VAL?" or "UTAB?";
    // with the mode unknown nothing is queued and the busy flag is cleared.
    void PostDataQuery();

    const LiveStatus& Status() const { return m_status; }
    void SetRecordingCheck(std::function<bool()> running) { m_recordingRunning = std::move(running); }
    void SetPrinting(bool printing) { m_printing = printing; }
    bool Printing() const { return m_printing; }

    // The data query for a mode and the dataset type it yields; nullptr / 0
    // for an unknown mode.
    static const char* DataQueryFor(int mode);
    static int DatasetTypeFor(int mode);

private:
    void Enqueue(const char* name);
    void Stop();
    void HandleData(RemoteCommand& command);

    RemoteOperation& m_operation;
    LiveStatus m_status;
    std::function<bool()> m_recordingRunning;
    bool m_printing = false;
};

} // namespace zev
