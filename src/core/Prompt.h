#pragma once

#include <QString>
#include <QStringList>

namespace zev {

enum class PromptIcon { Error, Warning, Question, Information };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, YesYesToAllNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No, YesToAll };

// Every message box of the program goes through this interface, so the GUI
// shows a dialog, the CLI prints and answers from its flags, and tests script
// the answers.
class Prompt {
public:
    virtual ~Prompt() = default;
    virtual PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons) = 0;

    void ShowError(const QString& text) { Ask(text, PromptIcon::Error, PromptButtons::Ok); }
};

// Answers every question with a fixed answer and remembers what was asked.
// Used by non-interactive runs (CLI with --yes, batch jobs).
class FixedAnswerPrompt : public Prompt {
public:
    explicit FixedAnswerPrompt(PromptAnswer answer) : m_answer(answer) {}
    PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons) override;
    const QStringList& Asked() const { return m_asked; }

private:
    PromptAnswer m_answer;
    QStringList m_asked;
};

} // namespace zev
