// The line drops after a command picked at random during a read-out and
// during a timed recording: the program says the link is lost, ends with a
// failure instead of waiting, and keeps what it had already stored.
#include "CliRun.h"
#include "SimProcess.h"

#include "data/Database.h"
#include "data/DatasetData.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>

using namespace zev;
using namespace zev::test;

namespace {

constexpr int kDrops = 5;
constexpr int kRunTimeoutMs = 120000;
const char* const kLostLink = "Unable to maintain connection.";

// A fresh seed each run, printed, so a failure can be repeated with
// ZEV_LINE_DROP_SEED.
unsigned Seed()
{
    bool given = false;
    const unsigned seed = qEnvironmentVariable("ZEV_LINE_DROP_SEED").toUInt(&given);
    return given ? seed : std::random_device{}();
}

// `count` drop points in [first, last], one from each of `count` equal
// stretches, so they cover the whole run.
std::vector<int> DropPoints(std::mt19937& random, int first, int last, int count)
{
    std::vector<int> points;
    const double stretch = double(last - first + 1) / count;
    for (int i = 0; i < count; ++i) {
        const int low = first + int(i * stretch);
        const int high = std::max(low, first + int((i + 1) * stretch) - 1);
        points.push_back(std::uniform_int_distribution<int>(low, std::min(high, last))(random));
    }
    return points;
}

qsizetype FirstStartingWith(const QStringList& lines, const QString& prefix)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(prefix))
            return i;
    }
    return -1;
}

qsizetype LastStartingWith(const QStringList& lines, const QString& prefix)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].startsWith(prefix))
            return i;
    }
    return -1;
}

// Sub-datasets per dataset in the database, sorted; each one is read back.
std::vector<int> StoredSubCounts(const QString& path)
{
    std::vector<int> counts;
    if (!QFile::exists(path))
        return counts;
    Database stored;
    stored.OpenDatabase(path);
    for (DatasetNode* node : stored.AllDatasets()) {
        const int subs = node->header->SubCount();
        for (int s = 0; s < subs; ++s)
            EXPECT_NE(stored.ReadSubDataset(*node, s), nullptr) << path.toStdString() << " sub-dataset " << s;
        counts.push_back(subs);
    }
    std::sort(counts.begin(), counts.end());
    return counts;
}

// Sub-datasets per dataset the instrument answered ("DL_DATA? i,s"), sorted.
std::vector<int> AnsweredSubCounts(const QStringList& received)
{
    std::map<QString, int> perDataset;
    for (const QString& line : received) {
        if (line.startsWith("DL_DATA? "))
            ++perDataset[line.mid(9).section(',', 0, 0)];
    }
    std::vector<int> counts;
    for (const auto& entry : perDataset)
        counts.push_back(entry.second);
    std::sort(counts.begin(), counts.end());
    return counts;
}

std::string Describe(const std::vector<int>& counts)
{
    std::string text;
    for (int c : counts)
        text += std::to_string(c) + ' ';
    return text;
}

} // namespace

TEST(LineDropCli, ReadOutKeepsWhatWasReadWhenTheLineDrops)
{
    // A whole read-out first, for the commands it takes.
    QStringList full;
    {
        SimProcess sim;
        ASSERT_TRUE(sim.Start());
        QTemporaryDir dir;
        const CliResult r = RunCli({"device", "readout", "--db", dir.filePath("all.zvd"), "--port", sim.Device(), "--all"});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        full = sim.ReceivedCommands();
    }
    // The instrument answers `drop` commands, then the line drops: from
    // before the list query's answer to before the last dataset's, the
    // read-out's own commands (a drop during the set-up is the connection's).
    const int first = int(FirstStartingWith(full, "DL_NUMBER?"));
    const int last = int(LastStartingWith(full, "DL_DATA?"));
    ASSERT_GT(first, 0);
    ASSERT_GT(last, first);

    const unsigned seed = Seed();
    std::cout << "line drop seed " << seed << " (ZEV_LINE_DROP_SEED)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    for (int drop : DropPoints(random, first, last, kDrops)) {
        SCOPED_TRACE("line dropped after command " + std::to_string(drop) + ", seed " + std::to_string(seed));
        SimProcess sim({"--close-after", QString::number(drop)});
        ASSERT_TRUE(sim.Start());
        QTemporaryDir dir;
        const QString db = dir.filePath("dropped.zvd");
        const CliResult r = RunCli({"device", "readout", "--db", db, "--port", sim.Device(), "--all"}, kRunTimeoutMs);
        EXPECT_GT(r.exitCode, 0) << "exit " << r.exitCode << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(kLostLink)) << r.err.toStdString();
        const std::vector<int> answered = AnsweredSubCounts(sim.ReceivedCommands());
        EXPECT_EQ(Describe(StoredSubCounts(db)), Describe(answered)) << "sub-datasets per dataset, stored vs. answered";
    }
}

TEST(LineDropCli, TimedRecordingKeepsItsRecordsWhenTheLineDrops)
{
    const QStringList simArguments = {"--mode", "TIME", "--sweep-ms", "20"};
    QStringList full;
    {
        SimProcess sim(simArguments);
        ASSERT_TRUE(sim.Start());
        QTemporaryDir dir;
        const CliResult r = RunCli({"record", "--db", dir.filePath("all.zvd"), "--port", sim.Device(), "--timed",
                                    "--as-often-as-possible", "--duration", "00:00:04"});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        full = sim.ReceivedCommands();
    }
    // The commands of four seconds of recording, from before its first
    // value; the recordings that drop run far longer, so the drop ends them.
    const int first = int(FirstStartingWith(full, "VAL?"));
    const int last = int(LastStartingWith(full, "VAL?"));
    ASSERT_GT(first, 0);
    ASSERT_GT(last, first);
    const QStringList recording = {"--timed", "--as-often-as-possible", "--duration", "00:10:00"};

    const unsigned seed = Seed();
    std::cout << "line drop seed " << seed << " (ZEV_LINE_DROP_SEED)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    for (int drop : DropPoints(random, first, last, kDrops)) {
        SCOPED_TRACE("line dropped after command " + std::to_string(drop) + ", seed " + std::to_string(seed));
        SimProcess sim(simArguments + QStringList{"--close-after", QString::number(drop)});
        ASSERT_TRUE(sim.Start());
        QTemporaryDir dir;
        const QString db = dir.filePath("dropped.zvd");
        const CliResult r = RunCli(QStringList{"record", "--db", db, "--port", sim.Device()} + recording, kRunTimeoutMs);
        EXPECT_GT(r.exitCode, 0) << "exit " << r.exitCode << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(kLostLink)) << r.err.toStdString();
        // One printed line per record stored; all of them are in the database.
        const int printed = int(r.Lines().filter(QRegularExpression("\\brecord \\d+ ")).size());
        const std::vector<int> stored = StoredSubCounts(db);
        EXPECT_EQ(Describe(stored), printed > 0 ? std::to_string(printed) + ' ' : std::string())
            << "records stored vs. printed";
    }
}
