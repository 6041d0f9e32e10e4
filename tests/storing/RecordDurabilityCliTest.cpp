// Nothing stored is lost: zevpc-cli record against the virtual instrument,
// killed at random moments, and on a disk that fills up at a random record.
// The seed of each test is printed; ZEV_TEST_SEED repeats a run.
#include "CliRun.h"
#include "FileSizeLimit.h"
#include "SimProcess.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetFile.h"
#include "data/DatasetFileName.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <map>
#include <random>

using namespace zev;
using namespace zev::test;

namespace {

unsigned Seed(const char* test)
{
    bool ok = false;
    const unsigned given = qEnvironmentVariable("ZEV_TEST_SEED").toUInt(&ok);
    const unsigned seed = ok ? given : std::random_device{}();
    std::cout << test << ": seed " << seed << " (ZEV_TEST_SEED=" << seed << " repeats it)" << std::endl;
    return seed;
}

const QStringList kRecordForAnHour{"--timed", "--as-often-as-possible", "--duration", "01:00:00", "--json"};

// What a run printed: one JSON line per record whose store completed.
struct Progress {
    int records = 0;
    QString file;   // the run's dataset file
    int subs = 0;   // its sub-datasets at the last line
};

Progress ProgressOf(const QString& out)
{
    Progress progress;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonObject record = QJsonDocument::fromJson(line.toUtf8()).object();
        if (record.isEmpty())
            continue; // a line cut off by the kill
        ++progress.records;
        progress.file = record.value("file").toString();
        progress.subs = record.value("subDataset").toInt();
    }
    return progress;
}

// Every sub-dataset the index lists reads; the dataset of `file`, if given.
DatasetNode* CheckEverySubDatasetReads(Database& database, const QString& file)
{
    DatasetNode* found = nullptr;
    for (DatasetNode* node : database.AllDatasets()) {
        auto reader = database.ReadSubDatasets(*node);
        for (int i = 0; i < node->header->SubCount(); ++i)
            EXPECT_NO_THROW(reader->Read(i)) << QFileInfo(node->filePath).fileName().toStdString() << " sub " << i;
        if (QFileInfo(node->filePath).fileName() == file)
            found = node;
    }
    return found;
}

TEST(RecordDurability, KilledAtRandomMomentsKeepsEveryCompletedRecord)
{
    std::mt19937 random(Seed("KilledAtRandomMomentsKeepsEveryCompletedRecord"));
    SimProcess sim({"--sweep-ms", "1"});
    ASSERT_TRUE(sim.Start());
    QTemporaryDir dir;
    const QString db = dir.filePath("run.zvd");
    Cli cli;
    int roundsWithRecords = 0;
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        std::unique_ptr<QProcess> run = cli.Start(QStringList{"record", "--db", db, "--port", sim.Device()} + kRecordForAnHour);
        ASSERT_TRUE(run->waitForStarted(10000));
        // Mostly a moment while records are being stored; every fourth a
        // moment counted from the start, which may fall before the first.
        const bool fromStart = round % 4 == 3;
        const int delayMs = fromStart ? int(random() % 1500) : int(random() % 600);
        QString out;
        QElapsedTimer since;
        since.start();
        if (!fromStart) {
            while (!out.contains(QLatin1Char('\n')) && since.elapsed() < 30000 && run->state() == QProcess::Running) {
                run->waitForReadyRead(50);
                out += QString::fromUtf8(run->readAllStandardOutput());
            }
            since.restart();
        }
        while (since.elapsed() < delayMs && run->state() == QProcess::Running) {
            run->waitForReadyRead(int(std::max<qint64>(1, delayMs - since.elapsed())));
            out += QString::fromUtf8(run->readAllStandardOutput());
        }
        // A run that ended by itself (it could not connect) still leaves the
        // database to check; enough rounds must have recorded (below).
        if (run->state() == QProcess::Running)
            ::kill(pid_t(run->processId()), SIGKILL);
        ASSERT_TRUE(run->waitForFinished(10000));
        out += QString::fromUtf8(run->readAllStandardOutput());
        const Progress progress = ProgressOf(out);

        Database stored;
        ASSERT_NO_THROW(stored.OpenDatabase(db));
        DatasetNode* node = CheckEverySubDatasetReads(stored, progress.file);
        if (progress.records == 0)
            continue;
        ++roundsWithRecords;
        ASSERT_NE(node, nullptr) << progress.file.toStdString() << " is not listed";
        EXPECT_GE(node->header->SubCount(), progress.subs) << "after " << progress.records << " records printed";
    }
    EXPECT_GE(roundsWithRecords, kRounds / 2);

    // The files hold at least what the index lists, whole: a rebuild from
    // them alone finds every listed record again.
    Database listed;
    listed.OpenDatabase(db);
    std::map<QString, int> subsOf;
    for (DatasetNode* node : listed.AllDatasets())
        subsOf[QFileInfo(node->filePath).fileName()] = node->header->SubCount();
    Database rebuilt;
    ASSERT_NO_THROW(rebuilt.RebuildIndexAt(db));
    for (DatasetNode* node : rebuilt.AllDatasets()) {
        const QString name = QFileInfo(node->filePath).fileName();
        if (subsOf.count(name) > 0) {
            EXPECT_GE(node->header->SubCount(), subsOf[name]) << name.toStdString();
        }
        subsOf.erase(name);
    }
    QStringList notFoundAgain;
    for (const auto& [name, subs] : subsOf)
        notFoundAgain << name;
    EXPECT_EQ(notFoundAgain, QStringList());
}

TEST(RecordDurability, ADiskThatFillsUpStopsTheRunAndKeepsEveryEarlierRecord)
{
    std::mt19937 random(Seed("ADiskThatFillsUpStopsTheRunAndKeepsEveryEarlierRecord"));
    SimProcess sim({"--sweep-ms", "1"});
    ASSERT_TRUE(sim.Start());
    QTemporaryDir dir;
    // The size of one record, from a single record of its own.
    const QString single = dir.filePath("single.zvd");
    const CliResult one = RunCli({"record", "--db", single, "--port", sim.Device(), "--single"});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    const QStringList files = QDir(DataDirectoryOf(single)).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    const qint64 recordSize = QFileInfo(QDir(DataDirectoryOf(single)).filePath(files[0])).size();
    ASSERT_GT(recordSize, 100);

    const int fitting = 2 + int(random() % 30);
    const rlim_t limit = rlim_t(fitting * recordSize + 1 + qint64(random() % quint64(recordSize - 1)));
    std::cout << "the disk is full after " << fitting << " records (" << limit << " bytes)" << std::endl;
    const QString db = dir.filePath("run.zvd");
    Database created; // made before the disk is full
    created.CreateDatabase(db);
    Cli cli;
    cli.childSetup = [limit] { FileSizeLimit::ApplyInChild(limit); };
    const CliResult r = cli.Run(QStringList{"record", "--db", db, "--port", sim.Device()} + kRecordForAnHour);
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Unable to write"))) << r.err.toStdString();
    const Progress progress = ProgressOf(r.out);
    EXPECT_EQ(progress.records, fitting);

    Database stored;
    stored.OpenDatabase(db);
    ASSERT_EQ(stored.Tree().DatasetCount(), 1);
    DatasetNode* node = CheckEverySubDatasetReads(stored, progress.file);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->header->SubCount(), progress.records);
    // Whole records only: no half record stays in the file.
    EXPECT_EQ(QFileInfo(node->filePath).size(), qint64(node->header->SubCount()) * recordSize);
}

} // namespace
