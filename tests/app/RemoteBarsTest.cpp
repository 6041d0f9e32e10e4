// The remote mode's bars in the window against the virtual instrument.
#include "RemoteSimShell.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/ControlBars.h"
#include "core/Prompt.h"
#include "link/Connection.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentSession.h"
#include "link/InstrumentState.h"
#include "app/StatusPanes.h"
#include "remote/RemoteOperation.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// Runs the event loop until `done` holds; false when the time ran out.
// (Qt's QTRY_ macros report to Qt's test runner, not to this one.)
bool Eventually(const std::function<bool()>& done, int timeoutMs)
{
    return InstrumentSession::RunUntil(done, timeoutMs);
}

QPushButton* ButtonOf(QWidget& parent, const QString& text)
{
    for (QPushButton* button : parent.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A setup whose "MR_SEARCH_SETUP?" answers "ON" (firmware 1.5) starts the
// measurement-range search when the setup bar recalls it.
TEST(RemoteBarsTest, RecallingASetupThatAsksForItStartsTheRangeSearch)
{
    RemoteSimShell run({"--firmware", "V1.5.7", "--setup-count", "2", "--answer", "MR_SEARCH_SETUP?=ON",
                        "--mr-search-ms", "300"});
    ASSERT_TRUE(run.Start());
    SimProcess& sim = run.sim;
    ShellInstance& shell = run.shell;
    CMainFrame& frame = run.Frame();
    RemoteOperation& remote = run.Remote();

    QDockWidget* dock = frame.Bars().Bar(cmd_id::BarSetup);
    ASSERT_NE(dock, nullptr);
    auto* grid = dock->findChild<QTreeWidget*>();
    QPushButton* recall = ButtonOf(*dock, QStringLiteral("Recall"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(recall, nullptr);
    // The factory row and the two setups, once connected and refreshed.
    ASSERT_TRUE(Eventually([&] { return grid->topLevelItemCount() == 3 && remote.CanStartSequence(); }, 20000))
        << grid->topLevelItemCount() << " rows, free " << remote.CanStartSequence() << ", " << frame.Status().ConnectionText().toStdString();
    QTreeWidgetItem* setup = nullptr;
    for (int i = 0; i < grid->topLevelItemCount(); ++i) {
        if (grid->topLevelItem(i)->data(0, Qt::UserRole).toInt() == 1)
            setup = grid->topLevelItem(i);
    }
    ASSERT_NE(setup, nullptr);
    grid->setCurrentItem(setup);
    ASSERT_TRUE(recall->isEnabled());
    recall->click();

    ASSERT_TRUE(Eventually([&] { return sim.Count(QStringLiteral("MR_SEARCH_AUTO START")) == 1; }, 10000))
        << "the search did not start: " << sim.ReceivedCommands().mid(sim.ReceivedCommands().indexOf("SU_RECALL 1")).join(' ').toStdString();
    // The search ends on its own and gives the line back.
    ASSERT_TRUE(Eventually([&] { return sim.Count(QStringLiteral("MR_SEARCH_AUTO?")) >= 2 && remote.CanStartSequence(); }, 20000));
    EXPECT_TRUE(shell.prompt.asked.isEmpty()) << shell.prompt.asked.join(QLatin1Char('|')).toStdString();
    shell.Exit();
}

// The rows of the setup bar's list, top to bottom.
QStringList RowNames(const QTreeWidget& grid)
{
    QStringList names;
    for (int i = 0; i < grid.topLevelItemCount(); ++i)
        names.append(grid.topLevelItem(i)->text(0));
    return names;
}

void Picture(QWidget& widget, const QString& name);

// The setup bar lists "Factory Settings" and the instrument's setups after
// each connection, made at start on the configured port or by the port
// search, with the live signal or without, and again after the link was
// dropped and made anew.
TEST(RemoteBarsTest, SetupListFollowsEveryConnection)
{
    struct Case {
        const char* name;
        RemoteStart start;
    };
    const Case cases[] = {
        {"configured-port-live", {.automaticConnection = true, .liveSignal = true, .portSearch = false}},
        {"configured-port-no-live", {.automaticConnection = true, .liveSignal = false, .portSearch = false}},
        {"port-search-live", {.automaticConnection = true, .liveSignal = true, .portSearch = true}},
        {"port-search-no-live", {.automaticConnection = true, .liveSignal = false, .portSearch = true}},
    };
    const QStringList expected = {"Factory Settings", "Setup 1", "Setup 2", "Setup 3"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteSimShell run({"--setup-count", "3"});
        ASSERT_TRUE(run.Start(c.start));
        CMainFrame& frame = run.Frame();
        RemoteOperation& remote = run.Remote();
        frame.resize(1100, 760);
        frame.Bars().SetAutoHide(cmd_id::BarSetup, false);
        QDockWidget* dock = frame.Bars().Bar(cmd_id::BarSetup);
        ASSERT_NE(dock, nullptr);
        dock->show();
        auto* grid = dock->findChild<QTreeWidget*>();
        ASSERT_NE(grid, nullptr);

        ASSERT_TRUE(run.WaitUntilConnected(30000));
        ASSERT_TRUE(Eventually([&] { return RowNames(*grid) == expected; }, 20000))
            << "the list shows " << RowNames(*grid).join(QLatin1Char('|')).toStdString()
            << "; the instrument received " << run.sim.ReceivedCommands().join(QLatin1Char(' ')).toStdString();
        EXPECT_GE(run.sim.Count(QStringLiteral("SU_LIST?")), 1);
        Picture(frame, QStringLiteral("setup-list-%1-window").arg(QLatin1String(c.name)));
        Picture(*dock, QStringLiteral("setup-list-%1").arg(QLatin1String(c.name)));

        // Dropped: the list goes with the instrument.
        ASSERT_TRUE(Eventually([&] { return remote.LiveSignalEnabled(); }, 20000));
        run.shell.App().Connection().StopOrDisconnect();
        if (run.shell.App().Link().Link().State() != LinkState::Disconnected)
            remote.ToggleLiveSignal(); // with the live signal a stop only flushes the queue
        ASSERT_TRUE(Eventually([&] { return run.shell.App().Link().Link().State() == LinkState::Disconnected; }, 10000));
        EXPECT_EQ(grid->topLevelItemCount(), 0) << RowNames(*grid).join(QLatin1Char('|')).toStdString();

        // Made anew by the Live Signal command: the list is read again.
        const int listsBefore = run.sim.Count(QStringLiteral("SU_LIST?"));
        ASSERT_TRUE(Eventually([&] { return remote.LiveSignalEnabled(); }, 10000));
        remote.ToggleLiveSignal();
        ASSERT_TRUE(run.WaitUntilConnected(30000));
        ASSERT_TRUE(Eventually([&] { return RowNames(*grid) == expected && run.sim.Count(QStringLiteral("SU_LIST?")) > listsBefore; }, 20000))
            << "after reconnecting the list shows " << RowNames(*grid).join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(run.shell.prompt.asked.isEmpty()) << run.Asked();
        run.shell.Exit();
    }
}

// While the instrument holds, "Start Now" says why it cannot start.
TEST(RemoteBarsTest, StartNowWhileTheInstrumentHoldsSaysWhy)
{
    RemoteSimShell run({"--sweep-ms", "50"});
    ASSERT_TRUE(run.Start());
    ShellInstance& shell = run.shell;
    CMainFrame& frame = run.Frame();
    RemoteOperation& remote = run.Remote();
    ASSERT_TRUE(Eventually([&] { return remote.State().StateComplete() && remote.CanStartSequence(); }, 20000));
    remote.ToggleHold();
    ASSERT_TRUE(Eventually([&] { return remote.State().holdState == 1; }, 10000));
    frame.Bars().SetAutoHide(cmd_id::BarStoring, false);
    QDockWidget* storing = frame.Bars().Bar(cmd_id::BarStoring);
    QPushButton* startNow = ButtonOf(*storing, QStringLiteral("Start Now"));
    ASSERT_NE(startNow, nullptr);
    ASSERT_TRUE(Eventually([&] { return startNow->isEnabled(); }, 5000)) << "Start Now is off while holding";
    startNow->click();
    EXPECT_EQ(shell.prompt.asked, QStringList({"Unable to start recording because the ZEV is in HOLD mode."}));
    EXPECT_TRUE(remote.HoldChecked());
    shell.Exit();
}

// Saves a picture of `widget` when ZEV_SCREENSHOT_DIR names a folder.
void Picture(QWidget& widget, const QString& name)
{
    const QString directory = qEnvironmentVariable("ZEV_SCREENSHOT_DIR");
    if (directory.isEmpty())
        return;
    QCoreApplication::processEvents();
    widget.grab().save(QDir(directory).filePath(name + QStringLiteral(".png")));
}

// The label of the storing bar that shows a countdown or the time left.
QLabel* CountdownLabelOf(QWidget& bar)
{
    for (QLabel* label : bar.findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Countdown")) || label->text().startsWith(QStringLiteral("Time remaining")))
            return label;
    }
    return nullptr;
}

// The setup, storing, configuration and general bars on a connected
// instrument: their rows, the programmed start's countdown and a timed run.
TEST(RemoteBarsTest, TheBarsShowTheConnectedInstrumentAndTheStoringCountdown)
{
    RemoteSimShell run({"--firmware", "V1.5.7", "--setup-count", "3"});
    ASSERT_TRUE(run.Start());
    ShellInstance& shell = run.shell;
    CMainFrame& frame = run.Frame();
    frame.resize(1280, 860);
    RemoteOperation& remote = run.Remote();
    ControlBars& bars = frame.Bars();
    for (int id : {cmd_id::BarSetup, cmd_id::BarStoring, cmd_id::BarConfiguration, cmd_id::BarGeneral})
        bars.SetAutoHide(id, false);

    QDockWidget* setup = bars.Bar(cmd_id::BarSetup);
    auto* setups = setup->findChild<QTreeWidget*>();
    ASSERT_NE(setups, nullptr);
    ASSERT_TRUE(Eventually([&] { return setups->topLevelItemCount() == 4 && remote.CanStartSequence(); }, 20000));
    EXPECT_EQ(setups->topLevelItem(0)->text(0), QStringLiteral("Factory Settings"));
    EXPECT_EQ(setups->topLevelItem(0)->text(1), QStringLiteral("-"));
    Picture(frame, QStringLiteral("bars-window"));
    Picture(*setup, QStringLiteral("setup-bar"));

    // The general bar lists the header of the live dataset.
    QDockWidget* general = bars.Bar(cmd_id::BarGeneral);
    auto* header = general->findChild<QTreeWidget*>();
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(Eventually([&] { return header->topLevelItemCount() > 5; }, 20000));
    Picture(*general, QStringLiteral("general-bar"));

    // Configuration: the seven pages in their order.
    QDockWidget* configuration = bars.Bar(cmd_id::BarConfiguration);
    auto* pages = configuration->findChild<QToolBox*>();
    ASSERT_NE(pages, nullptr);
    const QStringList titles = {"Device Information", "Parameters", "Configure General",
                                "Configure Safety Evaluation Mode", "Configure Spectrum Analysis Mode",
                                "Configure UMTS P-CPICH Demodulation Mode", "Configure Time Analysis Mode"};
    ASSERT_EQ(pages->count(), titles.size());
    // On its own, with room for a whole page.
    configuration->setFloating(true);
    configuration->resize(420, 620);
    for (int i = 0; i < pages->count(); ++i) {
        EXPECT_EQ(pages->itemText(i), titles[i]);
        pages->setCurrentIndex(i);
        Picture(*configuration, QStringLiteral("configuration-%1").arg(i + 1));
    }
    pages->setCurrentIndex(0);
    configuration->setFloating(false);
    auto* info = pages->widget(0)->findChildren<QTreeWidget*>().value(0, qobject_cast<QTreeWidget*>(pages->widget(0)));
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->topLevelItemCount(), 7);
    EXPECT_EQ(info->topLevelItem(3)->text(1), QStringLiteral("ZEV-FW V1.5.7"));

    // Storing: conditional first, then time-controlled with a programmed
    // start one day and one hour ahead.
    QDockWidget* storing = bars.Bar(cmd_id::BarStoring);
    QList<QComboBox*> boxes = storing->findChildren<QComboBox*>();
    ASSERT_FALSE(boxes.isEmpty());
    QComboBox* type = boxes[0];
    type->setCurrentIndex(0);
    emit type->activated(0);
    Picture(*storing, QStringLiteral("storing-conditional"));
    type->setCurrentIndex(1);
    emit type->activated(1);
    auto* date = storing->findChild<QDateEdit*>();
    ASSERT_NE(date, nullptr);
    // Interval, start time and duration, in this order (not the date's own field).
    QList<QLineEdit*> edits;
    for (QLineEdit* edit : storing->findChildren<QLineEdit*>()) {
        if (qobject_cast<QDateEdit*>(edit->parentWidget()) == nullptr)
            edits.append(edit);
    }
    ASSERT_EQ(edits.size(), 3);
    QLineEdit* startTime = edits[1];
    const QDateTime start = QDateTime::currentDateTime().addSecs(25 * 3600 + 30);
    startTime->setText(start.time().toString(QStringLiteral("HH:mm:ss")));
    emit startTime->editingFinished();
    date->setDate(start.date());
    QPushButton* programmed = ButtonOf(*storing, QStringLiteral("Programmed Start"));
    ASSERT_NE(programmed, nullptr);
    ASSERT_TRUE(programmed->isEnabled());
    programmed->click();
    QLabel* countdown = CountdownLabelOf(*storing);
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->text().startsWith(QStringLiteral("Countdown: 1 day(s), 01:00:"))) << countdown->text().toStdString();
    // The countdown runs on the one-second tick.
    const QString first = countdown->text();
    ASSERT_TRUE(Eventually([&] { return countdown->text() != first; }, 5000));
    Picture(*storing, QStringLiteral("storing-countdown"));
    QPushButton* stop = ButtonOf(*storing, QStringLiteral("Stop"));
    ASSERT_NE(stop, nullptr);
    stop->click();
    EXPECT_TRUE(countdown->text().isEmpty());

    // A timed run started now shows the time left.
    edits[2]->setText(QStringLiteral("00:01:00"));
    emit edits[2]->editingFinished();
    ButtonOf(*storing, QStringLiteral("Start Now"))->click();
    ASSERT_TRUE(Eventually([&] { return countdown->text().startsWith(QStringLiteral("Time remaining: 00:00:5")); }, 5000));
    Picture(*storing, QStringLiteral("storing-timed-running"));
    Picture(frame, QStringLiteral("bars-window-recording"));
    stop->click();
    ASSERT_TRUE(Eventually([&] { return remote.CanStartSequence(); }, 10000));
    EXPECT_TRUE(shell.prompt.asked.isEmpty()) << shell.prompt.asked.join(QLatin1Char('|')).toStdString();
    shell.Exit();
}

} // namespace
} // namespace zev::test
