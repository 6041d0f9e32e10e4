/*
 * Runs the whole program against a simulated instrument in spectrum mode. The simulator answers on
 * an extra port, and the shell starts in remote mode on that port. The test waits until the
 * database view's first page draws a live trace and the model holds peaks. It then broadcasts the
 * highest-peak command through the notifier and checks the model's marker against the carrier
 * position the simulator uses. After a redraw it also checks the chart and the page's marker row.
 * Display-change hints are counted across further sweeps to show the marker stays on the carrier,
 * then the shell exits.
 */
#include "ScopedExtraPorts.h"
#include "ShellFixture.h"
#include "SimProcess.h"

#include "app/CMainFrame.h"
#include "link/Connection.h"
#include "core/AppSettings.h"
#include "core/Hints.h"
#include "core/Notifier.h"
#include "core/SettingsKeys.h"
#include "core/WorkingMode.h"
#include "data/DatasetLabels.h"
#include "data/SpecData.h"
#include "link/CommSettings.h"
#include "link/InstrumentSession.h"
#include "link/SerialPortNames.h"
#include "remote/DisplayModel.h"
#include "remote/RemoteOperation.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/ValueFormat.h"
#include "ui/remote/CDatabaseView.h"
#include "ui/remote/SpectrumChart.h"
#include "ui/remote/SpectrumPage.h"

#include <QDir>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev::test {
namespace {

// zev-sim puts its strongest carrier at this fraction of the span.
constexpr double kStrongestCarrierAt = 0.21;

// Returns null until the database view exists and holds a tab, so it can be polled while the shell
// is still starting up.
SpectrumPage* ShownSpectrumPage(CMainFrame& frame)
{
    auto* view = qobject_cast<CDatabaseView*>(frame.View());
    if (!view || view->Tabs()->count() == 0)
        return nullptr;
    return qobject_cast<SpectrumPage*>(view->Page(0));
}

// The program in "Remote & Data Analysis" connects to the virtual instrument
// with the live signal on, shows its live spectrum, and "Highest Peak" puts
// the marker on the instrument's strongest carrier.
TEST(LiveSpectrumTest, HighestPeakFindsTheStrongestCarrierOfTheLiveSpectrum)
{
    SimProcess sim({QStringLiteral("--mode"), QStringLiteral("SPECTRUM"), QStringLiteral("--sweep-ms"),
                    QStringLiteral("300")});
    ASSERT_TRUE(sim.Start());
    ScopedExtraPorts ports(sim.Device());

    ShellInstance shell;
    shell.UseRemoteModeOnExtraPort(true, true);

    ASSERT_TRUE(shell.Start());
    CMainFrame& frame = *shell.App().MainFrame();
    frame.resize(1280, 800);
    frame.show();
    RemoteOperation* remote = shell.App().Remote();
    ASSERT_NE(remote, nullptr);
    const CDisplayModel& model = remote->Model();

    // A few live spectra arrive and the page draws them.
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return ShownSpectrumPage(frame) && ShownSpectrumPage(frame)->Chart()->TracePointCount() > 0; }, 30000))
        << "waiting for a drawn live spectrum";
    ASSERT_TRUE(InstrumentSession::RunUntil([&] { return !model.Spectrum().peaks.empty(); }, 10000))
        << "waiting for peaks in the live spectrum";
    ASSERT_TRUE(model.ShowsLive());
    const auto& spec = dynamic_cast<const CSpecData&>(*model.Dataset());
    const SpectrumGrid grid = GridOf(spec);
    // The expected carrier lies 21 % of the way from fmin to the last grid frequency; the
    // tolerance of every frequency check below is one grid resolution.
    const double carrier = grid.fmin + kStrongestCarrierAt * (grid.Last() - grid.fmin);

    SpectrumPage& page = *ShownSpectrumPage(frame);
    EXPECT_FALSE(page.Chart()->MarkerShown());
    // The marker is checked right after the broadcast without any wait, so the command must take
    // effect within Broadcast itself.
    shell.App().GetNotifier().Broadcast(int(MarkerCommand::HighestPeak));

    ASSERT_TRUE(model.Spectrum().marker.set);
    EXPECT_TRUE(model.Spectrum().marker.byPeak);
    EXPECT_NEAR(model.Spectrum().marker.frequency, carrier, grid.resolution);
    // The marker is the highest peak of the list.
    EXPECT_DOUBLE_EQ(model.Spectrum().marker.level, model.Spectrum().peaks.back().level);
    // The chart shows the marker only after this redraw; the model alone already holds it.
    page.Redraw(true);
    ASSERT_TRUE(page.Chart()->MarkerShown());
    EXPECT_NEAR(page.Chart()->MarkerPoint().x(), carrier, grid.resolution);
    EXPECT_EQ(page.Caption(SpectrumPage::RowMarker), QStringLiteral("Marker Peak:"));
    EXPECT_EQ(page.Value(SpectrumPage::RowMarker),
              FormatValue(model.Spectrum().marker.level, spec.UnitKeyword(), true,
                          DisplayNumberFormat(model, &remote->State())));
    EXPECT_TRUE(page.Value(SpectrumPage::RowFrequency).endsWith(QStringLiteral(" MHz")));

    // The next live spectra keep the marker on the carrier.
    int updates = 0;
    // Counts display-change hints while the model still shows live data, so each count is a live
    // update reaching the display.
    const QMetaObject::Connection counting = QObject::connect(
        &shell.App().GetNotifier(), &Notifier::notified, [&updates, &model](int hint, void*) {
            if (hint == HINT_DISPLAY_CHANGED && model.ShowsLive())
                ++updates;
        });
    // Baseline of SPEC? queries the simulator has served; the wait needs two more sweeps and two
    // live updates after it.
    const int sweeps = sim.Count(QStringLiteral("SPEC?"));
    // (Qt's QTRY_ macros do not report to this test runner.)
    ASSERT_TRUE(InstrumentSession::RunUntil(
        [&] { return sim.Count(QStringLiteral("SPEC?")) >= sweeps + 2 && updates >= 2; }, 10000))
        << updates << " live updates";
    // Disconnected before returning, since the lambda refers to the local updates counter and
    // model reference.
    QObject::disconnect(counting);
    EXPECT_NEAR(model.Spectrum().marker.frequency, carrier, grid.resolution);
    EXPECT_TRUE(model.Spectrum().marker.byPeak);

    // A screenshot is saved only when ZEV_SCREENSHOT_DIR names a directory.
    if (const QString directory = qEnvironmentVariable("ZEV_SCREENSHOT_DIR"); !directory.isEmpty()) {
        page.Redraw(true);
        QTest::qWait(300);
        frame.grab().save(QDir(directory).filePath(QStringLiteral("spectrum-live.png")));
    }

    shell.Exit();
}

} // namespace
} // namespace zev::test
