// What a screen reader reads: every control of every window, bar, page,
// dialog and wizard of the program is named by its label.
#include "AccessibilityWalk.h"
#include "AccessibleNameRules.h"
#include "JourneyProgram.h"
#include "JourneyDatabase.h"
#include "ScopedExtraPorts.h"
#include "SimProcess.h"

#include "app/AboutDialog.h"
#include "app/CMainFrame.h"
#include "app/ControlBars.h"
#include "app/CommSettingsDialog.h"
#include "app/CommandIds.h"
#include "app/PasswordDialogs.h"
#include "app/ProgramStart.h"
#include "app/StartupDialog.h"
#include "core/WorkingMode.h"
#include "data/DatasetTypes.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"
#include "ui/CGenericWizardDlg.h"
#include "ui/database/DatabaseBar.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// A candidate accessible name, the values shown in the control, and whether it should count as a
// real name.
struct NameCase {
    const char* name;
    QStringList values;
    bool named;
};

// Walks a dialog and, for a wizard, each page that Next reaches before the
// last one (which may start the wizard's job), then cancels it.
void WalkDialog(QDialog& dialog, QStringList& faults)
{
    // Each fault is prefixed with the dialog's title so that the report shows where it came from.
    const QString title = dialog.windowTitle();
    auto note = [&](const QStringList& found) {
        for (const QString& fault : found)
            faults << title + QStringLiteral(": ") + fault;
    };
    note(AccessibilityFaults(dialog));
    if (auto* wizard = qobject_cast<CGenericWizardDlg*>(&dialog)) {
        // Stopping while two pages remain means the last page is never reached. With 4 pages,
        // pages 0, 1 and 2 are walked and page 3 is not. The walk also stops when Next is
        // disabled.
        while (wizard->CurrentIndex() + 2 < wizard->PageCount() && wizard->NextButton()->isEnabled()) {
            const int before = wizard->CurrentIndex();
            wizard->Next();
            // If Next does not move to another page, the loop ends instead of spinning forever.
            if (wizard->CurrentIndex() == before)
                break;
            note(AccessibilityFaults(dialog));
        }
    }
    // The dialog is rejected, never accepted, so nothing it would start is run.
    dialog.reject();
}

// Opens the dialog of `command` and walks it while it is open.
void WalkCommandDialog(JourneyProgram& program, int command, QStringList& faults)
{
    bool walked = false;
    // Only the first dialog is walked, and any later dialog the command opens is rejected.
    program.answerDialog = [&](QDialog& dialog) {
        if (walked) {
            dialog.reject();
            return;
        }
        walked = true;
        WalkDialog(dialog, faults);
    };
    if (!program.Click(command))
        faults << QStringLiteral("command %1 is not available").arg(command);
    // Waits up to 10 s, since the dialog may open after Click returns.
    JourneyProgram::WaitFor([&] { return walked; }, 10000);
    if (!walked)
        faults << QStringLiteral("command %1 opened no dialog").arg(command);
    // Clears the hook, which captures this function's local `walked` by reference, so no later
    // dialog reaches it.
    program.answerDialog = nullptr;
}

// Shows each bar the user can show that is hidden now, and docks the ones
// that wait behind a tab on the window's edge, as their pins do.
void ShowAllBars(JourneyProgram& program)
{
    ControlBars& bars = program.Frame().Bars();
    for (int id : bars.ModeBarIds()) {
        // Refreshes the command state before each bar, because showing the previous bar may change
        // which actions are enabled.
        program.Frame().UpdateCommandUi();
        QAction* action = program.Frame().Action(id);
        // Only a checkable action that is enabled and unchecked is clicked, so a bar already shown
        // is not hidden again.
        if (action != nullptr && action->isEnabled() && action->isCheckable() && !action->isChecked())
            program.Click(id);
        // An auto-hidden bar is docked so that its controls are laid out for the walk.
        if (bars.IsShown(id) && bars.IsAutoHide(id))
            bars.SetAutoHide(id, false);
    }
}

QStringList FaultsOf(QWidget& window, const QString& where)
{
    QStringList faults;
    for (const QString& fault : AccessibilityFaults(window))
        faults << where + QStringLiteral(": ") + fault;
    return faults;
}

} // namespace

TEST(AccessibleNames, ValuesAndShortcutsDoNotNameAControl)
{
    // Blank text, shortcuts, dates, times, plain numbers and numbers with units never count as
    // names. Text matching one of the control's own values, compared without regard to case as
    // "manual storing" shows, does not count either.
    const NameCase cases[] = {
        {"", {}, false},
        {"  ", {}, false},
        {"New...\tCtrl+N", {}, false},
        {"14.12.2026", {}, false},
        {"12/14/2026", {}, false},
        {"2026-12-14 10:20:30", {}, false},
        {"10:20", {}, false},
        {"1", {}, false},
        {"-3.5 dBm", {}, false},
        {"100 MHz", {}, false},
        {"80 dBuV/m", {}, false},
        {"50 %", {}, false},
        {"Spectrum Analysis", {"Spectrum Analysis"}, false},
        {"manual storing", {"Manual Storing"}, false},
        {"Mode", {"Spectrum Analysis"}, true},
        {"Date", {"14.12.2026"}, true},
        {"Fmin [Hz]", {"100000000"}, true},
        {"Sub-dataset", {"2"}, true},
        {"Select Devices", {}, true},
        {"Y-Scale Range", {}, true},
        {"3D View", {}, true},
    };
    for (const NameCase& c : cases) {
        const QString fault = AccessibleNameFault(QString::fromUtf8(c.name), c.values);
        // An empty fault means the text was accepted as a name.
        EXPECT_EQ(fault.isEmpty(), c.named) << c.name << ": " << fault.toStdString();
    }
}

// The dialogs the application object opens itself, as it builds them.
TEST(AccessibilityJourney, ShellDialogsNameTheirControls)
{
    // Sets the program identity before any dialog is built.
    SetUpProgramIdentity(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    QStringList faults;
    // Gives the communication dialog a settings store of its own for the test.
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zev-test"), QStringLiteral("a11y"));
    StartupDialog startup(0);
    AboutDialog about;
    EditPasswordDialog editPassword;
    EnterPasswordDialog enterPassword(QStringLiteral("record"));
    CommSettingsDialog communication(store, std::vector<int>{1, 2});
    for (QDialog* dialog : std::initializer_list<QDialog*>{&startup, &about, &editPassword, &enterPassword,
                                                           &communication}) {
        // Each dialog is shown for the walk and hidden again, so only one is open at a time.
        dialog->show();
        faults << FaultsOf(*dialog, dialog->windowTitle());
        dialog->hide();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
}

TEST(AccessibilityJourney, ConfigurationWindowNamesItsControls)
{
    JourneyProgram program;
    program.dialogs.chosenMode = ModeConfiguration;
    ASSERT_TRUE(program.Start());
    CMainFrame& frame = program.Frame();
    frame.show();
    ShowAllBars(program);
    QStringList faults = FaultsOf(frame, QStringLiteral("configuration window"));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
}

TEST(AccessibilityJourney, RemoteWindowBarsPagesDialogsAndWizardsNameTheirControls)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    // Registers the simulator's device as an extra port for the remote window to use.
    ScopedExtraPorts ports(sim.Device());
    JourneyProgram program;
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    CMainFrame& frame = program.Frame();
    frame.show();
    const QString database = WriteSampleDatabase(program.FilePath(QStringLiteral("walk.zvd")));
    // Queues the database file as the answer to the program's next file choice, which DatabaseOpen
    // then uses.
    program.fileNames.push_back(database);
    ASSERT_TRUE(program.Click(cmd_id::DatabaseOpen));
    ShowAllBars(program);

    QStringList faults = FaultsOf(frame, QStringLiteral("remote window"));
    // Every live page with its bars.
    ASSERT_TRUE(program.Click(cmd_id::LiveSignal));
    const CDisplayModel& model = program.App().Remote()->Model();
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return model.ShowsLive(); }));
    for (int mode : {cmd_id::ModeSafety, cmd_id::ModeUmts, cmd_id::ModeTime, cmd_id::ModeSpectrum}) {
        // Each mode action becomes enabled only after live data arrives, so the test waits for it
        // before clicking.
        ASSERT_TRUE(JourneyProgram::WaitFor([&] {
            frame.UpdateCommandUi();
            return frame.Action(mode) != nullptr && frame.Action(mode)->isEnabled();
        }));
        ASSERT_TRUE(program.Click(mode));
        // Each mode is mapped to the dataset type the model must show once the switch has taken
        // effect.
        const int type = mode == cmd_id::ModeSafety ? TypeTab
                         : mode == cmd_id::ModeUmts ? TypeUtab
                         : mode == cmd_id::ModeTime ? TypeVal
                                                    : TypeSpec;
        ASSERT_TRUE(JourneyProgram::WaitFor([&] { return model.ShowsLive() && model.DatasetType() == type; }));
        ShowAllBars(program);
        faults << FaultsOf(frame, QStringLiteral("live mode %1").arg(mode));
    }
    ASSERT_TRUE(program.Click(cmd_id::LiveSignal));
    // Waits until ExportDatasets is enabled before opening the menu dialogs.
    ASSERT_TRUE(JourneyProgram::WaitFor([&] {
        frame.UpdateCommandUi();
        return frame.Action(cmd_id::ExportDatasets)->isEnabled();
    }));

    // The dialogs and wizards of the Database and Device menus.
    for (int command : {cmd_id::ImportFromDatabase, cmd_id::ImportFromCsv, cmd_id::ExportDatasets,
                        cmd_id::ExportToZip, cmd_id::SurveyReport, cmd_id::DatabaseDeleteDatasets,
                        cmd_id::DeviceDiagnostics, cmd_id::UpdateFirmware})
        WalkCommandDialog(program, command, faults);
    // "Select Devices" of the database bar.
    auto* bar = frame.findChild<CDatabaseBarDlg*>();
    // Without the database bar, the Select Devices dialog cannot be reached.
    ASSERT_NE(bar, nullptr);
    bool walked = false;
    // This hook walks every dialog it receives, with no first-dialog guard.
    program.answerDialog = [&](QDialog& dialog) {
        walked = true;
        WalkDialog(dialog, faults);
    };
    bar->DevicesButton()->click();
    // Checked right after the click, so the dialog must open and be walked during the click
    // itself.
    EXPECT_TRUE(walked);
    program.answerDialog = nullptr;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
}
