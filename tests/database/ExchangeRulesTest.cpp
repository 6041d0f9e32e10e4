// The models behind the import and export wizards and the stepped engines
// their workers run.
#include "DatabaseDocFixture.h"
#include "DatasetFixtures.h"

#include "data/Database.h"
#include "data/exchange/TransferSteps.h"
#include "database/DatasetChoice.h"
#include "database/ExchangeFileRules.h"
#include "database/ExchangeFormatForm.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

namespace fx = zev::fixture;

// Three datasets are created in this order: B-2 SPEC "b1", then A-1 VAL "a1" and A-1 LIST "a2".
// The device tree therefore lists B-2 first and A-1 second.
class ExchangeRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.CreateDatabase(dir.filePath("db.zvd"));
        AddDataset(db, "B-2", fx::Spec, "12.03.07", "10:20:30", "b1");
        AddDataset(db, "A-1", fx::Val, "13.03.07", "10:20:30", "a1");
        AddDataset(db, "A-1", fx::List, "14.03.07", "10:20:30", "a2");
        db.SaveIndex();
    }
    // A dataset counts as marked only when its node is selected and every one of its sub-datasets
    // is too. The comments come back in AllDatasets order.
    QStringList Marked()
    {
        QStringList marked;
        for (DatasetNode* node : db.AllDatasets()) {
            if (node->selected && node->header->AllSubsSelected())
                marked << node->header->Comment();
        }
        return marked;
    }

    QTemporaryDir dir;
    Database db;
};

TEST_F(ExchangeRulesTest, ChoiceMarksTheCheckedDatasetsOfTheDeviceOrEverything)
{
    DatasetChoice choice(db);
    EXPECT_EQ(choice.Devices(), (QStringList{"B-2", "A-1"}));
    // Index 1 is A-1, so the items are its two datasets, "a1" and "a2".
    choice.SetDeviceIndex(1);
    ASSERT_EQ(choice.Items().size(), 2u);
    // Row 1 is the LIST dataset; its item text starts with the type keyword.
    EXPECT_TRUE(choice.Items()[1].text.startsWith("LIST, C_ALL, ")) << choice.Items()[1].text.toStdString();
    EXPECT_FALSE(choice.AnyChecked());
    // Row 1 is checked and then the checks are inverted, which leaves only row 0 ("a1") checked,
    // giving a count of 1.
    choice.SetChecked(1, true);
    choice.Invert();
    EXPECT_EQ(choice.ChosenCount(), 1);
    // Apply writes the choice back onto the database's nodes. Only "a1" ends up marked, and only
    // A-1's device node is selected.
    choice.Apply();
    EXPECT_EQ(Marked(), QStringList{"a1"});
    EXPECT_FALSE(db.Tree().Devices()[0]->selected);
    EXPECT_TRUE(db.Tree().Devices()[1]->selected);

    // In complete mode the device and the checks are ignored: all three datasets are counted and
    // marked, and no dataset pages are shown.
    choice.SetComplete(true);
    EXPECT_FALSE(choice.ShowsDatasetPages());
    EXPECT_EQ(choice.ChosenCount(), 3);
    choice.Apply();
    EXPECT_EQ(Marked(), (QStringList{"b1", "a1", "a2"}));
}

// Stored options are turned into combo rows. ";" becomes separator row 2, "," decimal row 1,
// "YY-MM-DD" date row 6, and multipleFiles output row 1.
TEST(ExchangeFormatFormTest, StartsFromTheStoredOptionsAndKeepsWhatAPageDoesNotShow)
{
    ExportOptions stored;
    stored.columnSeparator = ";";
    stored.decimalPoint = ",";
    stored.dateFormat = "YY-MM-DD";
    stored.multipleFiles = true;
    const QLocale english(QLocale::English, QLocale::UnitedStates);

    ExchangeFormatForm text(ExchangeFormatForm::Use::TextExport, stored, english);
    EXPECT_EQ(text.separator, 2);
    EXPECT_EQ(text.decimalPoint, 1);
    EXPECT_EQ(text.dateTime, 6);
    EXPECT_EQ(text.outputFormat, 1);
    // Separator row 3 gives a tab. Date row 0 leaves the options' date format empty, while
    // Format() gives "MM/DD/YYYY" under this US English locale.
    text.separator = 3;
    text.dateTime = 0;
    const ExportOptions chosen = text.Options();
    EXPECT_EQ(chosen.columnSeparator, "\t");
    EXPECT_EQ(chosen.dateFormat, "");
    EXPECT_EQ(text.Format().dateFormat, "MM/DD/YYYY");

    ExchangeFormatForm sheet(ExchangeFormatForm::Use::SheetExport, stored, english);
    EXPECT_FALSE(sheet.ShowsSeparator());
    // The spreadsheet form hides the separator, so changing its row keeps the stored ";".
    sheet.separator = 1;
    EXPECT_EQ(sheet.Options().columnSeparator, ";");
    EXPECT_TRUE(sheet.Options().toSpreadsheet);

    ExchangeFormatForm import(ExchangeFormatForm::Use::CsvImport, stored, english);
    // The CSV import form hides the output format but still takes its separator from the stored
    // options.
    EXPECT_FALSE(import.ShowsOutputFormat());
    EXPECT_EQ(import.Format().separator, ";");
}

TEST(ExchangeFileRulesTest, NamesAndExtensions)
{
    // Quoted names are split at the quotes, so a space inside a name survives. A single unquoted
    // name is trimmed.
    EXPECT_EQ(SplitFileNames("\"/a/one.csv\" \"/b c/two.txt\"", ExchangeFile::CsvImport),
              (QStringList{"/a/one.csv", "/b c/two.txt"}));
    EXPECT_EQ(SplitFileNames("  /a/one.csv ", ExchangeFile::CsvImport), QStringList{"/a/one.csv"});
    EXPECT_EQ(JoinFileNames({"/a/one.csv", "/b/two.txt"}), "\"/a/one.csv\" \"/b/two.txt\"");
    // A name made only of spaces does not let the file page continue.
    EXPECT_FALSE(FilePageCanContinue("   ", ExchangeFile::ZipExport));

    struct Row {
        ExchangeFile kind;
        const char* name;
        const char* refusal;
    };
    // An empty refusal means the name is accepted. The extension check ignores case ("out.TXT",
    // "in.Zip"), and CSV import also accepts ".dat".
    const Row rows[] = {
        {ExchangeFile::TextExport, "out.TXT", ""},
        {ExchangeFile::TextExport, "out.xlsx", "Only file names ending with \".csv\" or \".txt\" are allowed."},
        {ExchangeFile::SheetExport, "out.csv", "Only file names ending with \".xlsx\" are allowed."},
        {ExchangeFile::ZipExport, "out.zvd", "Only file names ending with \".zip\" are allowed."},
        {ExchangeFile::ZipImport, "in.Zip", ""},
        {ExchangeFile::DatabaseImport, "in.zip", "Only file names ending with \".zvd\" are allowed."},
        {ExchangeFile::CsvImport, "in.dat", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CheckFileNames({row.name}, row.kind), QLatin1String(row.refusal)) << row.name;
    EXPECT_EQ(FileDialogFilter(ExchangeFile::TextExport),
              "Comma Separated Value Files (*.csv);;Text Files (*.txt);;All Files (*.*)");
}

// Cancels once `steps` steps are done.
TransferControl CancelAfter(int steps, std::atomic_bool& cancel, int& done)
{
    TransferControl control;
    control.SetCancelFlag(&cancel);
    // Only reports with code 1 are counted. The flag is set on the steps-th one, and the engine
    // reads it through the pointer given to SetCancelFlag. Both referenced variables must outlive
    // the control.
    control.SetProgress([&cancel, &done, steps](int code, int, const QString&) {
        if (code == 1 && ++done >= steps)
            cancel = true;
    });
    return control;
}

TEST_F(ExchangeRulesTest, ACancelledCopyKeepsTheDatasetsCopiedAndListsThem)
{
    Database target;
    target.CreateDatabase(dir.filePath("target.zvd"));
    // All three datasets are selected and the copy is cancelled after two. It returns failure with
    // no error text, and the index on disk lists the two datasets that were copied.
    db.SelectAll(true);
    std::atomic_bool cancel{false};
    int done = 0;
    const ImportResult result = CopySelectedDatasets(db, target, CancelAfter(2, cancel, done));
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.errorText.isEmpty());
    EXPECT_EQ(result.datasetCount, 2);
    Database reopened;
    reopened.OpenDatabase(dir.filePath("target.zvd"));
    EXPECT_EQ(reopened.Tree().DatasetCount(), 2);
    // The source's marks are as they were.
    for (DatasetNode* node : db.AllDatasets())
        EXPECT_TRUE(node->selected);
}

TEST_F(ExchangeRulesTest, ACancelledZipExportLeavesTheFileAsItWas)
{
    // The existing file holds "old", which shows whether a cancelled export touched it.
    const QString zip = dir.filePath("out.zip");
    {
        QFile old(zip);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    std::atomic_bool cancel{false};
    int done = 0;
    // Cancelling after the first step makes the export fail, and the earlier file is kept
    // unchanged.
    EXPECT_FALSE(ExportZip(db, zip, true, CancelAfter(1, cancel, done)));
    QFile kept(zip);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");

    // With the flag cleared and a default control, the export runs to the end and the ZIP reads
    // back with all three datasets.
    cancel = false;
    EXPECT_TRUE(ExportZip(db, zip, true, TransferControl()));
    EXPECT_EQ(Database::ReadZip(zip)->Tree().DatasetCount(), 3);
}

} // namespace
} // namespace zev::test
