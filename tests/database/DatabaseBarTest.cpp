// The database bar on screen (offscreen platform): its rows, selecting
// datasets and sub-datasets, and the "Select Devices" dialog.
#include "DatabaseDocFixture.h"
#include "DatasetFixtures.h"

#include "core/Hints.h"
#include "database/DatasetGridModel.h"
#include "ui/database/DatabaseBar.h"
#include "ui/database/SelectDevicesDialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;
namespace fx = zev::fixture;

namespace {

// SetUp builds a new database at survey.zvd with an A-1 SPEC dataset of two sub-datasets and a B-2
// VAL dataset. The bar's idle callback reads idle on every call, so a test can switch it. Each
// notifier broadcast reaches OnUpdate, so the bar follows changes to the document.
class DatabaseBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // New takes its path from the scripted chooser; the bar shows the file name without
        // extension, "survey", in row 1.
        f.files.newPaths = {f.Path(QStringLiteral("survey.zvd"))};
        ASSERT_TRUE(f.doc.New());
        Database& db = f.doc.Data();
        spec = &AddDataset(db, QStringLiteral("A-1"), fx::Spec, "12.03.07", "10:20:30", "spec");
        // The second sub-dataset has levels 10, 11 and 12, so showing it is told apart from the
        // first one's 1, 2 and 3.
        AppendSub(db, *spec, 10);
        AddDataset(db, QStringLiteral("B-2"), fx::Val, "14.03.07", "10:20:30", "val");
        db.SaveIndex();
        f.doc.TreeChanged();
        bar = std::make_unique<CDatabaseBarDlg>(f.doc, f.display, [this] { return idle; });
        QObject::connect(&f.notifier, &Notifier::notified, bar.get(), &CDatabaseBarDlg::OnUpdate);
        bar->resize(500, 400);
        bar->show();
    }

    // Column 0 of the rows table holds labels and column 1 their values.
    QString RowText(int row) const { return bar->Rows()->item(row, 1)->text(); }
    // The Comment cell of a grid row, whose centre the tests click.
    QRect RowRect(int row) const
    {
        return bar->Grid()->visualRect(bar->GridModel()->index(row, DatasetGridModel::Comment));
    }

    DocFixture f;
    DatasetNode* spec = nullptr;
    bool idle = true;
    std::unique_ptr<CDatabaseBarDlg> bar;
};

TEST_F(DatabaseBarTest, ShowsTheDatabaseRowsAndTheGrid)
{
    EXPECT_EQ(bar->Rows()->item(0, 0)->text(), QStringLiteral("Location"));
    EXPECT_EQ(RowText(1), QStringLiteral("survey"));
    EXPECT_EQ(bar->Rows()->item(4, 0)->text(), QStringLiteral("Devices"));
    // The listed devices are joined by semicolons in the Devices row.
    EXPECT_EQ(RowText(4), QStringLiteral("A-1;B-2"));
    EXPECT_TRUE(bar->DevicesButton()->isEnabled());
    EXPECT_EQ(bar->Grid()->model()->rowCount(), 2);
    EXPECT_EQ(bar->Grid()->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Date/Time"));
    EXPECT_FALSE(bar->Grid()->horizontalHeader()->isHidden());
    EXPECT_EQ(bar->Grid()->accessibleName(), QStringLiteral("Datasets"));
    EXPECT_EQ(bar->DevicesButton()->accessibleName(), QStringLiteral("Select Devices"));

    // A running command sequence locks the device choice.
    idle = false;
    // idle is made false before the hint, so the bar sees a busy state when it reacts.
    bar->OnUpdate(HINT_SEQUENCE_BEGIN, nullptr);
    EXPECT_FALSE(bar->DevicesButton()->isEnabled());
}

TEST_F(DatabaseBarTest, ClickingARowShowsItAndTheSubSpinShowsAnotherSubDataset)
{
    // With the live signal on, showing a stored dataset must switch it off exactly once.
    f.liveOn = true;
    QTest::mouseClick(bar->Grid()->viewport(), Qt::LeftButton, {}, RowRect(0).center());

    EXPECT_EQ(f.liveSwitchedOff, 1);
    EXPECT_EQ(f.model.DisplayState(), CDisplayModel::StateStored);
    EXPECT_EQ(ShownLevels(f.model), (std::vector<float>{1, 2, 3}));

    const QModelIndex sub = bar->GridModel()->index(0, DatasetGridModel::Sub);
    bar->Grid()->edit(sub);
    auto* spin = bar->Grid()->viewport()->findChild<QSpinBox*>();
    ASSERT_NE(spin, nullptr);
    // Two sub-datasets give a maximum of 2; the spin counts from 1 while ShownSub counts from 0,
    // so value 2 shows sub 1.
    EXPECT_EQ(spin->maximum(), 2);
    spin->setValue(2);
    EXPECT_EQ(ShownLevels(f.model), (std::vector<float>{10, 11, 12}));
    EXPECT_EQ(f.display.ShownSub(), 1);

    // No selected row: the stored dataset leaves the display.
    bar->Grid()->clearSelection();
    EXPECT_EQ(f.model.DisplayState(), CDisplayModel::StateNothing);
}

TEST_F(DatabaseBarTest, DeletingTheShownDatasetUpdatesRowsAndGrid)
{
    // Row 1 is the B-2 VAL dataset, since rows follow the order the datasets were added. Yes
    // answers the delete confirmation.
    bar->Grid()->selectRow(1);
    ASSERT_EQ(f.model.DatasetType(), fx::Val);
    f.prompt.Script({PromptAnswer::Yes});

    ASSERT_TRUE(f.doc.DeleteShownDataset());

    EXPECT_EQ(f.model.DisplayState(), CDisplayModel::StateNothing);
    EXPECT_EQ(RowText(4), QStringLiteral("A-1"));
    EXPECT_EQ(bar->Grid()->model()->rowCount(), 1);
    EXPECT_TRUE(bar->Grid()->selectionModel()->selectedRows().isEmpty());
}

TEST_F(DatabaseBarTest, SelectDevicesDialogChangesTheListedDevices)
{
    bool seen = false;
    // The button click blocks in the modal dialog's event loop, so the zero timer runs inside it.
    // seen proves the dialog appeared at all.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<SelectDevicesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select Devices"));
        ASSERT_EQ(dialog->List()->count(), 2);
        EXPECT_EQ(dialog->List()->item(0)->checkState(), Qt::Checked);
        const auto click = [dialog](const QString& text) {
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->text() == text)
                    button->click();
            }
        };
        click(QStringLiteral("All &Selected")); // nothing checked
        EXPECT_EQ(dialog->List()->item(1)->checkState(), Qt::Unchecked);
        dialog->List()->item(0)->setCheckState(Qt::Checked); // A-1 in
        click(QStringLiteral("&Invert Selection"));          // A-1 out, B-2 in
        dialog->accept();
    });
    bar->DevicesButton()->click();

    EXPECT_TRUE(seen);
    // After the inversion only B-2 is checked, so only its row and its dataset remain.
    EXPECT_EQ(RowText(4), QStringLiteral("B-2"));
    ASSERT_EQ(bar->Grid()->model()->rowCount(), 1);
    EXPECT_EQ(bar->GridModel()->DatasetAt(0)->header->Comment(), QStringLiteral("val"));
}

} // namespace
