// The "Export Datasets" wizard: the bytes of zevpc-cli db export, the
// overwrite question's four answers and Cancel while the worker runs.
#include "CliRun.h"
#include "ExchangeFixtures.h"
#include "ExchangeWizardFixture.h"

#include "ui/MessageBoxPrompt.h"
#include "ui/database/ExchangePages.h"
#include "ui/database/ExportDatasetsWizard.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

using W = ExportDatasetsWizard;

struct ExportCase {
    const char* name;
    bool complete;
    int device;     // in tree order: B-2, A-1
    int datasetRow; // in the device's list
    QStringList cliSelection;
};

class ExportWizardBase : public ExchangeWizardTest {
protected:
    // Walks from the file type page to the file page: the datasets chosen,
    // text format with the given combo rows.
    void ChooseTextExport(W& wizard, bool complete, int device, int datasetRow, int separator, int decimalPoint,
                          int dateTime, int output)
    {
        Next(wizard);
        ASSERT_EQ(wizard.CurrentIndex(), W::DevicePageIndex);
        wizard.DevicePage()->DeviceBox()->setCurrentIndex(device);
        Next(wizard);
        wizard.TypePage()->CompleteButton()->setChecked(complete);
        Next(wizard);
        if (!complete) {
            ASSERT_EQ(wizard.CurrentIndex(), W::DatasetsPageIndex);
            wizard.DatasetsPage()->DatasetList()->item(datasetRow)->setCheckState(Qt::Checked);
            Next(wizard);
        }
        ASSERT_EQ(wizard.CurrentIndex(), W::TextFormatPageIndex);
        FormatPage* format = wizard.TextFormatPage();
        format->SeparatorBox()->setCurrentIndex(separator);
        format->DecimalPointBox()->setCurrentIndex(decimalPoint);
        format->DateTimeBox()->setCurrentIndex(dateTime);
        format->OutputBox()->setCurrentIndex(output);
        Next(wizard);
        ASSERT_EQ(wizard.CurrentIndex(), W::FilePageIndex);
    }
};

class ExportWizardTest : public ExportWizardBase, public ::testing::WithParamInterface<ExportCase> {};
class ExportWizardPlainTest : public ExportWizardBase {};

TEST_P(ExportWizardTest, WritesTheBytesOfTheCli)
{
    const ExportCase& c = GetParam();
    WizardPrompt prompt;
    W wizard(f.doc, prompt);
    wizard.show();
    // Semicolon, Comma, "DD.MM.YYYY HH:MM:SS", single file.
    ChooseTextExport(wizard, c.complete, c.device, c.datasetRow, 2, 1, 3, 0);
    wizard.FilePage()->NameEdit()->setText(Path("gui.csv"));
    Next(wizard);
    ASSERT_TRUE(WaitForPage(wizard, W::FinishPageIndex)) << prompt.asked.join('\n').toStdString();

    const CliResult cli = RunCli(QStringList{"db", "export", Path("src.zvd"), Path("cli.csv"), "--separator",
                                             "semicolon", "--decimal", "comma", "--date-format", "DD.MM.YYYY"}
                                 + c.cliSelection);
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    const QByteArray expected = ReadBytes(Path("cli.csv"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ReadBytes(Path("gui.csv")), expected);
    EXPECT_TRUE(prompt.asked.isEmpty());

    // The choices are kept for the next export.
    const ExportOptions kept = ExportOptions::Load(f.store);
    EXPECT_EQ(kept.columnSeparator, ";");
    EXPECT_EQ(kept.decimalPoint, ",");
    EXPECT_EQ(kept.dateFormat, "DD.MM.YYYY");
    EXPECT_FALSE(kept.toSpreadsheet);
}

INSTANTIATE_TEST_SUITE_P(Selections, ExportWizardTest,
                         ::testing::Values(ExportCase{"CompleteDatabase", true, 0, 0, {}},
                                           // A-1's LIST dataset is row 3 of db list.
                                           ExportCase{"OneDatasetOfTheSecondDevice", false, 1, 1, {"--index", "3"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OverwriteCase {
    const char* name;
    std::deque<BoxClicker::Step> answers;
    int boxes;
    bool replaced; // out1.csv and out2.csv replaced
    bool finished;
};

class OverwriteTest : public ExportWizardBase, public ::testing::WithParamInterface<OverwriteCase> {};

// Separate files: out.csv, out1.csv ... out4.csv; out1.csv and out2.csv
// exist. The real message box asks from the export worker.
TEST_P(OverwriteTest, AnswersOfTheReplaceQuestion)
{
    const OverwriteCase& c = GetParam();
    WriteBytes(Path("out1.csv"), "old1");
    WriteBytes(Path("out2.csv"), "old2");
    MessageBoxPrompt prompt;
    W wizard(f.doc, prompt);
    wizard.show();
    // Comma, Point, default date, separate files.
    ChooseTextExport(wizard, true, 0, 0, 1, 2, 0, 1);
    wizard.FilePage()->NameEdit()->setText(Path("out.csv"));
    BoxClicker clicker(c.answers);
    Next(wizard);

    if (c.finished) {
        ASSERT_TRUE(WaitForPage(wizard, W::FinishPageIndex)) << clicker.texts.join('\n').toStdString();
    } else {
        ASSERT_TRUE(WaitUntilClosed(wizard));
        EXPECT_EQ(wizard.result(), QDialog::Rejected);
    }
    EXPECT_TRUE(clicker.missingButtons.isEmpty()) << clicker.missingButtons.join(',').toStdString();
    ASSERT_EQ(clicker.texts.size(), c.boxes) << clicker.texts.join('\n').toStdString();
    EXPECT_EQ(clicker.texts.front(),
              QStringLiteral("The file \"%1\" already exists.\nDo you want to replace it?").arg(Path("out1.csv")));
    EXPECT_TRUE(ReadBytes(Path("out.csv")).startsWith("Index,1,1\n"));
    if (c.replaced) {
        EXPECT_TRUE(ReadBytes(Path("out1.csv")).startsWith("Index,2,1\n"));
        EXPECT_TRUE(ReadBytes(Path("out2.csv")).startsWith("Index,3,1\n"));
    } else {
        EXPECT_EQ(ReadBytes(Path("out1.csv")), "old1");
        EXPECT_EQ(ReadBytes(Path("out2.csv")), "old2");
    }
    // Skipped datasets keep their numbers; Cancel ends before the rest.
    EXPECT_EQ(QFileInfo::exists(Path("out4.csv")), c.finished);
    if (c.finished) {
        EXPECT_TRUE(ReadBytes(Path("out4.csv")).startsWith("Index,5,1\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OverwriteTest,
    ::testing::Values(OverwriteCase{"Yes", {{"Yes", {}}, {"Yes", {}}}, 2, true, true},
                      OverwriteCase{"YesToAll", {{"Yes To All", {}}}, 1, true, true},
                      OverwriteCase{"No", {{"No", {}}, {"No", {}}}, 2, false, true},
                      OverwriteCase{"Cancel", {{"Cancel", {}}}, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Cancel pressed while the worker waits for an answer: the worker stops
// before the next sub-dataset. The file of the dataset it was about to
// write stays as it was, the datasets written before stay whole, and no
// success page follows.
TEST_F(ExportWizardPlainTest, CancelKeepsWholeDatasetsAndLeavesTheNextFileAlone)
{
    WriteBytes(Path("out1.csv"), "keep");
    MessageBoxPrompt prompt;
    W wizard(f.doc, prompt);
    wizard.show();
    ChooseTextExport(wizard, true, 0, 0, 1, 2, 0, 1);
    wizard.FilePage()->NameEdit()->setText(Path("out.csv"));
    BoxClicker clicker({{"Yes", [&] { wizard.CancelButton()->click(); }}});
    Next(wizard);

    ASSERT_TRUE(WaitUntilClosed(wizard));
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
    EXPECT_EQ(clicker.texts.size(), 1) << clicker.texts.join('\n').toStdString();
    EXPECT_EQ(ReadBytes(Path("out1.csv")), "keep");
    EXPECT_FALSE(QFileInfo::exists(Path("out2.csv")));
    // out.csv holds the first dataset (A-1's VAL, row 2 of db list) whole.
    const CliResult cli = RunCli({"db", "export", Path("src.zvd"), Path("cli.csv"), "--separator", "comma",
                                  "--decimal", "point", "--index", "2"});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    EXPECT_EQ(ReadBytes(Path("out.csv")), ReadBytes(Path("cli.csv")));
}

TEST_F(ExportWizardPlainTest, FilePageRefusesOtherExtensionsAndSkipsTheOtherFormatPage)
{
    WizardPrompt prompt;
    W wizard(f.doc, prompt);
    wizard.show();
    wizard.SpreadsheetButton()->setChecked(true);
    Next(wizard);
    Next(wizard);
    wizard.TypePage()->CompleteButton()->setChecked(true);
    Next(wizard);
    ASSERT_EQ(wizard.CurrentIndex(), W::SheetFormatPageIndex);
    EXPECT_FALSE(wizard.SheetFormatPage()->SeparatorBox()->isVisible());
    Next(wizard);
    ASSERT_EQ(wizard.CurrentIndex(), W::FilePageIndex);
    EXPECT_FALSE(wizard.NextButton()->isEnabled()); // no name yet
    wizard.FilePage()->NameEdit()->setText(Path("out.csv"));
    Next(wizard);
    EXPECT_EQ(wizard.CurrentIndex(), W::FilePageIndex);
    EXPECT_EQ(prompt.asked, QStringList{"Only file names ending with \".xlsx\" are allowed."});

    // Back passes over the format page of text files and the dataset page.
    wizard.BackButton()->click();
    EXPECT_EQ(wizard.CurrentIndex(), W::SheetFormatPageIndex);
    wizard.BackButton()->click();
    EXPECT_EQ(wizard.CurrentIndex(), W::TypePageIndex);
}

} // namespace
} // namespace zev::test
