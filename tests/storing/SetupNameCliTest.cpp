// Setup names typed on the command line never reach the instrument as more
// than one command.
#include "CliRun.h"
#include "SimProcess.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// Lists the setups through the CLI. A non-zero exit is reported, but the lines are still returned
// for comparison.
QStringList SetupList(const QString& device)
{
    const CliResult r = RunCli({"device", "setup", "list", "--port", device});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.Lines();
}

} // namespace

TEST(SetupNameCli, ANameThatWouldSplitTheCommandIsRefusedAndTheSetupsStay)
{
    SimProcess sim({"--setup-count", "5"});
    ASSERT_TRUE(sim.Start());
    const QStringList before = SetupList(sim.Device());
    // Five stored setups give six lines. The same list must come back after every store attempt.
    ASSERT_EQ(before.size(), 6) << before.join('\n').toStdString();

    const QString names[] = {"x;SU_CLR_ALL", ";", "Lab,bench", "Lab\rbench", "Lab\nbench"};
    for (const QString& name : names) {
        const CliResult r = RunCli({"device", "setup", "store", name, "--port", sim.Device()});
        EXPECT_EQ(r.exitCode, 2) << name.toStdString();
        EXPECT_TRUE(r.err.contains("A setup name may not contain a comma, a semicolon or a line break."))
            << name.toStdString() << ": " << r.err.toStdString();
    }
    // The first name would have injected SU_CLR_ALL after its semicolon. The log must hold neither
    // that command nor any SU_STORE.
    const QStringList received = sim.ReceivedCommands();
    EXPECT_EQ(received.count("SU_CLR_ALL"), 0) << received.join(' ').toStdString();
    EXPECT_TRUE(received.filter(QRegularExpression("^SU_STORE")).isEmpty()) << received.join(' ').toStdString();
    EXPECT_EQ(SetupList(sim.Device()), before);
}
