#pragma once

#include "core/Prompt.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace zev::test {

// A message-box stand-in that records every box and answers from a script:
// the queued answers in turn, then `answer` for boxes with a choice and OK
// for plain boxes. `during` runs while a box would be open.
class ScriptedPrompt : public Prompt {
public:
    ScriptedPrompt() = default;
    explicit ScriptedPrompt(std::deque<PromptAnswer> script) : answers(std::move(script)) {}

    PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons) override;

    std::deque<PromptAnswer> answers;
    PromptAnswer answer = PromptAnswer::Ok;
    std::function<void(const QString&)> during;

    QStringList asked;     // every box, in order
    QStringList texts;     // boxes with only an OK button
    QStringList questions; // boxes with a choice
    std::vector<PromptIcon> icons;
};

} // namespace zev::test
