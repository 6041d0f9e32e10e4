/*
 * Implements the test doubles around the command queue. An executor records each command and can
 * hold one at a gate, and a prompt keeps the event loop running while a plain box is open. A
 * connection control records dispatches and disconnections, and a harness builds queue, sequence
 * and completion handling and wires them together. The worker calls Execute while the test thread
 * calls HoldNext, HoldCommand, WaitUntilHeld and Open; one mutex and condition variable guard the
 * gate between them.
 */
#include "QueueFixture.h"

#include "link/Protocol.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <chrono>

namespace zev::test {

int FakeExecutor::Execute(RemoteCommand& command)
{
    std::unique_lock lock(m_mutex);
    m_executed.append(CommandDisplayText(command));
    // A hold flag serves one command only: both flags are cleared, and m_open is reset after the
    // wait, so a second hold needs a second Open.
    if (m_holdNext || (m_holdName != nullptr && command.name == m_holdName)) {
        m_holdNext = false;
        m_holdName = nullptr;
        m_held = true;
        m_changed.notify_all();
        // A test that never opens fails on its own; the worker must not hang.
        m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_open; });
        m_open = false;
        m_held = false;
    }
    if (m_forwardTo != nullptr) {
        // The lock is dropped before forwarding, so the test thread can arm or open the gate while
        // the real executor runs.
        lock.unlock();
        return m_forwardTo->Execute(command);
    }
    command.response = QStringLiteral("answer");
    return resultFor(command);
}

void FakeExecutor::HoldNext()
{
    std::lock_guard lock(m_mutex);
    m_holdNext = true;
}

void FakeExecutor::HoldCommand(const char* name)
{
    std::lock_guard lock(m_mutex);
    m_holdName = name;
}

bool FakeExecutor::WaitUntilHeld()
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_held; });
}

void FakeExecutor::Open()
{
    std::lock_guard lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
}

QStringList FakeExecutor::Executed()
{
    std::lock_guard lock(m_mutex);
    return m_executed;
}

PromptAnswer RecordingPrompt::Ask(const QString& text, PromptIcon icon, PromptButtons buttons)
{
    const PromptAnswer given = ScriptedPrompt::Ask(text, icon, buttons);
    // Questions return at once; only a box with the Ok button alone is recorded and kept open.
    if (buttons != PromptButtons::Ok)
        return given;
    pinnedWhileOpen.append(m_status.pinned);
    // A modal box keeps the event loop running: further completions arrive.
    QElapsedTimer open;
    open.start();
    // The loop runs at least 100 ms; then, if settled is set, it runs until settled holds or 10 s
    // have passed. For example, a queue that empties after 300 ms returns at about 300 ms.
    while (open.elapsed() < 100 || (settled && !settled() && open.elapsed() < 10000))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return given;
}

void TestControl::DispatchResponse(RemoteCommand& command, int result)
{
    dispatched.append(QStringLiteral("%1 -> %2").arg(CommandDisplayText(command)).arg(result));
}

void TestControl::Disconnect()
{
    if (onDisconnect)
        onDisconnect();
    ++disconnects;
    m_link.SetState(LinkState::Disconnected);
    m_queue.Flush();
}

QueueHarness::QueueHarness(CommandExecutor& executor, SerialLink& link_)
    : link(link_),
      sequence(link_, notifier),
      queue(executor, sequence),
      control(link_, queue),
      completion(queue, sequence, link_, notifier, prompt, status, control)
{
    // Sequence and queue need each other, so these back references are set after construction;
    // sequence can take notifier in its initializer because notifier is declared before it.
    sequence.SetQueue(&queue);
    sequence.SetConnectionControl(&control);
    queue.SetFlushHook([this] { control.ClearPendingFlags(); });
    QObject::connect(&queue, &CommandQueue::commandCompleted, [this] { events.append("completed"); });
    QObject::connect(&queue, &CommandQueue::transmissionStatus, [this](int v) { events.append(QStringLiteral("status %1").arg(v)); });
    QObject::connect(&queue, &CommandQueue::transmissionProgress, [this](int v) { events.append(QStringLiteral("progress %1").arg(v)); });
    QObject::connect(&notifier, &Notifier::notified, [this](int code, void*) { hints.push_back(code); });
    // Settled means no command is running and none is waiting.
    prompt.settled = [this] { return !queue.IsBusy() && queue.PendingCount() == 0; };
    link.SetState(LinkState::Connected);
    queue.Start();
}

QueueHarness::~QueueHarness()
{
    queue.Stop();
}

bool QueueHarness::ProcessUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The short sleep keeps the loop from spinning when no event is pending.
        QThread::msleep(1);
    }
    return true;
}

void QueueHarness::ProcessPending()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace zev::test
