// Command-line writers of a database while another program holds its lock:
// each is refused with the holder's host and process, and the database stays
// as it was. Readers go on.
#include "CliRun.h"
#include "DatabaseDocFixture.h"
#include "DatasetFixtures.h"

#include "data/Database.h"
#include "data/DatabaseLock.h"
#include "data/DatasetFileName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;
namespace fx = zev::fixture;

namespace {

struct Paths {
    QString target; // the held database
    QString other;  // a source with datasets
};

// Every file of a database with its bytes, to see that nothing changed.
QMap<QString, QByteArray> Snapshot(const QString& index)
{
    QMap<QString, QByteArray> files;
    const auto take = [&files](const QString& path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(path, file.readAll());
    };
    take(index);
    const QDir data(DataDirectoryOf(index));
    for (const QString& name : data.entryList(QDir::Files | QDir::Hidden))
        take(data.filePath(name));
    return files;
}

struct WriterCase {
    const char* name;
    QStringList (*arguments)(const Paths&);
};

const WriterCase kWriters[] = {
    {"Import", [](const Paths& p) { return QStringList{"db", "import", p.target, p.other}; }},
    {"Delete", [](const Paths& p) { return QStringList{"db", "delete", p.target, "1"}; }},
    {"Rebuild", [](const Paths& p) { return QStringList{"db", "rebuild", p.target}; }},
    {"Record", [](const Paths& p) { return QStringList{"record", "--db", p.target, "--single", "--port", "/nonexistent"}; }},
    {"Readout", [](const Paths& p) { return QStringList{"device", "readout", "--db", p.target, "--all", "--port", "/nonexistent"}; }},
};

class HeldDatabaseTest : public ::testing::TestWithParam<WriterCase> {};

TEST_P(HeldDatabaseTest, ASecondWriterIsRefusedWithTheHolderAndWritesNothing)
{
    QTemporaryDir dir;
    const Paths paths{dir.filePath(QStringLiteral("survey.zvd")), dir.filePath(QStringLiteral("other.zvd"))};
    {
        Database target;
        target.CreateDatabase(paths.target);
        test::AddDataset(target, QStringLiteral("A-1"), fx::Spec);
        target.SaveIndex();
        Database other;
        other.CreateDatabase(paths.other);
        test::AddDataset(other, QStringLiteral("B-2"), fx::Spec);
        test::AddDataset(other, QStringLiteral("C-3"), fx::Val);
        other.SaveIndex();
    }
    const auto before = Snapshot(paths.target);
    DatabaseLock holder; // this test process stands for the window or a running recording
    ASSERT_TRUE(holder.Lock(paths.target));

    const test::CliResult refused = test::RunCli(GetParam().arguments(paths));

    EXPECT_EQ(refused.exitCode, 1) << qPrintable(refused.out + refused.err);
    EXPECT_TRUE(refused.err.contains(QSysInfo::machineHostName())) << qPrintable(refused.err);
    EXPECT_TRUE(refused.err.contains(QString::number(QCoreApplication::applicationPid()))) << qPrintable(refused.err);
    EXPECT_FALSE(refused.out.contains(QStringLiteral("imported"))) << qPrintable(refused.out);
    EXPECT_EQ(Snapshot(paths.target), before) << "the held database was changed";

    // Readers need no lock.
    const test::CliResult list = test::RunCli({"db", "list", paths.target});
    EXPECT_EQ(list.exitCode, 0) << qPrintable(list.err);
}

INSTANTIATE_TEST_SUITE_P(Writers, HeldDatabaseTest, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

// A lock whose holder is gone (a program that crashed) does not block.
TEST(HeldDatabaseTest, ALockLeftByAnEndedProcessIsTakenOver)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("survey.zvd"));
    Database db;
    db.CreateDatabase(target);
    // A lock file as a process that no longer runs left it.
    QFile stale(DatabaseLock::LockFilePath(target));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(std::numeric_limits<int>::max() - 7) + "\nzevpc-cli\n"
                + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();

    const test::CliResult rebuilt = test::RunCli({"db", "rebuild", target});

    EXPECT_EQ(rebuilt.exitCode, 0) << qPrintable(rebuilt.err);
    EXPECT_FALSE(QFileInfo::exists(DatabaseLock::LockFilePath(target))) << "the lock is released at the end";
}

} // namespace
