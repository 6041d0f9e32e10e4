#pragma once

#include "core/Prompt.h"

#include <QPointer>
#include <QObject>

namespace zev {

// A prompt a worker may ask: the question is put to the window's prompt in
// the thread of `context` (the window thread) and the worker waits for the
// answer. Asked from that thread itself, it asks directly. A question asked
// after the context went is answered Cancel.
class ThreadedPrompt : public Prompt {
public:
    ThreadedPrompt(Prompt& target, QObject* context) : m_target(target), m_context(context) {}
    PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons) override;

private:
    Prompt& m_target;
    QPointer<QObject> m_context;
};

} // namespace zev
