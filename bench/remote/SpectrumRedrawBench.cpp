// Redrawing the "Spectrum" page for a 100,000-point spectrum against a
// 10,000-point one: the trace is reduced to the chart's width first, so the
// ratio should stay near 1 (goal: under 2). Runs offscreen.
#include <QApplication>

#include "../SyntheticSpectrum.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "remote/DisplayModel.h"
#include "remote/SpectrumEvaluation.h"
#include "ui/remote/SpectrumChart.h"
#include "ui/remote/SpectrumPage.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr int kRepetitions = 30;

// Best time of a redraw (refill and immediate replot) with a marker shown.
double RedrawMilliseconds(std::size_t points)
{
    zev::CDisplayModel model;
    zev::Notifier notifier;
    model.ApplyLiveDataset(zev::bench::MakeSpectrum(points), 0);
    model.SetYScale(0.0, 100.0);
    zev::SpectrumPage page(zev::PageContext{model, notifier, nullptr}, 2);
    page.resize(1200, 600);
    page.show();
    page.OnUpdate(int(zev::MarkerCommand::HighestPeak), nullptr);
    page.Redraw(true);
    QCoreApplication::processEvents();
    double best = 1e300;
    for (int i = 0; i < kRepetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        page.OnUpdate(zev::HINT_DISPLAY_CHANGED, nullptr);
        page.Redraw(true);
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%zu points: %d drawn, %.3f ms\n", points, page.Chart()->TracePointCount(), best);
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double small = RedrawMilliseconds(10000);
    const double large = RedrawMilliseconds(100000);
    std::printf("redraw 100,000 / 10,000 points: ratio %.2f (goal under 2)\n", large / small);
    return 0;
}
