/*
 * Tests the message-box prompt and the generic wizard frame. Because Ask() blocks in a modal loop,
 * PressInNextBox queues a timer that finds the open box and clicks a button by its label. The
 * answer Ask() returns then shows which answer that button maps to. The wizard test steps
 * CountingPage objects through Next and Back, checking the page index, how often each page was
 * activated and the state of the buttons.
 */
#include "ui/CGenericWizardDlg.h"
#include "ui/MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Presses the button with `text` in the message box that opens next.
void PressInNextBox(const QString& text, QString* seenText)
{
    // A zero-delay timer only fires once the event loop runs, which is inside the modal loop of
    // the box that Ask() opens.
    QTimer::singleShot(0, [text, seenText] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *seenText = box->text();
        for (QAbstractButton* button : box->buttons()) {
            // The '&' mnemonic markers are removed, so a label carrying a shortcut still matches
            // the plain text.
            if (button->text().remove(QLatin1Char('&')) == text) {
                button->click();
                return;
            }
        }
        FAIL() << "no button " << text.toStdString();
    });
}

TEST(MessageBoxPromptTest, AnswersComeFromTheClickedButton)
{
    MessageBoxPrompt prompt;
    struct Case {
        PromptButtons buttons;
        const char* press;
        PromptAnswer answer;
    } cases[] = {
        {PromptButtons::YesNo, "No", PromptAnswer::No},
        {PromptButtons::YesNoCancel, "Cancel", PromptAnswer::Cancel},
        {PromptButtons::YesYesToAllNoCancel, "Yes To All", PromptAnswer::YesToAll},
        {PromptButtons::OkCancel, "OK", PromptAnswer::Ok},
    };
    for (const Case& c : cases) {
        QString seen;
        PressInNextBox(QString::fromLatin1(c.press), &seen);
        // The message ends in blanks, and the text the box shows must not have them.
        EXPECT_EQ(prompt.Ask(QStringLiteral("Replace it?    "), PromptIcon::Question, c.buttons), c.answer) << c.press;
        // Trailing blanks of the message texts are not shown.
        EXPECT_EQ(seen, QStringLiteral("Replace it?"));
    }
}

// Counts its activations and lets Next through only after Allow(), so the test can check both a
// refused step and an accepted one.
class CountingPage : public CWizardPage {
public:
    CountingPage(const QString& title, bool allowNext) : CWizardPage(title, title + QStringLiteral(" text")), m_allowNext(allowNext) {}
    void OnSetActive() override { ++activations; }
    bool OnWizardNext() override { return m_allowNext; }
    void Allow() { m_allowNext = true; }
    int activations = 0;

private:
    bool m_allowNext;
};

// First page: activated once, Back disabled. Next is refused until Allow(). Back activates the
// first page a second time. Two Next calls reach index 2, whose Next button reads "&Finish", and
// pressing it accepts the dialog.
TEST(WizardFrameTest, PagesStepForwardAndBackAndFinishOnTheLast)
{
    CGenericWizardDlg wizard(QStringLiteral("Update Firmware"));
    auto* first = new CountingPage(QStringLiteral("License"), false);
    auto* second = new CountingPage(QStringLiteral("File"), true);
    auto* last = new CountingPage(QStringLiteral("Finish"), true);
    wizard.AddPage(first);
    wizard.AddPage(second);
    wizard.AddPage(last);

    EXPECT_EQ(wizard.CurrentIndex(), 0);
    EXPECT_EQ(first->activations, 1);
    EXPECT_FALSE(wizard.BackButton()->isEnabled());
    wizard.Next(); // refused by the page
    EXPECT_EQ(wizard.CurrentIndex(), 0);
    first->Allow();
    wizard.Next();
    EXPECT_EQ(wizard.CurrentIndex(), 1);
    EXPECT_TRUE(wizard.BackButton()->isEnabled());
    wizard.Back();
    EXPECT_EQ(wizard.CurrentIndex(), 0);
    EXPECT_EQ(first->activations, 2);
    wizard.Next();
    wizard.Next();
    EXPECT_EQ(wizard.CurrentIndex(), 2);
    EXPECT_EQ(wizard.NextButton()->text(), QStringLiteral("&Finish"));
    wizard.Next();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
}

} // namespace
} // namespace zev
