// The import wizards ("From Database...", "From CSV File...", "From ZIP
// File...") and "To ZIP File..." driven through their pages.
#include "ExchangeFixtures.h"
#include "ExchangeWizardFixture.h"

#include "core/Hints.h"
#include "data/Database.h"
#include "ui/database/CsvImportWizard.h"
#include "ui/database/ExchangePages.h"
#include "ui/database/ImportDatabaseWizard.h"
#include "ui/database/ZipExportWizard.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace zev::test {
namespace {

// Reports whether the hint list taken from a fixture contains the given hint.
bool Contains(const std::vector<int>& hints, int hint)
{
    return std::find(hints.begin(), hints.end(), hint) != hints.end();
}

// Adds a second document, target, holding a new empty dst.zvd as the import destination. The
// source document keeps its five datasets.
class ImportWizardTest : public ExchangeWizardTest {
protected:
    void SetUp() override
    {
        ExchangeWizardTest::SetUp();
        target.files.newPaths = {target.Path(QStringLiteral("dst.zvd"))};
        ASSERT_TRUE(target.doc.New());
        // Hints from New() are discarded, so the tests see only the import's hints.
        target.TakeHints();
    }

    // The CSV wizard up to its format page, with the file name given.
    void ToFormatPage(CsvImportWizard& wizard, const QString& names)
    {
        wizard.show();
        // The name is set before Next because the file page checks it before moving on.
        wizard.FilePage()->NameEdit()->setText(names);
        Next(wizard);
        ASSERT_EQ(wizard.CurrentIndex(), CsvImportWizard::FormatPageIndex);
    }

    DocFixture target;
};

TEST_F(ImportWizardTest, CsvImportReadsTheChosenSeparatorDecimalPointAndDateFormat)
{
    // The source is exported with tab, comma and YY-MM-DD, and the wizard then reads it back with
    // the matching combo rows.
    const QByteArray source = ExportedText(f.doc.Data(), Path("src.txt"), "\t", ",", "YY-MM-DD");
    // Confirms that the exported text really uses the chosen date format.
    ASSERT_TRUE(source.contains("Date\t07-03-12\n"));
    WizardPrompt prompt;
    CsvImportWizard wizard(target.doc, prompt);
    ToFormatPage(wizard, Path("src.txt"));
    FormatPage* format = wizard.ImportFormatPage();
    // The import form has no output choice.
    EXPECT_FALSE(format->OutputBox()->isVisible());
    format->SeparatorBox()->setCurrentIndex(3);    // Tabulator
    format->DecimalPointBox()->setCurrentIndex(1); // Comma
    format->DateTimeBox()->setCurrentIndex(6);     // YY-MM-DD HH:MM:SS
    Next(wizard);

    ASSERT_TRUE(WaitForPage(wizard, CsvImportWizard::FinishPageIndex)) << prompt.asked.join('\n').toStdString();
    // All five datasets of the source are imported.
    EXPECT_EQ(wizard.ImportedCount(), 5);
    EXPECT_TRUE(prompt.asked.isEmpty()) << prompt.asked.join('\n').toStdString();
    EXPECT_TRUE(Contains(target.TakeHints(), HINT_DATABASE_CHANGED));
    // The export wrote the devices in the order of their serial numbers.
    EXPECT_EQ(target.doc.Devices().Serials(), (QStringList{"A-1", "B-2"}));
    // Written again in the same format, the datasets give the same file.
    EXPECT_EQ(ExportedText(target.doc.Data(), target.Path("again.txt"), "\t", ",", "YY-MM-DD"), source);
    // A persistent database lists them in its index at once.
    Database reopened;
    // Reopening from disk shows the index already lists all five, with no save of the document
    // needed.
    reopened.OpenDatabase(target.Path("dst.zvd"));
    EXPECT_EQ(reopened.Tree().DatasetCount(), 5);
}

// A tab-separated file read as semicolon-separated fails. The result is one message naming the
// file, the wizard closing as Rejected, and an empty target.
TEST_F(ImportWizardTest, CsvImportInTheWrongFormatShowsTheFileMessageAndAddsNothing)
{
    ExportedText(f.doc.Data(), Path("src.txt"), "\t", ",", "YY-MM-DD");
    WizardPrompt prompt;
    CsvImportWizard wizard(target.doc, prompt);
    ToFormatPage(wizard, Path("src.txt"));
    wizard.ImportFormatPage()->SeparatorBox()->setCurrentIndex(2); // Semicolon
    Next(wizard);

    ASSERT_TRUE(WaitUntilClosed(wizard));
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
    ASSERT_EQ(prompt.asked.size(), 1);
    EXPECT_TRUE(prompt.asked.front().startsWith("Unable to ")) << prompt.asked.front().toStdString();
    EXPECT_TRUE(prompt.asked.front().contains("src.txt")) << prompt.asked.front().toStdString();
    EXPECT_EQ(target.doc.Data().Tree().DatasetCount(), 0);
}

// Each file holds all five datasets. Both names are quoted in one field and imported in turn,
// giving ten.
TEST_F(ImportWizardTest, SeveralCsvFilesAreImportedInTurn)
{
    ExportedText(f.doc.Data(), Path("one.csv"), ",", ".", "MM/DD/YYYY");
    ExportedText(f.doc.Data(), Path("two.csv"), ",", ".", "MM/DD/YYYY");
    WizardPrompt prompt;
    CsvImportWizard wizard(target.doc, prompt);
    ToFormatPage(wizard, QStringLiteral("\"%1\" \"%2\"").arg(Path("one.csv"), Path("two.csv")));
    // Separator row 1 and decimal row 2 are comma and point, matching the export above.
    wizard.ImportFormatPage()->SeparatorBox()->setCurrentIndex(1);
    wizard.ImportFormatPage()->DecimalPointBox()->setCurrentIndex(2);
    wizard.ImportFormatPage()->DateTimeBox()->setCurrentIndex(1);
    Next(wizard);
    ASSERT_TRUE(WaitForPage(wizard, CsvImportWizard::FinishPageIndex)) << prompt.asked.join('\n').toStdString();
    EXPECT_EQ(target.doc.Data().Tree().DatasetCount(), 10);
}

// The whole source is exported to a ZIP, that ZIP is imported into the target, and both databases
// must then export the same text.
TEST_F(ImportWizardTest, ZipExportThenZipImportGivesTheSameDatasets)
{
    WizardPrompt prompt;
    ZipExportWizard exportWizard(f.doc, prompt);
    exportWizard.show();
    exportWizard.TypePage()->CompleteButton()->setChecked(true);
    Next(exportWizard);
    // Choosing the complete database skips the device and dataset pages.
    ASSERT_EQ(exportWizard.CurrentIndex(), ZipExportWizard::FilePageIndex); // no device or dataset choice
    exportWizard.FilePage()->NameEdit()->setText(Path("all.zip"));
    Next(exportWizard);
    ASSERT_EQ(exportWizard.CurrentIndex(), ZipExportWizard::ConfirmPageIndex);
    // The confirm page relabels Next for the action it starts.
    EXPECT_EQ(exportWizard.NextButton()->text(), "&Export");
    Next(exportWizard);
    ASSERT_TRUE(WaitForPage(exportWizard, ZipExportWizard::FinishPageIndex)) << prompt.asked.join('\n').toStdString();

    ImportDatabaseWizard importWizard(ImportDatabaseWizard::Source::Zip, target.doc, prompt);
    importWizard.show();
    EXPECT_EQ(importWizard.windowTitle(), "Import From ZIP File");
    importWizard.FilePage()->NameEdit()->setText(Path("all.zip"));
    Next(importWizard);
    // The ZIP's index is read on a worker.
    ASSERT_TRUE(WaitForPage(importWizard, ImportDatabaseWizard::DevicePageIndex))
        << prompt.asked.join('\n').toStdString();
    // The ZIP holds the source's two devices.
    EXPECT_EQ(importWizard.DevicePage()->DeviceBox()->count(), 2);
    Next(importWizard);
    importWizard.TypePage()->CompleteButton()->setChecked(true);
    Next(importWizard);
    ASSERT_EQ(importWizard.CurrentIndex(), ImportDatabaseWizard::ConfirmPageIndex);
    EXPECT_EQ(importWizard.NextButton()->text(), "&Import");
    Next(importWizard);
    ASSERT_TRUE(WaitForPage(importWizard, ImportDatabaseWizard::FinishPageIndex))
        << prompt.asked.join('\n').toStdString();

    EXPECT_TRUE(prompt.asked.isEmpty()) << prompt.asked.join('\n').toStdString();
    EXPECT_EQ(importWizard.ImportedCount(), 5);
    EXPECT_TRUE(Contains(target.TakeHints(), HINT_DATABASE_CHANGED));
    // The same bytes from both databases show that contents, order and values all came through.
    EXPECT_EQ(ExportedText(target.doc.Data(), target.Path("dst.csv"), ",", ".", "MM/DD/YYYY"),
              ExportedText(f.doc.Data(), Path("src.csv"), ",", ".", "MM/DD/YYYY"));
}

// A ".zip" name is refused first. Then, from src.zvd, device 1 (A-1) is chosen; its four datasets
// list VAL, LIST, TAB and UTAB.
TEST_F(ImportWizardTest, DatabaseImportCopiesTheCheckedDatasetOfTheChosenDevice)
{
    WizardPrompt prompt;
    ImportDatabaseWizard wizard(ImportDatabaseWizard::Source::Database, target.doc, prompt);
    wizard.show();
    wizard.FilePage()->NameEdit()->setText(Path("src.zip"));
    Next(wizard);
    EXPECT_EQ(prompt.asked, QStringList{"Only file names ending with \".zvd\" are allowed."});
    wizard.FilePage()->NameEdit()->setText(Path("src.zvd"));
    Next(wizard);
    ASSERT_TRUE(WaitForPage(wizard, ImportDatabaseWizard::DevicePageIndex)) << prompt.asked.join('\n').toStdString();
    wizard.DevicePage()->DeviceBox()->setCurrentIndex(1);
    // These leave the device page and then the type page, keeping its default of a dataset choice.
    Next(wizard);
    Next(wizard);
    ASSERT_EQ(wizard.CurrentIndex(), ImportDatabaseWizard::DatasetsPageIndex);
    QListWidget* list = wizard.DatasetsPage()->DatasetList();
    ASSERT_EQ(list->count(), 4);
    Next(wizard); // nothing checked: stays
    EXPECT_EQ(wizard.CurrentIndex(), ImportDatabaseWizard::DatasetsPageIndex);
    list->item(2)->setCheckState(Qt::Checked); // TAB
    Next(wizard);
    // This Next presses Import on the confirm page.
    Next(wizard);
    ASSERT_TRUE(WaitForPage(wizard, ImportDatabaseWizard::FinishPageIndex)) << prompt.asked.join('\n').toStdString();

    const std::vector<DatasetNode*> imported = target.doc.Data().AllDatasets();
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported.front()->header->TypeKeyword(), "TAB");
    // The target gets device A-1, and the dataset's file exists on disk.
    EXPECT_EQ(target.doc.Data().Tree().Devices().front()->device.SerialNumber(), "A-1");
    EXPECT_TRUE(QFileInfo::exists(imported.front()->filePath));
}

// An empty source keeps the wizard on the file page with Next still enabled, so another name can
// be tried.
TEST_F(ImportWizardTest, AnEmptySourceDatabaseKeepsTheFilePage)
{
    Database empty;
    empty.CreateDatabase(Path("empty.zvd"));
    WizardPrompt prompt;
    ImportDatabaseWizard wizard(ImportDatabaseWizard::Source::Database, target.doc, prompt);
    wizard.show();
    wizard.FilePage()->NameEdit()->setText(Path("empty.zvd"));
    Next(wizard);
    // The source is read on a worker, so the test waits for the message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompt.asked.isEmpty(); }, 30000));
    EXPECT_EQ(prompt.asked, QStringList{"The selected database is empty. No datasets are available."});
    EXPECT_EQ(wizard.CurrentIndex(), ImportDatabaseWizard::FilePageIndex);
    EXPECT_TRUE(wizard.NextButton()->isEnabled());
}

TEST_F(ImportWizardTest, AReadOnlyDatabaseRefusesTheImport)
{
    ExportedText(f.doc.Data(), Path("src.csv"), ",", ".", "MM/DD/YYYY");
    const QString index = target.Path("dst.zvd");
    // The index is closed, made owner- and group-readable only, and reopened, which opens the
    // document read-only.
    ASSERT_TRUE(target.doc.Close());
    ASSERT_TRUE(QFile::setPermissions(index, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(target.doc.OpenPath(index));
    ASSERT_TRUE(target.doc.IsReadOnly());
    WizardPrompt prompt;
    CsvImportWizard wizard(target.doc, prompt);
    ToFormatPage(wizard, Path("src.csv"));
    // The import is refused with one message, the wizard closes, and nothing is added to the
    // target.
    Next(wizard);

    ASSERT_TRUE(WaitUntilClosed(wizard));
    EXPECT_EQ(prompt.asked, QStringList{"The database is read only. No datasets can be imported into it."});
    EXPECT_EQ(target.doc.Data().Tree().DatasetCount(), 0);
}

} // namespace
} // namespace zev::test
