#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QDialog;
class QTableView;

namespace zev {
class CDatabaseBarDlg;
class CGenericWizardDlg;
class DatasetGridModel;
}

namespace zev::test {

class JourneyProgram;
class SimProcess;

// What the user does on the pages of one of the program's wizards: for a
// page (by its index) what to set before Next; a page without a step is
// taken as it stands. The wizard is pressed on to Finish.
struct WizardSteps {
    std::map<int, std::function<void(CGenericWizardDlg&)>> pages;
    // Filled in while the wizard runs.
    QStringList titlesSeen;
    bool finished = false;
};

// Answers the program's dialogs as a user: the wizard the journey is in by
// its steps, the read-out's dataset list with every dataset, and a message
// box by noting its text and pressing its default button. Actions that may
// open a dialog of their own are queued, so the answerer never waits inside
// one of its answers.
class JourneyAnswers {
public:
    explicit JourneyAnswers(JourneyProgram& program);

    // Runs `command` with the wizard it opens answered by `steps`; false when
    // the command is disabled or the wizard did not finish within the time.
    bool RunWizard(int command, WizardSteps& steps);

    // Presses "Browse..." on the file page shown and answers its file
    // dialog with `path`, as a user picks a file.
    void BrowseFor(CGenericWizardDlg& wizard, const QString& path);

    // Answers any other dialog first; false leaves it to the rules above
    // (an unknown dialog is cancelled).
    std::function<bool(QDialog&)> otherDialog;

    // Texts of the message boxes shown so far.
    QStringList messages;

private:
    void Answer(QDialog& dialog);

    JourneyProgram& m_program;
    WizardSteps* m_steps = nullptr;
    const void* m_page = nullptr;
    bool m_nextPressed = false;
    qsizetype m_messagesBefore = 0;
    QDeadlineTimer m_deadline;
};

// The database bar of the window and its dataset grid.
CDatabaseBarDlg* DatabaseBar(JourneyProgram& program);
// The texts of one grid column, row by row.
QStringList GridColumn(const DatasetGridModel& grid, int column);

// "New..." of the Database menu with the name `path`, then "From Device..."
// with every stored dataset of the instrument; false (with the reason in
// `why`) when a step fails.
bool NewDatabaseReadOut(JourneyProgram& program, const QString& path, QString& why);

// Runs a tool and returns what it printed; empty when it failed to run.
QString ToolOutput(const QString& program, const QStringList& arguments);

} // namespace zev::test
