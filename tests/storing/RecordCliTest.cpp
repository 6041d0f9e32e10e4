// zevpc-cli record, device setup, device clock and device select against the
// virtual instrument.
#include "CliRun.h"
#include "SimProcess.h"

#include "data/Database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using namespace zev;
using namespace zev::test;

namespace {

// The "ERROR?" polls are dropped, so comparisons see only the commands under test.
QStringList Received(const SimProcess& sim)
{
    QStringList lines = sim.ReceivedCommands();
    lines.removeAll(QStringLiteral("ERROR?"));
    return lines;
}

TEST(RecordCli, ConditionalFirstOverStoresOneRecordPerExcursionUpToTheLimit)
{
    // The virtual instrument answers in TIME mode every millisecond, with the scheduled values in
    // turn.
    SimProcess sim({"--mode", "TIME", "--sweep-ms", "1", "--value-schedule", "0.5,0.5,0.001,0.5"});
    ASSERT_TRUE(sim.Start());
    QTemporaryDir dir;
    const QString db = dir.filePath("run.zvd");
    // With --json, each stored record is printed as one JSON object on its own line.
    const CliResult r = RunCli({"record", "--db", db, "--port", sim.Device(), "--conditional", "first", "--max", "2", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.Lines();
    ASSERT_EQ(lines.size(), 2) << r.out.toStdString();
    const QJsonObject second = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    EXPECT_EQ(second.value("record").toInt(), 2);
    EXPECT_EQ(second.value("storeMode").toString(), "C_FIRST");
    EXPECT_EQ(second.value("type").toString(), "VAL");
    EXPECT_EQ(second.value("device").toString(), "101234");
    // Over, over, under, over: the second record is the fourth value.
    EXPECT_EQ(Received(sim).count("VAL?"), 4);

    Database stored;
    stored.OpenDatabase(db);
    ASSERT_EQ(stored.Tree().DatasetCount(), 1);
    // Both records are sub-datasets of the one dataset.
    EXPECT_EQ(stored.AllDatasets()[0]->header->SubCount(), 2);
}

TEST(RecordCli, CtrlCStopsAndKeepsWhatWasStored)
{
    SimProcess sim({"--mode", "TIME", "--sweep-ms", "1"});
    ASSERT_TRUE(sim.Start());
    QTemporaryDir dir;
    const QString db = dir.filePath("run.zvd");
    Cli cli;
    // Start returns the running process, so the test can read its output and signal it while it
    // records.
    std::unique_ptr<QProcess> run = cli.Start({"record", "--db", db, "--port", sim.Device(), "--timed",
                                               "--as-often-as-possible", "--duration", "01:00:00"});
    QString first;
    // Waits up to 300 × 100 ms for the first complete line, which shows that at least one record
    // was stored.
    for (int i = 0; i < 300 && !first.contains('\n'); ++i) {
        run->waitForReadyRead(100);
        first += QString::fromUtf8(run->readAllStandardOutput());
    }
    EXPECT_TRUE(first.contains("record 1 VAL MAN")) << first.toStdString();
    ::kill(pid_t(run->processId()), SIGINT);
    // The output read so far is handed over, so Lines counts every record printed, including the
    // first.
    const CliResult r = Cli::Finish(*run, 30000, first);
    // 130 is the shell's convention for an end by SIGINT.
    EXPECT_EQ(r.exitCode, 130) << r.err.toStdString();
    const int printed = int(r.Lines().size());
    Database stored;
    stored.OpenDatabase(db);
    ASSERT_EQ(stored.Tree().DatasetCount(), 1);
    // Every printed record is a stored sub-dataset.
    EXPECT_EQ(stored.AllDatasets()[0]->header->SubCount(), printed);
}

// Runs that end before their planned end exit non-zero and keep their records.
struct CutShortCase {
    // Names the generated test through the name generator of the suite.
    const char* name;
    QStringList simArguments;
    QStringList recordArguments;
    const char* waitFor; // in the error output, before the run is interrupted (empty: not interrupted)
    int exitCode;
    const char* message;
};

void PrintTo(const CutShortCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordCutShort : public ::testing::TestWithParam<CutShortCase> {};

TEST_P(RecordCutShort, ExitsNonZeroAndKeepsWhatWasStored)
{
    const CutShortCase& c = GetParam();
    SimProcess sim(c.simArguments);
    ASSERT_TRUE(sim.Start());
    QTemporaryDir dir;
    const QString db = dir.filePath("run.zvd");
    Cli cli;
    std::unique_ptr<QProcess> run = cli.Start(QStringList{"record", "--db", db, "--port", sim.Device()} + c.recordArguments);
    QString err;
    // An empty waitFor leaves the run to end on its own.
    if (QString::fromLatin1(c.waitFor).size() > 0) {
        // Waits up to 600 × 100 ms for the text in the error output.
        for (int i = 0; i < 600 && !err.contains(QLatin1String(c.waitFor)); ++i) {
            run->waitForReadyRead(100);
            err += QString::fromUtf8(run->readAllStandardError());
        }
        ASSERT_TRUE(err.contains(QLatin1String(c.waitFor))) << err.toStdString();
        ::kill(pid_t(run->processId()), SIGINT);
    }
    const CliResult r = Cli::Finish(*run, 60000);
    // Part of the error output was read before the interrupt, so both parts are searched.
    EXPECT_EQ(r.exitCode, c.exitCode) << (err + r.err).toStdString();
    EXPECT_TRUE((err + r.err).contains(QLatin1String(c.message))) << (err + r.err).toStdString();
    Database stored;
    stored.OpenDatabase(db);
    int subs = 0;
    for (DatasetNode* node : stored.AllDatasets())
        subs += node->header->SubCount();
    // The number of printed lines must equal the sub-datasets stored. In the countdown case, both
    // are zero.
    EXPECT_EQ(subs, r.Lines().size()) << r.out.toStdString();
}

// In the first case, the instrument leaves remote mode after two values and the run ends with 1.
// In the second, the start in 2099 keeps the countdown running until Ctrl-C, which ends it with
// 130.
INSTANTIATE_TEST_SUITE_P(Cases, RecordCutShort, ::testing::Values(
    CutShortCase{"RemoteModeEndedOnTheInstrument", {"--sweep-ms", "1", "--remote-off-after", "2"},
                 {"--timed", "--as-often-as-possible", "--duration", "01:00:00"}, "", 1,
                 "the run ended before its planned end"},
    CutShortCase{"CtrlCBeforeAnythingWasStored", {"--sweep-ms", "1"},
                 {"--timed", "--interval", "00:00:01", "--duration", "00:01:00", "--start", "2099-01-01 00:00:00"},
                 "Countdown", 130, "Countdown"}),
    [](const ::testing::TestParamInfo<CutShortCase>& info) { return std::string(info.param.name); });

TEST(RecordCli, AReadOnlyDatabaseIsRefusedBeforeTheInstrumentIsReached)
{
    SimProcess sim({"--sweep-ms", "1"});
    ASSERT_TRUE(sim.Start());
    QTemporaryDir dir;
    const QString db = dir.filePath("run.zvd");
    Database created;
    created.CreateDatabase(db);
    // The file is made readable only, so the refusal comes from the database and not from a
    // missing file.
    ASSERT_TRUE(QFile::setPermissions(db, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const CliResult r = RunCli({"record", "--db", db, "--port", sim.Device(), "--single"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("The database is read only. No records can be stored in it.\n\"%1\" cannot be written.")
                                   .arg(db))) << r.err.toStdString();
    // Nothing reached the instrument, and no data files were written.
    EXPECT_EQ(Received(sim), QStringList());
    EXPECT_TRUE(QDir(created.DataDirectory()).isEmpty());
}

struct UsageCase {
    const char* name;
    QStringList arguments;
    const char* message;
};

void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecordUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(RecordUsage, BadArgumentsAreRefusedBeforeConnecting)
{
    // There is no --port, and "x.zvd" is never opened, because the arguments are refused first.
    const CliResult r = RunCli(QStringList{"record", "--db", "x.zvd"} + GetParam().arguments);
    // Exit code 2 marks a usage error, while failed runs in this file end with 1 or 130.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(GetParam().message)) << r.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordUsage, ::testing::Values(
    UsageCase{"IntervalOutOfRange", {"--timed", "--interval", "100:00:00", "--duration", "00:00:10"},
              "Invalid Input: Legal values range from 00:00:00 to 99:59:59."},
    UsageCase{"TimedWithoutDuration", {"--timed", "--interval", "00:00:01"}, "--timed needs"},
    UsageCase{"MaxWithoutConditional", {"--single", "--max", "3"}, "--max belongs to --conditional"},
    UsageCase{"NoKind", {},
              "zevpc-cli record: missing --single, --conditional or --timed\nUsage: zevpc-cli record --db DB.zvd"}));

TEST(SetupCli, StoreThenDeleteListsTheSetupsThatFollow)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    // The name is trimmed to "Mine" and stored in slot 3, which shows in the listed line.
    const CliResult stored = RunCli({"device", "setup", "store", "  Mine  ", "--port", sim.Device()});
    ASSERT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    EXPECT_TRUE(stored.out.contains(" 3\tMine\t")) << stored.out.toStdString();
    EXPECT_TRUE(Received(sim).contains("SU_STORE 3,Mine"));

    // The deletions go out in the given order, followed by "DATE?". The remaining two setups are
    // printed as a JSON array.
    const CliResult deleted = RunCli({"device", "setup", "delete", "1", "3", "--port", sim.Device(), "--json"});
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err.toStdString();
    const QStringList lines = Received(sim);
    const qsizetype at = lines.indexOf("SU_CLR 1");
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.value(at + 1), "SU_CLR 3");
    EXPECT_EQ(lines.value(at + 2), "DATE?");
    const QJsonDocument list = QJsonDocument::fromJson(deleted.out.toUtf8());
    ASSERT_TRUE(list.isArray());
    EXPECT_EQ(list.array().size(), 2); // the factory settings and "Roof"
}

TEST(SetupCli, StoreWithTwentySetupsIsRefusedWithoutSending)
{
    // The virtual instrument starts with 20 setups stored.
    SimProcess sim({"--setup-count", "20"});
    ASSERT_TRUE(sim.Start());
    const CliResult r = RunCli({"device", "setup", "store", "More", "--port", sim.Device()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("20 setups")) << r.err.toStdString();
    for (const QString& line : Received(sim))
        EXPECT_FALSE(line.startsWith("SU_STORE")) << line.toStdString();
}

TEST(ClockAndSelectCli, SendTheirCommandsInTheInstrumentsForm)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    // The ISO date on the command line becomes "DATE 04.03.27".
    const CliResult clock = RunCli({"device", "clock", "--date", "2027-03-04", "--time", "10:11:12", "--port", sim.Device()});
    ASSERT_EQ(clock.exitCode, 0) << clock.err.toStdString();
    EXPECT_EQ(clock.out.trimmed(), "2027-03-04 10:11:12");
    EXPECT_TRUE(Received(sim).contains("DATE 04.03.27"));
    EXPECT_TRUE(Received(sim).contains("TIME 10:11:12"));

    const CliResult select = RunCli({"device", "select", "cable", "2", "--port", sim.Device()});
    ASSERT_EQ(select.exitCode, 0) << select.err.toStdString();
    const QStringList lines = Received(sim);
    // The commands of every run on this instrument accumulate, so the last occurrence belongs to
    // this select.
    const qsizetype at = lines.lastIndexOf("CT_CBL_SEL 2");
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.value(at + 1), "DATE?"); // the refresh follows

    // There is no --port, and hour 24 is refused as a usage error before any connection.
    const CliResult bad = RunCli({"device", "clock", "--date", "2027-03-04", "--time", "24:00:00"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains("Invalid Input: Legal values range from 00:00:00 to 23:59:59."));
}

} // namespace
