#pragma once

#include "link/AnswerLimits.h"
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
    // Ends the command being executed soon, from any thread: a read waiting
    // for its answer gives up with LINK_ABORTED, and nothing more is sent
    // until the abort is cleared.
    virtual void RequestAbort() {}
    virtual void ClearAbort() {}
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
    // `timeoutMs` is the longest silence between two bytes; `limits` caps the
    // answer and the whole read (without them: the bulk cap and the per-byte
    // timeout plus the short-answer allowance). A read that hits either, or is
    // aborted, leaves the line unsettled: the next exchange that reads first
    // waits for the instrument to fall silent.
    int ReadUntil(QByteArray& out, int timeoutMs, const char* terminators, int count, bool keep);
    int ReadUntil(QByteArray& out, int timeoutMs, const char* terminators, int count, bool keep,
                  const ReadLimits& limits);
    int ReadUntilChecked(QByteArray& out, int timeoutMs, const char* terminators, int count, bool keep);

    int Exchange(RemoteCommand& command);
    int QueryError();
    int Execute(RemoteCommand& command) override;
    void RequestAbort() override { m_abortRequested.store(true); }
    void ClearAbort() override { m_abortRequested.store(false); }
    bool AbortRequested() const { return m_abortRequested.load(); }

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
    enum class Wait { Byte, Timeout, Failed, Aborted };
    Wait WaitForByte(char& byte, int timeoutMs);
    bool Aborting() const;
    int SettleLine();

    std::atomic<LinkState> m_state{LinkState::Disconnected};
    std::unique_ptr<SerialPort> m_port;
    int m_timeout = 5000;
    int m_waitAfterWrite = 5;
    int m_repeatCount = 1;
    int m_closeDelayMs = 500;
    const std::atomic<bool>* m_abort = nullptr;
    std::atomic<bool> m_abortRequested{false};
    // A read ended before its terminator: the rest of that answer may still
    // be on its way.
    bool m_unsettled = false;
};

} // namespace zev
