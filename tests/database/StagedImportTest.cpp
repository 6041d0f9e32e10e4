// An import on its worker never touches the open database's tree: the
// window walks it and a recording adds to it meanwhile, and what arrived is
// taken over on the window thread, also when the worker throws.
#include "DatabaseDocFixture.h"
#include "DatasetFixtures.h"
#include "EventWait.h"

#include "data/DatasetFileName.h"
#include "data/exchange/TransferSteps.h"
#include "database/StagedImport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <gtest/gtest.h>

#include <new>

using namespace zev;
using namespace zev::test;
namespace fx = zev::fixture;

namespace {

const QString kInternalError = QStringLiteral("Unable to continue current task due to an internal error.");


// Datasets the open database already holds (same device, type, date and
// time) are counted and, as the user answers, skipped (Yes, the default) or
// added again (No); new datasets of the same import always arrive.
TEST(StagedImportTest, DatasetsAlreadyThereAreSkippedUnlessTheUserAddsThem)
{
    struct Answer {
        PromptAnswer answer;
        int arriving;
    };
    for (const Answer& step : {Answer{PromptAnswer::Yes, 1}, Answer{PromptAnswer::No, 3}}) {
        DocFixture f;
        const QString path = f.Path(QStringLiteral("survey.zvd"));
        f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1"), QStringLiteral("B-2")});
        ASSERT_TRUE(f.doc.OpenPath(path));
        f.prompt.Script({step.answer});
        const QDir data(f.doc.Data().DataDirectory());
        const qsizetype filesBefore = data.entryList(QDir::Files).size();
        bool ended = false;
        int count = -1;
        auto job = StartStagedImport(
            f.doc,
            [](Database& staging, const TransferControl&) -> ImportResult {
                AddDataset(staging, QStringLiteral("A-1"), fx::Spec);
                AddDataset(staging, QStringLiteral("B-2"), fx::Spec);
                AddDataset(staging, QStringLiteral("B-2"), fx::Spec, "12.03.07", "11:00:00"); // a new one
                return ImportResult{true, 3, QString()};
            },
            [&](bool success, int datasets, const QString&) {
                ended = true;
                EXPECT_TRUE(success);
                count = datasets;
            });
        ASSERT_NE(job, nullptr);
        ASSERT_TRUE(RunEventsUntil([&] { return ended; }));
        ASSERT_EQ(f.prompt.asked.size(), 1);
        EXPECT_TRUE(f.prompt.asked[0].startsWith(
            QStringLiteral("2 of the 3 datasets to import are already in the database")))
            << qPrintable(f.prompt.asked[0]);
        EXPECT_EQ(count, step.arriving);
        EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 2 + step.arriving);
        // Skipped datasets leave no file behind.
        EXPECT_EQ(data.entryList(QDir::Files).size(), filesBefore + step.arriving);
    }
}

// An import whose worker throws half way still hands over what arrived.
TEST(StagedImportTest, AnImportThatThrowsKeepsWhatArrivedAndSaysWhy)
{
    DocFixture f;
    const QString path = f.Path(QStringLiteral("survey.zvd"));
    f.MakeDatabaseOnDisk(path, {});
    ASSERT_TRUE(f.doc.OpenPath(path));
    bool ended = false;
    int count = -1;
    QString text;
    auto job = StartStagedImport(
        f.doc,
        [](Database& staging, const TransferControl&) -> ImportResult {
            AddDataset(staging, QStringLiteral("A-1"), fx::Spec);
            throw std::bad_alloc();
        },
        [&](bool success, int datasets, const QString& error) {
            ended = true;
            EXPECT_FALSE(success);
            count = datasets;
            text = error;
        });
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(f.doc.JobRunning());

    ASSERT_TRUE(RunEventsUntil([&] { return ended; }));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(text.startsWith(kInternalError)) << qPrintable(text);
    EXPECT_FALSE(f.doc.JobRunning());
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 1);
    Database reopened;
    reopened.OpenDatabase(path);
    EXPECT_EQ(reopened.Tree().DatasetCount(), 1);
}

// The window's command-state updates and a recording go on while an import
// runs on its worker; the open tree is touched by the window thread alone.
TEST(StagedImportTest, AnImportRunsBesideTheWindowAndARecording)
{
    DocFixture f;
    const QString source = f.Path(QStringLiteral("source.zvd"));
    {
        Database db;
        db.CreateDatabase(source);
        for (int i = 0; i < 60; ++i)
            AddDataset(db, QStringLiteral("S-%1").arg(i % 3), fx::Spec);
        db.SaveIndex();
    }
    const QString path = f.Path(QStringLiteral("survey.zvd"));
    f.MakeDatabaseOnDisk(path, {QStringLiteral("A-1")});
    ASSERT_TRUE(f.doc.OpenPath(path));
    Database sourceDb;
    sourceDb.OpenDatabase(source);
    sourceDb.SelectAll(true);

    bool ended = false;
    bool succeeded = false;
    int imported = 0;
    auto job = StartStagedImport(
        f.doc,
        [&sourceDb](Database& staging, const TransferControl& control) {
            return CopySelectedDatasets(sourceDb, staging, control);
        },
        [&](bool success, int datasets, const QString&) {
            ended = true;
            succeeded = success;
            imported = datasets;
        });
    ASSERT_NE(job, nullptr);

    int recorded = 0;
    DatasetNode* run = nullptr;
    QDeadlineTimer deadline(60000);
    while (!ended && !deadline.hasExpired()) {
        // The 300 ms command-state update and the bar walk the tree ...
        const DatabaseCommandState state = f.doc.CommandState(true);
        EXPECT_TRUE(state.hasDatasets);
        for (DatasetNode* node : f.doc.Data().AllDatasets())
            EXPECT_FALSE(node->filePath.isEmpty());
        f.doc.Data().ContentSize();
        // ... and a recording starts and stores its records.
        if (run == nullptr || recorded % 4 == 0) {
            // The same device as imported datasets: both add to one list.
            run = &AddDataset(f.doc.Data(), QStringLiteral("S-0"), fx::Spec, "01.02.08", "11:00:00");
        } else {
            AppendSub(f.doc.Data(), *run, recorded);
        }
        ++recorded;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }

    ASSERT_TRUE(ended);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(imported, 60);
    const int recordings = (recorded + 3) / 4;
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 1 + 60 + recordings);
    for (DatasetNode* node : f.doc.Data().AllDatasets())
        EXPECT_NO_THROW(f.doc.Data().ReadSubDataset(*node, 0)) << qPrintable(node->filePath);
    // Every dataset has a file of its own, and nothing staged is left over.
    const QDir data(DataDirectoryOf(path));
    EXPECT_EQ(int(data.entryList({QStringLiteral("*.dat")}, QDir::Files).size()), 1 + 60 + recordings);
    EXPECT_TRUE(data.entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
    Database reopened;
    reopened.OpenDatabase(path);
    EXPECT_EQ(reopened.Tree().DatasetCount(), 1 + 60 + recordings);
}

} // namespace
