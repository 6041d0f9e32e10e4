// The reports of datasets read from the instrument, through the window's
// own commands: the print preview and the PDF of each shown dataset, and the
// survey report in each of its forms.
#include "JourneyAnswers.h"
#include "JourneyProgram.h"
#include "PdfText.h"
#include "ScopedExtraPorts.h"
#include "SimProcess.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "core/WorkingMode.h"
#include "data/DatasetTypes.h"
#include "database/DatasetGridModel.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"
#include "ui/database/DatabaseBar.h"
#include "ui/database/ExchangePages.h"
#include "ui/database/SurveyReportWizard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

QString ReadUtf8(const QString& path)
{
    // Returns an empty string when the file cannot be opened, so a missing HTML or CSV output
    // makes the contains checks below fail.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// With ZEV_JOURNEY_SHOTS set: the first pages of the PDF as pictures
// beside the window shots, for a person to look at.
void SavePdfPictures(const QString& pdf, const QString& name)
{
    // An unset variable and an empty one are treated alike: no pictures are made.
    const QString folder = qEnvironmentVariable("ZEV_JOURNEY_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // Runs pdftoppm at 60 dpi with PNG output and "-l 3" as the last page, so at most pages one to
    // three are written into the folder, their file names beginning with `name`.
    ToolOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                            QStringLiteral("-l"), QStringLiteral("3"), pdf, QDir(folder).filePath(name)});
}

// Each test starts from the same state: a running simulator, extra ports for its device, the
// program in remote mode, and a new database read out of the instrument whose grid holds five
// rows.
class ReportJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The simulator must run before its device can be handed to ScopedExtraPorts.
        ASSERT_TRUE(sim.Start());
        ports = std::make_unique<ScopedExtraPorts>(sim.Device());
        // The working mode is chosen before Start.
        program.dialogs.chosenMode = ModeRemote;
        ASSERT_TRUE(program.Start());
        QString why;
        // On failure `why` holds the reason, which is printed with the assertion.
        ASSERT_TRUE(NewDatabaseReadOut(program, program.FilePath(QStringLiteral("survey.zvd")), why))
            << why.toStdString();
        bar = DatabaseBar(program);
        ASSERT_NE(bar, nullptr);
        // Five rows, one for each of the five types that the PDF test below walks through.
        ASSERT_EQ(bar->GridModel()->rowCount(), 5);
    }

    // Selects the grid row of the type, as the user clicks it, and waits
    // until the view shows that stored dataset.
    bool Show(const QString& type, int typeBit)
    {
        // Show looks for the type keyword in the grid's Type column and returns false when no row
        // has it. The wait accepts only a stored, non-empty dataset whose type bit matches, so a
        // dataset that was already shown does not satisfy it. The wait is given up after 30000 ms.
        const QStringList types = GridColumn(*bar->GridModel(), DatasetGridModel::Type);
        if (!types.contains(type))
            return false;
        // indexOf gives the first matching row as a qsizetype, which selectRow takes as an int.
        bar->Grid()->selectRow(int(types.indexOf(type)));
        const CDisplayModel& model = program.App().Remote()->Model();
        return JourneyProgram::WaitFor(
            [&] { return model.ShowsStored() && !model.IsEmpty() && model.DatasetType() == typeBit; }, 30000);
    }

    SimProcess sim;
    // Held by pointer because it can only be made in SetUp, once the simulator is running and its
    // device is known.
    std::unique_ptr<ScopedExtraPorts> ports;
    JourneyProgram program;
    // Members are initialised in the order they are declared, so `program` must stay above
    // `answers`, which is built from it.
    JourneyAnswers answers{program};
    // Null until SetUp finds the database bar.
    CDatabaseBarDlg* bar = nullptr;
};

} // namespace

TEST_F(ReportJourney, PreviewAndPdfOfEachStoredType)
{
    ASSERT_TRUE(Show(QStringLiteral("SPEC"), TypeSpec));
    int previewPages = 0;
    // Returning false tells the caller the dialog is not a preview. A preview that has no pages
    // yet is left open. Only once pages exist is their count recorded and a shot saved; reject()
    // then closes the modal preview so the click can return.
    answers.otherDialog = [&](QDialog& dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        if (preview == nullptr)
            return false;
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        if (pages == nullptr || pages->pageCount() == 0)
            return true; // still laying out
        previewPages = pages->pageCount();
        JourneyProgram::SaveShot(QStringLiteral("print-preview-spectrum"), *preview);
        preview->reject();
        return true;
    };
    ASSERT_TRUE(program.Click(cmd_id::FilePrintPreview));
    // previewPages stays 0 when the handler never saw a laid-out preview, and this check catches
    // that.
    EXPECT_GE(previewPages, 1);
    EXPECT_TRUE(program.dialogsShown.contains(QStringLiteral("Print Preview")));

    // The report of each type as a PDF: its sections, values with their
    // units, and the noise marks the screen shows.
    struct Case {
        const char* type;
        int bit;
        QStringList sections;
        QString value; // a pattern of a value the report must show
    };
    // The patterns ask for a level with its unit, where "[mµ]?" allows milli, micro or no prefix.
    // SPEC needs a frequency followed by a level, as in "87.500 MHz  1.234 mV/m". TAB and VAL need
    // a "<" noise mark before the level. UTAB needs a negative dBm value such as "-45.20 dBm".
    const Case cases[] = {
        {"SPEC", TypeSpec, {"1. Spectrum", "2. Peak Table", "3. General"}, R"(\d+\.\d+ MHz\s+\d+\.\d+ [mµ]?V/m)"},
        {"TAB", TypeTab, {"1. Safety Evaluation", "2. General"}, R"(Svc-1.*<\s*\d+\.\d+ [mµ]?V/m)"},
        {"LIST", TypeList, {"1. List", "2. General"}, R"(\d+\.\d+ [mµ]?V/m)"},
        {"VAL", TypeVal, {"1. Value", "2. History", "3. General"}, R"(<\s*\d+\.\d+ [mµ]?V/m)"},
        {"UTAB", TypeUtab, {"1. Table", "2. Bar Graph", "3. History", "4. General"}, R"(-\d+\.\d+ dBm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(Show(QLatin1String(c.type), c.bit));
        // For SPEC the file is "report-spec.pdf"; the type keyword is lower-cased.
        const QString pdf = program.FilePath(QStringLiteral("report-%1.pdf").arg(QString::fromLatin1(c.type).toLower()));
        // Queued before the click, so the save dialog opened by the export is answered with this
        // path.
        program.fileNames.push_back(pdf);
        ASSERT_TRUE(program.Click(cmd_id::FileExportPdf));
        const QString text = PdfText(pdf);
        // An empty text means no PDF could be read; the message boxes asked meanwhile are listed,
        // joined by '|'.
        ASSERT_FALSE(text.isEmpty()) << "no PDF written; boxes: " << program.prompt.asked.join('|').toStdString();
        for (const QString& section : c.sections)
            EXPECT_TRUE(text.contains(section)) << section.toStdString() << " missing in\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(c.value))) << c.value.toStdString() << " missing in\n"
                                                                 << text.toStdString();
        SavePdfPictures(pdf, QStringLiteral("report-%1").arg(QString::fromLatin1(c.type).toLower()));
    }
    program.SaveShot(QStringLiteral("report-last-shown"));
}

TEST_F(ReportJourney, SurveyReportInEachFormKeepsNoiseMarksAndUnits)
{
    const QString pdf = program.FilePath(QStringLiteral("survey.pdf"));
    const QString html = program.FilePath(QStringLiteral("survey.html"));
    const QString csv = program.FilePath(QStringLiteral("survey.csv"));
    // Each entry is keyed by a page index of the wizard and acts on the wizard while that page is
    // current.
    WizardSteps steps;
    // The page is checked before use, so a different page at this index is left untouched.
    steps.pages[SurveyReportWizard::TypePageIndex] = [](CGenericWizardDlg& w) {
        if (auto* page = qobject_cast<TransferTypePage*>(w.CurrentPage()))
            page->CompleteButton()->click();
    };
    steps.pages[SurveyReportWizard::TextsPageIndex] = [](CGenericWizardDlg& w) {
        // The cast is unchecked; it relies on the running wizard being a SurveyReportWizard.
        auto& wizard = static_cast<SurveyReportWizard&>(w);
        wizard.TitleEdit()->setText(QStringLiteral("Mainstreet 5"));
        wizard.SiteEdit()->setText(QStringLiteral("Roof, north side"));
        wizard.OperatorEdit()->setText(QStringLiteral("R. Surveyor"));
    };
    // Captures the three output paths by reference, so they must outlive the wizard run.
    steps.pages[SurveyReportWizard::OutputsPageIndex] = [&](CGenericWizardDlg& w) {
        auto& wizard = static_cast<SurveyReportWizard&>(w);
        wizard.PdfEdit()->setText(pdf);
        wizard.HtmlEdit()->setText(html);
        wizard.CsvEdit()->setText(csv);
    };
    steps.pages[SurveyReportWizard::FinishPageIndex] = [&](CGenericWizardDlg& w) {
        JourneyProgram::SaveShot(QStringLiteral("survey-finished"), w);
    };
    // On failure the message shows the page titles that were reached and the message boxes that
    // appeared.
    ASSERT_TRUE(answers.RunWizard(cmd_id::SurveyReport, steps))
        << "pages: " << steps.titlesSeen.join(QStringLiteral(" > ")).toStdString()
        << "; boxes: " << answers.messages.join(QStringLiteral(" | ")).toStdString();

    // A level is a number with its unit; one under the noise threshold
    // keeps its mark in every form.
    const QString level = QStringLiteral(R"((\d+\.\d+|\d+) ?([munµk]?V/m|dBm))");
    // Matches a level with its noise mark, for example "< 0.12 mV/m" or "<3 dBm"; whitespace after
    // '<' is optional.
    const QRegularExpression marked(QStringLiteral("<\\s*") + level);
    // Matches a decimal number followed by a lone unit prefix, as in "0.51 m " with no V after it.
    // In "0.51 mV/m" there is no word boundary between m and V, so a full unit is not matched.
    const QRegularExpression bare(QStringLiteral(R"(\b\d+\.\d+ [munµk]\b(?!V))"));

    const QString pdfText = PdfText(pdf);
    ASSERT_FALSE(pdfText.isEmpty());
    EXPECT_TRUE(pdfText.contains(marked)) << pdfText.toStdString();
    EXPECT_FALSE(pdfText.contains(bare)) << pdfText.toStdString();
    SavePdfPictures(pdf, QStringLiteral("survey"));

    const QString page = ReadUtf8(html);
    // HTML writes '<' as "&lt;", so the mark is searched for in escaped form. Only the first 4000
    // characters are printed on failure.
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("&lt;\\s*") + level))) << page.left(4000).toStdString();

    const QString summary = ReadUtf8(csv);
    EXPECT_TRUE(summary.contains(marked)) << summary.toStdString();
    EXPECT_FALSE(summary.contains(bare)) << summary.toStdString();
    // The ranking never names a value under the noise threshold the highest.
    for (const QString& line : summary.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("HIGHEST"))) {
            EXPECT_FALSE(line.contains(marked)) << line.toStdString();
        }
    }
}
