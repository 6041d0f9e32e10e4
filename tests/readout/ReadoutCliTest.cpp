// zevpc-cli device list/readout/delete/comment against the virtual instrument.
#include "CliRun.h"
#include "SimProcess.h"

#include "data/Database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {


TEST(ReadoutCliTest, ReadsOutIntoANewDatabaseAndListsAsJson)
{
    QTemporaryDir home;
    Cli cli;
    SimProcess sim({"--datasets", "SPEC,LIST,UTAB"});
    ASSERT_TRUE(sim.Start());
    const QString index = home.filePath(QStringLiteral("new.zvd"));
    // The run exits with code 0 and leaves two datasets in the new database, SPEC and UTAB, with
    // LIST not among them.
    const CliResult read = cli.Run({"device", "readout", "--db", index, "--port", sim.Device(), "--index", "1:2", "3"});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    Database db;
    db.OpenDatabase(index);
    const std::vector<DatasetNode*> nodes = db.AllDatasets();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->header->TypeKeyword(), QStringLiteral("SPEC"));
    EXPECT_EQ(nodes[0]->header->SubCount(), 1);
    EXPECT_EQ(nodes[1]->header->TypeKeyword(), QStringLiteral("UTAB"));
    EXPECT_EQ(nodes[1]->header->SubCount(), 3);

    const CliResult list = cli.Run({"device", "list", "--json", "--port", sim.Device()});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    // "device list --json" prints a JSON array with one object per stored dataset in the
    // instrument's order, holding type and comment fields.
    const QJsonArray rows = QJsonDocument::fromJson(list.out.toUtf8()).array();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].toObject()["type"].toString(), QStringLiteral("LIST"));
    EXPECT_EQ(rows[2].toObject()["comment"].toString(), QStringLiteral("Site 3"));
}

TEST(ReadoutCliTest, DeleteWithoutYesIsCancelledAndClearsNothing)
{
    QTemporaryDir home;
    Cli cli;
    SimProcess sim({"--datasets", "SPEC,TAB"});
    ASSERT_TRUE(sim.Start());
    const CliResult no = cli.Run({"device", "delete", "--index", "2", "--port", sim.Device()});
    // Without --yes the question goes to stderr, the run exits with 3, and no "DL_CLR 2" is sent.
    EXPECT_EQ(no.exitCode, 3);
    EXPECT_TRUE(no.err.contains(QStringLiteral("Are you sure you want to delete the selected datasets?")));
    EXPECT_EQ(sim.Count(QStringLiteral("DL_CLR 2")), 0);

    const CliResult yes = cli.Run({"device", "delete", "--index", "2", "--yes", "--port", sim.Device()});
    EXPECT_EQ(yes.exitCode, 0) << yes.err.toStdString();
    EXPECT_EQ(sim.Count(QStringLiteral("DL_CLR 2")), 1);

    // A comment containing ";" is refused with exit code 2.
    const CliResult comment = cli.Run({"device", "comment", "--index", "1", "--text", "a;b", "--port", sim.Device()});
    EXPECT_EQ(comment.exitCode, 2);
    // The refused comment never reached the instrument: two list reads of
    // the confirmed deletion and one of the refused one.
    EXPECT_EQ(sim.Count(QStringLiteral("DL_NUMBER?")), 3);
}

} // namespace
