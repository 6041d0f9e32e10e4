/*
 * Exercises the command queue, the sequence tracker and the serial link through a QueueHarness.
 * Its executor is a fake that can hold a command at a gate, return scripted result codes and
 * record what it ran. Tests enqueue foreground or background commands, sometimes inside a sequence
 * begun on a RecordingTarget. They then pump events until enough "completed" entries appear.
 * Finally they compare the event log, the status bar, the prompts, the link state and the
 * delivered responses.
 */
#include "FakeSerialPort.h"
#include "QueueFixture.h"

#include "core/Hints.h"
#include "link/CommandNames.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace zev;
using namespace zev::test;

namespace {

class CommandQueueTest : public ::testing::Test {
protected:
    // Outlives the harness, whose shutdown ends a sequence still running.
    RecordingTarget target;
    // Members are built in declaration order: the script before the link whose fake port points at
    // it, and the executor and link before the harness that takes both.
    FakeSerialPort::Script script;
    SerialLink link{std::make_unique<FakeSerialPort>(&script)};
    FakeExecutor executor;
    QueueHarness h{executor, link};

    // Foreground and Background differ only in Enqueue's last flag, which the tests show decides
    // whether a command overtakes queued polls and shows in the status bar.
    void Foreground(const char* name, const QString& parameters = QString(), CommandTarget* target = nullptr)
    {
        h.queue.Enqueue(target, name, parameters, true, false);
    }
    void Background(const char* name) { h.queue.Enqueue(nullptr, name, QString(), true, true); }
    // Each finished command adds one "completed" entry whatever its result, so this serves as the
    // wait condition for ProcessUntil.
    bool AllCompleted(int n) { return h.events.count("completed") >= n; }
};

} // namespace

TEST_F(CommandQueueTest, ForegroundOvertakesQueuedPollsButKeepsItsOrder)
{
    // The first command is held at the gate so every later one has to queue behind it instead of
    // being sent at once.
    executor.HoldNext();
    Background(cmd::REMOTE_Q); // on the line while the others are queued
    ASSERT_TRUE(executor.WaitUntilHeld()) << "no command reached the gate";
    Background(cmd::BATTERY_Q);
    Background(cmd::DL_MEMORY_Q);
    Foreground(cmd::MODE, "TIME");
    Foreground(cmd::MODE_Q);
    executor.Open();

    ASSERT_TRUE(h.ProcessUntil([&] { return AllCompleted(5); }));
    // REMOTE? was already on the line; the two foreground commands then run ahead of the two
    // polls, keeping their own enqueue order.
    EXPECT_EQ(executor.Executed(),
              QStringList({"REMOTE?", "MODE TIME", "MODE?", "BATTERY?", "DL_MEMORY?"}));
}

TEST_F(CommandQueueTest, SequenceOfFourPostsProgressAsCommandsStart)
{
    h.sequence.Begin(&target, 4);
    for (const char* name : {cmd::F_MIN_Q, cmd::F_MAX_Q, cmd::RBW_Q, cmd::UNIT_Q})
        Foreground(name, QString(), &target);
    ASSERT_TRUE(h.ProcessUntil([&] { return AllCompleted(4); }));
    // Drains events still queued after the fourth completion so the whole log is compared.
    h.ProcessPending();

    // With 4 commands each start adds 100/4 = 25 percent, so the log reads 25, 50, 75, 100. Only
    // after the last command do status 0 and progress -1 close the sequence, ahead of its
    // completed entry.
    const QStringList expected = {
        "status 1", "progress 25", "completed",
        "status 1", "progress 50", "completed",
        "status 1", "progress 75", "completed",
        "status 1", "progress 100", "status 0", "progress -1", "completed",
    };
    EXPECT_EQ(h.events, expected);
    EXPECT_EQ(target.responses, QStringList({"F_MIN?=answer", "F_MAX?=answer", "RBW?=answer", "UNIT?=answer"}));
    EXPECT_EQ(h.status.messages.mid(0, 2), QStringList({"F_MIN?", "F_MAX?"}));
    // The status bar shows each command's text while it runs and is left as a single space once
    // the sequence ends.
    EXPECT_EQ(h.status.current, " ");
}

TEST_F(CommandQueueTest, SingleCommandSequenceShowsNoPercentage)
{
    h.sequence.Begin(&target, 1);
    Foreground(cmd::DEV_DIAG_Q, QString(), &target);
    ASSERT_TRUE(h.ProcessUntil([&] { return AllCompleted(1); }));
    // With a count of 1 no progress entry is posted, only status 1 and status 0 around the
    // completion.
    EXPECT_EQ(h.events, QStringList({"status 1", "status 0", "completed"}));
}

TEST_F(CommandQueueTest, BackgroundCommandsNeverTouchTheStatusBar)
{
    Background(cmd::REMOTE_Q);
    Background(cmd::BATTERY_Q);
    ASSERT_TRUE(h.ProcessUntil([&] { return AllCompleted(2); }));
    EXPECT_EQ(h.events, QStringList({"completed", "completed"}));
    // Entries read "name -> result": background commands still reach the control's dispatcher,
    // here with result 0.
    EXPECT_EQ(h.control.dispatched, QStringList({"REMOTE? -> 0", "BATTERY? -> 0"}));
}

TEST_F(CommandQueueTest, FailureInSequenceDropsLinkAndShowsOnePinnedBox)
{
    // Only the F_MAX setting command fails, with 404; the queries and F_MIN succeed.
    executor.resultFor = [](const RemoteCommand& c) { return c.name == cmd::F_MAX ? 404 : 0; };
    // The command after the failing one is on the line when the failure is
    // handled; the one after it must never be sent.
    executor.HoldCommand(cmd::F_MIN_Q);
    h.sequence.Begin(&target, 4);
    Foreground(cmd::F_MIN, "100", &target);
    Foreground(cmd::F_MAX, "9e9", &target);
    Foreground(cmd::F_MIN_Q, QString(), &target);
    Foreground(cmd::F_MAX_Q, QString(), &target);
    ASSERT_TRUE(executor.WaitUntilHeld()) << "no command reached the gate";
    // The held command is let go once the failure's flush waits for it.
    h.control.onDisconnect = [this] { QTimer::singleShot(0, [this] { executor.Open(); }); };

    ASSERT_TRUE(h.ProcessUntil([&] { return !h.prompt.texts.isEmpty(); }));
    h.ProcessPending();

    // Exactly one box, with the failing command pinned while it was open and the pin cleared
    // afterwards. The link is dropped and the live state reset once.
    EXPECT_EQ(h.prompt.texts, QStringList({"Communication problem\n(Error 404 - invalid parameter range)."}));
    EXPECT_EQ(h.prompt.pinnedWhileOpen, QStringList({"F_MAX 9e9"}));
    EXPECT_TRUE(h.status.pinned.isEmpty());
    EXPECT_EQ(h.status.current, " ");
    EXPECT_EQ(link.State(), LinkState::Disconnected);
    EXPECT_EQ(h.control.liveResets, 1);
    EXPECT_EQ(target.sequenceEnds, 1);
    // Status 0 and progress -1 right after the failing command; the rest never ran.
    const qsizetype failed = h.events.indexOf("progress 50");
    ASSERT_GE(failed, 0);
    EXPECT_EQ(h.events.mid(failed, 3), QStringList({"progress 50", "status 0", "progress -1"}));
    // F_MIN? was already on the line and ran; F_MAX? was dropped by the flush.
    EXPECT_EQ(executor.Executed(), QStringList({"F_MIN 100", "F_MAX 9e9", "F_MIN?"}));
    EXPECT_NE(std::find(h.hints.begin(), h.hints.end(), HINT_DISCONNECTED), h.hints.end());
}

TEST_F(CommandQueueTest, BurstOfLostAnswersShowsOneBox)
{
    // Every command loses its answer, yet one box appears, pinned on the first command, and the
    // link is disconnected once.
    executor.resultFor = [](const RemoteCommand&) { return LINK_NO_RESPONSE; };
    executor.HoldNext();
    Background(cmd::REMOTE_Q);
    ASSERT_TRUE(executor.WaitUntilHeld()) << "no command reached the gate";
    Background(cmd::BATTERY_Q);
    Background(cmd::DL_MEMORY_Q);
    executor.Open();
    ASSERT_TRUE(h.ProcessUntil([&] { return !h.prompt.texts.isEmpty(); }));
    h.ProcessPending();
    EXPECT_EQ(h.prompt.texts, QStringList({"Unable to maintain connection."}));
    EXPECT_EQ(h.prompt.pinnedWhileOpen, QStringList({"REMOTE?"}));
    EXPECT_EQ(h.control.disconnects, 1);
}

TEST_F(CommandQueueTest, NoBoxAfterUserStop)
{
    // With a user stop requested, a lost answer still flushes the queue but raises no box and
    // keeps the link.
    h.control.stopRequested = true;
    executor.resultFor = [](const RemoteCommand&) { return LINK_NO_RESPONSE; };
    Foreground(cmd::DL_DATA_Q, "1,1,0");
    ASSERT_TRUE(h.ProcessUntil([&] { return AllCompleted(1); }));
    h.ProcessPending();
    EXPECT_TRUE(h.prompt.texts.isEmpty());
    EXPECT_EQ(h.control.disconnects, 0);
    EXPECT_EQ(link.State(), LinkState::Connected);
    EXPECT_GE(h.control.pendingCleared, 1); // the flush ran
}

// A parameter the link refused is the program's fault, not the line's: the
// operation ends with the internal-error text and the link stays.
TEST_F(CommandQueueTest, RefusedParameterEndsTheSequenceAndKeepsTheLink)
{
    executor.resultFor = [](const RemoteCommand&) { return LINK_PARAMETER_REFUSED; };
    h.sequence.Begin(&target, 2);
    Foreground(cmd::SU_STORE, "3,x;SU_CLR_ALL", &target);
    Foreground(cmd::SU_LIST_Q, "", &target);
    ASSERT_TRUE(h.ProcessUntil([&] { return !h.prompt.texts.isEmpty(); }));
    h.ProcessPending();
    EXPECT_EQ(h.prompt.texts, QStringList({"Unable to continue current task due to an internal error."}));
    EXPECT_EQ(target.sequenceEnds, 1);
    EXPECT_EQ(h.control.disconnects, 0);
    EXPECT_EQ(link.State(), LinkState::Connected);
}

TEST_F(CommandQueueTest, ErrorCode412IsNeverShown)
{
    executor.resultFor = [](const RemoteCommand&) { return 412; };
    Foreground(cmd::MODE, "TIME");
    ASSERT_TRUE(h.ProcessUntil([&] { return AllCompleted(1); }));
    h.ProcessPending();
    EXPECT_TRUE(h.prompt.texts.isEmpty());
    EXPECT_EQ(link.State(), LinkState::Connected);
}

TEST_F(CommandQueueTest, FlushLetsTheRunningCommandFinishAndDropsTheRest)
{
    h.sequence.Begin(&target, 3);
    executor.HoldNext();
    Foreground(cmd::DL_DATA_Q, "1,1,0", &target);
    ASSERT_TRUE(executor.WaitUntilHeld()) << "no command reached the gate";
    Foreground(cmd::DL_DATA_Q, "2,1,0", &target);
    Background(cmd::REMOTE_Q);

    // Let go once the flush waits for it (the first event the flush serves).
    QTimer::singleShot(0, [this] { executor.Open(); });
    // Flush waits for the held command to finish and returns with an empty queue and the sequence
    // ended. The singleShot above fires only because Flush serves the event loop while it waits.
    h.queue.Flush();
    EXPECT_FALSE(h.queue.IsBusy());
    EXPECT_EQ(h.queue.PendingCount(), 0);
    EXPECT_EQ(target.sequenceEnds, 1);
    EXPECT_EQ(h.sequence.Target(), nullptr);

    h.ProcessPending();
    // The finished command's late answer is not delivered.
    EXPECT_TRUE(target.responses.isEmpty());
    EXPECT_EQ(executor.Executed(), QStringList({"DL_DATA? 1"}));
    EXPECT_EQ(h.events.count("progress -1"), 1 + 1); // flush and sequence end
}

// The running command is let go by a timer of the flushing thread itself, so
// only a flush that keeps serving the event loop sees it fire. (A stand-by
// thread opens the gate after a while, so a blocking flush fails instead of
// hanging.)
TEST_F(CommandQueueTest, FlushServesTheEventLoopWhileTheRunningCommandFinishes)
{
    // This local target shadows the fixture member, so the sequence and any responses go to it
    // alone.
    RecordingTarget target;
    h.sequence.Begin(&target, 2);
    executor.HoldNext();
    Foreground(cmd::DL_DATA_Q, "1,1,0", &target);
    ASSERT_TRUE(executor.WaitUntilHeld()) << "no command reached the gate";
    Foreground(cmd::DL_DATA_Q, "2,1,0", &target);

    int ticks = 0;
    QTimer timer;
    // Ticks every 5 ms on this thread and opens the gate on the third tick, about 15 ms in; no
    // tick fires unless Flush runs the event loop.
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 3)
            executor.Open();
    });
    timer.start();
    std::mutex mutex;
    std::condition_variable flushed;
    bool done = false;
    std::thread standBy([&] {
        std::unique_lock lock(mutex);
        if (!flushed.wait_for(lock, std::chrono::seconds(5), [&] { return done; }))
            executor.Open();
    });

    h.queue.Flush();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    flushed.notify_all();
    // Joined before the checks and before the timer stops, so the thread never outlives the mutex,
    // flag and executor it uses.
    standBy.join();
    timer.stop();

    EXPECT_GE(ticks, 3) << "the flush blocked the thread's event loop";
    EXPECT_FALSE(h.queue.IsBusy());
    EXPECT_EQ(target.sequenceEnds, 1);
    h.ProcessPending();
    // The command that finished during the flush is not delivered.
    EXPECT_TRUE(target.responses.isEmpty());
    EXPECT_EQ(executor.Executed(), QStringList({"DL_DATA? 1"}));
}

TEST_F(CommandQueueTest, ResponseForFinishedSequenceIsNotDelivered)
{
    Foreground(cmd::MODE_Q, QString(), &target); // no sequence running
    ASSERT_TRUE(h.ProcessUntil([&] { return AllCompleted(1); }));
    // With no sequence running, the answer reaches neither the target nor the control's
    // dispatcher.
    EXPECT_TRUE(target.responses.isEmpty());
    EXPECT_TRUE(h.control.dispatched.isEmpty());
}

TEST_F(CommandQueueTest, SequenceEndDisconnectsWithoutLiveSignal)
{
    h.control.liveSignal = false;
    // CanStart is true only while no sequence is running, as the check after Begin shows.
    EXPECT_TRUE(h.sequence.CanStart());
    h.sequence.Begin(&target, 1);
    EXPECT_FALSE(h.sequence.CanStart());
    h.sequence.End();
    EXPECT_EQ(target.sequenceEnds, 1);
    EXPECT_EQ(h.control.disconnects, 1);
    // With the live signal off, the single End also disconnects the link, and HINT_SEQUENCE_END
    // appears twice in the hints.
    EXPECT_EQ(h.hints, std::vector<int>({HINT_SEQUENCE_BEGIN, HINT_SEQUENCE_END, HINT_SEQUENCE_END}));
}
