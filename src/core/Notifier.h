#pragma once

#include <QObject>

namespace zev {

// The one broadcast channel for shared-state changes: every view and bar of
// the current working mode listens to `notified` and refreshes itself.
class Notifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void Broadcast(int code, void* pointer = nullptr);

    // While suppressed (for instance during printing) nothing is broadcast.
    void SetSuppressed(bool suppressed) { m_suppressed = suppressed; }

signals:
    void notified(int code, void* pointer);

private:
    bool m_suppressed = false;
};

} // namespace zev
