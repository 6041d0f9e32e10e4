// Print, Print Preview and Export PDF in the remote-mode window.
#include "PdfText.h"
#include "ShellFixture.h"
#include "SpectrumFixture.h"

#include <QRegularExpression>

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/ViewReport.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "data/DisplaySettings.h"
#include "remote/RemoteOperation.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

// The default mode is preset to remote and marked as selected, so Start opens the remote window
// directly. The three print commands must stay disabled until a stored dataset is shown.
TEST(ReportAppTest, PrintCommandsNeedAShownDatasetAndExportWritesItsReport)
{
    ShellInstance shell;
    shell.Settings().SetInteger(settings::DefaultMode, ModeRemote);
    shell.Settings().SetInteger(settings::DefaultModeSelected, 1);
    ASSERT_TRUE(shell.Start());
    CommandRouter& router = shell.App().MainFrame()->Router();
    const int commands[] = {cmd_id::FilePrint, cmd_id::FilePrintPreview, cmd_id::FileExportPdf};
    for (int id : commands)
        EXPECT_FALSE(router.State(id).enabled) << id << " enabled with nothing shown";

    RemoteOperation& remote = *shell.App().Remote();
    // Six levels are stored from 100 MHz in 1 MHz steps. The highest, -40 dBm, is at index 4,
    // which is 104 MHz; the export below lists it as peak 1.
    remote.Model().SetStoredDataset(MakeSpectrum({-90, -50, -90, -90, -40, -90}, 100e6, 1e6), CDisplaySettings());
    for (int id : commands)
        EXPECT_TRUE(router.State(id).enabled) << id << " disabled with a dataset shown";

    {
        // The printing flag holds only while the scope lives and clears when the block ends.
        PrintingScope printing(remote);
        EXPECT_TRUE(remote.Printing());
    }
    EXPECT_FALSE(remote.Printing());

    const QString pdf = shell.TempPath(QStringLiteral("view.pdf"));
    // An empty string means success; on failure the function returns the error text instead.
    EXPECT_EQ(ExportViewReportPdf(pdf, remote), QString());
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QLatin1String("ZEV-PC Remote & Data Analysis"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QLatin1String("1. Spectrum")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1\\s+104.00 MHz\\s+-40.00 dBm")))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QLatin1String("3. General")));
    EXPECT_TRUE(text.contains(QLatin1String("Page: 1 of ")));

    const QString denied = shell.TempPath(QStringLiteral("missing/view.pdf"));
    // A folder that does not exist makes the export fail with the file error naming the path.
    EXPECT_EQ(ExportViewReportPdf(denied, remote), QStringLiteral("Unable to write file \"%1\".").arg(denied));
}
