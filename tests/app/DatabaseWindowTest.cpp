// The open database in the remote-mode window: the read-out from the virtual
// instrument through its dialog into the database bar, stored datasets on the
// spectrum page, the Database menu on them, and a database given at start.
#include "../data/DatasetFixtures.h"
#include "ShellFixture.h"
#include "SimProcess.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/ControlBars.h"
#include "app/database/DatabaseDocument.h"
#include "app/database/DeviceDatasetDialogs.h"
#include "app/database/DeviceDatasetJobs.h"
#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/Database.h"
#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "data/DatasetText.h"
#include "data/exchange/DatasetImport.h"
#include "data/SpecData.h"
#include "data/readout/DeviceDatasetList.h"
#include "database/DatabaseBarRows.h"
#include "database/DatabaseDoc.h"
#include "database/DatasetGridModel.h"
#include "database/StoredDatasetDisplay.h"
#include "link/Connection.h"
#include "link/InstrumentSession.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/ValueFormat.h"
#include "remote/ViewOptionRows.h"
#include "data/DisplaySettings.h"
#include "ui/database/DatabaseBar.h"
#include "ui/remote/DatasetViewOptionsBar.h"
#include "ui/remote/CDatabaseView.h"
#include "ui/remote/SpectrumChart.h"
#include "ui/remote/SpectrumPage.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

namespace fx = zev::fixture;

// The exact wording of the question a read-out asks while the open database lives only in memory,
// trailing spaces included. The first read-out test compares it with the first question the prompt
// stub recorded, so any change to the text must be made here as well.
const QString kTemporaryReadout = QStringLiteral(
    "Your current database remains in temporary memory only.\nThe new datasets will not be saved to disk "
    "automatically.\nDo you want to create a new database on your PC?    ");

// The real database document for the shell's templates while it lives.
struct RealDatabaseDocument {
    // Sets the shell's beforeStart hook, so this object must exist before shell.Start(). Only then
    // is the real database document registered before the application starts.
    explicit RealDatabaseDocument(ShellInstance& shell)
    {
        shell.beforeStart = [](CZEVPCApp& app) { RegisterDatabaseDocument(app); };
    }
    // Gives the ".zvd" backend an empty value again when the object goes out of scope, so the
    // registration lasts only as long as this object.
    ~RealDatabaseDocument() { RegisterDocumentBackend(QStringLiteral(".zvd"), {}); }
};

// Returns null if the frame has no database dock, or if the dock's widget is not a
// CDatabaseBarDlg. Callers assert on that null before they use the bar.
CDatabaseBarDlg* BarOf(CMainFrame& frame)
{
    QDockWidget* dock = frame.Bars().Bar(cmd_id::BarDatabase);
    return dock != nullptr ? qobject_cast<CDatabaseBarDlg*>(dock->widget()) : nullptr;
}

// Searches the tabs of the frame's view in order and returns the first SpectrumPage. It returns
// null if the view is not a CDatabaseView or no such tab is open, and the tests use that null to
// see whether the spectrum page is open or closed.
SpectrumPage* SpectrumPageOf(CMainFrame& frame)
{
    auto* view = qobject_cast<CDatabaseView*>(frame.View());
    for (int i = 0; view != nullptr && i < view->Tabs()->count(); ++i) {
        if (auto* page = dynamic_cast<SpectrumPage*>(view->Page(i)))
            return page;
    }
    return nullptr;
}

// Returns the first grid row whose Type column reads exactly `type`, or -1 if there is none. Tests
// guard the result with ASSERT_GE, or expect -1 after a deletion.
int RowOfType(const DatasetGridModel& model, const QString& type)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, DatasetGridModel::Type).data().toString() == type)
            return row;
    }
    return -1;
}

// A database on disk with a SPEC dataset of device A-1 and a VAL dataset of B-2.
QString MakeDatabase(const QString& path)
{
    // The database is created on disk at `path`. It is filled here and saved before the
    // application opens it.
    Database db;
    db.CreateDatabase(path);
    // Both datasets go through the same steps: body, header, then AddDataset. Only the type, the
    // sample values and the keyword in the header change.
    const std::pair<const char*, int> datasets[] = {{"A-1", fx::Spec}, {"B-2", fx::Val}};
    for (const auto& [serial, type] : datasets) {
        const QStringList data = (type == fx::Spec ? QStringLiteral("2,AV,OK,50,3,1,2,3")
                                                   : QStringLiteral("4,OK,OK,7.5,LOW,1,0,1,AV,OK,OK"))
                                     .split(QLatin1Char(','));
        const QString comment = QStringLiteral("c");
        // Both datasets share the same body layout and the comment "c". The type alone decides
        // which of the two value lists is parsed.
        auto content = ParseDatasetBody(fx::Body(type, 3, data), 3, &comment);
        auto header = std::make_unique<CDatasetHeader>();
        // The header keyword comes from fx::Keyword(type), so each dataset's header names its own
        // type. EXPECT rather than ASSERT is needed here because gtest's ASSERT macros work only
        // in functions that return void.
        EXPECT_TRUE(ParseHeaderLine(
            *header, QStringLiteral("1,%1,C_ALL,12.03.07,10:20:30,c").arg(QLatin1String(fx::Keyword(type))), true));
        db.AddDataset(QLatin1String(serial), std::move(header), *content);
    }
    // The index is saved after both AddDataset calls, so one save covers both datasets.
    db.SaveIndex();
    return path;
}

// The levels of the SPEC dataset the display model shows.
std::vector<float> ShownLevels(const CDisplayModel& model)
{
    // For a dataset that is not SPEC, or when nothing is shown, the cast yields null and the
    // function returns an empty vector. Tests assert the vector is not empty to confirm a spectrum
    // is actually shown.
    const auto* spec = dynamic_cast<const CSpecData*>(model.Dataset());
    return spec != nullptr ? spec->Values() : std::vector<float>{};
}

// Saves a picture of the window when ZEVPC_SHOTS_DIR names a folder.
void SaveShot(QWidget& widget, const QString& name)
{
    // Without the environment variable this does nothing, so the normal test runs write no files.
    const QString folder = qEnvironmentVariable("ZEVPC_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents(); // pending layouts and repaints
    // The file is named after `name` with ".png" added, inside the given folder.
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Answers the read-out's dataset dialog: every dataset, or `rows` with all
// their sub-datasets.
void AnswerDatasetDialog(QObject* context, std::vector<int> rows = {})
{
    // The timer is parented to `context`, so it is destroyed with it even if no dialog ever
    // appears. It fires every 20 ms; because the dialog runs modal, these ticks come from inside
    // the dialog's own event loop while the triggering call is still blocked.
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, rows] {
        auto* dialog = qobject_cast<CDatasetDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // The timer stops on the first dialog it finds, so each call answers exactly one dialog. A
        // second dialog needs a second call.
        timer->stop();
        QTableWidget* grid = dialog->Grid();
        for (int row = 0; row < grid->rowCount(); ++row) {
            // An empty `rows` checks every row. With rows {0}, only row 0 is checked and all other
            // rows are unchecked.
            const bool wanted = rows.empty() || std::find(rows.begin(), rows.end(), row) != rows.end();
            grid->item(row, 0)->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
        }
        dialog->accept();
        timer->deleteLater();
    });
    timer->start(20);
}

class DatabaseWindowSimTest : public ::testing::Test {
protected:
    // Extra command-line arguments for the simulator process. SlowLineSimTest overrides this to
    // slow the line down.
    virtual QStringList SimArguments() const { return {}; }

    void SetUp() override
    {
        // The simulator must be running before the environment variable is set and the shell
        // starts, so that the application finds its device as an extra port when it starts.
        sim = std::make_unique<SimProcess>(SimArguments());
        ASSERT_TRUE(sim->Start());
        qputenv("ZEVPC_EXTRA_PORTS", sim->Device().toLocal8Bit());
        shell.UseRemoteModeOnExtraPort(false, false);
        ASSERT_TRUE(shell.Start());
        frame = shell.App().MainFrame();
        database = DatabaseDocumentOf(shell.App());
        ASSERT_NE(database, nullptr);
        bar = BarOf(*frame);
        ASSERT_NE(bar, nullptr);
    }
    // Exits the shell before clearing ZEVPC_EXTRA_PORTS, so the next test does not see this
    // simulator's device.
    void TearDown() override
    {
        shell.Exit();
        qunsetenv("ZEVPC_EXTRA_PORTS");
    }

    // Runs UpdateCommandUi before reading the action, because action enable states are refreshed
    // there. Without it the test would read whatever state was last computed.
    bool Enabled(int id)
    {
        frame->UpdateCommandUi();
        return frame->Action(id)->isEnabled();
    }

    // "From Device..." into the temporary database, every dataset chosen.
    void ReadOutEverything()
    {
        // Answers are queued before the command runs. This No answers the temporary-database
        // question in kTemporaryReadout.
        shell.prompt.answers.push_back(PromptAnswer::No); // stays temporary
        AnswerDatasetDialog(frame);
        ASSERT_TRUE(Enabled(cmd_id::ImportFromDevice));
        frame->Action(cmd_id::ImportFromDevice)->trigger();
        // Waits up to 30 s until a read-out job exists and has stopped running. A job that has not
        // yet been created does not count as finished.
        ASSERT_TRUE(InstrumentSession::RunUntil(
            [&] { return database->DeviceJobs().Job() != nullptr && !database->DeviceJobs().Job()->Running(); }, 30000))
            << "waiting for the read-out from the device to finish";
        // If the read-out did not complete, the failure message lists every question the prompt
        // stub was asked.
        ASSERT_EQ(database->DeviceJobs().Job()->Outcome(), DeviceDatasetOutcome::Completed)
            << shell.prompt.asked.join(QLatin1Char('|')).toStdString();
    }

    std::unique_ptr<SimProcess> sim;
    ShellInstance shell;
    // Declared after `shell` so it is built after the shell and destroyed before it. Its hook is
    // therefore in place before SetUp calls shell.Start().
    RealDatabaseDocument document{shell};
    CMainFrame* frame = nullptr;
    DatabaseDocument* database = nullptr;
    CDatabaseBarDlg* bar = nullptr;
};

TEST_F(DatabaseWindowSimTest, ReadOutThroughTheDialogFillsTheGrid)
{
    // Before the read-out, no file is open; the Location row shows the in-memory database.
    EXPECT_EQ(bar->Rows()->item(DatabaseBarRows::Location, 1)->text(), QStringLiteral("In Memory"));
    ASSERT_NO_FATAL_FAILURE(ReadOutEverything());

    EXPECT_EQ(shell.prompt.questions.value(0), kTemporaryReadout);
    const DatasetGridModel& grid = *bar->GridModel();
    // The simulator's read-out yields five datasets, one of each of the five types checked below,
    // in this order.
    ASSERT_EQ(grid.rowCount(), 5);
    QStringList types;
    for (int row = 0; row < grid.rowCount(); ++row)
        types << grid.index(row, DatasetGridModel::Type).data().toString();
    EXPECT_EQ(types, (QStringList{"SPEC", "TAB", "LIST", "VAL", "UTAB"}));
    // Three sub-datasets of the SPEC dataset came over.
    EXPECT_EQ(grid.index(RowOfType(grid, QStringLiteral("SPEC")), DatasetGridModel::Num).data().toInt(), 3);
    EXPECT_EQ(bar->Rows()->item(DatabaseBarRows::Devices, 1)->text().isEmpty(), false);
    // The datasets made the export and deletion commands available.
    EXPECT_TRUE(Enabled(cmd_id::DatabaseDeleteDatasets));
    // No row is selected yet, so deleting a selection stays disabled. The next test shows it
    // enabled once a SPEC row is chosen.
    EXPECT_FALSE(Enabled(cmd_id::DeleteSelection));
    // The status bar says what was done, and keeps saying it once the line is quiet.
    EXPECT_TRUE(InstrumentSession::RunUntil(
        [&] { return frame->Status().MessageText() == QStringLiteral("5 datasets read"); }, 10000))
        << "status: " << frame->Status().MessageText().toStdString();
}

TEST_F(DatabaseWindowSimTest, SelectingASpecRowDrawsItWithTheLiveSignalOffAndSubChangesIt)
{
    ASSERT_NO_FATAL_FAILURE(ReadOutEverything());
    // The live signal runs when the row is chosen.
    frame->Action(cmd_id::LiveSignal)->trigger();
    RemoteOperation& remote = *shell.App().Remote();
    // The row must not be selected before the remote model shows live values. Otherwise the check
    // that selection switches the live signal off would prove nothing.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return remote.Model().ShowsLive(); }, 30000))
        << "waiting for the remote window to show live values";

    const int row = RowOfType(*bar->GridModel(), QStringLiteral("SPEC"));
    ASSERT_GE(row, 0);
    bar->Grid()->selectRow(row);

    EXPECT_FALSE(shell.App().Connection().LiveSignal());
    EXPECT_EQ(remote.Model().DisplayState(), 1);
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return SpectrumPageOf(*frame) != nullptr; }, 5000))
        << "waiting for the spectrum page to open";
    EXPECT_GT(SpectrumPageOf(*frame)->Chart()->TracePointCount(), 0);
    StoredDatasetDisplay& display = *database->Display();
    ASSERT_NE(display.ShownNode(), nullptr);
    // The display counts sub-datasets from 0, while the grid's Sub column counts from 1. Setting
    // Sub to 3 gives ShownSub 2; in the next test, Sub 2 gives ShownSub 1.
    EXPECT_EQ(display.ShownSub(), 0);
    const std::vector<float> first = ShownLevels(remote.Model());
    ASSERT_FALSE(first.empty());

    // "Sub" 3 shows the third sub-dataset, read from the file.
    ASSERT_TRUE(bar->GridModel()->setData(bar->GridModel()->index(row, DatasetGridModel::Sub), 3));
    EXPECT_EQ(display.ShownSub(), 2);
    EXPECT_EQ(remote.Model().DisplayState(), 1);
    Database& data = database->Doc().Data();
    EXPECT_EQ(ShownLevels(remote.Model()),
              dynamic_cast<const CSpecData&>(*data.ReadSubDataset(*display.ShownNode(), 2)).Values());
    // Enabled now that a row is selected, unlike just after the read-out.
    EXPECT_TRUE(Enabled(cmd_id::DeleteSelection));
}

// The options bar's unit of a stored spectrum converts the chart and is kept
// with the dataset; a rebuilt grid still names the sub-dataset shown.
TEST_F(DatabaseWindowSimTest, AStoredSpectrumTakesTheChosenUnitAndKeepsItsSubAcrossARebuild)
{
    ASSERT_NO_FATAL_FAILURE(ReadOutEverything());
    const int row = RowOfType(*bar->GridModel(), QStringLiteral("SPEC"));
    ASSERT_GE(row, 0);
    bar->Grid()->selectRow(row);
    ASSERT_TRUE(bar->GridModel()->setData(bar->GridModel()->index(row, DatasetGridModel::Sub), 2));
    auto* options = qobject_cast<CDatasetViewOptionsBarDlg*>(frame->Bars().Bar(cmd_id::BarDatasetViewOptions)->widget());
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return SpectrumPageOf(*frame) != nullptr; }, 5000));
    int unitRow = -1;
    // The Unit row's position in the options bar is not fixed, so it is found by scanning. The
    // last match wins.
    for (std::size_t i = 0; i < options->Rows().size(); ++i) {
        if (options->Rows()[i].option == ViewOption::Unit)
            unitRow = int(i);
    }
    ASSERT_GE(unitRow, 0);
    // The choice is spelled with the micro sign, while the model below reports the ASCII unit
    // "dBuV/m". The test checks both spellings.
    const QString microVolts = QStringLiteral("dB\u00b5V/m");
    ASSERT_TRUE(options->Rows()[std::size_t(unitRow)].choices.contains(microVolts))
        << options->Rows()[std::size_t(unitRow)].choices.join(QLatin1Char(' ')).toStdString();
    const std::vector<float> stored = ShownLevels(shell.App().Remote()->Model());
    // Shows the frame so that the choice is drawn as a user would see it, and the screenshot has
    // something to capture.
    frame->show(); // drawn on screen, as the user sees it

    options->Choose(unitRow, microVolts);

    const CDisplayModel& model = shell.App().Remote()->Model();
    EXPECT_EQ(DisplayUnit(model), QStringLiteral("dBuV/m"));
    EXPECT_EQ(options->Rows()[std::size_t(unitRow)].value, microVolts);
    // The displayed level of the first stored value must equal that value converted from the
    // dataset's own unit keyword to dBuV/m, to within 1e-6.
    EXPECT_NEAR(DisplayLevel(model, stored.at(0)),
                ConvertUnit(stored.at(0), model.Dataset()->UnitKeyword(), QStringLiteral("dBuV/m")), 1e-6);
    StoredDatasetDisplay& display = *database->Display();
    // The chosen unit is written into the stored dataset's header settings, not just into the
    // view.
    EXPECT_EQ(display.ShownNode()->header->Settings().Setting(setting::Unit)->ToText(), QStringLiteral("dBuV/m"));
    SaveShot(*frame, QStringLiteral("stored-spectrum-dbuvm"));

    // Rebuilds the grid. The Sub column must still read "2", and the display still shows index 1,
    // the same sub-dataset.
    database->Doc().TreeChanged();
    EXPECT_EQ(bar->GridModel()->index(RowOfType(*bar->GridModel(), QStringLiteral("SPEC")), DatasetGridModel::Sub)
                  .data()
                  .toString(),
              QStringLiteral("2"));
    EXPECT_EQ(display.ShownSub(), 1);
}

TEST_F(DatabaseWindowSimTest, DeleteSelectionOfTheShownDatasetClearsTheDisplay)
{
    ASSERT_NO_FATAL_FAILURE(ReadOutEverything());
    const int row = RowOfType(*bar->GridModel(), QStringLiteral("SPEC"));
    bar->Grid()->selectRow(row);
    RemoteOperation& remote = *shell.App().Remote();
    ASSERT_EQ(remote.Model().DisplayState(), 1);

    // Answers Yes to the confirmation question that the deletion asks.
    shell.prompt.answers.push_back(PromptAnswer::Yes);
    ASSERT_TRUE(Enabled(cmd_id::DeleteSelection));
    frame->Action(cmd_id::DeleteSelection)->trigger();

    EXPECT_EQ(shell.prompt.questions.last(), QStringLiteral("Are you sure you want to delete the selected dataset?"));
    // After the shown dataset is deleted, the display state is 0, the spectrum page is closed, and
    // one of the five rows is gone.
    EXPECT_EQ(remote.Model().DisplayState(), 0);
    EXPECT_EQ(SpectrumPageOf(*frame), nullptr);
    EXPECT_EQ(bar->GridModel()->rowCount(), 4);
    EXPECT_EQ(RowOfType(*bar->GridModel(), QStringLiteral("SPEC")), -1);
    EXPECT_FALSE(Enabled(cmd_id::DeleteSelection));
}

// The Device menu's jobs on the instrument's own datasets, through the same
// list dialog: the first dataset deleted, or given a new comment.
TEST_F(DatabaseWindowSimTest, DeviceMenuDeletesAndRecommentsTheCheckedDatasets)
{
    // Queued for the deletion's confirmation. The dialog answer that follows checks only row 0.
    shell.prompt.answers.push_back(PromptAnswer::Yes); // "delete the selected datasets?"
    AnswerDatasetDialog(frame, {0});
    ASSERT_TRUE(Enabled(cmd_id::DeleteDeviceDatasets));
    frame->Action(cmd_id::DeleteDeviceDatasets)->trigger();
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return database->DeviceJobs().Job() != nullptr && !database->DeviceJobs().Job()->Running(); }, 30000))
        << "waiting for the deletion on the device to finish";
    EXPECT_EQ(database->DeviceJobs().Job()->Outcome(), DeviceDatasetOutcome::Completed);
    // Checking row 0 in the dialog must send the simulator exactly one "DL_CLR 1"; the instrument
    // numbers its datasets from 1.
    EXPECT_EQ(sim->Count(QStringLiteral("DL_CLR 1")), 1);
    // The list is read again after the deletion: five entries minus the one deleted gives four.
    EXPECT_EQ(database->DeviceJobs().Job()->List().Count(), 4); // the list read again

    // A dialog answer of its own: it checks row 1 and fills in the comment field before accepting.
    // Unlike AnswerDatasetDialog, it keeps the rows that are already checked.
    auto* timer = new QTimer(frame);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        auto* dialog = qobject_cast<CDatasetDlg*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        timer->stop();
        dialog->Grid()->item(1, 0)->setCheckState(Qt::Checked);
        dialog->CommentEdit()->setText(QStringLiteral("roof north"));
        dialog->accept();
    });
    timer->start(20);
    frame->Action(cmd_id::ChangeDeviceComments)->trigger();
    // The wait also needs the timer to have stopped, which proves the dialog was found and
    // answered.
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return !database->DeviceJobs().Job()->Running() && !timer->isActive(); }, 30000))
        << "waiting for the cancelled read-out to stop";
    // Row 1 in the dialog becomes dataset 2 in the command, with the comment text after a comma.
    EXPECT_EQ(sim->Count(QStringLiteral("DL_COMMENT 2,roof north")), 1);
    EXPECT_EQ(database->DeviceJobs().Job()->List().Entries()[1].header->Comment(), QStringLiteral("roof north"));
    // Nothing of this touches the database on the PC.
    EXPECT_EQ(database->Doc().Data().Tree().DatasetCount(), 0);
}

// A line of a real speed leaves time to stop in the middle of the read-out.
class SlowLineSimTest : public DatabaseWindowSimTest {
protected:
    // Limits the simulator's line to 9600 baud, so a read-out of five datasets takes long enough
    // to be stopped partway.
    QStringList SimArguments() const override { return {"--baud-limit", "9600"}; }
};

TEST_F(SlowLineSimTest, StopTransmissionKeepsWhatWasRead)
{
    shell.prompt.answers.push_back(PromptAnswer::No);
    AnswerDatasetDialog(frame);
    frame->Action(cmd_id::ImportFromDevice)->trigger();
    // Stopped as soon as the first dataset is in the database.
    const auto stored = [this] {
        // Counts 0 while no job exists yet, so the wait below cannot fail because the job is
        // missing.
        const DatasetReadout* job = database->DeviceJobs().Job();
        return job != nullptr ? int(job->StoredDatasets().size()) : 0;
    };
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return stored() >= 1; }, 60000))
        << "waiting for a dataset stored in the database";
    // If the read-out already finished, stopping it would prove nothing, so the test stops here.
    ASSERT_TRUE(database->DeviceJobs().Job()->Running()) << "the read-out ended before it could be stopped";
    frame->Action(cmd_id::StopTransmission)->trigger();
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !database->DeviceJobs().Job()->Running(); }, 10000))
        << "waiting for the read-out to stop";
    // Between one dataset and four must have been kept. The database tree and the grid must both
    // hold exactly that many.
    const int kept = int(database->DeviceJobs().Job()->StoredDatasets().size());
    EXPECT_GE(kept, 1);
    EXPECT_LT(kept, 5);
    EXPECT_EQ(database->Doc().Data().Tree().DatasetCount(), kept);
    EXPECT_EQ(bar->GridModel()->rowCount(), kept);
}

// ---- a database given at start -------------------------------------------------

TEST(DatabaseWindowTest, OpensTheDatabaseGivenOnTheCommandLineAndReopensItNextTime)
{
    ShellInstance shell;
    RealDatabaseDocument document(shell);
    shell.UseRemoteModeOnExtraPort(false, false);
    // The database holds two datasets: SPEC from A-1 and VAL from B-2.
    const QString path = MakeDatabase(shell.TempPath(QStringLiteral("survey.zvd")));

    ASSERT_TRUE(shell.Start({path}));
    CMainFrame& frame = *shell.App().MainFrame();
    DatabaseDocument* database = DatabaseDocumentOf(shell.App());
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->PathName(), path);
    CDatabaseBarDlg* bar = BarOf(frame);
    ASSERT_NE(bar, nullptr);
    // The File row shows the name without its ".zvd" extension.
    EXPECT_EQ(bar->Rows()->item(DatabaseBarRows::File, 1)->text(), QStringLiteral("survey"));
    EXPECT_EQ(bar->GridModel()->rowCount(), 2);
    frame.UpdateCommandUi();
    EXPECT_TRUE(frame.Action(cmd_id::DatabaseClose)->isEnabled());
    shell.Exit();

    // The next start without a path opens it again, read-only now.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Shares the first shell's user settings, so this start without a path finds the last opened
    // database there.
    ShellInstance next(shell.UserSettingsPath());
    RealDatabaseDocument again(next);
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(DatabaseDocumentOf(next.App())->PathName(), path);
    CMainFrame& nextFrame = *next.App().MainFrame();
    // The read-only state shows in the File row and disables every command that writes, while Save
    // As stays available.
    EXPECT_EQ(BarOf(nextFrame)->Rows()->item(DatabaseBarRows::File, 1)->text(), QStringLiteral("survey (read only)"));
    nextFrame.UpdateCommandUi();
    EXPECT_FALSE(nextFrame.Action(cmd_id::ImportFromDevice)->isEnabled());
    EXPECT_FALSE(nextFrame.Action(cmd_id::DatabaseDeleteDatasets)->isEnabled());
    EXPECT_TRUE(nextFrame.Action(cmd_id::DatabaseSaveAs)->isEnabled());
    next.Exit();
}

const QString kKeepTemporary = QStringLiteral(
    "Your current database is in temporary memory only.\nWould you like to save it first?    ");

// Datasets that so far exist only in the temporary database are never
// dropped without the question: not by a file opened from outside, not by
// the end of the program.
TEST(DatabaseWindowTest, TemporaryDatasetsAreKeptUnlessTheUserLetsThemGo)
{
    ShellInstance shell;
    RealDatabaseDocument document(shell);
    shell.UseRemoteModeOnExtraPort(false, false);
    const QString source = MakeDatabase(shell.TempPath(QStringLiteral("source.zvd")));
    const QString other = MakeDatabase(shell.TempPath(QStringLiteral("other.zvd")));
    ASSERT_TRUE(shell.Start());
    DatabaseDocument* database = DatabaseDocumentOf(shell.App());
    // The datasets go into the in-memory database without a file. TreeChanged lets the document
    // notice them.
    ASSERT_TRUE(ImportFromDatabase(database->Doc().Data(), source).success);
    database->Doc().TreeChanged();
    ASSERT_EQ(database->Doc().Data().Tree().DatasetCount(), 2);

    // Assignment replaces any queued answers. Cancel on the save question must leave the open call
    // failing, the path empty and both datasets in place.
    shell.prompt.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(shell.App().OpenDocumentFile(other));
    EXPECT_EQ(shell.prompt.questions, QStringList{kKeepTemporary});
    EXPECT_TRUE(database->PathName().isEmpty());
    EXPECT_EQ(database->Doc().Data().Tree().DatasetCount(), 2);

    shell.prompt.answers = {PromptAnswer::Cancel};
    // Closing the program asks the same question again, so two questions in total have been asked.
    // Cancel keeps the frame open.
    EXPECT_FALSE(shell.App().CanCloseFrame());
    EXPECT_EQ(shell.prompt.questions.size(), 2);
    EXPECT_EQ(database->Doc().Data().Tree().DatasetCount(), 2);

    // No lets the temporary datasets go, and the other file opens.
    shell.prompt.answers = {PromptAnswer::No};
    EXPECT_TRUE(shell.App().OpenDocumentFile(other));
    EXPECT_EQ(database->PathName(), other);
    shell.Exit();
}

// The bars that follow the shown stored dataset: its view options, and the
// general bar saving its description into the database.
TEST(DatabaseWindowTest, AShownStoredDatasetHasItsOptionsAndTakesADescription)
{
    ShellInstance shell;
    RealDatabaseDocument document(shell);
    shell.UseRemoteModeOnExtraPort(false, false);
    const QString path = MakeDatabase(shell.TempPath(QStringLiteral("survey.zvd")));
    ASSERT_TRUE(shell.Start({path}));
    CMainFrame& frame = *shell.App().MainFrame();
    CDatabaseBarDlg* bar = BarOf(frame);
    ASSERT_NE(bar, nullptr);
    const int row = RowOfType(*bar->GridModel(), QStringLiteral("SPEC"));
    ASSERT_GE(row, 0);
    bar->Grid()->selectRow(row);
    // The SPEC row must be shown before the options bar and the general bar can follow it.
    ASSERT_EQ(shell.App().Remote()->Model().DisplayState(), 1);

    auto* options = qobject_cast<CDatasetViewOptionsBarDlg*>(frame.Bars().Bar(cmd_id::BarDatasetViewOptions)->widget());
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->Rows().empty());

    QDockWidget* general = frame.Bars().Bar(cmd_id::BarGeneral);
    auto* text = general->findChild<QPlainTextEdit*>();
    QPushButton* save = nullptr;
    for (QPushButton* button : general->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Save Description"))
            save = button;
    }
    ASSERT_NE(text, nullptr);
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->isEnabled());
    // The leading spaces and the trailing space and newline are stripped: "  Roof, north side \n"
    // is stored as "Roof, north side".
    text->setPlainText(QStringLiteral("  Roof, north side \n"));
    save->click();

    EXPECT_EQ(DatabaseDocumentOf(shell.App())->Display()->ShownNode()->header->Comment(),
              QStringLiteral("Roof, north side"));
    EXPECT_EQ(bar->GridModel()->index(row, DatasetGridModel::Comment).data().toString(),
              QStringLiteral("Roof, north side"));
    // The shown dataset, its field and its rows carry the new description too.
    EXPECT_EQ(shell.App().Remote()->Model().Dataset()->Comment(), QStringLiteral("Roof, north side"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Roof, north side"));
    EXPECT_EQ(frame.Status().MessageText(), QStringLiteral("Description saved"));
    shell.Exit();

    // Stored with the dataset: the next start shows it.
    ShellInstance next(shell.UserSettingsPath());
    RealDatabaseDocument again(next);
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(BarOf(*next.App().MainFrame())->GridModel()->index(row, DatasetGridModel::Comment).data().toString(),
              QStringLiteral("Roof, north side"));
    next.Exit();
}

// A recording adds its dataset to the open database and announces it as
// the storing session does: in a database just closed, the new device is
// listed at once and the status bar says what was stored.
TEST(DatabaseWindowTest, ARecordedDatasetOfANewDeviceIsListedAtOnce)
{
    ShellInstance shell;
    RealDatabaseDocument document(shell);
    shell.UseRemoteModeOnExtraPort(false, false);
    const QString path = MakeDatabase(shell.TempPath(QStringLiteral("survey.zvd")));
    ASSERT_TRUE(shell.Start({path}));
    CMainFrame& frame = *shell.App().MainFrame();
    // Closing first leaves an empty in-memory database, so the device C-3 is new to it.
    frame.Action(cmd_id::DatabaseClose)->trigger();
    CDatabaseBarDlg* bar = BarOf(frame);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GridModel()->rowCount(), 0);

    Database& data = DatabaseDocumentOf(shell.App())->Doc().Data();
    const QString comment;
    auto content = ParseDatasetBody(fx::Body(fx::Spec, 3, QStringLiteral("2,AV,OK,50,3,1,2,3").split(QLatin1Char(','))), 3,
                                    &comment);
    ASSERT_TRUE(content);
    auto header = std::make_unique<CDatasetHeader>();
    ASSERT_TRUE(ParseHeaderLine(*header, QStringLiteral("1,SPEC,MAN,14.12.26,10:20:30,"), true));
    // Added straight to the Database, so the grid and the Devices row can only learn of the node
    // from the hint broadcast next. The announcement is what the status bar should show.
    DatasetNode& node = data.AddDataset(QStringLiteral("C-3"), std::move(header), *content);
    shell.App().GetNotifier().Broadcast(HINT_DATASET_ADDED, &node);
    shell.App().GetNotifier().Announce(QStringLiteral("1 record stored in dataset 1"));

    ASSERT_EQ(bar->GridModel()->rowCount(), 1);
    EXPECT_EQ(bar->GridModel()->index(0, DatasetGridModel::Device).data().toString(), QStringLiteral("C-3"));
    EXPECT_EQ(bar->Rows()->item(DatabaseBarRows::Devices, 1)->text(), QStringLiteral("C-3"));
    EXPECT_EQ(frame.Status().MessageText(), QStringLiteral("1 record stored in dataset 1"));
    // The bar on its own: in the window it waits folded at the side.
    bar->resize(560, 380);
    SaveShot(*bar, QStringLiteral("grid-after-recording"));
    SaveShot(frame, QStringLiteral("status-after-recording"));
    shell.Exit();
}

TEST(DatabaseWindowTest, CloseReturnsToTheTemporaryDatabaseAndForgetsTheFile)
{
    ShellInstance shell;
    RealDatabaseDocument document(shell);
    shell.UseRemoteModeOnExtraPort(false, false);
    const QString path = MakeDatabase(shell.TempPath(QStringLiteral("survey.zvd")));
    ASSERT_TRUE(shell.Start({path}));
    CMainFrame& frame = *shell.App().MainFrame();

    // Closing returns to the in-memory database: the path is empty, Location reads "In Memory",
    // the grid is empty, and closing is disabled.
    frame.Action(cmd_id::DatabaseClose)->trigger();

    EXPECT_TRUE(DatabaseDocumentOf(shell.App())->PathName().isEmpty());
    EXPECT_EQ(BarOf(frame)->Rows()->item(DatabaseBarRows::Location, 1)->text(), QStringLiteral("In Memory"));
    EXPECT_EQ(BarOf(frame)->GridModel()->rowCount(), 0);
    frame.UpdateCommandUi();
    EXPECT_FALSE(frame.Action(cmd_id::DatabaseClose)->isEnabled());
    shell.Exit();
    // Reads the settings written at exit. The last-opened entry must be empty, so the next start
    // opens no file.
    EXPECT_TRUE(shell.Reread()->Text("Last Opened Database File").isEmpty());
}

} // namespace
} // namespace zev::test
