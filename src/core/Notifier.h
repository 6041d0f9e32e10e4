#pragma once

#include <QObject>
#include <QString>

namespace zev {

// The one broadcast channel for shared-state changes: every view and bar of
// the current working mode listens to `notified` and refreshes itself.
class Notifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void Broadcast(int code, void* pointer = nullptr);

    // What an operation has done, in a few words for the status bar ("5
    // datasets read"); said once it is done.
    void Announce(const QString& text);

    // While suppressed (for instance during printing) nothing is broadcast.
    void SetSuppressed(bool suppressed) { m_suppressed = suppressed; }

signals:
    void notified(int code, void* pointer);
    void announced(const QString& text);

private:
    bool m_suppressed = false;
};

} // namespace zev
