#pragma once

// The import and export wizards driven through their buttons over a
// database of every dataset type on disk.

#include "DatabaseDocFixture.h"

#include "core/Prompt.h"
#include "ui/CGenericWizardDlg.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

class QTimer;

namespace zev::test {

// Answers from a script and records every text; for wizards whose boxes
// need no real dialog.
class WizardPrompt : public Prompt {
public:
    PromptAnswer Ask(const QString& text, PromptIcon icon, PromptButtons buttons) override;
    std::deque<PromptAnswer> answers;
    QStringList asked;
};

// Clicks the buttons of the message boxes that open, one scripted label
// ("Yes", "Yes To All", "No", "Cancel", "OK") per box, the "&" left out;
// `before` runs while the box is open, before its button is clicked.
class BoxClicker {
public:
    struct Step {
        QString button;
        std::function<void()> before;
    };
    explicit BoxClicker(std::deque<Step> steps);
    ~BoxClicker();
    QStringList texts;        // every box's text, in order
    QStringList missingButtons; // labels no box offered

private:
    void Poll();
    std::deque<Step> m_steps;
    std::unique_ptr<QTimer> m_timer;
};

// src.zvd: device "B-2" with a SPEC dataset of two sub-datasets, then
// device "A-1" with VAL, LIST, TAB and UTAB datasets; `db list` rows 1 to 5
// in that order. The document has it open.
class ExchangeWizardTest : public ::testing::Test {
protected:
    void SetUp() override;
    QString Path(const QString& name) const { return f.Path(name); }
    // Presses Next and, when a worker runs, waits until the wizard has left
    // the page (or closed).
    static void Next(CGenericWizardDlg& wizard);
    // Waits until the wizard shows the page or has closed.
    static bool WaitForPage(CGenericWizardDlg& wizard, int index);
    static bool WaitUntilClosed(CGenericWizardDlg& wizard);

    DocFixture f;
};

// Writes every dataset of the database as text with the given separator,
// decimal point and date format, through the export engine.
QByteArray ExportedText(Database& db, const QString& path, const QString& separator, const QString& decimalPoint,
                        const QString& dateFormat);

} // namespace zev::test
