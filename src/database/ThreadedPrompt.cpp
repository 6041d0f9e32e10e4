/*
 * Puts a worker's question to the wrapped prompt in the context's thread and returns its answer.
 */
#include "database/ThreadedPrompt.h"

#include <QMetaObject>
#include <QThread>

namespace zev {

PromptAnswer ThreadedPrompt::Ask(const QString& text, PromptIcon icon, PromptButtons buttons)
{
    QObject* context = m_context.data();
    if (context == nullptr)
        return PromptAnswer::Cancel;
    if (QThread::currentThread() == context->thread())
        return m_target.Ask(text, icon, buttons);
    PromptAnswer answer = PromptAnswer::Cancel;
    // Blocks until the lambda has run there, so the captured reference stays valid.
    QMetaObject::invokeMethod(
        context, [&] { answer = m_target.Ask(text, icon, buttons); }, Qt::BlockingQueuedConnection);
    return answer;
}

} // namespace zev
