// The instrument's stored datasets from the remote-mode window: read into a
// new database, one deleted on the instrument, one given a new comment there
// and read again, all through the window's own commands and dialogs.
#include "JourneyProgram.h"
#include "SimProcess.h"
#include "ScopedExtraPorts.h"
#include "StoredDatasetSteps.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/database/DatabaseDocument.h"
#include "core/WorkingMode.h"
#include "data/Database.h"
#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "database/DatasetGridModel.h"
#include "ui/database/DatabaseBar.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete the selected datasets?    ");

// Type keyword and comment of every dataset in grid order.
QStringList GridRows(const DatasetGridModel& grid)
{
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        rows << grid.index(row, DatasetGridModel::Type).data().toString() + QLatin1Char(' ')
                    + grid.index(row, DatasetGridModel::Comment).data().toString();
    }
    return rows;
}

// The same of the database file, read afresh, with each dataset's
// sub-dataset count and the comment its file holds.
QStringList FileRows(const QString& path)
{
    Database database;
    database.OpenDatabase(path);
    QStringList rows;
    for (DatasetNode* node : database.AllDatasets()) {
        EXPECT_TRUE(QFileInfo::exists(node->filePath)) << node->filePath.toStdString();
        const auto content = database.ReadSubDataset(*node, 0);
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(node->header->TypeKeyword(), node->header->Comment())
                    .arg(node->header->SubCount())
                    .arg(content->Comment());
    }
    return rows;
}

} // namespace

TEST(ReadoutJourney, ReadOutDeleteOnTheInstrumentChangeACommentAndReadAgain)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    ScopedExtraPorts ports(sim.Device());
    JourneyProgram program;
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    const QString path = program.FilePath(QStringLiteral("site.zvd"));
    program.fileNames.push_back(path);
    ASSERT_TRUE(program.Click(cmd_id::DatabaseNew));
    ASSERT_EQ(DatabaseOf(program).PathName(), path) << program.dialogsShown.join('|').toStdString();
    CDatabaseBarDlg* bar = DatabaseBarOf(program);
    ASSERT_NE(bar, nullptr);

    // Every stored dataset, every sub-dataset.
    AnswerDatasetList(program, QStringLiteral("Import From Device"));
    ASSERT_TRUE(RunDeviceJob(program, cmd_id::ImportFromDevice))
        << "boxes: " << program.prompt.asked.join(" | ").toStdString();
    EXPECT_TRUE(StatusSays(program, QStringLiteral("5 datasets read")))
        << program.Frame().Status().MessageText().toStdString();
    EXPECT_EQ(sim.Count(QStringLiteral("DL_NUMBER?")), 1);
    const int subs[] = {3, 3, 1, 3, 3};
    for (int index = 1; index <= 5; ++index) {
        EXPECT_EQ(sim.Count(QStringLiteral("DL_INFO? %1").arg(index)), 1) << index;
        for (int sub = 1; sub <= 3; ++sub)
            EXPECT_EQ(sim.Count(QStringLiteral("DL_DATA? %1,%2").arg(index).arg(sub)), sub <= subs[index - 1] ? 1 : 0)
                << index << "," << sub;
    }
    const QStringList read{"SPEC Site 1", "TAB Site 2", "LIST Site 3", "VAL Site 4", "UTAB Site 5"};
    EXPECT_EQ(GridRows(*bar->GridModel()), read);
    EXPECT_EQ(FileRows(path), (QStringList{"SPEC Site 1 3 Site 1", "TAB Site 2 3 Site 2", "LIST Site 3 1 Site 3",
                                           "VAL Site 4 3 Site 4", "UTAB Site 5 3 Site 5"}));
    EXPECT_TRUE(PeekBar(program, QStringLiteral("Database")));
    program.SaveShot(QStringLiteral("readout-grid"));

    // The spectrum deleted on the instrument; the database keeps its copy.
    AnswerDatasetList(program, QStringLiteral("Delete Datasets"), {0});
    ASSERT_TRUE(RunDeviceJob(program, cmd_id::DeleteDeviceDatasets))
        << "boxes: " << program.prompt.asked.join(" | ").toStdString();
    EXPECT_TRUE(program.prompt.questions.contains(kDeleteQuestion));
    EXPECT_EQ(sim.Count(QStringLiteral("DL_CLR 1")), 1);
    EXPECT_EQ(sim.Count(QStringLiteral("DL_CLR_ALL")), 0);
    EXPECT_TRUE(StatusSays(program, QStringLiteral("Datasets deleted on the instrument")))
        << program.Frame().Status().MessageText().toStdString();
    EXPECT_EQ(GridRows(*bar->GridModel()), read);

    // The safety table, now first on the instrument, gets a new comment.
    AnswerDatasetList(program, QStringLiteral("Change Dataset Comments"), {0}, QStringLiteral("roof north"));
    ASSERT_TRUE(RunDeviceJob(program, cmd_id::ChangeDeviceComments))
        << "boxes: " << program.prompt.asked.join(" | ").toStdString();
    EXPECT_EQ(sim.Count(QStringLiteral("DL_COMMENT 1,roof north")), 1);
    EXPECT_TRUE(StatusSays(program, QStringLiteral("Comments changed on the instrument")))
        << program.Frame().Status().MessageText().toStdString();

    // Read again, it comes over with its new comment, and the spectrum is gone.
    AnswerDatasetList(program, QStringLiteral("Import From Device"), {0});
    ASSERT_TRUE(RunDeviceJob(program, cmd_id::ImportFromDevice));
    EXPECT_TRUE(StatusSays(program, QStringLiteral("1 dataset read")))
        << program.Frame().Status().MessageText().toStdString();
    EXPECT_EQ(sim.Count(QStringLiteral("DL_DATA? 1,1")), 2);
    EXPECT_EQ(GridRows(*bar->GridModel()), read + QStringList{"TAB roof north"});
    EXPECT_EQ(FileRows(path).value(5), QStringLiteral("TAB roof north 3 roof north"));
    EXPECT_TRUE(PeekBar(program, QStringLiteral("Database")));
    program.SaveShot(QStringLiteral("readout-after-comment"));
}
