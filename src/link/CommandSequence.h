#pragma once

#include <atomic>

namespace zev {

class CommandQueue;
class CommandTarget;
class ConnectionControl;
class Notifier;
class SerialLink;

// The one foreground operation that currently owns the link, and the number
// of commands it expects (the base of the progress display).
class CommandSequence {
public:
    CommandSequence(SerialLink& link, Notifier& notifier);

    // Wiring done once by the owner of the link objects.
    void SetQueue(CommandQueue* queue) { m_queue = queue; }
    void SetConnectionControl(ConnectionControl* control) { m_control = control; }

    void Begin(CommandTarget* target, int count);
    // Another owner continues the running sequence without ending it.
    void HandOver(CommandTarget* target, int count);
    void End();
    bool CanStart() const;

    // The expected count may change while an operation runs (hold).
    void SetCount(int count);

    CommandTarget* Target() const { return m_target; }
    int Total() const { return m_total.load(); }
    int Remaining() const { return m_remaining.load(); }

    // Called by the worker for each foreground command it starts; returns the
    // remaining count after the decrement.
    int CountStarted() { return --m_remaining; }

private:
    SerialLink& m_link;
    Notifier& m_notifier;
    CommandQueue* m_queue = nullptr;
    ConnectionControl* m_control = nullptr;
    CommandTarget* m_target = nullptr;
    std::atomic<int> m_total{0};
    std::atomic<int> m_remaining{0};
};

} // namespace zev
