/*
 * Checks which pages a display model offers for a stored dataset and what text each page puts on
 * the clipboard. Each test stores a dataset built by the fixtures with SetStoredDataset. It then
 * compares either the ordered page titles from PageSetFor or the tab-separated text that
 * PageClipboardText returns for one page code. Each SetStoredDataset call replaces the dataset
 * shown before it, so every expectation depends only on the last dataset stored.
 */
#include "DisplayFixtures.h"

#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/PageSet.h"
#include "remote/PageText.h"

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// Collects the titles in the order PageSetFor yields the tabs, so the comparisons check the page
// order as well as which pages are there.
QStringList Titles(const CDisplayModel& model)
{
    QStringList titles;
    for (const PageTab& tab : PageSetFor(model))
        titles << tab.title;
    return titles;
}

// The five stores run in sequence on one model. The UTAB gains "Mixed" and "Graph" only once it
// has a history. VAL, TAB and LIST each give a single page, so the page set follows the dataset
// kind as well as the history.
TEST(PageSetTest, HistoryPagesOnlyWithAHistory)
{
    CDisplayModel model;
    model.SetStoredDataset(MakeUtab(QStringLiteral("dBm"), {}), CDisplaySettings());
    EXPECT_EQ(Titles(model), (QStringList{"Table", "Bar Graph", "Value"}));
    auto utab = MakeUtab(QStringLiteral("dBm"), {});
    // One history record is enough to bring in the pages that depend on history.
    utab->History().push_back({0.0f, -40.0f, 1, 1, 0});
    model.SetStoredDataset(std::move(utab), CDisplaySettings());
    EXPECT_EQ(Titles(model), (QStringList{"Table", "Bar Graph", "Mixed", "Value", "Graph"}));
    model.SetStoredDataset(MakeVal(QStringLiteral("dBm"), -30.0f), CDisplaySettings());
    EXPECT_EQ(Titles(model), (QStringList{"Value"}));
    model.SetStoredDataset(MakeTab(QStringLiteral("dBm"), {}), CDisplaySettings());
    EXPECT_EQ(Titles(model), (QStringList{"Safety Evaluation"}));
    model.SetStoredDataset(MakeList(QStringLiteral("dBm"), {}, 1.0), CDisplaySettings());
    EXPECT_EQ(Titles(model), (QStringList{"List"}));
}

TEST(PageTextTest, SafetyGridAsTabSeparatedLines)
{
    CDisplayModel model;
    model.SetStoredDataset(MakeTab(QStringLiteral("dBm"), {Band("GSM", -20.0f, 925, 960)}, -19.0f), CDisplaySettings());
    // The GSM band fills one row, with frequencies in MHz to three decimals. The line of bare tabs
    // is the blank row that comes before the Total row, and the Total row takes the -19 passed to
    // MakeTab.
    EXPECT_EQ(PageClipboardText(model, PAGE_SAFETY, nullptr),
              "Service\tValue\tLower Frequency\tUpper Frequency\n"
              "GSM\t-20.00 dBm\t925.000 MHz\t960.000 MHz\n"
              "\t\t\t\n"
              "Total\t-19.00 dBm\t\t\n");
    // A page the dataset doesn't offer yields an empty string, not an error.
    EXPECT_TRUE(PageClipboardText(model, PAGE_LIST, nullptr).isEmpty());
}

TEST(PageTextTest, TimeValueAndGraphPages)
{
    CDisplayModel model;
    auto val = MakeVal(QStringLiteral("dBm"), -30.0f);
    // The two records are one second apart at -30 and -40 dBm. In power that is 1 uW and 0.1 uW,
    // which averages 0.55 uW against a highest of 1 uW, giving the duty cycle of 0.5500.
    val->History() = {{0.0f, -30.0f, 1, 1, 2}, {1.0f, -40.0f, 1, 1, 2}};
    model.SetStoredDataset(std::move(val), CDisplaySettings());
    const QString value = PageClipboardText(model, PAGE_TIME_VALUE, nullptr);
    EXPECT_TRUE(value.contains("Value: -30.00 dBm\n")) << value.toStdString();
    EXPECT_TRUE(value.contains("Duty Cycle:\t0.5500 (Pavg/Pmax)\n")) << value.toStdString();
    // Times are shifted so that the last record sits at 0: the records at 0 s and 1 s are listed
    // as -1.00 and 0.00.
    EXPECT_EQ(PageClipboardText(model, PAGE_TIME_GRAPH, nullptr), "Time [s]\tValue\n-1.00\t-30.00 dBm\n0.00\t-40.00 dBm\n");
}

TEST(PageTextTest, UmtsTableWithTitleBlock)
{
    CDisplayModel model;
    model.SetStoredDataset(MakeUtab(QStringLiteral("dBm"), {Code(3, -45, -44, "Tower")}, -40, -35), CDisplaySettings());
    const QString text = PageClipboardText(model, PAGE_UMTS_TABLE, nullptr);
    // The Value/Analog column is the code's -45 dBm minus the analog -35 dBm, giving -10 dB. The
    // index column counts rows from 1.
    EXPECT_TRUE(text.contains("Index\tScrambling Code\tValue\tMax. Value\tCell Name\tValue/Analog\n"
                              "1\t3\t-45.00 dBm\t-44.00 dBm\tTower\t-10.00 dB\n"))
        << text.toStdString();
    // The UMTS value page pairs the total of -40 dBm with a maximum of -39 dBm, the same pair the
    // table tests expect.
    EXPECT_TRUE(PageClipboardText(model, PAGE_UMTS_VALUE, nullptr).contains("Value:\t\t-40.00 dBm\nMax. Value:\t-39.00 dBm"));
}

} // namespace
} // namespace zev::test
