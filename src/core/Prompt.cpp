/*
 * Records every question. Ok-only boxes get Ok; every other box gets the fixed answer.
 */
#include "core/Prompt.h"

#include <QStringList>

namespace zev {

PromptAnswer FixedAnswerPrompt::Ask(const QString& text, PromptIcon, PromptButtons buttons)
{
    m_asked.append(text);
    if (buttons == PromptButtons::Ok)
        return PromptAnswer::Ok;
    return m_answer;
}

} // namespace zev
