// The safety, UMTS, time-analysis and list pages over stored datasets.
#include "DisplayFixtures.h"

#include "../spectrum/SpectrumFixture.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/DatasetLabels.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/PageCodes.h"
#include "remote/ViewOptionActions.h"
#include "ui/remote/DatasetViewOptionsBar.h"
#include "ui/remote/HistoryChart.h"
#include "ui/remote/ListPage.h"
#include "ui/remote/PageFactory.h"
#include "ui/remote/ReadOnlyGrid.h"
#include "ui/remote/SafetyPage.h"
#include "ui/remote/TimeAnalysisPage.h"
#include "ui/remote/UmtsBarChart.h"
#include "ui/remote/UmtsPage.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace zev::test {
namespace {

// Every page made in a test shares this one model and notifier. A page made earlier sees a later
// change to m_model only once it is given OnUpdate.
class PagesFixture : public ::testing::Test {
protected:
    // Builds the page through the factory and casts it to the expected class. On a wrong class it
    // records a failure, deletes the page and returns an empty pointer, so the caller's
    // ASSERT_TRUE stops the test. The 900x600 size gives the widgets room to lay out.
    template <class Page> std::unique_ptr<Page> Make(int pageCode)
    {
        DisplayPage* page = PageFactory::Create(PageContext{m_model, m_notifier, nullptr}, pageCode, nullptr);
        auto* typed = dynamic_cast<Page*>(page);
        EXPECT_NE(typed, nullptr) << "page code " << pageCode;
        if (!typed)
            delete page;
        else
            typed->resize(900, 600);
        return std::unique_ptr<Page>(typed);
    }

    // Runs the page's Copy into a fresh QMimeData and returns its plain text, the same text the
    // clipboard would get.
    QString Copied(DisplayPage& page)
    {
        QMimeData data;
        page.Copy(data);
        return data.text();
    }

    CDisplayModel m_model;
    Notifier m_notifier;
};

TEST_F(PagesFixture, SafetyPageBoldTotalAndEmptiedOnlyForLiveData)
{
    // Two bands give five rows: Others sits at index 2 and Total last at index 4. Only the Total
    // value cell is bold.
    m_model.SetStoredDataset(MakeTab(QStringLiteral("dBm"), {Band("GSM", -20.0f), Band("UMTS", -30.0f)}, -19.0f),
                             CDisplaySettings());
    auto page = Make<CSafetyDlg>(PAGE_SAFETY);
    ASSERT_TRUE(page);
    ReadOnlyGrid& grid = *page->Grid();
    ASSERT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.CellText(2, 0), "Others");
    EXPECT_EQ(grid.CellText(4, 0), "Total");
    EXPECT_TRUE(grid.item(4, 1)->font().bold());
    EXPECT_FALSE(grid.item(0, 1)->font().bold());
    // A stored dataset stays when the link closes.
    m_notifier.Broadcast(HINT_DISCONNECTED);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_TRUE(Copied(*page).startsWith("Service\tValue\tLower Frequency\tUpper Frequency\nGSM\t-20.00 dBm\t"));

    // In condensed display the two GSM bands merge into one row. -20 dBm is 0.01 mW and -30 dBm is
    // 0.001 mW, which sum to 0.011 mW, and 10·log10(0.011) gives -19.59 dBm.
    CDisplaySettings condensed;
    condensed.Setting(setting::Display)->SetFromText(QStringLiteral("CONDENSED"));
    m_model.SetStoredDataset(MakeTab(QStringLiteral("dBm"), {Band("GSM", -20.0f), Band("GSM", -30.0f)}, -19.0f),
                             condensed);
    // The page reads the new dataset only when told. Without this hint the grid would still show
    // five rows.
    page->OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.CellText(0, 1), "-19.59 dBm");
}

TEST_F(PagesFixture, UmtsPagesTitleTableBarsAndValue)
{
    std::vector<UtabCellRecord> cells;
    // Twenty codes with levels -60 + code % 7, so they run from -60 to -54 dBm against a total of
    // -40.
    for (int code = 0; code < 20; ++code)
        cells.push_back(Code(code, -60.0f + float(code % 7), -50.0f));
    auto utab = MakeUtab(QStringLiteral("dBm"), cells, -40.0f, -35.0f);
    utab->History() = {{0.0f, -41.0f, 1, 1, 0}, {1.0f, -40.0f, 1, 1, 0}};
    m_model.SetStoredDataset(std::move(utab), CDisplaySettings());

    auto table = Make<CUMTSDlg>(PAGE_UMTS_TABLE);
    ASSERT_TRUE(table);
    // The table has the 20 code rows plus two more rows.
    EXPECT_EQ(table->Grid()->rowCount(), 22);
    EXPECT_EQ(table->TitleTexts().value(2), "Full Table");

    auto bars = Make<CUMTSDlg>(PAGE_UMTS_BAR_GRAPH);
    ASSERT_TRUE(bars);
    // The bar graph is expected to show 16 code bars and 18 bars in all. Index 16 is the first bar
    // past the code bars, the Total at -40.
    EXPECT_EQ(bars->Bars()->CodeBarCount(), 16);
    EXPECT_EQ(bars->Bars()->BarCount(), 18);
    EXPECT_EQ(bars->Bars()->MarkerText(), "Scr. Code: 0\nActual Value: -60.00 dBm");
    bars->SelectBar(16);
    EXPECT_EQ(bars->Bars()->MarkerText(), "Total\nActual Value: -40.00 dBm");

    auto value = Make<CUMTSDlg>(PAGE_UMTS_VALUE);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->ValueText(), "Value:\t\t-40.00 dBm\nMax. Value:\t-39.00 dBm");

    auto graph = Make<CUMTSDlg>(PAGE_UMTS_GRAPH);
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->Graph()->PointCount(), 2);
    EXPECT_EQ(graph->TitleTexts().value(5), "Total (Act)");
    // A cursor at -0.9 lands on the history entry shown as 0.0 s, whose level is -41 dBm.
    graph->ShowCursorAt(-0.9);
    EXPECT_EQ(graph->CursorTime(), "0.0 s");
    EXPECT_EQ(graph->CursorValue(), "-41.00 dBm");
}

TEST_F(PagesFixture, TimePagesValueDutyCycleAndGraphAxis)
{
    auto val = MakeVal(QStringLiteral("dBm"), -30.0f);
    val->History() = {{0.0f, -30.0f, 1, 1, 2}, {1.0f, -40.0f, 1, 1, 2}};
    // An observation time of 300 s puts the time axis at -300. That is 5 minutes, so the axis is
    // titled in minutes with ticks from -5.00 to 0.00.
    val->Parameter(label::ObservationTime)->SetFromText(QStringLiteral("300"));
    m_model.SetStoredDataset(std::move(val), CDisplaySettings());

    auto mixed = Make<CTimeAnalysisDlg>(PAGE_TIME_MIXED);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->ValueText(), "Value: -30.00 dBm");
    EXPECT_EQ(mixed->DutyCycleText(), "0.5500");
    EXPECT_EQ(mixed->Graph()->PointCount(), 2);
    EXPECT_DOUBLE_EQ(mixed->Graph()->TimeAxisMin(), -300.0);
    EXPECT_EQ(mixed->Graph()->TimeAxisTitle(), "Time [min]");
    EXPECT_EQ(mixed->Graph()->TimeTickLabels(), (QStringList{"-5.00", "-4.00", "-3.00", "-2.00", "-1.00", "0.00"}));

    // Nothing shown: the labels and the graph empty.
    m_model.Clear();
    // The page has to be told of the change before it empties its labels and graph.
    mixed->OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    EXPECT_TRUE(mixed->ValueText().isEmpty());
    EXPECT_EQ(mixed->Graph()->PointCount(), 0);
}

TEST_F(PagesFixture, ListPageLabelRowsAndClipboard)
{
    m_model.SetStoredDataset(MakeList(QStringLiteral("dBm"), {-30.0f, -31.0f, -32.0f}, 1.0, QStringLiteral("23:59:59")),
                             CDisplaySettings());
    auto page = Make<CLISTDlg>(PAGE_LIST);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->LabelText(), "Time Resolution: 1 s");
    ASSERT_EQ(page->Grid()->rowCount(), 3);
    // The list starts at 23:59:59 with 1 s resolution, so the third record, row 2, is 23:59:59 + 2
    // s, which wraps past midnight to 00:00:01.0.
    EXPECT_EQ(page->Grid()->CellText(2, 0), "00:00:01.0");
    EXPECT_TRUE(Copied(*page).startsWith("Time Resolution: 1 s\nTime\tValue\tAveraging\tOverdrive\n23:59:59.0\t"));

    // No records and a 120 s resolution: the label shows 2 min and the grid is empty.
    m_model.SetStoredDataset(MakeList(QStringLiteral("dBm"), {}, 120.0), CDisplaySettings());
    page->OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    EXPECT_EQ(page->LabelText(), "Time Resolution: 2 min");
    EXPECT_EQ(page->Grid()->rowCount(), 0);
}

// A VAL dataset whose history holds an entry every 10 s from 0 to 120 s,
// shown over 1 minute.
std::unique_ptr<CValData> ValHistory(const std::vector<float>& levels)
{
    // The current value is the last level, and each history entry i lies at i·10 s.
    auto val = MakeVal(QStringLiteral("dBm"), levels.back());
    val->Parameter(label::ObservationTime)->SetFromText(QStringLiteral("60"));
    for (std::size_t i = 0; i < levels.size(); ++i)
        val->History().push_back({float(i) * 10.0f, levels[i], 1, 1, 2});
    return val;
}

TEST_F(PagesFixture, MarkerCommandsMoveTheUmtsBarMarker)
{
    // Three codes plus the Total at -40 and the bar at -35, which the highest-peak marker names
    // Analog.
    m_model.SetStoredDataset(
        MakeUtab(QStringLiteral("dBm"), {Code(5, -50, -45), Code(7, -42, -41), Code(9, -47, -44)}, -40.0f, -35.0f),
        CDisplaySettings());
    m_model.SetYScale(-20.0, 60.0);
    auto bars = Make<CUMTSDlg>(PAGE_UMTS_BAR_GRAPH);
    ASSERT_TRUE(bars);
    bars->OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    // Bars rise from the bottom of the axis (-80 dBm) to their level.
    EXPECT_DOUBLE_EQ(bars->Bars()->BarTop(0), -50.0);
    EXPECT_DOUBLE_EQ(bars->Bars()->BarTop(4), -35.0);
    // The markers step from Analog at -35 to the Total at -40 on its left. The next lower peak
    // below -40 is then code 7 at -42, since codes 5 and 9 lie lower at -50 and -47.
    bars->OnUpdate(HINT_MARKER_HIGHEST_PEAK, nullptr);
    EXPECT_TRUE(bars->Bars()->MarkerText().startsWith("Analog")) << bars->Bars()->MarkerText().toStdString();
    bars->OnUpdate(HINT_MARKER_NEXT_PEAK_LEFT, nullptr);
    EXPECT_TRUE(bars->Bars()->MarkerText().startsWith("Total")) << bars->Bars()->MarkerText().toStdString();
    bars->OnUpdate(HINT_MARKER_NEXT_LOWER_PEAK, nullptr);
    EXPECT_EQ(bars->Bars()->MarkerText(), "Scr. Code: 7\nActual Value: -42.00 dBm");
}

TEST_F(PagesFixture, HistoryGraphMarkerAndZoom)
{
    // Highest of all at 20 s, outside the last minute; highest within it at 90 s.
    m_model.SetStoredDataset(ValHistory({-60, -50, 0, -30, -40, -50, -45, -35, -55, -10, -20, -30, -40}),
                             CDisplaySettings());
    m_model.SetYScale(0.0, 100.0);
    auto graph = Make<CTimeAnalysisDlg>(PAGE_TIME_GRAPH);
    ASSERT_TRUE(graph);
    // Laid out, the chart has room for every point.
    graph->show();
    QCoreApplication::processEvents();
    graph->Graph()->replot(QCustomPlot::rpImmediateRefresh);
    graph->OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    EXPECT_EQ(graph->Graph()->PointCount(), 7);
    EXPECT_FALSE(graph->Graph()->MarkerShown());

    // The highest point within the minute is 90 s (-10 dBm), shown at -30. To its left, 70 s (-35
    // dBm) is a peak between -45 at 60 s and -55 at 80 s, shown at -50.
    graph->OnUpdate(HINT_MARKER_HIGHEST_PEAK, nullptr);
    ASSERT_TRUE(graph->Graph()->MarkerShown());
    EXPECT_DOUBLE_EQ(graph->Graph()->MarkerTime(), -30.0);
    EXPECT_EQ(graph->CursorValue(), "-10.00 dBm");
    graph->OnUpdate(HINT_MARKER_NEXT_PEAK_LEFT, nullptr);
    EXPECT_DOUBLE_EQ(graph->Graph()->MarkerTime(), -60.0 + 10.0);
    EXPECT_EQ(graph->CursorValue(), "-35.00 dBm");

    // Minimum and Maximum Time, Y-Minimum and Y-Maximum zoom the graph; 100% undoes it.
    ApplyViewOptionNumber(m_model, ViewOption::MinimumTime, -30.0);
    ApplyViewOptionNumber(m_model, ViewOption::MaximumTime, -10.0);
    ApplyViewOptionNumber(m_model, ViewOption::YMinimum, -60.0);
    ApplyViewOptionNumber(m_model, ViewOption::YMaximum, -5.0);
    // The zoom takes effect only after this hint. The window -30..-10 holds the entries at 90, 100
    // and 110 s, so three points remain.
    graph->OnUpdate(HINT_BAND_RANGE, nullptr);
    EXPECT_DOUBLE_EQ(graph->Graph()->TimeAxisMin(), -30.0);
    EXPECT_DOUBLE_EQ(graph->Graph()->TimeAxisMax(), -10.0);
    EXPECT_EQ(graph->Graph()->PointCount(), 3);
    EXPECT_DOUBLE_EQ(graph->Graph()->LevelAxisMin(), -60.0);
    EXPECT_DOUBLE_EQ(graph->Graph()->LevelAxisMax(), -5.0);
    ViewOptionsRebuild rebuild;
    // FullSpan returns the hints its change needs, and each is passed to the page so axes and
    // points return to the full minute.
    for (const int hint : PressViewOptionButton(m_model, ViewOption::FullSpan, nullptr, rebuild))
        graph->OnUpdate(hint, nullptr);
    EXPECT_DOUBLE_EQ(graph->Graph()->TimeAxisMin(), -60.0);
    EXPECT_DOUBLE_EQ(graph->Graph()->LevelAxisMin(), -100.0);
    EXPECT_EQ(graph->Graph()->PointCount(), 7);
}

// The enabled state of the first value, list or switch cell of the bar.
bool FirstCellEnabled(const CDatasetViewOptionsBarDlg& bar)
{
    // Scans column 1 for the first row that holds a widget. Label-only rows have none and are
    // skipped.
    for (int row = 0; row < bar.Grid()->rowCount(); ++row) {
        if (QWidget* cell = bar.Grid()->cellWidget(row, 1))
            return cell->isEnabled();
    }
    ADD_FAILURE() << "no value cell";
    return false;
}

TEST_F(PagesFixture, OptionsBarCellsStayDisabledWhileASequenceRuns)
{
    m_model.SetStoredDataset(MakeTab(QStringLiteral("dBm"), {Band("GSM", -20.0f)}), CDisplaySettings());
    CDatasetViewOptionsBarDlg bar(m_model, m_notifier, nullptr, [] { return PAGE_SAFETY; });
    EXPECT_TRUE(FirstCellEnabled(bar));
    bar.OnUpdate(HINT_SEQUENCE_BEGIN, nullptr);
    EXPECT_FALSE(FirstCellEnabled(bar));
    // A rebuild during the sequence makes new cells: they stay disabled.
    const int rebuilds = bar.RebuildCount();
    bar.OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    EXPECT_GT(bar.RebuildCount(), rebuilds);
    EXPECT_FALSE(FirstCellEnabled(bar));
    bar.OnUpdate(HINT_SEQUENCE_END, nullptr);
    EXPECT_TRUE(FirstCellEnabled(bar));
}

TEST_F(PagesFixture, OptionsBarIsNotRebuiltByEveryLiveSpectrum)
{
    // A live spectrum at 1 s, then five more from 2 to 6 s with new levels. None of these updates
    // may rebuild the 18-row bar.
    m_model.ApplyLiveDataset(MakeSpectrum({-50.0f, -40.0f, -45.0f}, 1e8, 1e6), 1000);
    CDatasetViewOptionsBarDlg bar(m_model, m_notifier, nullptr, [] { return PAGE_SPECTRUM; });
    bar.OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    const int rebuilds = bar.RebuildCount();
    ASSERT_EQ(bar.Rows().size(), 18u);
    for (int second = 2; second <= 6; ++second) {
        m_model.ApplyLiveDataset(MakeSpectrum({-51.0f, -41.0f, -46.0f}, 1e8, 1e6), second * 1000);
        bar.OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    }
    EXPECT_EQ(bar.RebuildCount(), rebuilds);
    // The end of a command sequence asks for one rebuild with the next update.
    bar.OnUpdate(HINT_SEQUENCE_BEGIN, nullptr);
    bar.OnUpdate(HINT_SEQUENCE_END, nullptr);
    // The end of the sequence leads to exactly one rebuild on the following update; the update
    // after that adds none.
    bar.OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    EXPECT_EQ(bar.RebuildCount(), rebuilds + 1);
    bar.OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    EXPECT_EQ(bar.RebuildCount(), rebuilds + 1);
}

} // namespace
} // namespace zev::test
