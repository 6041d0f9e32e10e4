// zevpc-cli db ... on a database built with the store.
#include "CliRun.h"
#include "DatasetFixtures.h"

#include "data/Database.h"
#include "data/DatasetData.h"
#include "data/DatasetText.h"
#include "data/DisplaySettings.h"
#include "data/IndexSidecar.h"
#include "data/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;
namespace fx = zev::fixture;

namespace {

using Result = test::CliResult;

// Adds one dataset of three values with store mode C_ALL and a fixed date and time to an open
// database; a failed assertion here only leaves the helper, so the calling test goes on.
void AddDataset(Database& db, int type, const QStringList& data, const char* serial)
{
    auto content = ParseDatasetBody(fx::Body(type, 3, data), 3);
    ASSERT_NE(content, nullptr);
    auto header = std::make_unique<CDatasetHeader>();
    ASSERT_TRUE(ParseHeaderLine(*header, QStringLiteral("%1,C_ALL,12.03.07,10:20:30").arg(QLatin1String(fx::Keyword(type))),
                                false));
    db.AddDataset(QLatin1String(serial), std::move(header), *content);
}

} // namespace

TEST(DatabaseCliTest, CreatesListsShowsZipsAndDeletes)
{
    QTemporaryDir dir;
    const QString index = dir.filePath(QStringLiteral("survey.zvd"));
    ASSERT_EQ(test::RunCli({QStringLiteral("db"), QStringLiteral("create"), index}).exitCode, 0);
    {
        Database db;
        // The database was created by the command line tool, and is then filled through the
        // library so that the CLI reads what the store wrote.
        db.OpenDatabase(index);
        AddDataset(db, fx::Spec, QStringLiteral("2,AV,OK,50,3,1.5,2,3").split(QLatin1Char(',')), "A-1");
        AddDataset(db, fx::Val, QStringLiteral("4,OK,OK,7.5,LOW,0").split(QLatin1Char(',')), "B-2");
        // Without SaveIndex the index on disk would not list the datasets the CLI is asked about.
        db.SaveIndex();
    }

    const Result list = test::RunCli({QStringLiteral("db"), QStringLiteral("list"), index, QStringLiteral("--json")});
    ASSERT_EQ(list.exitCode, 0) << qPrintable(list.err);
    const QJsonArray devices = QJsonDocument::fromJson(list.out.toUtf8()).object().value(QStringLiteral("devices")).toArray();
    ASSERT_EQ(devices.size(), 2);
    // The second device's only dataset is row 2, so rows count across all devices rather than per
    // device.
    const QJsonObject second = devices[1].toObject().value(QStringLiteral("datasets")).toArray()[0].toObject();
    EXPECT_EQ(second.value(QStringLiteral("row")).toInt(), 2);
    EXPECT_EQ(second.value(QStringLiteral("type")).toString(), QStringLiteral("VAL"));
    EXPECT_EQ(second.value(QStringLiteral("storeMode")).toString(), QStringLiteral("C_ALL"));

    const Result show = test::RunCli({QStringLiteral("db"), QStringLiteral("show"), index, QStringLiteral("1"), QStringLiteral("--json")});
    ASSERT_EQ(show.exitCode, 0) << qPrintable(show.err);
    const QJsonObject shown = QJsonDocument::fromJson(show.out.toUtf8()).object();
    const QJsonArray values = shown.value(QStringLiteral("data")).toObject().value(QStringLiteral("values")).toArray();
    ASSERT_EQ(values.size(), 3);
    // The body "2,AV,OK,50,3,1.5,2,3" ends in the three values 1.5, 2 and 3, and the first of them
    // is expected here.
    EXPECT_DOUBLE_EQ(values[0].toDouble(), 1.5);
    bool sawRange = false;
    for (const QJsonValue& p : shown.value(QStringLiteral("parameters")).toArray())
        sawRange |= p.toObject().value(QStringLiteral("label")).toString() == QStringLiteral("Meas. Range [dBm]");
    EXPECT_TRUE(sawRange);
    const Result text = test::RunCli({QStringLiteral("db"), QStringLiteral("show"), index, QStringLiteral("2")});
    EXPECT_TRUE(text.out.contains(QStringLiteral("Dataset Type: VAL"))) << qPrintable(text.out);
    // Exit code 2 stands for a row, or a sub-dataset, that doesn't exist, as distinct from 1 for a
    // file that cannot be opened.
    EXPECT_EQ(test::RunCli({QStringLiteral("db"), QStringLiteral("show"), index, QStringLiteral("3")}).exitCode, 2);
    EXPECT_EQ(test::RunCli({QStringLiteral("db"), QStringLiteral("show"), index, QStringLiteral("1"), QStringLiteral("--sub"),
                   QStringLiteral("2")})
                  .exitCode,
              2);

    const QString zip = dir.filePath(QStringLiteral("out.zip"));
    ASSERT_EQ(test::RunCli({QStringLiteral("db"), QStringLiteral("zip"), index, zip}).exitCode, 0);
    // The archive made from the two datasets holds three entries.
    EXPECT_EQ(ZipReader(zip).EntryNames().size(), 3);

    ASSERT_EQ(test::RunCli({QStringLiteral("db"), QStringLiteral("delete"), index, QStringLiteral("1")}).exitCode, 0);
    // The index is rebuilt from the files left after the delete, and the dataset left after the
    // rebuild must be the VAL one.
    ASSERT_EQ(test::RunCli({QStringLiteral("db"), QStringLiteral("rebuild"), index}).exitCode, 0);
    Database after;
    after.OpenDatabase(index);
    ASSERT_EQ(after.AllDatasets().size(), 1u);
    EXPECT_EQ(after.AllDatasets()[0]->header->TypeKeyword(), QStringLiteral("VAL"));

    const Result missing = test::RunCli({QStringLiteral("db"), QStringLiteral("list"), dir.filePath(QStringLiteral("none.zvd"))});
    // A missing index gives exit code 1 and a message on the error output.
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Unable to open index file"))) << qPrintable(missing.err);
}

TEST(DatabaseCliTest, AFailedRebuildLeavesTheOldIndexAsItWas)
{
    QTemporaryDir dir;
    const QString index = dir.filePath(QStringLiteral("survey.zvd"));
    QByteArray readable;
    {
        Database db;
        db.CreateDatabase(index);
        AddDataset(db, fx::Spec, QStringLiteral("2,AV,OK,50,3,1.5,2,3").split(QLatin1Char(',')), "A-1");
        db.SaveIndex();
        QFile file(index);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        readable = file.readAll();
        // A file the rebuild cannot read: its copy number is no number.
        QFile bad(QDir(db.DataDirectory()).filePath(QStringLiteral("survey_A-1_SPEC_C_ALL_120307102030_x.dat")));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    }
    // The old index, readable or damaged, is what the user keeps.
    for (const QByteArray& old : {readable, QByteArray("not an index")}) {
        QFile file(index);
        // The same QFile object is written, closed and then opened again for reading the result.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(old);
        file.close();
        const Result result = test::RunCli({QStringLiteral("db"), QStringLiteral("rebuild"), index});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(QStringLiteral("Unable to rebuild the index file."))) << qPrintable(result.err);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The failed rebuild must leave the old bytes exactly as they were.
        EXPECT_EQ(file.readAll(), old);
        // Only the index file may remain in the folder, so the rebuild left no temporary file
        // beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("survey.zvd")});
    }
}

TEST(DatabaseCliTest, ADamagedSidecarIsReportedAndTheDatabaseIsListedAllTheSame)
{
    QTemporaryDir dir;
    const QString index = dir.filePath(QStringLiteral("survey.zvd"));
    {
        Database db;
        db.CreateDatabase(index);
        AddDataset(db, fx::Spec, QStringLiteral("2,AV,OK,50,3,1.5,2,3").split(QLatin1Char(',')), "A-1");
        // Setting an extended value makes SaveIndex also write the sidecar file that is damaged
        // next.
        db.AllDatasets()[0]->header->Settings().SetExtended(setting::XMinimum, 1e6);
        db.SaveIndex();
    }
    QFile sidecar(SidecarPathOf(index));
    ASSERT_TRUE(sidecar.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The sidecar is cut short to JSON that cannot be parsed.
    sidecar.write("{\"format\": ");
    sidecar.close();

    const Result list = test::RunCli({QStringLiteral("db"), QStringLiteral("list"), index, QStringLiteral("--json")});
    // A damaged sidecar is not fatal: the list still succeeds and only reports it on the error
    // output.
    ASSERT_EQ(list.exitCode, 0) << qPrintable(list.err);
    EXPECT_TRUE(list.err.contains(QStringLiteral("Unable to read the extensions file"))) << qPrintable(list.err);
    const QJsonArray devices = QJsonDocument::fromJson(list.out.toUtf8()).object().value(QStringLiteral("devices")).toArray();
    EXPECT_EQ(devices.size(), 1);
}
