#pragma once

#include <functional>

namespace zev {

class CUtabData;
class Connection;
class InstrumentLink;
class InstrumentState;
class Notifier;
class Prompt;
struct SpectrumState;

// What the mode options act on: the link with its queue and sequence, the
// instrument state, the broadcast channel, the connection (state refresh,
// one-second tick, MR-search idle flag) and the parts of the display model
// that the buttons touch. The GUI fills it from the remote operation, the
// tests from a session of their own.
struct ModeOptionContext {
    // The state refresh after a change (full after an MR search).
    bool StartRefresh(bool full) const;

    InstrumentLink& link;
    InstrumentState& state;
    Notifier& notifier;
    Connection& connection;
    Prompt& prompt;
    // Starts the state refresh; when empty the connection's own is used.
    std::function<bool(bool full)> refresh;
    // Clears the live history of the display model (UMTS selections).
    std::function<void()> clearLiveHistory;
    // The spectrum part of the display model; null while none is shown.
    std::function<SpectrumState*()> spectrum;
    // The visible frequency range of the spectrum chart; false when unknown.
    std::function<bool(double& low, double& high)> visibleRange;
    // The live UMTS table shown; null while none is shown.
    std::function<const CUtabData*()> liveUtab;
};

} // namespace zev

namespace zev {

class RemoteOperation;

// The mode options of the remote operation: its link, state, notifier and
// connection, its state refresh, and the live data of its display model.
ModeOptionContext MakeModeOptionContext(RemoteOperation& remote);

} // namespace zev
