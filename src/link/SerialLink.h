#pragma once

#include "link/CommSettings.h"
#include "link/RemoteCommand.h"
#include "link/SerialPort.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>

namespace zev {

enum class LinkState : int { Connecting = 1, Connected = 2, Disconnected = 3 };

// Runs one command on the instrument; implemented by SerialLink, replaced in
// unit tests of the queue.
class CommandExecutor {
public:
    virtual ~CommandExecutor() = default;
    virtual int Execute(RemoteCommand& command) = 0;
};

// The serial line to the instrument: opens the port with the instrument's
// line settings, writes command lines, reads answers byte by byte up to a
// terminator, asks for error codes and repeats failed exchanges.
//
// Not thread-safe: used by the queue's worker while commands are queued, and
// by the UI thread only after the queue has been flushed.
class SerialLink : public CommandExecutor {
public:
    explicit SerialLink(std::unique_ptr<SerialPort> port = CreatePosixSerialPort());

    // 0 opened; 1 could not be opened or configured; 2 refused 230400 baud.
    int Open(const CommSettings& settings);
    int OpenDevice(const QString& device, const CommSettings& settings);
    void Close();
    bool IsOpen() const { return m_port->IsOpen(); }

    // Raw binary write for bootloader transfers; no pause afterwards.
    int PurgeAndWrite(const char* bytes, qsizetype length);
    int WriteLine(const QByteArray& line);
    int ReadUntil(QByteArray& out, int timeoutMs, const char* terminators, int count, bool keep);
    int ReadUntilChecked(QByteArray& out, int timeoutMs, const char* terminators, int count, bool keep);

    int Exchange(RemoteCommand& command);
    int QueryError();
    int Execute(RemoteCommand& command) override;

    // Managed by the connection logic; read by anyone at any time.
    LinkState State() const { return m_state.load(); }
    void SetState(LinkState state) { m_state.store(state); }

    int Timeout() const { return m_timeout; }
    int RepeatCount() const { return m_repeatCount; }

    // Pause before closing the port, so the instrument has taken the last
    // command before the line drops. Tests may shorten it.
    void SetCloseDelay(int milliseconds) { m_closeDelayMs = milliseconds; }

    // A flag of the thread that owns this link (a worker's cancel flag): once
    // set, a waiting read ends within a short slice as if the time had run
    // out, instead of waiting its whole time-out.
    void SetAbortFlag(const std::atomic<bool>* flag) { m_abort = flag; }

private:
    ReadStatus WaitForByte(char& byte, int timeoutMs);

    std::atomic<LinkState> m_state{LinkState::Disconnected};
    std::unique_ptr<SerialPort> m_port;
    int m_timeout = 5000;
    int m_waitAfterWrite = 5;
    int m_repeatCount = 1;
    int m_closeDelayMs = 500;
    const std::atomic<bool>* m_abort = nullptr;
};

} // namespace zev
