// Refreshing the UMTS "Table" and "Graph" pages for 512 codes and a twelve-
// hour history (43,200 entries) against 16 codes and 60 entries. The graph
// draws the observation window reduced to two points per pixel column, so
// its ratio should stay small (goal: under 3). Runs offscreen.
#include <QApplication>

#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/DatasetLabels.h"
#include "data/DisplaySettings.h"
#include "data/UtabData.h"
#include "remote/DisplayModel.h"
#include "ui/remote/HistoryChart.h"
#include "ui/remote/UmtsPage.h"

#include "../BestTime.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kRepetitions = 15;

// Builds a UTAB dataset of codes cells and entries history points. Cell levels spread from -90 to
// -41 by (code * 37) % 50, so code 2 gets -90 + 24 = -66. History levels follow a sine of
// amplitude 5 around -45.
std::unique_ptr<zev::CUtabData> MakeUtab(int codes, int entries)
{
    auto utab = std::make_unique<zev::CUtabData>();
    utab->SetVersion(3);
    utab->CreateDefaultParameters();
    utab->Parameter(zev::label::Unit)->SetFromText(QStringLiteral("dBm"));
    utab->Parameter(zev::label::ExtrPol)->SetFromText(QStringLiteral("OFF"));
    utab->Parameter(zev::label::GraphContent)->SetFromText(QStringLiteral("VALUE"));
    utab->SetTotal(-40.0f);
    utab->SetAnalog(-35.0f);
    for (int code = 0; code < codes; ++code)
        utab->Cells().push_back({std::int16_t(code), float(-90 + (code * 37) % 50), -50.0f,
                                 QStringLiteral("Cell %1").arg(code), 0});
    // The history's first field is t itself, one step per entry, so 43200 entries cover 43200
    // steps. The sine repeats about every 188 entries.
    for (int t = 0; t < entries; ++t)
        utab->History().push_back({float(t), float(-45.0 + 5.0 * std::sin(t / 30.0)), 1, 1, 0});
    return utab;
}

// Best time of a refresh (HINT_DISPLAY_CHANGED and an immediate replot).
double RefreshMilliseconds(int pageCode, int codes, int entries)
{
    zev::CDisplayModel model;
    zev::Notifier notifier;
    model.SetStoredDataset(MakeUtab(codes, entries), zev::CDisplaySettings());
    // Both sizes use the same observation choice, so only codes and entries differ between runs.
    model.SetObservationChoice(60);
    zev::CUMTSDlg page(zev::PageContext{model, notifier, nullptr}, pageCode);
    page.resize(1200, 700);
    page.show();
    // Processing events after show lets the first layout and paint finish outside the timed
    // rounds.
    QCoreApplication::processEvents();
    // Each round sends HINT_DISPLAY_CHANGED, forces an immediate replot and drains the event
    // queue, so deferred work counts in the time.
    const double best = zev::bench::BestMilliseconds(kRepetitions, [&] {
        page.OnUpdate(zev::HINT_DISPLAY_CHANGED, nullptr);
        page.Graph()->replot(QCustomPlot::rpImmediateRefresh);
        QCoreApplication::processEvents();
    });
    // PointCount shows how many points the graph really draws, which reveals the reduction of the
    // large history.
    std::printf("page %d, %d codes, %d entries: %d points drawn, %.3f ms\n", pageCode, codes, entries,
                page.Graph()->PointCount(), best);
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Graph and table each run small, then large; each ratio divides the large time by the small
    // one.
    const double graphSmall = RefreshMilliseconds(zev::PAGE_UMTS_GRAPH, 16, 60);
    const double graphLarge = RefreshMilliseconds(zev::PAGE_UMTS_GRAPH, 512, 43200);
    const double tableSmall = RefreshMilliseconds(zev::PAGE_UMTS_TABLE, 16, 60);
    const double tableLarge = RefreshMilliseconds(zev::PAGE_UMTS_TABLE, 512, 43200);
    std::printf("graph 512 codes, 43,200 entries / 16 codes, 60 entries: ratio %.2f (goal under 3)\n",
                graphLarge / graphSmall);
    std::printf("table 512 codes / 16 codes: ratio %.2f\n", tableLarge / tableSmall);
    return 0;
}
