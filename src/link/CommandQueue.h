#pragma once

#include "link/RemoteCommand.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace zev {

class CommandExecutor;
class CommandSequence;

// All traffic with the instrument goes through this queue. One worker thread
// executes the commands strictly one at a time; foreground commands overtake
// queued background polls. The worker never touches UI objects: it posts its
// four messages as queued signals, which arrive on the thread that owns the
// queue (the UI thread) in the order they were posted.
class CommandQueue : public QObject {
    Q_OBJECT
public:
    CommandQueue(CommandExecutor& executor, CommandSequence& sequence, QObject* parent = nullptr);
    ~CommandQueue() override;

    bool Start();
    bool IsStarted() const { return m_started; }
    void Stop();

    void Enqueue(std::unique_ptr<RemoteCommand> command);
    void Enqueue(CommandTarget* target, const char* name, const QString& parameters = QString(),
                 bool check = true, bool background = false);

    bool TakeResult(RemoteCommand& command, int& result);
    QString TakeStatusText();

    // Discards queued commands and results, waits for the running command to
    // finish and ends the running sequence. The wait serves the thread's
    // event loop (paint and timers, no user input), so a command that takes
    // its full timeout freezes nothing; no result is delivered meanwhile.
    // With `abortRunning` (Stop Transmission, disconnection, exit) the
    // command on the line is told to give up instead of being waited for.
    void Flush(bool abortRunning = false);
    // The same without waiting: queued commands and results are discarded
    // and the sequence ends now; the command on the line finishes on the
    // worker and its result is dropped. Then `work` runs on the worker (it may
    // use the link) and `done` follows on this thread. Until `done` runs, new
    // commands are refused, as those queued during Flush's wait are dropped.
    // Without a started worker or an event loop here both run before return.
    // With `abortRunning` the command on the line gives up at once, and the
    // abort is lifted before `work` runs.
    void FlushThen(std::function<void()> work, std::function<void()> done, bool abortRunning = false);

    // Run by Flush before the sequence ends (clears the application's
    // "poll pending" and "connection step pending" flags).
    void SetFlushHook(std::function<void()> hook) { m_flushHook = std::move(hook); }

    bool IsBusy() const { return m_busy.load(); }
    int PendingCount() const;

    // Posting from any thread; the signals below follow on the UI thread.
    void PostTransmissionStatus(int active);
    void PostTransmissionProgress(int percent);
    void PostDeferredBroadcast(int code);

signals:
    void commandCompleted();
    // The worker has finished a command while a flush waits for it.
    void workerIdle();
    void transmissionStatus(int active);
    void transmissionProgress(int percent);
    void deferredBroadcast(int code);

private:
    struct Result {
        std::unique_ptr<RemoteCommand> command;
        int code;
    };

    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    void WorkerLoop();
    void RunJob(Job& job);
    void EndFlush();
    void DropPending();
    void WaitUntilIdle();
    void AnnounceForeground(const RemoteCommand& command, int& total, int& remaining);
    void FinishForeground(int result, int total, int remaining);
    void PostCommandCompleted();
    static int Percent(int total, int remaining);

    CommandExecutor& m_executor;
    CommandSequence& m_sequence;
    std::function<void()> m_flushHook;

    // Pending commands, guarded by m_queueMutex.
    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueEvent;
    std::condition_variable m_idle; // the worker has cleared m_busy
    bool m_signalled = false;
    std::deque<std::unique_ptr<RemoteCommand>> m_pending;
    std::deque<Job> m_jobs; // run before any pending command
    bool m_commandRunning = false; // taken and its result not yet stored
    bool m_dropRunningResult = false;
    bool m_refuseCommands = false;

    // Completed commands and status texts, guarded by m_resultMutex.
    std::mutex m_resultMutex;
    std::deque<Result> m_results;
    std::deque<QString> m_statusTexts;

    std::thread m_worker;
    bool m_started = false;
    std::atomic<bool> m_exit{false};
    std::atomic<bool> m_busy{false};
    // Flushes waiting for the worker (they may nest through the event loop);
    // results are held back while one waits.
    std::atomic<int> m_flushDepth{0};
};

} // namespace zev
