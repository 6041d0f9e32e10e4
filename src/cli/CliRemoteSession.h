#pragma once

#include "CliDeviceSession.h"

#include "remote/RemoteOperation.h"

#include <memory>

namespace zev::cli {

// A device session held with the live signal, so the link stays up across
// several command sequences, with the remote operation attached.
class CliRemoteSession {
public:
    explicit CliRemoteSession(QStringList& arguments);
    ~CliRemoteSession();

    // Connects and waits until the state is read and no sequence runs; false
    // (with the message printed) when that fails.
    bool Open(int timeoutMs = 60000);
    // Runs the event loop until no sequence runs; false when the link went.
    bool WaitUntilFree(int timeoutMs = 60000);
    void Close();

    CliDeviceSession& Device() { return m_device; }
    InstrumentSession& Session() { return m_device.Session(); }
    RemoteOperation& Remote() { return *m_remote; }
    bool Connected() const;

private:
    CliDeviceSession m_device;
    std::unique_ptr<RemoteOperation> m_remote;
};

} // namespace zev::cli
