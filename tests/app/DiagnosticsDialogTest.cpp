/*
 * Tests the device diagnostics table dialog and the main-frame command that opens it. The first
 * two tests build the dialog directly from fixed label and value rows with a scripted prompt. They
 * check the read-only grid and the save path through a replaceable file chooser. The last two
 * start the application against the simulated instrument and trigger the command. The dialog is
 * modal, so a 20 ms timer finds it as the active modal widget, records what it needs and accepts
 * it so the command can return.
 */
#include "RemoteSimShell.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "link/Connection.h"
#include "app/DiagnosticsDialog.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "link/CommSettings.h"
#include "link/InstrumentLink.h"
#include "link/SerialPortNames.h"
#include "link/InstrumentSession.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// Four rows, the second with an empty label and value, so the grid and the saved file must keep a
// blank row in its place.
QList<DiagnosticsRow> SampleRows()
{
    return {{QStringLiteral("Device Type"), QStringLiteral("ZEV-3")},
            {QString(), QString()},
            {QStringLiteral("RSP"), QStringLiteral("OK")},
            {QStringLiteral("RF Temp. (current)"), QStringLiteral("36.5 \u00B0C")}};
}

TEST(DiagnosticsDialogTest, GridShowsEveryRowReadOnly)
{
    ScriptedPrompt prompt;
    DiagnosticsDialog dialog(SampleRows(), QStringLiteral("ZEV-3_A1_121326_021509"), prompt);
    QTableWidget* grid = dialog.Grid();
    // Every row, the blank one included, gives one grid row, and each row has two columns, label
    // and value.
    ASSERT_EQ(grid->rowCount(), 4);
    ASSERT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("RSP"));
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("OK"));
    EXPECT_TRUE(grid->item(1, 0)->text().isEmpty());
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(DiagnosticsDialogTest, SaveWritesTheChosenFileAndReportsFailures)
{
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    DiagnosticsDialog dialog(SampleRows(), QStringLiteral("ZEV-3_A1_121326_021509"), prompt);
    QString offered;
    QString target = dir.filePath(QStringLiteral("diag.txt"));
    // The chooser receives the default name and returns target. Because target is captured by
    // reference, the second click writes to the new path without installing the chooser again.
    dialog.SetFileChooser([&](QWidget*, const QString& defaultName) {
        offered = defaultName;
        return target;
    });
    dialog.SaveButton()->click();
    EXPECT_EQ(offered, QStringLiteral("ZEV-3_A1_121326_021509"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each line ends in CR LF, so splitting on LF leaves a trailing CR on every element; the first
    // element, the device type row, is not checked.
    const QList<QByteArray> lines = file.readAll().split('\n');
    const QByteArray separator = ListSeparator().toLatin1();
    EXPECT_EQ(lines[1], QByteArray("\r"));
    EXPECT_EQ(lines[2], "RSP" + separator + "OK\r");
    // The degree sign comes out as the single byte B0 hex, so the file holds one byte per
    // character rather than UTF-8, where it would take two.
    EXPECT_EQ(lines[3], "RF Temp. (current)" + separator + "36.5 \xB0" "C\r");
    // A successful save asks nothing.
    EXPECT_TRUE(prompt.asked.isEmpty());

    // The directory named missing does not exist, so this write fails and the dialog reports it
    // once through the prompt.
    target = dir.filePath(QStringLiteral("missing/diag.txt"));
    dialog.SaveButton()->click();
    ASSERT_EQ(prompt.asked.size(), 1);
    EXPECT_TRUE(prompt.asked[0].startsWith(QStringLiteral("Unable to write file \"")));
}

// With the live signal off the command connects, queries, lets the
// instrument go and only then shows the table.
TEST(DiagnosticsDialogTest, CommandConnectsQueriesAndDisconnectsBeforeTheDialog)
{
    RemoteSimShell run;
    ASSERT_TRUE(run.Start({.automaticConnection = false, .liveSignal = false}));
    SimProcess& sim = run.sim;
    ShellInstance& shell = run.shell;
    CMainFrame& frame = run.Frame();

    int shownRows = -1;
    bool linkClosedWhenShown = false;
    QTimer poll;
    // The command opens the dialog modally, so this timer fires inside the dialog's event loop. It
    // reads the grid and the link state while the dialog is up, then accepts it to let the command
    // finish.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<DiagnosticsDialog*>(QApplication::activeModalWidget())) {
            shownRows = dialog->Grid()->rowCount();
            // A screenshot is saved only when ZEV_SCREENSHOT_DIR is set.
            const QString directory = qEnvironmentVariable("ZEV_SCREENSHOT_DIR");
            if (!directory.isEmpty())
                dialog->grab().save(QDir(directory).filePath(QStringLiteral("device-diagnostics.png")));
            linkClosedWhenShown = shell.App().Link().Link().State() == LinkState::Disconnected;
            dialog->accept();
        }
    });
    poll.start(20);

    // Refreshes the actions' enabled state before the command is checked.
    frame.UpdateCommandUi();
    QAction* command = frame.Action(cmd_id::DeviceDiagnostics);
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    // shownRows stays at -1 until the poll has seen the dialog.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return shownRows >= 0; }, 20000))
        << "waiting for the diagnostics dialog to open";
    EXPECT_EQ(shownRows, 26);
    EXPECT_TRUE(linkClosedWhenShown);
    // Exactly one DEV_DIAG? query reaches the instrument.
    EXPECT_EQ(sim.Count(QStringLiteral("DEV_DIAG?")), 1);
    EXPECT_TRUE(shell.prompt.asked.isEmpty()) << shell.prompt.asked.join(QLatin1Char('|')).toStdString();
    poll.stop();
    shell.Exit();
}

// With the live signal on the query runs on the open connection, which stays.
TEST(DiagnosticsDialogTest, CommandWithTheLiveSignalKeepsTheConnection)
{
    RemoteSimShell run;
    ASSERT_TRUE(run.Start());
    SimProcess& sim = run.sim;
    ShellInstance& shell = run.shell;
    CMainFrame& frame = run.Frame();
    ASSERT_TRUE(run.WaitUntilConnected());

    int shownRows = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<DiagnosticsDialog*>(QApplication::activeModalWidget())) {
            shownRows = dialog->Grid()->rowCount();
            dialog->accept();
        }
    });
    poll.start(20);
    // The live cycle holds the sequence between its rounds; the command
    // becomes available in a gap.
    QAction* command = frame.Action(cmd_id::DeviceDiagnostics);
    ASSERT_NE(command, nullptr);
    // The comma operator refreshes the action states on every check before reading whether the
    // command is enabled.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return (frame.UpdateCommandUi(), command->isEnabled()); }, 10000))
        << "waiting for the diagnostics command to come on";
    command->trigger();
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return shownRows >= 0; }, 20000))
        << "waiting for the diagnostics dialog to open";
    EXPECT_EQ(shownRows, 26);
    // Unlike the test with the live signal off, the link is still connected after the dialog.
    EXPECT_EQ(shell.App().Link().Link().State(), LinkState::Connected);
    EXPECT_EQ(sim.Count(QStringLiteral("DEV_DIAG?")), 1);
    poll.stop();
    shell.Exit();
}

} // namespace
} // namespace zev::test
