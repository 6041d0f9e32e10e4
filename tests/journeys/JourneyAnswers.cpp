/*
 * Answers the program's modal dialogs for a journey by taking over JourneyProgram's answerDialog
 * hook, which the program's 50 ms timer calls again and again while a dialog stays open. Answer
 * therefore keeps state between calls: the wizard page seen last, whether Next was already pressed
 * on it, the message count when the wizard began, and a deadline. RunWizard arms that state,
 * clicks the command and clears the steps as soon as Click returns, so wizard answers apply only
 * inside that click. The free helpers find the database bar, read grid columns, run New plus From
 * Device, and run outside tools.
 */
#include "JourneyAnswers.h"

#include "JourneyProgram.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/ControlBars.h"
#include "app/database/DatabaseDocument.h"
#include "app/database/DeviceDatasetDialogs.h"
#include "app/database/DeviceDatasetJobs.h"
#include "data/readout/DatasetReadout.h"
#include "database/DatasetGridModel.h"
#include "ui/CGenericWizardDlg.h"
#include "ui/database/DatabaseBar.h"

#include <QDeadlineTimer>
#include <QDockWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

namespace zev::test {
namespace {

// Clicks `button` from the event loop, after the answerer has returned: a
// click that opens a dialog then runs that dialog's loop outside it.
void ClickLater(QPushButton* button)
{
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
}

} // namespace

JourneyAnswers::JourneyAnswers(JourneyProgram& program) : m_program(program)
{
    // The lambda keeps `this`, so this object must stay alive while the program can still open
    // dialogs; any earlier answerDialog is replaced.
    program.answerDialog = [this](QDialog& dialog) { Answer(dialog); };
}

void JourneyAnswers::Answer(QDialog& dialog)
{
    // otherDialog gets the first say; true means it handled the dialog and nothing below runs.
    if (otherDialog && otherDialog(dialog))
        return;
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        messages << box->text();
        // Without a default button the box is rejected, as the user closes it.
        if (QPushButton* button = box->defaultButton())
            ClickLater(button);
        else
            box->reject();
        return;
    }
    if (auto* list = qobject_cast<CDatasetDlg*>(&dialog)) {
        QTableWidget* grid = list->Grid();
        // Column 0 of each row is checked; an empty list is accepted with nothing checked.
        for (int row = 0; row < grid->rowCount(); ++row)
            grid->item(row, 0)->setCheckState(Qt::Checked);
        list->accept();
        return;
    }
    auto* wizard = qobject_cast<CGenericWizardDlg*>(&dialog);
    // A dialog that is not a wizard, or any wizard outside RunWizard, is cancelled.
    if (wizard == nullptr || m_steps == nullptr) {
        dialog.reject();
        return;
    }
    CWizardPage* page = wizard->CurrentPage();
    // No page yet: nothing is done, and a later tick tries again.
    if (page == nullptr)
        return;
    // A box shown inside the wizard is a refusal or a failure: the user
    // gives up, as also once the time is over.
    if (messages.size() > m_messagesBefore || m_deadline.hasExpired()) {
        // A disabled Cancel leaves the wizard as it is until a later tick finds it enabled.
        if (wizard->CancelButton()->isEnabled())
            ClickLater(wizard->CancelButton());
        return;
    }
    if (page != m_page) {
        // A page newly shown: the user's entries first, Next on a later round.
        m_page = page;
        m_nextPressed = false;
        m_steps->titlesSeen << page->Title();
        // Steps are keyed by page index; a page without an entry keeps its defaults.
        const auto step = m_steps->pages.find(wizard->CurrentIndex());
        if (step != m_steps->pages.end())
            step->second(*wizard);
        return;
    }
    // Next is pressed at most once per page, and a disabled Next waits for a later tick.
    if (m_nextPressed || !wizard->NextButton()->isEnabled())
        return;
    // Next on the last page is Finish: with four pages, index 3 sets finished.
    if (wizard->CurrentIndex() == wizard->PageCount() - 1)
        m_steps->finished = true;
    m_nextPressed = true;
    ClickLater(wizard->NextButton());
}

bool JourneyAnswers::RunWizard(int command, WizardSteps& steps)
{
    m_steps = &steps;
    m_page = nullptr;
    m_messagesBefore = messages.size();
    // 120000 ms, so two minutes from the wizard's start before it is given up.
    m_deadline = QDeadlineTimer(120000);
    const bool clicked = m_program.Click(command);
    m_steps = nullptr;
    // False also when the wizard was cancelled before Next on its last page.
    return clicked && steps.finished;
}

void JourneyAnswers::BrowseFor(CGenericWizardDlg& wizard, const QString& path)
{
    for (QPushButton* button : wizard.CurrentPage()->findChildren<QPushButton*>()) {
        // Matched by the translated label with its mnemonic; without such a button nothing is
        // queued and `path` is not added.
        if (button->text() == QObject::tr("B&rowse...")) {
            // Queued before the click, so the file dialog the button opens finds its answer
            // waiting.
            m_program.fileNames.push_back(path);
            ClickLater(button);
            return;
        }
    }
}

CDatabaseBarDlg* DatabaseBar(JourneyProgram& program)
{
    QDockWidget* dock = program.Frame().Bars().Bar(cmd_id::BarDatabase);
    return dock != nullptr ? qobject_cast<CDatabaseBarDlg*>(dock->widget()) : nullptr;
}

QStringList GridColumn(const DatasetGridModel& grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid.rowCount(); ++row)
        texts << grid.index(row, column).data().toString();
    return texts;
}

bool NewDatabaseReadOut(JourneyProgram& program, const QString& path, QString& why)
{
    DatabaseDocument* document = DatabaseDocumentOf(program.App());
    program.fileNames.push_back(path);
    // The document must have taken exactly `path`, which shows the file dialog was answered with
    // it.
    if (!program.Click(cmd_id::DatabaseNew) || document->PathName() != path) {
        why = QStringLiteral("New did not create ") + path;
        return false;
    }
    if (!program.Click(cmd_id::ImportFromDevice)) {
        why = QStringLiteral("From Device is disabled");
        return false;
    }
    // Waits up to the default 90 seconds for a job that exists, has stopped and has an outcome.
    const bool ended = JourneyProgram::WaitFor([&] {
        const DatasetReadout* job = document->DeviceJobs().Job();
        return job != nullptr && !job->Running() && job->Outcome() != DeviceDatasetOutcome::None;
    });
    // Any outcome other than Completed also fails; the reason lists the questions the prompt was
    // asked.
    if (!ended || document->DeviceJobs().Job()->Outcome() != DeviceDatasetOutcome::Completed) {
        why = QStringLiteral("the read-out did not complete; boxes: ") + program.prompt.asked.join(QLatin1Char('|'));
        return false;
    }
    return true;
}

QString ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Not starting, running past 60 seconds, crashing or a nonzero exit code all give an empty
    // string; standard error is not read.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace zev::test
