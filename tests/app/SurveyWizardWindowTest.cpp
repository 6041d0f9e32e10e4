// "Survey Report..." of the Database menu in the remote-mode window: the
// command opens the wizard over the open database, its pages lead to the
// worker that writes the chosen files, and Cancel leaves no half file.
#include "ShellFixture.h"
#include "SurveyDatabase.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/database/DatabaseDocument.h"
#include "ui/database/ExchangePages.h"
#include "ui/database/SurveyReportWizard.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace zev::test {
namespace {

// The real database document for the shell's templates while it lives.
struct RealDatabaseDocument {
    explicit RealDatabaseDocument(ShellInstance& shell)
    {
        shell.beforeStart = [](CZEVPCApp& app) { RegisterDatabaseDocument(app); };
    }
    ~RealDatabaseDocument() { RegisterDocumentBackend(QStringLiteral(".zvd"), {}); }
};

// Runs `drive` on the wizard once the command has opened it modally;
// `opened` tells whether it ever did.
void DriveWizardWhenOpen(QObject* context, bool& opened, std::function<void(SurveyReportWizard&)> drive)
{
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &opened, drive] {
        auto* wizard = qobject_cast<SurveyReportWizard*>(QApplication::activeModalWidget());
        if (wizard == nullptr)
            return;
        timer->stop();
        timer->deleteLater();
        opened = true;
        drive(*wizard);
    });
    // Gives up on its own, so a wizard that never opens fails the test
    // instead of leaving it waiting.
    QTimer::singleShot(20000, timer, [timer] { timer->stop(); });
    timer->start(20);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SurveyWizardWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell.UseRemoteModeOnExtraPort(false, false);
        ASSERT_TRUE(shell.Start({survey.index}));
        frame = shell.App().MainFrame();
        ASSERT_NE(frame, nullptr);
        frame->UpdateCommandUi();
        ASSERT_TRUE(frame->Action(cmd_id::SurveyReport)->isEnabled());
    }
    void TearDown() override { shell.Exit(); }

    // From the first page to the outputs page with the complete database.
    static void FillPages(SurveyReportWizard& wizard, const QString& pdf, const QString& html, const QString& csv)
    {
        auto* type = dynamic_cast<TransferTypePage*>(wizard.CurrentPage());
        ASSERT_NE(type, nullptr);
        type->CompleteButton()->click();
        wizard.NextButton()->click();
        ASSERT_EQ(wizard.CurrentIndex(), SurveyReportWizard::TextsPageIndex);
        wizard.TitleEdit()->setText(QStringLiteral("Mainstreet <script>5</script>"));
        wizard.SiteEdit()->setText(QStringLiteral("Mainstreet 5, Northtown"));
        wizard.OperatorEdit()->setText(QStringLiteral("R. Surveyor"));
        wizard.NextButton()->click();
        ASSERT_EQ(wizard.CurrentIndex(), SurveyReportWizard::OutputsPageIndex);
        wizard.PdfEdit()->setText(pdf);
        wizard.HtmlEdit()->setText(html);
        wizard.CsvEdit()->setText(csv);
    }

    SurveyDatabase survey;
    ShellInstance shell;
    RealDatabaseDocument document{shell};
    CMainFrame* frame = nullptr;
};

TEST_F(SurveyWizardWindowTest, TheCommandOpensTheWizardWhichWritesTheChosenFilesOnItsWorker)
{
    const QString pdf = shell.TempPath(QStringLiteral("out.pdf"));
    const QString html = shell.TempPath(QStringLiteral("out.html"));
    const QString csv = shell.TempPath(QStringLiteral("out.csv"));
    bool opened = false;
    bool sawProgressPage = false;
    int finishedOn = -1;
    QString detail;
    DriveWizardWhenOpen(frame, opened, [&](SurveyReportWizard& wizard) {
        FillPages(wizard, pdf, html, csv);
        wizard.NextButton()->click();
        // The window thread returns at once; the worker reports back.
        sawProgressPage = wizard.CurrentIndex() == SurveyReportWizard::ProgressPageIndex;
        EXPECT_TRUE(QTest::qWaitFor([&wizard] { return wizard.CurrentIndex() == SurveyReportWizard::FinishPageIndex
                                                       || !wizard.isVisible(); },
                                    60000))
            << "the worker did not finish";
        finishedOn = wizard.CurrentIndex();
        EXPECT_EQ(wizard.ReportProgressPage()->Bar()->value(), wizard.ReportProgressPage()->Bar()->maximum());
        for (QLabel* label : wizard.CurrentPage()->findChildren<QLabel*>())
            detail += label->text() + QLatin1Char('\n');
        wizard.NextButton()->click();
    });

    frame->Action(cmd_id::SurveyReport)->trigger();

    ASSERT_TRUE(opened) << "the command did not open the wizard";
    EXPECT_TRUE(sawProgressPage);
    EXPECT_EQ(finishedOn, int(SurveyReportWizard::FinishPageIndex)) << "the report was not written";
    EXPECT_TRUE(detail.contains(QStringLiteral("Report identifier: "))) << detail.toStdString();
    EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
    const QString page = QString::fromUtf8(ReadAll(html));
    EXPECT_TRUE(page.contains(QStringLiteral("Mainstreet &lt;script&gt;5&lt;/script&gt;")));
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
    // The heading and one line per dataset of the database.
    const QList<QByteArray> lines = ReadAll(csv).trimmed().split('\n');
    EXPECT_EQ(lines.size(), 7) << ReadAll(csv).toStdString();
    EXPECT_TRUE(lines.value(0).startsWith("Rank,")) << lines.value(0).toStdString();
}

// Cancel on a page before the worker writes nothing; Cancel while the worker
// runs closes the wizard once it has stopped, never on a half-written file.
TEST_F(SurveyWizardWindowTest, CancelClosesTheWizardWithoutAHalfWrittenFile)
{
    const QString pdf = shell.TempPath(QStringLiteral("cancel.pdf"));
    bool opened = false;
    DriveWizardWhenOpen(frame, opened, [&](SurveyReportWizard& wizard) {
        FillPages(wizard, pdf, QString(), QString());
        wizard.CancelButton()->click();
        EXPECT_FALSE(wizard.isVisible());
    });
    frame->Action(cmd_id::SurveyReport)->trigger();
    ASSERT_TRUE(opened);
    EXPECT_FALSE(QFile::exists(pdf));

    opened = false;
    bool closedByCancel = false;
    DriveWizardWhenOpen(frame, opened, [&](SurveyReportWizard& wizard) {
        FillPages(wizard, pdf, QString(), QString());
        wizard.NextButton()->click();
        ASSERT_TRUE(wizard.ReportProgressPage()->Running());
        wizard.CancelButton()->click();
        // The worker is asked to stop; the wizard waits for it, not the window.
        EXPECT_FALSE(wizard.CancelButton()->isEnabled());
        EXPECT_TRUE(QTest::qWaitFor([&wizard] { return !wizard.ReportProgressPage()->Running(); }, 60000))
            << "the worker did not stop";
        closedByCancel = !wizard.isVisible();
        if (wizard.isVisible())
            wizard.NextButton()->click();
    });
    frame->Action(cmd_id::SurveyReport)->trigger();
    ASSERT_TRUE(opened);
    // A worker that saw the cancel wrote nothing; one that had already
    // finished wrote the whole file. No temporary file stays behind.
    if (closedByCancel)
        EXPECT_FALSE(QFile::exists(pdf));
    else
        EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
    const QStringList left = QDir(QFileInfo(pdf).absolutePath()).entryList({QStringLiteral("cancel*")}, QDir::Files);
    EXPECT_LE(left.size(), closedByCancel ? 0 : 1) << left.join(QLatin1Char(' ')).toStdString();
}

} // namespace
} // namespace zev::test
