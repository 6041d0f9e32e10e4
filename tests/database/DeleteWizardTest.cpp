// The "Delete Datasets" wizard driven through its buttons.
#include "DatabaseDocFixture.h"
#include "DatasetFixtures.h"

#include "ui/database/DeleteDatasetsWizard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;
namespace fx = zev::fixture;

namespace {

// Each test gets a fresh document holding three datasets on two devices, with the wizard already
// built over it and shown; the tests click its buttons and then read the outcome back from the
// document.
class DeleteWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This list is filled before New() is called, so New() has a path for the new database.
        f.files.newPaths = {f.Path(QStringLiteral("survey.zvd"))};
        ASSERT_TRUE(f.doc.New());
        Database& db = f.doc.Data();
        // The datasets go in in this order: A-1 "first", A-1 "second", then B-2 "third". Their
        // comments are what Comments() uses to tell them apart.
        AddDataset(db, QStringLiteral("A-1"), fx::Spec, "12.03.07", "10:20:30", "first");
        AddDataset(db, QStringLiteral("A-1"), fx::Val, "13.03.07", "10:20:30", "second");
        AddDataset(db, QStringLiteral("B-2"), fx::Spec, "14.03.07", "10:20:30", "third");
        // The index is saved and the tree change reported before the wizard is built, so the
        // wizard lists all three datasets.
        db.SaveIndex();
        f.doc.TreeChanged();
        wizard = std::make_unique<DeleteDatasetsWizard>(f.doc);
        wizard->show();
    }

    // Returns the comment of each dataset still in the database, in AllDatasets order, so a test
    // can see which ones survived.
    QStringList Comments()
    {
        QStringList comments;
        for (DatasetNode* node : f.doc.Data().AllDatasets())
            comments << node->header->Comment();
        return comments;
    }

    DocFixture f;
    std::unique_ptr<DeleteDatasetsWizard> wizard;
};

TEST_F(DeleteWizardTest, DeletesTheCheckedDatasets)
{
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Delete Datasets"));
    // The first Next leaves the type page, whose default choice is not the complete database, and
    // goes to the selection page.
    wizard->NextButton()->click();
    ASSERT_EQ(wizard->CurrentIndex(), DeleteDatasetsWizard::SelectionPage);
    ASSERT_EQ(wizard->DatasetList()->count(), 3);

    // Nothing checked: Next stays on the page.
    wizard->NextButton()->click();
    EXPECT_EQ(wizard->CurrentIndex(), DeleteDatasetsWizard::SelectionPage);

    // Row 1 is "second", so afterwards only "first" and "third" should remain.
    wizard->DatasetList()->item(1)->setCheckState(Qt::Checked);
    wizard->NextButton()->click();
    ASSERT_EQ(wizard->CurrentIndex(), DeleteDatasetsWizard::ConfirmPage);
    EXPECT_EQ(wizard->NextButton()->text(), QStringLiteral("&Delete"));
    // Reaching the confirm page deletes nothing; only its Delete button does.
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 3); // nothing before the confirmation

    wizard->NextButton()->click();

    ASSERT_EQ(wizard->CurrentIndex(), DeleteDatasetsWizard::FinishPage);
    EXPECT_EQ(Comments(), (QStringList{"first", "third"}));
    // Once the finish page shows, Cancel is disabled, and no prompt was raised at any point.
    EXPECT_FALSE(wizard->CancelButton()->isEnabled());
    EXPECT_TRUE(f.prompt.asked.isEmpty());
}

// With the complete database chosen, the selection page is passed over going forward and coming
// back.
TEST_F(DeleteWizardTest, CompleteDatabaseSkipsTheSelectionBothWays)
{
    wizard->CompleteDatabaseButton()->setChecked(true);
    wizard->NextButton()->click();
    ASSERT_EQ(wizard->CurrentIndex(), DeleteDatasetsWizard::ConfirmPage);
    wizard->BackButton()->click();
    ASSERT_EQ(wizard->CurrentIndex(), DeleteDatasetsWizard::TypePage);
    wizard->NextButton()->click();

    // This second Next is the confirm page's Delete.
    wizard->NextButton()->click();

    ASSERT_EQ(wizard->CurrentIndex(), DeleteDatasetsWizard::FinishPage);
    EXPECT_EQ(f.doc.Data().Tree().DatasetCount(), 0);
    // Deleting the whole database also empties the device serials and removes every .dat file from
    // the data directory.
    EXPECT_TRUE(f.doc.Devices().Serials().isEmpty());
    EXPECT_TRUE(QDir(f.doc.Data().DataDirectory()).entryList({QStringLiteral("*.dat")}, QDir::Files).isEmpty());
}

// The first dataset's file is replaced by a directory that has content inside, so deleting that
// path fails. The wizard then shows one message and closes as Rejected.
TEST_F(DeleteWizardTest, AFileThatStaysClosesTheWizardAfterItsMessage)
{
    DatasetNode* node = f.doc.Data().AllDatasets().front();
    ASSERT_TRUE(QFile::remove(node->filePath));
    // The "inside" subdirectory keeps the directory non-empty, so removing the path cannot
    // succeed.
    ASSERT_TRUE(QDir().mkpath(node->filePath + QStringLiteral("/inside")));
    wizard->CompleteDatabaseButton()->setChecked(true);
    wizard->NextButton()->click();

    wizard->NextButton()->click();

    EXPECT_EQ(f.prompt.asked, QStringList{QStringLiteral("Unable to delete all dataset files.")});
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), QDialog::Rejected);
}

} // namespace
