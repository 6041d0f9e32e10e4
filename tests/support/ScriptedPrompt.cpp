/*
 * Records each prompt and answers it first from the queued script, then from the defaults.
 */
#include "ScriptedPrompt.h"

namespace zev::test {

PromptAnswer ScriptedPrompt::Ask(const QString& text, PromptIcon icon, PromptButtons buttons)
{
    asked.append(text);
    icons.push_back(icon);
    (buttons == PromptButtons::Ok ? texts : questions).append(text);
    if (during)
        during(text);
    if (!answers.empty()) {
        const PromptAnswer next = answers.front();
        answers.pop_front();
        return next;
    }
    // Once the queue is empty, plain OK boxes get Ok and boxes with a choice get `answer`.
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok : answer;
}

} // namespace zev::test
