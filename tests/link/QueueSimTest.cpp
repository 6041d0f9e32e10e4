// The command queue driving the virtual instrument over a pseudo-terminal.
#include "QueueFixture.h"
#include "SimProcess.h"

#include "link/CommandNames.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

TEST(QueueSim, ForegroundCommandsOvertakePollsOnTheLine)
{
    SimProcess sim({"--answer", "BATTERY?=87", "--answer", "DL_MEMORY?=12"});
    ASSERT_TRUE(sim.Start());
    SerialLink link;
    // No close delay and a 1 ms wait after each write keep the test fast.
    link.SetCloseDelay(0);
    CommSettings settings;
    settings.waitTimeAfterWrite = 1;
    ASSERT_EQ(link.OpenDevice(sim.Device(), settings), 0);
    RemoteCommand remoteOn(nullptr, cmd::REMOTE, "ON", false, false);
    ASSERT_EQ(link.Execute(remoteOn), NOT_CONFIRMED);

    RecordingTarget target; // outlives the harness, whose shutdown ends the sequence
    // The worker holds the first poll at a gate on its way to the line until
    // the rest is queued.
    FakeExecutor gate(&link);
    QueueHarness h(gate, link);
    // A sequence for target's two commands, whose commands are expected to reach the line ahead of
    // the polls queued before them.
    h.sequence.Begin(&target, 2);
    gate.HoldNext();
    // A null target with the last flag true marks a poll, whose result goes to the control's
    // DispatchResponse.
    h.queue.Enqueue(nullptr, cmd::REMOTE_Q, QString(), true, true);
    ASSERT_TRUE(gate.WaitUntilHeld()) << "the poll never reached the worker";
    h.queue.Enqueue(nullptr, cmd::BATTERY_Q, QString(), true, true);
    h.queue.Enqueue(nullptr, cmd::DL_MEMORY_Q, QString(), true, true);
    h.queue.Enqueue(&target, cmd::MODE, "TIME", true, false);
    h.queue.Enqueue(&target, cmd::MODE_Q, QString(), true, false);
    gate.Open();

    ASSERT_TRUE(h.ProcessUntil([&] { return h.events.count("completed") == 5; }, 10000))
        << h.events.join(", ").toStdString() << "\nreceived: " << sim.ReceivedCommands().join(", ").toStdString();
    const QStringList lines = sim.ReceivedCommands();
    QStringList withoutErrorQueries;
    for (const QString& line : lines) {
        // ERROR? lines are dropped, since how many the link sends is not part of this check.
        if (line != "ERROR?")
            withoutErrorQueries.append(line);
    }
    // The held REMOTE? goes first, then the sequence's commands overtake BATTERY? and DL_MEMORY?,
    // which were queued earlier.
    EXPECT_EQ(withoutErrorQueries,
              QStringList({"REMOTE ON", "REMOTE?", "MODE TIME", "MODE?", "MODE?", "BATTERY?", "DL_MEMORY?"}));
    EXPECT_EQ(target.responses, QStringList({"MODE=", "MODE?=TIME"}));
    // Polls are dispatched to the control with result 0, while the sequence's answers go to
    // target.
    EXPECT_EQ(h.control.dispatched, QStringList({"REMOTE? -> 0", "BATTERY? -> 0", "DL_MEMORY? -> 0"}));
}
