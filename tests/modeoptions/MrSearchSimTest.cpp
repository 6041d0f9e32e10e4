// The measurement-range search against the virtual instrument: the live
// tick and the status poll rest while it runs, it polls on every sixth tick,
// and its end (or Cancel) hands over to the full state refresh.
#include "ModeOptionsFixture.h"

#include "link/ParameterTable.h"
#include "remote/ModeOptionModel.h"
#include "remote/MrSearch.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// Starts the search from the bar and waits until the instrument runs it.
QPointer<MrSearch> StartSearch(ModeOptionModel& model)
{
    QPointer<MrSearch> search;
    QObject::connect(&model, &ModeOptionModel::mrSearchStarted, [&search](MrSearch* s) { search = s; });
    if (!model.Press(FindModeOptionRow(model.Rows(), "MR Search")) || !search)
        return nullptr;
    InstrumentSession::RunUntil([&] { return !search || search->CurrentPhase() == MrSearch::Phase::Running; }, 5000);
    return search;
}

// One second of the application's timer, and whatever it queued answered.
void Tick(ModeOptionsFixture& f)
{
    f.session.Conn().OnSecondTick();
    f.WaitQueue();
}

struct OutcomeCase {
    const char* result;
    QStringList messages;
};

class MrSearchOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(MrSearchOutcome, PollsEverySixthTickAndEndsOnTheSecondAnswer)
{
    // The instrument has finished at the first poll already, so the first
    // answer other than "BUSY" comes at tick 6 and the second at tick 12.
    ModeOptionsFixture f({"--mr-search-ms", "0", "--mr-search-result", GetParam().result});
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    f.MarkCommands();
    QPointer<MrSearch> search = StartSearch(model);
    ASSERT_TRUE(search);
    ASSERT_EQ(search->CurrentPhase(), MrSearch::Phase::Running);
    EXPECT_FALSE(f.session.Conn().PollingEnabled()); // live tick and status poll rest
    EXPECT_EQ(f.CommandsSinceMark(), QStringList({"MR_SEARCH_AUTO?", "MR_SEARCH_AUTO START"}));

    for (int tick = 1; tick <= 11; ++tick)
        Tick(f);
    EXPECT_EQ(f.CommandsSinceMark().count("MR_SEARCH_AUTO?"), 2); // the first question and the tick-6 poll
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->Running());

    Tick(f);
    ASSERT_TRUE(f.WaitIdle());
    const QStringList sent = f.CommandsBeforeRefresh();
    EXPECT_EQ(sent, QStringList({"MR_SEARCH_AUTO?", "MR_SEARCH_AUTO START", "MR_SEARCH_AUTO?", "MR_SEARCH_AUTO?"}));
    EXPECT_EQ(f.session.prompt.texts, GetParam().messages);
    // The full refresh read the range the instrument chose.
    ASSERT_NE(f.session.State().Parameter(labels::MeasRange), nullptr);
    EXPECT_EQ(f.session.State().Parameter(labels::MeasRange)->ToText(), "2");
    EXPECT_TRUE(f.session.Conn().PollingEnabled());
    EXPECT_EQ(f.session.Session().Link().Link().State(), LinkState::Connected);

    // The live tick runs again.
    f.MarkCommands();
    Tick(f);
    EXPECT_EQ(f.CommandsSinceMark(), QStringList({"REMOTE?"}));
}

INSTANTIATE_TEST_SUITE_P(Results, MrSearchOutcome,
                         ::testing::Values(OutcomeCase{"OK", {}},
                                           OutcomeCase{"HIGH", {"Detected signal level is too high!"}}),
    [](const auto& info) { return std::string(info.param.result); });

TEST(MrSearchSim, BusyKeepsTheSearchRunning)
{
    ModeOptionsFixture f({"--mr-search-ms", "60000"});
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    QPointer<MrSearch> search = StartSearch(model);
    ASSERT_TRUE(search);
    for (int tick = 1; tick <= 18; ++tick)
        Tick(f);
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->Running());
    // Nothing else reached the instrument: it would have refused it (421)
    // and the link would be gone.
    EXPECT_EQ(f.session.Session().Link().Link().State(), LinkState::Connected);
    EXPECT_FALSE(model.Enabled());
    search->Cancel();
    ASSERT_TRUE(f.WaitIdle());
}

TEST(MrSearchSim, CancelBeforeTheFirstPollStopsAndRefreshes)
{
    ModeOptionsFixture f({"--mr-search-ms", "60000"});
    ASSERT_TRUE(f.ConnectLive());
    ModeOptionModel model(f.Context());
    model.Rebuild();
    f.MarkCommands();
    QPointer<MrSearch> search = StartSearch(model);
    ASSERT_TRUE(search);
    bool finished = false;
    QObject::connect(search, &MrSearch::finished, [&finished] { finished = true; });
    for (int tick = 1; tick <= 3; ++tick)
        Tick(f);
    search->Cancel();
    ASSERT_TRUE(f.WaitIdle());
    EXPECT_TRUE(finished);
    EXPECT_EQ(f.CommandsBeforeRefresh(),
              QStringList({"MR_SEARCH_AUTO?", "MR_SEARCH_AUTO START", "MR_SEARCH_AUTO STOP"}));
    EXPECT_TRUE(f.session.prompt.texts.isEmpty());
    EXPECT_TRUE(f.session.State().StateComplete());
    // The range stays what it was and the live tick resumes.
    EXPECT_EQ(f.session.State().Parameter(labels::MeasRange)->ToText(), "1");
    f.MarkCommands();
    Tick(f);
    EXPECT_EQ(f.CommandsSinceMark(), QStringList({"REMOTE?"}));
}

} // namespace
