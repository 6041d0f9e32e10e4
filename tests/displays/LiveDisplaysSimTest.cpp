// The safety, UMTS and time-analysis pages fed live by the virtual instrument.
#include "ShellFixture.h"
#include "SimProcess.h"

#include "app/CMainFrame.h"
#include "core/Hints.h"
#include "data/DisplaySettings.h"
#include "data/UtabData.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"
#include "ui/remote/CDatabaseView.h"
#include "ui/remote/HistoryChart.h"
#include "ui/remote/ReadOnlyGrid.h"
#include "ui/remote/SafetyPage.h"
#include "ui/remote/TimeAnalysisPage.h"
#include "ui/remote/UmtsBarChart.h"
#include "ui/remote/UmtsPage.h"

#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// The program in remote mode against zev-sim started with `arguments`.
class LiveDisplays : public ::testing::Test {
protected:
    bool Start(const QStringList& arguments)
    {
        m_sim = std::make_unique<SimProcess>(arguments + QStringList{QStringLiteral("--sweep-ms"), QStringLiteral("300")});
        if (!m_sim->Start())
            return false;
        qputenv("ZEVPC_EXTRA_PORTS", m_sim->Device().toLocal8Bit());
        m_shell = std::make_unique<ShellInstance>();
        m_shell->UseRemoteModeOnExtraPort(true, true);
        if (!m_shell->Start())
            return false;
        Frame().resize(1280, 800);
        Frame().show();
        return Remote() != nullptr;
    }

    CMainFrame& Frame() { return *m_shell->App().MainFrame(); }
    RemoteOperation* Remote() { return m_shell->App().Remote(); }
    CDatabaseView* View() { return qobject_cast<CDatabaseView*>(Frame().View()); }
    template <class Page> Page* PageAt(int index)
    {
        CDatabaseView* view = View();
        return view && view->Tabs()->count() > index ? qobject_cast<Page*>(view->Page(index)) : nullptr;
    }

    std::unique_ptr<SimProcess> m_sim;
    std::unique_ptr<ShellInstance> m_shell;
};

TEST_F(LiveDisplays, SafetyMergesLiveBandsOfOneServiceWhenCondensed)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("SAFETY"), QStringLiteral("--tab-split-bands")}));
    QTRY_VERIFY_WITH_TIMEOUT(PageAt<CSafetyDlg>(0) && PageAt<CSafetyDlg>(0)->Grid()->rowCount() > 0, 30000);
    ReadOnlyGrid& grid = *PageAt<CSafetyDlg>(0)->Grid();
    // Three services in two bands each, "Others", the overdrive row, "Total".
    QTRY_COMPARE_WITH_TIMEOUT(grid.rowCount(), 9, 10000);
    EXPECT_EQ(grid.CellText(0, 0), grid.CellText(1, 0));
    EXPECT_EQ(grid.CellText(8, 0), "Total");

    Remote()->Model().Settings().Setting(setting::Display)->SetFromText(QStringLiteral("CONDENSED"));
    QTRY_COMPARE_WITH_TIMEOUT(grid.rowCount(), 6, 10000);
    EXPECT_NE(grid.CellText(0, 0), grid.CellText(1, 0));
}

TEST_F(LiveDisplays, UmtsWithMoreThanSixteenCodesDrawsSixteenBars)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("UMTS"), QStringLiteral("--utab-codes"),
                       QStringLiteral("40")}));
    QTRY_VERIFY_WITH_TIMEOUT(View() && View()->Tabs()->count() == 5, 30000);
    EXPECT_EQ(View()->Tabs()->tabText(4), "Graph");
    CUMTSDlg* table = PageAt<CUMTSDlg>(0);
    ASSERT_NE(table, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(table->Grid()->rowCount(), 42, 10000);
    View()->Tabs()->setCurrentIndex(1);
    CUMTSDlg* bars = PageAt<CUMTSDlg>(1);
    ASSERT_NE(bars, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(bars->Bars()->CodeBarCount(), 16, 10000);
    View()->Tabs()->setCurrentIndex(4);
    CUMTSDlg* graph = PageAt<CUMTSDlg>(4);
    QTRY_VERIFY_WITH_TIMEOUT(graph->Graph()->PointCount() >= 2, 15000);
}

TEST_F(LiveDisplays, UmtsWithoutCodesShowsTheNotice)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("UMTS"), QStringLiteral("--utab-codes"),
                       QStringLiteral("0")}));
    QTRY_VERIFY_WITH_TIMEOUT(PageAt<CUMTSDlg>(0) && !PageAt<CUMTSDlg>(0)->TitleTexts().isEmpty(), 30000);
    EXPECT_EQ(PageAt<CUMTSDlg>(0)->TitleTexts().value(0), "No Scr. Code found!!");
    EXPECT_EQ(PageAt<CUMTSDlg>(0)->Grid()->rowCount(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(PageAt<CUMTSDlg>(1)->Bars()->BarCount(), 2, 10000);
}

TEST_F(LiveDisplays, TimeAnalysisWithRmsDetectorShowsTheDutyCycle)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("TIME")}));
    QTRY_VERIFY_WITH_TIMEOUT(PageAt<CTimeAnalysisDlg>(0) && !PageAt<CTimeAnalysisDlg>(0)->DutyCycleText().isEmpty(),
                             30000);
    const double duty = PageAt<CTimeAnalysisDlg>(0)->DutyCycleText().toDouble();
    EXPECT_GT(duty, 0.0);
    EXPECT_LE(duty, 1.0);
    EXPECT_TRUE(PageAt<CTimeAnalysisDlg>(0)->ValueText().startsWith("Value: "));
    View()->Tabs()->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(PageAt<CTimeAnalysisDlg>(1)->Graph()->PointCount() >= 2, 15000);
    // The instrument's observation time of 360 s: minutes, six divisions.
    EXPECT_EQ(PageAt<CTimeAnalysisDlg>(1)->Graph()->TimeAxisTitle(), "Time [min]");
    EXPECT_EQ(PageAt<CTimeAnalysisDlg>(1)->Graph()->TimeTickLabels().size(), 7);
}

TEST_F(LiveDisplays, TimeAnalysisWithPeakDetectorHasNoDutyCycle)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("TIME"), QStringLiteral("--answer"),
                       QStringLiteral("DETECT?=PEAK")}));
    QTRY_VERIFY_WITH_TIMEOUT(PageAt<CTimeAnalysisDlg>(0) && !PageAt<CTimeAnalysisDlg>(0)->ValueText().isEmpty(),
                             30000);
    QTRY_VERIFY_WITH_TIMEOUT(Remote()->Model().History().Entries().size() >= 3, 15000);
    EXPECT_TRUE(PageAt<CTimeAnalysisDlg>(0)->DutyCycleText().isEmpty());
}

} // namespace
} // namespace zev::test
