// Datasets read from the instrument leave the database as a text file, a
// workbook and a ZIP file through the Export wizards, and come into a second
// database through each import the Database menu offers: another database,
// the ZIP file and the text file. Every step runs through the window's own
// commands and dialogs.
#include "JourneyAnswers.h"
#include "JourneyProgram.h"
#include "ScopedExtraPorts.h"
#include "SimProcess.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/ControlBars.h"
#include "app/database/DatabaseDocument.h"
#include "core/WorkingMode.h"
#include "database/DatasetGridModel.h"
#include "ui/database/DatabaseBar.h"
#include "ui/database/ExchangePages.h"
#include "ui/database/ExportDatasetsWizard.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// The instrument's stored datasets in list order, and their sub-datasets.
const QStringList kTypes{"SPEC", "TAB", "LIST", "VAL", "UTAB"};
const QStringList kComments{"Site 1", "Site 2", "Site 3", "Site 4", "Site 5"};
constexpr int kSubDatasets = 3 + 3 + 1 + 3 + 3;

TransferTypePage* TypePageOf(CGenericWizardDlg& wizard)
{
    return qobject_cast<TransferTypePage*>(wizard.CurrentPage());
}

void ChooseComplete(CGenericWizardDlg& wizard)
{
    if (TransferTypePage* page = TypePageOf(wizard))
        page->CompleteButton()->click();
}

void ChooseRadio(CGenericWizardDlg& wizard, const QString& text)
{
    for (QRadioButton* button : wizard.CurrentPage()->findChildren<QRadioButton*>()) {
        if (button->text() == text)
            button->click();
    }
}

// Comma columns and a decimal point whatever the machine's language says.
void ChooseCommaAndPoint(CGenericWizardDlg& wizard)
{
    auto* page = qobject_cast<FormatPage*>(wizard.CurrentPage());
    if (page == nullptr)
        return;
    page->SeparatorBox()->setCurrentIndex(page->SeparatorBox()->findText(QStringLiteral("Comma")));
    page->DecimalPointBox()->setCurrentIndex(page->DecimalPointBox()->findText(QStringLiteral("Point")));
}

// The datasets of the list whose line starts with one of `types`.
void CheckTypes(CGenericWizardDlg& wizard, const QStringList& types)
{
    auto* page = qobject_cast<DatasetSelectionPage*>(wizard.CurrentPage());
    if (page == nullptr)
        return;
    for (int row = 0; row < page->DatasetList()->count(); ++row) {
        QListWidgetItem* item = page->DatasetList()->item(row);
        const bool wanted = types.contains(item->text().section(QLatin1Char(','), 0, 0));
        item->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
    }
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Sheet names of the workbook and the cell texts of each, as openpyxl reads them.
QJsonObject ReadWorkbook(const QString& path)
{
    const char* script = R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
print(json.dumps({"names": book.sheetnames,
                  "cells": {ws.title: [str(c.value) for r in ws.iter_rows() for c in r if c.value is not None]
                            for ws in book.worksheets}}))
)";
    // The system interpreter carries the distribution's openpyxl package.
    const QString interpreter = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                      : QStringLiteral("python3");
    return QJsonDocument::fromJson(ToolOutput(interpreter, {QStringLiteral("-c"), QString::fromUtf8(script), path})
                                       .toUtf8())
        .object();
}

class ExchangeJourney : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Start());
        ports = std::make_unique<ScopedExtraPorts>(sim.Device());
        program.dialogs.chosenMode = ModeRemote;
        ASSERT_TRUE(program.Start());
        QString why;
        ASSERT_TRUE(NewDatabaseReadOut(program, program.FilePath(QStringLiteral("source.zvd")), why))
            << why.toStdString();
        bar = DatabaseBar(program);
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(GridColumn(*bar->GridModel(), DatasetGridModel::Type), kTypes);
    }

    // Finishes the wizard of `command` with `steps`, saying what it met.
    void Run(int command, WizardSteps& steps)
    {
        EXPECT_TRUE(answers.RunWizard(command, steps))
            << "pages: " << steps.titlesSeen.join(QStringLiteral(" > ")).toStdString()
            << "; boxes: " << answers.messages.join(QStringLiteral(" | ")).toStdString();
    }

    SimProcess sim;
    std::unique_ptr<ScopedExtraPorts> ports;
    JourneyProgram program;
    JourneyAnswers answers{program};
    CDatabaseBarDlg* bar = nullptr;
};

} // namespace

TEST_F(ExchangeJourney, ExportsAsTextWorkbookAndZipAndImportsEachBack)
{
    const QString csv = program.FilePath(QStringLiteral("all.csv"));
    const QString xlsx = program.FilePath(QStringLiteral("two.xlsx"));
    const QString zip = program.FilePath(QStringLiteral("all.zip"));

    // Text file of the complete database.
    WizardSteps text;
    text.pages[ExportDatasetsWizard::FileTypePageIndex] = [](CGenericWizardDlg& w) {
        ChooseRadio(w, QStringLiteral("&Comma Separated Values (CSV/TXT)"));
    };
    text.pages[ExportDatasetsWizard::TypePageIndex] = ChooseComplete;
    text.pages[ExportDatasetsWizard::TextFormatPageIndex] = ChooseCommaAndPoint;
    text.pages[ExportDatasetsWizard::FilePageIndex] = [&](CGenericWizardDlg& w) { answers.BrowseFor(w, csv); };
    Run(cmd_id::ExportDatasets, text);
    EXPECT_TRUE(text.titlesSeen.contains(QStringLiteral("CSV Export Format")));
    const QString written = ReadText(csv);
    EXPECT_EQ(written.count(QRegularExpression(QStringLiteral("(^|\n)Index,"))), kSubDatasets) << written.left(2000).toStdString();
    for (int i = 0; i < kTypes.size(); ++i) {
        EXPECT_TRUE(written.contains(QStringLiteral("\nDataset Type,") + kTypes[i] + QLatin1Char('\n'))) << kTypes[i].toStdString();
        EXPECT_TRUE(written.contains(QStringLiteral("\nComment,") + kComments[i] + QLatin1Char('\n')));
    }
    // The instrument's first safety service, with its level in the dataset's unit.
    EXPECT_TRUE(written.contains(QStringLiteral("\n0.6,")) && written.contains(QStringLiteral(",Svc-0,")))
        << written.left(3000).toStdString();

    // Workbook of two chosen datasets, one sheet per sub-dataset.
    WizardSteps sheet;
    sheet.pages[ExportDatasetsWizard::FileTypePageIndex] = [](CGenericWizardDlg& w) {
        ChooseRadio(w, QStringLiteral("Microsoft &Excel (XLSX)"));
    };
    sheet.pages[ExportDatasetsWizard::DatasetsPageIndex] = [](CGenericWizardDlg& w) {
        CheckTypes(w, {QStringLiteral("SPEC"), QStringLiteral("TAB")});
    };
    sheet.pages[ExportDatasetsWizard::FilePageIndex] = [&](CGenericWizardDlg& w) { answers.BrowseFor(w, xlsx); };
    Run(cmd_id::ExportDatasets, sheet);
    const QJsonObject book = ReadWorkbook(xlsx);
    EXPECT_EQ(book["names"].toArray(), QJsonArray({"1,1", "1,2", "1,3", "2,1", "2,2", "2,3"}))
        << QJsonDocument(book).toJson().left(2000).toStdString();
    const QJsonArray tabSheet = book["cells"].toObject()["2,1"].toArray();
    EXPECT_TRUE(tabSheet.contains(QStringLiteral("TAB")) && tabSheet.contains(QStringLiteral("Svc-0")));

    // ZIP file of the complete database: its index and a file per dataset.
    WizardSteps zipped;
    zipped.pages[0] = ChooseComplete;
    zipped.pages[3] = [&](CGenericWizardDlg& w) { answers.BrowseFor(w, zip); };
    Run(cmd_id::ExportToZip, zipped);
    const QString listing = ToolOutput(QStringLiteral("unzip"), {QStringLiteral("-l"), zip});
    EXPECT_TRUE(listing.contains(QRegularExpression(QStringLiteral("\\S+\\.zvd\\n")))) << listing.toStdString();
    EXPECT_EQ(listing.count(QRegularExpression(QStringLiteral("\\.dat\\n"))), kTypes.size()) << listing.toStdString();

    // A second database takes each of them in; the grid shows what came.
    const QString source = DatabaseDocumentOf(program.App())->PathName();
    program.fileNames.push_back(program.FilePath(QStringLiteral("target.zvd")));
    ASSERT_TRUE(program.Click(cmd_id::DatabaseNew));
    EXPECT_EQ(bar->GridModel()->rowCount(), 0);

    WizardSteps fromDatabase;
    fromDatabase.pages[0] = [&](CGenericWizardDlg& w) { answers.BrowseFor(w, source); };
    fromDatabase.pages[2] = ChooseComplete;
    Run(cmd_id::ImportFromDatabase, fromDatabase);
    EXPECT_EQ(GridColumn(*bar->GridModel(), DatasetGridModel::Type), kTypes);
    EXPECT_EQ(GridColumn(*bar->GridModel(), DatasetGridModel::Comment), kComments);

    // The same datasets again: the program says how many are already there,
    // and the user adds them anyway (No to skipping), to see what each file carries.
    program.prompt.answers = {PromptAnswer::No, PromptAnswer::No};
    const qsizetype askedBefore = program.prompt.asked.size();

    WizardSteps fromZip;
    fromZip.pages[0] = [&](CGenericWizardDlg& w) { answers.BrowseFor(w, zip); };
    fromZip.pages[2] = ChooseComplete;
    Run(cmd_id::ImportFromZip, fromZip);
    EXPECT_EQ(GridColumn(*bar->GridModel(), DatasetGridModel::Type), kTypes + kTypes);

    WizardSteps fromText;
    fromText.pages[0] = [&](CGenericWizardDlg& w) { answers.BrowseFor(w, csv); };
    fromText.pages[1] = ChooseCommaAndPoint;
    Run(cmd_id::ImportFromCsv, fromText);
    const DatasetGridModel& grid = *bar->GridModel();
    EXPECT_EQ(GridColumn(grid, DatasetGridModel::Type), kTypes + kTypes + kTypes);
    EXPECT_EQ(GridColumn(grid, DatasetGridModel::Comment).mid(10), kComments);
    // Every sub-dataset came through the text file too.
    EXPECT_EQ(GridColumn(grid, DatasetGridModel::Num).mid(10), GridColumn(grid, DatasetGridModel::Num).mid(0, 5));
    const QStringList duplicateQuestions = program.prompt.asked.mid(askedBefore);
    ASSERT_EQ(duplicateQuestions.size(), 2) << duplicateQuestions.join(QStringLiteral(" | ")).toStdString();
    for (const QString& question : duplicateQuestions)
        EXPECT_TRUE(question.startsWith(QStringLiteral("5 of the 5 datasets to import are already in the database")))
            << question.toStdString();
    EXPECT_TRUE(answers.messages.isEmpty()) << answers.messages.join(QStringLiteral(" | ")).toStdString();
    // The bar hides at the window's side: pinned, as the user does to see the grid.
    program.Frame().Bars().SetAutoHide(cmd_id::BarDatabase, false);
    program.SaveShot(QStringLiteral("grid-after-imports"));
}
