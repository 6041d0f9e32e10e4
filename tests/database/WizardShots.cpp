// Walks every page of the import and export wizards over a database of all
// five dataset types and saves a picture of each page (PNG files in the
// directory given). Not a test: a tool to look at the pages on a display.
#include "ExchangeFixtures.h"
#include "ExchangeWizardFixture.h"

#include "data/Database.h"
#include "data/DatasetTypes.h"
#include "ui/database/CsvImportWizard.h"
#include "ui/database/ExchangePages.h"
#include "ui/database/ExportDatasetsWizard.h"
#include "ui/database/ImportDatabaseWizard.h"
#include "ui/database/ZipExportWizard.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace zev;
using namespace zev::test;

namespace {

// Directory for the pictures. main sets it from the first argument or, without one, from the
// current directory.
QString g_out;

// Waits 150 ms so the page can paint, then saves the widget's picture as name.png in g_out and
// prints the name.
void Shot(QWidget& wizard, const QString& name)
{
    QTest::qWait(150);
    wizard.grab().save(QDir(g_out).filePath(name + QStringLiteral(".png")));
    std::printf("%s\n", qPrintable(name));
}

// Waits up to 30 s for the page, and also stops if the wizard closes. A timeout only prints a
// line, and the walk goes on.
void WaitFor(CGenericWizardDlg& wizard, int index)
{
    if (!QTest::qWaitFor([&] { return wizard.CurrentIndex() == index || !wizard.isVisible(); }, 30000))
        std::printf("page %d did not come\n", index);
}

// A prompt that answers Yes and pictures the box it would show.
class ShotPrompt : public Prompt {
public:
    // Every box is saved under the same file name, so only the last question asked remains.
    // Answering Yes lets the wizards overwrite and carry on.
    PromptAnswer Ask(const QString& text, PromptIcon, PromptButtons buttons) override
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("ZEV-PC"), text.trimmed());
        if (buttons == PromptButtons::YesYesToAllNoCancel) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            // The four-button prompt gets a "Yes To All" button beside Yes, No and Cancel.
            box.addButton(QMessageBox::tr("Yes To &All"), QMessageBox::YesRole);
        }
        box.show();
        QTest::qWait(150);
        box.grab().save(QDir(g_out).filePath(QStringLiteral("overwrite-question.png")));
        return PromptAnswer::Yes;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    DocFixture f;
    {
        Database db;
        db.CreateDatabase(f.Path(QStringLiteral("survey.zvd")));
        // B-2 holds the SPEC, and the loop below puts the four other types under A-1, giving all
        // five types.
        AddSample(db, QStringLiteral("B-2"), TypeSpec, 2);
        for (int type : {TypeVal, TypeList, TypeTab, TypeUtab})
            AddSample(db, QStringLiteral("A-1"), type);
        db.SaveIndex();
    }
    f.doc.OpenPath(f.Path(QStringLiteral("survey.zvd")));
    ShotPrompt prompt;

    {
        ExportDatasetsWizard w(f.doc, prompt);
        w.show();
        Shot(w, "export-1-file-type");
        w.NextButton()->click();
        // Picks the second entry of the device box.
        w.DevicePage()->DeviceBox()->setCurrentIndex(1);
        Shot(w, "export-2-device");
        w.NextButton()->click();
        Shot(w, "export-3-single-or-complete");
        w.NextButton()->click();
        // Checks the first and the third dataset of the list.
        w.DatasetsPage()->DatasetList()->item(0)->setCheckState(Qt::Checked);
        w.DatasetsPage()->DatasetList()->item(2)->setCheckState(Qt::Checked);
        Shot(w, "export-4-datasets");
        w.NextButton()->click();
        w.TextFormatPage()->OutputBox()->setCurrentIndex(1);
        Shot(w, "export-5-csv-format");
        w.NextButton()->click();
        w.FilePage()->NameEdit()->setText(f.Path(QStringLiteral("export.csv")));
        Shot(w, "export-6-file");
        // A second file of the separate files exists: the question is asked.
        QFile existing(f.Path(QStringLiteral("export1.csv")));
        existing.open(QIODevice::WriteOnly);
        existing.close();
        w.NextButton()->click();
        // Waits for the finish page, since the export runs after Next and may take time.
        WaitFor(w, ExportDatasetsWizard::FinishPageIndex);
        Shot(w, "export-8-finish");
    }
    {
        ExportDatasetsWizard w(f.doc, prompt);
        w.show();
        // Spreadsheet output. Three Next clicks lead to the dataset list, and reject closes the
        // wizard without exporting.
        w.SpreadsheetButton()->click();
        w.NextButton()->click();
        w.NextButton()->click();
        w.NextButton()->click();
        w.DatasetsPage()->DatasetList()->item(0)->setCheckState(Qt::Checked);
        w.NextButton()->click();
        Shot(w, "export-5-excel-format");
        w.reject();
    }
    {
        // The progress page as it looks while a worker runs.
        ExportDatasetsWizard w(f.doc, prompt);
        w.show();
        // The wizard jumps straight to the progress page with start cleared. The OnProgress calls
        // then fill the page directly, so it can be pictured as if mid-run.
        w.SetCurrentIndex(ExportDatasetsWizard::ProgressPageIndex);
        w.ExportProgressPage()->start = nullptr;
        ProgressPage* page = w.ExportProgressPage();
        page->OnProgress(0, 6, QString());
        page->OnProgress(2, 1, f.doc.Data().AllDatasets()[1]->header->SummaryText());
        page->OnProgress(1, 0, QString());
        page->OnProgress(1, 0, QString());
        Shot(w, "export-7-progress");
        // Ends the page after the picture is taken.
        page->OnFinished(true, QString());
    }
    {
        ZipExportWizard w(f.doc, prompt);
        w.show();
        Shot(w, "zipexport-1-single-or-complete");
        w.NextButton()->click();
        Shot(w, "zipexport-2-device");
        w.NextButton()->click();
        w.DatasetsPage()->DatasetList()->item(0)->setCheckState(Qt::Checked);
        Shot(w, "zipexport-3-datasets");
        w.NextButton()->click();
        w.FilePage()->NameEdit()->setText(f.Path(QStringLiteral("survey.zip")));
        Shot(w, "zipexport-4-file");
        w.NextButton()->click();
        Shot(w, "zipexport-5-confirm");
        w.NextButton()->click();
        WaitFor(w, ZipExportWizard::FinishPageIndex);
        Shot(w, "zipexport-7-finish");
    }
    // A second document opens the same survey.zvd as the target of the imports.
    DocFixture target;
    target.doc.OpenPath(f.Path(QStringLiteral("survey.zvd")));
    {
        // Reads the survey.zip written by the zip export above.
        ImportDatabaseWizard w(ImportDatabaseWizard::Source::Zip, target.doc, prompt);
        w.show();
        w.FilePage()->NameEdit()->setText(f.Path(QStringLiteral("survey.zip")));
        Shot(w, "zipimport-1-file");
        w.NextButton()->click();
        // Reading the chosen file takes time, so the walk waits for the device page.
        WaitFor(w, ImportDatabaseWizard::DevicePageIndex);
        Shot(w, "zipimport-2-device");
        w.NextButton()->click();
        Shot(w, "zipimport-3-single-or-complete");
        w.NextButton()->click();
        w.DatasetsPage()->DatasetList()->item(0)->setCheckState(Qt::Checked);
        Shot(w, "zipimport-4-datasets");
        w.NextButton()->click();
        Shot(w, "zipimport-5-confirm");
        w.NextButton()->click();
        WaitFor(w, ImportDatabaseWizard::FinishPageIndex);
        Shot(w, "zipimport-7-finish");
    }
    {
        ImportDatabaseWizard w(ImportDatabaseWizard::Source::Database, target.doc, prompt);
        w.show();
        w.FilePage()->NameEdit()->setText(f.Path(QStringLiteral("survey.zvd")));
        Shot(w, "dbimport-1-file");
        w.NextButton()->click();
        WaitFor(w, ImportDatabaseWizard::DevicePageIndex);
        Shot(w, "dbimport-2-device");
        // The database import is pictured up to the device page. Then the wizard jumps to a
        // progress page that is filled directly.
        w.SetCurrentIndex(ImportDatabaseWizard::ProgressPageIndex);
        w.ImportProgressPage()->start = nullptr;
        w.ImportProgressPage()->OnProgress(0, 4, QString());
        w.ImportProgressPage()->OnProgress(2, 1, f.doc.Data().AllDatasets()[2]->header->SummaryText());
        w.ImportProgressPage()->OnProgress(1, 0, QString());
        Shot(w, "dbimport-6-progress");
        w.ImportProgressPage()->OnFinished(true, QString());
    }
    {
        // Writes survey.txt with ";" and "," as separators and the DD.MM.YYYY date format, as
        // input for the CSV import.
        ExportedText(f.doc.Data(), f.Path(QStringLiteral("survey.txt")), QStringLiteral(";"), QStringLiteral(","),
                     QStringLiteral("DD.MM.YYYY"));
        CsvImportWizard w(target.doc, prompt);
        w.show();
        // Two files go into the one name field, each in double quotes and separated by a space.
        w.FilePage()->NameEdit()->setText(QStringLiteral("\"%1\" \"%2\"")
                                              .arg(f.Path(QStringLiteral("survey.txt")),
                                                   f.Path(QStringLiteral("export.csv"))));
        Shot(w, "csvimport-1-files");
        w.NextButton()->click();
        Shot(w, "csvimport-2-format");
        w.reject();
    }
    return 0;
}
