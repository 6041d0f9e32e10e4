// The safety, UMTS and time-analysis pages fed live by the virtual instrument.
#include "ScopedExtraPorts.h"
#include "ShellFixture.h"
#include "SimProcess.h"

#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/ControlBars.h"
#include "core/Notifier.h"
#include "core/Hints.h"
#include "data/DisplaySettings.h"
#include "data/UtabData.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"
#include "ui/remote/CDatabaseView.h"
#include "ui/remote/DatasetViewOptionsBar.h"
#include "ui/remote/HistoryChart.h"
#include "ui/remote/ReadOnlyGrid.h"
#include "ui/remote/SafetyPage.h"
#include "ui/remote/TimeAnalysisPage.h"
#include "ui/remote/UmtsBarChart.h"
#include "ui/remote/UmtsPage.h"
#include "link/InstrumentSession.h"

#include <QDockWidget>
#include <QTabWidget>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// The program in remote mode against zev-sim started with `arguments`.
class LiveDisplays : public ::testing::Test {
protected:
    // Starts the simulator with a 300 ms sweep added to the given arguments, points the extra
    // ports at its device, then starts the program in remote mode on that port. Any failed start
    // returns false, and success also needs a remote operation to exist.
    bool Start(const QStringList& arguments)
    {
        m_sim = std::make_unique<SimProcess>(arguments + QStringList{QStringLiteral("--sweep-ms"), QStringLiteral("300")});
        if (!m_sim->Start())
            return false;
        // The ports are set before the shell is created and started, so the shell's remote mode on
        // the extra port has the simulator's device.
        m_ports.Set({m_sim->Device()});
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
    // Gives null while there is no view, the view has too few tabs, or the page at that index is
    // not a Page.
    template <class Page> Page* PageAt(int index)
    {
        CDatabaseView* view = View();
        return view && view->Tabs()->count() > index ? qobject_cast<Page*>(view->Page(index)) : nullptr;
    }

    // Members are destroyed in reverse order, so the shell goes first, then the ports, then the
    // simulator, the reverse of the order Start sets them up.
    std::unique_ptr<SimProcess> m_sim;
    ScopedExtraPorts m_ports;
    std::unique_ptr<ShellInstance> m_shell;
};

TEST_F(LiveDisplays, SafetyMergesLiveBandsOfOneServiceWhenCondensed)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("SAFETY"), QStringLiteral("--tab-split-bands")}));
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return PageAt<CSafetyDlg>(0) && PageAt<CSafetyDlg>(0)->Grid()->rowCount() > 0; }, 30000))
        << "waiting for live rows on the safety page";
    ReadOnlyGrid& grid = *PageAt<CSafetyDlg>(0)->Grid();
    // Three services in two bands each, "Others", the overdrive row, "Total".
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return grid.rowCount() == 9; }, 10000))
        << "waiting for nine rows with the bands split";
    // With split bands, the first two rows carry the same service name.
    EXPECT_EQ(grid.CellText(0, 0), grid.CellText(1, 0));
    EXPECT_EQ(grid.CellText(8, 0), "Total");

    // Condensing merges each service's two bands into one row: 3 services + Others + overdrive +
    // Total = 6 rows.
    Remote()->Model().Settings().Setting(setting::Display)->SetFromText(QStringLiteral("CONDENSED"));
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return grid.rowCount() == 6; }, 10000))
        << "waiting for six rows with the bands merged";
    EXPECT_NE(grid.CellText(0, 0), grid.CellText(1, 0));
}

TEST_F(LiveDisplays, UmtsWithMoreThanSixteenCodesDrawsSixteenBars)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("UMTS"), QStringLiteral("--utab-codes"),
                       QStringLiteral("40")}));
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return View() && View()->Tabs()->count() == 5; }, 30000))
        << "waiting for five pages in the remote window";
    EXPECT_EQ(View()->Tabs()->tabText(4), "Graph");
    CUMTSDlg* table = PageAt<CUMTSDlg>(0);
    ASSERT_NE(table, nullptr);
    // 40 codes plus Total and Analog give 42 rows.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return table->Grid()->rowCount() == 42; }, 10000))
        << "waiting for 42 rows in the code table";
    // Each page is selected before its contents are waited for.
    View()->Tabs()->setCurrentIndex(1);
    CUMTSDlg* bars = PageAt<CUMTSDlg>(1);
    ASSERT_NE(bars, nullptr);
    // Only 16 code bars are drawn although 40 codes arrive.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return bars->Bars()->CodeBarCount() == 16; }, 10000))
        << "waiting for 16 code bars";
    View()->Tabs()->setCurrentIndex(4);
    CUMTSDlg* graph = PageAt<CUMTSDlg>(4);
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return graph->Graph()->PointCount() >= 2; }, 15000))
        << "waiting for two points in the graph";
}

// Each of the five UMTS pages, selected in turn, fills from the live data.
TEST_F(LiveDisplays, UmtsEveryPageShowsTheLiveDataset)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("UMTS"), QStringLiteral("--utab-codes"),
                       QStringLiteral("3")}));
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return View() && View()->Tabs()->count() == 5; }, 30000))
        << "waiting for five pages in the remote window";
    struct PageCheck {
        const char* title;
        std::function<bool(CUMTSDlg&)> filled;
    };
    // Three codes: three code rows and bars, then Total and Analog.
    const std::vector<PageCheck> pages{
        {"Table", [](CUMTSDlg& p) { return p.Grid()->rowCount() == 5; }},
        {"Bar Graph", [](CUMTSDlg& p) { return p.Bars()->BarCount() == 5 && p.Bars()->CodeBarCount() == 3; }},
        {"Mixed", [](CUMTSDlg& p) { return p.Grid()->rowCount() == 5 && p.Graph()->PointCount() >= 1; }},
        {"Value", [](CUMTSDlg& p) { return p.ValueText().startsWith("Value:\t\t") && p.ValueText().contains("Max. Value:\t"); }},
        {"Graph", [](CUMTSDlg& p) { return p.Graph()->PointCount() >= 1; }}};
    for (int index = 0; index < int(pages.size()); ++index) {
        EXPECT_EQ(View()->Tabs()->tabText(index), pages[std::size_t(index)].title);
        View()->Tabs()->setCurrentIndex(index);
        CUMTSDlg* page = PageAt<CUMTSDlg>(index);
        ASSERT_NE(page, nullptr) << pages[std::size_t(index)].title;
        // EXPECT instead of ASSERT lets the loop go on to the remaining pages when one page does
        // not fill.
        EXPECT_TRUE(InstrumentSession::RunUntil([&] { return pages[std::size_t(index)].filled(*page); }, 10000))
            << "waiting for the live data on page " << pages[std::size_t(index)].title;
    }
}

// The mixed time-analysis page shows the value with its duty cycle above the graph.
TEST_F(LiveDisplays, TimeAnalysisMixedPageShowsValueAndGraph)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("TIME")}));
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return View() && View()->Tabs()->count() == 3; }, 30000))
        << "waiting for three pages in the remote window";
    EXPECT_EQ(View()->Tabs()->tabText(2), "Mixed");
    View()->Tabs()->setCurrentIndex(2);
    CTimeAnalysisDlg* mixed = PageAt<CTimeAnalysisDlg>(2);
    ASSERT_NE(mixed, nullptr);
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return mixed->Graph()->PointCount() >= 2 && !mixed->DutyCycleText().isEmpty(); }, 15000))
        << "waiting for two points and a duty cycle on the mixed page";
    EXPECT_TRUE(mixed->ValueText().startsWith("Value: ")) << mixed->ValueText().toStdString();
    EXPECT_FALSE(mixed->TimeText().isEmpty());
}

// Live spectra arrive every second; the options bar keeps its grid (and the
// cell a user may be editing) until something asks for a rebuild.
TEST_F(LiveDisplays, LiveSpectraDoNotRebuildTheOptionsBar)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("SPECTRUM")}));
    QDockWidget* dock = Frame().Bars().Bar(cmd_id::BarDatasetViewOptions);
    ASSERT_NE(dock, nullptr);
    auto* bar = qobject_cast<CDatasetViewOptionsBarDlg*>(dock->widget());
    ASSERT_NE(bar, nullptr);
    // Each display change notification counts as one live update.
    int updates = 0;
    QObject::connect(&Remote()->Notify(), &Notifier::notified, [&](int hint, void*) {
        if (hint == HINT_DISPLAY_CHANGED)
            ++updates;
    });
    // Connected, idle and showing live spectra: the grid holds the live spectrum rows.
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return Remote()->Model().ShowsLive() && Remote()->CanStartSequence() && bar->Rows().size() == 18; },
        30000))
        << "waiting for the live spectrum rows in the options bar";
    // Wait for one more update after the rows have settled, then take the rebuild count as the
    // baseline.
    const int settled = updates;
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return updates >= settled + 1; }, 10000))
        << "waiting for the next live spectrum";
    const int rebuilds = bar->RebuildCount();
    const int from = updates;
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return updates >= from + 4; }, 20000))
        << "waiting for four more live spectra";
    // Four or more live updates must leave the rebuild count unchanged; the message reports how
    // many arrived.
    EXPECT_EQ(bar->RebuildCount(), rebuilds) << updates - from << " live updates";
}

TEST_F(LiveDisplays, UmtsWithoutCodesShowsTheNotice)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("UMTS"), QStringLiteral("--utab-codes"),
                       QStringLiteral("0")}));
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return PageAt<CUMTSDlg>(0) && !PageAt<CUMTSDlg>(0)->TitleTexts().isEmpty(); }, 30000))
        << "waiting for titles on the UMTS page";
    // With no codes, the notice is the first title and only two rows remain, which matches Total
    // and Analog without any code rows.
    EXPECT_EQ(PageAt<CUMTSDlg>(0)->TitleTexts().value(0), "No Scr. Code found!!");
    EXPECT_EQ(PageAt<CUMTSDlg>(0)->Grid()->rowCount(), 2);
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return PageAt<CUMTSDlg>(1)->Bars()->BarCount() == 2; }, 10000))
        << "waiting for two UMTS bars";
}

TEST_F(LiveDisplays, TimeAnalysisWithRmsDetectorShowsTheDutyCycle)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("TIME")}));
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return PageAt<CTimeAnalysisDlg>(0) && !PageAt<CTimeAnalysisDlg>(0)->DutyCycleText().isEmpty(); }, 30000))
        << "waiting for a duty cycle on the time-analysis page";
    // The duty cycle text is read as a number and must lie above 0 and no higher than 1.
    const double duty = PageAt<CTimeAnalysisDlg>(0)->DutyCycleText().toDouble();
    EXPECT_GT(duty, 0.0);
    EXPECT_LE(duty, 1.0);
    EXPECT_TRUE(PageAt<CTimeAnalysisDlg>(0)->ValueText().startsWith("Value: "));
    View()->Tabs()->setCurrentIndex(1);
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return PageAt<CTimeAnalysisDlg>(1)->Graph()->PointCount() >= 2; }, 15000))
        << "waiting for two points in the time-analysis graph";
    // The instrument's observation time of 360 s: minutes, six divisions.
    EXPECT_EQ(PageAt<CTimeAnalysisDlg>(1)->Graph()->TimeAxisTitle(), "Time [min]");
    // Six divisions need seven tick labels, one at each end.
    EXPECT_EQ(PageAt<CTimeAnalysisDlg>(1)->Graph()->TimeTickLabels().size(), 7);
}

TEST_F(LiveDisplays, TimeAnalysisWithPeakDetectorHasNoDutyCycle)
{
    ASSERT_TRUE(Start({QStringLiteral("--mode"), QStringLiteral("TIME"), QStringLiteral("--answer"),
                       QStringLiteral("DETECT?=PEAK")}));
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return PageAt<CTimeAnalysisDlg>(0) && !PageAt<CTimeAnalysisDlg>(0)->ValueText().isEmpty(); }, 30000))
        << "waiting for a value on the time-analysis page";
    // Three history entries show that several live datasets have come in, so the empty duty cycle
    // is not just the state before the first one.
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return Remote()->Model().History().Entries().size() >= 3; }, 15000))
        << "waiting for three history entries";
    EXPECT_TRUE(PageAt<CTimeAnalysisDlg>(0)->DutyCycleText().isEmpty());
}

} // namespace
} // namespace zev::test
