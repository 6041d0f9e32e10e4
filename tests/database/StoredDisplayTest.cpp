// Showing stored datasets on the display and deleting the shown one.
#include "DatabaseDocFixture.h"
#include "DatasetFixtures.h"

#include "core/Hints.h"
#include "data/DisplaySettings.h"
#include "database/DatasetGridModel.h"
#include "remote/ViewOptionActions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;
namespace fx = zev::fixture;

namespace {

// Builds a new database on disk with three datasets, A-1 SPEC "spec", B-2 SPEC "other" and B-2 VAL
// "val". The comments let tests find the same datasets again after reopening. The pointers point
// into the tree loaded now, so tests that reopen the database look nodes up afresh instead.
class StoredDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = f.Path(QStringLiteral("survey.zvd"));
        // Gives New() the path it creates, so the index can later be saved and reopened through
        // IndexPath().
        f.files.newPaths = {path};
        ASSERT_TRUE(f.doc.New());
        Database& db = f.doc.Data();
        // The arguments after the type are date, time and comment. Each dataset gets its own date,
        // so none of them counts as a duplicate of another.
        spec = &AddDataset(db, QStringLiteral("A-1"), fx::Spec, "12.03.07", "10:20:30", "spec");
        AppendSub(db, *spec, 10);
        otherSpec = &AddDataset(db, QStringLiteral("B-2"), fx::Spec, "13.03.07", "10:20:30", "other");
        val = &AddDataset(db, QStringLiteral("B-2"), fx::Val, "14.03.07", "10:20:30", "val");
        // Writing the index before the tests run lets them compare against a reopened database.
        db.SaveIndex();
        f.doc.TreeChanged();
        // Discards the hints raised while building, so each test sees only the hints its own steps
        // cause.
        f.TakeHints();
    }

    DocFixture f;
    DatasetNode* spec = nullptr;
    DatasetNode* otherSpec = nullptr;
    DatasetNode* val = nullptr;
};

// The live display holds a VAL, and a stored SPEC sub-dataset is shown. Live goes off once, and
// the stored dataset's own settings reach the model.
TEST_F(StoredDisplayTest, ShowingASubDatasetSwitchesLiveOffAndHandsItToTheDisplay)
{
    // The live signal shows a VAL dataset.
    f.model.ApplyLiveDataset(f.doc.Data().ReadSubDataset(*val, 0), 0);
    f.liveOn = true;
    ASSERT_TRUE(spec->header->Settings().Setting(setting::LineWidth)->SetFromText(QStringLiteral("4")));

    ASSERT_TRUE(f.display.Show(f.doc.Data(), *spec, 1));

    EXPECT_EQ(f.liveSwitchedOff, 1);
    EXPECT_EQ(f.model.DisplayState(), CDisplayModel::StateStored);
    EXPECT_EQ(ShownLevels(f.model), (std::vector<float>{10, 11, 12}));
    EXPECT_EQ(f.model.Settings().Setting(setting::LineWidth)->ToText(), QStringLiteral("4"));
    EXPECT_EQ(f.display.ShownNode(), spec);
    EXPECT_EQ(f.display.ShownSub(), 1);
    // Another type was shown before: only the display changed.
    EXPECT_EQ(f.TakeHints(), std::vector<int>{HINT_DISPLAY_CHANGED});

    // Another SPEC keeps the options page; a VAL does not.
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *spec, 0));
    EXPECT_EQ(ShownLevels(f.model), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(f.TakeHints(), (std::vector<int>{HINT_VIEW_OPTIONS_RESET, HINT_DISPLAY_CHANGED}));
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *val, 0));
    EXPECT_EQ(f.TakeHints(), std::vector<int>{HINT_DISPLAY_CHANGED});
    EXPECT_EQ(f.liveSwitchedOff, 1); // already off
}

// A live SPEC followed by a stored SPEC gives the same two hints as switching between two stored
// SPECs.
TEST_F(StoredDisplayTest, AStoredDatasetOfTheLiveTypeKeepsTheOptionsPage)
{
    f.model.ApplyLiveDataset(f.doc.Data().ReadSubDataset(*otherSpec, 0), 0);
    f.liveOn = true;

    ASSERT_TRUE(f.display.Show(f.doc.Data(), *spec, 0));

    EXPECT_EQ(f.TakeHints(), (std::vector<int>{HINT_VIEW_OPTIONS_RESET, HINT_DISPLAY_CHANGED}));
    EXPECT_EQ(f.model.DisplayState(), CDisplayModel::StateStored);
}

// SaveSettings writes the model's settings into the shown dataset's header and into the index on
// disk. An empty string means no message for the user.
TEST_F(StoredDisplayTest, SettingsChosenForTheShownDatasetAreSavedWithIt)
{
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *spec, 0));
    ASSERT_TRUE(f.model.Settings().Setting(setting::Integration)->SetFromText(QStringLiteral("ON")));
    ASSERT_TRUE(f.model.Settings().Setting(setting::Unit)->SetFromText(QStringLiteral("dBuV")));

    EXPECT_EQ(f.display.SaveSettings(f.doc.Data(), f.model.Settings()), QString());
    EXPECT_EQ(spec->header->Settings().Setting(setting::Integration)->ToText(), QStringLiteral("ON"));

    Database reopened;
    reopened.OpenDatabase(f.doc.Data().IndexPath());
    DatasetNode* saved = nullptr;
    for (DatasetNode* node : reopened.AllDatasets()) {
        // Nodes of the reopened database are new objects, so the dataset is matched by its comment
        // and not by its pointer.
        if (node->header->Comment() == spec->header->Comment())
            saved = node;
    }
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->header->Settings().Setting(setting::Integration)->ToText(), QStringLiteral("ON"));
    EXPECT_EQ(saved->header->Settings().Setting(setting::Unit)->ToText(), QStringLiteral("dBuV"));
    // The other datasets keep theirs.
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *val, 0));
    // "val" still shows its own OFF, so the save touched only the shown dataset.
    EXPECT_EQ(f.model.Settings().Setting(setting::Integration)->ToText(), QStringLiteral("OFF"));

    // Nothing shown: nothing to save.
    f.display.ClearSelection();
    // With nothing shown, saving even default settings changes nothing and reports nothing.
    EXPECT_EQ(f.display.SaveSettings(f.doc.Data(), CDisplaySettings()), QString());
}

// Each view-option call must return a non-empty result to count as applied. SaveShownSettings then
// stores what the model holds for the shown dataset.
TEST_F(StoredDisplayTest, ZoomBandThresholdScaleAndObservationLengthComeBackAfterReopening)
{
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *spec, 0));
    CDisplayModel& model = f.model;
    // As the options bar sets them: X range, band, threshold level, scale.
    ASSERT_FALSE(ApplyViewOptionNumber(model, ViewOption::Fmin, 100010.0).empty());
    ASSERT_FALSE(ApplyViewOptionNumber(model, ViewOption::Fmax, 100090.0).empty());
    ASSERT_FALSE(ApplyViewOptionNumber(model, ViewOption::FIntMin, 100020.0).empty());
    ASSERT_FALSE(ApplyViewOptionNumber(model, ViewOption::FIntMax, 100080.0).empty());
    ASSERT_FALSE(ApplyViewOptionNumber(model, ViewOption::ThresholdValue, -12.5).empty());
    ASSERT_FALSE(ApplyViewOption(model, ViewOption::YScaleRange, QStringLiteral("40 dB")).empty());
    ASSERT_FALSE(ApplyViewOptionNumber(model, ViewOption::YScaleRef, 7.0).empty());
    EXPECT_EQ(f.display.SaveShownSettings(f.doc.Data()), QString());
    // The VAL dataset keeps its observation length.
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *val, 0));
    EXPECT_EQ(model.ObservationChoice(), 0);
    ASSERT_FALSE(ApplyViewOption(model, ViewOption::ObservationLength, QStringLiteral("5 min")).empty());
    EXPECT_EQ(f.display.SaveShownSettings(f.doc.Data()), QString());
    // Datasets shown in between do not take them over.
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *otherSpec, 0));
    // "other" was never saved with choices, so it must come up with no zoom, no threshold and no
    // chosen Y scale.
    EXPECT_FALSE(model.Spectrum().zoomSet);
    EXPECT_FALSE(model.Spectrum().thresholdSet);
    EXPECT_FALSE(model.YScaleChosen());

    Database reopened;
    reopened.OpenDatabase(f.doc.Data().IndexPath());
    std::map<QString, DatasetNode*> byComment;
    for (DatasetNode* node : reopened.AllDatasets())
        byComment[node->header->Comment()] = node;
    // A fresh model and display over the reopened database, so every value checked below can only
    // come from the index on disk.
    CDisplayModel shown;
    StoredDatasetDisplay display(shown, f.notifier, f.prompt);

    ASSERT_TRUE(display.Show(reopened, *byComment[QStringLiteral("spec")], 0));
    const SpectrumState& state = shown.Spectrum();
    EXPECT_TRUE(state.zoomSet);
    EXPECT_DOUBLE_EQ(state.zoomMin, 100010.0);
    EXPECT_DOUBLE_EQ(state.zoomMax, 100090.0);
    EXPECT_TRUE(state.bandSet);
    EXPECT_DOUBLE_EQ(state.bandMin, 100020.0);
    EXPECT_DOUBLE_EQ(state.bandMax, 100080.0);
    EXPECT_TRUE(state.thresholdSet);
    EXPECT_DOUBLE_EQ(state.threshold, -12.5);
    EXPECT_DOUBLE_EQ(shown.YScaleRef(), 7.0);
    EXPECT_DOUBLE_EQ(shown.YScaleRange(), 40.0);
    EXPECT_EQ(shown.ObservationChoice(), 0);

    ASSERT_TRUE(display.Show(reopened, *byComment[QStringLiteral("val")], 0));
    EXPECT_EQ(shown.ObservationChoice(), 5);
    EXPECT_FALSE(shown.Spectrum().thresholdSet);
    EXPECT_FALSE(shown.YScaleChosen());
}

// A saved choice puts an extended value into the header, "10 min" becoming 10. After the reset
// button and a second save, no extended value is left.
TEST_F(StoredDisplayTest, ResettingTheChoicesOfAStoredDatasetSavesItWithoutThem)
{
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *val, 0));
    ASSERT_FALSE(ApplyViewOption(f.model, ViewOption::ObservationLength, QStringLiteral("10 min")).empty());
    ASSERT_FALSE(ApplyViewOption(f.model, ViewOption::YScaleRange, QStringLiteral("60 dB")).empty());
    EXPECT_EQ(f.display.SaveShownSettings(f.doc.Data()), QString());
    EXPECT_EQ(val->header->Settings().Extended(setting::ObservationLength), std::optional<double>(10));

    ViewOptionsRebuild rebuild;
    // The reset goes through the options bar's button, just as the other choices went through
    // ApplyViewOption.
    ASSERT_FALSE(PressViewOptionButton(f.model, ViewOption::ResetSettings, nullptr, rebuild).empty());
    EXPECT_EQ(f.display.SaveShownSettings(f.doc.Data()), QString());
    EXPECT_FALSE(val->header->Settings().HasExtended());
}

// Clearing the selection empties the display and broadcasts once. A second clear with nothing
// shown stays silent.
TEST_F(StoredDisplayTest, NoSelectedRowClearsTheStoredDataset)
{
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *spec, 0));
    f.TakeHints();

    f.display.ClearSelection();

    EXPECT_EQ(f.model.DisplayState(), CDisplayModel::StateNothing);
    EXPECT_EQ(f.display.ShownNode(), nullptr);
    EXPECT_EQ(f.TakeHints(), std::vector<int>{HINT_DISPLAY_CHANGED});
    f.display.ClearSelection(); // nothing shown: nothing to broadcast
    EXPECT_TRUE(f.TakeHints().empty());
}

// The file is removed after the dataset is already shown, so the second Show must read the file
// again. The failure shows one prompt and clears the display, but the dataset stays in the tree.
TEST_F(StoredDisplayTest, AVanishedDatasetFileGivesItsMessageAndTheOthersStayUsable)
{
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *spec, 0));
    ASSERT_TRUE(QFile::remove(spec->filePath));
    f.TakeHints();

    // Selecting the same dataset again reads its file again.
    EXPECT_FALSE(f.display.Show(f.doc.Data(), *spec, 0));

    ASSERT_EQ(f.prompt.asked.size(), 1);
    EXPECT_TRUE(f.prompt.asked[0].startsWith(QStringLiteral("Unable to open dataset file \"")))
        << f.prompt.asked[0].toStdString();
    EXPECT_EQ(f.model.DisplayState(), CDisplayModel::StateNothing);
    EXPECT_EQ(f.display.ShownNode(), nullptr);
    EXPECT_EQ(f.TakeHints(), std::vector<int>{HINT_DISPLAY_CHANGED});
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 3);

    // The other datasets still show without a further prompt.
    EXPECT_TRUE(f.display.Show(f.doc.Data(), *otherSpec, 0));
    EXPECT_EQ(ShownLevels(f.model), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(f.prompt.asked.size(), 1);
}

// Cutting the file to half its size lets it open but not read completely, which gives the read
// message instead of the open message.
TEST_F(StoredDisplayTest, ATruncatedDatasetFileGivesTheReadMessage)
{
    QFile file(otherSpec->filePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
    file.close();

    EXPECT_FALSE(f.display.Show(f.doc.Data(), *otherSpec, 0));

    ASSERT_EQ(f.prompt.asked.size(), 1);
    EXPECT_TRUE(f.prompt.asked[0].startsWith(QStringLiteral("Unable to read from dataset file \"")))
        << f.prompt.asked[0].toStdString();
    EXPECT_EQ(f.model.DisplayState(), CDisplayModel::StateNothing);
}

// The database is reopened first, so the nodes are looked up in the tree now loaded. Deleting the
// only dataset of A-1 removes that device from the tree and from the device list.
TEST_F(StoredDisplayTest, DeletingTheShownDatasetClearsTheDisplayAndRemovesItsEmptiedDevice)
{
    // A has only the shown dataset; B keeps a dataset marked for export.
    ASSERT_TRUE(f.doc.OpenPath(f.doc.Data().IndexPath()));
    DatasetNode* shown = f.doc.Data().Tree().FindDevice(QStringLiteral("A-1"))->datasets.front().get();
    DatasetNode* marked = f.doc.Data().Tree().FindDevice(QStringLiteral("B-2"))->datasets.back().get();
    marked->selected = true;
    const QString shownFile = shown->filePath;
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *shown, 0));
    // Devices().Text() joins the device names with ';'.
    EXPECT_EQ(f.doc.Devices().Text(), QStringLiteral("A-1;B-2"));
    f.hints.clear();
    // Answers Yes to the one confirmation that DeleteShownDataset asks.
    f.prompt.Script({PromptAnswer::Yes});

    ASSERT_TRUE(f.doc.DeleteShownDataset());

    EXPECT_EQ(f.prompt.asked, QStringList{QStringLiteral("Are you sure you want to delete the selected dataset?")});
    EXPECT_EQ(f.model.DisplayState(), CDisplayModel::StateNothing);
    EXPECT_EQ(f.display.ShownNode(), nullptr);
    ASSERT_EQ(f.hints.size(), 3u);
    EXPECT_EQ(f.hints[0].first, HINT_DISPLAY_CHANGED);
    EXPECT_EQ(f.hints[1].first, HINT_DATABASE_CHANGED);
    // The hints come in a fixed order: display cleared, database changed, then a select hint
    // carrying the deleted node's pointer.
    EXPECT_EQ(f.hints[2], (std::pair<int, void*>{HINT_SELECT_DATASET, shown}));
    EXPECT_EQ(f.doc.Devices().Text(), QStringLiteral("B-2"));
    EXPECT_EQ(f.doc.Data().Tree().FindDevice(QStringLiteral("A-1")), nullptr);
    EXPECT_FALSE(QFileInfo::exists(shownFile));
    EXPECT_TRUE(marked->selected);
    // The index on disk no longer lists it.
    Database reopened;
    reopened.OpenDatabase(f.doc.Data().IndexPath());
    EXPECT_EQ(reopened.Tree().DatasetCount(), 2);

    // The grid built on the database-changed notification lists B only.
    DatasetGridModel grid;
    // Rebuilt the way the database-changed notification would rebuild it. The two rows are the two
    // datasets of B-2.
    grid.Rebuild(f.doc.Data().Tree(), f.doc.Devices());
    EXPECT_EQ(grid.rowCount(), 2);
}

// Answering No keeps the dataset and the display. On a read-only database the delete fails without
// asking at all, and the file stays.
TEST_F(StoredDisplayTest, DeleteSelectionAnsweredNoOrOnAReadOnlyDatabaseKeepsEverything)
{
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *spec, 0));
    f.prompt.Script({PromptAnswer::No});
    EXPECT_FALSE(f.doc.DeleteShownDataset());
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 3);
    EXPECT_EQ(f.display.ShownNode(), spec);

    const QString path = f.doc.Data().IndexPath();
    // With the index readable by its owner only, reopening gives a read-only database.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    ASSERT_TRUE(f.doc.OpenPath(path));
    // Reopening replaces the tree, so the display drops the dataset that was shown.
    EXPECT_EQ(f.model.DisplayState(), CDisplayModel::StateNothing); // the old tree's dataset went with it
    DatasetNode* node = f.doc.Data().AllDatasets().front();
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *node, 0));
    f.prompt.asked.clear();
    EXPECT_FALSE(f.doc.DeleteShownDataset());
    EXPECT_TRUE(f.prompt.asked.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(node->filePath));
}

} // namespace

namespace {

// Deleting the marked datasets asks nothing. It clears the display because the shown "spec" is
// among them, and it removes A-1, whose only dataset was "spec".
TEST_F(StoredDisplayTest, DeleteDatasetsWizardRemovesTheMarkedOnesAndClearsTheShownOne)
{
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *spec, 0));
    spec->selected = true;
    val->selected = true;
    f.hints.clear();

    ASSERT_TRUE(f.doc.DeleteMarkedDatasets());

    EXPECT_TRUE(f.prompt.asked.isEmpty());
    EXPECT_EQ(f.model.DisplayState(), CDisplayModel::StateNothing);
    ASSERT_EQ(f.hints.size(), 3u);
    // The third hint carries the shown node that was deleted, cast to void* to match the hint's
    // pair type.
    EXPECT_EQ(f.hints[2], (std::pair<int, void*>{HINT_SELECT_DATASET, static_cast<void*>(spec)}));
    EXPECT_EQ(f.doc.Devices().Text(), QStringLiteral("B-2"));
    ASSERT_EQ(f.doc.Data().AllDatasets(), std::vector<DatasetNode*>{otherSpec});
}

// The file of "val" cannot be removed, because a non-empty directory stands at its path.
TEST_F(StoredDisplayTest, ADatasetFileThatCannotBeDeletedGivesTheDeletionMessage)
{
    ASSERT_TRUE(f.display.Show(f.doc.Data(), *otherSpec, 0));
    // A directory in place of the dataset file cannot be removed as a file.
    const QString path = val->filePath;
    ASSERT_TRUE(QFile::remove(path));
    // The "inside" subdirectory keeps the directory non-empty.
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
    val->selected = true;
    f.hints.clear();

    EXPECT_FALSE(f.doc.DeleteMarkedDatasets());

    EXPECT_EQ(f.prompt.asked, QStringList{QStringLiteral("Unable to delete all dataset files.")});
    // The marked dataset still leaves the tree, so the count drops from 3 to 2 even though its
    // file remains.
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 2);
    // The shown dataset was not among them and stays on the display.
    EXPECT_EQ(f.display.ShownNode(), otherSpec);
    // Only DATABASE_CHANGED comes, because the display did not change.
    EXPECT_EQ(f.TakeHints(), std::vector<int>{HINT_DATABASE_CHANGED});
}

// A read-only database keeps the choices while it stays open and never
// writes its index; the user hears about it once.
TEST_F(StoredDisplayTest, ChoicesOnAReadOnlyDatabaseAreKeptWithoutWritingAndToldOnce)
{
    const QString path = f.doc.Data().IndexPath();
    // Owner and group get read permission only, so OpenPath opens the database read-only.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(f.doc.OpenPath(path));
    ASSERT_TRUE(f.doc.IsReadOnly());
    QFile index(path);
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QByteArray before = index.readAll();
    index.close();
    DatasetNode* shown = f.doc.Data().AllDatasets().front();

    QStringList told;
    // Two different units are chosen and saved in turn. Only the first save may return the
    // read-only message, and each choice must still come back when the dataset is shown again.
    for (const char* unit : {"dBuV", "dBV"}) {
        ASSERT_TRUE(f.display.Show(f.doc.Data(), *shown, 0));
        ASSERT_TRUE(f.model.Settings().Setting(setting::Unit)->SetFromText(QLatin1String(unit)));
        const QString message = f.display.SaveShownSettings(f.doc.Data());
        if (!message.isEmpty())
            told << message;
        // Selected again, the dataset comes back as it was left.
        ASSERT_TRUE(f.display.Show(f.doc.Data(), *shown, 0));
        EXPECT_EQ(f.model.Settings().Setting(setting::Unit)->ToText(), QLatin1String(unit));
    }
    EXPECT_EQ(told, QStringList{QStringLiteral("The database is read only: display settings are kept only while it is open.")});
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_EQ(index.readAll(), before);
}

} // namespace
