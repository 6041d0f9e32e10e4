#pragma once

#include "core/Prompt.h"

#include <QPointer>
#include <QWidget>

namespace zev {

// The program's message boxes: application-modal, titled "ZEV-PC", with the
// icon and buttons the caller asks for.
class MessageBoxPrompt : public Prompt {
public:
    explicit MessageBoxPrompt(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace zev
