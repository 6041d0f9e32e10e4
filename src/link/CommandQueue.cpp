#include "link/CommandQueue.h"

#include "link/CommandSequence.h"
#include "link/Protocol.h"
#include "link/SerialLink.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <optional>
#include <utility>

namespace zev {

CommandQueue::CommandQueue(CommandExecutor& executor, CommandSequence& sequence, QObject* parent)
    : QObject(parent), m_executor(executor), m_sequence(sequence)
{
}

CommandQueue::~CommandQueue()
{
    Stop();
}

bool CommandQueue::Start()
{
    if (m_started)
        return true;
    m_exit = false;
    m_refuseCommands = false;
    try {
        m_worker = std::thread([this] { WorkerLoop(); });
    } catch (const std::system_error&) {
        return false;
    }
    m_started = true;
    return true;
}

void CommandQueue::Stop()
{
    if (!m_started)
        return;
    {
        // Closing work still queued runs first: it may be the instrument's release.
        std::unique_lock lock(m_queueMutex);
        if (!m_jobs.empty())
            m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy.load(); });
    }
    Flush();
    {
        std::lock_guard lock(m_queueMutex);
        m_exit = true;
        m_signalled = true;
    }
    m_queueEvent.notify_one();
    m_worker.join();
    m_started = false;
    std::lock_guard lock(m_resultMutex);
    m_results.clear();
}

void CommandQueue::Enqueue(std::unique_ptr<RemoteCommand> command)
{
    {
        std::lock_guard lock(m_queueMutex);
        if (m_refuseCommands)
            return;
        auto position = m_pending.end();
        if (!command->background) {
            // Before the first background command: foreground commands keep
            // their order among themselves and overtake queued polls.
            for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
                if ((*it)->background) {
                    position = it;
                    break;
                }
            }
        }
        m_pending.insert(position, std::move(command));
        m_signalled = true;
    }
    m_queueEvent.notify_one();
}

void CommandQueue::Enqueue(CommandTarget* target, const char* name, const QString& parameters,
                           bool check, bool background)
{
    Enqueue(std::make_unique<RemoteCommand>(target, name, parameters, check, background));
}

int CommandQueue::PendingCount() const
{
    std::lock_guard lock(m_queueMutex);
    return int(m_pending.size());
}

bool CommandQueue::TakeResult(RemoteCommand& command, int& result)
{
    // A flush in progress discards them all.
    if (m_flushDepth > 0)
        return false;
    std::lock_guard lock(m_resultMutex);
    if (m_results.empty())
        return false;
    command = *m_results.front().command;
    result = m_results.front().code;
    m_results.pop_front();
    return true;
}

QString CommandQueue::TakeStatusText()
{
    std::lock_guard lock(m_resultMutex);
    if (m_statusTexts.empty())
        return QString();
    QString text = m_statusTexts.front();
    m_statusTexts.pop_front();
    return text;
}

void CommandQueue::DropPending()
{
    std::lock_guard lock(m_queueMutex);
    m_pending.clear();
}

// The worker's command may take its whole timeout and its repetitions. The
// wait runs the event loop until the worker reports that it is idle, instead
// of spinning; user input waits, so no command starts something new meanwhile.
void CommandQueue::WaitUntilIdle()
{
    if (QCoreApplication::instance() == nullptr || QThread::currentThread() != thread()) {
        // No event loop to serve here: block until the worker is idle.
        std::unique_lock lock(m_queueMutex);
        m_pending.clear();
        m_idle.wait(lock, [this] { return !m_busy.load(); });
        return;
    }
    ++m_flushDepth;
    for (;;) {
        // Timers may have queued commands while we waited.
        DropPending();
        QEventLoop loop;
        connect(this, &CommandQueue::workerIdle, &loop, &QEventLoop::quit);
        if (!m_busy.load())
            break;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    --m_flushDepth;
}

void CommandQueue::Flush(bool abortRunning)
{
    if (!m_started)
        return;
    // The command on the line is allowed to finish, or told to give up.
    if (abortRunning)
        m_executor.RequestAbort();
    WaitUntilIdle();
    if (abortRunning)
        m_executor.ClearAbort();
    {
        // Their completion signals, already posted, will find nothing.
        std::lock_guard lock(m_resultMutex);
        m_results.clear();
    }
    EndFlush();
}

void CommandQueue::EndFlush()
{
    if (m_flushHook)
        m_flushHook();
    PostTransmissionStatus(0);
    PostTransmissionProgress(-1);
    m_sequence.End();
}

void CommandQueue::FlushThen(std::function<void()> work, std::function<void()> done, bool abortRunning)
{
    if (!m_started || QCoreApplication::instance() == nullptr || QThread::currentThread() != thread()) {
        Flush(abortRunning);
        work();
        done();
        return;
    }
    if (abortRunning) {
        m_executor.RequestAbort();
        // Jobs run after the command on the line: the abort has done its work.
        work = [this, work = std::move(work)] {
            m_executor.ClearAbort();
            work();
        };
    }
    {
        // The lock order of the worker: queue, then results.
        std::lock_guard queueLock(m_queueMutex);
        m_pending.clear();
        m_dropRunningResult = m_commandRunning;
        m_refuseCommands = true;
        m_jobs.push_back({std::move(work), std::move(done)});
        m_signalled = true;
        std::lock_guard resultLock(m_resultMutex);
        m_results.clear();
    }
    m_queueEvent.notify_one();
    EndFlush();
}

void CommandQueue::RunJob(Job& job)
{
    job.work();
    QMetaObject::invokeMethod(
        this,
        [this, done = std::move(job.done)] {
            {
                std::lock_guard lock(m_queueMutex);
                m_refuseCommands = !m_jobs.empty();
            }
            done();
        },
        Qt::QueuedConnection);
}

int CommandQueue::Percent(int total, int remaining)
{
    return (total - remaining) * 100 / total;
}

void CommandQueue::WorkerLoop()
{
    while (!m_exit.load()) {
        std::unique_ptr<RemoteCommand> command;
        std::optional<Job> job;
        {
            std::unique_lock lock(m_queueMutex);
            if (m_pending.empty() && m_jobs.empty()) {
                m_queueEvent.wait(lock, [this] { return m_signalled; });
                m_signalled = false;
                continue;
            }
            if (!m_jobs.empty()) {
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            } else {
                command = std::move(m_pending.front());
                m_pending.pop_front();
                m_commandRunning = true;
            }
            m_busy = true;
        }
        if (job) {
            RunJob(*job);
            {
                std::lock_guard lock(m_queueMutex);
                m_busy = false;
            }
            m_idle.notify_all();
            if (m_flushDepth.load() > 0)
                QMetaObject::invokeMethod(this, [this] { emit workerIdle(); }, Qt::QueuedConnection);
            continue;
        }
        const bool foreground = !command->background;
        int total = 0;
        int remaining = 0;
        if (foreground)
            AnnounceForeground(*command, total, remaining);
        const int result = m_executor.Execute(*command);
        {
            // A flush without waiting may have let go of this command meanwhile.
            std::lock_guard queueLock(m_queueMutex);
            std::lock_guard resultLock(m_resultMutex);
            m_commandRunning = false;
            if (!std::exchange(m_dropRunningResult, false))
                m_results.push_back({std::move(command), result});
        }
        if (foreground)
            FinishForeground(result, total, remaining);
        PostCommandCompleted();
        {
            std::lock_guard lock(m_queueMutex);
            m_busy = false;
        }
        m_idle.notify_all();
        if (m_flushDepth.load() > 0)
            QMetaObject::invokeMethod(this, [this] { emit workerIdle(); }, Qt::QueuedConnection);
    }
}

// Background commands never touch the status bar or the progress bar.
void CommandQueue::AnnounceForeground(const RemoteCommand& command, int& total, int& remaining)
{
    {
        std::lock_guard lock(m_resultMutex);
        m_statusTexts.push_back(CommandDisplayText(command));
    }
    PostTransmissionStatus(1);
    remaining = m_sequence.CountStarted();
    total = m_sequence.Total();
    // The share of commands started, including this one.
    if (total > 1)
        PostTransmissionProgress(Percent(total, remaining));
}

// A failing command ends the visible transmission at once.
void CommandQueue::FinishForeground(int result, int total, int remaining)
{
    const bool finished = total > 0 && Percent(total, remaining) == 100;
    if (result != LINK_OK || total == 1 || finished)
        PostTransmissionStatus(0);
    if (total > 1 && (finished || result != LINK_OK))
        PostTransmissionProgress(-1);
}

void CommandQueue::PostCommandCompleted()
{
    QMetaObject::invokeMethod(this, [this] { emit commandCompleted(); }, Qt::QueuedConnection);
}

void CommandQueue::PostTransmissionStatus(int active)
{
    QMetaObject::invokeMethod(this, [this, active] { emit transmissionStatus(active); }, Qt::QueuedConnection);
}

void CommandQueue::PostTransmissionProgress(int percent)
{
    QMetaObject::invokeMethod(this, [this, percent] { emit transmissionProgress(percent); }, Qt::QueuedConnection);
}

void CommandQueue::PostDeferredBroadcast(int code)
{
    QMetaObject::invokeMethod(this, [this, code] { emit deferredBroadcast(code); }, Qt::QueuedConnection);
}

} // namespace zev
