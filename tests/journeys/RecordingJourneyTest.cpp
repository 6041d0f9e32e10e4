// Recording from the storing bar into a database the user has just made:
// a single record taken while the live signal runs, then a timed run. Both
// appear in the database bar's grid without the user choosing devices, and
// the status bar says what was stored.
#include "JourneyProgram.h"
#include "SimProcess.h"
#include "ScopedExtraPorts.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/StatusPanes.h"
#include "app/database/DatabaseDocument.h"
#include "core/WorkingMode.h"
#include "data/Database.h"
#include "data/DatabaseTree.h"
#include "data/DatasetHeader.h"
#include "data/DatasetTypes.h"
#include "database/DatabaseDoc.h"
#include "database/DatasetGridModel.h"
#include "link/CommandSequence.h"
#include "link/DeviceInfo.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"
#include "ui/database/DatabaseBar.h"

#include <QComboBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <typeinfo>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// The button labelled `text` in the group box titled `group`.
QPushButton* ButtonInGroup(QWidget& bar, const QString& group, const QString& text)
{
    // Group boxes are matched by exact title and the first match wins; a title found nowhere
    // yields null, as does a missing button in the matched box.
    for (QGroupBox* box : bar.findChildren<QGroupBox*>()) {
        if (box->title() == group)
            return JourneyProgram::Button(*box, text);
    }
    return nullptr;
}

// The field of the storing bar's row labelled `label`.
template <typename Field>
Field* FieldOfRow(QWidget& bar, const QString& label)
{
    // Every form layout under the bar is searched row by row. The result is null when no label
    // matches exactly, or when the row's widget is not a Field, because qobject_cast then returns
    // null.
    for (QFormLayout* form : bar.findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            // A row can have no label item, so itemAt is checked before widget() is called on it.
            auto* name = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole) ? form->itemAt(row, QFormLayout::LabelRole)->widget() : nullptr);
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            if (name != nullptr && name->text() == label && field != nullptr)
                return qobject_cast<Field*>(field->widget());
        }
    }
    return nullptr;
}

// Picks the entry `text` of a choice box as the user does.
bool Choose(QComboBox* box, const QString& text)
{
    // A null box and a text the box does not hold both give -1, so the caller's ASSERT fails
    // instead of anything being selected.
    const int index = box != nullptr ? box->findText(text) : -1;
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    // Qt emits activated only for user interaction, not for setCurrentIndex, so it is emitted by
    // hand to reach handlers connected to the user's choice.
    emit box->activated(index);
    return true;
}

// Every command the simulator received, joined with spaces, for failure messages.
std::string Received(const SimProcess& sim)
{
    return sim.ReceivedCommands().join(QLatin1Char(' ')).toStdString();
}

// Reads the cell with the default display role, as the grid shows it.
QString Cell(const DatasetGridModel& grid, int row, int column)
{
    return grid.data(grid.index(row, column)).toString();
}

} // namespace

TEST(RecordingJourney, SingleRecordAndTimedRunIntoANewDatabaseShowInTheGrid)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    ScopedExtraPorts ports(sim.Device());
    JourneyProgram program;
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    // The window is given a known size before any bars are pinned.
    program.Frame().resize(1280, 860);

    // A new database, made with the program's own command.
    const QString path = program.FilePath(QStringLiteral("records.zvd"));
    program.fileNames.push_back(path);
    ASSERT_TRUE(program.Click(cmd_id::DatabaseNew));
    DatabaseDocument* document = DatabaseDocumentOf(program.App());
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->PathName(), path) << program.dialogsShown.join('|').toStdString();
    // The database behind the new document; the dataset counts below are read from it directly,
    // beside the grid.
    Database& data = document->Doc().Data();

    ASSERT_TRUE(program.Click(cmd_id::LiveSignal));
    RemoteOperation& remote = *program.App().Remote();
    const CDisplayModel& model = remote.Model();
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return model.ShowsLive() && model.DatasetType() == TypeSpec; }))
        << "boxes: " << program.prompt.asked.join(" | ").toStdString();
    // The serial number the program read from the instrument; both records must list it in the
    // grid's Device column.
    const QString serial = remote.State().Info().SerialNumber();

    // PinBar gives the dock it pinned open, or null; both bars must be open for their buttons and
    // grid to be used.
    QDockWidget* storing = program.PinBar(cmd_id::BarStoring);
    QDockWidget* databaseDock = program.PinBar(cmd_id::BarDatabase);
    ASSERT_NE(storing, nullptr);
    ASSERT_NE(databaseDock, nullptr);
    auto* databaseBar = qobject_cast<CDatabaseBarDlg*>(databaseDock->widget());
    ASSERT_NE(databaseBar, nullptr);
    const DatasetGridModel& grid = *databaseBar->GridModel();
    QPushButton* single = ButtonInGroup(*storing, QStringLiteral("Database"), QStringLiteral("Save Single Record"));
    QPushButton* startNow = ButtonInGroup(*storing, QStringLiteral("Database"), QStringLiteral("Start Now"));
    ASSERT_NE(single, nullptr);
    ASSERT_NE(startNow, nullptr);

    // One record of the running live signal.
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return single->isEnabled(); }, 20000))
        << "Save Single Record stays off; the sequence is owned: "
        << (remote.Link().Sequence().Target() != nullptr ? typeid(*remote.Link().Sequence().Target()).name() : "by none");
    // Reaching this line means the wait of up to 20000 ms found the button enabled. Its failure
    // message names the type that owns the link's command sequence, or "by none".
    single->click();
    // The first record in a new database makes dataset 1, and one record takes the singular form.
    ASSERT_TRUE(JourneyProgram::WaitFor([&] {
        return program.Frame().Status().MessageText() == QStringLiteral("1 record stored in dataset 1");
    })) << "status: " << program.Frame().Status().MessageText().toStdString() << "; boxes: "
        << program.prompt.asked.join(" | ").toStdString() << "; instrument got " << Received(sim);
    ASSERT_EQ(data.AllDatasets().size(), 1u);
    ASSERT_EQ(grid.rowCount(), 1) << "the grid lists no dataset of the new device";
    EXPECT_EQ(Cell(grid, 0, DatasetGridModel::Device), serial);
    EXPECT_EQ(Cell(grid, 0, DatasetGridModel::Type), QStringLiteral("SPEC"));
    // The Store column says MAN for a record taken by hand.
    EXPECT_EQ(Cell(grid, 0, DatasetGridModel::Store), QStringLiteral("MAN"));
    EXPECT_GE(sim.Count(QStringLiteral("SPEC?")), 1);

    // A timed run of a few seconds that records every new sweep.
    ASSERT_TRUE(Choose(FieldOfRow<QComboBox>(*storing, QStringLiteral("Storing Type")), QStringLiteral("Time Controlled Storing")));
    // The second choice is made in the row whose label is "As Often As Possible".
    ASSERT_TRUE(Choose(FieldOfRow<QComboBox>(*storing, QStringLiteral("As Often As Possible")), QStringLiteral("Yes")));
    auto* duration = FieldOfRow<QLineEdit>(*storing, QStringLiteral("Duration (HH:MM:SS)"));
    ASSERT_NE(duration, nullptr);
    duration->setText(QStringLiteral("00:00:03"));
    // setText does not emit editingFinished, so it is emitted by hand, as leaving the field would
    // do.
    emit duration->editingFinished();
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return startNow->isEnabled() && remote.CanStartSequence(); }));
    // A sweep count taken before the start; the run must query it again, which shows it followed
    // new sweeps.
    const int sweepsBefore = sim.Count(QStringLiteral("SWP_COUNT?"));
    startNow->click();
    // Only the ending is matched, because how many records a three-second run takes is not known
    // beforehand.
    ASSERT_TRUE(JourneyProgram::WaitFor([&] {
        return program.Frame().Status().MessageText().endsWith(QStringLiteral(" stored in dataset 2"));
    })) << "status: " << program.Frame().Status().MessageText().toStdString() << "; boxes: "
        << program.prompt.asked.join(" | ").toStdString();
    ASSERT_EQ(data.AllDatasets().size(), 2u);
    // The message is then checked in full against the header's count: 1 gives "1 record stored in
    // dataset 2", 4 gives "4 records stored in dataset 2".
    const int records = data.AllDatasets()[1]->header->SubCount();
    EXPECT_EQ(program.Frame().Status().MessageText(),
              records == 1 ? QStringLiteral("1 record stored in dataset 2")
                           : QStringLiteral("%1 records stored in dataset 2").arg(records));
    EXPECT_GT(sim.Count(QStringLiteral("SWP_COUNT?")), sweepsBefore);
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(Cell(grid, 1, DatasetGridModel::Device), serial);
    // The Num column shows the same count as text, e.g. "4".
    EXPECT_EQ(Cell(grid, 1, DatasetGridModel::Num), QString::number(records));

    // The database on the disk holds both, as the grid lists them.
    Database onDisk;
    // A second Database opened from the file shows what was written to disk, apart from the
    // program's own copy.
    onDisk.OpenDatabase(path);
    ASSERT_EQ(onDisk.AllDatasets().size(), 2u);
    EXPECT_EQ(onDisk.AllDatasets()[0]->header->SubCount(), 1);
    EXPECT_EQ(onDisk.AllDatasets()[1]->header->SubCount(), records);
    program.SaveShot(QStringLiteral("recording-grid"));
    // The whole journey ran without a single message box.
    EXPECT_TRUE(program.prompt.asked.isEmpty()) << program.prompt.asked.join(" | ").toStdString();
}
