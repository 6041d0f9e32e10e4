#include "ExchangeWizardFixture.h"

#include "ExchangeFixtures.h"

#include "data/Database.h"
#include "data/DatasetTypes.h"
#include "data/exchange/DatasetExporter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zev::test {

PromptAnswer WizardPrompt::Ask(const QString& text, PromptIcon, PromptButtons buttons)
{
    asked << text;
    // Once the script runs out, an Ok-only question gets Ok and every other question gets Cancel.
    if (answers.empty())
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    const PromptAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

BoxClicker::BoxClicker(std::deque<Step> steps) : m_steps(std::move(steps)), m_timer(std::make_unique<QTimer>())
{
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { Poll(); });
    m_timer->start(10);
}

BoxClicker::~BoxClicker() = default;

void BoxClicker::Poll()
{
    // An open box runs its own event loop, which still fires this timer, so the click lands while
    // the box is waiting.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    texts << box->text();
    // Boxes beyond the end of the script are answered with "OK".
    Step step = m_steps.empty() ? Step{QStringLiteral("OK"), {}} : m_steps.front();
    if (!m_steps.empty())
        m_steps.pop_front();
    if (step.before)
        step.before();
    for (QAbstractButton* button : box->buttons()) {
        // Labels are compared with the mnemonic '&' removed.
        if (button->text().remove(QLatin1Char('&')) == step.button) {
            button->click();
            return;
        }
    }
    // When no button matches, the label is recorded and the box rejected, so the test does not
    // hang on it.
    missingButtons << step.button;
    box->reject();
}

void ExchangeWizardTest::SetUp()
{
    Database db;
    db.CreateDatabase(Path(QStringLiteral("src.zvd")));
    AddSample(db, QStringLiteral("B-2"), TypeSpec, 2);
    // This gives the db list rows B-2 SPEC (two sub-datasets), then A-1 VAL, LIST, TAB and UTAB.
    for (int type : {TypeVal, TypeList, TypeTab, TypeUtab})
        AddSample(db, QStringLiteral("A-1"), type);
    db.SaveIndex();
    ASSERT_TRUE(f.doc.OpenPath(Path(QStringLiteral("src.zvd"))));
    // Hints raised while opening are taken here, so a later TakeHints holds only those from the
    // test.
    f.TakeHints();
}

void ExchangeWizardTest::Next(CGenericWizardDlg& wizard)
{
    wizard.NextButton()->click();
}

bool ExchangeWizardTest::WaitForPage(CGenericWizardDlg& wizard, int index)
{
    // Waits up to 30 s. It succeeds only if the wizard is still visible on that page, so a wizard
    // that closed instead returns false.
    return QTest::qWaitFor([&] { return wizard.CurrentIndex() == index || !wizard.isVisible(); }, 30000)
           && wizard.isVisible() && wizard.CurrentIndex() == index;
}

bool ExchangeWizardTest::WaitUntilClosed(CGenericWizardDlg& wizard)
{
    return QTest::qWaitFor([&] { return !wizard.isVisible(); }, 30000);
}

QByteArray ExportedText(Database& db, const QString& path, const QString& separator, const QString& decimalPoint,
                        const QString& dateFormat)
{
    // Every device and all sub-datasets are selected, so the exporter writes the whole database.
    for (const auto& device : db.Tree().Devices()) {
        device->selected = true;
        for (const auto& dataset : device->datasets)
            dataset->header->SetAllSubsSelected(true);
    }
    ExportOptions options;
    options.columnSeparator = separator;
    options.decimalPoint = decimalPoint;
    options.dateFormat = dateFormat;
    // Any question the exporter asks, such as whether to replace an existing file, is answered
    // Yes.
    FixedAnswerPrompt prompt(PromptAnswer::Yes);
    DatasetExporter exporter(options, db, prompt);
    EXPECT_TRUE(exporter.ExportText(path)) << exporter.ErrorText().toStdString();
    return ReadBytes(path);
}

} // namespace zev::test
