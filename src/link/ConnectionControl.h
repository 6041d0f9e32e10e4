#pragma once

#include <QString>

namespace zev {

struct RemoteCommand;

// What the link layer needs from the application's connection logic: the
// response dispatcher for commands without a target, disconnection and the
// flags that the queue and the completion handling consult.
class ConnectionControl {
public:
    virtual ~ConnectionControl() = default;

    // Completed command without a target (connection set-up, status poll, live cycle).
    virtual void DispatchResponse(RemoteCommand& command, int result) = 0;
    // Closes the link in order (releases the instrument, closes the port).
    virtual void Disconnect() = 0;
    // The user asked to stop the transmission.
    virtual bool StopRequested() const = 0;
    // Without the live signal the link is held only for one operation.
    virtual bool LiveSignal() const = 0;
    // Whether the link stays up when a command sequence ends.
    virtual bool HoldsLink() const { return LiveSignal(); }
    // Resets the live display model when it shows live data.
    virtual void ResetLiveDisplay() = 0;
    // A flush discards commands, so "poll pending" and "connection step
    // pending" must be cleared.
    virtual void ClearPendingFlags() = 0;
};

// Where the transmission state is shown (the status bar in the GUI).
class StatusDisplay {
public:
    virtual ~StatusDisplay() = default;
    // Shows a text in the message pane unless a text is pinned there.
    virtual void ShowMessage(const QString& text) = 0;
    // Pins a text: further messages do not replace it until it is unpinned.
    virtual void PinMessage(const QString& text) = 0;
    virtual void UnpinMessage() = 0;
    // 0..100; negative resets the progress bar.
    virtual void SetProgress(int percent) = 0;
};

// The message pane's text while nothing is transmitted: a single blank.
inline QString IdleStatusText() { return QStringLiteral(" "); }

} // namespace zev
