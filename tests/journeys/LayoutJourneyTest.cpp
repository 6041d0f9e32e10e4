// The window as a user finds it again: its place after a restart, the
// folders its file dialogs open in, the names they offer, and bars and
// panes that show what they hold.
#include "JourneyDatabase.h"
#include "JourneyProgram.h"
#include "ScopedExtraPorts.h"
#include "SimProcess.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/ControlBars.h"
#include "app/database/DatabaseDocument.h"
#include "core/WorkingMode.h"
#include "ExchangeFixtures.h"
#include "data/Database.h"
#include "data/DatasetTypes.h"
#include "ui/CGenericWizardDlg.h"
#include "ui/database/SurveyReportWizard.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

QRect Available(CMainFrame& frame)
{
    return frame.screen()->availableGeometry();
}

// Lets the window system apply a new geometry.
void Settle()
{
    JourneyProgram::WaitFor([] { return false; }, 200);
}

QString Folder(JourneyProgram& program, const char* name)
{
    const QString path = program.FilePath(QString::fromLatin1(name));
    QDir().mkpath(path);
    return QFileInfo(path).absoluteFilePath();
}

// The working directory for one test, restored after it.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const QString& path) : m_old(QDir::currentPath()) { QDir::setCurrent(path); }
    ~WorkingDirectory() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

// A database of a few datasets, opened in the program.
void OpenSampleDatabase(JourneyProgram& program, const QString& path)
{
    Database db;
    db.CreateDatabase(path);
    for (int type : {TypeSpec, TypeTab, TypeVal, TypeList, TypeUtab})
        AddSample(db, QStringLiteral("A-1"), type);
    db.SaveIndex();
    program.fileNames.push_back(path);
    ASSERT_TRUE(program.Click(cmd_id::DatabaseOpen));
    ASSERT_EQ(DatabaseDocumentOf(program.App())->PathName(), path);
}

// Next until the wizard shows its check list; null when it never does.
QListWidget* NextToCheckList(CGenericWizardDlg& wizard)
{
    for (int step = 0; step < 6; ++step) {
        for (QListWidget* list : wizard.CurrentPage()->findChildren<QListWidget*>()) {
            if (list->isVisible())
                return list;
        }
        wizard.NextButton()->click();
    }
    return nullptr;
}

void SaveShot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZEV_JOURNEY_SHOTS");
    if (!folder.isEmpty())
        widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

TEST(LayoutJourney, WindowComesBackWhereItWasAndWhollyOnTheScreen)
{
    JourneyProgram program;
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    const QRect screen = Available(program.Frame());
    EXPECT_TRUE(screen.contains(program.Frame().frameGeometry())) << "first start";

    // Placed at the top of the screen: it comes back there, not lower.
    const QRect top(screen.topLeft(), screen.size() * 3 / 4);
    program.Frame().setGeometry(top);
    Settle();
    const QRect before = program.Frame().frameGeometry();
    program.Exit();
    ASSERT_TRUE(program.Start());
    Settle();
    const QRect again = program.Frame().frameGeometry();
    EXPECT_EQ(again.topLeft(), before.topLeft()) << "came back at y " << again.top() << " instead of " << before.top();
    EXPECT_EQ(again.size(), before.size());

    // Left hanging below the screen (or the screen has become smaller): it
    // comes back whole, its status bar on the screen.
    program.Frame().setGeometry(QRect(screen.left() + 10, screen.bottom() - 100, top.width(), top.height()));
    Settle();
    const QSize size = program.Frame().frameGeometry().size();
    program.Exit();
    ASSERT_TRUE(program.Start());
    Settle();
    const QRect after = program.Frame().frameGeometry();
    EXPECT_TRUE(screen.contains(after)) << after.top() << ".." << after.bottom() << " on " << screen.bottom();
    EXPECT_EQ(after.size(), size);
    EXPECT_EQ(after.bottom(), screen.bottom());
    const QStatusBar* status = program.Frame().statusBar();
    EXPECT_TRUE(screen.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
}

TEST(LayoutJourney, FileDialogsOpenInTheLastFolderOfTheirKindAfterARestart)
{
    JourneyProgram program;
    WorkingDirectory working(Folder(program, "working"));
    const QString databases = Folder(program, "databases");
    const QString other = Folder(program, "other");
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());

    program.fileNames.push_back(databases + QStringLiteral("/site.zvd"));
    ASSERT_TRUE(program.Click(cmd_id::DatabaseNew));
    ASSERT_EQ(program.fileDialogsSeen.size(), 1u);
    EXPECT_NE(program.fileDialogsSeen[0].folder, QDir::currentPath()) << "not the working directory";
    program.Exit();

    ASSERT_TRUE(program.Start());
    program.fileNames.push_back(other + QStringLiteral("/second.zvd"));
    ASSERT_TRUE(program.Click(cmd_id::DatabaseSaveAs));
    ASSERT_EQ(program.fileDialogsSeen.size(), 2u);
    EXPECT_EQ(program.fileDialogsSeen[1].folder, databases);
    // The folder of the latest choice counts from then on.
    program.Exit();
    ASSERT_TRUE(program.Start());
    program.fileNames.push_back(databases + QStringLiteral("/site.zvd"));
    ASSERT_TRUE(program.Click(cmd_id::DatabaseOpen));
    ASSERT_EQ(program.fileDialogsSeen.size(), 3u);
    EXPECT_EQ(program.fileDialogsSeen[2].folder, other);
    EXPECT_EQ(DatabaseDocumentOf(program.App())->PathName(), databases + QStringLiteral("/site.zvd"));
}

TEST(LayoutJourney, ExportPdfOffersANameAfterTheDatabaseAndDataset)
{
    SimProcess sim;
    ASSERT_TRUE(sim.Start());
    ScopedExtraPorts ports(sim.Device());
    JourneyProgram program;
    const QString reports = Folder(program, "reports");
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    program.fileNames.push_back(program.FilePath(QStringLiteral("site.zvd")));
    ASSERT_TRUE(program.Click(cmd_id::DatabaseNew));
    ASSERT_TRUE(program.Click(cmd_id::LiveSignal));
    const CDisplayModel& model = program.App().Remote()->Model();
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return model.ShowsLive(); }))
        << "boxes: " << program.prompt.asked.join(" | ").toStdString();

    const QString first = reports + QStringLiteral("/first.pdf");
    program.fileNames.push_back(first);
    ASSERT_TRUE(program.Click(cmd_id::FileExportPdf));
    ASSERT_TRUE(JourneyProgram::WaitFor([&] { return QFileInfo(first).size() > 0; }));
    const auto& offered = program.fileDialogsSeen.back();
    EXPECT_TRUE(offered.offeredName.startsWith(QStringLiteral("site_SPEC"))) << offered.offeredName.toStdString();
    EXPECT_TRUE(offered.offeredName.endsWith(QStringLiteral(".pdf"))) << offered.offeredName.toStdString();

    // The next report starts where the first went.
    program.fileNames.push_back(reports + QStringLiteral("/second.pdf"));
    ASSERT_TRUE(program.Click(cmd_id::FileExportPdf));
    EXPECT_EQ(program.fileDialogsSeen.back().folder, reports);
}

// The status bar holds its panes; the database bar at its default width
// shows every column of its grid.
TEST(LayoutJourney, StatusPanesAndDatabaseBarShowWhatTheyHold)
{
    JourneyProgram program;
    program.dialogs.chosenMode = ModeRemote;
    // A database with rows in every column, opened as a double-click opens it.
    const QString database = WriteSampleDatabase(program.FilePath(QStringLiteral("survey.zvd")));
    ASSERT_TRUE(program.Start({database}));
    CMainFrame& frame = program.Frame();
    frame.SetProgress(40);
    // The bars as a first start leaves them; the user pins the database bar
    // open from its tab.
    frame.RestoreDefaultView();
    Settle();
    ASSERT_NE(program.PinBar(cmd_id::BarDatabase), nullptr);
    Settle();
    program.SaveShot(QStringLiteral("database-bar-default-width"));

    const QStatusBar* status = frame.statusBar();
    const auto* progress = status->findChild<QProgressBar*>(QStringLiteral("progressPane"));
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(status->rect().contains(QRect(progress->mapTo(status, QPoint(0, 0)), progress->size())))
        << "progress " << progress->height() << " px in a bar of " << status->height() << " px";

    QDockWidget* bar = frame.Bars().Bar(cmd_id::BarDatabase);
    ASSERT_NE(bar, nullptr);
    auto* grid = bar->findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    const QHeaderView* header = grid->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        const QString title = grid->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column), grid->viewport()->width())
            << title.toStdString() << " is cut off";
        EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(title))
            << title.toStdString() << " is narrower than its title";
    }
}

// The check lists of the wizards show their first entry whole, and the
// survey report's output page has a Browse button for each file.
TEST(LayoutJourney, WizardCheckListsAndSurveyOutputFiles)
{
    JourneyProgram program;
    const QString reports = Folder(program, "reports");
    program.dialogs.chosenMode = ModeRemote;
    ASSERT_TRUE(program.Start());
    OpenSampleDatabase(program, program.FilePath(QStringLiteral("site.zvd")));

    bool checked = false;
    program.answerDialog = [&](QDialog& dialog) {
        auto* wizard = qobject_cast<CGenericWizardDlg*>(&dialog);
        if (wizard == nullptr || checked) {
            dialog.reject();
            return;
        }
        checked = true;
        QListWidget* list = NextToCheckList(*wizard);
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->count(), 0);
        SaveShot(dialog, QStringLiteral("wizard-check-list"));
        // The first row, and its check box, lie wholly in the list's view.
        const QRect first = list->visualItemRect(list->item(0));
        EXPECT_GT(first.top(), 0) << "first entry drawn against the list's frame";
        EXPECT_GE(first.height(), list->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list));
        dialog.reject();
    };
    ASSERT_TRUE(program.Click(cmd_id::ExportDatasets));
    EXPECT_TRUE(checked) << program.dialogsShown.join('|').toStdString();

    checked = false;
    program.answerDialog = [&](QDialog& dialog) {
        auto* wizard = qobject_cast<SurveyReportWizard*>(&dialog);
        if (wizard == nullptr || checked) {
            dialog.reject();
            return;
        }
        checked = true;
        for (int step = 0; step < 6 && wizard->CurrentIndex() < SurveyReportWizard::OutputsPageIndex; ++step) {
            for (QListWidget* list : wizard->CurrentPage()->findChildren<QListWidget*>()) {
                for (int row = 0; row < list->count(); ++row)
                    list->item(row)->setCheckState(Qt::Checked);
            }
            wizard->NextButton()->click();
        }
        ASSERT_EQ(wizard->CurrentIndex(), SurveyReportWizard::OutputsPageIndex);
        SaveShot(dialog, QStringLiteral("survey-output-files"));
        QList<QPushButton*> browse;
        for (QPushButton* button : wizard->CurrentPage()->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("B&rowse..."))
                browse << button;
        }
        ASSERT_EQ(browse.size(), 3);
        // Browse beside the PDF field: a save dialog offering a name after the database.
        // The journey's answerer is busy in this very call, so a timer of
        // its own answers the nested dialog as the user would.
        const QString pdf = reports + QStringLiteral("/site report.pdf");
        QString offered;
        QTimer::singleShot(300, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr);
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            offered = name->text();
            name->setText(pdf);
            QMetaObject::invokeMethod(files, "accept");
        });
        browse[0]->click();
        EXPECT_EQ(wizard->PdfEdit()->text(), pdf);
        EXPECT_EQ(offered, QStringLiteral("site-survey.pdf"));
        dialog.reject();
    };
    ASSERT_TRUE(program.Click(cmd_id::SurveyReport));
    EXPECT_TRUE(checked) << program.dialogsShown.join('|').toStdString();
}
