// The options bar rows of the pages that the row-set table of
// ViewOptionsTest leaves out: every UMTS page live and stored, the stored
// peak table, the live time graph and the stored mixed time page.
#include "DisplayFixtures.h"

#include "../spectrum/SpectrumFixture.h"

#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/PageCodes.h"
#include "remote/ViewOptionRows.h"

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// The peak table gets a spectrum. Any code from PAGE_TIME_VALUE through PAGE_TIME_MIXED gets a
// VAL, and every other page gets a UTAB with two codes.
std::unique_ptr<CDatasetData> DatasetShownOn(int pageCode)
{
    if (pageCode == PAGE_PEAK_TABLE)
        return MakeSpectrum({-50.0f, -40.0f, -45.0f}, 1e8, 1e6);
    if (pageCode >= PAGE_TIME_VALUE && pageCode <= PAGE_TIME_MIXED)
        return MakeVal(QStringLiteral("dBm"), -30.0f);
    return MakeUtab(QStringLiteral("dBm"), {Code(1, -50, -45), Code(2, -55, -52)});
}

struct PageRowsCase {
    const char* name;
    int pageCode;
    bool stored;
    // Each expected list starts with a section title, followed by that section's rows.
    QStringList labels; // every row of the bar, titles included
};

// Lets gtest print a parameter by its case name rather than by its bytes.
void PrintTo(const PageRowsCase& c, std::ostream* os)
{
    *os << c.name;
}

class ViewOptionPageRows : public ::testing::TestWithParam<PageRowsCase> {};

TEST_P(ViewOptionPageRows, RowsInTheirSectionOrder)
{
    const PageRowsCase& c = GetParam();
    CDisplayModel model;
    // Stored datasets come in with default settings, while live ones go through ApplyLiveDataset.
    if (c.stored)
        model.SetStoredDataset(DatasetShownOn(c.pageCode), CDisplaySettings());
    else
        model.ApplyLiveDataset(DatasetShownOn(c.pageCode), 1000);
    QStringList labels;
    for (const ViewOptionRow& row : ViewOptionRowsFor(model, c.pageCode))
        labels << row.label;
    EXPECT_EQ(labels, c.labels);
}

// Each section list begins with its title, so "Unit" appears twice: once as the section heading
// and once as the row.
const QStringList kUnit{"Unit", "Unit", "Number Format"};
const QStringList kMarker{"Marker",          "Highest Peak",     "Next Peak Right",
                          "Next Peak Left",  "Next Higher Peak", "Next Lower Peak"};
const QStringList kUmts{"UMTS",           "Column",          "Extr. Pol", "Extr. Pol Factor", "Marker Position",
                        "Scr. Code Color", "Total/Analog Color"};
const QStringList kLine{"Line", "Line Width", "Line Color"};
const QStringList kReset{"Reset Settings"};
const QStringList kScales{"Display", "Y-Scale Range", "Y-Scale Ref", "Y-Scale Auto", "Observ. Length"};
// The bar graph has levels but no time axis.
const QStringList kLevelScales{"Display", "Y-Scale Range", "Y-Scale Ref", "Y-Scale Auto"};
const QStringList kTimeZoom{"Graphical Zoom", "Y-Minimum", "Y-Maximum", "Minimum Time", "Maximum Time", "100%"};
const QStringList kPeaks{"Evaluation", "Set No. of Peaks", "Threshold", "Set Threshold"};

// Stored pages open with the Unit section, while live graph pages open with scale rows instead.
// The UMTS value pages have neither, except for the stored Unit section. Every case ends with
// Reset Settings.
INSTANTIATE_TEST_SUITE_P(
    Pages, ViewOptionPageRows,
    ::testing::Values(PageRowsCase{"StoredPeakTable", PAGE_PEAK_TABLE, true, kUnit + kPeaks + kReset},
                      PageRowsCase{"LivePeakTable", PAGE_PEAK_TABLE, false, kPeaks + kReset},
                      PageRowsCase{"StoredUmtsTable", PAGE_UMTS_TABLE, true, kUnit + kUmts + kReset},
                      PageRowsCase{"LiveUmtsBarGraph", PAGE_UMTS_BAR_GRAPH, false, kLevelScales + kMarker + kUmts + kReset},
                      PageRowsCase{"StoredUmtsBarGraph", PAGE_UMTS_BAR_GRAPH, true, kUnit + kMarker + kUmts + kReset},
                      PageRowsCase{"LiveUmtsMixed", PAGE_UMTS_MIXED, false, kScales + kMarker + kUmts + kLine + kReset},
                      PageRowsCase{"LiveUmtsGraph", PAGE_UMTS_GRAPH, false, kScales + kMarker + kUmts + kLine + kReset},
                      PageRowsCase{"StoredUmtsMixed", PAGE_UMTS_MIXED, true, kUnit + kMarker + kUmts + kLine + kReset},
                      // The value pages have no marker.
                      PageRowsCase{"LiveUmtsValue", PAGE_UMTS_VALUE, false, kUmts + kReset},
                      PageRowsCase{"StoredUmtsValue", PAGE_UMTS_VALUE, true, kUnit + kUmts + kReset},
                      PageRowsCase{"StoredUmtsGraph", PAGE_UMTS_GRAPH, true, kUnit + kMarker + kUmts + kLine + kReset},
                      PageRowsCase{"LiveTimeGraph", PAGE_TIME_GRAPH, false, kScales + kMarker + kLine + kReset},
                      PageRowsCase{"StoredTimeMixed", PAGE_TIME_MIXED, true,
                                   kUnit + kMarker + kTimeZoom + kLine + kReset}));

} // namespace
} // namespace zev::test
