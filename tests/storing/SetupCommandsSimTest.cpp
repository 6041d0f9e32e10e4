// The setup commands against the virtual instrument: what each sends, and
// that the state refresh follows the last answer and shows the new list.
#include "LiveFixture.h"

#include "link/InstrumentLink.h"
#include "storing/SetupCommands.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// The commands since the mark up to the state refresh's first query, and
// whether the refresh followed.
QStringList BeforeRefresh(const QStringList& lines, bool& refreshed)
{
    // "DATE?" is taken as the first query of the state refresh, so everything logged before its
    // first occurrence is what the setup command itself sent. Example: {"SU_CLR 3", "SU_CLR 7",
    // "DATE?", ...} gives the two SU_CLR lines and sets refreshed to true; with no "DATE?" the
    // whole list comes back and refreshed is false.
    const qsizetype refresh = lines.indexOf(QStringLiteral("DATE?"));
    refreshed = refresh >= 0;
    return refreshed ? lines.mid(0, refresh) : lines;
}

// Collects the row names in the order SetupRows gives them, so tests can compare the whole list
// before and after a command.
QStringList SetupNames(const InstrumentState& state)
{
    QStringList names;
    for (const SetupRow& row : SetupRows(state))
        names << row.name;
    return names;
}

TEST(SetupCommandsSim, StoreWithTwentySetupsSendsNothing)
{
    LiveFixture f({"--setup-count", "20"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    ASSERT_EQ(StoredSetupCount(f.State()), 20);
    f.Mark();
    EXPECT_FALSE(SetupCommands::Store(f.Remote(), "Extra"));
    // The predicate never holds, so this always runs the event loop for the full 200 ms, giving a
    // late command time to reach the log.
    InstrumentSession::RunUntil([] { return false; }, 200);
    EXPECT_TRUE(f.SinceMark().isEmpty()) << f.SinceMark().join(' ').toStdString();
    EXPECT_TRUE(f.Remote().CanStartSequence());
}

// The setup bar's name field refuses these characters; a name that still
// holds one sends nothing, so no part of it becomes a command of its own.
TEST(SetupCommandsSim, StoreRefusesANameThatWouldSplitTheCommand)
{
    LiveFixture f({});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    const QStringList before = SetupNames(f.State());
    f.Mark();
    // Each name holds a semicolon, a comma, a carriage return or a line feed. NameProblem must
    // report it and Store must send nothing for it.
    for (const char* name : {"x;SU_CLR_ALL", "a,b", "a\rb", "a\nb"}) {
        EXPECT_FALSE(SetupCommands::NameProblem(name).isEmpty()) << name;
        EXPECT_FALSE(SetupCommands::Store(f.Remote(), name)) << name;
    }
    // Spaces and brackets pass, so the check refuses only the characters that would split a
    // command.
    EXPECT_TRUE(SetupCommands::NameProblem("Lab bench (2)").isEmpty());
    InstrumentSession::RunUntil([] { return false; }, 200);
    EXPECT_TRUE(f.SinceMark().isEmpty()) << f.SinceMark().join(' ').toStdString();
    EXPECT_TRUE(f.Remote().CanStartSequence());
    EXPECT_EQ(SetupNames(f.State()), before);
}

TEST(SetupCommandsSim, StoreTakesTheNextIndexAndTheTrimmedName)
{
    LiveFixture f({});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    // The factory store holds setups 1 and 2.
    EXPECT_EQ(SetupNames(f.State()), QStringList({"Factory Settings", "Roof", "Survey A"}));
    f.Mark();
    // The padding is trimmed before sending. The setup takes index 3 because the factory store
    // already holds 1 and 2.
    ASSERT_TRUE(SetupCommands::Store(f.Remote(), "   Lab bench   "));
    // Waiting for idle lets the refresh finish, so SetupNames reads the updated state.
    ASSERT_TRUE(f.WaitForIdle());
    bool refreshed = false;
    EXPECT_EQ(BeforeRefresh(f.SinceMark(), refreshed), QStringList({"SU_STORE 3,Lab bench"}));
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(SetupNames(f.State()), QStringList({"Factory Settings", "Lab bench", "Roof", "Survey A"}));

    // An empty name goes as a single blank.
    f.Mark();
    ASSERT_TRUE(SetupCommands::Store(f.Remote(), "   "));
    ASSERT_TRUE(f.WaitForIdle());
    // Index 4 follows the 3 taken above. If nothing was sent, value(0) yields an empty string, and
    // the check fails instead of reading out of range.
    EXPECT_EQ(BeforeRefresh(f.SinceMark(), refreshed).value(0), "SU_STORE 4, ");
}

TEST(SetupCommandsSim, DeletingThreeAndSevenRefreshesAfterTheSecondAnswer)
{
    LiveFixture f({"--setup-count", "8"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    f.Mark();
    // Each index gets its own SU_CLR, in the order given. No "DATE?" may appear between them,
    // because the refresh starts only after the second answer.
    ASSERT_TRUE(SetupCommands::Delete(f.Remote(), {3, 7}));
    ASSERT_TRUE(f.WaitForIdle());
    bool refreshed = false;
    EXPECT_EQ(BeforeRefresh(f.SinceMark(), refreshed), QStringList({"SU_CLR 3", "SU_CLR 7"}));
    EXPECT_TRUE(refreshed);
    // Eight stored minus two leaves six. The cleared slots stay in the list under the name
    // "default".
    EXPECT_EQ(StoredSetupCount(f.State()), 6);
    EXPECT_EQ(f.State().setups[2].name, "default");
    EXPECT_EQ(f.State().setups[6].name, "default");
}

TEST(SetupCommandsSim, DeletingAllTwentyClearsAllAtOnce)
{
    LiveFixture f({"--setup-count", "20"});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    // Indices 0 through 20 make 21 entries. A list that covers every stored setup goes out as one
    // SU_CLR_ALL instead of twenty SU_CLR commands.
    std::vector<int> all;
    for (int i = 0; i <= 20; ++i) // the factory row among them is never deleted
        all.push_back(i);
    f.Mark();
    ASSERT_TRUE(SetupCommands::Delete(f.Remote(), all));
    ASSERT_TRUE(f.WaitForIdle());
    bool refreshed = false;
    EXPECT_EQ(BeforeRefresh(f.SinceMark(), refreshed), QStringList({"SU_CLR_ALL"}));
    EXPECT_EQ(StoredSetupCount(f.State()), 0);
}

// One row of the recall table: the firmware the simulator reports, the setup index, the simulated
// search-setup answer, the commands expected before the refresh, and whether the search callback
// should fire.
struct RecallCase {
    const char* name;
    const char* firmware;
    int index;
    const char* mrSearchSetup; // the instrument's "MR_SEARCH_SETUP" answer
    QStringList sent;
    bool searchStarted;
};

void PrintTo(const RecallCase& c, std::ostream* os)
{
    *os << c.name;
}

class SetupRecall : public ::testing::TestWithParam<RecallCase> {};

TEST_P(SetupRecall, SendsItsCommandsThenRefreshesOrSearches)
{
    const RecallCase& c = GetParam();
    // The simulator is told what to answer to "MR_SEARCH_SETUP?", for example "ON" in the
    // SetupWithSearchOn row.
    LiveFixture f({"--firmware", c.firmware, "--answer", QStringLiteral("MR_SEARCH_SETUP?=%1").arg(c.mrSearchSetup)});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    f.Mark();
    bool searched = false;
    // The callback only notes that a search was started.
    ASSERT_TRUE(SetupCommands::Recall(f.Remote(), c.index, [&] { searched = true; }));
    ASSERT_TRUE(f.WaitForIdle());
    bool refreshed = false;
    EXPECT_EQ(BeforeRefresh(f.SinceMark(), refreshed), c.sent);
    EXPECT_EQ(searched, c.searchStarted);
    // In every row exactly one of the two follows the recall: either the search or the state
    // refresh.
    EXPECT_EQ(refreshed, !c.searchStarted);
}

// Index 0 sends SU_DEFAULT with no search query. On V1.4.2 no MR_SEARCH_SETUP? is sent, so even an
// "ON" answer starts no search.
INSTANTIATE_TEST_SUITE_P(Rows, SetupRecall, ::testing::Values(
    RecallCase{"Factory", "V1.5.7", 0, "OFF", {"SU_DEFAULT"}, false},
    RecallCase{"SetupWithSearchOff", "V1.5.7", 2, "OFF", {"SU_RECALL 2", "MR_SEARCH_SETUP?"}, false},
    RecallCase{"SetupWithSearchOn", "V1.5.7", 1, "ON", {"SU_RECALL 1", "MR_SEARCH_SETUP?"}, true},
    RecallCase{"OlderFirmware", "V1.4.2", 1, "ON", {"SU_RECALL 1"}, false}));

} // namespace
