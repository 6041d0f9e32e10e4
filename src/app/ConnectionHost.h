#pragma once

#include "link/Connection.h"

#include <memory>

class QSettings;

namespace zev {

class InstrumentLink;
class InstrumentState;
class Notifier;
class Prompt;
class RemoteOperation;

// What the application needs of the connection logic. Created in one place
// (CreateConnectionHost), so the program is built with the full connection
// logic when the link library provides it, and with a link that can only be
// closed otherwise.
class ConnectionHost {
public:
    virtual ~ConnectionHost() = default;

    // False when this build has no connection logic: nothing can connect.
    virtual bool CanConnect() const = 0;
    virtual ConnectionControl& Control() = 0;

    virtual bool Connect() = 0;
    virtual void Disconnect() = 0;
    virtual void StopOrDisconnect() = 0;
    // The enabling rule of Stop Transmission.
    virtual bool CanStopTransmission() const = 0;
    // The stop of the window's close: ends the transmission, keeps the link.
    virtual void ForcedStop() = 0;
    // A port search of Connect is still running (the link is not yet `Connecting`).
    virtual bool Searching() const { return false; }
    virtual void ToggleLiveSignal() = 0;
    virtual bool LiveSignal() const = 0;
    virtual void SetLiveSignal(bool on) = 0;
    virtual void StartDeviceOperation(ConnectTask task) = 0;
    // Reads the instrument's parameters again (F5); false when it cannot start.
    virtual bool Refresh() { return false; }
    virtual void StartTimers() = 0;
    virtual void StopTimers() = 0;
    // The full connection object, when this build has one.
    virtual Connection* Logic() { return nullptr; }
    virtual InstrumentState* State() { return nullptr; }
    // The live cycle, display model and mode commands of the remote mode,
    // when this build has them.
    virtual RemoteOperation* Remote() { return nullptr; }
};

struct ConnectionHostParts {
    InstrumentLink& link;
    Notifier& notifier;
    Prompt& prompt;
    QSettings& store;
    ConnectionView& view;
    int workingMode;
};

std::unique_ptr<ConnectionHost> CreateConnectionHost(const ConnectionHostParts& parts);

} // namespace zev
