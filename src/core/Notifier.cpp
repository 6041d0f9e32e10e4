#include "core/Notifier.h"

namespace zev {

void Notifier::Broadcast(int code, void* pointer)
{
    if (!m_suppressed)
        emit notified(code, pointer);
}

} // namespace zev
