// The configuration bar's commands against the virtual instrument.
#include "LiveFixture.h"

#include "config/ConfigItem.h"
#include "link/InstrumentLink.h"
#include "remote/ConfigurationCommands.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// Shows a service table once, then selects entry 0 and checks that a second Show neither sends a
// command nor calls the callback.
TEST(ConfigurationSim, ShowServiceTableSendsNothingWithoutASelectedTable)
{
    LiveFixture f({});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    // The virtual instrument starts with service table 1 selected, which is why the query below
    // carries 1.
    ASSERT_EQ(f.State().serviceTableSelection, 1);
    int shown = 0;
    QString name;
    // The callback is counted and keeps the table's short name, so the test can check that the
    // answer reached it exactly once.
    ASSERT_TRUE(configuration::ShowServiceTable(f.Remote(), [&](const ConfigItem& table) {
        ++shown;
        name = table.ShortName().Text();
    }));
    // The answer arrives asynchronously, so the counters are read only after the link is idle.
    ASSERT_TRUE(f.WaitForIdle());
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_TRUE(f.SinceMark().contains("CT_SRV_DS? 1"));

    // Selecting "no service table" (0), then Show sends nothing.
    ASSERT_TRUE(configuration::Select(f.Remote(), configuration::Selection::ServiceTable, 0));
    ASSERT_TRUE(f.WaitForIdle());
    ASSERT_EQ(f.State().serviceTableSelection, 0);
    // Mark moves the starting point of SinceMark, so only what follows is checked.
    f.Mark();
    EXPECT_FALSE(configuration::ShowServiceTable(f.Remote(), [&](const ConfigItem&) { ++shown; }));
    // The predicate is never true, so this simply runs the event loop for 200 ms. Any command sent
    // late would be recorded in that time.
    InstrumentSession::RunUntil([] { return false; }, 200);
    EXPECT_TRUE(f.SinceMark().isEmpty()) << f.SinceMark().join(' ').toStdString();
    EXPECT_EQ(shown, 1);
}

TEST(ConfigurationSim, SelectingTheSelectedEntrySendsItAgainThenRefreshes)
{
    LiveFixture f({});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    // Reads the entry that is already selected, so the selection below repeats it.
    const int cable = f.State().cableSelection;
    ASSERT_GE(cable, 1);
    f.Mark();
    ASSERT_TRUE(configuration::Select(f.Remote(), configuration::Selection::Cable, cable));
    ASSERT_TRUE(f.WaitForIdle());
    const QStringList sent = f.SinceMark();
    ASSERT_GE(sent.size(), 2);
    // The repeated entry is still sent, and "DATE?" follows it as the refresh.
    EXPECT_EQ(sent[0], QStringLiteral("CT_CBL_SEL %1").arg(cable));
    EXPECT_EQ(sent[1], "DATE?");
}

TEST(ConfigurationSim, DateAndTimeGoInTheInstrumentsFormAndEnterTheState)
{
    LiveFixture f({});
    ASSERT_TRUE(f.StartedSims());
    ASSERT_TRUE(f.ConnectLive());
    f.Mark();
    ASSERT_TRUE(configuration::SetDate(f.Remote(), QDate(2027, 3, 4)));
    ASSERT_TRUE(f.WaitForIdle());
    ASSERT_TRUE(configuration::SetTime(f.Remote(), QTime(23, 59, 58)));
    ASSERT_TRUE(f.WaitForIdle());
    // The date goes out as day.month.two-digit year, and the time as hours:minutes:seconds.
    EXPECT_EQ(f.SinceMark(), QStringList({"DATE 04.03.27", "TIME 23:59:58"}));
    // After idle, the state holds the values that were sent.
    EXPECT_EQ(f.State().instrumentDate, QDate(2027, 3, 4));
    EXPECT_EQ(f.State().instrumentTime, QTime(23, 59, 58));
    // The same value again is not sent.
    EXPECT_FALSE(configuration::SetDate(f.Remote(), QDate(2027, 3, 4)));
}

} // namespace
