// The safety, UMTS, time-analysis and list pages over stored datasets.
#include "DisplayFixtures.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/DatasetLabels.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "ui/remote/HistoryChart.h"
#include "ui/remote/ListPage.h"
#include "ui/remote/PageFactory.h"
#include "ui/remote/ReadOnlyGrid.h"
#include "ui/remote/SafetyPage.h"
#include "ui/remote/TimeAnalysisPage.h"
#include "ui/remote/UmtsBarChart.h"
#include "ui/remote/UmtsPage.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace zev::test {
namespace {

class PagesFixture : public ::testing::Test {
protected:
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

    CDisplaySettings condensed;
    condensed.Setting(setting::Display)->SetFromText(QStringLiteral("CONDENSED"));
    m_model.SetStoredDataset(MakeTab(QStringLiteral("dBm"), {Band("GSM", -20.0f), Band("GSM", -30.0f)}, -19.0f),
                             condensed);
    page->OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.CellText(0, 1), "-19.59 dBm");
}

TEST_F(PagesFixture, UmtsPagesTitleTableBarsAndValue)
{
    std::vector<UtabCellRecord> cells;
    for (int code = 0; code < 20; ++code)
        cells.push_back(Code(code, -60.0f + float(code % 7), -50.0f));
    auto utab = MakeUtab(QStringLiteral("dBm"), cells, -40.0f, -35.0f);
    utab->History() = {{0.0f, -41.0f, 1, 1, 0}, {1.0f, -40.0f, 1, 1, 0}};
    m_model.SetStoredDataset(std::move(utab), CDisplaySettings());

    auto table = Make<CUMTSDlg>(PAGE_UMTS_TABLE);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Grid()->rowCount(), 22);
    EXPECT_EQ(table->TitleTexts().value(2), "Full Table");

    auto bars = Make<CUMTSDlg>(PAGE_UMTS_BAR_GRAPH);
    ASSERT_TRUE(bars);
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
    graph->ShowCursorAt(-0.9);
    EXPECT_EQ(graph->CursorTime(), "0.0 s");
    EXPECT_EQ(graph->CursorValue(), "-41.00 dBm");
}

TEST_F(PagesFixture, TimePagesValueDutyCycleAndGraphAxis)
{
    auto val = MakeVal(QStringLiteral("dBm"), -30.0f);
    val->History() = {{0.0f, -30.0f, 1, 1, 2}, {1.0f, -40.0f, 1, 1, 2}};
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
    EXPECT_EQ(page->Grid()->CellText(2, 0), "00:00:01.0");
    EXPECT_TRUE(Copied(*page).startsWith("Time Resolution: 1 s\nTime\tValue\tAveraging\tOverdrive\n23:59:59.0\t"));

    m_model.SetStoredDataset(MakeList(QStringLiteral("dBm"), {}, 120.0), CDisplaySettings());
    page->OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    EXPECT_EQ(page->LabelText(), "Time Resolution: 2 min");
    EXPECT_EQ(page->Grid()->rowCount(), 0);
}

} // namespace
} // namespace zev::test
