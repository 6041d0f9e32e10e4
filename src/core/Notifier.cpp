/*
 * Forwards broadcasts and announcements as signals, unless SetSuppressed(true) has muted them.
 */
#include "core/Notifier.h"

namespace zev {

void Notifier::Broadcast(int code, void* pointer)
{
    if (!m_suppressed)
        emit notified(code, pointer);
}

void Notifier::Announce(const QString& text)
{
    if (!m_suppressed)
        emit announced(text);
}

} // namespace zev
