/*
 * Tests the spectrum page, the peak table page and the database view as real widgets. The fixture
 * stores a dataset in a display model, Page() creates the spectrum page through PageFactory on
 * first use, and Update drives it with a hint or marker command followed by a forced redraw. Each
 * test then reads the chart state and the caption and value rows. The peak table tests also use
 * the Notifier to broadcast a disconnect, and the view test uses the clipboard to check what the
 * shown page copies.
 */
#include "SpectrumFixture.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/SpectrumEvaluation.h"
#include "ui/remote/PageFactory.h"
#include "ui/remote/PeakTablePage.h"
#include "ui/remote/SpectrumChart.h"
#include "ui/remote/SpectrumPage.h"

#include "ui/remote/CDatabaseView.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace zev {
namespace {

constexpr double kFmin = 935e6;
constexpr double kStep = 200e3;

// Point index to frequency on a 200 kHz grid from 935 MHz: At(9) is 936.8 MHz.
double At(int index)
{
    return kFmin + index * kStep;
}

// Peaks on their points: 3: -45 dBm, 9: -25 dBm, 15: -60 dBm.
std::vector<float> ThreeCarriers()
{
    // 21 points on a -95 floor with three isolated carriers. The strongest, at point 9, lies in
    // the middle.
    std::vector<float> levels(21, -95.0f);
    levels[3] = -45;
    levels[9] = -25;
    levels[15] = -60;
    return levels;
}

class SpectrumPageTest : public ::testing::Test {
protected:
    // An ASSERT inside this void helper returns only from the helper, so a rejected setting fails
    // the test, yet the test body carries on.
    void Show(const std::vector<float>& levels, std::initializer_list<std::pair<int, const char*>> settings = {},
              const QString& unit = QStringLiteral("dBm"))
    {
        CDisplaySettings chosen;
        for (const auto& [label, text] : settings)
            ASSERT_TRUE(chosen.Setting(label)->SetFromText(QString::fromLatin1(text)));
        // An RBW of kStep / 1.055 makes band integration a plain sum of linear values. The y scale
        // is set to 0..100 after each new dataset.
        model.SetStoredDataset(test::MakeSpectrum(levels, kFmin, kStep, unit, kStep / 1.055), chosen);
        model.SetYScale(0.0, 100.0);
    }

    SpectrumPage& Page()
    {
        if (!page) {
            // The cast assumes the factory builds a SpectrumPage for PAGE_SPECTRUM. The page is
            // sized and shown so its chart has real pixel geometry.
            page.reset(static_cast<SpectrumPage*>(PageFactory::Create(context, PAGE_SPECTRUM, nullptr)));
            page->resize(900, 500);
            page->show();
        }
        return *page;
    }

    void Update(int hint)
    {
        // OnUpdate takes either a hint or a marker command cast to int. The forced redraw follows
        // so the chart reflects the update before it is read.
        Page().OnUpdate(hint, nullptr);
        Page().Redraw(true);
    }

    CDisplayModel model;
    Notifier notifier;
    // Members are built in declaration order, so the model and notifier exist before the context
    // refers to them. The page is destroyed first because it is declared last.
    PageContext context{model, notifier, nullptr};
    std::unique_ptr<SpectrumPage> page;
};

TEST_F(SpectrumPageTest, HighestPeakPutsTheMarkerOnTheStrongestCarrierWithItsLabels)
{
    Show(ThreeCarriers());
    Update(HINT_DISPLAY_CHANGED);
    // No marker command has run yet, so the marker is hidden and its value row is empty.
    EXPECT_FALSE(Page().Chart()->MarkerShown());
    EXPECT_EQ(Page().Value(SpectrumPage::RowMarker), QString());

    Update(int(MarkerCommand::HighestPeak));
    ASSERT_TRUE(Page().Chart()->MarkerShown());
    EXPECT_DOUBLE_EQ(Page().Chart()->MarkerPoint().x(), At(9));
    EXPECT_NEAR(Page().Chart()->MarkerPoint().y(), -25.0, 1e-9);
    // Span 4 MHz: two decimals.
    EXPECT_EQ(Page().Caption(SpectrumPage::RowFrequency), QStringLiteral("Frequency:"));
    // Point 9 is 936.8 MHz.
    EXPECT_EQ(Page().Value(SpectrumPage::RowFrequency), QStringLiteral("936.80 MHz"));
    EXPECT_EQ(Page().Caption(SpectrumPage::RowMarker), QStringLiteral("Marker Peak:"));
    EXPECT_EQ(Page().Value(SpectrumPage::RowMarker), QStringLiteral("-25.00 dBm"));
    EXPECT_EQ(Page().Caption(SpectrumPage::RowService), QString()); // no service table
    EXPECT_EQ(Page().Chart()->MarkerText(), QStringLiteral("-25.00 dBm"));
    EXPECT_NEAR(Page().Chart()->MarkerTextAnchor().x(), At(9), kStep / 10);
    EXPECT_NEAR(Page().Chart()->MarkerTextAnchor().y(), -25.0, 1.0);
    // A screenshot is written only when the environment variable names a directory.
    if (const QString directory = qEnvironmentVariable("ZEV_SCREENSHOT_DIR"); !directory.isEmpty())
        Page().grab().save(directory + QStringLiteral("/spectrum-page-stored.png"));
}

TEST_F(SpectrumPageTest, StoredDatasetsShowTheirDisplayUnitAndNumberFormat)
{
    // 120 dBuV/m is 1 V/m.
    std::vector<float> levels(9, 60.0f);
    levels[4] = 120.0f;
    Show(levels, {{setting::Unit, "V/m"}, {setting::NumberFormat, "EXPONENTIAL"}}, QStringLiteral("dBuV/m"));
    Update(int(MarkerCommand::HighestPeak));
    EXPECT_EQ(Page().Value(SpectrumPage::RowMarker), QStringLiteral("1.000 V/m"));
    EXPECT_NEAR(Page().Chart()->MarkerPoint().y(), 1.0, 1e-5);
    EXPECT_EQ(Page().Chart()->yAxis->label(), QStringLiteral("E-Field [V/m]"));
    // The other points: 60 dBuV/m = 1 mV/m, written with its exponent.
    model.Spectrum().marker = {true, At(1), 60.0, false, QString()};
    Update(HINT_DISPLAY_CHANGED);
    EXPECT_EQ(Page().Caption(SpectrumPage::RowMarker), QStringLiteral("Marker Value:"));
    EXPECT_EQ(Page().Value(SpectrumPage::RowMarker), QStringLiteral("1.000 E-3 V/m"));
}

TEST_F(SpectrumPageTest, IntegrationShowsTheBandAndItsValue)
{
    // W/m^2 with res / (RBW x 1.055) = 1: the band value is the plain sum.
    Show({1, 2, 4, 8, 16, 32, 64}, {{setting::Integration, "ON"}}, QStringLiteral("W/m^2"));
    model.Spectrum().bandSet = true;
    // The band lies 1 Hz inside points 1 and 4, so only points 2 and 3 count.
    model.Spectrum().bandMin = At(1) + 1;
    model.Spectrum().bandMax = At(4) - 1;
    Update(HINT_SHOW_BAND);
    Update(HINT_DISPLAY_CHANGED);
    EXPECT_TRUE(Page().Chart()->BandShown());
    EXPECT_EQ(Page().Caption(SpectrumPage::RowBandMin), QStringLiteral("FInt min:"));
    EXPECT_EQ(Page().Caption(SpectrumPage::RowBandMax), QStringLiteral("FInt max:"));
    EXPECT_EQ(Page().Caption(SpectrumPage::RowIntegration), QStringLiteral("Int. Value:"));
    EXPECT_EQ(Page().Value(SpectrumPage::RowIntegration), QStringLiteral("12.00 W/m\u00b2")); // points 2 and 3
    // Integration on: the chart shows the band range.
    EXPECT_NEAR(Page().Chart()->FrequencyAxisMin(), At(1) + 1, 1e-3);
    EXPECT_NEAR(Page().Chart()->FrequencyAxisMax(), At(4) - 1, 1e-3);

    Show({1, 2, 4, 8, 16, 32, 64}, {{setting::Integration, "OFF"}}, QStringLiteral("W/m^2"));
    Update(HINT_REMOVE_BAND);
    Update(HINT_DISPLAY_CHANGED);
    EXPECT_FALSE(Page().Chart()->BandShown());
    EXPECT_EQ(Page().Caption(SpectrumPage::RowBandMin), QStringLiteral("Zmin:"));
    // 935 MHz minus half of 200 kHz is 934.90 MHz.
    EXPECT_EQ(Page().Value(SpectrumPage::RowBandMin), QStringLiteral("934.90 MHz")); // Fmin - res/2
    EXPECT_EQ(Page().Caption(SpectrumPage::RowBandMax), QStringLiteral("Zmax:"));
    EXPECT_EQ(Page().Value(SpectrumPage::RowIntegration), QString());
}

TEST_F(SpectrumPageTest, ABandWithoutPowerHasNoLevelInDecibels)
{
    Show(ThreeCarriers(), {{setting::Integration, "ON"}});
    model.Spectrum().bandSet = true;
    model.Spectrum().bandMin = At(4);
    // With both limits on points, no point is strictly inside. The linear sum is then 0, which has
    // no dB value, so "---" is shown.
    model.Spectrum().bandMax = At(5); // no point strictly inside
    Update(HINT_DISPLAY_CHANGED);
    EXPECT_EQ(Page().Value(SpectrumPage::RowIntegration), QStringLiteral("---"));
}

TEST_F(SpectrumPageTest, GraphicalZoomAndFullSpanSetTheRangeAndTheTrace)
{
    Show(ThreeCarriers());
    Update(HINT_DISPLAY_CHANGED);
    // All 21 points are drawn, and the axis starts half a step before the first point.
    EXPECT_EQ(Page().Chart()->TracePointCount(), 21);
    EXPECT_NEAR(Page().Chart()->FrequencyAxisMin(), At(0) - kStep / 2, 1e-3);

    ApplyGraphicalZoom(model, At(5), At(12));
    Update(HINT_DISPLAY_CHANGED);
    Update(HINT_BAND_RANGE);
    // The zoom is drawn with half a step of margin on each side.
    EXPECT_EQ(Page().Chart()->TracePointCount(), 8); // points 5..12
    EXPECT_TRUE(Page().Chart()->BandShown());
    EXPECT_NEAR(Page().Chart()->FrequencyAxisMin(), At(5) - kStep / 2, 1e-3);
    EXPECT_NEAR(Page().Chart()->FrequencyAxisMax(), At(12) + kStep / 2, 1e-3);
    // The marker commands stay inside the zoom.
    Update(int(MarkerCommand::NextPeakRight));
    EXPECT_DOUBLE_EQ(Page().Chart()->MarkerPoint().x(), At(9));
    Update(int(MarkerCommand::NextPeakRight));
    EXPECT_DOUBLE_EQ(Page().Chart()->MarkerPoint().x(), At(9));

    // Full span restores all points, hides the band and extends the axis to half a step past point
    // 20.
    Update(HINT_FULL_SPAN);
    EXPECT_EQ(Page().Chart()->TracePointCount(), 21);
    EXPECT_FALSE(Page().Chart()->BandShown());
    EXPECT_NEAR(Page().Chart()->FrequencyAxisMax(), At(20) + kStep / 2, 1e-3);
}

TEST_F(SpectrumPageTest, ThresholdLineFollowsItsSwitch)
{
    // The threshold line follows the Threshold setting of each new stored dataset.
    Show(ThreeCarriers(), {{setting::Threshold, "ON"}});
    Update(HINT_DISPLAY_CHANGED);
    EXPECT_TRUE(Page().Chart()->ThresholdShown());
    Show(ThreeCarriers(), {{setting::Threshold, "OFF"}});
    Update(HINT_DISPLAY_CHANGED);
    EXPECT_FALSE(Page().Chart()->ThresholdShown());
}

TEST_F(SpectrumPageTest, ALongSpectrumIsReducedToTheChartsWidth)
{
    std::vector<float> levels(100000, -90.0f);
    levels[54321] = -20.0f;
    Show(levels);
    Update(HINT_DISPLAY_CHANGED);
    // The trace must have between half and twice as many points as the chart has pixel columns,
    // and it must keep the single -20 spike as its maximum.
    const int columns = Page().Chart()->PlotColumns();
    EXPECT_GT(Page().Chart()->TracePointCount(), columns / 2);
    EXPECT_LE(Page().Chart()->TracePointCount(), 2 * columns);
    const auto highest = std::max_element(Page().Chart()->graph(0)->data()->constBegin(),
                                          Page().Chart()->graph(0)->data()->constEnd(),
                                          [](const QCPGraphData& a, const QCPGraphData& b) { return a.value < b.value; });
    EXPECT_EQ(highest->value, -20.0);
}

TEST_F(SpectrumPageTest, NothingShownEmptiesChartAndLabels)
{
    // A marker is set first, so the test shows that clearing the model also clears it.
    Show(ThreeCarriers());
    Update(int(MarkerCommand::HighestPeak));
    model.Clear();
    Update(HINT_DISPLAY_CHANGED);
    EXPECT_EQ(Page().Chart()->TracePointCount(), 0);
    EXPECT_FALSE(Page().Chart()->MarkerShown());
    EXPECT_EQ(Page().Value(SpectrumPage::RowMarker), QString());
    EXPECT_EQ(Page().Caption(SpectrumPage::RowFrequency), QString());
}

TEST(PeakTablePageTest, ListsTheTopPeaksWithoutServiceColumnWhenNotConnected)
{
    CDisplayModel model;
    Notifier notifier;
    PageContext context{model, notifier, nullptr};
    CDisplaySettings settings;
    // Room for 50 peaks lists all three carriers. There is no service column, so the table has
    // three columns.
    settings.Setting(setting::Peaks)->SetFromText(QStringLiteral("50"));
    model.SetStoredDataset(test::MakeSpectrum(ThreeCarriers(), kFmin, kStep), settings);
    std::unique_ptr<DisplayPage> page(PageFactory::Create(context, PAGE_PEAK_TABLE, nullptr));
    auto* table = static_cast<PeakTablePage*>(page.get())->Table();
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Index"));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Frequency"));
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QStringLiteral("Level"));
    ASSERT_EQ(table->rowCount(), 3);
    // Rows fall in level: point 9 (936.80 MHz), point 3 (935.60 MHz), point 15 (938.00 MHz).
    const QStringList expected[] = {{"1", "936.80 MHz", "-25.00 dBm"},
                                    {"2", "935.60 MHz", "-45.00 dBm"},
                                    {"3", "938.00 MHz", "-60.00 dBm"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(table->item(row, column)->text(), expected[row][column]) << row << column;
    }
    // Threshold on at the dataset's threshold level.
    settings.Setting(setting::Threshold)->SetFromText(QStringLiteral("ON"));
    // A dataset threshold of -50 dBm with the threshold on removes the -60 dBm carrier.
    model.SetStoredDataset(test::MakeSpectrum(ThreeCarriers(), kFmin, kStep, QStringLiteral("dBm"), 1000.0, -50.0),
                           settings);
    page->OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    // A stored dataset stays when the link closes.
    notifier.Broadcast(HINT_DISCONNECTED);
    EXPECT_EQ(table->rowCount(), 2);
    // Live peaks go with the link.
    model.ApplyLiveDataset(test::MakeSpectrum(ThreeCarriers(), kFmin, kStep), 0);
    page->OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
    EXPECT_GT(table->rowCount(), 0);
    notifier.Broadcast(HINT_DISCONNECTED);
    EXPECT_EQ(table->rowCount(), 0);
}

// The frequency labels keep apart however narrow the chart: the tick count
// follows the width.
TEST_F(SpectrumPageTest, FrequencyLabelsNeverRunTogether)
{
    // 2001 points span from 100 MHz to 3 GHz at a 1.45 MHz step, and from 935 MHz to 935.4 MHz at
    // a 200 Hz step. Both spans are checked at four widths.
    std::vector<float> levels(2001, -80.0f);
    // 100 MHz to 3 GHz with labels like "2500"; 935 to 935.4 MHz with "935.05".
    for (const auto& [fmin, step] : {std::pair{100e6, 1.45e6}, std::pair{935e6, 200.0}})
    for (int width : {440, 560, 800, 1400}) {
        SCOPED_TRACE(QStringLiteral("%1 MHz, %2 px").arg(fmin / 1e6).arg(width).toStdString());
        model.SetStoredDataset(test::MakeSpectrum(levels, fmin, step, QStringLiteral("dBm"), 1000.0),
                               CDisplaySettings());
        model.SetYScale(0.0, 100.0);
        Page().resize(width, 400);
        Update(HINT_DISPLAY_CHANGED);
        Page().Redraw(true);
        SpectrumChart& chart = *Page().Chart();
        const QVector<double> ticks = chart.xAxis->tickVector();
        const QVector<QString> labels = chart.xAxis->tickVectorLabels();
        ASSERT_GE(ticks.size(), 2);
        const QFontMetrics metrics(chart.xAxis->tickLabelFont());
        for (int i = 1; i < ticks.size(); ++i) {
            // Adjacent tick labels are centred on their ticks, so half of each width faces the
            // gap. The gap must exceed that room by at least one digit's width.
            const double gap = chart.xAxis->coordToPixel(ticks[i]) - chart.xAxis->coordToPixel(ticks[i - 1]);
            const double room = (metrics.horizontalAdvance(labels[i]) + metrics.horizontalAdvance(labels[i - 1])) / 2.0;
            EXPECT_GT(gap, room + metrics.horizontalAdvance(QLatin1Char('0')))
                << labels[i - 1].toStdString() << " / " << labels[i].toStdString();
        }
    }
}

// The peak table's rows are one line high, its columns as wide as their
// contents and the last one takes the rest.
TEST(PeakTablePageTest, ColumnsFitTheirContentsAndRowsOneLine)
{
    CDisplayModel model;
    Notifier notifier;
    model.SetStoredDataset(test::MakeSpectrum(ThreeCarriers(), kFmin, kStep), CDisplaySettings());
    std::unique_ptr<DisplayPage> page(PageFactory::Create(PageContext{model, notifier, nullptr}, PAGE_PEAK_TABLE, nullptr));
    page->resize(700, 300);
    page->show();
    QTableWidget* table = static_cast<PeakTablePage&>(*page).Table();
    ASSERT_EQ(table->rowCount(), 3);
    const int line = table->fontMetrics().height();
    // A row may be at most 1.5 line heights tall.
    EXPECT_LE(table->rowHeight(0), line * 3 / 2);
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column + 1 < table->columnCount(); ++column) {
        const int text = table->fontMetrics().horizontalAdvance(table->item(0, column)->text());
        EXPECT_GE(header->sectionSize(column), text) << column;
        EXPECT_LT(header->sectionSize(column), 250) << column; // not stretched
    }
    const int last = table->columnCount() - 1;
    // The last column must end exactly at the viewport's right edge, taking up the remaining
    // width.
    EXPECT_EQ(header->sectionPosition(last) + header->sectionSize(last), table->viewport()->width());
}

// The view says why it is empty, and Copy To Clipboard takes the shown page
// whenever it has data: the table as text, the chart as a picture.
TEST(DatabaseViewCopy, EmptyViewSaysWhyAndPagesWithDataCopy)
{
    CDisplayModel model;
    Notifier notifier;
    CDatabaseView view(model, notifier, nullptr);
    view.resize(800, 500);
    view.show();
    // With no dataset the view shows its empty text, hides the tabs and has nothing to copy.
    EXPECT_EQ(view.EmptyText(), "Not connected");
    EXPECT_FALSE(view.Tabs()->isVisible());
    EXPECT_FALSE(view.CanCopy());

    model.SetStoredDataset(test::MakeSpectrum(ThreeCarriers(), kFmin, kStep), CDisplaySettings());
    model.SetYScale(0.0, 100.0);
    // Broadcasting the change is what makes the view show the tabs for the stored data.
    notifier.Broadcast(HINT_DISPLAY_CHANGED);
    EXPECT_EQ(view.EmptyText(), QString());
    ASSERT_TRUE(view.Tabs()->isVisible());
    ASSERT_EQ(view.Tabs()->count(), 2);

    view.Tabs()->setCurrentIndex(1); // "Peak Table"
    ASSERT_TRUE(view.CanCopy());
    QApplication::clipboard()->clear();
    ASSERT_TRUE(view.CopyToClipboard());
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // One header line plus three peak rows, with tab-separated columns.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Index\tFrequency\tLevel");
    EXPECT_TRUE(lines[1].startsWith("1\t936.80 MHz\t-25.00 dBm")) << lines[1].toStdString();

    view.Tabs()->setCurrentIndex(0); // "Spectrum"
    // The chart is redrawn before copying so the clipboard image holds the current plot.
    static_cast<SpectrumPage*>(view.Page(0))->Redraw(true);
    ASSERT_TRUE(view.CanCopy());
    ASSERT_TRUE(view.CopyToClipboard());
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());

    model.Clear();
    notifier.Broadcast(HINT_DISPLAY_CHANGED);
    // Once the model is cleared, the view returns to its empty text and copying is disabled again.
    EXPECT_EQ(view.EmptyText(), "Not connected");
    EXPECT_FALSE(view.CanCopy());
}

} // namespace
} // namespace zev
