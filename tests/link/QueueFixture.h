#pragma once

#include "RecordingStatus.h"
#include "ScriptedPrompt.h"

#include "core/Notifier.h"
#include "core/Prompt.h"
#include "link/CommandQueue.h"
#include "link/CommandSequence.h"
#include "link/CompletionHandler.h"
#include "link/ConnectionControl.h"
#include "link/SerialLink.h"

#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace zev::test {

// Runs commands without a port: each answers with a scripted result; a
// command may be held at a gate until the test opens it. Given a real
// executor (a link), a command goes on to it once through the gate.
class FakeExecutor : public CommandExecutor {
public:
    explicit FakeExecutor(CommandExecutor* forwardTo = nullptr) : m_forwardTo(forwardTo) {}
    int Execute(RemoteCommand& command) override;

    void HoldNext();         // the next command waits at the gate
    void HoldCommand(const char* name); // the next command of that name waits
    // True once a command waits at the gate; false after ten seconds.
    [[nodiscard]] bool WaitUntilHeld();
    void Open();             // lets the held command finish

    std::function<int(const RemoteCommand&)> resultFor = [](const RemoteCommand&) { return 0; };
    QStringList Executed();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holdNext = false;
    const char* m_holdName = nullptr;
    bool m_held = false;
    bool m_open = false;
    QStringList m_executed;
    CommandExecutor* m_forwardTo;
};

// The scripted prompt (questions answered No unless told otherwise) that
// also remembers the pinned status text while each plain box is open, and
// keeps the event loop running meanwhile, as a modal box does: for a tenth
// of a second and until `settled` holds (ten seconds at most), so further
// completions arrive while it is open.
class RecordingPrompt : public ScriptedPrompt {
public:
    explicit RecordingPrompt(RecordingStatus& status) : m_status(status) { answer = PromptAnswer::No; }
    PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons) override;

    QStringList pinnedWhileOpen;
    std::function<bool()> settled;

private:
    RecordingStatus& m_status;
};

// The application side as the completion handling needs it.
class TestControl : public ConnectionControl {
public:
    TestControl(SerialLink& link, CommandQueue& queue) : m_link(link), m_queue(queue) {}
    void DispatchResponse(RemoteCommand& command, int result) override;
    void Disconnect() override;
    bool StopRequested() const override { return stopRequested; }
    bool LiveSignal() const override { return liveSignal; }
    void ResetLiveDisplay() override { ++liveResets; }
    void ClearPendingFlags() override { ++pendingCleared; }

    // Runs at the start of each disconnection, before the queue is flushed.
    std::function<void()> onDisconnect;

    bool stopRequested = false;
    bool liveSignal = true;
    int disconnects = 0;
    int liveResets = 0;
    int pendingCleared = 0;
    QStringList dispatched;

private:
    SerialLink& m_link;
    CommandQueue& m_queue;
};

// A sequence owner that records what it receives.
class RecordingTarget : public CommandTarget {
public:
    void OnResponse(RemoteCommand& command, int result) override
    {
        responses.append(QString::fromLatin1(command.name) + QLatin1Char('=') + command.response);
        Q_UNUSED(result);
    }
    void OnSequenceEnd() override { ++sequenceEnds; }

    QStringList responses;
    int sequenceEnds = 0;
};

// Queue, sequence and completion handling around an executor, recording
// every posted message in order ("status 1", "progress 25", "completed").
class QueueHarness {
public:
    explicit QueueHarness(CommandExecutor& executor, SerialLink& link);
    ~QueueHarness();

    // Runs the event loop until `done` holds or the time is up.
    bool ProcessUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    void ProcessPending();

    SerialLink& link;
    Notifier notifier;
    CommandSequence sequence;
    CommandQueue queue;
    RecordingStatus status;
    RecordingPrompt prompt{status};
    TestControl control;
    CompletionHandler completion;
    QStringList events;
    std::vector<int> hints;
};

} // namespace zev::test
